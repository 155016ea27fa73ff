// The track's model: defaults, the stripes of its curves, and the routing
// of clicks, commands and value queries.
#include "PlotFixture.h"

namespace {

// The head starts 150 wide and the client 100, so the two do not line up until a layout or
// SetWidth writes both. The last check asks a track with a null manager, which has to answer false
// rather than reach through the pointer.
TEST(TrackDefaults, MatchTheDocumentedValues)
{
    CxLogTrack t;
    EXPECT_EQ(t.m_pMgr, nullptr);
    EXPECT_EQ(t.m_nValueScaleNum, 5);
    EXPECT_FALSE(t.m_bDrawLogScale);
    EXPECT_FALSE(t.m_bDrawLine1);
    EXPECT_FALSE(t.m_bDrawLine2);
    EXPECT_TRUE(t.m_bDrawLine3);
    EXPECT_TRUE(t.m_bDrawScaleLine);
    EXPECT_EQ(t.m_fLog10LeftScale, 2.0f);
    EXPECT_EQ(t.m_fLog10RightScale, 2000.0f);
    EXPECT_TRUE(t.m_bDrawHead);
    EXPECT_TRUE(t.m_bDrawBound);
    EXPECT_TRUE(t.m_bDrawGrid);
    EXPECT_EQ(t.m_rcHead, CRect(0, 0, 150, 100));
    EXPECT_EQ(t.m_rcClient, CRect(0, 0, 100, 100));
    EXPECT_FALSE(t.IsSelected()) << "no manager";
}

// ---- measure and place ----

TEST(TrackLayout, MeasureSumsTheStripesButNeverAnswersBelowTwenty)
{
    struct Case {
        std::vector<int> heights;
        int measured;
    };
    // The floor of twenty applies to the sum, not to each stripe: 5 and 10 add up to 15 and answer
    // 20, while 30, 20 and 25 answer their plain sum of 75.
    const Case cases[] = {{{}, 20}, {{5, 10}, 20}, {{10, 10}, 20}, {{25}, 25}, {{30, 20, 25}, 75}};
    for (const Case& c : cases) {
        CxLogTrack t;
        for (int h : c.heights)
            static_cast<CxLogCurve*>(t.CreateFileA("c", nullptr, "CxLogCurve"))->SetHeadHeight(h);
        EXPECT_EQ(t.PositObjs(true), c.measured) << c.heights.size() << " curves";
    }
}

// Measuring has a side effect that code walking the curves relies on: it rewrites both links of
// every curve, including the null at either end.
TEST(TrackLayout, MeasureChainsTheCurvesInChildOrder)
{
    CxLogTrack t;
    CxLogCurve* c[3];
    // The loop variable is a reference to the pointer, so the assignment fills the array itself.
    for (auto*& p : c)
        p = static_cast<CxLogCurve*>(t.CreateFileA("c", nullptr, "CxLogCurve"));
    // Left in place, this link would close the chain into a ring, and a walk along m_pNext would
    // not end. The measure therefore has to write the last curve's null too, not just join
    // neighbours.
    c[2]->m_pNext = c[0]; // stale link from an earlier order
    t.PositObjs(true);
    EXPECT_EQ(c[0]->m_pPrev, nullptr);
    EXPECT_EQ(c[0]->m_pNext, c[1]);
    EXPECT_EQ(c[1]->m_pPrev, c[0]);
    EXPECT_EQ(c[1]->m_pNext, c[2]);
    EXPECT_EQ(c[2]->m_pPrev, c[1]);
    EXPECT_EQ(c[2]->m_pNext, nullptr);
}

// The first child lies lowest, and each later one sits on the stripe before it. The placing pass
// also hands every curve the track's client, manager and owner, and it answers 0 because only
// measuring returns a height.
TEST(TrackLayout, PlaceStacksStripesUpwardsFromTheHeadBottom)
{
    CxLogDrawMgr mgr;
    CxLogTrack t;
    t.m_rcHead = CRect(5, 40, 105, 130);
    t.m_rcClient = CRect(5, 131, 105, 900);
    t.m_pMgr = &mgr;
    const int heights[3] = {30, 20, 25};
    CxLogCurve* c[3];
    for (int i = 0; i < 3; ++i) {
        c[i] = static_cast<CxLogCurve*>(t.CreateFileA("c", nullptr, "CxLogCurve"));
        c[i]->SetHeadHeight(heights[i]);
    }
    EXPECT_EQ(t.PositObjs(false), 0);
    // From the head's bottom at 130, the heights 30, 20 and 25 give tops at 100, 80 and 55. The
    // head starts at 40, so 15 rows stay free above the last stripe.
    const CRect stripes[3] = {{5, 100, 105, 130}, {5, 80, 105, 100}, {5, 55, 105, 80}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c[i]->m_rcHead, stripes[i]) << i;
        EXPECT_EQ(c[i]->m_rcClient, t.m_rcClient);
        EXPECT_EQ(c[i]->m_pMgr, &mgr);
        EXPECT_EQ(c[i]->m_pTrack, &t);
    }
}

