#include "PlotFitting.h"

#include "CxLogDrawMgr.h"
#include "CxLogTrack.h"
#include "DepthMap.h"

#include "host/welllog/CWellLog.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace {

// the height, in logical units, a time log is opened at
constexpr double kTimePlotHeight = 1000.0;

double UnitsPer(const CxLogDrawMgr& mgr, double step)
{
    return DepthMap(mgr.m_fStartPlotDepth, mgr.m_fScale).Units(step);
}

std::string Upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string Steps(const CxLogDrawMgr& mgr)
{
    char text[96];
    std::snprintf(text, sizeof text, "%g, %g and %g", static_cast<double>(mgr.m_fGrid1),
                  static_cast<double>(mgr.m_fGrid2), static_cast<double>(mgr.m_fGrid3));
    return text;
}

} // namespace

// Tries 1, 2, 5 and 10 times the power of ten at or below x: 0.03 has decade 0.01 and gives 0.05.
// Zero, negative, infinite or NaN input gives 1.
double NiceStepAtLeast(double x)
{
    if (!(x > 0) || !std::isfinite(x)) return 1.0;
    const double decade = std::pow(10.0, std::floor(std::log10(x)));
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        // a hair of tolerance, so that 0.2 asked for is not taken to 0.5
        if (m * decade >= x * (1 - 1e-9)) return m * decade;
    }
    return 10.0 * decade;
}

std::string IndexTitle(const CWellLog& log)
{
    const WellLogHeader& h = log.GetHeader();
    std::string title = h.indexMnemonic.empty() ? (h.indexIsTime ? "TIME" : "DEPTH") : Upper(h.indexMnemonic);
    // a time of day is labelled as the clock reads: its unit, hhmmss, is
    // how the file wrote it, and only makes the title overflow its cell
    if (!h.indexUnit.empty() && !(h.indexIsTime && h.timeIsClock)) title += " (" + Upper(h.indexUnit) + ")";
    return title;
}

float TimeScaleFor(double span)
{
    if (!(span > 0) || !std::isfinite(span)) return 500.0f;
    return static_cast<float>(NiceStepAtLeast(DepthMap::ExactScaleFor(span, kTimePlotHeight)));
}

bool MatchPlotToIndex(CxLogDrawMgr& mgr)
{
    CWellLog* log = mgr.m_pLog;
    if (!log || !log->GetHeader().indexIsTime) return false;
    mgr.SetDrawByDepth(false, IndexTitle(*log).c_str());
    float start = mgr.m_fStartPlotDepth;
    float end = mgr.m_fEndPlotDepth;
    // Read into copies, so a failed call leaves the manager's window alone.
    if (log->GetTimeRange(start, end)) {
        mgr.m_fStartPlotDepth = start;
        mgr.m_fEndPlotDepth = end;
    }
    // Must precede ChooseDepthGrids, which reads the scale.
    mgr.m_fScale = TimeScaleFor(static_cast<double>(end) - start);
    ChooseDepthGrids(mgr);
    return true;
}

bool DepthGridsFit(const CxLogDrawMgr& mgr)
{
    if (!(mgr.m_fScale > 0.0f) || !(mgr.m_fGrid3 > 0.0f)) return false;
    const double numbered = UnitsPer(mgr, mgr.m_fGrid3);
    if (numbered < kNumberedOverprint || numbered > kNumberedSparse) return false;
    // a window without one numbered line shows no depth at all, and a tall
    // one with a single line hardly more: it needs two
    const double span = static_cast<double>(mgr.m_fEndPlotDepth) - mgr.m_fStartPlotDepth;
    const double lines = std::floor(static_cast<double>(mgr.m_fEndPlotDepth) / mgr.m_fGrid3) -
                         std::ceil(static_cast<double>(mgr.m_fStartPlotDepth) / mgr.m_fGrid3) + 1;
    const double height = UnitsPer(mgr, span);
    if (lines < (height >= 2 * kNumberedGridMax ? 2 : height >= kNumberedGridMin ? 1 : 0)) return false;
    bool drawn[3] = {false, false, false};
    for (int i = 0; i < mgr.GetTrackCount(); ++i) {
        const CxLogTrack* track = mgr.GetTrack(i);
        if (!track) continue;
        drawn[0] = drawn[0] || track->m_bDrawLine1;
        drawn[1] = drawn[1] || track->m_bDrawLine2;
        drawn[2] = drawn[2] || track->m_bDrawLine3;
    }
    const float steps[3] = {mgr.m_fGrid1, mgr.m_fGrid2, mgr.m_fGrid3};
    for (int i = 0; i < 3; ++i)
        if (drawn[i] && !(steps[i] > 0.0f && UnitsPer(mgr, steps[i]) >= kMinorGridMin)) return false;
    // the depth track ticks every middle step whether a track draws it or not
    return mgr.m_fGrid2 > 0.0f && UnitsPer(mgr, mgr.m_fGrid2) >= kMinorGridMin;
}

void ChooseDepthGrids(CxLogDrawMgr& mgr)
{
    if (!(mgr.m_fScale > 0.0f) || !std::isfinite(mgr.m_fScale)) return;
    const double perUnit = DepthMap(mgr.m_fStartPlotDepth, mgr.m_fScale).UnitsPerDepth();
    // 1-2-5 steps are at most 2.5 apart, so the numbered lines land within
    // 40 to 100 units
    const double numbered = NiceStepAtLeast(kNumberedGridMin / perUnit);
    const double mantissa = numbered / std::pow(10.0, std::floor(std::log10(numbered) + 1e-9));
    // the middle step halves a 1 or a 2 and fifths a 5; the finest is a tenth
    const double middle = numbered / (mantissa > 4.5 ? 5.0 : 2.0);
    const double fine = numbered / 10.0;
    const bool fineShows = fine * perUnit >= kMinorGridMin;
    mgr.m_fGrid3 = static_cast<float>(numbered);
    mgr.m_fGrid2 = static_cast<float>(middle * perUnit >= kMinorGridMin ? middle : numbered);
    mgr.m_fGrid1 = static_cast<float>(fineShows ? fine : mgr.m_fGrid2);
    for (int i = 0; i < mgr.GetTrackCount(); ++i) {
        CxLogTrack* track = mgr.GetTrack(i);
        if (!track) continue;
        track->m_bDrawLine1 = fineShows;
        track->m_bDrawLine2 = true;
        track->m_bDrawLine3 = true;
    }
}

bool FitDepthGrids(CxLogDrawMgr& mgr, std::string* remark)
{
    if (DepthGridsFit(mgr) || !(mgr.m_fScale > 0.0f)) return false;
    // Taken before ChooseDepthGrids overwrites the steps the remark has to name.
    const std::string before = Steps(mgr);
    const float old[3] = {mgr.m_fGrid1, mgr.m_fGrid2, mgr.m_fGrid3};
    ChooseDepthGrids(mgr);
    if (old[0] == mgr.m_fGrid1 && old[1] == mgr.m_fGrid2 && old[2] == mgr.m_fGrid3) return false;
    if (remark) {
        char scale[48];
        std::snprintf(scale, sizeof scale, "%g", static_cast<double>(mgr.m_fScale));
        *remark = "the depth grid steps " + before + " do not read at scale " + scale + "; they are now " +
                  Steps(mgr);
    }
    return true;
}
