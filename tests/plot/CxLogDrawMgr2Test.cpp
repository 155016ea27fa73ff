// The curve set: members, rectangles, drawing, mouse, routing and readout,
// checked on the recording backend against what the track-based manager
// draws and answers.
#include "CxLogCurveFixture.h"

#include "plot/CxLogDrawMgr2.h"

#include <functional>

namespace {

// Turns recorded primitives into their short text form one by one, keeping their order, so two
// drawings can be compared as plain string lists and a difference in drawing order also shows.
std::vector<std::string> BriefsOf(const std::vector<DCRecord>& records)
{
    std::vector<std::string> out;
    for (const DCRecord& r : records)
        out.push_back(Brief(r));
    return out;
}

// The band runs from the set's default top-left 10,10 to its default right edge 200 and is 20
// high, the title height used when a test sets no other.
const std::string kSetTitleFill = "fill FFC864: 10,10 200,30";
// An open line of three strokes: up the left side, along the top, down the right. The bottom edge
// is not stroked, so a closed rectangle would not match.
const std::string kSetTitleFrame = "line w=2 c=000000: 10,30 10,10 200,10 200,30";

// Holds one set and a scripted window. The window is not connected to the device context here;
// tests that need mouse input call dc.SetWindow themselves.
class CurveSet : public PlotTest {
protected:
    /// A member with the given rectangles, appended.
    CxLogCurve* AddMember(const char* name, CRect head, CRect client,
                          const char* className = CxLogCurve::classCxLogCurve)
    {
        // Goes to the curve folder directly instead of through NewCurve, because a name and a
        // class are chosen here. The cast gives null for anything that is not a curve, and the
        // next line then returns before a rectangle is touched.
        auto* c = dynamic_cast<CxLogCurve*>(set.m_curves.CreateFileA(name, nullptr, className));
        if (!c) return nullptr;
        c->m_rcHead = head;
        c->m_rcClient = client;
        return c;
    }
    ProbeCurve* AddProbeMember(const char* name, CRect head)
    {
        // The static cast holds only because the class asked for is ProbeCurve. The client area is
        // left empty; a test that needs one fills it in afterwards.
        auto* p = static_cast<ProbeCurve*>(AddMember(name, head, {}, ProbeCurve::classProbeCurve));
        // All probes of a test write to the same journal, which is what makes the calling order
        // across members visible.
        p->journal = &journal;
        return p;
    }

