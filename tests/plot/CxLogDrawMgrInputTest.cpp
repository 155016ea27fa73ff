// The manager's interaction: grab handles, the drag loop, clicks, command
// routing and the value readout.
#include "PlotFixture.h"

#include <functional>

namespace {

// ---- grab handles ----

struct HandleCase {
    // `r` is the header, `pt` the pointer and `code` the expected answer, where -1 stands for no
    // handle.
    CRect r;
    CPoint pt;
    int code;
};

// Codes 0 to 7 run clockwise from the top-left corner and 8 is the inside. The bands reach 6 units
// to either side of an edge and are half open: around the right edge at 160, x from 154 to 165
// hits and 166 misses. Where areas overlap, the lower code is not always the corner's: (165, 63)
// is still the right edge, while (165, 64) is the first row of corner 4.
TEST(ManagerHandles, CodesFollowTheTableAndTheFirstHitWins)
{
    CxLogDrawMgr mgr;
    const CRect head(10, 30, 160, 70);
    // The last four cases fit a half extent of size / 2 - 6. A width of 13 gives 0, so x = 16
    // falls between the two corner squares and hits nothing; a width of 14 gives 1, and the same
    // point is on the top edge.
    const HandleCase cases[] = {
        {head, {10, 30}, 0},
        {head, {4, 24}, 0},
        {head, {85, 25}, 1},
        {head, {158, 32}, 2},
        {head, {154, 36}, 3},
        {head, {165, 63}, 3},
        {head, {158, 50}, 3},
        {head, {166, 50}, -1},
        {head, {165, 64}, 4},
        {head, {160, 70}, 4},
        {head, {85, 75}, 5},
        {head, {10, 70}, 6},
        {head, {10, 50}, 7},
        {head, {16, 36}, 8},
        {head, {153, 50}, 8},
        {head, {300, 300}, -1},
        // narrow headers lose their edge bands: half extent 0 is no area
        {{10, 30, 23, 70}, {16, 30}, -1},
        {{10, 30, 24, 70}, {16, 30}, 1},
        {{10, 30, 160, 43}, {160, 36}, -1},
        {{10, 30, 160, 44}, {160, 36}, 3},
    };
    for (const HandleCase& c : cases) {
        // The table is const, so the call works on copies, and the failure message can still print
        // the case as written.
        CRect r = c.r;
        CPoint pt = c.pt;
        EXPECT_EQ(mgr.GetHandle(r, pt), c.code) << "(" << c.r.left << "," << c.r.top << ")-(" << c.r.right
                                                << "," << c.r.bottom << ") at " << c.pt.x << "," << c.pt.y;
    }
}

// ---- the drag loop ----

class Drag : public PlotTest {
protected:
    // TrackHandle finds its window through the device context, so the scripted window has to be
    // set before any drag. It feeds queued messages to the loop and records the calls made on it.
    void SetUp() override { dc.SetWindow(&wnd); }
    ScriptedWnd wnd;
    CRect r{10, 30, 160, 70};
};

// The press at 158 lies 2 units inside the edge at 160, and that distance is kept: the pointer at
// 178 puts the edge at 180, and at 198 puts it at 200. The release comes at the last position, so
// it adds no further outline.
TEST_F(Drag, RightEdgeFollowsThePointerKeepingTheGrabOffset)
{
    // Remembered so that the end of the test can show that the outline pen was deselected again.
    CPen* before = dc.GetCurrentPen();
    wnd.Move(178, 50);
    wnd.Move(198, 50);
    wnd.Release(198, 50);
    EXPECT_TRUE(mgr.TrackHandle(3, r, CPoint(158, 50), &dc));
    EXPECT_EQ(r, CRect(10, 30, 200, 70));
    EXPECT_EQ(r.Width(), 190);

    // the entry outline is drawn at the first change and left as a reference
    const std::vector<std::string> expected = {
        "rect w=2 c=0000FF brush=null: 10,30 160,70 xor", "rect w=2 c=0000FF brush=null: 10,30 180,70 xor",
        "rect w=2 c=0000FF brush=null: 10,30 180,70 xor", "rect w=2 c=0000FF brush=null: 10,30 200,70 xor"};
    EXPECT_EQ(Briefs(), expected) << Listing();
    EXPECT_EQ(wnd.calls, (std::vector<std::string>{"SetCapture", "UpdateWindow", "ReleaseCapture"}));
    EXPECT_EQ(dc.GetCurrentPen(), before);
    EXPECT_EQ(dc.GetROP2(), R2_XORPEN) << "the raster operation stays as the loop set it";
}

// An aborted drag answers false and gives back the rectangle it was called with. The screen is
// restored by drawing alone: XOR output vanishes when drawn twice, so each outline has to appear
// an even number of times.
TEST_F(Drag, EscapeAndTheRightButtonPutTheRectangleBackAndWipeTheOutlines)
{
    enum class Stop { Escape, RightButton };
    for (Stop stop : {Stop::Escape, Stop::RightButton}) {
        const int which = static_cast<int>(stop);
        // Each pass drags a copy, so the second stop starts from the same rectangle as the first
        // and `r` remains the value to compare with.
        CRect edge = r;
        rec->Clear();
        wnd.script.clear();
        wnd.calls.clear();
        wnd.Move(178, 50);
        wnd.Move(198, 50);
        if (stop == Stop::Escape) wnd.Key(VK_ESCAPE);
        if (stop == Stop::RightButton) wnd.Mouse(WM_RBUTTONDOWN, 198, 50);
        // This move is bait: it has to stay in the queue, which is why one message is expected to
        // be left over after the stop.
        wnd.Move(300, 50);
        EXPECT_FALSE(mgr.TrackHandle(3, edge, CPoint(158, 50), &dc)) << which;
        EXPECT_EQ(edge, r) << which;
        EXPECT_EQ(wnd.script.size(), 1u) << "nothing is read after the stop";
        // Capture has to be given back on the aborted path as well, or the window would go on
        // receiving all mouse input.
        EXPECT_EQ(wnd.calls, (std::vector<std::string>{"SetCapture", "UpdateWindow", "ReleaseCapture"}))
            << which;
        // the reference and the last outline are drawn once more, in XOR: gone
        const std::vector<std::string> expected = {"rect w=2 c=0000FF brush=null: 10,30 160,70 xor",
                                                   "rect w=2 c=0000FF brush=null: 10,30 180,70 xor",
                                                   "rect w=2 c=0000FF brush=null: 10,30 180,70 xor",
                                                   "rect w=2 c=0000FF brush=null: 10,30 200,70 xor",
                                                   "rect w=2 c=0000FF brush=null: 10,30 200,70 xor",
                                                   "rect w=2 c=0000FF brush=null: 10,30 160,70 xor"};
        // The six outlines form three pairs: right edge 160 first and last, 180 twice and 200
        // twice. An odd count for one of them would leave a visible frame.
        EXPECT_EQ(Briefs(), expected) << which << Listing();
    }

    // cancelled before any motion: nothing was drawn, so nothing is wiped
    rec->Clear();
    // The unread move of the last pass is still queued; left there, it would come before the
    // Escape and count as motion.
    wnd.script.clear();
    wnd.Key(VK_ESCAPE);
    CRect still = r;
    EXPECT_FALSE(mgr.TrackHandle(3, still, CPoint(158, 50), &dc));
    EXPECT_EQ(still, r);
    EXPECT_TRUE(Drawn().empty()) << Listing();
}

// No release is queued, so the loop runs out of messages with the button still down. This counts
// as an end, not as a cancel: the edge stays at 160 + 20 = 180 and the answer is true.
TEST_F(Drag, AClosedQueueStopsWhereTheDragIs)
{
    wnd.Move(178, 50);
    EXPECT_TRUE(mgr.TrackHandle(3, r, CPoint(158, 50), &dc));
    EXPECT_EQ(r, CRect(10, 30, 180, 70));
}

// The result tells whether the rectangle changed, not whether the button was released properly, so
// a press and release at one point answers false.
TEST_F(Drag, ReleaseWithoutMotionChangesNothing)
{
    wnd.Release(158, 50);
    EXPECT_FALSE(mgr.TrackHandle(3, r, CPoint(158, 50), &dc));
    EXPECT_EQ(r, CRect(10, 30, 160, 70));
    EXPECT_TRUE(Drawn().empty()) << Listing();
}

// While the loop runs it is the only message pump, so painting must still get through. The 'A' key
// is swallowed instead of being dispatched, and neither kind of message ends the drag: the release
// at 170 is still reached and moves the edge.
TEST_F(Drag, OtherMessagesAreDispatchedAndOtherKeysDropped)
{
    wnd.Other(WM_PAINT);
    wnd.Key('A');
    wnd.Other(WM_LBUTTONDBLCLK);
    wnd.Release(170, 50);
    EXPECT_TRUE(mgr.TrackHandle(3, r, CPoint(158, 50), &dc));
    EXPECT_EQ(wnd.dispatched, (std::vector<UINT>{WM_PAINT, WM_LBUTTONDBLCLK}));
}

// Corners move two edges, sides move one, and handle 8 moves all four, so the size stays as it
// was. Motion across a side has no effect: handle 3 takes the +10 in x and ignores the +20 in y.
TEST_F(Drag, EachHandleMovesItsOwnEdges)
{
    struct Case {
        int handle;
        CRect result;
    };
    // pressed at (150, 150), moved by (+10, +20)
    const Case cases[] = {
        {0, {110, 120, 200, 200}}, {1, {100, 120, 200, 200}}, {2, {100, 120, 210, 200}},
        {3, {100, 100, 210, 200}}, {4, {100, 100, 210, 220}}, {5, {100, 100, 200, 220}},
        {6, {110, 100, 200, 220}}, {7, {110, 100, 200, 200}}, {8, {110, 120, 210, 220}},
    };
    for (const Case& c : cases) {
        CRect box(100, 100, 200, 200);
        wnd.script.clear();
        wnd.Move(160, 170);
        wnd.Release(160, 170);
        EXPECT_TRUE(mgr.TrackHandle(c.handle, box, CPoint(150, 150), &dc)) << c.handle;
        EXPECT_EQ(box, c.result) << c.handle;
    }
}

// The loop neither clamps nor normalises. A motion of -158 takes the right edge from 160 to 2,
// left of the left edge at 10, so a caller can receive a rectangle of negative width. The release
// alone is enough to move the edge; no earlier move is needed.
TEST_F(Drag, AnEdgeMayPassTheOppositeOne)
{
    wnd.Release(0, 50);
    EXPECT_TRUE(mgr.TrackHandle(3, r, CPoint(158, 50), &dc));
    EXPECT_EQ(r, CRect(10, 30, 2, 70));
}

// The press point is passed in logical units while the messages carry device pixels. With two
// pixels to a unit, 396 becomes 198, a motion of 40 from 158, so the edge ends at 200.
// Unconverted, it would end at 398.
TEST_F(Drag, PointerPositionsAreConvertedToLogicalUnits)
{
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1, 1);
    dc.SetViewportExt(2, 2);
    wnd.Release(396, 100); // device pixels: logical (198, 50)
    EXPECT_TRUE(mgr.TrackHandle(3, r, CPoint(158, 50), &dc));
    EXPECT_EQ(r.right, 200);
}

