#include "AutoLayout.h"

#include "CurveFamilies.h"
#include "CxLogCurve.h"
#include "CxLogDepth.h"
#include "CxLogDrawMgr.h"
#include "CxLogTrack.h"
#include "PlotFitting.h"

#include "host/welllog/CWellLog.h"
#include "host/welllog/WellTitle.h"
#include "platform/Parallel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <map>

namespace {

// Widths in logical units, 96 to the inch.
constexpr int kTrackWidth = 180;
constexpr int kOtherTrackWidth = 150;
constexpr int kDepthTrackWidth = 60;
constexpr int kMudTrackWidth = 90;
// the samples over which two equal columns are taken for copies
constexpr size_t kCopySamples = 10;
constexpr int kCurveHeadHeight = 30;
constexpr int kDepthTitleHeight = 60;
constexpr size_t kCurvesPerTrack = 4;
constexpr short kValueLines = 10;
constexpr float kResistivityLeft = 0.2f;
constexpr float kResistivityRight = 2000.0f;

// Pens by family, and for curves of no family in turn.
struct FamilyPen {
    const char* family;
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

const FamilyPen kFamilyPens[] = {
    {"gamma", {kSolid, 1, Rgb(0, 140, 0)}},
    {"sp", {kSolid, 1, Rgb(0, 0, 255)}},
    {"caliper", {kDash, 1, Rgb(0, 0, 0)}},
    {"bitsize", {kDot, 1, Rgb(0, 0, 0)}},
    {"deep_resistivity", {kSolid, 1, Rgb(220, 0, 0)}},
    {"medium_resistivity", {kSolid, 1, Rgb(255, 128, 0)}},
    {"shallow_resistivity", {kDash, 1, Rgb(0, 0, 255)}},
    {"micro_resistivity", {kDashDot, 1, Rgb(0, 0, 0)}},
    {"resistivity", {kSolid, 1, Rgb(150, 0, 150)}},
    {"density", {kSolid, 1, Rgb(220, 0, 0)}},
    {"density_correction", {kDot, 1, Rgb(120, 0, 0)}},
    {"neutron", {kDash, 1, Rgb(0, 0, 255)}},
    {"density_porosity", {kDashDot, 1, Rgb(220, 0, 0)}},
    {"sonic", {kSolid, 1, Rgb(200, 0, 200)}},
    {"pe", {kDashDot, 1, Rgb(0, 0, 0)}},
};

// Channels of time, which a plot by depth does not show as a curve.
const char* const kTimeChannels[] = {"TWT", "TIME", "OWT", "ETIM", "TTIME"};

// Colours for the curves without a family pen, in turn.
const SPen kOtherPens[] = {
    {kSolid, 1, Rgb(0, 0, 160)},  {kSolid, 1, Rgb(160, 0, 0)}, {kSolid, 1, Rgb(0, 120, 0)},
    {kDash, 1, Rgb(120, 0, 160)}, {kDash, 1, Rgb(140, 90, 0)}, {kDash, 1, Rgb(0, 130, 130)},
};

std::string Upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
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

float TwoDigits(double x)
{
    if (x == 0 || !std::isfinite(x)) return static_cast<float>(x);
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(x))) - 1);
    return static_cast<float>(std::round(x / unit) * unit);
}

std::string Title(const std::string& name, const std::string& unit)
{
    return unit.empty() ? name : name + " (" + unit + ")";
}

