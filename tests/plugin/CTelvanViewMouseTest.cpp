// The plot view's mouse on the offscreen screen: selection and edge drags
// as the user makes them, with the outline they see, the context menu and
// its states, the live readout, the span readout, the wheel and the frozen
// header band.
#include "ViewFixture.h"

#include "host/welllog/CWellLog.h"
#include "plugin/res/ModuleMenu.h"
#include "plugin/res/ModuleStrings.h"
#include "view/HostCommands.h"

#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <cstdlib>
#include <functional>

namespace {

using MouseTest = ViewTest;

TEST_F(MouseTest, OnlyThePressesInTheSelectedTracksSideBandsStartADrag)
{
    BuildPlot();
    ASSERT_EQ(Track(0)->m_rcHead, CRect(10, 30, 160, 70));
    ASSERT_EQ(Track(1)->m_rcHead, CRect(160, 30, 310, 70));
    Press({85, 30});
    ASSERT_EQ(view.m_drawMgr.GetSelTrack(), Track(0));
    struct Case {
        QPoint press;
        bool drags;
    };
    // the right-edge band covers x 154 to 165 and y 36 to 63; (158, 32) is the corner
    const Case cases[] = {
        {{154, 36}, true}, {{165, 63}, true}, {{158, 32}, false}, {{158, 64}, false}, {{153, 50}, false}};
    for (const Case& c : cases) {
        // a release 10 to the right ends a drag if one starts, and is
        // harmless if none does
        PostRelease(c.press + QPoint(10, 0));
        PressForDrag(c.press);
        QApplication::processEvents();
        EXPECT_EQ(Track(0)->m_rcHead.Width(), c.drags ? 160 : 150) << c.press.x() << "," << c.press.y();
        if (c.drags) view.SendCommand(ID_EDIT_UNDO);
        // a miss may have selected the curve, whose top edge is the track's
        // top band: clear first, then select the track again
        Press({500, 300});
        Press({85, 30});
        ASSERT_EQ(view.m_drawMgr.GetSelTrack(), Track(0));
    }
}

TEST_F(MouseTest, DraggingTheRightEdgeWidensTheTrackAndMovesTheNextOne)
{
    BuildPlot();
    Press({85, 30}); // the top band selects the track
    ASSERT_EQ(view.m_drawMgr.GetSelTrack(), Track(0));

    PostMove({178, 50});
    PostMove({198, 50});
    PostRelease({198, 50});
    view.ResetInvalidateCount();
    PressForDrag({158, 50});
    // the press stood 2 units left of the edge, and still does
    EXPECT_EQ(Track(0)->m_rcHead, CRect(10, 30, 200, 70));
    EXPECT_EQ(Track(1)->m_rcHead, CRect(200, 30, 350, 70));
    EXPECT_EQ(Curve(1, 0)->m_rcHead.left, 200);
    EXPECT_EQ(view.GetTotalSize().cx, 350 + 20) << "the scroll size follows";
    EXPECT_GE(view.InvalidateCount(), 1);
    EXPECT_TRUE(view.IsModified());
}

TEST_F(MouseTest, DraggingTheSecondTracksLeftEdgeLeftWidensItFromWhereTheFirstEnds)
{
    BuildPlot();
    Press({235, 30});
    ASSERT_EQ(view.m_drawMgr.GetSelTrack(), Track(1));
    PostMove({152, 50});
    PostRelease({142, 50});
    PressForDrag({162, 50});
    EXPECT_EQ(Track(1)->m_rcHead, CRect(160, 30, 330, 70));
    EXPECT_EQ(Track(0)->m_rcHead, CRect(10, 30, 160, 70));
}

TEST_F(MouseTest, EscapeOrTheRightButtonTakeTheDragBackAndRecordNothing)
{
    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "right button");
        view.m_drawMgr.m_tracks.DeleteAllFiles();
        view.m_drawMgr.Select(static_cast<CxLogTrack*>(nullptr));
        view.m_undoMgr.Clear();
        BuildPlot();
        Press({85, 30});
        const std::string before = Form();
        PostMove({190, 50});
        PostMove({210, 50});
        if (escape) {
            PostKey(Qt::Key_Escape);
        } else {
            QApplication::postEvent(view.viewport(), Mouse(QEvent::MouseButtonPress, {220, 50},
                                                           Qt::RightButton, Qt::RightButton));
        }
        view.ResetInvalidateCount();
        PressForDrag({158, 50});
        EXPECT_EQ(Track(0)->m_rcHead, CRect(10, 30, 160, 70));
        EXPECT_EQ(Track(1)->m_rcHead, CRect(160, 30, 310, 70));
        EXPECT_EQ(Form(), before);
        EXPECT_FALSE(view.m_undoMgr.CanUndo());
        EXPECT_FALSE(view.IsModified());
        EXPECT_GE(view.InvalidateCount(), 1) << "the outline left on screen is painted over";
        // the release after it is an ordinary one
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(230, 50));
        EXPECT_EQ(Track(0)->m_rcHead.Width(), 150);
    }
}