TEST_F(Drag, NoDragWithoutAHandleOrAWindow)
{
    wnd.Release(300, 300);
    // The values just outside the valid codes 0 to 8; -1 is also what GetHandle answers for a
    // miss.
    for (int bad : {-1, 9}) {
        EXPECT_FALSE(mgr.TrackHandle(bad, r, CPoint(158, 50), &dc)) << bad;
        EXPECT_TRUE(wnd.calls.empty());
    }
    // Shares the recorder but never gets a window, so there is nothing to capture the mouse with.
    CDC windowless(rec);
    EXPECT_FALSE(mgr.TrackHandle(3, r, CPoint(158, 50), &windowless));
    EXPECT_FALSE(mgr.TrackHandle(3, r, CPoint(158, 50), nullptr));
    EXPECT_EQ(r, CRect(10, 30, 160, 70));
    // Covers all four refused calls: the queued release was never fetched.
    EXPECT_EQ(wnd.reads, 0);
}

// ---- clicks ----

// Track A (10..160) with one curve of height 40, track B (160..260) without.
class Clicks : public PlotTest {
protected:
    void SetUp() override
    {
        dc.SetWindow(&wnd);
        a = AddTrack(150);
        b = AddTrack(100);
        curve = AddCurve(a, "GR", 40);
        mgr.PositObjs();
        // The tests press at fixed coordinates, so a different layout has to stop them here; a
        // fatal failure in SetUp keeps the test body from running.
        ASSERT_EQ(a->m_rcHead, CRect(10, 30, 160, 70));
    }
    ScriptedWnd wnd;
    CxLogTrack* a = nullptr;
    CxLogTrack* b = nullptr;
    CxLogCurve* curve = nullptr;
};

