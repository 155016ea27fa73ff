#include "AutoLayout.h"

#include "ScaleRounding.h"

#include "host/welllog/CWellLog.h"
#include "plot/CxLogCurve.h"
#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogTrack.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>

// Only virtual functions, public fields and the host library are used on
// the plot's objects below: the program does not link the plug-in.

namespace {

// Widths in logical units, 96 to the inch.
constexpr int kTrackWidth = 180;
constexpr int kOtherTrackWidth = 150;
constexpr int kDepthTrackWidth = 60;
constexpr int kCurveHeadHeight = 30;
constexpr int kCurvesPerOtherTrack = 3;
constexpr short kValueLines = 10;
constexpr float kResistivityLeft = 0.2f;
constexpr float kResistivityRight = 2000.0f;
// a depth interval is drawn when its lines lie at least this far apart
constexpr double kGridSpacing = 20.0;

enum class Scale {
    Fixed,      ///< the family's standard ends
    Sp,         ///< -100 ... 0, or centred on the data when it lies elsewhere
    Porosity,   ///< a fraction, or percent when the samples say so
    PerMetre,   ///< slowness: per foot, or per metre by the unit
    Density,    ///< g/cm3, or kg/m3 by the unit
    Resistivity ///< the track's logarithmic ends
};

struct Family {
    LayoutTrack track;
    std::initializer_list<const char*> mnemonics;
    float left;
    float right;
    Scale scale;
    SPen pen;
};

constexpr COLORREF Rgb(int r, int g, int b)
{
    return static_cast<COLORREF>(r | (g << 8) | (b << 16));
}

constexpr WORD kSolid = PS_SOLID;
constexpr WORD kDash = PS_DASH;
constexpr WORD kDot = PS_DOT;
constexpr WORD kDashDot = PS_DASHDOT;

// In the order the families are placed; a track's first curve sits at the
// bottom of its head, right above the curves.
const Family kFamilies[] = {
    {LayoutTrack::Main,
     {"GR", "SGR", "CGR", "GRD", "GRC", "GRS", "HSGR", "HCGR", "ECGR", "GR_EDTC", "GRGC", "GAM", "GAMMA", "GRR"},
     0, 150, Scale::Fixed, {kSolid, 1, Rgb(0, 140, 0)}},
    {LayoutTrack::Main, {"SP", "SSP", "SPR", "SPC", "SPBR"}, -100, 0, Scale::Sp, {kSolid, 1, Rgb(0, 0, 255)}},
    {LayoutTrack::Main,
     {"CALI", "CAL", "HCAL", "CALS", "CALX", "CALY", "C1", "C2", "LCAL", "CAL1", "CAL2", "DCALI"},
     6, 16, Scale::Fixed, {kDash, 1, Rgb(0, 0, 0)}},
    {LayoutTrack::Main, {"BS", "BIT", "BITSIZE"}, 6, 16, Scale::Fixed, {kDot, 1, Rgb(0, 0, 0)}},

    {LayoutTrack::Resistivity,
     {"ILD", "RILD", "IDPH", "IDEP", "LLD", "RLLD", "HLLD", "RT", "RD", "RDEP", "RDEEP", "AT90", "AHT90", "AF90",
      "AO90", "M2R9", "M2RX", "HDRS", "RLA5", "P40H", "RES_DEEP"},
     0, 0, Scale::Resistivity, {kSolid, 1, Rgb(220, 0, 0)}},
    {LayoutTrack::Resistivity,
     {"ILM", "RILM", "IMPH", "IMER", "LLS", "RLLS", "HLLS", "RMED", "AT60", "AT30", "AHT60", "AHT30", "AF60",
      "AF30", "AO60", "AO30", "M2R6", "M2R3", "HMRS", "RLA3", "P28H", "RES_MED"},
     0, 0, Scale::Resistivity, {kSolid, 1, Rgb(255, 128, 0)}},
    {LayoutTrack::Resistivity,
     {"SFLU", "SFL", "SFLA", "SFLR", "LL8", "RLL8", "AT20", "AT10", "AHT20", "AHT10", "AF20", "AF10", "AO20",
      "AO10", "M2R2", "M2R1", "RS", "RSHAL", "HSRS", "RLA1", "P16H", "RES_SHAL"},
     0, 0, Scale::Resistivity, {kDash, 1, Rgb(0, 0, 255)}},
    {LayoutTrack::Resistivity, {"MSFL", "RXO", "RXOZ", "RXO8", "MLL", "MCFL", "HRXO", "RMLL"},
     0, 0, Scale::Resistivity, {kDashDot, 1, Rgb(0, 0, 0)}},

    {LayoutTrack::Porosity,
     {"RHOB", "RHOZ", "DEN", "ZDEN", "RHO8", "DENB", "HDEN", "BDEN", "DENS", "RHOM"},
     1.95f, 2.95f, Scale::Density, {kSolid, 1, Rgb(220, 0, 0)}},
    {LayoutTrack::Porosity,
     {"NPHI", "TNPH", "NPOR", "CNCF", "NPHZ", "CN", "CNC", "NEU", "PHIN", "NPL", "NPSS", "NPLS", "APLC", "HNPO",
      "TNPL", "CNPOR"},
     0.45f, -0.15f, Scale::Porosity, {kDash, 1, Rgb(0, 0, 255)}},
    {LayoutTrack::Porosity,
     {"DT", "DTC", "AC", "DTCO", "DT4P", "DTL", "DTLN", "DTLF", "DT24", "SONIC", "ACL", "DTP"},
     140, 40, Scale::PerMetre, {kSolid, 1, Rgb(200, 0, 200)}},
    {LayoutTrack::Porosity, {"PEF", "PE", "PEFZ", "PEFL", "PEF8", "HPEF", "PEB", "PDPE"}, 0, 10, Scale::Fixed,
     {kDashDot, 1, Rgb(0, 0, 0)}},
};

// Channels of time, which a plot by depth does not show as a curve.
const char* const kTimeChannels[] = {"TWT", "TIME", "OWT", "ETIM", "TTIME"};

// Colours for the curves without a family, in turn.
const SPen kOtherPens[] = {
    {kSolid, 1, Rgb(0, 0, 160)}, {kSolid, 1, Rgb(160, 0, 0)},   {kSolid, 1, Rgb(0, 120, 0)},
    {kDash, 1, Rgb(120, 0, 160)}, {kDash, 1, Rgb(140, 90, 0)},  {kDash, 1, Rgb(0, 130, 130)},
};

std::string Upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The mnemonic without the copy number some files add (GR:1, GR:2).
std::string Key(const std::string& mnemonic)
{
    return Upper(mnemonic.substr(0, mnemonic.find(':')));
}

bool OneOf(const std::string& key, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return key == n; });
}

