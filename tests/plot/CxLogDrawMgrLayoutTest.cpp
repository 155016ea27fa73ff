// The manager's model: defaults, the log and depth window, depth mapping and layout.
#include "PlotFixture.h"

#include "host/draw/CGraphScale.h"
#include "host/draw/IniFont.h"
#include "host/welllog/CWellLog.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using Manager = PlotTest;

// ---- construction ----

TEST_F(Manager, StartsWithTheDocumentedDefaults)
{
    // Several defaults depend on each other: 500 units of depth at a scale of 500 make a plot 1000
    // high, and the flag value 1 is the depth mode bit that IsDrawByDepth reads.
    EXPECT_EQ(mgr.m_pLog, nullptr);
    EXPECT_EQ(mgr.GetSelTrack(), nullptr);
    EXPECT_EQ(mgr.GetSelCurve(), nullptr);
    EXPECT_STREQ(mgr.GetTitle(), "");
    EXPECT_EQ(mgr.m_nTitleHeight, 20);
    EXPECT_EQ(mgr.m_clrTitle, 0u);
    EXPECT_EQ(mgr.m_rect, CRect(10, 10, 200, 800));
    EXPECT_EQ(mgr.m_dwFlags, 1u);
    EXPECT_TRUE(mgr.IsDrawByDepth());
    EXPECT_FALSE(mgr.bFixedWidth());
    EXPECT_FALSE(mgr.IsUpdateViewSize());
    EXPECT_EQ(mgr.m_nPlotWidth, 300);
    EXPECT_EQ(mgr.m_fGrid1, 1.0f);
    EXPECT_EQ(mgr.m_fGrid2, 5.0f);
    EXPECT_EQ(mgr.m_fGrid3, 10.0f);
    EXPECT_EQ(mgr.m_fStartPlotDepth, 1000.0f);
    EXPECT_EQ(mgr.m_fEndPlotDepth, 1500.0f);
    EXPECT_EQ(mgr.m_fScale, 500.0f);
    EXPECT_EQ(mgr.m_bDrawTitle, 1);
    EXPECT_EQ(mgr.m_bFillHead, 1);
    EXPECT_EQ(mgr.m_bDrawBound, 1);
    EXPECT_EQ(mgr.m_bDrawGrid, 1);
    EXPECT_EQ(mgr.GetVersion(), 0x0101);
    EXPECT_EQ(mgr.GetTrackCount(), 0);
}

// Only the height differs from what INIFONT fills in, so the comparison covers the remaining
// fields of the font as well.
TEST_F(Manager, TitleFontIsTheHostDefaultAtHeightTwelve)
{
    LOGFONT expected;
    INIFONT(expected);
    expected.lfHeight = 12;
    EXPECT_TRUE(EqualLogFont(mgr.m_lfTitle, expected));
}

// The disk names the manager as its parent, so paths and GetTop climb through it, but the manager
// does not list it among its files. The lookup by name therefore has to find it in spite of a file
// count of 0.
TEST_F(Manager, TracksDiskIsAMemberThatPathsClimbThrough)
{
    EXPECT_STREQ(mgr.m_tracks.GetName(), "tracks");
    EXPECT_STREQ(mgr.m_tracks.GetFileType(), "");
    EXPECT_EQ(mgr.m_tracks.GetParent(), &mgr);
    EXPECT_EQ(mgr.GetFileCount(), 0) << "the disk is a member, not a child";
    EXPECT_STREQ(mgr.m_tracks.GetVDPathName(), "/tracks");
    EXPECT_EQ(mgr.FindFileEx("tracks"), &mgr.m_tracks);

    CxLogTrack* t = AddTrack(100);
    EXPECT_EQ(t->GetParent(), &mgr.m_tracks);
    EXPECT_EQ(t->GetTop(), &mgr);
}

// Here the manager is created by class name inside a tree, as a stored plot would be. The path has
// to work both ways: built upwards from the disk, and resolved downwards from the root to the same
// object.
TEST(ManagerInATree, TracksPathIncludesTheManagersName)
{
    CVDFile root;
    CVDFile* plot = root.CreateFileA("plot", nullptr, "CxLogDrawMgr");
    auto* mgr = dynamic_cast<CxLogDrawMgr*>(plot);
    ASSERT_NE(mgr, nullptr);
    EXPECT_STREQ(mgr->m_tracks.GetVDPathName(), "/plot/tracks");
    EXPECT_EQ(root.FindFileEx("/plot/tracks"), &mgr->m_tracks);
}

