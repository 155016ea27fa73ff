#include "CVornView.h"

#include "CVornViewClass.h"
#include "MessageTap.h"
#include "OverlayBackend.h"
#include "QtPainterBackend.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <deque>
#include <optional>

namespace {

const CVornViewClass s_vornViewClass("CVornView", "", 0xFFFF, nullptr);

CPoint ClientPoint(const QMouseEvent& e)
{
    const QPoint p = e.position().toPoint();
    return {p.x(), p.y()};
}

} // namespace

struct CVornView::Impl {
    CSize page{0, 0};
    CSize line{0, 0};
    /// Input taken by GetMessage beyond the message it returned.
    std::deque<MSG> messages;
    /// What client DCs drew, as a difference to mix over the picture with
    /// XOR: black leaves the picture as it is.
    QImage overlay;
    bool overlayUsed = false;
    HostHooks hooks;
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
        const CPoint pos = DrawOrigin();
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

BOOL CVornView::OnMouseWheel(UINT /*flags*/, short /*delta*/, CPoint /*point*/)
{
    return FALSE;
}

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
    const auto apply = [](QScrollBar* bar, int total, int client, int shown, int page, int line) {
        bar->setRange(0, std::max(0, total - client));
        bar->setPageStep(page > 0 ? page : std::max(1, shown));
        bar->setSingleStep(line > 0 ? line : std::max(1, total / 100));
    };
    apply(horizontalScrollBar(), m_totalSize.cx, client.width(), client.width(), m_impl->page.cx,
          m_impl->line.cx);
    // a page down moves by what scrolls: the frozen band stays where it is
    int frozen = m_bFreezeTop ? FrozenHeight() : 0;
    if (frozen >= client.height()) frozen = 0;
    apply(verticalScrollBar(), m_totalSize.cy, client.height(), client.height() - std::max(0, frozen),
          m_impl->page.cy, m_impl->line.cy);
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
    auto device = std::make_shared<OverlayBackend>(viewport(), m_impl->overlay, m_impl->overlayUsed);
    auto dc = std::make_unique<CDC>(std::move(device));
    dc->SetWindow(this);
    return dc;
}

void CVornView::PrepareDCAt(CDC* dc, CPoint point)
{
    const int frozen = ActiveFrozenHeight();
    m_bFrozenPass = frozen > 0 && point.y < frozen;
    OnPrepareDC(dc, nullptr);
    m_bFrozenPass = false;
}