TEST_F(MouseTest, APressOnAnEdgeReleasedWithoutMotionChangesNothing)
{
    BuildPlot();
    Press({85, 30});
    const std::string before = Form();
    PostRelease({158, 50});
    view.ResetInvalidateCount();
    PressForDrag({158, 50});
    EXPECT_EQ(Form(), before);
    EXPECT_EQ(view.InvalidateCount(), 1) << "the press still repaints";
    EXPECT_FALSE(view.m_undoMgr.CanUndo());
    EXPECT_FALSE(view.IsModified());
}

TEST_F(MouseTest, ClicksOnEmptySpaceRepaintOnlyWhenTheyClearASelection)
{
    BuildPlot();
    view.ResetInvalidateCount();
    Press({500, 300});
    EXPECT_EQ(view.InvalidateCount(), 0);
    Press({85, 30});
    ASSERT_NE(view.m_drawMgr.GetSelTrack(), nullptr);
    view.ResetInvalidateCount();
    Press({500, 300});
    EXPECT_EQ(view.m_drawMgr.GetSelTrack(), nullptr);
    EXPECT_EQ(view.InvalidateCount(), 1);
    EXPECT_FALSE(view.m_undoMgr.CanUndo()) << "selecting is not a change to the plot";
}

TEST_F(MouseTest, AfterADragATrackKeepsTenUnitsAndAStripeEight)
{
    BuildPlot();
    Press({85, 30});
    PostRelease({-40, 50}); // past the left edge
    PressForDrag({158, 50});
    EXPECT_EQ(Track(0)->m_rcHead, CRect(10, 30, 20, 70));

    // a curve's bottom edge dragged above its top
    Press({500, 300});
    Press({95, 50}); // the second track starts at 20 now
    ASSERT_EQ(view.m_drawMgr.GetSelCurve(), Curve(1, 0));
    PostRelease({95, 0});
    PressForDrag({95, 69});
    EXPECT_EQ(Curve(1, 0)->GetHeadHeight(), 8);
}

TEST_F(MouseTest, TheOutlineFollowsThePointerOnTheScreenAndGoesWithTheRepaint)
{
    BuildPlot();
    Press({85, 30});
    QApplication::processEvents();
    const QImage clean = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage during;
    PostMove({198, 50});
    // seen while the drag still runs and waits for more input, after the move
    QTimer::singleShot(30, &view, [&] {
        during = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QApplication::postEvent(view.viewport(),
                                Mouse(QEvent::MouseButtonRelease, {198, 50}, Qt::LeftButton, Qt::NoButton));
    });
    PressForDrag({158, 50});
    ASSERT_FALSE(during.isNull());
    // Red XORed into the picture: at the pointer's edge, and at the edge as
    // it was, left as a reference. (The header under them is drawn as the
    // drag has it: the rectangle changes in place.)
    const auto xored = [&](const QImage& image, int x) {
        const QRgb under = clean.pixel(x, 40);
        return image.pixel(x, 40) == qRgb(qRed(under) ^ 255, qGreen(under), qBlue(under));
    };
    EXPECT_TRUE(xored(during, 198));
    EXPECT_TRUE(xored(during, 158));
    EXPECT_FALSE(xored(during, 180));
    EXPECT_EQ(during.pixel(250, 300), clean.pixel(250, 300)) << "nothing else changes";

    QApplication::processEvents();
    const QImage after = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_FALSE(xored(after, 198)) << "the repaint after the drag leaves no outline";
    EXPECT_FALSE(xored(after, 158));
}