// The left edge stays and the right one moves: 10 + 90 = 100. The curve starts with edges that
// disagree with the track's, which shows that its x values are copied from the track while its own
// top and bottom are kept.
TEST(TrackLayout, SetWidthGivesEveryCurveTheTrackEdgesAndKeepsItsHeight)
{
    CxLogTrack t;
    t.m_rcHead = CRect(10, 30, 160, 70);
    t.m_rcClient = CRect(10, 71, 160, 1071);
    auto* c = static_cast<CxLogCurve*>(t.CreateFileA("c", nullptr, "CxLogCurve"));
    c->m_rcHead = CRect(0, 45, 7, 60);
    c->m_rcClient = CRect(3, 71, 9, 500);
    t.SetWidth(90);
    EXPECT_EQ(t.m_rcHead, CRect(10, 30, 100, 70));
    EXPECT_EQ(t.m_rcClient, CRect(10, 71, 100, 1071));
    EXPECT_EQ(c->m_rcHead, CRect(10, 45, 100, 60));
    EXPECT_EQ(c->m_rcClient, CRect(10, 71, 100, 500));
    EXPECT_EQ(t.GetWidth(), 90);
}

TEST(TrackLayout, UpdateMgrHandsTheOwnersToEveryCurve)
{
    CxLogDrawMgr mgr;
    CxLogTrack t;
    t.m_pMgr = &mgr;
    auto* c = static_cast<CxLogCurve*>(t.CreateFileA("c", nullptr, "CxLogDepth"));
    t.UpdateMgr();
    EXPECT_EQ(c->m_pMgr, &mgr);
    EXPECT_EQ(c->m_pTrack, &t);
}

// ---- clicks ----

// Track A (10..160) filled by one 40-high curve, B (160..260) without
// curves, C (260..360) with a 10-high curve at the bottom of its head.
class TrackClicks : public PlotTest {
protected:
    void SetUp() override
    {
        a = AddTrack(150);
        b = AddTrack(100);
        c = AddTrack(100);
        ca = AddCurve(a, "A", 40);
        cc = AddCurve(c, "C", 10);
        // The layout has to run before any press, since the hit tests read the rectangles it
        // writes. Track A's 40-high curve sets the head height for all three tracks, 30 to 70.
        mgr.PositObjs();
        // The points in the tests below are written for exactly these rectangles, so a changed
        // layout stops here instead of failing every row.
        ASSERT_EQ(a->m_rcHead, CRect(10, 30, 160, 70));
        ASSERT_EQ(cc->m_rcHead, CRect(260, 60, 360, 70));
    }
    CxLogTrack* a = nullptr;
    CxLogTrack* b = nullptr;
    CxLogTrack* c = nullptr;
    CxLogCurve* ca = nullptr;
    CxLogCurve* cc = nullptr;
};

