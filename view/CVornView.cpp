#include "CVornView.h"

#include "CVornViewClass.h"
#include "QtPainterBackend.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <deque>

namespace {

const CVornViewClass s_vornViewClass("CVornView", "", 0xFFFF, nullptr);

UINT MouseFlags(const QMouseEvent& e)
{
    UINT flags = 0;
    const Qt::MouseButtons b = e.buttons();
    if (b & Qt::LeftButton) flags |= MK_LBUTTON;
    if (b & Qt::RightButton) flags |= MK_RBUTTON;
    if (b & Qt::MiddleButton) flags |= MK_MBUTTON;
    if (e.modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (e.modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

CPoint ClientPoint(const QMouseEvent& e)
{
    const QPoint p = e.position().toPoint();
    return {p.x(), p.y()};
}

WPARAM VirtualKey(int qtKey)
{
    if (qtKey == Qt::Key_Escape) return VK_ESCAPE;
    // letters and digits share their codes with the platform's keys
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) {
        return static_cast<WPARAM>(qtKey);
    }
    return static_cast<WPARAM>(qtKey & 0xFF);
}

/// While a handler waits in GetMessage, the input meant for the view is
/// taken here instead of reaching the view's handlers: the waiting loop
/// owns it, as a drag owns the mouse until it ends.
class MessageTap : public QObject {
public:
    MessageTap(CVornView& view, std::deque<MSG>& queue, QEventLoop& loop)
        : m_view(view), m_queue(queue), m_loop(loop)
    {
        qApp->installEventFilter(this);
    }
    ~MessageTap() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* target, QEvent* event) override
    {
        MSG msg;
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: {
            if (target != m_view.viewport() && target != &m_view) return false;
            const auto& me = static_cast<const QMouseEvent&>(*event);
            if (event->type() == QEvent::MouseMove) {
                msg.message = WM_MOUSEMOVE;
            } else if (event->type() == QEvent::MouseButtonRelease && me.button() == Qt::LeftButton) {
                msg.message = WM_LBUTTONUP;
            } else if (event->type() != QEvent::MouseButtonRelease && me.button() == Qt::RightButton) {
                msg.message = WM_RBUTTONDOWN;
            } else {
                return false;
            }
            const QPoint p = target == m_view.viewport()
                                 ? me.position().toPoint()
                                 : m_view.viewport()->mapFromGlobal(me.globalPosition()).toPoint();
            msg.wParam = MouseFlags(me);
            msg.lParam = MAKELPARAM_XY(p.x(), p.y());
            break;
        }
        case QEvent::KeyPress: {
            const auto* widget = qobject_cast<const QWidget*>(target);
            if (!widget || widget->window() != m_view.window()) return false;
            msg.message = WM_KEYDOWN;
            msg.wParam = VirtualKey(static_cast<const QKeyEvent&>(*event).key());
            break;
        }
        default:
            return false;
        }
        m_queue.push_back(msg);
        m_loop.quit();
        return true;
    }

private:
    CVornView& m_view;
    std::deque<MSG>& m_queue;
    QEventLoop& m_loop;
};

} // namespace

struct CVornView::Impl {
    CSize page{0, 0};
    CSize line{0, 0};
    /// Input taken by GetMessage beyond the message it returned.
    std::deque<MSG> messages;
};

CVornView::CVornView(QWidget* parent) : QAbstractScrollArea(parent), m_impl(std::make_unique<Impl>())
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // the view paints every pixel of what it is asked to repaint
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    // mouse moves arrive with no button held, as the platform sends them
    viewport()->setMouseTracking(true);
}

CVornView::~CVornView() = default;

const CVornViewClass& CVornView::ClassRecord()
{
    return s_vornViewClass;
}

void CVornView::OnPrepareDC(CDC* pDC, CPrintInfo* /*pInfo*/)
{
    if (!pDC) return;
    pDC->SetMapMode(MM_TEXT);
    if (!pDC->IsPrinting()) {
        const CPoint pos = GetScrollPosition();
        pDC->SetViewportOrg(-pos.x, -pos.y);
    }
}

bool CVornView::OnOpenView(int /*first*/, CVornOpenViewp* /*param*/, CVornView* /*other*/)
{
    return true;
}

BOOL CVornView::OnCmdMsg(UINT /*nID*/, int /*nCode*/, void* /*pExtra*/, AFX_CMDHANDLERINFO* /*pInfo*/)
{
    return FALSE;
}

bool CVornView::SetDepthWindow(double /*start*/, double /*end*/)
{
    return false;
}

void CVornView::OnLButtonDown(UINT /*flags*/, CPoint /*point*/) {}
void CVornView::OnLButtonUp(UINT /*flags*/, CPoint /*point*/) {}
void CVornView::OnLButtonDblClk(UINT /*flags*/, CPoint /*point*/) {}
void CVornView::OnRButtonDown(UINT /*flags*/, CPoint /*point*/) {}
void CVornView::OnMouseMove(UINT /*flags*/, CPoint /*point*/) {}

BOOL CVornView::OnEraseBkgnd(CDC* /*pDC*/)
{
    return FALSE;
}

