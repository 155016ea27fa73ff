#pragma once
// Large plots of many curves over the example well, for the curve set's
// benchmark and for writing a curve set file to render with the program:
//
//  - a plot of tracks of ten curves each, the curves dealt to them in turn,
//    the tracks 100 units wide, or narrower for many (the plot some 10,000
//    units wide at most, 10 units a track at least), the header stripes 30
//    units high, the client area 1,000 rows over the whole well;
//  - a curve set of the same curves, each member given the rectangles the
//    track layout gave its curve, so that both plots draw the same curves
//    in the same places.
//
// The curves show the example well's columns in turn (gamma ray, caliper,
// SP, the three resistivities, density, neutron, sonic, PEF), with their
// usual scales and colours; gamma ray is shaded from the left edge and
// neutron towards the density, so that the fills' lookups by name are
// timed too.
#include "host/draw/CColorMap.h"
#include "host/welllog/CWellLog.h"
#include "plot/CxLogCurve.h"
#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogDrawMgr2.h"
#include "plot/CxLogTrack.h"

#include "platform/CRect.h"

#include <algorithm>

namespace bench {

struct MemberLook {
    const char* name;
    const char* unit;
    float left;
    float right;
    COLORREF color;
};

inline constexpr MemberLook kMemberLooks[] = {
    {"GR", "GAPI", 0, 150, RGB(0, 127, 0)},         {"CALI", "IN", 6, 16, RGB(0, 0, 0)},
    {"SP", "MV", -80, 20, RGB(192, 0, 0)},          {"ILD", "OHMM", 0.2f, 2000, RGB(0, 0, 192)},
    {"ILM", "OHMM", 0.2f, 2000, RGB(0, 128, 192)},  {"SFLU", "OHMM", 0.2f, 2000, RGB(192, 0, 192)},
    {"RHOB", "G/C3", 1.95f, 2.95f, RGB(255, 0, 0)}, {"NPHI", "V/V", 0.45f, -0.15f, RGB(0, 0, 192)},
    {"DT", "US/F", 140, 40, RGB(128, 64, 0)},       {"PEF", "B/E", 0, 10, RGB(64, 64, 64)},
};
inline constexpr int kLookCount = static_cast<int>(sizeof(kMemberLooks) / sizeof(kMemberLooks[0]));

inline constexpr int kCurvesPerTrack = 10;
inline constexpr int kClientRows = 1000;

inline int TracksFor(int curves)
{
    return std::max(1, (curves + kCurvesPerTrack - 1) / kCurvesPerTrack);
}

/// Gives curve i of a generated plot its column, scale, pen and fill.
inline void DressCurve(CxLogCurve& curve, int i, int tracks)
{
    // every track shows the columns in turn, so that each has its density
    const MemberLook& look = kMemberLooks[(i / tracks) % kLookCount];
    curve.SetName(look.name);
    curve.m_strAlias = look.name;
    curve.m_strUnit = look.unit;
    curve.m_fLeft = look.left;
    curve.m_fRight = look.right;
    curve.m_pen = SPen{PS_SOLID, 1, look.color};
    if (std::string_view(look.name) == "GR") {
        curve.m_bFill = true;
        curve.m_strFillCurve = "@Left";
        curve.m_colorMap.InitPegs(CColorMap::SandShale);
    } else if (std::string_view(look.name) == "NPHI") {
        curve.m_bFill = true;
        curve.m_strFillCurve = "RHOB";
        curve.m_colorMap.InitPegs(CColorMap::Heat);
    }
}

/// A plot of tracks of that many curves over log, laid out.
inline void MakeTrackPlot(CxLogDrawMgr& mgr, CWellLog& log, int curves)
{
    mgr.SetTitle("Many curves");
    mgr.Attach(&log);
    mgr.UpdatePlotDepth();
    const double span = static_cast<double>(mgr.m_fEndPlotDepth) - mgr.m_fStartPlotDepth;
    mgr.m_fScale = static_cast<float>(span / kClientRows * 1000.0);
    const int count = TracksFor(curves);
    const int width = std::clamp(10000 / count, 10, 100);
    std::vector<CxLogTrack*> tracks;
    for (int t = 0; t < count; ++t) {
        CxLogTrack* track = mgr.NewTrack(nullptr);
        track->SetWidth(width);
        tracks.push_back(track);
    }
    for (int i = 0; i < curves; ++i) {
        auto* curve = static_cast<CxLogCurve*>(tracks[static_cast<size_t>(i % count)]->CreateFileA(
            nullptr, nullptr, CxLogCurve::classCxLogCurve));
        DressCurve(*curve, i, count);
        curve->SetHeadHeight(30);
    }
    mgr.OnInitialize();
    mgr.PositObjs();
}

/// A curve set of the plot's curves, each with the rectangles it has there,
/// in the order they were made (curve i in track i % TracksFor(curves)).
inline void MakeCurveSet(CxLogDrawMgr2& set, CxLogDrawMgr& laidOut, CWellLog& log, int curves)
{
    set.SetTitle("Many curves");
    set.m_rect = laidOut.m_rect;
    set.Attach(&log);
    set.UpdatePlotDepth();
    set.m_fScale = laidOut.m_fScale;
    const int tracks = TracksFor(curves);
    for (int i = 0; i < curves; ++i) {
        const CxLogCurve* placed = laidOut.GetTrack(i % tracks)->GetCurve(i / tracks);
        CxLogCurve* member = set.NewCurve(nullptr);
        DressCurve(*member, i, tracks);
        member->m_rcHead = placed->m_rcHead;
        member->m_rcClient = placed->m_rcClient;
    }
    set.OnInitialize();
}

} // namespace bench