// With the head's top at 30, the band that selects the track takes y 24 to 34, both included. It
// is tried before the stripes, so curve A, which fills the head, is only reached from y 35 down.
TEST_F(TrackClicks, LeftPressBandsSelectTheTrackOrACurve)
{
    struct Case {
        int track; // 0 a, 1 b, 2 c
        CPoint pt;
        bool handled;
        const char* selected; // "track", "curve" or ""
    };
    const Case cases[] = {
        {0, {85, 24}, true, "track"},                                // 6 above the top
        {0, {85, 23}, false, ""},      {0, {85, 34}, true, "track"}, // 4 below
        {0, {85, 35}, true, "curve"}, // 5 below leaves the band: the stripe takes it
        {0, {9, 30}, false, ""},      // left of the band
        {0, {160, 30}, false, ""},    // the right edge is outside
        {0, {85, 69}, true, "curve"},  {0, {85, 70}, false, ""}, // between head and client
        {0, {85, 300}, false, ""},                               // the client selects nothing
        {1, {200, 65}, true, "track"}, // a head without curves selects the track anywhere
        {2, {300, 45}, true, "track"}, // the empty part above the stripes is the track's
        {2, {300, 36}, true, "track"}, // just below the top band too
        {2, {300, 65}, true, "curve"},
    };
    CxLogTrack* tracks[3] = {a, b, c};
    CxLogCurve* curves[3] = {ca, nullptr, cc};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "track " << k.track << " at " << k.pt.x << "," << k.pt.y);
        // The typed null picks the track overload of Select. Each row starts with no selection, so
        // what an earlier press left cannot pass for this row's result.
        mgr.Select(static_cast<CxLogTrack*>(nullptr));
        EXPECT_EQ(tracks[k.track]->OnLDown(&dc, k.pt), k.handled);
        const std::string sel = k.selected;
        EXPECT_EQ(mgr.GetSelTrack(), sel == "track" ? tracks[k.track] : nullptr);
        EXPECT_EQ(mgr.GetSelCurve(), sel == "curve" ? curves[k.track] : nullptr);
    }
}

TEST_F(TrackClicks, SelectingACurveAsksTheViewToResize)
{
    EXPECT_FALSE(mgr.IsUpdateViewSize());
    EXPECT_TRUE(a->OnLDown(&dc, CPoint(85, 50)));
    EXPECT_TRUE(mgr.IsUpdateViewSize());
    // The request stays raised until someone lowers it, so it is cleared here to judge the next
    // press alone.
    mgr.UpdateViewSize(false);
    EXPECT_TRUE(b->OnLDown(&dc, CPoint(200, 50)));
    EXPECT_FALSE(mgr.IsUpdateViewSize()) << "selecting a track does not";
}

// This band is not the one for a single press: it takes y 20 to 33 against 24 to 34. At y 34 a
// press still selects the track, while a double click goes to the curve, and only if that curve is
// already selected.
TEST_F(TrackClicks, DoubleClickBandOpensTheTrackPropertiesElseTheSelectedCurve)
{
    ScriptedEditor editor;
    // The scope is given the editor's address, so the editor is declared first and is destroyed
    // after it.
    EditorScope scope(&editor);
    struct Case {
        CPoint pt;
        bool curveSelected;
        bool handled;
        int trackEdits;
        int curveEdits;
    };
    const Case cases[] = {
        {{85, 20}, false, true, 1, 0},  // 10 above the top
        {{85, 19}, false, false, 0, 0}, // beyond the reach
        {{85, 33}, false, true, 1, 0},  // 3 below
        {{85, 34}, false, false, 0, 0}, // 4 below: not the band, and no curve selected
        {{85, 34}, true, true, 0, 1},   // the selected curve's header takes it
        {{85, 300}, true, false, 0, 0}, // in the client, outside the curve's header
        {{170, 25}, true, false, 0, 0}, // another track's band
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << k.pt.x << "," << k.pt.y << (k.curveSelected ? " curve selected" : ""));
        // One editor serves every row, so its counts start again from zero.
        editor.tracks = editor.curves = 0;
        if (k.curveSelected)
            mgr.Select(ca);
        else
            mgr.Select(a);
        EXPECT_EQ(a->OnLDClik(&dc, k.pt), k.handled);
        EXPECT_EQ(editor.tracks, k.trackEdits);
        EXPECT_EQ(editor.curves, k.curveEdits);
    }
}

