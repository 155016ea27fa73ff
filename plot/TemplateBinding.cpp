#include "TemplateBinding.h"

#include "CurveFamilies.h"
#include "CxLogCurve.h"
#include "CxLogDepth.h"
#include "CxLogDrawMgr.h"
#include "CxLogTrack.h"
#include "PlotFitting.h"

#include "host/welllog/CWellLog.h"
#include "platform/ControlText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace {

std::string Upper(std::string s)
{
    // The cast to unsigned char matters: toupper is undefined for the negative values a signed
    // char gives bytes above 127.
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Three items give "a, b and c", two give "a and b", one stands alone and none gives an empty
// text.
std::string Join(const std::vector<std::string>& items)
{
    std::string text;
    for (size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    return text;
}

template <class Each> void ForEachCurve(CxLogDrawMgr& mgr, Each each)
{
    for (int t = 0; t < mgr.GetTrackCount(); ++t) {
        CxLogTrack* track = mgr.GetTrack(t);
        for (int i = 0; track && i < track->GetFileCount(); ++i) {
            auto* curve = dynamic_cast<CxLogCurve*>(track->GetFileAt(i));
            // A depth track also passes the cast to CxLogCurve, so the second cast is what keeps
            // it out.
            if (curve && !dynamic_cast<CxLogDepth*>(curve)) each(*curve);
        }
    }
}

// A scale end in another unit: exact by a power of ten, otherwise to two
// significant digits (140 us/ft is 459.3 us/m, shown as 460).
float Converted(float end, double factor)
{
    const double x = static_cast<double>(end) * factor;
    const double decades = std::log10(factor);
    // Zero must leave here, since its logarithm below would be minus infinity. A factor such as
    // 100 leaves too, its log10 being whole within 1e-9.
    if (x == 0 || std::fabs(decades - std::round(decades)) < 1e-9) return static_cast<float>(x);
    // For 459.3 the log10 is 2.66, so the unit is 10 to the power 2 - 1 = 10, and 45.93 rounds to
    // 46 units, which is 460.
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(x))) - 1);
    return static_cast<float>(std::round(x / unit) * unit);
}

// Converts the curve's linear scale to the column's unit, when both are
// spellings of one dimension.
void Convert(CxLogCurve& curve, const std::string& columnUnit, BindingReport& report)
{
    const std::string own = curve.m_strUnit.str();
    double factor = 1;
    if (own.empty() || columnUnit.empty() || Upper(own) == Upper(columnUnit) ||
        !UnitFactor(own, columnUnit, factor) || factor == 1)
        return;
    if (!curve.IsLog()) {
        curve.m_fLeft = Converted(curve.m_fLeft, factor);
        curve.m_fRight = Converted(curve.m_fRight, factor);
    }
    report.converted.push_back(std::string(curve.GetName()) + " from " + own + " to " + columnUnit);
    // With the column's unit taken over, a second binding stops at the equal-units test above and
    // does not convert the ends again.
    curve.m_strUnit = columnUnit.c_str();
}

std::string Number(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// A curve none of whose samples the scale shows gets a scale from them, in
// the direction it had; a logarithmic track is widened instead.
void RescueOffScale(CxLogCurve& curve, CWellLog& log, int col, BindingReport& report)
{
    if (!log.HasMMX()) log.AutoCvMMX();
    const double lo = log.GetMin(col);
    const double hi = log.GetMax(col);
    if (IsLogNull(static_cast<float>(lo)) || IsLogNull(static_cast<float>(hi)) || !std::isfinite(lo) ||
        !std::isfinite(hi))
        return;
    if (curve.IsLog()) {
        CxLogTrack* track = curve.m_pTrack;
        double left = track->m_fLog10LeftScale;
        double right = track->m_fLog10RightScale;
        if (!(left > 0) || !(right > left)) return;
        const double widenedLeft =
            lo > 0 && hi < left ? left / std::pow(10.0, std::ceil(std::log10(left / lo))) : left;
        const double widenedRight =
            lo > right ? right * std::pow(10.0, std::ceil(std::log10(hi / right))) : right;
        if (widenedLeft == left && widenedRight == right) return;
        track->m_fLog10LeftScale = static_cast<float>(widenedLeft);
        track->m_fLog10RightScale = static_cast<float>(widenedRight);
        report.rescaled.push_back(std::string(curve.GetName()) + " to " + Number(widenedLeft) + " ... " +
                                  Number(widenedRight));
        return;
    }
    const double a = std::min(curve.m_fLeft, curve.m_fRight);
    const double b = std::max(curve.m_fLeft, curve.m_fRight);
    if (hi >= a && lo <= b) return;
    double from = lo;
    double to = hi;
    if (to - from <= std::max(std::fabs(to), 1.0) * 1e-6) {
        const double half = from == 0 ? 1.0 : NiceStepAtLeast(std::fabs(from) / 10.0);
        from -= half;
        to += half;
    } else {
        const double step = NiceStepAtLeast((to - from) / 10.0);
        from = std::floor(from / step + 1e-9) * step;
        to = std::ceil(to / step - 1e-9) * step;
    }
    const bool reversed = curve.m_fLeft > curve.m_fRight;
    curve.m_fLeft = static_cast<float>(reversed ? to : from);
    curve.m_fRight = static_cast<float>(reversed ? from : to);
    report.rescaled.push_back(std::string(curve.GetName()) + " to " + Number(curve.m_fLeft) + " ... " +
                              Number(curve.m_fRight));
}

// The free columns a template curve of a family may take, best first, as
// the families rank them (a column with samples before an empty one, one
// its name tells before one its unit alone does, one on the log's matrix,
// limestone when the header names none, before another), and a
// resistivity the file names by its unit alone, which stands in for any,
// after the family's own.
struct Candidates {
    CWellLog& log;
    const std::set<int>& taken;
    std::string matrix;

    // -1 when none; withSamples asks for a column that has them
    int Best(const CurveFamily& family, bool withSamples) const
    {
        std::vector<int> order = RankFamilyColumns(log, family, matrix);
        const CurveFamily* anyResistivity = FamilyNamed("resistivity");
        if (family.logarithmic && anyResistivity && anyResistivity != &family) {
            const std::vector<int> more = RankFamilyColumns(log, *anyResistivity, matrix);
            order.insert(order.end(), more.begin(), more.end());
        }
        int empty = -1;
        for (int c : order) {
            if (taken.count(c)) continue;
            if (ColumnHasSamples(log, c)) return c;
            if (empty < 0) empty = c;
        }
        return withSamples ? -1 : empty;
    }
};

// Takes the curves the log lacks out of the plot, and a track they leave
// without a curve or depth scale with them: a header would promise a curve
// that is not there. The selection does not outlive what it selected.
void LeaveOut(CxLogDrawMgr& mgr, const std::vector<CxLogCurve*>& curves)
{
    if (curves.empty()) return;
    std::set<CxLogTrack*> emptied;
    for (CxLogCurve* curve : curves) {
        if (mgr.GetSelCurve() == curve) mgr.Select(static_cast<CxLogCurve*>(nullptr));
        if (auto* track = dynamic_cast<CxLogTrack*>(curve->GetParent())) emptied.insert(track);
        curve->DeleteFileA();
    }
    for (CxLogTrack* track : emptied) {
        if (track->GetFileCount() > 0) continue;
        if (mgr.GetSelTrack() == track) mgr.Select(static_cast<CxLogTrack*>(nullptr));
        track->DeleteFileA();
    }
    mgr.UpdateMgr();
}

} // namespace