// The track is selected first because its edges act as handles only then. The new width of 190
// comes from the drag, and the layout that follows carries it to the curve's header and shifts
// track B from 160 to 200.
TEST_F(Clicks, DraggingTheRightEdgeWidensTheTrackAndMovesTheOthers)
{
    mgr.Select(a);
    wnd.Move(190, 50);
    wnd.Release(198, 50);
    EXPECT_TRUE(mgr.OnLDown(&dc, CPoint(158, 50)));
    EXPECT_EQ(a->m_rcHead, CRect(10, 30, 200, 70));
    EXPECT_EQ(curve->m_rcHead, CRect(10, 30, 200, 70));
    EXPECT_EQ(b->m_rcHead, CRect(200, 30, 300, 70));
    EXPECT_EQ(b->m_rcClient.left, 200);
    EXPECT_TRUE(mgr.IsUpdateViewSize());
    EXPECT_EQ(mgr.GetSelTrack(), a);
}

// Only the width is taken from the drag. The edge moves by 141 - 161 = -20, making the track 120
// wide, but the layout puts track B back where track A ends, at 160, so the gain appears on the
// right. The press at 161 is also within reach of A's right edge; the selection decides whose
// handle it is.
TEST_F(Clicks, DraggingTheLeftEdgeOfTheSecondTrackWidensItToTheRight)
{
    mgr.Select(b);
    wnd.Release(141, 50);
    EXPECT_TRUE(mgr.OnLDown(&dc, CPoint(161, 50)));
    EXPECT_EQ(b->GetWidth(), 120);
    EXPECT_EQ(b->m_rcHead, CRect(160, 30, 280, 70));
}