// ---- log and depth window ----

TEST(ManagerAttach, ResolvesPathsAndKeepsTheLogWhenNothingUsableIsFound)
{
    CVDFile root;
    auto* mgr = dynamic_cast<CxLogDrawMgr*>(root.CreateFileA("plot", nullptr, "CxLogDrawMgr"));
    CVDFile* well = root.CreateFileA("well", nullptr, "CVDFile");
    auto* log = dynamic_cast<CWellLog*>(well->CreateFileA("log", nullptr, "CWellLog"));
    ASSERT_TRUE(mgr && log);
    // Belongs to no tree, so none of the paths can lead to it; finding it afterwards means that
    // the call left the log alone.
    CWellLog previous;

    struct Case {
        const char* path;
        CWellLog* expected;
    };
    // The relative path starts at the manager, so ".." is the root. "/well" resolves to a file,
    // but one of another class, and is treated like a path that leads nowhere.
    const Case cases[] = {
        {"../well/log", log}, {"/well/log", log},           {"/", &previous},     {"", &previous},
        {nullptr, &previous}, {"/well/nothing", &previous}, {"/well", &previous}, // found, but not a well log
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path ? c.path : "(null)");
        // Reset for each case, or a log attached by an earlier path would hide a failed lookup.
        mgr->Attach(&previous);
        mgr->Attach(c.path);
        EXPECT_EQ(mgr->GetLog(), c.expected);
    }
}

TEST_F(Manager, GetLogIgnoresTheIndex)
{
    CWellLog log;
    mgr.Attach(&log);
    EXPECT_EQ(mgr.GetLog(0), &log);
    EXPECT_EQ(mgr.GetLog(7), &log);
    EXPECT_EQ(mgr.GetLog(-1), &log);
}

// Builds a log table of three rows with four numbers each: the row number, the depth, a zero and
// the GR reading.
WellLogData ThreeRows(float d0, float d1, float d2)
{
    WellLogData data;
    data.columns.push_back({"GR", "API", ""});
    data.table = {0, d0, 0, 10, 1, d1, 0, 20, 2, d2, 0, 30};
    data.rowCount = 3;
    return data;
}

// The window becomes the first and last depth of the log, and the row between has no influence.
// The depths chosen are exact in binary, so they can be compared without tolerance.
TEST_F(Manager, UpdatePlotDepthCopiesTheLogsDepthRange)
{
    mgr.UpdatePlotDepth();
    EXPECT_EQ(mgr.m_fStartPlotDepth, 1000.0f) << "no log, nothing changes";
    EXPECT_EQ(mgr.m_fEndPlotDepth, 1500.0f);

    CWellLog log;
    log.SetTable(ThreeRows(1200.5f, 1250.0f, 1350.25f));
    mgr.Attach(&log);
    mgr.UpdatePlotDepth();
    EXPECT_EQ(mgr.m_fStartPlotDepth, 1200.5f);
    EXPECT_EQ(mgr.m_fEndPlotDepth, 1350.25f);
}

// The first track holds no depth curve and is passed over, so the one in the second track is
// renamed and switched, and the one in the third is left as it was.
TEST_F(Manager, SetDrawByDepthChangesBitZeroAndOnlyTheFirstDepthTrack)
{
    CxLogTrack* first = AddTrack(100);
    CxLogTrack* second = AddTrack(100);
    CxLogTrack* third = AddTrack(100);
    AddCurve(first, "GR", 20);
    auto* depth1 = static_cast<CxLogDepth*>(AddCurve(second, "D1", 20, "CxLogDepth"));
    auto* depth2 = static_cast<CxLogDepth*>(AddCurve(third, "D2", 20, "CxLogDepth"));
    // Other bits are set as well, to show that just bit 0 changes: 0xF0F1 becomes 0xF0F0 and later
    // returns.
    mgr.m_dwFlags = 0xF0F1;

    mgr.SetDrawByDepth(false, "TIME");
    EXPECT_EQ(mgr.m_dwFlags, 0xF0F0u);
    EXPECT_TRUE(mgr.IsDrawByTime());
    EXPECT_STREQ(depth1->m_strAlias, "TIME");
    EXPECT_FALSE(depth1->m_bDepth);
    EXPECT_TRUE(depth1->m_bTime);
    EXPECT_STREQ(depth2->m_strAlias, "DEPTH");
    EXPECT_TRUE(depth2->m_bDepth);
    EXPECT_FALSE(depth2->m_bTime);

    // The mode of the plot and the depth track can differ after this call: the flag goes back to
    // depth while the track still shows time, because only a name makes the manager touch the
    // track.
    mgr.SetDrawByDepth(true, nullptr);
    EXPECT_EQ(mgr.m_dwFlags, 0xF0F1u);
    EXPECT_STREQ(depth1->m_strAlias, "TIME") << "without a name no depth track changes";
    EXPECT_TRUE(depth1->m_bTime);

    mgr.SetDrawByDepth(true, "MD");
    EXPECT_STREQ(depth1->m_strAlias, "MD");
    EXPECT_TRUE(depth1->m_bDepth);
    EXPECT_FALSE(depth1->m_bTime);
}

