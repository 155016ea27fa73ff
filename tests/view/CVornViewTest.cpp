// The host view base: Qt's events as handler calls and messages, scrolling,
// the DCs it hands out, repainting and the view class registry.

#include "view/CVornView.h"
#include "view/CVornViewClass.h"
#include "view/QtPainterBackend.h"

#include "platform/RecordingBackend.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

/// A view that writes down the handler calls it gets and can paint a
/// colour over everything it is asked to draw.
class LoggingView : public CVornView {
public:
    // When set, the fill covers logical -1000 to 1000 both ways, far beyond the 200 by 150 view,
    // so only the DC's clip limits what gets coloured. PaintClient's test depends on that to find
    // pixels written outside the update rectangle.
    void OnDraw(CDC* pDC) override
    {
        log.push_back("draw");
        if (fill) {
            CBrush brush(*fill);
            const RECT all{-1000, -1000, 1000, 1000};
            pDC->FillRect(&all, &brush);
        }
    }
    // Paints nothing even when it answers TRUE, so a caller that trusts the answer leaves the
    // earlier pixels in place. That makes a skipped erase visible in a picture.
    BOOL OnEraseBkgnd(CDC*) override
    {
        log.push_back("erase");
        return erases ? TRUE : FALSE;
    }
    void OnLButtonDown(UINT flags, CPoint p) override { Log("LButtonDown", flags, p); }
    void OnLButtonUp(UINT flags, CPoint p) override { Log("LButtonUp", flags, p); }
    void OnLButtonDblClk(UINT flags, CPoint p) override { Log("LButtonDblClk", flags, p); }
    void OnRButtonDown(UINT flags, CPoint p) override { Log("RButtonDown", flags, p); }
    void OnMouseMove(UINT flags, CPoint p) override { Log("MouseMove", flags, p); }

    std::vector<std::string> log;
    // Empty means that OnDraw only logs and leaves the pixels alone.
    std::optional<COLORREF> fill;
    bool erases = false;

private:
    // Writes one entry as name, flags, then x,y, for example "LButtonDown 1 12,34". Tests compare
    // whole strings, so a change to this format must be made in their expected values too.
    void Log(const char* what, UINT flags, CPoint p)
    {
        log.push_back(std::string(what) + " " + std::to_string(flags) + " " + std::to_string(p.x) + "," +
                      std::to_string(p.y));
    }
};

class VornViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.resize(200, 150);
        view.show();
    }

    // The position is in viewport coordinates, and the global one is derived from it so that the
    // two agree. For a release, buttons must hold what is still down afterwards, as Qt reports it,
    // and so leaves out the released button.
    QMouseEvent Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        return QMouseEvent(type, QPointF(at), QPointF(view.viewport()->mapToGlobal(at)), button, buttons,
                           mods);
    }

    LoggingView view;
};

} // namespace

TEST_F(VornViewTest, MouseEventsReachTheHandlersInClientPixels)
{
    struct Case {
        QEvent::Type type;
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers mods;
        const char* logged;
    };
    // The number after the name is the sum of the MK_ flags: right button 2 plus shift 4 gives 6,
    // and left button 1 plus control 8 gives 9. A left release gives 0 because the button is no
    // longer down.
    const Case cases[] = {
        {QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, "LButtonDown 1 12,34"},
        {QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::NoModifier, "LButtonUp 0 12,34"},
        {QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier,
         "LButtonDblClk 1 12,34"},
        {QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, Qt::ShiftModifier,
         "RButtonDown 6 12,34"},
        {QEvent::MouseMove, Qt::NoButton, Qt::NoButton, Qt::NoModifier, "MouseMove 0 12,34"},
        {QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Qt::ControlModifier, "MouseMove 9 12,34"},
    };
    for (const Case& c : cases) {
        view.log.clear();
        QMouseEvent e = Mouse(c.type, QPoint(12, 34), c.button, c.buttons, c.mods);
        QApplication::sendEvent(view.viewport(), &e);
        // Comparing the whole log also proves that one event makes exactly one handler call.
        // sendEvent delivers at once, so no repaint can slip in between the clear and this check.
        EXPECT_EQ(view.log, std::vector<std::string>{c.logged});
    }

    // the middle button and a right release have no handler
    view.log.clear();
    QMouseEvent middle = Mouse(QEvent::MouseButtonPress, QPoint(1, 1), Qt::MiddleButton, Qt::MiddleButton);
    QApplication::sendEvent(view.viewport(), &middle);
    QMouseEvent rightUp = Mouse(QEvent::MouseButtonRelease, QPoint(1, 1), Qt::RightButton, Qt::NoButton);
    QApplication::sendEvent(view.viewport(), &rightUp);
    EXPECT_TRUE(view.log.empty());
}