// True here means that the press was used by a handle, even though TrackHandle reports no change.
// The view size flag remains false because no layout was needed.
TEST_F(Clicks, AnEdgePressReleasedWithoutMotionStillAnswersTrue)
{
    mgr.Select(a);
    wnd.Release(158, 50);
    EXPECT_TRUE(mgr.OnLDown(&dc, CPoint(158, 50)));
    EXPECT_EQ(a->m_rcHead, CRect(10, 30, 160, 70));
    EXPECT_FALSE(mgr.IsUpdateViewSize());
    EXPECT_EQ(mgr.GetSelTrack(), a);
}

// GetHandle answers 2 for this point, yet for a track the corners are not used as handles. The
// press goes on to ordinary hit testing, and the queued release stays unread.
TEST_F(Clicks, ACornerOfTheSelectedTrackStartsNoDrag)
{
    mgr.Select(a);
    wnd.Release(300, 300);
    // the press lands in the track's own selection band: the selection is as before
    EXPECT_FALSE(mgr.OnLDown(&dc, CPoint(158, 32)));
    EXPECT_EQ(wnd.reads, 0);
    EXPECT_EQ(mgr.GetSelTrack(), a);
    EXPECT_EQ(a->m_rcHead, CRect(10, 30, 160, 70));
}

// The result of a plain click tells whether the selection changed, so the same press in empty
// space answers false with nothing selected and true once there is something to clear.
TEST_F(Clicks, EmptySpaceClearsTheSelectionAndReportsTheChange)
{
    EXPECT_FALSE(mgr.OnLDown(&dc, CPoint(500, 500)));
    mgr.Select(a);
    EXPECT_TRUE(mgr.OnLDown(&dc, CPoint(500, 500)));
    EXPECT_EQ(mgr.GetSelTrack(), nullptr);
    EXPECT_EQ(mgr.GetSelCurve(), nullptr);
}

TEST_F(Clicks, ACurveStripeSelectsTheCurveAndTheTopBandTheTrack)
{
    EXPECT_TRUE(mgr.OnLDown(&dc, CPoint(85, 50)));
    EXPECT_EQ(mgr.GetSelCurve(), curve);
    EXPECT_EQ(mgr.GetSelTrack(), nullptr);
    // A change of selection alone raises this flag; no size has changed here.
    EXPECT_TRUE(mgr.IsUpdateViewSize());

    EXPECT_TRUE(mgr.OnLDown(&dc, CPoint(200, 31)));
    EXPECT_EQ(mgr.GetSelTrack(), b);
    EXPECT_EQ(mgr.GetSelCurve(), nullptr);
}