TEST_F(TrackClicks, DoubleClickWithoutAnEditorOrOnCancelIsNotHandled)
{
    // No editor is installed yet at this point. The later cancel gives the same false, and only
    // the editor's count tells the two apart. The point lies 5 above the head's top, inside the
    // band.
    EXPECT_FALSE(a->OnLDClik(&dc, CPoint(85, 25)));
    ScriptedEditor editor;
    editor.answer = false;
    EditorScope scope(&editor);
    EXPECT_FALSE(a->OnLDClik(&dc, CPoint(85, 25)));
    EXPECT_EQ(editor.tracks, 1);
}

// ---- properties ----

TEST_F(PlotTest, ConfirmedTrackPropertiesLayThePlotOutAgainAndMarkItModified)
{
    CxLogTrack* t = AddTrack(100);
    mgr.PositObjs();
    ScriptedEditor editor;
    // The edit changes the manager's scale rather than the track, so the new client height can
    // only come from laying the whole plot out again.
    editor.onTrack = [](CxLogTrack& track) { track.m_pMgr->m_fScale = 250; };
    EditorScope scope(&editor);

    // Cancel is tried first because a confirmed edit raises both flags, and these checks need them
    // still down.
    editor.answer = false;
    EXPECT_FALSE(t->OnProperties());
    EXPECT_FALSE(mgr.IsModified());
    EXPECT_FALSE(mgr.IsUpdateViewSize());
    EXPECT_EQ(t->m_rcClient.Height(), 1000) << "cancel lays nothing out";

    editor.answer = true;
    EXPECT_TRUE(t->OnProperties());
    EXPECT_EQ(editor.lastTrack, t);
    EXPECT_TRUE(mgr.IsModified());
    EXPECT_TRUE(mgr.IsUpdateViewSize());
    // The client was 1000 high at the default scale of 500, which is 500 depth units. At 250 the
    // same span takes 500 * 1000 / 250 = 2000.
    EXPECT_EQ(t->m_rcClient.Height(), 2000);
}

TEST(TrackProperties, WithoutAnEditorNothingOpens)
{
    CxLogTrack t;
    EXPECT_FALSE(t.OnProperties());
    ScriptedEditor editor;
    EditorScope scope(&editor);
    // Confirming normally marks the manager modified and lays the plot out, so this path has to
    // step over both when the manager is null.
    EXPECT_TRUE(t.OnProperties()) << "a track without a manager changes only itself";
}

// ---- routing ----

class TrackRouting : public PlotTest {
protected:
    void SetUp() override
    {
        t = AddTrack(100);
        p1 = AddProbe(t, "p1", 20);
        p2 = AddProbe(t, "p2", 20);
        mgr.PositObjs(); // head 30..70, client 71..1071
    }
    CxLogTrack* t = nullptr;
    ProbeCurve* p1 = nullptr;
    ProbeCurve* p2 = nullptr;
};

TEST_F(TrackRouting, CommandsGoToTheFirstSelectedCurveOnly)
{
    // Both curves are willing to take the command, so the false below comes from the missing
    // selection and not from a refusal.
    p1->command = p2->command = true;
    EXPECT_FALSE(t->OnCommand(43500));
    EXPECT_TRUE(journal.empty());

    // The second curve is selected to show that the selection decides, not the child order; p1
    // never appears in the journal.
    mgr.Select(static_cast<CxLogCurve*>(p2));
    EXPECT_TRUE(t->OnCommand(43500));
    p2->command = false;
    EXPECT_FALSE(t->OnCommand(43501)) << "the selected curve's answer stands";
    EXPECT_EQ(journal, (std::vector<std::string>{"p2 Command 43500", "p2 Command 43501"}));
}