const Family* FamilyOf(const std::string& key)
{
    for (const Family& f : kFamilies)
        if (OneOf(key, f.mnemonics)) return &f;
    return nullptr;
}

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// The column's extremes; false when it has no sample at all.
bool DataRange(CWellLog& log, int column, float& min, float& max)
{
    if (!log.HasMMX()) log.AutoCvMMX();
    min = log.GetMin(column);
    max = log.GetMax(column);
    return !IsLogNull(min) && !IsLogNull(max) && std::isfinite(min) && std::isfinite(max);
}

// SP has no absolute level: a log whose SP lies off -100 ... 0 gets a
// window of 100 mV (or more) centred on its data, in whole tens.
void SpScale(float min, float max, float& left, float& right)
{
    if (min >= -100.0f && max <= 0.0f) return;
    const double centre = std::round((static_cast<double>(min) + max) / 20.0) * 10.0;
    const double half = std::max(50.0, std::ceil((static_cast<double>(max) - min) / 20.0) * 10.0);
    left = static_cast<float>(centre - half);
    right = static_cast<float>(centre + half);
}

CurvePlan PlanOf(CWellLog& log, int column, const Family& f)
{
    CurvePlan plan;
    plan.name = log.GetColumnName(column);
    plan.track = f.track;
    plan.left = f.left;
    plan.right = f.right;
    plan.pen = f.pen;
    const std::string unit = Upper(log.GetChannel(column).unit);
    float min = 0;
    float max = 0;
    const bool data = DataRange(log, column, min, max);
    switch (f.scale) {
    case Scale::Fixed:
    case Scale::Resistivity:
        break;
    case Scale::Sp:
        if (data) SpScale(min, max, plan.left, plan.right);
        break;
    case Scale::Porosity:
        // porosity in percent: nothing of a fraction reaches 1.5
        if (Contains(unit, "%") || Contains(unit, "PU") || (data && max > 1.5f)) {
            plan.left *= 100.0f;
            plan.right *= 100.0f;
        }
        break;
    case Scale::PerMetre:
        if (Contains(unit, "/M")) {
            plan.left = 460.0f;
            plan.right = 130.0f;
        }
        break;
    case Scale::Density:
        // kg/m3 however it is spelt (KG/M3, K/M3): no density in g/cm3 reaches 100
        if (Contains(unit, "KG") || Contains(unit, "K/M") || (data && max > 100.0f)) {
            plan.left *= 1000.0f;
            plan.right *= 1000.0f;
        }
        break;
    }
    return plan;
}

