// The plug-in's automatic layout of a log: which curve goes where, on what
// scale and in what colour, and the plot it builds.
#include "plot/AutoLayout.h"

#include "host/welllog/CWellLog.h"
#include "plot/CxLogCurve.h"
#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogTrack.h"

#include "tests/plot/LogColumns.h"
#include "tests/plot/WideLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// One expected row of the plan. Rows are compared with the plans by index, so their order is part
// of what is tested. left and right are the values at the track's two edges, and left may be the
// larger, as for NPHI, whose scale runs from 0.45 down to -0.15.
struct Planned {
    const char* name;
    LayoutTrack track;
    float left;
    float right;
    COLORREF color;
    int style;
    bool mainPlot;
};

// Red goes in the low byte, then green, then blue: Rgb(255, 128, 0) is 255 + 128 * 256 = 33023.
// Nothing is masked, so each part must lie in 0 ... 255 or it spills into the next one.
constexpr COLORREF Rgb(int r, int g, int b)
{
    return static_cast<COLORREF>(r | (g << 8) | (b << 16));
}

TEST(AutoLayoutPlan, FamiliesByMnemonicWithTheirScalesAndColours)
{
    CWellLog log;
    // The columns stand in another order than the expected plans, so the order has to come from
    // the planner: SFLU is before ILM here and after it in the plan. "dt" in lower case still
    // finds its family and keeps the log's spelling, and "RHOB:1" is recognised in spite of its
    // suffix.
    Fill(log, {{"XYZ", "", 5.03f, 148.3f},
               {"TWT", "MS", 1363.6f, 2100.4f},
               {"dt", "US/F", 60, 120},
               {"GR", "GAPI", 10, 140},
               {"SP", "MV", -40, -10},
               {"CALI", "IN", 8, 12},
               {"ILD", "OHMM", 1, 50},
               {"SFLU", "OHMM", 1, 50},
               {"ILM", "OHMM", 1, 50},
               {"RHOB:1", "G/C3", 2.1f, 2.6f},
               {"NPHI", "V/V", 0.05f, 0.4f},
               {"PEF", "B/E", 2, 5},
               {"SGR", "GAPI", 10, 140}});
    const Planned expected[] = {
        {"GR", LayoutTrack::Main, 0, 150, Rgb(0, 140, 0), PS_SOLID, true},
        // a second gamma ray is told apart by its dashes, and only in the full layout
        {"SGR", LayoutTrack::Main, 0, 150, Rgb(0, 140, 0), PS_DASH, false},
        {"SP", LayoutTrack::Main, -100, 0, Rgb(0, 0, 255), PS_SOLID, true},
        {"CALI", LayoutTrack::Main, 6, 16, Rgb(0, 0, 0), PS_DASH, true},
        {"ILD", LayoutTrack::Resistivity, 0.2f, 2000, Rgb(220, 0, 0), PS_SOLID, true},
        {"ILM", LayoutTrack::Resistivity, 0.2f, 2000, Rgb(255, 128, 0), PS_SOLID, true},
        {"SFLU", LayoutTrack::Resistivity, 0.2f, 2000, Rgb(0, 0, 255), PS_DASH, true},
        {"RHOB:1", LayoutTrack::Porosity, 1.95f, 2.95f, Rgb(220, 0, 0), PS_SOLID, true},
        {"NPHI", LayoutTrack::Porosity, 0.45f, -0.15f, Rgb(0, 0, 255), PS_DASH, true},
        {"dt", LayoutTrack::Sonic, 140, 40, Rgb(200, 0, 200), PS_SOLID, true},
        {"PEF", LayoutTrack::Sonic, 0, 10, Rgb(0, 0, 0), PS_DASHDOT, true},
        // the rest, its 1st and 99th percentiles (6.46 and 146.9) out to whole
        // steps of 20; the time channel is left out
        {"XYZ", LayoutTrack::Other, 0, 160, Rgb(0, 0, 160), PS_SOLID, false},
    };
    const std::vector<CurvePlan> plans = PlanAutoLayout(log, true);
    // Thirteen columns give twelve plans because TWT is dropped. This has to be fatal, since the
    // loop indexes expected with the plans' count and would run past its end if there were more.
    ASSERT_EQ(plans.size(), std::size(expected));
    for (size_t i = 0; i < plans.size(); ++i) {
        const Planned& e = expected[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(plans[i].name, e.name);
        EXPECT_EQ(plans[i].track, e.track);
        EXPECT_FLOAT_EQ(plans[i].left, e.left);
        EXPECT_FLOAT_EQ(plans[i].right, e.right);
        EXPECT_EQ(plans[i].pen.color, e.color);
        EXPECT_EQ(plans[i].pen.style, e.style);
        EXPECT_EQ(plans[i].mainPlot, e.mainPlot);
    }
}

TEST(AutoLayoutPlan, UnitsAndDataChooseBetweenTheFamilysScales)
{
    // Each case is a log of one column, given as name, unit, lowest and highest sample, with the
    // scale it must get. The same mnemonic recurs with other units or ranges, so the result
    // depends on those and not on the name alone.
    struct Case {
        Column column;
        float left;
        float right;
    };
    // For the SP cases, 20 ... 60 has its middle at 40, and 50 either way gives -10 ... 90. The
    // range -190 ... 10 is 200 wide, too much for 100 mV, and keeps all of it round its middle of
    // -90.
    const Case cases[] = {
        {{"NPHI", "%", 5, 35}, 45, -15},
        {{"TNPH", "", 5, 35}, 45, -15}, // no unit, but no fraction reaches 1.5
        {{"DT", "US/M", 200, 400}, 460, 130},
        // samples wholly off the family's scale get their own, the family's way round
        {{"DT", "US/M", 100, 120}, 120, 100},
        {{"RHOB", "KG/M3", 2100, 2600}, 1950, 2950},
        {{"RHOB", "K/M3", 2100, 2600}, 1950, 2950},
        {{"DEN", "", 2100, 2600}, 1950, 2950}, // no unit, but no g/cm3 reaches 100
        {{"RHOB", "G/C3", 2.1f, 2.6f}, 1.95f, 2.95f},
        // an SP that lies off -100 ... 0 gets 100 mV round its middle
        {{"SP", "MV", 20, 60}, -10, 90},
        {{"SP", "MV", -190, 10}, -190, 10},
    };
    for (const Case& c : cases) {
        CWellLog log;
        Fill(log, {c.column});
        const std::vector<CurvePlan> plans = PlanAutoLayout(log, true);
        // Fatal, because plans[0] is read next and an empty plan has no such element.
        ASSERT_EQ(plans.size(), 1u);
        EXPECT_FLOAT_EQ(plans[0].left, c.left) << c.column.name << " " << c.column.unit;
        EXPECT_FLOAT_EQ(plans[0].right, c.right) << c.column.name << " " << c.column.unit;
    }
}

TEST(AutoLayoutPlan, ByTimeTheTimeChannelIsACurveAndAnEmptyColumnIsLeftOut)
{
    CWellLog log;
    Fill(log, {{"TWT", "MS", 1000, 1200}});
    // The flag is false for a plot by time and true for one by depth. The same single column is a
    // curve in the first and gives an empty plan in the second.
    ASSERT_EQ(PlanAutoLayout(log, false).size(), 1u);
    EXPECT_EQ(PlanAutoLayout(log, false)[0].track, LayoutTrack::Other);
    EXPECT_TRUE(PlanAutoLayout(log, true).empty());

    // With the null value at both ends ODD has no sample to take a scale from. It stands before
    // GR, so the test also shows that leaving a column out doesn't end the planning of those after
    // it.
    Fill(log, {{"ODD", "", LOG_NULL_VALUE, LOG_NULL_VALUE}, {"GR", "GAPI", 10, 20}});
    const std::vector<CurvePlan> plans = PlanAutoLayout(log, true);
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(plans[0].name, "GR");
}

TEST(AutoLayoutBuild, OnlyATrackManagerWithALogIsLaidOut)
{
    std::string error;
    EXPECT_FALSE(BuildAutoLayout(nullptr, error));
    // A bare tree node is a valid pointer of the wrong class, so it must be refused with a
    // message. For the null pointer above only the refusal is checked, not the text.
    CVDFile plain;
    EXPECT_FALSE(BuildAutoLayout(&plain, error));
    EXPECT_EQ(error, "the plot is not a track plot");
}

// 200,000 curves: three to each "other" track, in file order, the last
// track taking what is left. (The time this takes, about half a second, is
// followed by bench/BenchAutoLayout.)
TEST(AutoLayoutBuild, AVeryWideLogIsLaidOutWhole)
{
    constexpr int kCurves = 200000;
    CWellLog log;
    FillWideLog(log, kCurves);
    // The log is declared before the plot and so is destroyed after it; the manager never outlives
    // the log attached to it. mgr is only a second pointer to the object that plot owns.
    auto plot = std::make_unique<CxLogDrawMgr>();
    CxLogDrawMgr* mgr = plot.get();
    mgr->Attach(&log);
    mgr->m_fStartPlotDepth = 1000;
    mgr->m_fEndPlotDepth = 1001;
    std::string error;
    ASSERT_TRUE(BuildAutoLayout(mgr, error)) << error;
    // the depth track, then the others, at most four curves to a track
    constexpr int kPerTrack = 4;
    const int tracks = mgr->m_tracks.GetFileCount();
    // The division rounds up, so that a remainder gets a track of its own, and the 1 is the depth
    // track: 1 + (200000 + 3) / 4 = 50001.
    ASSERT_EQ(tracks, 1 + (kCurves + kPerTrack - 1) / kPerTrack);
    // Checking every track isn't needed to catch a shift in the order: the first two, a middle one
    // and the last will show it. Track 0 is the depth track, hence the t - 1 below. Track 25000
    // starts at curve 24999 * 4 = 99996 and must hold Q99996 ... Q99999.
    for (int t : {1, 2, tracks / 2, tracks - 1}) {
        const CVDFile* track = mgr->m_tracks.GetFileAt(t);
        const int first = (t - 1) * kPerTrack;
        ASSERT_EQ(track->GetFileCount(), std::min(kPerTrack, kCurves - first)) << t;
        for (int i = 0; i < track->GetFileCount(); ++i)
            EXPECT_STREQ(track->GetFileAt(i)->GetName(), ("Q" + std::to_string(first + i)).c_str()) << t;
    }
}

// The 37 curves of a LAS 3.0 service log: array resistivities, several
// porosities, tension and quality flags, spectral gamma.
TEST(AutoLayoutPlan, AThirtySevenCurveLogGetsItsFamiliesTracksAndLogScales)
{
    // Each row is name, unit, lowest and highest sample. BS and CONST have the same value at both
    // ends, which tests constant curves with and without a family's scale.
    const std::vector<Column> columns = {
        {"GR", "GAPI", 20, 140},
        {"SP", "MV", -60, -10},
        {"CALI", "IN", 8, 10},
        {"BS", "IN", 8.5f, 8.5f},
        {"TENS", "LBF", 3000, 5200},
        {"HTEN", "LBF", 100, 900},
        {"RT10", "OHMM", 0.5f, 1450},
        {"RT20", "OHMM", 0.5f, 900},
        {"RT30", "OHMM", 0.5f, 800},
        {"RT60", "OHMM", 0.5f, 700},
        {"RT90", "OHMM", 0.5f, 600},
        {"RXOZ", "OHMM", 0.3f, 300},
        {"RT", "OHMM", 1, 5000},
        {"RXO", "OHMM", 0.3f, 200},
        {"NPHI", "V/V", 0.05f, 0.4f},
        {"NPHL", "V/V", 0.05f, 0.4f},
        {"NPHS", "V/V", 0.05f, 0.4f},
        {"DPHI", "V/V", 0.0f, 0.3f},
        {"DPHS", "V/V", 0.0f, 0.3f},
        {"RHOB", "G/C3", 2.1f, 2.7f},
        {"DRHO", "G/C3", -0.05f, 0.1f},
        {"PEF", "B/E", 2, 5},
        {"DT", "US/F", 60, 110},
        {"DTS", "US/F", 100, 200},
        {"SGR", "GAPI", 20, 150},
        {"CGR", "GAPI", 10, 100},
        {"POTA", "%", 0.5f, 3},
        {"THOR", "PPM", 2, 15},
        {"URAN", "PPM", 0.5f, 6},
        {"QRES", "", 0, 1},
        {"QF", "", 0, 1},
        {"ECGR", "GAPI", 10, 120},
        {"TNPH", "V/V", 0.05f, 0.4f},
        {"HCAL", "IN", 8, 11},
        {"SPHI", "V/V", 0.05f, 0.3f},
        {"XYZ", "", 5, 6},
        {"CONST", "", 560, 560},
    };
    ASSERT_EQ(columns.size(), 37u);
    CWellLog log;
    Fill(log, columns);
    const std::vector<CurvePlan> plans = PlanAutoLayout(log, true);
    // No column here is empty or a time channel, so none may be dropped, not even the constant
    // ones.
    ASSERT_EQ(plans.size(), 37u);
    // Finds a plan by its exact name and returns a copy. An unknown name is recorded as a failure
    // and yields a default plan, so the remaining expectations still run. A fatal assertion can't
    // be used here, as it needs a function that returns void.
    auto plan = [&](const char* name) {
        for (const CurvePlan& p : plans)
            if (p.name == name) return p;
        ADD_FAILURE() << name << " is not planned";
        return CurvePlan();
    };
    for (const char* name : {"RT10", "RT20", "RT30", "RT60", "RT90", "RXOZ", "RT", "RXO"}) {
        EXPECT_TRUE(plan(name).logarithmic) << name;
        EXPECT_EQ(plan(name).left, 0.2f) << name;
    }
    // RT10 is split into a family and the set it belongs to, "RT", while the plain RT below is a
    // curve of its own that shares the track.
    EXPECT_EQ(plan("RT10").family, "array_resistivity");
    EXPECT_EQ(plan("RT10").set, "RT");
    EXPECT_EQ(plan("RT10").track, LayoutTrack::Resistivity);
    EXPECT_EQ(plan("RT").track, LayoutTrack::Resistivity);
    for (const char* name : {"NPHI", "NPHL", "NPHS", "DPHI", "DPHS", "TNPH", "RHOB", "DRHO"})
        EXPECT_EQ(plan(name).track, LayoutTrack::Porosity) << name;
    for (const char* name : {"PEF", "DT"})
        EXPECT_EQ(plan(name).track, LayoutTrack::Sonic) << name;
    // DTS lands here although DT has a place on the sonic track. Being on an "other" track doesn't
    // mean being unknown: TENS, QF and POTA still carry a family, as checked below.
    for (const char* name : {"TENS", "HTEN", "QRES", "QF", "POTA", "THOR", "URAN", "DTS", "XYZ", "CONST"})
        EXPECT_EQ(plan(name).track, LayoutTrack::Other) << name;
    EXPECT_EQ(plan("TENS").family, "tension");
    EXPECT_EQ(plan("QF").family, "quality");
    EXPECT_EQ(plan("POTA").family, "spectral_gamma");
    // a constant gets a range round its value, not "560 ... 560"
    EXPECT_EQ(plan("CONST").left, 460.0f);
    EXPECT_EQ(plan("CONST").right, 660.0f);
    EXPECT_EQ(plan("BS").left, 6.0f) << "the bit size keeps its family's scale";
    // the titles carry the unit
    EXPECT_EQ(plan("GR").title, "GR (GAPI)");
    // Without a unit the title is the bare name, with no empty brackets after it.
    EXPECT_EQ(plan("XYZ").title, "XYZ");
}

TEST(AutoLayoutPlan, PercentilesLeaveTheOutliersOffAndRoundOutward)
{
    CWellLog log;
    WellLogData data;
    data.columns.push_back({"XYZ", "", ""});
    // A table row is four floats: three leading values, the second running from 1000 to 1200, and
    // then the XYZ sample. Only XYZ is listed in columns, so index 0 below means the fourth float.
    for (int r = 0; r < 201; ++r) {
        // 0 ... 100 in halves, with one spike of 10000
        for (float v : {0.0f, 1000.0f + static_cast<float>(r), 0.0f})
            data.table.push_back(v);
        data.table.push_back(r == 100 ? 10000.0f : static_cast<float>(r) * 0.5f);
    }
    // Must agree with the loop above: 201 rows of four values are 804 floats.
    data.rowCount = 201;
    log.SetTable(std::move(data));
    const PercentileRange r = DataPercentiles(log, 0);
    ASSERT_TRUE(r.present);
    // In sorted order the spike is last, at index 200. One percent of the way is index 2, the
    // value 1.0, and 99 percent is index 198, the value 99.5. The maximum still reports the spike.
    EXPECT_NEAR(r.p1, 1.0f, 1e-4);
    EXPECT_NEAR(r.p99, 99.5f, 0.6f);
    EXPECT_EQ(r.max, 10000.0f);
    struct Case {
        float p1, p99, left, right;
    };
    // The first entry names Case because the list's element type is deduced from it; the bare
    // braces after it can't supply one. The range -37 ... 12 goes out to multiples of 5, and 0.539
    // ... 1450 to multiples of 200. The constants 560, 0 and -0.2 get 100, 1 and 0.05 on either
    // side.
    for (const Case c : {Case{1, 99.5f, 0, 100},
                         {0.539f, 1450, 0, 1600},
                         {-37, 12, -40, 15},
                         {560, 560, 460, 660},
                         {0, 0, -1, 1},
                         {-0.2f, -0.2f, -0.25f, -0.15f}}) {
        float left = 0;
        float right = 0;
        ScaleOfData(c.p1, c.p99, left, right);
        EXPECT_NEAR(left, c.left, 1e-5) << c.p1 << " ... " << c.p99;
        EXPECT_NEAR(right, c.right, 1e-5) << c.p1 << " ... " << c.p99;
    }
}

} // namespace