    CxLogDrawMgr2 set;
    ScriptedWnd wnd;
};

// ---- members and rectangles ----

TEST_F(CurveSet, NewCurveAppendsOrInsertsAndGetCurveAtRefusesOutOfRange)
{
    CxLogCurve* a = set.NewCurve(nullptr);
    CxLogCurve* b = set.NewCurve(nullptr);
    // Passing a curve inserts before it, while null appends. The set's order therefore becomes a,
    // c, b, which the index table below relies on.
    CxLogCurve* c = set.NewCurve(b);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(set.GetCurveCount(), 3);
    EXPECT_EQ(c->GetParent(), &set.m_curves);
    EXPECT_EQ(a->m_pMgr, &set.Owner()) << "a new member has the set's owner";
    EXPECT_EQ(a->m_pTrack, nullptr);

    // With three members the valid indices are 0 to 2, so -1 and 3 are the nearest refusals on
    // either side and 100 is a distant one.
    const struct {
        int i;
        CxLogCurve* expected;
    } cases[] = {{0, a}, {1, c}, {2, b}, {-1, nullptr}, {3, nullptr}, {100, nullptr}};
    for (const auto& k : cases)
        EXPECT_EQ(set.GetCurveAt(k.i), k.expected) << "index " << k.i;
}

TEST_F(CurveSet, RectanglesAreUnionsAndTheSetLaysNothingOut)
{
    // Four different values, so that a write to any single edge shows up in the comparison with
    // the copy.
    CRect untouched(1, 2, 3, 4);
    CRect r = untouched;
    EXPECT_FALSE(set.GetClientRect(r));
    EXPECT_FALSE(set.GetHeadRect(r));
    EXPECT_EQ(r, untouched) << "an empty set leaves the rectangle alone";

    CxLogCurve* a = AddMember("A", {10, 40, 110, 60}, {10, 61, 110, 500});
    CxLogCurve* b = AddMember("B", {120, 30, 220, 60}, {120, 61, 220, 700});
    ASSERT_TRUE(set.GetClientRect(r));
    // Smallest left 10, common top 61, largest right 220, largest bottom 700: the two areas differ
    // in height and the gap between them is included.
    EXPECT_EQ(r, CRect(10, 61, 220, 700));
    ASSERT_TRUE(set.GetHeadRect(r));
    // The headers alone span 10,30 to 220,60. The top is then lifted by the 20 of the title, from
    // 30 to 10.
    EXPECT_EQ(r, CRect(10, 10, 220, 60)) << "raised by the title height";

    set.PositObjs(POINT{5, 7}, 640);
    // Only the top-left corner follows the given point. Right 200 and bottom 800 stay, and the
    // width 640 is merely stored, not added to the left edge.
    EXPECT_EQ(set.m_rect, CRect(5, 7, 200, 800));
    EXPECT_EQ(set.m_nPlotWidth, 640);
    EXPECT_EQ(a->m_rcHead, CRect(10, 40, 110, 60)) << "members keep their places";
    EXPECT_EQ(b->m_rcClient, CRect(120, 61, 220, 700));
}

TEST_F(CurveSet, FittingToAGraphUsesTheMembersBands)
{
    AddMember("A", {10, 40, 110, 60}, {10, 61, 110, 500});
    CLinearGraphScale scale(0, 0.0, 1.0); // one depth unit per logical unit
    CRect rect(10, 10, 300, 1010);
    set.PositObjsBy(&rect, &scale);
    EXPECT_EQ(set.m_rect, rect);
    // Rectangle top 10 plus title height 20 plus header height 20 (40 to 60) gives row 50. The
    // header's own bottom at 60 is not what counts, and with one depth unit per logical unit row
    // 50 is depth 50.
    EXPECT_FLOAT_EQ(set.m_fStartPlotDepth, 50.0f) << "below the title and the header";
    EXPECT_FLOAT_EQ(set.m_fEndPlotDepth, 1010.0f);
    EXPECT_FLOAT_EQ(set.m_fScale, 1000.0f);
}

TEST_F(CurveSet, UpdatePlotDepthWithoutALogChangesNothing)
{
    set.UpdatePlotDepth();
    // These are the defaults of a new set, read back after an update that had no log to take
    // depths from.
    EXPECT_EQ(set.m_fStartPlotDepth, 1000.0f);
    EXPECT_EQ(set.m_fEndPlotDepth, 1500.0f);

    CWellLog log;
    log.SetTable(MakeTable({"GR"}, EveryMetre({1, 2, 3})));
    set.Attach(&log);
    set.UpdatePlotDepth();
    EXPECT_EQ(set.m_fStartPlotDepth, 1000.0f);
    // Three rows one metre apart end at 1002. This end depth, down from 1500, is what proves the
    // update took place, since the log's start equals the default start of 1000.
    EXPECT_EQ(set.m_fEndPlotDepth, 1002.0f);
}

TEST_F(CurveSet, TheDepthTrackSearchGoesOneLevelBelowTheMembers)
{
    CxLogCurve* member = AddMember("GR", {}, {});
    auto* direct = dynamic_cast<CxLogDepth*>(AddMember("MD", {}, {}, CxLogDepth::classCxLogDepth));
    // Created inside the member GR, not in the set, so it lies one level below the members. The
    // search reaches this one and passes over MD, which is a member itself.
    auto* below = dynamic_cast<CxLogDepth*>(member->CreateFileA("TD", nullptr, CxLogDepth::classCxLogDepth));
    ASSERT_TRUE(direct && below);
    // Taken before the switch, so the later check compares against the value MD had and not
    // against an assumed default.
    const CString alias = direct->m_strAlias;

    set.SetDrawByDepth(false, "TIME");
    EXPECT_TRUE(set.IsDrawByTime());
    EXPECT_STREQ(below->m_strAlias, "TIME");
    EXPECT_FALSE(below->m_bDepth);
    EXPECT_TRUE(below->m_bTime);
    EXPECT_EQ(direct->m_strAlias, alias) << "a member depth track is not searched";
    EXPECT_TRUE(direct->m_bDepth);

    // The lowest bit is clear and four others are set. Switching to depth drawing must only add
    // the lowest bit, turning 0xF0 into 0xF1.
    set.m_dwFlags = 0xF0;
    set.SetDrawByDepth(true, nullptr);
    EXPECT_EQ(set.m_dwFlags, 0xF1u) << "the other bits stay";
}

// ---- drawing ----

TEST_F(CurveSet, AnEmptySetDrawsItsTitleBandOnly)
{
    set.SetTitle("Set");
    set.OnDraw(&dc);
    const std::vector<std::string> expected = {kSetTitleFill, kSetTitleFrame,
                                               "text \"Set\" at 105,15 center"};
    EXPECT_EQ(Briefs(), expected) << Listing();

    // The recorder accumulates, so without clearing it the first drawing would still be listed and
    // the empty check below would fail.
    rec->Clear();
    set.m_bDrawTitle = 0;
    set.OnDraw(&dc);
    EXPECT_TRUE(Drawn().empty()) << Listing();
}

TEST_F(CurveSet, HeadersThenTheTitleBandReachingDownToTheFirstHeader)
{
    // The first member's header starts at 50 and the second's at 20. The band must end at 50,
    // which shows that the first member in order decides and not the topmost header.
    ProbeCurve* a = AddProbeMember("A", {10, 50, 110, 70});
    AddProbeMember("B", {120, 20, 220, 70});
    // Makes the probe leave a zero-length line at its header's corner. Its place at the head of
    // the list proves that headers are drawn before the band.
    a->mark = true;
    set.DrawHead(&dc);
    const std::vector<std::string> expected = {
        "line w=0 c=000000: 10,50 10,50", // A's header, before the band
        "fill FFC864: 10,10 200,50",
        "line w=2 c=000000: 10,50 10,10 200,10 200,50",
    };
    EXPECT_EQ(Briefs(), expected) << Listing();
    EXPECT_EQ(journal, (std::vector<std::string>{"A DrawHead", "B DrawHead"}));
}

TEST_F(CurveSet, ASelectedCurveGetsNoFrameAndNoMarkers)
{
    CxLogCurve* a = AddProbeMember("A", {10, 30, 160, 70});
    set.DrawHead(&dc);
    // The unselected drawing is the reference, so no particular primitives have to be spelled out
    // for the selected one.
    const std::vector<std::string> unselected = Briefs();
    rec->Clear();
    set.Select(a);
    set.DrawHead(&dc);
    EXPECT_EQ(Briefs(), unselected) << Listing();
    // Confirms that the selection was really in force; otherwise two equal drawings would prove
    // nothing.
    EXPECT_EQ(set.GetSelCurve(), a);
}

TEST_F(CurveSet, TheStoredOnlySwitchesChangeNothingInTheDrawing)
{
    CWellLog log;
    log.SetTable(MakeTable({"GR"}, EveryMetre({10, 40, 70, 20})));
    set.Attach(&log);
    CxLogCurve* gr = AddMember("GR", {10, 30, 110, 50}, {10, 51, 110, 1051});
    gr->m_bFill = true;
    gr->m_strFillCurve = "@Left";
    set.OnDraw(&dc);
    const std::vector<std::string> on = Briefs();
    // A set without curves already draws three primitives with its title, so more than three means
    // that the curve contributed and the comparison below has something to compare.
    ASSERT_GT(on.size(), 3u);
    rec->Clear();
    set.m_bFillHead = set.m_bDrawBound = set.m_bDrawGrid = 0;
    set.OnDraw(&dc);
    EXPECT_EQ(Briefs(), on) << Listing();
}

TEST_F(CurveSet, EachMemberIsDrawnInsideItsOwnClientArea)
{
    ProbeCurve* a = AddProbeMember("A", {});
    ProbeCurve* b = AddProbeMember("B", {});
    // The two areas differ in both columns and height, so a clip shared between members or left
    // over from the first would not match the second.
    a->m_rcClient = {10, 51, 110, 400};
    b->m_rcClient = {120, 51, 220, 300};
    set.DrawClient(&dc);
    EXPECT_EQ(a->clipSeen, a->m_rcClient);
    EXPECT_EQ(b->clipSeen, b->m_rcClient);
    CRect clip;
    dc.GetClipBox(&clip);
    // B is drawn last, so a clip that was not restored would still equal B's client area here.
    EXPECT_NE(clip, b->m_rcClient) << "the clip is put back";
    EXPECT_EQ(journal, (std::vector<std::string>{"A DrawClient", "B DrawClient"}));
}

// A curve of a track and the same curve of a set, with the same rectangles
// and log, draw the same line and the same fill to a partner of the same
// name; the set's owner answers what the track's manager answers.
class SetAndTrack : public CurveTest {
protected:
    void SetUp() override
    {
        CurveTest::SetUp();
        rt = AddCurve(track, "RT", 20);
        // GR has no value at 1003 while RT has one, so the comparisons also cover a gap in the
        // curve with its fill partner continuing across it.
        Load({"GR", "RT"}, {{0, 1000, {10, 25}},
                            {0, 1001, {20, 50}},
                            {0, 1002, {30, 75}},
                            {0, 1003, {LOG_NULL_VALUE, 40}},
                            {0, 1004, {55, 60}}});
        set.Attach(&log);
        // The copies are made in the order GR, RT, so index 0 of the set is the counterpart of gr
        // in the tests below. Names are copied because fill partners are given by name.
        for (CxLogCurve* from : {gr, rt}) {
            CxLogCurve* to = set.NewCurve(nullptr);
            to->SetName(from->GetName());
            to->m_rcHead = from->m_rcHead;
            to->m_rcClient = from->m_rcClient;
        }
        // A set draws neither grid nor bounds, whatever its switches say, so the track must leave
        // them out too or its list would hold extra primitives.
        track->m_bDrawGrid = false;
        track->m_bDrawBound = false;
    }
    // Draws on a fresh backend each time, so nothing carries over between track and set. The list
    // holds the brief form of every primitive followed by the described form, and two drawings are
    // equal only if both forms agree.
    std::vector<std::string> DrawnBy(const std::function<void(CDC&)>& draw)
    {
        auto backend = std::make_shared<RecordingBackend>();
        CDC other(backend);
        draw(other);
        std::vector<std::string> out = BriefsOf(backend->Primitives());
        for (const DCRecord& r : backend->Primitives())
            out.push_back(RecordingBackend::Describe(r));
        return out;
    }