// The press is handle 8 of the selected header and enters the drag loop, which reads the one
// queued release. Nothing moves, so the curve keeps its parent and its selection, and the answer
// is still true.
TEST_F(Clicks, TheSelectedCurveKeepsAPressInsideItsHeader)
{
    mgr.Select(curve);
    // the press might begin a drag of the header; released in place it is a click
    wnd.Release(85, 50);
    EXPECT_TRUE(mgr.OnLDown(&dc, CPoint(85, 50)));
    EXPECT_EQ(mgr.GetSelCurve(), curve);
    EXPECT_EQ(curve->GetParent(), a);
    EXPECT_EQ(wnd.reads, 1);
}

// The pointer moves 10 down, so the height goes from 40 to 50. The header band is shared by all
// tracks, so B's client moves too, although B has no curve: 30 + 50 + 1 = 81.
TEST_F(Clicks, DraggingTheBottomEdgeOfACurveHeaderChangesItsHeight)
{
    mgr.Select(curve);
    wnd.Release(85, 81);
    EXPECT_TRUE(mgr.OnLDown(&dc, CPoint(85, 71)));
    EXPECT_EQ(curve->GetHeadHeight(), 50);
    EXPECT_EQ(a->m_rcHead, CRect(10, 30, 160, 80));
    EXPECT_EQ(b->m_rcClient.top, 81);
    EXPECT_TRUE(mgr.IsUpdateViewSize());
}

// A curve is as wide as its track, so the width can be dragged only with the track selected. The
// same point that widens a selected track starts no loop here.
TEST_F(Clicks, TheSideEdgesOfACurveHeaderAreNotDragHandles)
{
    mgr.Select(curve);
    wnd.Release(300, 50);
    mgr.OnLDown(&dc, CPoint(158, 50));
    EXPECT_EQ(wnd.reads, 0);
    EXPECT_EQ(curve->m_rcHead, CRect(10, 30, 160, 70));
}

// ---- routing to tracks and curves ----

// Track A (10..110) holds probe p1, track B (110..210) probe p2; heads 30..50.
class Routing : public PlotTest {
protected:
    // No window is set in this fixture, so tests that need a mouse loop bring their own. The
    // probes write the calls they receive to the journal and answer as their flags say.
    void SetUp() override
    {
        a = AddTrack(100);
        b = AddTrack(100);
        p1 = AddProbe(a, "p1", 20);
        p2 = AddProbe(b, "p2", 20);
        mgr.PositObjs();
    }
    CxLogTrack* a = nullptr;
    CxLogTrack* b = nullptr;
    ProbeCurve* p1 = nullptr;
    ProbeCurve* p2 = nullptr;
};

// With no selection the tracks are asked in order; with one, nothing else is asked, even if the
// point lies over a curve that would accept.
TEST_F(Routing, RightClickGoesToTheSelectionOrToTheFirstTrackThatTakesIt)
{
    p1->rdown = true;
    p2->rdown = true;
    EXPECT_TRUE(mgr.OnRDown(&dc, CPoint(150, 40)));
    EXPECT_EQ(journal, (std::vector<std::string>{"p2 RDown"}))
        << "track A is asked but the point is not in it";

    journal.clear();
    mgr.Select(a);
    EXPECT_FALSE(mgr.OnRDown(&dc, CPoint(150, 40))) << "only the selected track is asked";
    EXPECT_TRUE(journal.empty());

    mgr.Select(static_cast<CxLogCurve*>(p2));
    p2->rdown = false;
    // The point lies over p1, which would take the click, yet the selected p2 alone is asked, and
    // its refusal is final.
    EXPECT_FALSE(mgr.OnRDown(&dc, CPoint(50, 40)));
    EXPECT_EQ(journal, (std::vector<std::string>{"p2 RDown"}));

    // The cast picks the overload for curves, since a bare nullptr would fit the one for tracks
    // equally well. It clears the selection.
    mgr.Select(static_cast<CxLogCurve*>(nullptr));
    EXPECT_FALSE(mgr.OnRDown(&dc, CPoint(500, 500)));
}