TEST_F(VornViewTest, GetMessageTakesTheInputADragWaitsFor)
{
    // postEvent takes ownership and deletes the event after delivery, so each one must come from
    // new. Nothing is delivered yet: the events wait in the queue in this order until GetMessage
    // runs.
    const auto post = [&](QEvent* e, QObject* to) { QApplication::postEvent(to, e); };
    post(new QMouseEvent(Mouse(QEvent::MouseButtonPress, QPoint(1, 2), Qt::LeftButton, Qt::LeftButton)),
         view.viewport());
    post(new QMouseEvent(Mouse(QEvent::MouseMove, QPoint(5, 6), Qt::NoButton, Qt::LeftButton)),
         view.viewport());
    // The negative x stands for a drag that has left the window on the left. It must come back
    // from the packed lParam as -7, not as a large unsigned 16-bit number.
    post(new QMouseEvent(Mouse(QEvent::MouseButtonRelease, QPoint(-7, 8), Qt::LeftButton, Qt::NoButton)),
         view.viewport());
    post(new QMouseEvent(Mouse(QEvent::MouseButtonPress, QPoint(9, 10), Qt::RightButton, Qt::RightButton)),
         view.viewport());
    // The key goes to the view itself, while the mouse events go to its viewport, so GetMessage
    // has to pick up input from both.
    post(new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier), &view);

    struct Expected {
        UINT message;
        WPARAM wParam;
        int x, y;
    };
    // Four messages for five posted events: the left press that came first is passed over, and the
    // first call already returns the move.
    const Expected expected[] = {
        {WM_MOUSEMOVE, MK_LBUTTON, 5, 6},
        {WM_LBUTTONUP, 0, -7, 8},
        {WM_RBUTTONDOWN, MK_RBUTTON, 9, 10},
        {WM_KEYDOWN, static_cast<WPARAM>(VK_ESCAPE), 0, 0},
    };
    for (const Expected& e : expected) {
        MSG msg;
        // An assertion, because msg has no values worth comparing when the call fails.
        ASSERT_TRUE(view.GetMessage(msg));
        EXPECT_EQ(msg.message, e.message);
        EXPECT_EQ(msg.wParam, e.wParam);
        // The key's lParam is not a position, so the zeros in its row are only placeholders and
        // are not compared.
        if (e.message != WM_KEYDOWN) {
            EXPECT_EQ(GET_X_LPARAM(msg.lParam), e.x);
            EXPECT_EQ(GET_Y_LPARAM(msg.lParam), e.y);
        }
    }
    // the press is not drag input: it went to its handler; the rest did not
    std::vector<std::string> input;
    // The view was only just shown, so paint events may be handled while GetMessage waits. Their
    // entries are dropped to leave the input handlers' calls alone.
    std::copy_if(view.log.begin(), view.log.end(), std::back_inserter(input),
                 [](const std::string& s) { return s != "erase" && s != "draw"; });
    EXPECT_EQ(input, std::vector<std::string>{"LButtonDown 1 1,2"});
}

