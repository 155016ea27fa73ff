// The header drags: a selected track carried to another place in the row,
// a selected curve carried into another track, with the manager's moves
// under them and what becomes of fills.
#include "PlotFixture.h"

#include "plot/HeaderDrag.h"

#include <string>
#include <vector>

namespace {

// Track A (10..160) holds GR, B (160..260) RHOB and NPHI, D (260..360) the
// depth scale; the header band is 30..70, RHOB's stripe 50..70, NPHI's 30..50.
class HeaderDrag : public PlotTest {
protected:
    void SetUp() override
    {
        dc.SetWindow(&wnd);
        a = AddTrack(150);
        b = AddTrack(100);
        d = AddTrack(100);
        gr = AddCurve(a, "GR", 40);
        rhob = AddCurve(b, "RHOB", 20);
        nphi = AddCurve(b, "NPHI", 20);
        depth = AddCurve(d, "DEPTH", 40, CxLogDepth::classCxLogDepth);
        mgr.UpdateMgr();
        mgr.PositObjs();
        ASSERT_EQ(a->m_rcHead, CRect(10, 30, 160, 70));
        ASSERT_EQ(rhob->m_rcHead, CRect(160, 50, 260, 70));
    }
    /// The tracks by their first curve's name, left to right.
    std::string Order() const
    {
        std::string s;
        for (int i = 0; i < mgr.GetTrackCount(); ++i) {
            CxLogTrack* t = mgr.GetTrack(i);
            s += (i ? " " : "") + std::string(t->GetCurveCount() ? t->GetCurve(0)->GetName() : "-");
        }
        return s;
    }
    /// The rectangles drawn, as "left..right" of each.
    std::vector<std::string> MarksX() const
    {
        std::vector<std::string> out;
        for (const DCRecord& r : Drawn())
            out.push_back(std::to_string(r.rect.left) + ".." + std::to_string(r.rect.right));
        return out;
    }
    ScriptedWnd wnd;
    CxLogTrack* a = nullptr;
    CxLogTrack* b = nullptr;
    CxLogTrack* d = nullptr;
    CxLogCurve* gr = nullptr;
    CxLogCurve* rhob = nullptr;
    CxLogCurve* nphi = nullptr;
    CxLogCurve* depth = nullptr;
};

// ---- the manager's moves ----

TEST_F(HeaderDrag, MovingATrackReordersTheRowAndLaysItOutAgain)
{
    struct Case {
        int from;
        int to;
        bool moves;
        const char* order;
        std::vector<int> lefts;
    };
    const Case cases[] = {
        {0, 1, true, "RHOB GR DEPTH", {10, 110, 260}},  {0, 2, true, "RHOB DEPTH GR", {10, 110, 210}},
        {0, 9, true, "RHOB DEPTH GR", {10, 110, 210}},  {2, 0, true, "DEPTH GR RHOB", {10, 110, 260}},
        {1, 2, true, "GR DEPTH RHOB", {10, 160, 260}},  {2, 1, true, "GR DEPTH RHOB", {10, 160, 260}},
        {1, 1, false, "GR RHOB DEPTH", {10, 160, 260}}, {2, -3, true, "DEPTH GR RHOB", {10, 110, 260}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        // put the row back as the fixture built it
        mgr.MoveTrack(a, 0);
        mgr.MoveTrack(b, 1);
        ASSERT_EQ(Order(), "GR RHOB DEPTH");
        mgr.UpdateViewSize(false);
        EXPECT_EQ(mgr.MoveTrack(mgr.GetTrack(c.from), c.to), c.moves);
        EXPECT_EQ(Order(), c.order);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(mgr.GetTrack(i)->m_rcHead.left, c.lefts[static_cast<size_t>(i)]) << i;
            EXPECT_EQ(mgr.GetTrack(i)->m_rcClient.left, c.lefts[static_cast<size_t>(i)]) << i;
            // the curves and the depth scale go with their tracks
            EXPECT_EQ(mgr.GetTrack(i)->GetCurve(0)->m_rcHead.left, c.lefts[static_cast<size_t>(i)]) << i;
        }
        EXPECT_EQ(mgr.IsUpdateViewSize(), c.moves);
    }
    CxLogDrawMgr other;
    EXPECT_FALSE(mgr.MoveTrack(other.NewTrack(nullptr), 0)) << "a track of another plot";
    EXPECT_FALSE(mgr.MoveTrack(nullptr, 0));
}

TEST_F(HeaderDrag, MovingACurveKeepsItsPropertiesAndRestacksBothTracks)
{
    gr->m_fLeft = 15;
    gr->m_fRight = 150;
    gr->m_pen.color = RGB(0, 128, 0);
    gr->m_strAlias = "Gamma";
    ASSERT_TRUE(mgr.MoveCurve(gr, b));
    ASSERT_EQ(b->GetCurveCount(), 3);
    EXPECT_EQ(b->GetCurve(2), gr) << "last: the top of the header stack";
    EXPECT_EQ(a->GetCurveCount(), 0);
    EXPECT_EQ(gr->m_pTrack, b);
    EXPECT_EQ(gr->m_fLeft, 15);
    EXPECT_EQ(gr->m_fRight, 150);
    EXPECT_EQ(gr->m_pen.color, RGB(0, 128, 0));
    EXPECT_EQ(gr->m_strAlias, "Gamma");
    // B's stack is now 80 high, which the whole band follows
    EXPECT_EQ(gr->m_rcHead, CRect(160, 30, 260, 70));
    EXPECT_EQ(nphi->m_rcHead, CRect(160, 70, 260, 90));
    EXPECT_EQ(b->m_rcHead, CRect(160, 30, 260, 110));
    EXPECT_EQ(a->m_rcClient.top, 111);
    EXPECT_TRUE(mgr.IsUpdateViewSize());
}

TEST_F(HeaderDrag, ACurveGoesOnlyIntoAnotherTrackThatIsNoDepthTrack)
{
    struct Case {
        const char* what;
        CxLogCurve* curve;
        CxLogTrack* to;
    };
    CxLogDrawMgr other;
    CxLogTrack* foreign = other.NewTrack(nullptr);
    const Case cases[] = {
        {"into its own track", gr, a},        {"into the depth track", gr, d},
        {"the depth scale itself", depth, a}, {"into another plot's track", gr, foreign},
        {"into no track", gr, nullptr},       {"no curve", nullptr, b},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(mgr.MoveCurve(c.curve, c.to));
        EXPECT_EQ(a->GetCurveCount(), 1);
        EXPECT_EQ(b->GetCurveCount(), 2);
        EXPECT_EQ(d->GetCurveCount(), 1);
    }
    EXPECT_FALSE(CxLogDrawMgr::TakesCurves(*d));
    EXPECT_TRUE(CxLogDrawMgr::TakesCurves(*a));
}

TEST_F(HeaderDrag, AFillWhosePartnerIsLeftBehindIsSwitchedOffOnEitherSide)
{
    struct Case {
        const char* what;
        const char* movedPartner; ///< RHOB's fill, RHOB being moved into A
        const char* nphiPartner;  ///< NPHI's fill, NPHI staying in B
        bool movedKeeps;
        bool nphiKeeps;
    };
    const Case cases[] = {
        {"against the curve left behind", "NPHI", "RHOB", false, false},
        {"to the edges", "@Left", "@right", true, true},
        {"to baselines", "0.45", "-1.5", true, true},
        {"against a curve of that name in the new track", "GR", "", true, false},
        {"against a curve in neither track", "CALI", "CALI", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (rhob->GetParent() != b) {
            ASSERT_TRUE(mgr.MoveCurve(rhob, b));
        }
        rhob->m_bFill = true;
        rhob->m_strFillCurve = c.movedPartner;
        nphi->m_bFill = *c.nphiPartner != 0;
        nphi->m_strFillCurve = c.nphiPartner;
        ASSERT_TRUE(mgr.MoveCurve(rhob, a));
        EXPECT_EQ(rhob->m_bFill, c.movedKeeps);
        EXPECT_EQ(rhob->m_strFillCurve, c.movedKeeps ? c.movedPartner : "")
            << "no name of a curve not beside it";
        EXPECT_EQ(nphi->m_bFill, c.nphiKeeps && *c.nphiPartner);
        EXPECT_EQ(nphi->m_strFillCurve, c.nphiKeeps ? c.nphiPartner : "");
    }
}

TEST_F(HeaderDrag, TheFillsOfACurveOfTheSameNameLeftBehindStay)
{
    CxLogCurve* twin = AddCurve(b, "RHOB", 20); // a second curve of the column
    nphi->m_bFill = true;
    nphi->m_strFillCurve = "RHOB";
    mgr.UpdateMgr();
    mgr.PositObjs();
    ASSERT_TRUE(mgr.MoveCurve(twin, a));
    EXPECT_TRUE(nphi->m_bFill);
    EXPECT_EQ(nphi->m_strFillCurve, "RHOB");
}

// ---- the drags ----

TEST_F(HeaderDrag, DraggingTheSelectedTrackPastACentreMovesItThereWithAMark)
{
    mgr.Select(a);
    wnd.Move(87, 50);  // within the start distance: no mark yet
    wnd.Move(150, 50); // begun, but B's centre (210) not passed
    wnd.Move(220, 50); // past B's centre: the mark at D's left edge
    wnd.Move(330, 50); // past D's centre: the mark at the row's right end
    wnd.Release(330, 50);
    EXPECT_TRUE(mgr.OnLDown(&dc, CPoint(85, 50)));
    EXPECT_EQ(Order(), "RHOB DEPTH GR");
    EXPECT_EQ(a->m_rcHead.left, 210);
    EXPECT_EQ(mgr.GetSelTrack(), a) << "the track stays selected";
    EXPECT_EQ(mgr.LastPressDrag(), CxLogDrawMgr::PressDrag::MoveTrack);
    EXPECT_TRUE(mgr.IsUpdateViewSize());
    // each mark is drawn once to show it and once to wipe it
    EXPECT_EQ(MarksX(), (std::vector<std::string>{"258..262", "258..262", "358..362", "358..362"}))
        << Listing();
    for (const DCRecord& r : Drawn()) {
        EXPECT_EQ(r.attrs.rop2, R2_XORPEN);
        EXPECT_EQ(r.rect.top, 30) << "from the header's top";
    }
    EXPECT_EQ(wnd.calls, (std::vector<std::string>{"SetCapture", "UpdateWindow", "ReleaseCapture"}));
}

TEST_F(HeaderDrag, EscapeOrTheRightButtonPutsTheTrackBackAndWipesTheMark)
{
    for (const UINT cancel : {static_cast<UINT>(WM_KEYDOWN), static_cast<UINT>(WM_RBUTTONDOWN)}) {
        SCOPED_TRACE(cancel);
        rec->Clear();
        mgr.Select(a);
        wnd.Move(220, 50);
        if (cancel == WM_KEYDOWN)
            wnd.Key(VK_ESCAPE);
        else
            wnd.Other(WM_RBUTTONDOWN);
        wnd.Release(220, 50); // after the cancel: not read by the drag
        EXPECT_TRUE(mgr.OnLDown(&dc, CPoint(85, 50)));
        EXPECT_EQ(Order(), "GR RHOB DEPTH");
        EXPECT_EQ(mgr.LastPressDrag(), CxLogDrawMgr::PressDrag::None);
        EXPECT_EQ(MarksX(), (std::vector<std::string>{"258..262", "258..262"}));
        EXPECT_EQ(mgr.GetSelTrack(), a);
        wnd.script.clear();
    }
}

TEST_F(HeaderDrag, APressThatNeverGoesFarIsTheClickItWas)
{
    struct Case {
        const char* what;
        std::vector<MSG> script;
    };
    const Case cases[] = {
        {"released in place", {{WM_LBUTTONUP, 0, MAKELPARAM_XY(85, 50)}}},
        {"released 4 away",
         {{WM_MOUSEMOVE, 0, MAKELPARAM_XY(89, 54)}, {WM_LBUTTONUP, 0, MAKELPARAM_XY(89, 54)}}},
        {"Escape before moving", {{WM_KEYDOWN, VK_ESCAPE, 0}}},
        {"no more messages", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mgr.Select(a);
        wnd.script.assign(c.script.begin(), c.script.end());
        rec->Clear();
        // the press on GR's stripe selects GR, as a click there always did
        EXPECT_TRUE(mgr.OnLDown(&dc, CPoint(85, 50)));
        EXPECT_EQ(mgr.GetSelCurve(), gr);
        EXPECT_EQ(Order(), "GR RHOB DEPTH");
        EXPECT_TRUE(Drawn().empty()) << Listing();
    }
}

TEST_F(HeaderDrag, OnlyTheInsideOfTheHeaderCarriesTheTrack)
{
    // the side edges resize, the top edge and the corners start nothing
    for (const CPoint press : {CPoint(158, 50), CPoint(85, 31), CPoint(158, 32), CPoint(85, 66)}) {
        SCOPED_TRACE(std::to_string(press.x) + "," + std::to_string(press.y));
        mgr.Select(a);
        wnd.script.clear();
        wnd.Move(330, 50);
        wnd.Release(330, 50);
        mgr.OnLDown(&dc, press);
        EXPECT_EQ(Order(), "GR RHOB DEPTH");
        if (a->GetWidth() != 150) {
            a->SetWidth(150);
            mgr.PositObjs();
        }
    }
}

TEST_F(HeaderDrag, DraggingTheSelectedCurveIntoAnotherTrackMovesIt)
{
    mgr.Select(gr);
    wnd.Move(120, 50);  // its own track: no mark
    wnd.Move(200, 400); // B's client area: B's header outlined
    wnd.Move(300, 400); // the depth track: no mark
    wnd.Move(200, 60);  // B's header
    wnd.Release(200, 60);
    EXPECT_TRUE(mgr.OnLDown(&dc, CPoint(85, 50)));
    EXPECT_EQ(gr->GetParent(), b);
    EXPECT_EQ(mgr.GetSelCurve(), gr) << "the curve stays selected";
    EXPECT_EQ(mgr.LastPressDrag(), CxLogDrawMgr::PressDrag::MoveCurve);
    EXPECT_EQ(gr->m_rcHead.left, 160);
    // B's header as it was during the drag, one unit in: shown, wiped, shown, wiped
    EXPECT_EQ(MarksX(), (std::vector<std::string>(4, "161..259"))) << Listing();
}

TEST_F(HeaderDrag, ACurveDroppedOnItsOwnTrackTheDepthTrackOrNoTrackStays)
{
    for (const CPoint drop : {CPoint(120, 400), CPoint(300, 60), CPoint(600, 60), CPoint(200, 5000)}) {
        SCOPED_TRACE(std::to_string(drop.x) + "," + std::to_string(drop.y));
        mgr.Select(gr);
        rec->Clear();
        wnd.script.clear();
        wnd.Move(drop.x, drop.y);
        wnd.Release(drop.x, drop.y);
        EXPECT_TRUE(mgr.OnLDown(&dc, CPoint(85, 50)));
        EXPECT_EQ(gr->GetParent(), a);
        EXPECT_EQ(mgr.LastPressDrag(), CxLogDrawMgr::PressDrag::None);
        EXPECT_TRUE(Drawn().empty()) << "no mark where nothing would land";
    }
}

TEST_F(HeaderDrag, TheDepthScaleIsNotCarriedOut)
{
    mgr.Select(depth);
    wnd.Move(85, 400);
    wnd.Release(85, 400);
    mgr.OnLDown(&dc, CPoint(310, 50));
    EXPECT_EQ(depth->GetParent(), d);
    EXPECT_EQ(a->GetCurveCount(), 1);
}

TEST(HeaderDragStart, ThePointerMustGoTheStartDistanceAlongAnAxis)
{
    const CPoint press(100, 100);
    struct Case {
        CPoint at;
        bool begins;
    };
    const Case cases[] = {
        {{100, 100}, false}, {{104, 104}, false}, {{96, 96}, false}, {{105, 100}, true},
        {{95, 100}, true},   {{100, 105}, true},  {{100, 95}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plotmgr::HeaderDragBegins(press, c.at), c.begins) << c.at.x << "," << c.at.y;
}

} // namespace