// A curve's place and scale from its family, its unit and its samples.
CurvePlan PlanOf(CWellLog& log, int column, const CurveIdentity& id, const PercentileRange& range)
{
    const CurveFamily* f = id.family;
    CurvePlan plan;
    plan.name = log.GetColumnName(column);
    plan.matrix = id.matrix;
    plan.byUnit = id.byUnit;
    const std::string unit = ShownUnit(log.GetChannel(column).unit);
    plan.unit = unit;
    plan.title = Title(plan.name, unit);
    plan.family = f ? f->name : std::string();
    plan.of = f;
    plan.track = !f                                     ? LayoutTrack::Other
                 : f->track == FamilyTrack::Correlation ? LayoutTrack::Main
                 : f->track == FamilyTrack::Resistivity ? LayoutTrack::Resistivity
                 : f->track == FamilyTrack::Porosity    ? LayoutTrack::Porosity
                 : f->track == FamilyTrack::Sonic       ? LayoutTrack::Sonic
                 : f->track == FamilyTrack::Mud         ? LayoutTrack::Mud
                                                        : LayoutTrack::Other;
    plan.logarithmic = f && f->logarithmic;
    plan.max = range.present ? range.max : 0.0f;
    plan.p99 = range.present ? range.p99 : 0.0f;
    if (plan.logarithmic) {
        // the track's ends; a curve on a logarithmic track draws by them
        plan.left = kResistivityLeft;
        plan.right = kResistivityRight;
        return plan;
    }
    if (!f || f->fromData) {
        if (range.present) ScaleOfData(range.p1, range.p99, plan.left, plan.right);
        return plan;
    }
    plan.left = f->left;
    plan.right = f->right;
    const std::string u = Upper(unit);
    double factor = 1;
    if (f->name == "sp") {
        if (range.present) SpScale(range.min, range.max, plan.left, plan.right);
    } else if (!f->unit.empty() && !u.empty() && UnitFactor(f->unit, u, factor)) {
        // the log's unit within the family's dimension: the same ends in it;
        // by a factor other than a power of ten, to two digits (140 us/ft is
        // 459.3 us/m, shown as 460)
        const double decades = std::log10(factor);
        const bool exact = std::fabs(decades - std::round(decades)) < 1e-9;
        plan.left = exact ? static_cast<float>(plan.left * factor) : TwoDigits(plan.left * factor);
        plan.right = exact ? static_cast<float>(plan.right * factor) : TwoDigits(plan.right * factor);
    } else if (range.present && DimensionOf(f->unit) == "fraction" && range.max > 1.5f) {
        // porosity in percent however it is spelt: nothing of a fraction reaches 1.5
        plan.left *= 100.0f;
        plan.right *= 100.0f;
    } else if (range.present && DimensionOf(f->unit) == "density" && range.max > 100.0f) {
        // kg/m3 however it is spelt: no density in g/cm3 reaches 100
        plan.left *= 1000.0f;
        plan.right *= 1000.0f;
    } else if (DimensionOf(f->unit) == "slowness" && Contains(u, "/M")) {
        plan.left = 460.0f;
        plan.right = 130.0f;
    }
    // samples that lie wholly off the family's scale (a unit mislabelled, a
    // cased hole) get a scale of their own, in the family's direction; a
    // constant keeps the family's, which a data scale would only magnify
    const float a = std::min(plan.left, plan.right);
    const float b = std::max(plan.left, plan.right);
    const bool constant =
        range.present && range.max - range.min <= std::max(std::fabs(range.max), 1.0f) * 0.01f;
    if (range.present && !constant && (range.max < a || range.min > b)) {
        const bool reversed = plan.left > plan.right;
        ScaleOfData(range.p1, range.p99, plan.left, plan.right);
        if (reversed) std::swap(plan.left, plan.right);
    }
    return plan;
}