// The editor counts the requests it gets, so a double-click that is not accepted shows up as an
// unchanged count.
TEST_F(Routing, DoubleClickGoesOnlyToTheSelection)
{
    ScriptedEditor editor;
    EditorScope scope(&editor);
    EXPECT_FALSE(mgr.OnLDClik(&dc, CPoint(50, 25)));
    EXPECT_EQ(editor.tracks + editor.curves, 0);

    mgr.Select(a);
    EXPECT_FALSE(mgr.OnLDClik(&dc, CPoint(150, 25))) << "track B is not selected";
    // The track accepts a point at y = 25 although its header begins at 30.
    EXPECT_TRUE(mgr.OnLDClik(&dc, CPoint(50, 25)));
    EXPECT_EQ(editor.tracks, 1);
    EXPECT_EQ(editor.lastTrack, a);

    mgr.Select(static_cast<CxLogCurve*>(p2));
    EXPECT_TRUE(mgr.OnLDClik(&dc, CPoint(150, 40)));
    EXPECT_EQ(editor.curves, 1);
    EXPECT_EQ(editor.lastCurve, p2);
    EXPECT_FALSE(mgr.OnLDClik(&dc, CPoint(50, 40)));
    EXPECT_EQ(editor.curves, 1);
}

// Both probes would accept anything and one is selected, so each FALSE is the manager's own
// decision. A command must come without extra data and an update request must come with it; the
// other codes are dropped in either form.
TEST_F(Routing, CommandCodesThatAreNotRoutedAnswerFalse)
{
    p1->command = p2->command = true;
    p1->update = p2->update = true;
    mgr.Select(static_cast<CxLogCurve*>(p1));
    CCmdUI ui(43500);
    struct Case {
        int code;
        void* extra;
    };
    const Case cases[] = {{CN_EVENT, &ui},
                          {CN_OLECOMMAND, &ui},
                          {CN_UPDATE_COMMAND_UI, nullptr},
                          {CN_COMMAND, &ui},
                          {5, nullptr}};
    for (const Case& c : cases)
        EXPECT_EQ(mgr.OnCmdMsg(43500, c.code, c.extra, nullptr), FALSE) << c.code;
    EXPECT_TRUE(journal.empty());
}

// A command needs a selected curve, and an unselected one is not tried instead.
TEST_F(Routing, CommandsReachTheSelectedCurve)
{
    EXPECT_EQ(mgr.OnCmdMsg(43500, CN_COMMAND, nullptr, nullptr), FALSE) << "no curve selected";
    EXPECT_TRUE(journal.empty());

    p2->command = true;
    mgr.Select(static_cast<CxLogCurve*>(p2));
    EXPECT_EQ(mgr.OnCmdMsg(43500, CN_COMMAND, nullptr, nullptr), TRUE);
    EXPECT_EQ(journal, (std::vector<std::string>{"p2 Command 43500"}));
}

// Unlike commands, update requests need no selection: the curves are asked in track order until
// one accepts.
TEST_F(Routing, CommandStateGoesToTheFirstCurveThatTakesIt)
{
    CCmdUI ui(43501);
    // Set to true beforehand so that the change to false can only come from a curve having
    // accepted the request.
    ui.m_bContinueRouting = true;
    EXPECT_EQ(mgr.OnCmdMsg(43501, CN_UPDATE_COMMAND_UI, &ui, nullptr), FALSE);
    EXPECT_TRUE(ui.m_bContinueRouting);

    journal.clear();
    p2->update = true;
    EXPECT_EQ(mgr.OnCmdMsg(43501, CN_UPDATE_COMMAND_UI, &ui, nullptr), TRUE);
    EXPECT_FALSE(ui.m_bContinueRouting);
    EXPECT_EQ(journal, (std::vector<std::string>{"p1 UpdateCommand", "p2 UpdateCommand"}));
}

// ---- value readout ----

TEST_F(Routing, APointIsAnsweredByTheFirstTrackWithAValue)
{
    // Both probes have a value, but x = 50 lies in track A, so only p1 is asked. A single point is
    // passed on as a span of no height, first and last y both 300.
    p1->value = "GR=10;";
    p2->value = "RT=3;";
    CString text = "old";
    CPoint pt(50, 300);
    EXPECT_TRUE(mgr.GetValueAt(pt, text, &dc));
    EXPECT_STREQ(text, "GR=10;");
    ASSERT_EQ(p1->queries.size(), 1u);
    EXPECT_EQ(p1->queries[0], CPoint(300, 300));
    EXPECT_TRUE(p2->queries.empty());

    // The old text has to be cleared even on failure, or the caller would show a stale value. A
    // null device context is accepted for this point.
    text = "old";
    pt = CPoint(500, 300);
    EXPECT_FALSE(mgr.GetValueAt(pt, text, nullptr));
    EXPECT_STREQ(text, "");
}