// ---- depth mapping ----

struct DepthCase {
    float start;
    float scale;
    double depth;
    int h;
};

TEST_F(Manager, DepthToHRoundsHalfUpAndTruncatesTowardZero)
{
    const DepthCase cases[] = {
        {1000, 500, 1000.0, 0}, {1000, 500, 1500.0, 1000}, {1000, 500, 1000.9, 2},
        {1000, 500, 999.1, -1}, // -1.3 cut toward zero, not -2
        {1000, 500, 999.0, -1}, {1000, 500, 998.0, -3},    {1000, 500, 1000.5, 1},
        {0, 1000, 10.0, 10},    {0, 250, -2.0, -7},        {200, 2000, 201.0, 1},
    };
    for (const DepthCase& c : cases) {
        mgr.m_fStartPlotDepth = c.start;
        mgr.m_fScale = c.scale;
        EXPECT_EQ(mgr.DepthToH(c.depth), c.h)
            << "start " << c.start << " scale " << c.scale << " depth " << c.depth;
    }
}

// The factor is 0.001f, which is slightly more than a thousandth, so 1000 units at a scale of 500
// give 500.0000237 and not 500. The two mappings are therefore not exact inverses, and the
// inequality below fixes this on purpose.
TEST_F(Manager, HToDepthUsesTheSinglePrecisionThousandth)
{
    EXPECT_DOUBLE_EQ(mgr.HToDepth(0), 1000.0);
    EXPECT_DOUBLE_EQ(mgr.HToDepth(1000), 1500.0000237487257);
    EXPECT_NE(mgr.HToDepth(1000), 1500.0);
    EXPECT_DOUBLE_EQ(mgr.HToDepth(-200), 1000.0 - 100.00000474974513);
}