CxLogCurve* NewCurve(CxLogTrack* track, const char* name, const char* className)
{
    CVDFile* node = track->CreateFileA(name, nullptr, className);
    if (!node || !node->GetClass() || !node->GetClass()->IsDerivedFrom(CVDClassInfo::FromName("CxLogCurve")))
        return nullptr;
    return static_cast<CxLogCurve*>(node);
}

void SetHeadHeight(CxLogCurve* curve, int h)
{
    curve->m_rcHead.bottom = curve->m_rcHead.top + h;
}

// The family a curve belongs to is told by the first mnemonic of its list.
bool InFamily(const CVDFile* curve, const char* leader)
{
    const Family* f = FamilyOf(Key(curve->GetName()));
    return f && std::strcmp(*f->mnemonics.begin(), leader) == 0;
}

CxLogCurve* FirstOfFamily(CxLogTrack* track, const char* leader)
{
    for (int i = 0; i < track->GetFileCount(); ++i) {
        CVDFile* child = track->GetFileAt(i);
        if (std::strcmp(child->GetClass()->GetName(), "CxLogCurve") == 0 && InFamily(child, leader))
            return static_cast<CxLogCurve*>(child);
    }
    return nullptr;
}

void ColourFill(CxLogCurve* curve, const char* partner)
{
    curve->m_bFill = true;
    curve->m_bPattern = false;
    curve->m_strFillCurve = partner;
    curve->m_colorMap.SetMMX(0.0, 1.0);
}

// Gamma ray is shaded from the left edge, sand yellow to shale brown. The
// density and neutron curves are shaded between each other, each on its own
// scale; the shading is by how far apart they are, so both the crossover and
// the ordinary separation are shaded, paler where the curves run close.
void AddFills(CxLogDrawMgr& mgr)
{
    for (int t = 0; t < mgr.m_tracks.GetFileCount(); ++t) {
        auto* track = static_cast<CxLogTrack*>(mgr.m_tracks.GetFileAt(t));
        if (CxLogCurve* gr = FirstOfFamily(track, "GR")) {
            ColourFill(gr, "@Left");
            gr->m_colorMap.InitPegs(CColorMap::SandShale);
        }
        CxLogCurve* density = FirstOfFamily(track, "RHOB");
        CxLogCurve* neutron = FirstOfFamily(track, "NPHI");
        if (density && neutron) {
            // the fill goes with the curve drawn first, so both lines lie on it
            const bool densityFirst = track->IndexOf(density) < track->IndexOf(neutron);
            CxLogCurve* owner = densityFirst ? density : neutron;
            ColourFill(owner, (densityFirst ? neutron : density)->GetName());
            owner->m_colorMap.SetPegs({{0.0f, RGB(255, 250, 205)}, {0.25f, RGB(255, 200, 90)},
                                       {1.0f, RGB(230, 110, 20)}});
        }
    }
}

} // namespace

// The class is told by its record's name: the plug-in's own classes are not
// linked here, so a dynamic_cast has nothing to go by.
CxLogDrawMgr* AsTrackManager(CVDFile* node)
{
    if (!node || !node->GetClass() || std::strcmp(node->GetClass()->GetName(), "CxLogDrawMgr") != 0)
        return nullptr;
    return static_cast<CxLogDrawMgr*>(node);
}

