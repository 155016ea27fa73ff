// The track's drawing: head panel, client frame, the value grid and the depth
// grid, checked primitive by primitive.
#include "PlotFixture.h"

#include <limits>

namespace {

// A track whose client runs from y 100 to 140 (depths 1000 to 1020 at the
// default scale of 2 units per depth unit) and from x 0 to 150.
class TrackDraw : public PlotTest {
protected:
    void SetUp() override
    {
        t = AddTrack(150);
        t->m_pMgr = &mgr;
        t->m_rcHead = CRect(0, 0, 150, 99);
        t->m_rcClient = CRect(0, 100, 150, 140);
    }
    /// The x of every value-grid line drawn, each checked to span the range.
    std::vector<int> ValueLines(int yTop = 100, int yBottom = 140) const
    {
        std::vector<int> xs;
        for (const DCRecord& r : Drawn()) {
            EXPECT_EQ(r.kind, DCRecord::Kind::Polyline);
            EXPECT_EQ(PenBrief(r.pen), "w=0 c=C0C0C0");
            if (r.points.size() != 2) continue;
            EXPECT_EQ(r.points[0].x, r.points[1].x);
            EXPECT_EQ(r.points[0].y, yTop);
            EXPECT_EQ(r.points[1].y, yBottom);
            xs.push_back(r.points[0].x);
        }
        return xs;
    }
    static std::string DepthLine(int width, int y)
    {
        return "line w=" + std::to_string(width) + " c=C0C0C0: 1," + std::to_string(y) + " 149," +
               std::to_string(y);
    }
    CxLogTrack* t = nullptr;
};

// ---- head and client ----

TEST_F(TrackDraw, HeadIsFilledAndFramedThenEachCurveDrawsItsHead)
{
    ProbeCurve* p1 = AddProbe(t, "p1", 10);
    ProbeCurve* p2 = AddProbe(t, "p2", 10);
    p1->mark = p2->mark = true;
    t->PositObjs(false);
    t->DrawHead(&dc);
    const std::vector<std::string> expected = {
        "fill C0C0C0: 0,0 150,99", "line w=2 c=000000: 0,0 150,0 150,99 0,99 0,0",
        "line w=0 c=000000: 0,89 0,89", "line w=0 c=000000: 0,79 0,79"};
    EXPECT_EQ(Briefs(), expected) << Listing();
    EXPECT_EQ(dc.GetBkColor(), 0xC0C0C0u) << "the panel fill leaves its colour as the background";
}

TEST_F(TrackDraw, HeadSwitchedOffStillDrawsTheCurveHeads)
{
    AddProbe(t, "p1", 10);
    t->m_bDrawHead = false;
    t->DrawHead(&dc);
    EXPECT_TRUE(Drawn().empty()) << Listing();
    EXPECT_EQ(journal, (std::vector<std::string>{"p1 DrawHead"}));
}

TEST_F(TrackDraw, AHeadOutOfViewDrawsNothingNotEvenTheCurveHeads)
{
    AddProbe(t, "p1", 10);
    dc.IntersectClipRect(0, 100, 2000, 2000);
    t->DrawHead(&dc);
    EXPECT_TRUE(Drawn().empty()) << Listing();
    EXPECT_TRUE(journal.empty());
}

TEST_F(TrackDraw, CurvesDrawClippedToTheClientAndTheClipIsPutBack)
{
    ProbeCurve* p = AddProbe(t, "p", 10);
    CRect before;
    dc.GetClipBox(&before);
    t->DrawClient(&dc);
    EXPECT_EQ(p->clipSeen, t->m_rcClient) << "rows past the window would spill over the frame";
    CRect after;
    dc.GetClipBox(&after);
    EXPECT_EQ(after, before);

    // a window that shows part of the client narrows it further
    dc.IntersectClipRect(0, 120, 2000, 2000);
    t->DrawClient(&dc);
    EXPECT_EQ(p->clipSeen, CRect(0, 120, 150, 140));
}

TEST_F(TrackDraw, ClientDrawsDepthGridThenValueGridThenCurvesThenFrame)
{
    ProbeCurve* p = AddProbe(t, "p", 10);
    p->mark = true;
    t->PositObjs(false);
    t->DrawClient(&dc);
    const std::vector<std::string> expected = {
        DepthLine(3, 100),
        DepthLine(3, 120),
        DepthLine(3, 140),
        "line w=0 c=C0C0C0: 30,100 30,140",
        "line w=0 c=C0C0C0: 60,100 60,140",
        "line w=0 c=C0C0C0: 90,100 90,140",
        "line w=0 c=C0C0C0: 120,100 120,140",
        "line w=0 c=000000: 0,100 0,100",
        "line w=2 c=000000: 0,100 0,140 150,140 150,100 0,100",
    };
    EXPECT_EQ(Briefs(), expected) << Listing();
}

TEST_F(TrackDraw, GridSwitchOffSuppressesBothGrids)
{
    t->m_bDrawGrid = false;
    t->m_bDrawLine1 = t->m_bDrawLine2 = true;
    t->m_bDrawBound = false;
    AddProbe(t, "p", 10);
    t->DrawClient(&dc);
    EXPECT_TRUE(Drawn().empty()) << Listing();
    EXPECT_EQ(journal, (std::vector<std::string>{"p DrawClient"}));
}

// ---- value grid ----

TEST_F(TrackDraw, LinearGridDividesTheWidthIntoEqualParts)
{
    struct Case {
        short divisions;
        std::vector<int> xs;
    };
    const Case cases[] = {
        {5, {30, 60, 90, 120}}, {2, {75}}, {7, {21, 42, 64, 85, 107, 128}}, {1, {}}, {0, {}}, {-3, {}},
    };
    for (const Case& c : cases) {
        rec->Clear();
        t->m_nValueScaleNum = c.divisions;
        t->DrawGridScale(&dc);
        EXPECT_EQ(ValueLines(), c.xs) << c.divisions << "\n" << Listing();
    }
}

TEST_F(TrackDraw, ScaleLineSwitchOffDrawsNoValueGrid)
{
    t->m_bDrawScaleLine = false;
    t->DrawGridScale(&dc);
    t->m_bDrawLogScale = true;
    t->DrawGridScale(&dc);
    EXPECT_TRUE(Drawn().empty()) << Listing();
}

TEST_F(TrackDraw, DefaultLogScaleDrawsThirtyOneLinesFromEdgeToEdge)
{
    t->m_bDrawLogScale = true;
    t->DrawGridScale(&dc);
    // 2..10, 10..100, 100..1000, 1000 and 2000; decade ends are drawn twice
    const std::vector<int> expected = {0,   8,   15,  19,  23,  27,  30,  32,  34, 34, 50,
                                       58,  65,  69,  73,  77,  80,  82,  84,  84, 99, 108,
                                       115, 119, 123, 127, 130, 132, 134, 134, 150};
    EXPECT_EQ(ValueLines(), expected) << Listing();
}

TEST_F(TrackDraw, DecreasingLogScaleIsMirrored)
{
    t->m_bDrawLogScale = true;
    t->m_fLog10LeftScale = 1000;
    t->m_fLog10RightScale = 1;
    t->DrawGridScale(&dc);
    const std::vector<int> expected = {0,  2,  4,  7,  11,  15,  19,  26,  34,  50,  50,  52,  54,  57,  61,
                                       65, 69, 76, 84, 100, 100, 102, 104, 107, 111, 115, 119, 126, 134, 150};
    EXPECT_EQ(ValueLines(), expected) << Listing();
}

TEST_F(TrackDraw, LogScaleWithAnUnusableBoundFallsBackOrDrawsNothing)
{
    struct Case {
        float left;
        float right;
        size_t lines;
    };
    const Case cases[] = {
        {0, 2000, 4}, // not positive: the linear grid
        {2, -5, 4},
        {2, 2, 0}, // no span
        {std::numeric_limits<float>::infinity(), 10, 0},
    };
    t->m_bDrawLogScale = true;
    for (const Case& c : cases) {
        rec->Clear();
        t->m_fLog10LeftScale = c.left;
        t->m_fLog10RightScale = c.right;
        t->DrawGridScale(&dc);
        EXPECT_EQ(ValueLines().size(), c.lines) << c.left << " " << c.right;
    }
}

TEST_F(TrackDraw, LogScaleOfManyDecadesIsCutAtAHundredLines)
{
    t->m_bDrawLogScale = true;
    t->m_fLog10LeftScale = 1e-20f;
    t->m_fLog10RightScale = 1e20f;
    t->DrawGridScale(&dc);
    const std::vector<int> xs = ValueLines();
    ASSERT_EQ(xs.size(), 100u);
    EXPECT_EQ(xs.front(), 0);
}

// ---- depth grid ----

TEST_F(TrackDraw, DepthGridDrawsTheThreeWeightsMinorFirst)
{
    t->m_bDrawLine1 = t->m_bDrawLine2 = t->m_bDrawLine3 = true;
    t->DrawGridDepth(&dc);
    std::vector<std::string> expected;
    for (int d = 0; d <= 20; ++d)
        expected.push_back(DepthLine(1, 100 + 2 * d));
    for (int d = 0; d <= 20; d += 5)
        expected.push_back(DepthLine(2, 100 + 2 * d));
    for (int d = 0; d <= 20; d += 10)
        expected.push_back(DepthLine(3, 100 + 2 * d));
    EXPECT_EQ(Briefs(), expected) << Listing();
}

TEST_F(TrackDraw, DepthLinesStartAtTheLastMultipleAboveThePlotTop)
{
    mgr.m_fStartPlotDepth = 1003;
    t->DrawGridDepth(&dc);
    // 1000 lies above the client and is stepped over; 1010 is 14 units down
    EXPECT_EQ(Briefs(), (std::vector<std::string>{DepthLine(3, 114), DepthLine(3, 134)})) << Listing();
}

TEST_F(TrackDraw, AFractionalIntervalStartsWithOneLineAtTheTop)
{
    t->m_bDrawLine1 = true;
    t->m_bDrawLine3 = false;
    mgr.m_fGrid1 = 0.1f;
    mgr.m_fScale = 100; // one unit per line
    t->DrawGridDepth(&dc);
    const std::vector<std::string> drawn = Briefs();
    ASSERT_EQ(drawn.size(), 41u) << Listing();
    EXPECT_EQ(drawn[0], DepthLine(1, 100));
    EXPECT_EQ(drawn[1], DepthLine(1, 101));
}

TEST_F(TrackDraw, GridsKeepToTheClipBoxWidenedByTwo)
{
    t->m_rcClient = CRect(0, 100, 150, 400);
    dc.IntersectClipRect(0, 150, 2000, 200);
    t->DrawClient(&dc);
    const auto lines = OfKind(Drawn(), DCRecord::Kind::Polyline);
    std::vector<std::string> briefs;
    for (const DCRecord& r : lines)
        briefs.push_back(Brief(r));
    ASSERT_EQ(briefs.size(), 8u) << Listing();
    EXPECT_EQ(briefs[0], DepthLine(3, 160));
    EXPECT_EQ(briefs[1], DepthLine(3, 180));
    EXPECT_EQ(briefs[2], DepthLine(3, 200));
    EXPECT_EQ(briefs[3], "line w=0 c=C0C0C0: 30,148 30,202");
}

TEST_F(TrackDraw, AClipBoxAboveOrBelowTheClientDrawsNoGridLine)
{
    t->m_bDrawLine1 = true;
    t->m_bDrawBound = false;
    for (const CRect& clip : {CRect(0, 0, 2000, 97), CRect(0, 143, 2000, 800)}) {
        CDC clipped(rec);
        clipped.IntersectClipRect(&clip);
        rec->Clear();
        t->DrawClient(&clipped);
        EXPECT_TRUE(Drawn().empty()) << clip.top << "\n" << Listing();
    }
}

TEST_F(TrackDraw, DepthSwitchesAndIntervalsSkipTheirWeight)
{
    t->m_bDrawLine1 = true;
    t->m_bDrawLine2 = true;
    t->m_bDrawLine3 = false;
    mgr.m_fGrid1 = 0;
    mgr.m_fGrid2 = -5;
    t->DrawGridDepth(&dc);
    EXPECT_TRUE(Drawn().empty()) << Listing();
}

TEST_F(TrackDraw, DepthGridIsLeftOutWhenTheScaleIsUnusable)
{
    t->m_bDrawLine1 = t->m_bDrawLine2 = true;
    for (float scale : {0.0f, -500.0f, std::numeric_limits<float>::quiet_NaN()}) {
        rec->Clear();
        mgr.m_fScale = scale;
        t->DrawClient(&dc);
        // the value grid and the frame are still drawn
        EXPECT_EQ(Drawn().size(), 5u) << scale << "\n" << Listing();
        for (const DCRecord& r : Drawn())
            EXPECT_FALSE(r.points.size() == 2 && r.points[0].y == r.points[1].y);
    }
}

TEST_F(TrackDraw, AnIntervalFinerThanAUnitIsNotDrawn)
{
    t->m_bDrawLine1 = true;
    t->m_bDrawLine3 = false;
    mgr.m_fGrid1 = 0.4f; // 0.8 units apart
    t->DrawGridDepth(&dc);
    EXPECT_TRUE(Drawn().empty()) << Listing();
    mgr.m_fGrid1 = 0.5f; // one unit apart: one line per row
    t->DrawGridDepth(&dc);
    EXPECT_EQ(Drawn().size(), 41u);
}

TEST_F(TrackDraw, ZoomedOutAnIntervalFinerThanADeviceRowIsNotDrawn)
{
    // ten logical units to a device row, as at zoom 10
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(960, 960);
    dc.SetViewportExt(96, 96);
    t->m_bDrawLine1 = true;
    t->m_bDrawLine3 = false;
    struct Case {
        float grid;
        size_t lines;
    } cases[] = {{2.5f, 0}, {4.5f, 0}, {5.0f, 5}}; // 5, 9 and 10 units apart
    for (const Case& c : cases) {
        rec->Clear();
        mgr.m_fGrid1 = c.grid;
        t->DrawGridDepth(&dc);
        EXPECT_EQ(Drawn().size(), c.lines) << c.grid << "\n" << Listing();
    }
}

TEST_F(TrackDraw, AnIntervalThatNoLongerMovesTheDepthStillEnds)
{
    t->m_bDrawLine1 = true;
    mgr.m_fStartPlotDepth = 1e13f;
    mgr.m_fScale = 1e-7f;
    mgr.m_fGrid1 = 1e-4f; // far below the spacing of doubles near 1e13
    t->DrawGridDepth(&dc);
    EXPECT_LE(Drawn().size(), 1u) << Listing();

    // so far from zero that the lines before the visible rows number more
    // than a count can hold: the one at the top is still drawn
    rec->Clear();
    t->m_bDrawLine3 = false;
    mgr.m_fStartPlotDepth = -1e30f;
    mgr.m_fScale = 500;
    mgr.m_fGrid1 = 1;
    t->DrawGridDepth(&dc);
    EXPECT_EQ(Briefs(), (std::vector<std::string>{DepthLine(1, 100)})) << Listing();
}

// A client whose top lies near the bottom of the int range brings the
// heights pinned at its top onto the visible rows: the walk stops there
// rather than drawing a line on one row for every further step.
TEST_F(TrackDraw, DepthsPastTheIntRangeDrawNoLines)
{
    t->m_bDrawLine1 = true;
    t->m_bDrawLine3 = false;
    t->m_rcClient = CRect(0, std::numeric_limits<int>::min() + 70, 150, 140);
    mgr.m_fStartPlotDepth = 0;
    mgr.m_fScale = 1e-3f; // a million units a depth unit
    mgr.m_fGrid1 = 10;    // lines 1e7 units apart
    t->DrawGridDepth(&dc);
    EXPECT_TRUE(Drawn().empty()) << Listing();
}

// A client whose top lies two billion units above the visible rows: the
// walk jumps over the lines above them, and draws one on every row there.
TEST_F(TrackDraw, AClientFarAboveTheClipStillGetsALineOnEveryRow)
{
    t->m_bDrawLine1 = true;
    t->m_bDrawLine3 = false;
    t->m_rcClient = CRect(0, -2000000000, 150, 140);
    mgr.m_fStartPlotDepth = 0;
    mgr.m_fGrid1 = 0.5f; // one unit apart
    dc.IntersectClipRect(0, 0, 150, 40);
    t->DrawGridDepth(&dc);
    std::vector<int> ys;
    for (const DCRecord& r : Drawn())
        ys.push_back(r.points.front().y);
    std::vector<int> rows;
    for (int y = -2; y <= 42; ++y)
        rows.push_back(y);
    EXPECT_EQ(ys, rows) << Listing();
}

TEST(TrackDrawAlone, DepthGridNeedsAManager)
{
    auto rec = std::make_shared<RecordingBackend>();
    CDC dc(rec);
    CxLogTrack t;
    t.m_rcClient = CRect(0, 100, 150, 140);
    t.DrawGridDepth(&dc);
    EXPECT_TRUE(rec->Primitives().empty());
}

} // namespace
