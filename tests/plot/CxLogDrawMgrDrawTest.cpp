// The manager's drawing, checked primitive by primitive on the recording backend.
#include "PlotFixture.h"

#include "host/welllog/CWellLog.h"

namespace {

// The figures come from the layout in SetUp: 10 + 150 = 160 on the right, the header from 10 + 20
// = 30 below the title, and its bottom at 30 + 40 = 70.
const std::string kHeadFill = "fill C0C0C0: 10,30 160,70";
// A closed outline that sets off to the right. The selection frame sets off downwards instead, so
// the two differ in point order as well as in colour.
const std::string kHeadFrame = "line w=2 c=000000: 10,30 160,30 160,70 10,70 10,30";
const std::string kTitleFill = "fill FFC864: 10,10 160,30";
const std::string kTitleFrame = "line w=2 c=000000: 10,30 10,10 160,10 160,30";

// One track whose header runs from (10, 30) to (160, 70).
class ManagerDraw : public PlotTest {
protected:
    void SetUp() override
    {
        track = AddTrack(150);
        curve = AddProbe(track, "GR", 40); // a curve that draws nothing of its own
        // The layout runs after the curve is added because the header takes its height from it.
        // The check that follows guards the constants above, which hold for this rectangle alone.
        mgr.PositObjs();
        ASSERT_EQ(track->m_rcHead, CRect(10, 30, 160, 70));
    }
    CxLogTrack* track = nullptr;
    CxLogCurve* curve = nullptr;
};

TEST_F(ManagerDraw, HeadersThenTitleBandWithCentredText)
{
    mgr.SetTitle("Well A");
    mgr.DrawHead(&dc);
    const std::vector<std::string> expected = {kHeadFill, kHeadFrame, kTitleFill, kTitleFrame,
                                               "text \"Well A\" at 85,15 center"};
    EXPECT_EQ(Briefs(), expected) << Listing();

    // The short form leaves out alignment, background mode and font, so these are read from the
    // full record.
    const DCRecord text = OfKind(Drawn(), DCRecord::Kind::Text).at(0);
    EXPECT_EQ(text.align, TA_CENTER | TA_TOP);
    EXPECT_EQ(text.attrs.bkMode, TRANSPARENT);
    EXPECT_EQ(text.font.height, 12);
    EXPECT_EQ(text.font.face, "MS Sans Serif");
    // left set on the DC afterwards
    EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
    EXPECT_EQ(dc.GetTextAlign(), TA_CENTER | TA_TOP);
}

TEST_F(ManagerDraw, SelectedTrackIsFramedInRedWithMarkersOnItsSideEdges)
{
    mgr.Select(track);
    mgr.DrawHead(&dc);
    // Colours are printed as a COLORREF with red in the low byte, so 0000FF is red. The markers
    // reach 3 to each side of the middle of an edge: y is (30 + 70) / 2 = 50, giving 47 to 53, and
    // x is 10 or 160, giving 7 to 13 and 157 to 163. The title band still comes last.
    const std::vector<std::string> expected = {
        kHeadFill,
        kHeadFrame,
        "line w=2 c=0000FF: 10,30 10,70 160,70 160,30 10,30",
        "rect w=1 c=000000 brush=FFFFFF: 7,47 13,53",
        "rect w=1 c=000000 brush=FFFFFF: 157,47 163,53",
        kTitleFill,
        kTitleFrame,
    };
    EXPECT_EQ(Briefs(), expected) << Listing();
}

TEST_F(ManagerDraw, SelectedCurveHasItsMarkersOnItsTopAndBottomEdges)
{
    // The rectangle is set by hand so that its left and right add up to an odd number, which shows
    // how the middle is rounded.
    curve->m_rcHead = CRect(11, 40, 160, 61);
    mgr.Select(curve);
    mgr.DrawHead(&dc);
    const std::vector<std::string> drawn = Briefs();
    // Two records for the track header, three for the selection and two for the title band.
    ASSERT_EQ(drawn.size(), 7u) << Listing();
    EXPECT_EQ(drawn[2], "line w=2 c=0000FF: 11,40 11,61 160,61 160,40 11,40");
    EXPECT_EQ(drawn[3], "rect w=1 c=000000 brush=FFFFFF: 82,37 88,43"); // (11 + 160) * 0.5 cut to 85
    EXPECT_EQ(drawn[4], "rect w=1 c=000000 brush=FFFFFF: 82,58 88,64");
}

TEST_F(ManagerDraw, PrintingNeverShowsTheSelection)
{
    // The last argument makes the backend a printer, which is what turns the selection marks off.
    auto printer = std::make_shared<RecordingBackend>(2000, 2000, 96, true);
    CDC printDC(printer);
    for (bool selectTrack : {true, false}) {
        printer->Clear();
        if (selectTrack)
            mgr.Select(track);
        else
            mgr.Select(curve);
        mgr.DrawHead(&printDC);
        for (const DCRecord& r : printer->Primitives()) {
            EXPECT_NE(r.pen.color, RGB(255, 0, 0)) << printer->Listing();
            EXPECT_NE(r.kind, DCRecord::Kind::Rectangle) << printer->Listing();
        }
        // Header fill, header frame, title fill and title frame; there is no title text because
        // none was set.
        EXPECT_EQ(printer->Primitives().size(), 4u) << printer->Listing();
    }
}

TEST_F(ManagerDraw, TitleBandReachesDownToTheFirstHeaderWhenItStartsLower)
{
    struct Case {
        int titleHeight;
        int bandBottom;
    };
    // the layout put the header at 30; the title height changes afterwards
    for (const Case c : {Case{5, 30}, Case{20, 30}, Case{30, 40}}) {
        rec->Clear();
        mgr.m_nTitleHeight = c.titleHeight;
        mgr.DrawHead(&dc);
        const auto fills = OfKind(Drawn(), DCRecord::Kind::FillRect);
        ASSERT_EQ(fills.size(), 2u) << Listing();
        // The first fill is the header's, painted before the band, so the band is the second.
        EXPECT_EQ(fills[1].rect, CRect(10, 10, 160, c.bandBottom)) << c.titleHeight;
    }
}

TEST_F(ManagerDraw, TitleSwitchedOffIsNotPaintedButKeepsItsHeight)
{
    mgr.SetTitle("Well A");
    mgr.m_bDrawTitle = 0;
    // The layout is run again with the title off; the header still starts at 30, so the switch
    // affects the painting and not the space.
    mgr.PositObjs();
    EXPECT_EQ(track->m_rcHead.top, 30);
    mgr.DrawHead(&dc);
    EXPECT_EQ(Briefs(), (std::vector<std::string>{kHeadFill, kHeadFrame})) << Listing();
}

TEST(ManagerTitle, APlotWithoutTracksDrawsOnlyTheTitleBandCentredOnIt)
{
    auto rec = std::make_shared<RecordingBackend>();
    CDC dc(rec);
    CxLogDrawMgr mgr;
    // With no tracks to span, the band takes its width from the manager's rectangle. The odd right
    // edge shows the rounding: (10 + 361) / 2 = 185.5 is cut to 185.
    mgr.m_rect = CRect(10, 10, 361, 800);
    mgr.SetTitle("T");
    mgr.DrawHead(&dc);
    std::vector<std::string> drawn;
    for (const DCRecord& r : rec->Primitives())
        drawn.push_back(Brief(r));
    const std::vector<std::string> expected = {"fill FFC864: 10,10 361,30",
                                               "line w=2 c=000000: 10,30 10,10 361,10 361,30",
                                               "text \"T\" at 185,15 center"};
    EXPECT_EQ(drawn, expected) << rec->Listing();

    rec->Clear();
    mgr.SetTitle("");
    mgr.DrawHead(&dc);
    EXPECT_TRUE(OfKind(rec->Primitives(), DCRecord::Kind::Text).empty()) << "an empty title draws no text";
}

TEST_F(ManagerDraw, PlotSwitchesOverrideWhatTheTracksStore)
{
    struct Case {
        BOOL plot;
        bool stored;
    };
    // The plot's switch and the track's stored one are opposites in both cases, so the result
    // shows which of them won. The track's own value is overwritten by the draw, not just ignored.
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.plot);
        mgr.m_bFillHead = c.plot;
        mgr.m_bDrawBound = c.plot;
        mgr.m_bDrawGrid = c.plot;
        mgr.m_bDrawTitle = 0;
        track->m_bDrawHead = c.stored;
        track->m_bDrawBound = c.stored;
        track->m_bDrawGrid = c.stored;