TEST_F(MouseTest, ARightClickShowsTheMenuWithItsStatesAndSendsTheChoice)
{
    BuildPlot();
    const auto rightClick = [&](QPoint at, UINT pick) { return RightClickMenu(view, at, pick); };

    const MenuSeen none = rightClick({500, 300}, 0);
    const std::vector<std::string> texts = {
        "增加道绘图…", "增加曲线绘图…", "增加深度绘图…",   "-", "删除绘图",
        "-",           "保存缺省模板",  "保存工程缺省模板"};
    EXPECT_EQ(none.texts, texts);
    EXPECT_EQ(none.enabled, (std::vector<bool>{true, false, false, true, false, true, true, true}));

    Press({85, 30});
    const MenuSeen selected = rightClick({85, 200}, ID_TVN_DELETE_TRACK);
    EXPECT_EQ(selected.enabled, std::vector<bool>(8, true));
    EXPECT_EQ(view.m_drawMgr.GetTrackCount(), 1) << "the chosen item reaches the view as a command";
}

TEST_F(MouseTest, TheMenuIsShownInEnglishWithTheTranslation)
{
    ASSERT_TRUE(InstallModuleTranslator());
    const std::vector<ModuleMenuItem> items = LoadModuleMenu(IDR_WELLLOG_MENU);
    RemoveModuleTranslator();
    std::vector<std::string> texts;
    for (const ModuleMenuItem& item : items)
        texts.push_back(item.text.c_str());
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Add Track…", "Add Curve…", "Add Depth Track…", "", "Delete", "",
                                        "Save Default Template", "Save Project Default Template"}));
    EXPECT_TRUE(LoadModuleMenu(4711).empty());
}

TEST_F(MouseTest, ADoubleClickOpensThePropertiesOfTheSelectionAndEmptySpaceOnlyRepaints)
{
    BuildPlot();
    FakeEditor editor(true);
    view.ResetInvalidateCount();
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, QPoint(500, 300));
    EXPECT_EQ(editor.tracks + editor.curves, 0);
    EXPECT_EQ(view.InvalidateCount(), 1);

    Press({85, 30});
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, QPoint(85, 30));
    EXPECT_EQ(editor.tracks, 1);
    EXPECT_EQ(Track(0)->m_nValueScaleNum, 7);
    EXPECT_TRUE(view.m_undoMgr.CanUndo());
}

/// The bundled well, read as the program reads it, with a track of its
/// gamma ray laid out over the whole log.
class ReadoutTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        const std::string path = std::string(std::getenv("TELVAN_SOURCE_DIR")) + "/examples/KESTREL-1.las";
        log.SetSourcePath(path.c_str());
        ASSERT_TRUE(log.LoadData());
        CVornOpenViewp param;
        param.m_objects = {&log};
        ASSERT_TRUE(view.OnOpenView(0, &param, nullptr));
        // GR and CALI in the first track, ILD in a second one
        CxLogTrack* track = view.m_drawMgr.NewTrack(nullptr);
        ASSERT_NE(track->CreateFileA("GR", nullptr, CxLogCurve::classCxLogCurve), nullptr);
        ASSERT_NE(track->CreateFileA("CALI", nullptr, CxLogCurve::classCxLogCurve), nullptr);
        CxLogTrack* second = view.m_drawMgr.NewTrack(nullptr);
        ASSERT_NE(second->CreateFileA("ILD", nullptr, CxLogCurve::classCxLogCurve), nullptr);
        // ten units to a row of the log, so that a row is found by its y
        view.m_drawMgr.m_fScale = 15.24f;
        view.m_drawMgr.UpdateMgr();
        view.m_drawMgr.PositObjs();
        view.SetViewSize();
        QApplication::processEvents();
    }
    /// The device y of a depth at zoom 100, unscrolled.
    int YOf(double depth)
    {
        CRect client;
        view.m_drawMgr.GetClientRect(client);
        return client.top + view.m_drawMgr.DepthToH(depth);
    }
    CWellLog log;
};