std::vector<CurvePlan> PlanAutoLayout(CWellLog& log, bool byDepth)
{
    std::vector<CurvePlan> plans;
    std::vector<bool> placed(static_cast<size_t>(log.GetColumnCount()), false);
    std::vector<int> used(std::size(kFamilies), 0);

    // the families in their order, each with its columns in file order
    for (size_t f = 0; f < std::size(kFamilies); ++f) {
        for (int c = 0; c < log.GetColumnCount(); ++c) {
            if (placed[static_cast<size_t>(c)] || FamilyOf(Key(log.GetColumnName(c))) != &kFamilies[f]) continue;
            CurvePlan plan = PlanOf(log, c, kFamilies[f]);
            // a second curve of one family is told apart by its dashes
            if (used[f]++ > 0) plan.pen.style = plan.pen.style == kSolid ? kDash : kSolid;
            plans.push_back(plan);
            placed[static_cast<size_t>(c)] = true;
        }
    }

    size_t others = 0;
    for (int c = 0; c < log.GetColumnCount(); ++c) {
        if (placed[static_cast<size_t>(c)]) continue;
        const std::string key = Key(log.GetColumnName(c));
        bool isTime = false;
        for (const char* t : kTimeChannels)
            isTime = isTime || key == t;
        if (byDepth && isTime) continue;
        CurvePlan plan;
        plan.name = log.GetColumnName(c);
        plan.track = LayoutTrack::Other;
        plan.pen = kOtherPens[others++ % std::size(kOtherPens)];
        float min = 0;
        float max = 1;
        if (DataRange(log, c, min, max)) RoundedDataRange(min, max, plan.left, plan.right);
        plans.push_back(plan);
    }
    return plans;
}

bool BuildAutoLayout(CVDFile* plotNode, std::string& error)
{
    CxLogDrawMgr* mgr = AsTrackManager(plotNode);
    if (!mgr) {
        error = "the plot is not a track plot";
        return false;
    }
    CWellLog* log = mgr->GetLog(0);
    if (!log) {
        error = "the plot has no well log";
        return false;
    }
    const std::vector<CurvePlan> plans = PlanAutoLayout(*log, mgr->IsDrawByDepth());

    mgr->m_pSelTrack = nullptr;
    mgr->m_pSelCurve = nullptr;
    mgr->m_tracks.DeleteAllFiles();

    auto count = [&](LayoutTrack t) {
        return std::count_if(plans.begin(), plans.end(), [t](const CurvePlan& p) { return p.track == t; });
    };
    int maxCurves = 1;
    for (LayoutTrack t : {LayoutTrack::Main, LayoutTrack::Resistivity, LayoutTrack::Porosity})
        maxCurves = std::max(maxCurves, static_cast<int>(count(t)));
    maxCurves = std::max(maxCurves, std::min(kCurvesPerOtherTrack, static_cast<int>(count(LayoutTrack::Other))));

    auto addTrack = [&](int width) {
        CxLogTrack* track = mgr->NewTrack(nullptr);
        if (!track) return track;
        track->SetWidth(width);
        track->m_nValueScaleNum = kValueLines;
        return track;
    };
    auto addCurves = [&](CxLogTrack* track, LayoutTrack which, size_t from, size_t limit) {
        size_t placed = 0;
        size_t seen = 0;
        for (const CurvePlan& p : plans) {
            if (p.track != which || seen++ < from) continue;
            if (placed == limit) break;
            CxLogCurve* curve = NewCurve(track, p.name.c_str(), "CxLogCurve");
            if (!curve) continue;
            curve->m_fLeft = p.left;
            curve->m_fRight = p.right;
            curve->m_pen = p.pen;
            SetHeadHeight(curve, kCurveHeadHeight);
            ++placed;
        }
    };

    if (count(LayoutTrack::Main) > 0)
        if (CxLogTrack* t = addTrack(kTrackWidth)) addCurves(t, LayoutTrack::Main, 0, SIZE_MAX);

    // the depth scale sits in a narrow track of its own, its title the full head high
    if (CxLogTrack* t = addTrack(kDepthTrackWidth)) {
        if (CxLogCurve* depth = NewCurve(t, log->GetHeader().indexMnemonic.empty()
                                                ? "DEPTH"
                                                : log->GetHeader().indexMnemonic.c_str(),
                                         "CxLogDepth"))
            SetHeadHeight(depth, maxCurves * kCurveHeadHeight);
    }

    if (count(LayoutTrack::Resistivity) > 0) {
        if (CxLogTrack* t = addTrack(kTrackWidth)) {
            t->m_bDrawLogScale = true;
            t->m_fLog10LeftScale = kResistivityLeft;
            t->m_fLog10RightScale = kResistivityRight;
            addCurves(t, LayoutTrack::Resistivity, 0, SIZE_MAX);
        }
    }
    if (count(LayoutTrack::Porosity) > 0)
        if (CxLogTrack* t = addTrack(kTrackWidth)) addCurves(t, LayoutTrack::Porosity, 0, SIZE_MAX);

    const size_t others = static_cast<size_t>(count(LayoutTrack::Other));
    for (size_t from = 0; from < others; from += kCurvesPerOtherTrack)
        if (CxLogTrack* t = addTrack(kOtherTrackWidth)) addCurves(t, LayoutTrack::Other, from, kCurvesPerOtherTrack);

    AddFills(*mgr);
    mgr->m_strTitle = WellTitle(*log).c_str();

    ChooseDepthGrids(mgr);
    mgr->PositObjs();
    return true;
}