TEST_F(VornViewTest, ScrollRangesFollowTheTotalSizeAndTheClientArea)
{
    struct Case {
        CSize total;
        int hStep, vStep; // a hundredth of the total, at least one pixel
    };
    // The first size is larger than the view and gives steps of 1000/100 = 10 and 800/100 = 8. The
    // second fits inside it: 50/100 would round down to 0, so the step is held at 1, and both
    // maximums become 0 rather than negative.
    for (const Case& c : {Case{{1000, 800}, 10, 8}, Case{{50, 40}, 1, 1}}) {
        view.SetScrollSizes(MM_TEXT, c.total);
        // Scroll bars that appear or vanish change the viewport's size. Pending events are handled
        // first so that client is the size the ranges were computed for.
        QApplication::processEvents();
        const QSize client = view.viewport()->size();
        EXPECT_EQ(view.GetTotalSize(), c.total);
        EXPECT_EQ(view.horizontalScrollBar()->maximum(), std::max(0, int(c.total.cx) - client.width()));
        EXPECT_EQ(view.verticalScrollBar()->maximum(), std::max(0, int(c.total.cy) - client.height()));
        EXPECT_EQ(view.horizontalScrollBar()->pageStep(), client.width());
        EXPECT_EQ(view.horizontalScrollBar()->singleStep(), c.hStep);
        EXPECT_EQ(view.verticalScrollBar()->singleStep(), c.vStep);
        EXPECT_EQ(view.GetClientRect(), CRect(0, 0, client.width(), client.height()));
    }

    view.SetScrollSizes(MM_TEXT, CSize(1000, 800));
    QApplication::processEvents();
    view.ScrollToPosition(CPoint(30, 40));
    EXPECT_EQ(view.GetScrollPosition(), CPoint(30, 40));
    // Each axis is limited on its own: 5000 stops at the horizontal maximum and -5 at 0.
    view.ScrollToPosition(CPoint(5000, -5));
    EXPECT_EQ(view.GetScrollPosition(), CPoint(view.horizontalScrollBar()->maximum(), 0));
}

TEST_F(VornViewTest, PreparedDCsScrollOnScreenButNotOnPaper)
{
    view.SetScrollSizes(MM_TEXT, CSize(1000, 800));
    QApplication::processEvents();
    view.ScrollToPosition(CPoint(30, 40));

    CDC screen(std::make_shared<RecordingBackend>());
    view.OnPrepareDC(&screen);
    EXPECT_EQ(screen.GetMapMode(), MM_TEXT);
    // The origin is the negated scroll position, so logical point (30, 40) lands on the window's
    // top left pixel.
    EXPECT_EQ(screen.GetViewportOrg(), CPoint(-30, -40));

    // The view is still scrolled to (30, 40) here, so an origin of zero shows that the position
    // was ignored for this device and not merely unset.
    CDC paper(std::make_shared<RecordingBackend>(2000, 2000, 300, true));
    view.OnPrepareDC(&paper);
    EXPECT_EQ(paper.GetViewportOrg(), CPoint(0, 0));
}

TEST_F(VornViewTest, ClientDCMeasuresLikeTheWindowAndBelongsToIt)
{
    auto dc = view.GetClientDC();
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(dc->GetWindow(), &view);
    EXPECT_FALSE(dc->IsPrinting());
    EXPECT_EQ(dc->GetDeviceCaps(LOGPIXELSX), view.viewport()->logicalDpiX());
    EXPECT_EQ(dc->GetDeviceCaps(LOGPIXELSY), view.viewport()->logicalDpiY());
    EXPECT_EQ(dc->GetBackend()->Bounds(), view.GetClientRect());
    // The exact width depends on the font in use, so the check asks only that text has one.
    EXPECT_GT(dc->GetTextExtent("HHHH").cx, 0);
}