// Unlike commands, state queries ignore the selection. The first call finds no taker and asks both
// curves; the second stops at p1, which makes three journal entries rather than four.
TEST_F(TrackRouting, CommandStateIsOfferedToEveryCurveUntilOneTakesIt)
{
    CCmdUI ui;
    EXPECT_FALSE(t->OnUpdateCommand(&ui));
    p1->update = true;
    p2->update = true;
    EXPECT_TRUE(t->OnUpdateCommand(&ui));
    EXPECT_EQ(journal,
              (std::vector<std::string>{"p1 UpdateCommand", "p2 UpdateCommand", "p1 UpdateCommand"}));
}

TEST_F(TrackRouting, RightClickIsOfferedInsideTheTrackOnly)
{
    p2->rdown = true;
    EXPECT_FALSE(t->OnRDown(&dc, CPoint(500, 50)));
    EXPECT_TRUE(journal.empty());
    // This point lies in the client, so the offer is not limited to the head. p1 is asked first
    // and declines, and p2's answer becomes the track's.
    EXPECT_TRUE(t->OnRDown(&dc, CPoint(50, 500)));
    EXPECT_EQ(journal, (std::vector<std::string>{"p1 RDown", "p2 RDown"}));
}

TEST_F(TrackRouting, IsSelectedFollowsTheManager)
{
    EXPECT_FALSE(t->IsSelected());
    mgr.Select(t);
    EXPECT_TRUE(t->IsSelected());
    CxLogTrack* other = AddTrack(10);
    // No layout has run since this track was added, so the manager is set by hand. Without it the
    // false below could come from the null manager instead of from the selection.
    other->m_pMgr = &mgr;
    EXPECT_FALSE(other->IsSelected());
}

TEST_F(TrackRouting, APointQueryAsksOnlyInsideTheClientAndStopsAtTheFirstAnswer)
{
    p1->value = "x";
    p2->value = "y";
    CString text;
    // This point is within the track but in its head (30 to 70), above the client that starts at
    // 71.
    CPoint outside(50, 40);
    EXPECT_FALSE(t->GetValueAt(outside, text, nullptr));
    EXPECT_TRUE(journal.empty());

    CPoint inside(50, 300);
    EXPECT_TRUE(t->GetValueAt(inside, text, nullptr));
    EXPECT_STREQ(text, "x");
    // A curve receives a vertical range packed into a point, with the start height in x and the
    // end height in y. A single point becomes a range of no length, so y 300 arrives as (300,
    // 300).
    EXPECT_EQ(p1->queries.at(0), CPoint(300, 300));
    EXPECT_TRUE(p2->queries.empty());
}

TEST_F(TrackRouting, ASpanQueryAsksEveryCurveWhereverItLies)
{
    p1->value = "";
    p2->value = "y";
    CString text = "pre:";
    // Both points lie right of the track and above its head. Given an end, the track skips the
    // client test and passes on only the two heights, 5 and 9.
    CPoint start(500, 5);
    CPoint end(600, 9);
    EXPECT_TRUE(t->GetValueAt(start, text, &end));
    EXPECT_STREQ(text, "pre:y") << "the track appends; clearing is the manager's";
    EXPECT_EQ(p1->queries.at(0), CPoint(5, 9));
    EXPECT_EQ(p2->queries.at(0), CPoint(5, 9));

    p2->value = "";
    EXPECT_FALSE(t->GetValueAt(start, text, &end));
}

TEST_F(TrackRouting, InitialiseReachesEveryCurveInOrder)
{
    t->OnInitialize();
    // The journal is compared entry by entry, so a curve that is skipped, repeated or out of turn
    // fails.
    EXPECT_EQ(journal, (std::vector<std::string>{"p1 Initialize", "p2 Initialize"}));
}

} // namespace