// The scale is span * 1000 / height: 1000 units of depth in a height of 800 give 1250. The sign of
// the height is kept, so a negative height yields a negative scale, which DepthToH treats as
// unusable.
TEST_F(Manager, CalcDepthScaleFitsTheSpanIntoTheHeight)
{
    struct Case {
        int h;
        float span;
        float scale;
    };
    const Case cases[] = {{1000, 500, 500}, {800, 1000, 1250}, {3, 1, 333.33334f}, {-1000, 500, -500}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(mgr.CalcDepthScale(c.h, c.span), c.scale) << c.h << " " << c.span;
}

// A height of 0 would divide by zero and an infinite span gives no finite scale; both return the
// scale in force. The second value, 42, rules out that 500 is merely a fixed fallback.
TEST_F(Manager, CalcDepthScaleWithoutHeightKeepsTheCurrentScale)
{
    EXPECT_EQ(mgr.CalcDepthScale(0, 500), 500.0f);
    mgr.m_fScale = 42;
    EXPECT_EQ(mgr.CalcDepthScale(0, 500), 42.0f);
    EXPECT_EQ(mgr.CalcDepthScale(1, std::numeric_limits<float>::infinity()), 42.0f);
}

// Zero, negative, NaN and infinite scales all lead to position 0, so callers get a flat plot in
// place of a division by zero or an upside-down one.
TEST_F(Manager, UnusableScalesMapEveryDepthToTheTop)
{
    const float scales[] = {0.0f, -500.0f, std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity()};
    for (float s : scales) {
        mgr.m_fScale = s;
        EXPECT_EQ(mgr.DepthToH(1500.0), 0) << s;
        EXPECT_EQ(mgr.DepthToH(0.0), 0) << s;
    }
}

// At this scale the position is about 5e35, and converting a double that does not fit an int is
// undefined in C++, so it has to be limited before the conversion. A NaN depth has no side to be
// pinned to and becomes 0.
TEST_F(Manager, FarDepthsArePinnedToTheIntRange)
{
    mgr.m_fScale = 1e-30f;
    EXPECT_EQ(mgr.DepthToH(1500.0), INT_MAX);
    EXPECT_EQ(mgr.DepthToH(0.0), INT_MIN);
    mgr.m_fScale = 500;
    EXPECT_EQ(mgr.DepthToH(std::numeric_limits<double>::quiet_NaN()), 0);
}

// ---- layout ----

TEST_F(Manager, DefaultClientHeightIsAThousand)
{
    // The window of 1000 to 1500 at scale 500 gives 500 * 1000 / 500 = 1000, and the layout must
    // arrive at the same height as the mapping.
    EXPECT_EQ(mgr.DepthToH(mgr.m_fEndPlotDepth) - mgr.DepthToH(mgr.m_fStartPlotDepth), 1000);
    CxLogTrack* t = AddTrack(100);
    mgr.PositObjs();
    EXPECT_EQ(t->m_rcClient.Height(), 1000);
}

// From the plot's top at 10, the title takes 20, the header at least 20, and the client starts one
// unit further down: 30, 50, 51. Each track begins at the right edge of the one before, and the
// plot rectangle is then fitted to the result: 10 + 150 + 80 + 120 = 360.
TEST_F(Manager, TracksAbutBelowTheTitleBandWithClientsOneUnitBelowTheHeaders)
{
    CxLogTrack* t[3] = {AddTrack(150), AddTrack(80), AddTrack(120)};
    mgr.PositObjs();
    const CRect heads[3] = {{10, 30, 160, 50}, {160, 30, 240, 50}, {240, 30, 360, 50}};
    const CRect clients[3] = {{10, 51, 160, 1051}, {160, 51, 240, 1051}, {240, 51, 360, 1051}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t[i]->m_rcHead, heads[i]) << i;
        EXPECT_EQ(t[i]->m_rcClient, clients[i]) << i;
        EXPECT_EQ(t[i]->m_pMgr, &mgr);
    }
    EXPECT_EQ(mgr.m_rect, CRect(10, 10, 360, 1051));
}

// The tallest track needs 30 + 20 = 50, so all headers span 30 to 80. Curves are stacked against
// the bottom of the band, which puts the single curve of 15 at 65 to 80.
TEST_F(Manager, HeaderBandIsAsHighAsTheTallestTrackAndNeverBelowTwenty)
{
    CxLogTrack* tall = AddTrack(100);
    CxLogTrack* low = AddTrack(100);
    CxLogTrack* empty = AddTrack(100);
    AddCurve(tall, "A", 30);
    AddCurve(tall, "B", 20);
    CxLogCurve* c = AddCurve(low, "C", 15);
    mgr.PositObjs();
    for (CxLogTrack* t : {tall, low, empty}) {
        EXPECT_EQ(t->m_rcHead.top, 30);
        EXPECT_EQ(t->m_rcHead.bottom, 80);
        EXPECT_EQ(t->m_rcClient.top, 81);
    }
    EXPECT_EQ(c->m_rcHead, CRect(110, 65, 210, 80)) << "the short track keeps an empty space at the top";

    // Now the tallest track needs only 10, and the minimum of 20 takes over.
    tall->GetCurve(0)->SetHeadHeight(5);
    tall->GetCurve(1)->SetHeadHeight(5);
    mgr.PositObjs();
    EXPECT_EQ(empty->m_rcHead.bottom - empty->m_rcHead.top, 20);
}

// Without tracks there is nothing to fit the rectangle to, so it stays as set. The queries answer
// false and leave the caller's rectangle untouched.
TEST_F(Manager, LayoutWithoutTracksLeavesThePlotRectangle)
{
    mgr.m_rect = CRect(5, 6, 7, 8);
    mgr.PositObjs();
    EXPECT_EQ(mgr.m_rect, CRect(5, 6, 7, 8));
    CRect r(1, 2, 3, 4);
    EXPECT_FALSE(mgr.GetHeadRect(r));
    EXPECT_FALSE(mgr.GetClientRect(r));
    EXPECT_EQ(r, CRect(1, 2, 3, 4));
}