// The drag runs up and to the left, from (180, 400) to (20, 250), so the corners must be put in
// order first. Each track is then asked for y from 250 to 400, and the answers are joined in track
// order.
TEST_F(Routing, ADraggedSpanAsksEveryTrackWithTheNormalisedCorners)
{
    ScriptedWnd wnd;
    // The rubber band starts only while the left button is held.
    wnd.lbutton = true;
    wnd.Move(20, 250);
    wnd.Release(20, 250);
    dc.SetWindow(&wnd);
    p1->value = "a";
    p2->value = "b";
    CString text;
    CPoint pt(180, 400);
    EXPECT_TRUE(mgr.GetValueAt(pt, text, &dc));
    EXPECT_EQ(pt, CPoint(20, 250)) << "the caller's point becomes the top-left corner";
    EXPECT_STREQ(text, "ab");
    ASSERT_EQ(p2->queries.size(), 1u);
    EXPECT_EQ(p2->queries[0], CPoint(250, 400));
}

// Only the height of the band matters. Straight down it has no width but still covers depths, so
// both tracks answer, even though x = 50 lies in A alone. Straight across it reaches into B but
// covers no depth, so the reading falls back to the point where it began.
TEST_F(Routing, ABandStraightDownIsASpanAndOneStraightAcrossAPoint)
{
    struct Case {
        const char* what;
        std::function<void(ScriptedWnd&)> drag;
        // "ab" shows that both tracks were asked, as for a span; "a" shows a reading at the point.
        const char* text;
        CPoint query; ///< what the curves of track A are asked: first and last y
    };
    const Case cases[] = {
        {"straight down", [](ScriptedWnd& w) { w.Release(50, 400); }, "ab", {250, 400}},
        {"straight up", [](ScriptedWnd& w) { w.Release(50, 100); }, "ab", {100, 250}},
        {"straight across", [](ScriptedWnd& w) { w.Release(180, 250); }, "a", {250, 250}},
        {"cancelled",
         [](ScriptedWnd& w) {
             w.Move(50, 400);
             w.Key(VK_ESCAPE);
         },
         "a",
         {250, 250}},
    };
    for (const Case& c : cases) {
        ScriptedWnd wnd;
        wnd.lbutton = true;
        c.drag(wnd);
        dc.SetWindow(&wnd);
        p1->value = "a";
        p2->value = "b";
        // The count of one query below is per case, so the queries of the case before must go.
        p1->queries.clear();
        CString text;
        CPoint pt(50, 250);
        EXPECT_TRUE(mgr.GetValueAt(pt, text, &dc)) << c.what;
        EXPECT_STREQ(text, c.text) << c.what;
        ASSERT_EQ(p1->queries.size(), 1u) << c.what;
        EXPECT_EQ(p1->queries[0], c.query) << c.what;
        // The window lives only for this pass, so the device context must let go of it before it
        // is destroyed.
        dc.SetWindow(nullptr);
    }
}

// Two ways to end up without a rectangle: the button is up and no loop is entered, or the loop
// ends where it began. Both read at the point and leave it unchanged.
TEST_F(Routing, WithoutADraggedRectangleTheReadoutIsAtThePoint)
{
    ScriptedWnd wnd;
    dc.SetWindow(&wnd);
    p2->value = "b";
    CString text;
    CPoint pt(150, 400);
    EXPECT_TRUE(mgr.GetValueAt(pt, text, &dc)) << "button up: no rubber band";
    EXPECT_EQ(wnd.reads, 0);

    wnd.lbutton = true;
    wnd.Release(150, 400); // released where it started: no rectangle
    EXPECT_TRUE(mgr.GetValueAt(pt, text, &dc));
    EXPECT_EQ(pt, CPoint(150, 400));
    EXPECT_EQ(p2->queries.back(), CPoint(400, 400));
}

} // namespace