TEST_F(VornViewTest, PaintClientClipsErasesUnlessTheViewDoesAndThenDraws)
{
    struct Case {
        bool erases;
        std::optional<COLORREF> fill;
        QRgb inside;
    };
    // Without an erase by the view, PaintClient lays white down. When the view claims the erase
    // but paints nothing, the black start remains. In the last row OnDraw's red covers the clipped
    // area.
    const Case cases[] = {
        {false, std::nullopt, qRgb(255, 255, 255)},
        {true, std::nullopt, qRgb(0, 0, 0)},
        {true, RGB(255, 0, 0), qRgb(255, 0, 0)},
    };
    for (const Case& c : cases) {
        view.log.clear();
        view.erases = c.erases;
        view.fill = c.fill;
        QImage image(60, 50, QImage::Format_RGB32);
        // Starting from black makes both a skipped erase and a pixel written outside the rectangle
        // show up.
        image.fill(Qt::black);
        {
            // The inner block destroys the DC and then the painter, in that order, so painting on
            // the image has ended before its pixels are read.
            QPainter painter(&image);
            CDC dc(std::make_shared<QtPainterBackend>(&painter, false, 96, 96));
            view.PaintClient(dc, CRect(10, 10, 30, 20));
        }
        EXPECT_EQ((std::vector<std::string>{"erase", "draw"}), view.log);
        // Right and bottom are exclusive: for 10,10 to 30,20 the last pixel inside is (29, 19),
        // while x 30 and y 20 are already outside. The four outside points lie one step beyond
        // each edge.
        EXPECT_EQ(image.pixel(10, 10), c.inside);
        EXPECT_EQ(image.pixel(29, 19), c.inside);
        for (QPoint outside : {QPoint(9, 10), QPoint(30, 15), QPoint(15, 20), QPoint(15, 9)})
            EXPECT_EQ(image.pixel(outside), qRgb(0, 0, 0)) << outside.x() << "," << outside.y();
    }
}

TEST_F(VornViewTest, InvalidateSchedulesARepaintAndCountsIt)
{
    view.fill = RGB(255, 0, 0);
    view.erases = true;
    // Handles the paints left over from showing the view, so that a "draw" found later can only
    // come from the Invalidate calls.
    QApplication::processEvents();
    view.ResetInvalidateCount();
    view.log.clear();
    view.Invalidate(FALSE);
    view.Invalidate();
    // The counter follows calls, not repaints: it is 2 before any event has been handled, though
    // Qt may join both requests into one paint.
    EXPECT_EQ(view.InvalidateCount(), 2);
    QApplication::processEvents();
    EXPECT_NE(std::find(view.log.begin(), view.log.end(), "draw"), view.log.end());
    EXPECT_EQ(view.viewport()->grab().toImage().pixel(5, 5), qRgb(255, 0, 0));
    view.ResetInvalidateCount();
    EXPECT_EQ(view.InvalidateCount(), 0);
}

TEST(VornViewClassTest, RecordsAreFoundByNameWhileTheyLive)
{
    const CVornViewClass* base = CVornViewClass::FromName("CVornView");
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base, &CVornView::ClassRecord());
    EXPECT_STREQ(base->GetBaseName(), "");
    EXPECT_EQ(base->GetSchema(), 0xFFFFu);
    EXPECT_EQ(base->CreateObject(), nullptr) << "the base view cannot be created";
    EXPECT_EQ(CVornViewClass::FromName("NoSuchView"), nullptr);
    EXPECT_EQ(CVornViewClass::FromName(nullptr), nullptr);

    {
        // The cast gives the lambda the return type CVornView*. The record registers itself under
        // a name that is already taken and hides the older one only while it lives.
        const CVornViewClass shadow("CVornView", "", 1,
                                    [] { return static_cast<CVornView*>(new LoggingView); });
        const CVornViewClass other("TestView", "CVornView", 0xFFFF, nullptr);
        EXPECT_EQ(CVornViewClass::FromName("CVornView"), &shadow) << "the newest record of a name wins";
        const auto names = CVornViewClass::Names();
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
        EXPECT_EQ(std::count(names.begin(), names.end(), "TestView"), 1);
        // Two live records carry this name at this point, yet the list holds it once.
        EXPECT_EQ(std::count(names.begin(), names.end(), "CVornView"), 1);
        // CreateObject hands over a new object that the caller must delete.
        std::unique_ptr<CVornView> made(shadow.CreateObject());
        EXPECT_NE(dynamic_cast<LoggingView*>(made.get()), nullptr);
    }
    // Leaving the block destroyed both records. The hidden one is found again, and the name that
    // had no other record is unknown once more.
    EXPECT_EQ(CVornViewClass::FromName("CVornView"), base);
    EXPECT_EQ(CVornViewClass::FromName("TestView"), nullptr);
}

