// Header drags as the user makes them in the view: a selected track carried
// to another place, a selected curve carried into another track, each one
// undo step that marks the plot modified, and a cancel that records nothing;
// and the click in a header's empty part that selects its track.
#include "ViewFixture.h"

#include "view/HostCommands.h"

#include <string>

namespace {

class HeaderDragView : public ViewTest {
protected:
    /// The tracks by their first curve's name, left to right.
    std::string Order()
    {
        std::string s;
        for (int i = 0; i < view.m_drawMgr.GetTrackCount(); ++i)
            s += (i ? " " : "") + std::string(Curve(i, 0) ? Curve(i, 0)->GetName() : "-");
        return s;
    }
    /// The names of a track's curves, bottom stripe first.
    std::string CurvesOf(int t)
    {
        std::string s;
        for (int i = 0; Curve(t, i); ++i)
            s += (i ? " " : "") + std::string(Curve(t, i)->GetName());
        return s;
    }
};

TEST_F(HeaderDragView, DraggingASelectedTrackPastTheNextOnesCentreMovesItAsOneStep)
{
    BuildPlot();
    Press({85, 30}); // the top band selects the first track
    ASSERT_EQ(view.m_drawMgr.GetSelTrack(), Track(0));
    const std::string before = Form();

    // the second track's centre is at 235
    PostMove({120, 50});
    PostMove({250, 50});
    PostRelease({250, 50});
    view.ResetInvalidateCount();
    PressForDrag({85, 50});
    EXPECT_EQ(Order(), "RHOB GR");
    EXPECT_EQ(Track(0)->m_rcHead, CRect(10, 30, 160, 70));
    EXPECT_EQ(Track(1)->m_rcHead, CRect(160, 30, 310, 70));
    EXPECT_EQ(Curve(1, 0)->m_rcClient.left, 160) << "the curve goes with its track";
    EXPECT_EQ(view.m_undoMgr.UndoCount(), 1);
    EXPECT_STREQ(view.UndoName(), "Move Track");
    EXPECT_TRUE(view.IsModified());
    EXPECT_GE(view.InvalidateCount(), 1);

    ASSERT_TRUE(view.SendCommand(ID_EDIT_UNDO));
    EXPECT_EQ(Order(), "GR RHOB");
    EXPECT_EQ(Form(), before);
    EXPECT_FALSE(view.IsModified());
    ASSERT_TRUE(view.SendCommand(ID_EDIT_REDO));
    EXPECT_EQ(Order(), "RHOB GR");
}

TEST_F(HeaderDragView, EscapeOrTheRightButtonTakeAHeaderDragBackAndRecordNothing)
{
    struct Case {
        const char* what;
        bool curve; ///< carry the first curve rather than the first track
        bool escape;
    };
    const Case cases[] = {
        {"track, Escape", false, true},
        {"track, right button", false, false},
        {"curve, Escape", true, true},
        {"curve, right button", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view.m_drawMgr.m_tracks.DeleteAllFiles();
        view.m_drawMgr.Select(static_cast<CxLogTrack*>(nullptr));
        view.m_undoMgr.Clear();
        BuildPlot();
        Press(c.curve ? QPoint(85, 50) : QPoint(85, 30));
        ASSERT_TRUE(c.curve ? view.m_drawMgr.GetSelCurve() == Curve(0, 0)
                            : view.m_drawMgr.GetSelTrack() == Track(0));
        const std::string before = Form();
        PostMove({250, 50});
        if (c.escape)
            PostKey(Qt::Key_Escape);
        else
            QApplication::postEvent(view.viewport(), Mouse(QEvent::MouseButtonPress, {250, 50},
                                                           Qt::RightButton, Qt::RightButton));
        PressForDrag({85, 50});
        EXPECT_EQ(Order(), "GR RHOB");
        EXPECT_EQ(CurvesOf(1), "RHOB");
        EXPECT_EQ(Form(), before);
        EXPECT_FALSE(view.m_undoMgr.CanUndo());
        EXPECT_FALSE(view.IsModified());
        // the release after it is an ordinary one
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(250, 50));
        QApplication::processEvents();
        EXPECT_EQ(Order(), "GR RHOB");
    }
}

TEST_F(HeaderDragView, DraggingASelectedCurveIntoAnotherTrackMovesItAsOneStep)
{
    BuildPlot();
    Press({85, 50}); // GR's stripe
    ASSERT_EQ(view.m_drawMgr.GetSelCurve(), Curve(0, 0));
    const std::string before = Form();

    PostMove({200, 200});
    PostRelease({235, 200}); // the second track's client area
    PressForDrag({85, 50});
    EXPECT_EQ(CurvesOf(0), "");
    EXPECT_EQ(CurvesOf(1), "RHOB GR");
    EXPECT_EQ(view.m_drawMgr.GetSelCurve(), Curve(1, 1));
    // the stack of two stripes makes the header band 80 high
    EXPECT_EQ(Curve(1, 1)->m_rcHead, CRect(160, 30, 310, 70));
    EXPECT_EQ(Track(0)->m_rcClient.top, 111);
    EXPECT_EQ(view.m_undoMgr.UndoCount(), 1);
    EXPECT_STREQ(view.UndoName(), "Move Curve");
    EXPECT_TRUE(view.IsModified());

    ASSERT_TRUE(view.SendCommand(ID_EDIT_UNDO));
    EXPECT_EQ(CurvesOf(0), "GR");
    EXPECT_EQ(CurvesOf(1), "RHOB");
    EXPECT_EQ(Form(), before);
    EXPECT_FALSE(view.IsModified());
}

TEST_F(HeaderDragView, AClickInTheEmptyPartOfAHeaderSelectsItsTrack)
{
    BuildPlot();
    // a second stripe in the first track makes the band 60 high: the second
    // track's header is empty from 30 to 50, above its one stripe
    auto* extra =
        dynamic_cast<CxLogCurve*>(Track(0)->CreateFileA("SP", nullptr, CxLogCurve::classCxLogCurve));
    ASSERT_NE(extra, nullptr);
    extra->SetHeadHeight(20);
    view.m_drawMgr.UpdateMgr();
    view.m_drawMgr.PositObjs();
    view.SetViewSize();
    ASSERT_EQ(Curve(1, 0)->m_rcHead, CRect(160, 50, 310, 90));

    Press({235, 42}); // below the 10-unit band at the top, above the stripe
    EXPECT_EQ(view.m_drawMgr.GetSelTrack(), Track(1));
    EXPECT_EQ(view.m_drawMgr.GetSelCurve(), nullptr);
    Press({235, 60});
    EXPECT_EQ(view.m_drawMgr.GetSelCurve(), Curve(1, 0)) << "the stripe keeps the curve's click";
    EXPECT_FALSE(view.m_undoMgr.CanUndo()) << "selecting is no change";
}

} // namespace