// Both ends of the window map to 0 for an unusable scale, so the client shrinks to no height at
// 51. With a tiny positive scale the bottom is held at INT_MAX, as adding the top of 51 to a
// pinned height would overflow.
TEST_F(Manager, LayoutStaysFiniteWhateverTheScale)
{
    CxLogTrack* t = AddTrack(100);
    const float scales[] = {0.0f, -500.0f, std::numeric_limits<float>::quiet_NaN()};
    for (float s : scales) {
        mgr.m_fScale = s;
        mgr.PositObjs();
        EXPECT_EQ(t->m_rcClient.top, 51) << s;
        EXPECT_EQ(t->m_rcClient.bottom, 51) << s;
    }
    mgr.m_fScale = 1e-30f;
    mgr.PositObjs();
    EXPECT_EQ(t->m_rcClient.bottom, INT_MAX) << "a window too tall for an int is pinned";
}

// Widths are shared out in proportion and rounded down: 100 * 300 / 150 = 200, and 100 * 200 / 300
// = 66. If all widths are 0 there is no proportion to use, and the tracks get equal parts, 301 / 3
// = 100.
TEST_F(Manager, FixedWidthScalesTheTracksToThePlotWidth)
{
    struct Case {
        std::vector<int> widths;
        short plotWidth;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {{100, 50}, 300, {200, 100}},
        {{100, 100, 100}, 200, {66, 66, 66}}, // the remainder is lost
        {{0, 0, 0}, 301, {100, 100, 100}},
    };
    for (const Case& c : cases) {
        // A manager per case, because the layout overwrites the track widths and would distort the
        // next case.
        CxLogDrawMgr m;
        std::vector<CxLogTrack*> tracks;
        for (int w : c.widths) {
            tracks.push_back(m.NewTrack(nullptr));
            tracks.back()->SetWidth(w);
        }
        m.SetFixedWidth(true);
        m.m_nPlotWidth = c.plotWidth;
        m.PositObjs();
        // The left edge of the default plot rectangle, where the first track begins.
        int x = 10;
        for (size_t i = 0; i < tracks.size(); ++i) {
            EXPECT_EQ(tracks[i]->GetWidth(), c.expected[i]) << "case " << c.plotWidth << " track " << i;
            EXPECT_EQ(tracks[i]->m_rcHead.left, x);
            EXPECT_EQ(tracks[i]->m_rcClient.right, x + c.expected[i]);
            x += c.expected[i];
        }
        // The plot ends at its last track, not at the width asked for: three tracks of 66 end at
        // 208, two units short of 210.
        EXPECT_EQ(m.m_rect.right, x);
    }
}

// The plot width is only a wish until fixed width is switched on, so 900 stretches nothing.
TEST_F(Manager, WithoutFixedWidthTrackWidthsStayAsSet)
{
    CxLogTrack* a = AddTrack(100);
    CxLogTrack* b = AddTrack(50);
    mgr.m_nPlotWidth = 900;
    mgr.PositObjs();
    EXPECT_EQ(a->GetWidth(), 100);
    EXPECT_EQ(b->GetWidth(), 50);
}

// The width is stored in a short, so 70000 turns into 4464. The track still keeps its 100, since
// fixed width is off.
TEST_F(Manager, PositObjsWithOriginMovesThePlotAndCutsTheWidthTo16Bits)
{
    CxLogTrack* t = AddTrack(100);
    mgr.PositObjs(POINT{50, 60}, 70000);
    EXPECT_EQ(mgr.m_nPlotWidth, static_cast<short>(70000 - 65536));
    EXPECT_EQ(t->m_rcHead, CRect(50, 80, 150, 100));
    EXPECT_EQ(mgr.m_rect, CRect(50, 60, 150, 1101));
}

// ---- layout against an outside axis ----