/// The value of a column of the bundled well at a row, as the readout writes it.
std::string Value(const CWellLog& log, int row, const char* name)
{
    CString v;
    v.Format("%g", static_cast<double>(log.GetRow(row)[log.GetCvi(name) + 3]));
    return v.c_str();
}

TEST_F(ReadoutTest, MovingOverATrackShowsOneDepthAndEachOfItsCurvesWithItsUnit)
{
    // row 20 of the bundled well: its depth and values as the file has them
    const float* row = log.GetRow(20);
    const int y = YOf(row[1]) + 2;
    MoveTo({50, y});
    ASSERT_FALSE(messages.empty());
    CString depth;
    depth.Format("%s %.2f", LoadModuleString(IDS_READOUT_DEPTH).c_str(),
                 view.m_drawMgr.HToDepth(y - Track(0)->m_rcClient.top));
    EXPECT_EQ(messages.back(), std::string(depth.c_str()) + "    GR=" + Value(log, 20, "GR") +
                                   " GAPI    CALI=" + Value(log, 20, "CALI") + " IN");
    EXPECT_EQ(messages.back().find("depth="), std::string::npos) << "one depth only";
    EXPECT_EQ(view.CursorLine(), y);

    // the line is drawn across the plot, in the window only
    QApplication::processEvents();
    const QImage shown = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixel(120, y), qRgb(0, 90, 200));

    // over the second track: its own curve
    const int x = (Track(1)->m_rcClient.left + Track(1)->m_rcClient.right) / 2;
    MoveTo({x, y});
    EXPECT_EQ(messages.back(), std::string(depth.c_str()) + "    ILD=" + Value(log, 20, "ILD") + " OHMM");

    MoveTo({50, 5}); // the title band
    EXPECT_EQ(messages.back(), "");
    EXPECT_FALSE(view.CursorLine());
}

TEST_F(ReadoutTest, AShiftDragReadsEveryCurveOfEveryTrackOverTheSpanIntoThePanel)
{
    const int top = YOf(1550);
    const int bottom = YOf(1560);
    // straight down and at a slant: both are spans
    for (int endX : {20, 100}) {
        SCOPED_TRACE(endX);
        readouts.clear();
        view.leftDown = true;
        PostMove({endX, bottom});
        PostRelease({endX, bottom});
        PressForDrag({20, top}, Qt::ShiftModifier);
        view.leftDown = false;
        ASSERT_EQ(readouts.size(), 1u);
        const std::string& text = readouts[0];
        EXPECT_EQ(text.rfind("sdepth=", 0), 0u) << text;
        EXPECT_NE(text.find("\nedepth="), std::string::npos) << text;
        for (const char* unit : {"\nGR=", "\nCALI=", "\nILD="})
            EXPECT_NE(text.find(unit), std::string::npos) << unit << " in " << text;
        EXPECT_NE(text.find(" GAPI\n"), std::string::npos) << text;
        EXPECT_NE(text.find(" OHMM"), std::string::npos) << text;
        EXPECT_EQ(view.SpanReadout().c_str(), text);
    }
    EXPECT_FALSE(view.m_undoMgr.CanUndo());
}