        rec->Clear();
        mgr.DrawHead(&dc);
        EXPECT_EQ(track->m_bDrawHead, c.plot != 0);
        EXPECT_EQ(Drawn().size(), c.plot ? 2u : 0u) << Listing();

        rec->Clear();
        // A major line every 10 units from 1000 to 1500 makes 500 / 10 + 1 = 51, and 51 + 4 + 1 =
        // 56 records.
        mgr.DrawClient(&dc);
        EXPECT_EQ(track->m_bDrawBound, c.plot != 0);
        EXPECT_EQ(track->m_bDrawGrid, c.plot != 0);
        // switched on: 51 major depth lines (1000 to 1500), 4 value lines and the frame
        EXPECT_EQ(Drawn().size(), c.plot ? 56u : 0u) << Listing();
    }
}

TEST_F(ManagerDraw, ClientFrameAloneWhenGridsAreOff)
{
    mgr.m_bDrawGrid = 0;
    mgr.DrawClient(&dc);
    // The client area starts one below the header's bottom of 70 and is 1000 high.
    EXPECT_EQ(Briefs(), (std::vector<std::string>{"line w=2 c=000000: 10,71 10,1071 160,1071 160,71 10,71"}))
        << Listing();
}

TEST_F(PlotTest, OnDrawDrawsTheClientAreasBeforeTheHeaders)
{
    CxLogTrack* a = AddTrack(100);
    CxLogTrack* b = AddTrack(100);
    AddProbe(a, "a", 20);
    AddProbe(b, "b", 20);
    mgr.PositObjs();
    mgr.OnDraw(&dc);
    // Drawing goes over the tracks twice, first for the client areas and then for the headers, so
    // a header ends up on top of any curve that strays into it.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a DrawClient", "b DrawClient", "a DrawHead", "b DrawHead"}));
}

TEST_F(PlotTest, DrawingAsksAnUnloadedLogToLoad)
{
    CWellLog unloaded; // no source file: loading fails and says so
    mgr.Attach(&unloaded);
    mgr.DrawHead(&dc);
    // The error text is the trace of the attempt: drawing the header was enough to trigger a load.
    EXPECT_FALSE(unloaded.GetLastError().text.empty());

    CWellLog loaded;
    // An empty table is enough for the log to count as loaded, so no load is tried and no error is
    // left.
    loaded.SetTable(WellLogData{});
    mgr.Attach(&loaded);
    mgr.DrawHead(&dc);
    EXPECT_TRUE(loaded.GetLastError().text.empty()) << "a loaded log is not read again";
}

} // namespace