void CVornView::SetScrollSizes(int /*mapMode*/, CSize total, CSize page, CSize line)
{
    m_totalSize = total;
    m_impl->page = page;
    m_impl->line = line;
    UpdateScrollBars();
}

void CVornView::UpdateScrollBars()
{
    const QSize client = viewport()->size();
    const auto apply = [](QScrollBar* bar, int total, int client, int page, int line) {
        bar->setRange(0, std::max(0, total - client));
        bar->setPageStep(page > 0 ? page : std::max(1, client));
        bar->setSingleStep(line > 0 ? line : std::max(1, total / 100));
    };
    apply(horizontalScrollBar(), m_totalSize.cx, client.width(), m_impl->page.cx, m_impl->line.cx);
    apply(verticalScrollBar(), m_totalSize.cy, client.height(), m_impl->page.cy, m_impl->line.cy);
}

CPoint CVornView::GetScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CVornView::ScrollToPosition(CPoint pos)
{
    horizontalScrollBar()->setValue(pos.x);
    verticalScrollBar()->setValue(pos.y);
}

std::unique_ptr<CDC> CVornView::GetClientDC()
{
    // Without a painter the backend paints nothing but still measures text
    // as the screen does; its bounds are the window's client area.
    auto device = std::make_shared<QtPainterBackend>(nullptr, false, viewport()->logicalDpiX(),
                                                     viewport()->logicalDpiY());
    device->SetPage(GetClientRect());
    auto dc = std::make_unique<CDC>(std::move(device));
    dc->SetWindow(this);
    return dc;
}

void CVornView::PaintClient(CDC& dc, const CRect& area)
{
    CRgn clip;
    clip.CreateRectRgnIndirect(&area);
    dc.SelectClipRgn(&clip);
    OnPrepareDC(&dc, nullptr);
    if (!OnEraseBkgnd(&dc)) {
        if (DCBackend* device = dc.GetBackend()) {
            DevBrush white;
            white.color = RGB(255, 255, 255);
            device->FillRect(area, white, DevAttrs{});
        }
    }
    OnDraw(&dc);
}

bool CVornView::SendCommand(UINT nID)
{
    return OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr) != FALSE;
}

bool CVornView::QueryCommand(UINT nID, CCmdUI& state)
{
    return OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr) != FALSE;
}

void CVornView::SetCapture()
{
    // a hidden window cannot hold the mouse; the drag still runs
    if (viewport()->isVisible()) viewport()->grabMouse();
}

void CVornView::ReleaseCapture()
{
    if (QWidget::mouseGrabber() == viewport()) viewport()->releaseMouse();
}

void CVornView::UpdateWindow()
{
    viewport()->repaint();
}

void CVornView::Invalidate(BOOL /*erase*/)
{
    viewport()->update();
    ++m_invalidations;
}

bool CVornView::GetMessage(MSG& msg)
{
    if (m_impl->messages.empty()) {
        if (!QCoreApplication::instance() || QCoreApplication::closingDown()) return false;
        // The loop ends when input for the view arrives, or when the
        // application exits, which ends every running loop.
        QEventLoop loop;
        MessageTap tap(*this, m_impl->messages, loop);
        loop.exec();
    }
    if (m_impl->messages.empty()) return false;
    msg = m_impl->messages.front();
    m_impl->messages.pop_front();
    return true;
}

void CVornView::DispatchMessage(const MSG& /*msg*/)
{
    // Qt has already delivered everything GetMessage did not take.
}

bool CVornView::IsLButtonDown() const
{
    return (QGuiApplication::mouseButtons() & Qt::LeftButton) != 0;
}

CRect CVornView::GetClientRect() const
{
    const QSize s = viewport()->size();
    return {0, 0, s.width(), s.height()};
}

void CVornView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    auto device = std::make_shared<QtPainterBackend>(&painter, false, viewport()->logicalDpiX(),
                                                     viewport()->logicalDpiY());
    CDC dc(device);
    dc.SetWindow(this);
    const QRect r = event->rect();
    PaintClient(dc, CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()));
}

void CVornView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        OnLButtonDown(MouseFlags(*event), ClientPoint(*event));
    } else if (event->button() == Qt::RightButton) {
        OnRButtonDown(MouseFlags(*event), ClientPoint(*event));
    }
}

void CVornView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) OnLButtonUp(MouseFlags(*event), ClientPoint(*event));
}

void CVornView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        OnLButtonDblClk(MouseFlags(*event), ClientPoint(*event));
    } else if (event->button() == Qt::RightButton) {
        // a quick second right click still asks for the context menu
        OnRButtonDown(MouseFlags(*event), ClientPoint(*event));
    }
}

void CVornView::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove(MouseFlags(*event), ClientPoint(*event));
}

void CVornView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void CVornView::scrollContentsBy(int /*dx*/, int /*dy*/)
{
    // the paint is double-buffered, so a full repaint is as cheap as a move
    viewport()->update();
}

bool CVornView::viewportEvent(QEvent* event)
{
    const bool handled = QAbstractScrollArea::viewportEvent(event);
    // the client area also shrinks when a scroll bar appears
    if (event->type() == QEvent::Resize) UpdateScrollBars();
    return handled;
}