CPoint CVornView::GetCursorPos() const
{
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

CPoint CVornView::DrawOrigin() const
{
    CPoint pos = GetScrollPosition();
    if (m_bFrozenPass) pos.y = 0;
    return pos;
}

void CVornView::SetTextScale(int percent)
{
    const int scale = std::clamp(percent, 25, 400);
    if (scale == m_textScale) return;
    m_textScale = scale;
    viewport()->update();
}

void CVornView::SetFreezeTop(bool on)
{
    if (m_bFreezeTop == on) return;
    m_bFreezeTop = on;
    UpdateScrollBars();
    viewport()->update();
}

int CVornView::ActiveFrozenHeight()
{
    if (!m_bFreezeTop || GetScrollPosition().y <= 0) return 0;
    const int h = FrozenHeight();
    // a band that fills the window would leave nothing to scroll
    return h > 0 && h < viewport()->height() ? h : 0;
}

UINT CVornView::TrackPopupMenu(const std::vector<PopupItem>& items, CPoint screen)
{
    QMenu menu(this);
    for (const PopupItem& item : items) {
        if (item.id == 0) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(QString::fromUtf8(item.text.c_str()));
        action->setData(item.id);
        // as the host's menus do: an item nobody answers for is disabled
        CCmdUI state(item.id);
        action->setEnabled(QueryCommand(item.id, state) && state.m_bEnabled);
    }
    QAction* chosen = menu.exec(QPoint(screen.x, screen.y));
    if (!chosen) return 0;
    const UINT id = chosen->data().toUInt();
    SendCommand(id);
    return id;
}

void CVornView::SetHostHooks(HostHooks hooks)
{
    m_impl->hooks = std::move(hooks);
}

void CVornView::SetMessageText(const char* text)
{
    if (m_impl->hooks.message) m_impl->hooks.message(text ? text : "");
}

void CVornView::ShowReadoutPanel(const char* text)
{
    if (m_impl->hooks.readout) m_impl->hooks.readout(text ? text : "");
}

void CVornView::ReportError(const char* text)
{
    if (m_impl->hooks.error) {
        m_impl->hooks.error(text ? text : "");
        return;
    }
    QMessageBox::warning(this, QString::fromUtf8(GetName()), QString::fromUtf8(text ? text : ""));
}

void CVornView::InvalidateRect(const CRect& device)
{
    viewport()->update(QRect(device.left, device.top, device.Width(), device.Height()));
}

void CVornView::NotifyStateChanged()
{
    if (m_impl->hooks.stateChanged) m_impl->hooks.stateChanged();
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

bool CVornView::PaintClientLayer(CDC& dc, const CRect& area, const PaintLayer& layer)
{
    CRgn clip;
    clip.CreateRectRgnIndirect(&area);
    dc.SelectClipRgn(&clip);
    OnPrepareDC(&dc, nullptr);
    if (layer.first && !OnEraseBkgnd(&dc)) {
        if (DCBackend* device = dc.GetBackend()) {
            DevBrush white;
            white.color = RGB(255, 255, 255);
            device->FillRect(area, white, DevAttrs{});
        }
    }
    return OnDrawLayer(&dc, layer);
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
    // a full repaint shows the picture without what client DCs drew
    ClearOverlay();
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

void CVornView::ClearOverlay()
{
    if (!m_impl->overlayUsed) return;
    m_impl->overlay.fill(0);
    m_impl->overlayUsed = false;
}

void CVornView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRect r = event->rect();
    const CRect area(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    // Frozen, the top band is the same drawing with no vertical scroll,
    // clipped above the rest: one OnDraw, two regions.
    const int frozen = ActiveFrozenHeight();
    const auto paint = [&](const CRect& part, bool frozenPass) {
        if (part.IsRectEmpty()) return;
        painter.save();
        auto device = std::make_shared<QtPainterBackend>(&painter, false, viewport()->logicalDpiX(),
                                                         viewport()->logicalDpiY());
        CDC dc(device);
        dc.SetWindow(this);
        dc.SetTextScale(m_textScale / 100.0);
        m_bFrozenPass = frozenPass;
        PaintClient(dc, part);
        OnDrawFeedback(&dc);
        m_bFrozenPass = false;
        painter.restore();
    };
    if (frozen > 0) {
        CRect top = area;
        top.bottom = std::min(area.bottom, static_cast<LONG>(frozen));
        CRect rest = area;
        rest.top = std::max(area.top, static_cast<LONG>(frozen));
        paint(rest, false);
        paint(top, true);
        // the edge of the band, so the cut through the log is seen
        if (area.top <= frozen && frozen < area.bottom) {
            painter.setPen(QColor(128, 128, 128));
            painter.drawLine(r.left(), frozen, r.right(), frozen);
        }
    } else {
        paint(area, false);
    }
    if (m_impl->overlayUsed && m_impl->overlay.size() == viewport()->size()) {
        painter.setClipRect(r);
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.drawImage(r.topLeft(), m_impl->overlay, r);
    }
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

void CVornView::wheelEvent(QWheelEvent* event)
{
    UINT flags = 0;
    if (event->modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (event->modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
    if (event->buttons() & Qt::LeftButton) flags |= MK_LBUTTON;
    const QPoint p = event->position().toPoint();
    const int delta = std::clamp(event->angleDelta().y(), -32768, 32767);
    if (delta != 0 && OnMouseWheel(flags, static_cast<short>(delta), CPoint(p.x(), p.y()))) {
        event->accept();
        return;
    }
    // Ctrl would make the scroll bar page: a wheel the view did not take
    // scrolls by lines whatever is held
    if (event->modifiers() & Qt::ControlModifier) {
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void CVornView::keyPressEvent(QKeyEvent* event)
{
    // Home and End go to the top and the foot of the log; Page Up and Page
    // Down and the arrows are the scroll area's own
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::ControlModifier) {
        if (event->key() == Qt::Key_Home) {
            verticalScrollBar()->setValue(verticalScrollBar()->minimum());
            return;
        }
        if (event->key() == Qt::Key_End) {
            verticalScrollBar()->setValue(verticalScrollBar()->maximum());
            return;
        }
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void CVornView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void CVornView::scrollContentsBy(int /*dx*/, int /*dy*/)
{
    // what client DCs drew was at the old place
    ClearOverlay();
    // the pointer now stands over another place of the drawing
    const QPoint pointer = viewport()->mapFromGlobal(QCursor::pos());
    if (viewport()->underMouse() && viewport()->rect().contains(pointer))
        OnMouseMove(0, CPoint(pointer.x(), pointer.y()));
    // the paint is double-buffered, so a full repaint is as cheap as a move
    viewport()->update();
}

bool CVornView::viewportEvent(QEvent* event)
{
    const bool handled = QAbstractScrollArea::viewportEvent(event);
    // the client area also shrinks when a scroll bar appears
    if (event->type() == QEvent::Resize) {
        ClearOverlay();
        UpdateScrollBars();
    }
    if (event->type() == QEvent::Leave) OnMouseLeave();
    return handled;
}