    CxLogCurve* rt = nullptr;
    CxLogDrawMgr2 set;
};

TEST_F(SetAndTrack, AMemberDrawsTheSameClientPrimitivesAsInATrack)
{
    // An empty partner means no fill target, a name means another curve, @Left means the edge and
    // a number means a fixed value. Each kind is tried on both sides.
    const struct {
        const char* name;
        bool fill;
        bool pattern;
        const char* partner;
    } cases[] = {{"line", false, false, ""},
                 {"colour fill to a partner", true, false, "RT"},
                 {"pattern fill to the left edge", true, true, "@Left"},
                 {"fill to a value", true, false, "40"}};
    for (const auto& c : cases) {
        // Both curves get the same settings in every round, and all three fields are overwritten,
        // so no case inherits anything from the one before.
        for (CxLogCurve* g : {gr, set.GetCurveAt(0)}) {
            g->m_bFill = c.fill;
            g->m_bPattern = c.pattern;
            g->m_strFillCurve = c.partner;
        }
        // the track lays out again on every draw of the plot; the manager
        // hands the track its switches, so the track is drawn on its own
        const auto inTrack = DrawnBy([this](CDC& d) { track->DrawClient(&d); });
        const auto inSet = DrawnBy([this](CDC& d) { set.DrawClient(&d); });
        // Two empty lists would compare equal, so the track's drawing has to contain something
        // first.
        ASSERT_FALSE(inTrack.empty()) << c.name;
        EXPECT_EQ(inSet, inTrack) << c.name;
    }
}

TEST_F(SetAndTrack, AMemberReadsOutAsInATrack)
{
    CxLogCurve* member = set.GetCurveAt(0);
    set.AdoptCurves();
    for (int y : {51, 53, 55, 60}) {
        CPoint span(y, y);
        CString inTrack, inSet;
        // These two calls also fill the strings that the next line compares, so the order of the
        // two checks matters.
        EXPECT_EQ(member->GetValueAt(span, inSet), gr->GetValueAt(span, inTrack)) << y;
        EXPECT_STREQ(inSet, inTrack) << y;
    }
}

// ---- mouse ----

class SetClicks : public CurveSet {
protected:
    void SetUp() override
    {
        // The mouse is read through the window attached to the device context, so it has to be
        // attached before any press is sent.
        dc.SetWindow(&wnd);
        // Two headers side by side with a gap from 160 to 170 and client areas ending at 500. A
        // press at 100,600 therefore hits neither curve.
        a = AddMember("A", {10, 30, 160, 70}, {10, 71, 160, 500});
        b = AddMember("B", {170, 30, 320, 70}, {170, 71, 320, 500});
    }
    CxLogCurve* a = nullptr;
    CxLogCurve* b = nullptr;
};

TEST_F(SetClicks, AHeaderClickSelectsItsCurveAndEmptySpaceClearsIt)
{
    EXPECT_TRUE(set.OnLDown(&dc, {200, 50}));
    EXPECT_EQ(set.GetSelCurve(), b);
    EXPECT_TRUE(set.OnLDown(&dc, {100, 50})) << "from B to A";
    EXPECT_EQ(set.GetSelCurve(), a);
    EXPECT_TRUE(set.OnLDown(&dc, {100, 600})) << "the selection cleared";
    EXPECT_EQ(set.GetSelCurve(), nullptr);
    // In empty space the answer depends on whether there was a selection to clear: true the first
    // time, false once nothing is selected.
    EXPECT_FALSE(set.OnLDown(&dc, {100, 600})) << "nothing before, nothing now";
}

TEST_F(SetClicks, OnlyTheTopAndBottomEdgesOfTheSelectedHeaderDrag)
{
    // The release point gives the edge its new place: the top goes from 30 to 20, the bottom from
    // 70 to 90. The right-hand press is at 159 because a rectangle's right edge, 160, lies outside
    // it.
    const struct {
        const char* edge;
        CPoint press;
        CPoint release;
        CRect after;
    } cases[] = {
        {"top", {85, 30}, {85, 20}, {10, 20, 160, 70}},
        {"bottom", {85, 70}, {85, 90}, {10, 30, 160, 90}},
        {"left", {10, 50}, {0, 50}, {10, 30, 160, 70}},
        {"right", {159, 50}, {200, 50}, {10, 30, 160, 70}},
    };
    for (const auto& c : cases) {
        // The top and bottom cases change the header, so each round starts again from the same
        // rectangle, with the curve selected and the update flag lowered.
        a->m_rcHead = {10, 30, 160, 70};
        set.Select(a);
        set.UpdateViewSize(false);
        wnd.calls.clear();
        // The left and right cases never read their script, so its entries would otherwise still
        // be waiting in the next round.
        wnd.script.clear();
        // The move and release are queued before the press, because a drag runs to its end inside
        // OnLDown and takes its input from this script.
        wnd.Move(c.release.x, c.release.y);
        wnd.Release(c.release.x, c.release.y);
        EXPECT_TRUE(set.OnLDown(&dc, c.press)) << c.edge;
        EXPECT_EQ(a->m_rcHead, c.after) << c.edge;
        // True for the top and bottom cases only. The same value decides whether a view update and
        // calls to the window are expected.
        const bool dragged = c.after != CRect(10, 30, 160, 70);
        EXPECT_EQ(set.IsUpdateViewSize(), dragged) << c.edge;
        EXPECT_EQ(!wnd.calls.empty(), dragged) << c.edge << ": the mouse is captured only for a drag";
        EXPECT_EQ(set.GetSelCurve(), a) << c.edge << ": a press inside the header keeps it selected";
    }
}

TEST_F(SetClicks, RightClicksAndDoubleClicksGoToTheSelectedCurveOnly)
{
    ScriptedEditor editor;
    EditorScope scope(&editor);
    EXPECT_FALSE(set.OnLDClik(&dc, {100, 50})) << "no curve selected";
    EXPECT_EQ(editor.curves, 0);
    set.Select(a);
    EXPECT_TRUE(set.OnLDClik(&dc, {100, 50}));
    EXPECT_EQ(editor.lastCurve, a);
    // The point lies in B's header, yet the double click is not passed to B. The editor count of 1
    // on the next line confirms that no second curve was opened.
    EXPECT_FALSE(set.OnLDClik(&dc, {200, 50})) << "outside the selected header";
    EXPECT_EQ(editor.curves, 1);
}

TEST_F(CurveSet, AnEmptySetAnswersNoMouseEvent)
{
    dc.SetWindow(&wnd);
    EXPECT_FALSE(set.OnLDown(&dc, {50, 50}));
    EXPECT_FALSE(set.OnRDown(&dc, {50, 50}));
    EXPECT_FALSE(set.OnLDClik(&dc, {50, 50}));
    // The handlers answer without polling the mouse at all, although a window is attached.
    EXPECT_EQ(wnd.reads, 0);
}

TEST_F(CurveSet, RightClicksAndCommandsAreOfferedToTheMembersInOrder)
{
    ProbeCurve* p1 = AddProbeMember("p1", {10, 30, 100, 50});
    ProbeCurve* p2 = AddProbeMember("p2", {110, 30, 200, 50});
    p2->rdown = true;
    // The point 0,0 is outside both headers. With nothing selected the members are asked anyway,
    // and one that accepts is enough for true.
    EXPECT_TRUE(set.OnRDown(&dc, {0, 0}));
    p2->rdown = false;
    EXPECT_FALSE(set.OnRDown(&dc, {0, 0}));

    journal.clear();
    p2->command = true;
    EXPECT_EQ(set.OnCmdMsg(43502, CN_COMMAND, nullptr, nullptr), TRUE);
    // The first member declines and the second accepts, so both appear, in the set's order.
    EXPECT_EQ(journal, (std::vector<std::string>{"p1 Command 43502", "p2 Command 43502"}));
    // The second member would still accept a command, so the refusal comes from the notification
    // code, which is not passed on as a command.
    EXPECT_EQ(set.OnCmdMsg(43502, CN_EVENT, nullptr, nullptr), FALSE);

    journal.clear();
    CCmdUI ui(43501);
    p1->update = true;
    EXPECT_EQ(set.OnCmdMsg(43501, CN_UPDATE_COMMAND_UI, &ui, nullptr), TRUE);
    EXPECT_FALSE(ui.m_bContinueRouting);
    // The first member accepts, which ends the search: the second is never asked and routing
    // stops.
    EXPECT_EQ(journal, (std::vector<std::string>{"p1 UpdateCommand"}));

    journal.clear();
    set.Select(p1);
    set.OnRDown(&dc, {0, 0});
    // The first member declines this click, as it did above, and even so the second is not asked
    // while a selection exists.
    EXPECT_EQ(journal, (std::vector<std::string>{"p1 RDown"})) << "the selected curve alone";
}

// ---- readout ----

TEST_F(CurveSet, TheReadoutIsAlwaysEmptyAndFalseOnlyForADraggedRectangle)
{
    ProbeCurve* p = AddProbeMember("p", {10, 30, 100, 50});
    // Gives the member an answer that would show up in the text if the set ever asked for it.
    p->value = "GR=1";
    dc.SetWindow(&wnd);
    // Filled beforehand, and again before each later call, so that an empty result proves the text
    // was cleared and not just left alone.
    CString text = "old";
    CPoint pt(50, 300);
    EXPECT_TRUE(set.GetValueAt(pt, text, &dc)) << "button up";
    EXPECT_STREQ(text, "");
    text = "old";
    EXPECT_TRUE(set.GetValueAt(pt, text, nullptr));
    EXPECT_STREQ(text, "");

    wnd.lbutton = true;
    // The drag goes up and to the left, from 50,300 to 20,250, so the top-left corner is the
    // release point and the change to the passed point becomes visible.
    wnd.Move(20, 250);
    wnd.Release(20, 250);
    text = "old";
    EXPECT_FALSE(set.GetValueAt(pt, text, &dc));
    EXPECT_STREQ(text, "");
    EXPECT_EQ(pt, CPoint(20, 250)) << "the point moves to the rectangle's top-left";
    EXPECT_TRUE(p->queries.empty()) << "no member is asked";
}

// ---- the columns a painter may paint apart ----

/// The bundled curve set's plan: a depth member, then gamma ray over SP and
/// neutron over density, their client areas side by side from row 91.
struct BundledSet {
    BundledSet()
    {
        set.m_rect = CRect(10, 10, 470, 1092);
        // Headers fill rows 30 to 90 and all client areas start at 91. GR and SP share one client
        // area, as do NPHI and RHOB, with their headers stacked above it, so five members give
        // three columns.
        depth = Add("DEPTH", {10, 30, 70, 90}, {10, 91, 70, 1091}, CxLogDepth::classCxLogDepth);
        gr = Add("GR", {70, 60, 270, 90}, {70, 91, 270, 1091});
        sp = Add("SP", {70, 30, 270, 60}, {70, 91, 270, 1091});
        nphi = Add("NPHI", {270, 60, 470, 90}, {270, 91, 470, 1091});
        rhob = Add("RHOB", {270, 30, 470, 60}, {270, 91, 470, 1091});
    }
    CxLogCurve* Add(const char* name, CRect head, CRect client,
                    const char* className = CxLogCurve::classCxLogCurve)
    {
        auto* c = dynamic_cast<CxLogCurve*>(set.m_curves.CreateFileA(name, nullptr, className));
        c->m_rcHead = head;
        c->m_rcClient = client;
        return c;
    }
    CxLogDrawMgr2 set;
    CxLogCurve* depth = nullptr;
    CxLogCurve* gr = nullptr;
    CxLogCurve* sp = nullptr;
    CxLogCurve* nphi = nullptr;
    CxLogCurve* rhob = nullptr;
};

TEST(CurveSetColumns, MembersWhoseAreasOverlapShareAColumnLeftToRight)
{
    BundledSet b;
    // a late member overlapping the right column widens it, one touching a
    // column's right edge (where its clip ends) does not join it, and one
    // without a client area draws nothing there
    CxLogCurve* wide = b.Add("PEF", {400, 30, 520, 60}, {400, 91, 520, 1091});
    // Starts exactly at 520, where the column widened by PEF now ends. Sharing just that edge is
    // no overlap, so it opens a fourth column.
    CxLogCurve* beside = b.Add("DT", {520, 60, 600, 90}, {520, 91, 600, 1091});
    b.Add("CALI", {10, 30, 70, 60}, {});
    std::vector<CurveSetColumn> columns;
    ASSERT_TRUE(b.set.PaintColumns(columns));
    // Must stop the test on a mismatch, because the loop below indexes a table of exactly four
    // entries.
    ASSERT_EQ(columns.size(), 4u);
    const struct {
        CRect client;
        std::vector<CxLogCurve*> members;
    } expected[] = {{{10, 91, 70, 1091}, {b.depth}},
                    {{70, 91, 270, 1091}, {b.gr, b.sp}},
                    {{270, 91, 520, 1091}, {b.nphi, b.rhob, wide}},
                    {{520, 91, 600, 1091}, {beside}}};
    for (size_t i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(columns[i].client, expected[i].client) << "column " << i;
        EXPECT_EQ(columns[i].members, expected[i].members) << "column " << i << ", in the set's order";
    }
}

TEST(CurveSetColumns, NoColumnsWherePaintingThemApartCouldDrawOtherwise)
{
    // Every entry spoils one condition of a plan that is otherwise accepted, so a refusal can be
    // traced to that one change.
    const struct {
        const char* what;
        std::function<void(BundledSet&)> change;
    } cases[] = {
        {"a client area starting on another row", [](BundledSet& b) { b.rhob->m_rcClient.top = 92; }},
        {"a header reaching into the client areas", [](BundledSet& b) { b.gr->m_rcHead.bottom = 95; }},
        {"a header too short for its title", [](BundledSet& b) { b.gr->m_rcHead.top = 70; }},
        {"a title in a larger font", [](BundledSet& b) { b.sp->m_lfHead.lfHeight = -40; }},
        {"a pen sample wider than the gap below it", [](BundledSet& b) { b.gr->m_pen.width = 6; }},
        {"a turned curve title too long for its header",
         [](BundledSet& b) {
             // Escapement counts tenths of a degree, so 900 turns the title upright and its length
             // has to fit the header's height, here only 30 rows (60 to 90).
             b.nphi->m_lfHead.lfEscapement = 900;
             b.nphi->m_strAlias = "NEUTRON POROSITY";
         }},
        {"a depth title turned too long for its header",
         [](BundledSet& b) { b.depth->m_strAlias = "MEASURED DEPTH"; }},
        {"a fill with a pattern",
         [](BundledSet& b) {
             b.nphi->m_bFill = true;
             b.nphi->m_bPattern = true;
         }},
        {"a title band down to the client areas", [](BundledSet& b) { b.set.m_nTitleHeight = 85; }},
        {"a member of a class whose header the set does not know",
         [](BundledSet& b) {
             // The same rectangles are accepted for an ordinary curve in the test above, so here
             // the class alone causes the refusal.
             b.Add("p", {10, 30, 70, 60}, {}, ProbeCurve::classProbeCurve);
         }},
        {"no member with a client area",
         [](BundledSet& b) {
             for (int i = 0; i < b.set.GetCurveCount(); ++i)
                 b.set.GetCurveAt(i)->m_rcClient = CRect();
         }},
    };
    std::vector<CurveSetColumn> columns;
    // The temporary set ends with this statement, so afterwards only the number of columns is used
    // and not the member pointers inside them.
    ASSERT_TRUE(BundledSet().set.PaintColumns(columns)) << "the bundled plan";
    EXPECT_EQ(columns.size(), 3u);
    for (const auto& c : cases) {
        // A new set for each case keeps the changes from adding up.
        BundledSet b;
        c.change(b);
        // Starts with one column in the list, so the empty check shows that a refusal clears what
        // the caller passed in.
        columns.assign(1, CurveSetColumn{});
        EXPECT_FALSE(b.set.PaintColumns(columns)) << c.what;
        EXPECT_TRUE(columns.empty()) << c.what;
    }
    // without a title band there is none to reach down
    BundledSet b;
    // From the set's top at 10 this height would reach row 95, past the client areas' start at 91.
    // The same value is refused above while the title is drawn.
    b.set.m_nTitleHeight = 85;
    b.set.m_bDrawTitle = 0;
    EXPECT_TRUE(b.set.PaintColumns(columns));
}

} // namespace