TEST_F(VornViewTest, WhatAClientDCDrawsIsMixedOverThePictureUntilTheNextFullRepaint)
{
    view.fill = RGB(0, 0, 255);
    QApplication::processEvents();
    const auto shown = [&] {
        // Converted to one fixed format so that pixel values compare directly with qRgb results.
        return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QRgb blue = qRgb(0, 0, 255);
    ASSERT_EQ(shown().pixel(50, 50), blue);

    auto dc = view.GetClientDC();
    view.OnPrepareDC(dc.get());
    // XOR works per channel: red (255,0,0) over blue (0,0,255) gives (255,0,255), and the same red
    // once more gives (0,0,255) back. This is how a drag outline can be removed without a repaint.
    dc->SetROP2(R2_XORPEN);
    CBrush red(RGB(255, 0, 0));
    // A null pen draws no outline, so only the brush takes part in the mixing.
    CPen none(PS_NULL, 0, RGB(0, 0, 0));
    CBrush* oldBrush = dc->SelectObject(&red);
    CPen* oldPen = dc->SelectObject(&none);
    const RECT box{40, 40, 60, 60};
    dc->Rectangle(&box);
    EXPECT_EQ(shown().pixel(50, 50), qRgb(255, 0, 255)) << "red XOR blue";
    EXPECT_EQ(shown().pixel(70, 70), blue);
    dc->Rectangle(&box);
    EXPECT_EQ(shown().pixel(50, 50), blue) << "drawn twice, it is gone";

    // Puts the red back for a third time, so that blue in the next check can only come from the
    // repaint and not from an even number of drawings.
    dc->Rectangle(&box);
    view.Invalidate(FALSE);
    EXPECT_EQ(shown().pixel(50, 50), blue) << "a full repaint drops it";
    // The brush and pen are declared after the DC and so are destroyed before it. Selecting the
    // old objects back keeps the DC from holding pointers to dead ones.
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

TEST_F(VornViewTest, AFrozenTopBandDrawsUnscrolledAndItsPointsConvertSo)
{
    struct FrozenView : LoggingView {
        int FrozenHeight() override { return 40; }
    } frozen;
    frozen.resize(200, 150);
    frozen.show();
    // The content is much taller than the view, which leaves room to scroll down to 300.
    frozen.SetScrollSizes(MM_TEXT, CSize(200, 1000));
    frozen.ScrollToPosition(CPoint(0, 300));
    EXPECT_EQ(frozen.ActiveFrozenHeight(), 0) << "off until asked for";
    frozen.SetFreezeTop(true);
    EXPECT_EQ(frozen.ActiveFrozenHeight(), 40);
    struct Case {
        CPoint device;
        CPoint logical;
    };
    // Device y 20 lies in the 40 pixel band and stays 20. Device y 60 lies below it and gets the
    // scroll position added: 60 + 300 = 360.
    for (const Case& c : {Case{{10, 20}, {10, 20}}, Case{{10, 60}, {10, 360}}}) {
        // A fresh DC for each point, because PrepareDCAt sets the origin to suit the part of the
        // window where that one point lies.
        auto dc = frozen.GetClientDC();
        frozen.PrepareDCAt(dc.get(), c.device);
        // DPtoLP converts in place, so it works on a copy and the case keeps its device point.
        POINT p = c.device;
        dc->DPtoLP(&p);
        EXPECT_EQ(CPoint(p), c.logical) << c.device.y;
    }
    // a page moves by what scrolls
    EXPECT_EQ(frozen.verticalScrollBar()->pageStep(), frozen.viewport()->height() - 40);
    frozen.ScrollToPosition(CPoint(0, 0));
    // SetFreezeTop is still on here, so the active height depends on the scroll position as well
    // as on the switch.
    EXPECT_EQ(frozen.ActiveFrozenHeight(), 0) << "unscrolled, nothing is frozen";
}