// A scale end of zero is written "0", never "-0".
void PositiveZero(CurvePlan& plan)
{
    if (plan.left == 0) plan.left = 0;
    if (plan.right == 0) plan.right = 0;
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

constexpr COLORREF kGasCrossover = RGB(60, 190, 60);

void ColourFill(CxLogCurve* curve, const char* partner)
{
    curve->m_bFill = true;
    curve->m_bPattern = false;
    curve->m_strFillCurve = partner;
    curve->m_colorMap.SetMMX(0.0, 1.0);
}

// The right end of a logarithmic track: 2000, and a decade more for each
// that a curve's 99th percentile reaches beyond it. A spike, or a short run
// of casing readings, is no reason to squeeze the rest of the log.
float LogRight(const std::vector<const CurvePlan*>& plans)
{
    double right = kResistivityRight;
    for (const CurvePlan* p : plans)
        while (p->p99 > right && right < 1e12)
            right *= 10.0;
    return static_cast<float>(right);
}

// The most curves an array set puts in one track.
constexpr size_t kSetPerTrack = 16;

/// The plans of one kind of track, cut into tracks of at most
/// kCurvesPerTrack curves; the members of an array set stay together, in a
/// track of their own when they are more.
std::vector<std::vector<const CurvePlan*>> Chunks(const std::vector<const CurvePlan*>& plans)
{
    std::vector<std::vector<const CurvePlan*>> chunks;
    for (size_t i = 0; i < plans.size();) {
        size_t j = i + 1;
        if (!plans[i]->set.empty())
            while (j < plans.size() && plans[j]->set == plans[i]->set && j - i < kSetPerTrack)
                ++j;
        const size_t run = j - i;
        if (chunks.empty() || chunks.back().size() + run > kCurvesPerTrack) chunks.emplace_back();
        chunks.back().insert(chunks.back().end(), plans.begin() + static_cast<std::ptrdiff_t>(i),
                             plans.begin() + static_cast<std::ptrdiff_t>(j));
        i = j;
    }
    return chunks;
}

// The stem of an array set's member: NMR[3] is of NMR, and on a logarithmic
// track AF30 of AF (a name with two digits or more at its end); empty for
// none.
std::string SetStem(const std::string& name, bool logarithmic)
{
    const std::string key = FamilyKey(name);
    const size_t bracket = key.find('[');
    if (bracket != std::string::npos && bracket > 0 && key.back() == ']') return key.substr(0, bracket);
    if (!logarithmic) return {};
    size_t digits = 0;
    while (digits < key.size() && std::isdigit(static_cast<unsigned char>(key[key.size() - 1 - digits])))
        ++digits;
    if (digits < 2 || digits == key.size()) return {};
    return key.substr(0, key.size() - digits);
}

// A colour ramp for the members of an array set, blue through green to red.
COLORREF RampColour(size_t i, size_t n)
{
    const double t = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0.0;
    const double r = t < 0.5 ? 0.0 : (t - 0.5) * 2.0 * 220.0;
    const double g = t < 0.5 ? t * 2.0 * 150.0 : (1.0 - t) * 2.0 * 150.0;
    const double b = t < 0.5 ? (1.0 - t * 2.0) * 220.0 : 0.0;
    return Rgb(static_cast<int>(std::lround(r)), static_cast<int>(std::lround(g)),
               static_cast<int>(std::lround(b)));
}

// The curves of one track, each with a pen none of the others has: a pen
// already taken changes its dashes first and then its colour.
void DistinctPens(std::vector<SPen>& pens)
{
    static const WORD kStyles[] = {kSolid, kDash, kDot, kDashDot, PS_DASHDOTDOT};
    auto taken = [&](size_t upto, const SPen& pen) {
        for (size_t k = 0; k < upto; ++k)
            if (pens[k].color == pen.color && pens[k].style == pen.style) return true;
        return false;
    };
    for (size_t i = 1; i < pens.size(); ++i) {
        if (!taken(i, pens[i])) continue;
        SPen pen = pens[i];
        bool found = false;
        for (size_t c = 0; c <= std::size(kOtherPens) && !found; ++c) {
            if (c > 0) pen.color = kOtherPens[(c - 1) % std::size(kOtherPens)].color;
            for (WORD style : kStyles) {
                pen.style = style;
                if (!taken(i, pen)) {
                    found = true;
                    break;
                }
            }
        }
        pens[i] = pen;
    }
}

// A fingerprint of a column's samples, missing ones as one value, so that
// two columns that are copies are found without comparing every pair.
uint64_t SampleHash(CWellLog& log, int column)
{
    uint64_t h = 1469598103934665603ull;
    for (int i = 0; i < log.GetRowCount(); ++i) {
        float x = log.GetRow(i)[column + 3];
        if (IsLogNull(x) || !std::isfinite(x)) x = LOG_NULL_VALUE;
        uint32_t bits = 0;
        std::memcpy(&bits, &x, sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    }
    return h;
}

bool SameSamples(CWellLog& log, int a, int b)
{
    for (int i = 0; i < log.GetRowCount(); ++i) {
        const float* row = log.GetRow(i);
        const float x = row[a + 3];
        const float y = row[b + 3];
        const bool nx = IsLogNull(x) || !std::isfinite(x);
        const bool ny = IsLogNull(y) || !std::isfinite(y);
        if (nx != ny || (!nx && x != y)) return false;
    }
    return true;
}

} // namespace

PercentileRange DataPercentiles(CWellLog& log, int column)
{
    PercentileRange r;
    std::vector<float> v;
    v.reserve(static_cast<size_t>(log.GetRowCount()));
    for (int i = 0; i < log.GetRowCount(); ++i) {
        const float x = log.GetRow(i)[column + 3];
        if (!IsLogNull(x) && std::isfinite(x)) v.push_back(x);
    }
    if (v.empty()) return r;
    r.present = true;
    r.count = v.size();
    // The two order statistics and the extremes, without sorting the column:
    // each rank's value is selected among the samples from `from` on, where
    // every sample at least the previous rank's value now lies, and the
    // rank's fraction takes it towards the least sample above it.
    auto at = [&v](double q, size_t from) {
        const double rank = q * static_cast<double>(v.size() - 1);
        const size_t k = std::max(from, static_cast<size_t>(std::floor(rank)));
        std::nth_element(v.begin() + static_cast<std::ptrdiff_t>(from),
                         v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
        const double below = v[k];
        if (k + 1 >= v.size()) return std::pair(static_cast<float>(below), k);
        const double above = *std::min_element(v.begin() + static_cast<std::ptrdiff_t>(k) + 1, v.end());
        return std::pair(static_cast<float>(below + (rank - static_cast<double>(k)) * (above - below)), k);
    };
    const auto [p1, k1] = at(0.01, 0);
    r.p1 = p1;
    r.p99 = at(0.99, k1).first;
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    r.min = *lo;
    r.max = *hi;
    return r;
}

void ScaleOfData(float p1, float p99, float& left, float& right)
{
    const double lo = std::min(p1, p99);
    const double hi = std::max(p1, p99);
    if (hi - lo <= std::max(std::fabs(hi), 1.0) * 1e-6) {
        // a constant: symmetric round its value, a tenth of it (or 1) each way
        const double half = lo == 0 ? 1.0 : NiceStepAtLeast(std::fabs(lo) / 10.0);
        left = static_cast<float>(lo - half);
        right = static_cast<float>(lo + half);
        return;
    }
    // ends on whole steps of a 1, 2 or 5, the track's ten value lines apart
    const double step = NiceStepAtLeast((hi - lo) / kValueLines);
    left = static_cast<float>(std::floor(lo / step + 1e-9) * step);
    right = static_cast<float>(std::ceil(hi / step - 1e-9) * step);
}

namespace {

// Marks the curves of the main plot: the best of each of its families, the
// first in the plans' order of those its rank puts first.
void ChooseMainPlot(std::vector<CurvePlan>& plans, const std::string& matrix)
{
    // each family's plans, found in one pass (the plans are many on a wide log)
    std::map<const CurveFamily*, std::vector<CurvePlan*>> byFamily;
    for (CurvePlan& p : plans)
        if (p.of) byFamily[p.of].push_back(&p);
    auto firstOf = [&](const char* family, auto&& rank) -> CurvePlan* {
        const auto it = byFamily.find(FamilyNamed(family));
        if (it == byFamily.end()) return nullptr;
        CurvePlan* best = nullptr;
        for (CurvePlan* p : it->second)
            if (!best || rank(*p) < rank(*best)) best = p;
        return best;
    };
    // a curve its name or description tells before one only its unit does
    // (a PHIE in PU is no neutron's equal)
    auto plain = [](const CurvePlan& p) { return p.byUnit ? 1 : 0; };
    auto mark = [](CurvePlan* p) {
        if (p) p->mainPlot = true;
        return p != nullptr;
    };
    for (const char* f : {"gamma", "sp", "caliper", "bitsize", "sonic", "pe"})
        mark(firstOf(f, plain));

    // resistivity: the deep, medium, shallow and micro curves that belong to
    // no array set, or else the largest set whole
    auto loose = [](const CurvePlan& p) { return (p.set.empty() ? 0 : 2) + (p.byUnit ? 1 : 0); };
    bool named = false;
    for (const char* f : {"deep_resistivity", "medium_resistivity", "shallow_resistivity"}) {
        CurvePlan* p = firstOf(f, loose);
        if (p && p->set.empty()) named = mark(p) || named;
    }
    if (CurvePlan* p = firstOf("micro_resistivity", loose); p && p->set.empty()) mark(p);
    if (!named) {
        std::map<std::string, size_t> sizes;
        for (const auto& [f, members] : byFamily)
            for (const CurvePlan* p : members)
                if (p->track == LayoutTrack::Resistivity && !p->set.empty()) ++sizes[p->set];
        std::string largest;
        for (const auto& [stem, n] : sizes)
            if (largest.empty() || n > sizes[largest]) largest = stem;
        for (CurvePlan& p : plans)
            if (!largest.empty() && p.set == largest && p.track == LayoutTrack::Resistivity)
                p.mainPlot = true;
        if (largest.empty()) mark(firstOf("resistivity", plain));
    }

    // density with the neutron on the log's matrix, the limestone one
    // unless the header names another; a neutron that names no matrix is
    // taken for one on it
    const std::string wanted = matrix.empty() ? "lime" : matrix;
    auto onMatrix = [&](const CurvePlan& p) {
        return (p.byUnit ? 3 : 0) + (p.matrix == wanted ? 0 : p.matrix.empty() ? 1 : 2);
    };
    const bool density = mark(firstOf("density", plain));
    const bool neutron = mark(firstOf("neutron", onMatrix));
    mark(firstOf("density_correction", plain));
    if (!density && !neutron) mark(firstOf("density_porosity", onMatrix));
}

} // namespace

std::vector<CurvePlan> PlanAutoLayout(CWellLog& log, bool byDepth)
{
    const std::vector<CurveFamily>& families = CurveFamilies();
    // each column once into the bucket of its family (the last for none), so
    // the plan takes time in proportion to the columns
    std::vector<std::vector<CurvePlan>> buckets(families.size() + 1);
    // Each column's spread takes a pass over the rows and two selections;
    // the columns are independent, so they are measured side by side.
    const int columns = std::max(log.GetColumnCount(), 0);
    std::vector<PercentileRange> spread(static_cast<size_t>(columns));
    std::vector<uint64_t> hashes(static_cast<size_t>(columns));
    ParallelFor(spread.size(), UsableCores(), [&](size_t c) {
        spread[c] = DataPercentiles(log, static_cast<int>(c));
        if (spread[c].count >= kCopySamples) hashes[c] = SampleHash(log, static_cast<int>(c));
    });
    // columns kept so far by fingerprint, to find a copy of one
    std::multimap<uint64_t, std::pair<int, const CurveFamily*>> kept;
    for (int c = 0; c < columns; ++c) {
        const size_t k = static_cast<size_t>(c);
        // a column without a sample has nothing to show
        if (!spread[k].present) continue;
        const WellLogChannel& channel = log.GetChannel(c);
        const CurveIdentity id = IdentifyCurve(channel.mnemonic, channel.unit, channel.description);
        const CurveFamily* f = id.family;
        if (!f && byDepth) {
            const std::string key = FamilyKey(log.GetColumnName(c));
            if (std::any_of(std::begin(kTimeChannels), std::end(kTimeChannels),
                            [&](const char* t) { return key == t; }))
                continue;
        }
        // a copy of an earlier column of its family sample for sample (NPHL
        // beside NPHI); over a few samples equal columns may be chance
        if (spread[k].count >= kCopySamples) {
            const auto [from, to] = kept.equal_range(hashes[k]);
            if (std::any_of(from, to, [&](const auto& e) {
                    return e.second.second == f && SameSamples(log, e.second.first, c);
                }))
                continue;
            kept.emplace(hashes[k], std::pair(c, f));
        }
        const size_t b = f ? static_cast<size_t>(f - families.data()) : families.size();
        CurvePlan plan = PlanOf(log, c, id, spread[k]);
        PositiveZero(plan);
        plan.set = SetStem(plan.name, plan.logarithmic);
        buckets[b].push_back(std::move(plan));
    }
    std::vector<CurvePlan> plans;
    plans.reserve(static_cast<size_t>(columns));
    size_t others = 0;
    for (size_t b = 0; b < buckets.size(); ++b) {
        const CurveFamily* f = b < families.size() ? &families[b] : nullptr;
        const auto pen = f ? std::find_if(std::begin(kFamilyPens), std::end(kFamilyPens),
                                          [&](const FamilyPen& p) { return f->name == p.family; })
                           : std::end(kFamilyPens);
        for (size_t i = 0; i < buckets[b].size(); ++i) {
            CurvePlan& plan = buckets[b][i];
            if (pen != std::end(kFamilyPens)) {
                plan.pen = pen->pen;
                // a second curve of one family is told apart by its dashes
                if (i > 0) plan.pen.style = plan.pen.style == kSolid ? kDash : kSolid;
            } else {
                plan.pen = kOtherPens[others++ % std::size(kOtherPens)];
            }
            plans.push_back(std::move(plan));
        }
    }
    // The members of an array set are drawn together, in file order, where
    // the first of them falls, each in a colour of one ramp; a lone member
    // is no set.
    std::map<std::string, std::vector<size_t>> sets;
    for (size_t i = 0; i < plans.size(); ++i)
        if (!plans[i].set.empty()) sets[plans[i].set].push_back(i);
    for (auto& [stem, members] : sets) {
        if (members.size() < 2) {
            for (size_t i : members)
                plans[i].set.clear();
            continue;
        }
        std::sort(members.begin(), members.end(), [&](size_t a, size_t b) {
            return log.GetCvi(plans[a].name.c_str()) < log.GetCvi(plans[b].name.c_str());
        });
        for (size_t n = 0; n < members.size(); ++n) {
            plans[members[n]].pen = {kSolid, 1, RampColour(n, members.size())};
            plans[members[n]].track = plans[members.front()].track;
        }
    }
    if (sets.empty()) {
        ChooseMainPlot(plans, LogMatrix(log));
        return plans;
    }
    // a stable regrouping: each set's members move up to its first
    std::vector<CurvePlan> grouped;
    grouped.reserve(plans.size());
    std::vector<bool> placed(plans.size(), false);
    for (size_t i = 0; i < plans.size(); ++i) {
        if (placed[i]) continue;
        if (plans[i].set.empty()) {
            grouped.push_back(std::move(plans[i]));
            placed[i] = true;
            continue;
        }
        std::vector<size_t> members = sets[plans[i].set];
        for (size_t m : members)
            if (!placed[m]) {
                placed[m] = true;
                grouped.push_back(std::move(plans[m]));
            }
    }
    ChooseMainPlot(grouped, LogMatrix(log));
    return grouped;
}

bool BuildAutoLayout(CVDFile* plotNode, std::string& error, LayoutExtent extent)
{
    auto* mgr = dynamic_cast<CxLogDrawMgr*>(plotNode);
    if (!mgr) {
        error = "the plot is not a track plot";
        return false;
    }
    CWellLog* log = mgr->GetLog(0);
    if (!log) {
        error = "the plot has no well log";
        return false;
    }
    const bool byDepth = mgr->IsDrawByDepth();
    const std::vector<CurvePlan> plans = PlanAutoLayout(*log, byDepth);

    mgr->m_pSelTrack = nullptr;
    mgr->m_pSelCurve = nullptr;
    mgr->m_tracks.DeleteAllFiles();

    // the tracks in order: correlation, depth, resistivity, porosity, sonic
    // and PE; in the full layout then the rest of those kinds, and the
    // others family by family (the plans come in family order), the mud
    // resistivities last in a narrow track
    struct TrackPlan {
        std::vector<const CurvePlan*> curves;
        bool depth = false;
        bool logarithmic = false;
        int width = kTrackWidth;
        bool main = false; ///< a track of the main plot, which shades its curves
    };
    const bool full = extent == LayoutExtent::Full ||
                      std::none_of(plans.begin(), plans.end(), [](const CurvePlan& p) { return p.mainPlot; });
    std::vector<TrackPlan> tracks;
    auto add = [&](const std::vector<const CurvePlan*>& curves, bool logarithmic, int width, bool main) {
        for (auto& chunk : Chunks(curves))
            tracks.push_back({chunk, false, logarithmic, width, main});
    };
    auto ofTrack = [&](LayoutTrack kind, bool main) {
        std::vector<const CurvePlan*> curves;
        for (const CurvePlan& p : plans)
            if (p.track == kind && p.mainPlot == main) curves.push_back(&p);
        return curves;
    };
    auto addMain = [&](LayoutTrack kind, bool logarithmic) {
        // a main track holds all its curves, however many
        const std::vector<const CurvePlan*> curves = ofTrack(kind, true);
        if (!curves.empty()) tracks.push_back({curves, false, logarithmic, kTrackWidth, true});
    };
    addMain(LayoutTrack::Main, false);
    tracks.push_back({{}, true, false, kDepthTrackWidth, false});
    addMain(LayoutTrack::Resistivity, true);
    addMain(LayoutTrack::Porosity, false);
    addMain(LayoutTrack::Sonic, false);
    if (full) {
        add(ofTrack(LayoutTrack::Main, false), false, kOtherTrackWidth, false);
        add(ofTrack(LayoutTrack::Resistivity, false), true, kOtherTrackWidth, false);
        add(ofTrack(LayoutTrack::Porosity, false), false, kOtherTrackWidth, false);
        add(ofTrack(LayoutTrack::Sonic, false), false, kOtherTrackWidth, false);
        for (size_t i = 0; i < plans.size();) {
            if (plans[i].track != LayoutTrack::Other) {
                ++i;
                continue;
            }
            // one family's run of other curves
            std::vector<const CurvePlan*> group;
            size_t j = i;
            for (; j < plans.size() && plans[j].track == LayoutTrack::Other &&
                   plans[j].family == plans[i].family;
                 ++j)
                group.push_back(&plans[j]);
            add(group, plans[i].logarithmic, kOtherTrackWidth, false);
            i = j;
        }
        add(ofTrack(LayoutTrack::Mud, false), true, kMudTrackWidth, false);
    }

    int maxCurves = 1;
    for (const TrackPlan& t : tracks)
        maxCurves = std::max(maxCurves, static_cast<int>(t.curves.size()));

    const std::string indexTitle = [&] {
        const WellLogHeader& h = log->GetHeader();
        std::string name = h.indexMnemonic.empty() ? (byDepth ? "DEPTH" : "TIME") : Upper(h.indexMnemonic);
        // a time of day's labels read as the clock does: no unit in the title
        return Title(name, h.indexIsTime && h.timeIsClock ? std::string() : Upper(h.indexUnit));
    }();
    for (const TrackPlan& plan : tracks) {
        CxLogTrack* track = mgr->NewTrack(nullptr);
        if (!track) continue;
        track->SetWidth(plan.width);
        track->m_nValueScaleNum = kValueLines;
        if (plan.depth) {
            // the depth scale sits in a narrow track of its own, its title the full head high
            const std::string& name = log->GetHeader().indexMnemonic;
            if (CxLogCurve* depth = NewCurve(track, name.empty() ? "DEPTH" : name.c_str(), "CxLogDepth")) {
                // room for the index and its unit read downwards, "DEPT (M)"
                SetHeadHeight(depth, std::max(maxCurves * kCurveHeadHeight, kDepthTitleHeight));
                // the registry answers for the class by name: the node is checked, not assumed
                if (auto* scale = dynamic_cast<CxLogDepth*>(depth)) {
                    scale->m_strAlias = indexTitle.c_str();
                    scale->m_bDepth = byDepth;
                    scale->m_bTime = !byDepth;
                }
            }
            continue;
        }
        if (plan.logarithmic) {
            track->m_bDrawLogScale = true;
            track->m_fLog10LeftScale = kResistivityLeft;
            track->m_fLog10RightScale = LogRight(plan.curves);
        }
        CxLogCurve* gamma = nullptr;
        CxLogCurve* density = nullptr;
        CxLogCurve* neutron = nullptr;
        std::vector<SPen> pens;
        for (const CurvePlan* p : plan.curves)
            pens.push_back(p->pen);
        DistinctPens(pens);
        for (size_t i = 0; i < plan.curves.size(); ++i) {
            const CurvePlan* p = plan.curves[i];
            CxLogCurve* curve = NewCurve(track, p->name.c_str(), "CxLogCurve");
            if (!curve) continue;
            curve->m_fLeft = p->left;
            curve->m_fRight = p->right;
            curve->m_pen = pens[i];
            curve->m_strAlias = p->title.c_str();
            curve->m_strUnit = p->unit.c_str();
            SetHeadHeight(curve, kCurveHeadHeight);
            curve->m_bWrap = true; // values off the scale are drawn on its backup
            // the main plot's shading only: there the density has its neutron
            if (!plan.main) continue;
            if (!gamma && p->family == "gamma") gamma = curve;
            if (!density && p->family == "density") density = curve;
            if (!neutron && p->family == "neutron") neutron = curve;
        }
        // Gamma ray is shaded from the left edge, sand yellow to shale brown.
        // The density and neutron curves are shaded between each other, each
        // on its own scale; the shading is by how far apart they are, paler
        // where the curves run close.
        if (gamma) {
            ColourFill(gamma, "@Left");
            gamma->m_colorMap.InitPegs(CColorMap::SandShale);
        }
        if (density && neutron) {
            // the fill goes with the curve drawn first, so both lines lie on it
            ColourFill(density, neutron->GetName());
            density->m_colorMap.SetPegs(
                {{0.0f, RGB(255, 250, 205)}, {0.25f, RGB(255, 200, 90)}, {1.0f, RGB(230, 110, 20)}});
            // where the density reads more porosity than the neutron (drawn
            // left of it on these scales): the gas crossover, in green
            density->m_bFillCross = true;
            density->m_clrFillCross = kGasCrossover;
        }
    }
    mgr->m_strTitle = WellTitle(*log).c_str();

    ChooseDepthGrids(*mgr);
    mgr->PositObjs();
    return true;
}