TEST_F(Manager, PositObjsByWithRectangleAndAxisFitsTheDepthWindowBelowTheBands)
{
    CxLogTrack* t = AddTrack(100);
    // The bands are measured on the headers as they are, and a new track has a header rectangle
    // 100 high until a layout has run.
    mgr.PositObjs(); // bands: title 20 + header 20
    // Position 0 is depth 1000 and each unit adds 0.5. The client runs from 100 + 40 = 140 to 600,
    // which gives depths 1070 to 1300, and 230 * 1000 / 460 gives a scale of 500.
    CLinearGraphScale axis(0, 1000.0, 0.5);
    CRect r(20, 100, 220, 600);
    mgr.PositObjsBy(&r, &axis);
    EXPECT_FLOAT_EQ(mgr.m_fStartPlotDepth, 1070.0f);
    EXPECT_FLOAT_EQ(mgr.m_fEndPlotDepth, 1300.0f);
    EXPECT_FLOAT_EQ(mgr.m_fScale, 500.0f);
    EXPECT_EQ(mgr.m_nPlotWidth, 200);
    EXPECT_EQ(t->m_rcHead, CRect(20, 120, 120, 140));
    EXPECT_EQ(t->m_rcClient, CRect(20, 141, 120, 601));
    EXPECT_EQ(mgr.m_rect, CRect(20, 100, 120, 601));
}

// The rectangle is compared first and ends the call when equal, so a changed axis alone goes
// unnoticed in this form. The axis here would otherwise have given a very different window and
// scale.
TEST_F(Manager, PositObjsByWithAnEqualRectangleDoesNothingEvenForANewAxis)
{
    AddTrack(100);
    mgr.PositObjs();
    const CRect before = mgr.m_rect;
    CLinearGraphScale axis(0, 0.0, 3.0);
    CRect same = before;
    mgr.PositObjsBy(&same, &axis);
    EXPECT_EQ(mgr.m_rect, before);
    EXPECT_EQ(mgr.m_fStartPlotDepth, 1000.0f);
    EXPECT_EQ(mgr.m_fEndPlotDepth, 1500.0f);
    EXPECT_EQ(mgr.m_fScale, 500.0f);
}

// With no headers the title band is not counted either: the window runs from y = 100 to y = 500,
// so 1050 to 1250, and the rectangle is stored exactly as given.
TEST_F(Manager, PositObjsByOnAnEmptyPlotCountsTheBandsAsNoHeight)
{
    CLinearGraphScale axis(0, 1000.0, 0.5);
    CRect r(0, 100, 300, 500);
    mgr.PositObjsBy(&r, &axis);
    EXPECT_FLOAT_EQ(mgr.m_fStartPlotDepth, 1050.0f);
    EXPECT_FLOAT_EQ(mgr.m_fEndPlotDepth, 1250.0f);
    EXPECT_FLOAT_EQ(mgr.m_fScale, 500.0f);
    EXPECT_EQ(mgr.m_rect, r);
}

// The scale is the size of the axis step times 1000, here 250, without its sign. The depth window
// stays, so the client becomes 500 * 1000 / 250 = 2000 high.
TEST_F(Manager, PositObjsByWithAxisOnlyStoresANewScaleAndLaysOut)
{
    CxLogTrack* t = AddTrack(100);
    // an axis whose y grows upwards: 4 units per depth unit
    CLinearGraphScale upwards(1000, 1000.0, -0.25);
    mgr.PositObjsBy(nullptr, &upwards);
    EXPECT_FLOAT_EQ(mgr.m_fScale, 250.0f);
    EXPECT_EQ(t->m_rcClient, CRect(10, 51, 110, 2051));
}

// A step of 0.5 equals the scale of 500 already in force, and the call ends there. The track still
// has the rectangle it was created with, which shows that no layout took place.
TEST_F(Manager, PositObjsByWithAnUnchangedScaleDoesNotLayOut)
{
    CxLogTrack* t = AddTrack(100);
    CLinearGraphScale sameScale(1000, 1000.0, -0.5);
    mgr.PositObjsBy(nullptr, &sameScale);
    EXPECT_EQ(mgr.m_fScale, 500.0f);
    EXPECT_EQ(t->m_rcHead, CRect(0, 0, 100, 100)) << "no layout ran";
}

// Same step size as the upward axis but the opposite sign, and the same layout: direction plays no
// part in the scale.
TEST_F(Manager, PositObjsByWithADownwardAxisGivesTheSameScaleAsAnUpwardOne)
{
    // depth growing down the device, as in the rectangle-and-axis case
    CxLogTrack* t = AddTrack(100);
    CLinearGraphScale downwards(1000, 1000.0, 0.25);
    mgr.PositObjsBy(nullptr, &downwards);
    EXPECT_FLOAT_EQ(mgr.m_fScale, 250.0f);
    EXPECT_EQ(t->m_rcClient, CRect(10, 51, 110, 2051));
}