std::string WellTitle(const CWellLog& log)
{
    const std::string& well = log.GetHeader().well;
    const CVDFile* parent = log.GetParent();
    return !well.empty() ? well : parent ? parent->GetName() : "";
}

bool TitleAfterWell(CVDFile* plotNode)
{
    CxLogDrawMgr* mgr = AsTrackManager(plotNode);
    CWellLog* log = mgr ? mgr->GetLog(0) : nullptr;
    if (!log || !mgr->m_strTitle.IsEmpty()) return false;
    mgr->m_strTitle = WellTitle(*log).c_str();
    return true;
}

int CurvesOfTheLog(CVDFile* plotNode)
{
    CxLogDrawMgr* mgr = AsTrackManager(plotNode);
    CWellLog* log = mgr ? mgr->GetLog(0) : nullptr;
    const CVDClassInfo* curve = CVDClassInfo::FromName("CxLogCurve");
    const CVDClassInfo* depth = CVDClassInfo::FromName("CxLogDepth");
    if (!log || !curve) return 0;
    int found = 0;
    for (int t = 0; t < mgr->m_tracks.GetFileCount(); ++t) {
        const CVDFile* track = mgr->m_tracks.GetFileAt(t);
        for (int i = 0; track && i < track->GetFileCount(); ++i) {
            CVDFile* node = track->GetFileAt(i);
            const CVDClassInfo* cls = node ? node->GetClass() : nullptr;
            if (!cls || !cls->IsDerivedFrom(curve) || (depth && cls->IsDerivedFrom(depth))) continue;
            found += log->GetCvi(node->GetName()) >= 0 ? 1 : 0;
        }
    }
    return found;
}

int CurvesInTheLog(CVDFile* plotNode)
{
    CxLogDrawMgr* mgr = AsTrackManager(plotNode);
    CWellLog* log = mgr ? mgr->GetLog(0) : nullptr;
    return log ? log->GetColumnCount() : 0;
}

void ChooseDepthGrids(CVDFile* plotNode)
{
    CxLogDrawMgr* mgr = AsTrackManager(plotNode);
    if (!mgr || !(mgr->m_fScale > 0.0f)) return;
    auto apart = [mgr](float step) { return step * 1000.0 / mgr->m_fScale >= kGridSpacing; };
    const bool line1 = apart(mgr->m_fGrid1);
    const bool line2 = apart(mgr->m_fGrid2);
    const bool line3 = apart(mgr->m_fGrid3);
    for (int i = 0; i < mgr->m_tracks.GetFileCount(); ++i) {
        CVDFile* node = mgr->m_tracks.GetFileAt(i);
        if (!node || !node->GetClass() || std::strcmp(node->GetClass()->GetName(), "CxLogTrack") != 0) continue;
        auto* track = static_cast<CxLogTrack*>(node);
        track->m_bDrawLine1 = line1;
        track->m_bDrawLine2 = line2;
        track->m_bDrawLine3 = line3;
    }
}