// The bundled well's density starts missing: the readout says there is no
// value there instead of showing the figure that stands in for one.
TEST_F(ReadoutTest, AMissingSampleReadsAsNoValueInTheLineAndInTheSpan)
{
    ASSERT_NE(Track(1)->CreateFileA("RHOB", nullptr, CxLogCurve::classCxLogCurve), nullptr);
    view.m_drawMgr.PositObjs();
    ASSERT_TRUE(IsLogNull(log.GetRow(2)[log.GetCvi("RHOB") + 3]));
    const int x = (Track(1)->m_rcClient.left + Track(1)->m_rcClient.right) / 2;
    const int y = YOf(log.GetRow(2)[1]) + 2;
    MoveTo({x, y});
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("    ILD=" + Value(log, 2, "ILD") + " OHMM    RHOB=\u2014"),
              std::string::npos)
        << messages.back();
    EXPECT_EQ(messages.back().find("e-30"), std::string::npos) << messages.back();

    readouts.clear();
    view.leftDown = true;
    PostMove({x, YOf(log.GetRow(6)[1])});
    PostRelease({x, YOf(log.GetRow(6)[1])});
    PressForDrag({x, y}, Qt::ShiftModifier);
    view.leftDown = false;
    ASSERT_EQ(readouts.size(), 1u);
    EXPECT_NE(readouts[0].find("\nRHOB=\u2014"), std::string::npos) << readouts[0];
    EXPECT_EQ(readouts[0].find("e-30"), std::string::npos) << readouts[0];
}

TEST_F(ReadoutTest, CtrlWheelZoomsAboutThePointUnderThePointer)
{
    const QPoint at(100, 250);
    CPoint before(at.x(), at.y());
    {
        auto dc = view.GetClientDC();
        view.PrepareDCAt(dc.get(), before);
        dc->DPtoLP(&before);
    }
    QWheelEvent wheel(QPointF(at), QPointF(view.viewport()->mapToGlobal(at)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    EXPECT_EQ(view.m_nZoom, 110);
    CPoint after(at.x(), at.y());
    auto dc = view.GetClientDC();
    view.PrepareDCAt(dc.get(), after);
    dc->DPtoLP(&after);
    // the plot is narrower than the window, so only the depth can be kept
    EXPECT_NEAR(after.y, before.y, 1);
    EXPECT_GT(view.GetScrollPosition().y, 0);

    // without Ctrl the wheel scrolls and leaves the zoom
    const int scrolled = view.GetScrollPosition().y;
    QWheelEvent plain(QPointF(at), QPointF(view.viewport()->mapToGlobal(at)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &plain);
    EXPECT_EQ(view.m_nZoom, 110);
    EXPECT_GT(view.GetScrollPosition().y, scrolled);
}

TEST_F(ReadoutTest, HomeEndAndPageDownMoveThroughTheLog)
{
    QScrollBar* bar = view.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    QTest::keyClick(&view, Qt::Key_End);
    EXPECT_EQ(bar->value(), bar->maximum());
    QTest::keyClick(&view, Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0);
    QTest::keyClick(&view, Qt::Key_PageDown);
    // a page is what scrolls below the frozen band
    EXPECT_EQ(bar->value(), view.viewport()->height() - view.FrozenHeight());
}

TEST_F(ReadoutTest, FrozenHeadersStayInViewAndTakeClicksWhileTheLogScrolls)
{
    ASSERT_TRUE(view.IsFreezeTop()) << "on by default";
    view.ScrollToPosition(CPoint(0, 300));
    QApplication::processEvents();
    // the title band is the same drawing, unscrolled, at the top
    QImage shown = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixel(100, 20), qRgb(100, 200, 255));
    // a click on the header where it is seen selects the track
    Press({85, 30});
    EXPECT_EQ(view.m_drawMgr.GetSelTrack(), Track(0));

    view.SetFreezeTop(false);
    QApplication::processEvents();
    shown = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(shown.pixel(100, 20), qRgb(100, 200, 255)) << "unfrozen, the title scrolls away";
}

} // namespace