// Only the origin and the width of the rectangle are used. Its bottom of 900 is ignored, because
// the height follows from the depth window: 40 + 20 + 20 + 1 + 1000 = 1081.
TEST_F(Manager, PositObjsByWithRectangleOnlyAlwaysLaysOut)
{
    CxLogTrack* t = AddTrack(100);
    CRect r(30, 40, 330, 900);
    mgr.PositObjsBy(&r, nullptr);
    EXPECT_EQ(mgr.m_nPlotWidth, 300);
    EXPECT_EQ(t->m_rcHead, CRect(30, 60, 130, 80));
    EXPECT_EQ(mgr.m_rect, CRect(30, 40, 130, 1081));

    // A false header is planted so that a second layout can be noticed; with the plot rectangle
    // unchanged, nothing else would show it.
    t->m_rcHead = CRect(0, 0, 100, 100);
    CRect same = mgr.m_rect;
    mgr.PositObjsBy(&same, nullptr);
    EXPECT_EQ(t->m_rcHead, CRect(30, 60, 130, 80)) << "no equality test without an axis";
}

TEST_F(Manager, PositObjsByWithNeitherDoesNothing)
{
    CxLogTrack* t = AddTrack(100);
    mgr.PositObjsBy(nullptr, nullptr);
    EXPECT_EQ(mgr.m_rect, CRect(10, 10, 200, 800));
    EXPECT_EQ(t->m_rcHead, CRect(0, 0, 100, 100));
}

// ---- rectangles ----

TEST_F(Manager, RectanglesCoverTheTracksAndTheTitleBand)
{
    // The head rectangle includes the title, from 10 down to 50, and the client starts at 51, so
    // the unit between them belongs to neither.
    AddTrack(150);
    AddTrack(80);
    AddTrack(120);
    mgr.PositObjs();
    CRect head, client, title;
    EXPECT_TRUE(mgr.GetHeadRect(head));
    EXPECT_EQ(head, CRect(10, 10, 360, 50));
    EXPECT_TRUE(mgr.GetClientRect(client));
    EXPECT_EQ(client, CRect(10, 51, 360, 1051));
    EXPECT_TRUE(mgr.GetTitleRect(title));
    EXPECT_EQ(title, CRect(10, 10, 360, 30));
    CRect plot;
    mgr.GetRect(plot);
    EXPECT_EQ(plot, mgr.m_rect);
}

// The title takes its width from the plot rectangle, which exists before any layout, and its
// bottom is 10 + 35 = 45.
TEST_F(Manager, TitleRectangleNeedsNoTracks)
{
    mgr.m_nTitleHeight = 35;
    CRect title;
    EXPECT_TRUE(mgr.GetTitleRect(title));
    EXPECT_EQ(title, CRect(10, 10, 200, 45));
}

// ---- tracks and links ----

TEST_F(Manager, GetTrackAnswersNullOutOfRange)
{
    CxLogTrack* a = AddTrack(10);
    EXPECT_EQ(mgr.GetTrack(0), a);
    EXPECT_EQ(mgr.GetTrack(-1), nullptr);
    EXPECT_EQ(mgr.GetTrack(1), nullptr);
}

// The third track is given `b` and so lands between the first two; null means append.
TEST_F(Manager, NewTrackAppendsOrGoesInFrontOfTheGivenTrack)
{
    CxLogTrack* a = mgr.NewTrack(nullptr);
    CxLogTrack* b = mgr.NewTrack(nullptr);
    CxLogTrack* c = mgr.NewTrack(b);
    ASSERT_EQ(mgr.GetTrackCount(), 3);
    EXPECT_EQ(mgr.GetTrack(0), a);
    EXPECT_EQ(mgr.GetTrack(1), c);
    EXPECT_EQ(mgr.GetTrack(2), b);
    EXPECT_STREQ(c->GetName(), "");
    EXPECT_EQ(c->GetClass(), &CxLogTrack::sClassInfo);
}