std::string BindingReport::Remark() const
{
    std::vector<std::string> parts;
    if (found == 0) return {};
    if (!bound.empty()) parts.push_back("bound " + Join(bound));
    if (!converted.empty()) parts.push_back("converted the scale of " + Join(converted));
    if (!rescaled.empty())
        parts.push_back("scaled to their samples, which lay off the template's scale, " + Join(rescaled));
    if (!missing.empty()) parts.push_back("left out " + Join(missing) + ", which the log does not have");
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i ? "; " : "") + parts[i];
    // the names come from the template and the log
    return EscapeControls(text);
}

BindingReport BindCurvesToLog(CxLogDrawMgr& mgr)
{
    BindingReport report;
    CWellLog* log = mgr.m_pLog;
    if (!log) return report;
    // the minima tell which columns hold a sample, for every curve at once
    if (!log->HasMMX()) log->AutoCvMMX();

    // the columns the template names already are taken
    std::set<int> taken;
    ForEachCurve(mgr, [&](CxLogCurve& c) {
        const int col = log->GetCvi(c.GetName());
        if (col >= 0) taken.insert(col);
    });
    const std::string matrix = LogMatrix(*log);
    const Candidates candidates{*log, taken, matrix.empty() ? "lime" : matrix};

    std::map<std::string, std::string> renamed;
    std::vector<CxLogCurve*> lacking;
    ForEachCurve(mgr, [&](CxLogCurve& curve) {
        ++report.curves;
        const std::string name = curve.GetName();
        int col = log->GetCvi(name.c_str());
        const CurveFamily* family =
            col >= 0 && ColumnHasSamples(*log, col) ? nullptr : FamilyOf(name, curve.m_strUnit.str());
        // a column of its own name that holds no sample gives way to one of
        // its family that does: the empty GR of a file whose gamma ray is IDGR
        const int other = family ? candidates.Best(*family, col >= 0) : -1;
        if (col < 0 && other < 0) {
            report.missing.push_back(name);
            lacking.push_back(&curve);
            return;
        }
        if (other >= 0) {
            if (col >= 0) taken.erase(col);
            col = other;
            taken.insert(col);
            const std::string column = log->GetColumnName(col);
            if (curve.m_strAlias.str() == name) curve.m_strAlias = column.c_str();
            curve.SetName(column.c_str());
            curve.m_bWrap = true; // a curve chosen by family may run off the template's scale
            renamed[Upper(name)] = column;
            report.bound.push_back(name + " to " + column);
        }
        ++report.found;
        if (ColumnHasSamples(*log, col)) ++report.withSamples;
        Convert(curve, log->GetChannel(col).unit, report);
        RescueOffScale(curve, *log, col, report);
    });
    if (!renamed.empty())
        ForEachCurve(mgr, [&](CxLogCurve& curve) {
            const auto it = renamed.find(Upper(curve.m_strFillCurve.str()));
            if (it != renamed.end()) curve.m_strFillCurve = it->second.c_str();
        });
    LeaveOut(mgr, lacking);
    return report;
}