// Tracks and curves keep plain pointers back to their owners, which must be set again after the
// tree changes. UpdateMgr renews the links only, while OnInitialize also initialises the curves,
// in track order, as the journal shows.
TEST_F(Manager, UpdateMgrAndOnInitializeRenewTheLinksDownToTheCurves)
{
    CxLogTrack* a = AddTrack(10);
    CxLogTrack* b = AddTrack(10);
    ProbeCurve* pa = AddProbe(a, "pa", 10);
    ProbeCurve* pb = AddProbe(b, "pb", 10);

    mgr.UpdateMgr();
    for (CxLogTrack* t : {a, b})
        EXPECT_EQ(t->m_pMgr, &mgr);
    EXPECT_EQ(pa->m_pMgr, &mgr);
    EXPECT_EQ(pa->m_pTrack, a);
    EXPECT_EQ(pb->m_pTrack, b);

    // Broken on purpose, so that the link found afterwards can only come from OnInitialize.
    a->m_pMgr = nullptr;
    mgr.OnInitialize();
    EXPECT_EQ(a->m_pMgr, &mgr);
    EXPECT_EQ(journal, (std::vector<std::string>{"pa Initialize", "pb Initialize"}));
}

// The manager holds at most one selection, a track or a curve, and the routing of clicks relies on
// that.
TEST_F(Manager, SelectingOneKindClearsTheOther)
{
    CxLogTrack* t = AddTrack(10);
    CxLogCurve* c = AddCurve(t, "GR", 10);
    mgr.Select(t);
    mgr.Select(c);
    EXPECT_EQ(mgr.GetSelTrack(), nullptr);
    EXPECT_EQ(mgr.GetSelCurve(), c);
    mgr.Select(t);
    EXPECT_EQ(mgr.GetSelTrack(), t);
    EXPECT_EQ(mgr.GetSelCurve(), nullptr);
}

TEST_F(Manager, StoredFormsAreNotAvailableYet)
{
    EXPECT_FALSE(mgr.LoadTemplate("/nowhere/WellLog.tplt"));
    EXPECT_FALSE(mgr.LoadTemplate(nullptr));
}

// Widths and heights of any size, as a damaged file or a drag could leave
// them: the layout is pinned to the int range, each rectangle stays the
// right way round, and nothing wraps (the sanitizer build checks there is no
// signed overflow on the way).
TEST_F(Manager, LayoutOfHugeRectanglesIsPinnedNotWrapped)
{
    CxLogTrack* wide = AddTrack(100);
    wide->m_rcHead = CRect(0, 0, INT_MAX, INT_MAX);
    // The distance from INT_MIN to INT_MAX is about twice what an int can hold, so even taking the
    // height of this header needs a wider type or a limit.
    AddCurve(wide, "A", 10)->m_rcHead = CRect(0, INT_MIN, 10, INT_MAX);
    AddCurve(wide, "B", 10)->m_rcHead = CRect(0, 0, 10, INT_MAX);
    CxLogTrack* next = AddTrack(INT_MAX);
    next->m_rcHead = CRect(INT_MIN, 0, INT_MAX, 10);
    // The origin is 5 units from the limit, so adding the title height of 20 already goes past it.
    mgr.m_rect = CRect(INT_MAX - 5, INT_MAX - 5, INT_MAX, INT_MAX);
    mgr.m_fStartPlotDepth = 0;
    mgr.m_fEndPlotDepth = 1e9f;
    mgr.m_fScale = 1e-30f;
    mgr.PositObjs();
    EXPECT_EQ(wide->m_rcClient.bottom, INT_MAX);
    for (CxLogTrack* t : {wide, next}) {
        EXPECT_LE(t->m_rcHead.left, t->m_rcHead.right);
        EXPECT_LE(t->m_rcHead.top, t->m_rcHead.bottom);
        EXPECT_LE(t->m_rcClient.top, t->m_rcClient.bottom);
        // The children of a track are its curves, and their stripes are stacked from the huge
        // heights set above, so their order is checked too.
        for (int i = 0; i < t->GetFileCount(); ++i) {
            const CRect& stripe = static_cast<CxLogCurve*>(t->GetFileAt(i))->m_rcHead;
            EXPECT_LE(stripe.top, stripe.bottom) << i;
        }
    }
    // The first track's right edge is pinned at the limit, and the next one starts there with no
    // room left.
    EXPECT_EQ(next->m_rcHead.left, INT_MAX);
    EXPECT_EQ(mgr.m_rect.right, INT_MAX);
    // and it draws without a fault
    mgr.DrawHead(&dc);
    mgr.DrawClient(&dc);
}

} // namespace
