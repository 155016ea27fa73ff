/*
 * Turns the Qt mouse and key events meant for one view into MSG records for a loop that waits on
 * them. The filter sits on the application object from construction to destruction, so it sees
 * events before their targets do. An event it converts is queued, ends the waiting QEventLoop and
 * goes no further; every other event passes on untouched.
 */
#include "MessageTap.h"

#include "CVornView.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

WPARAM VirtualKey(int qtKey)
{
    if (qtKey == Qt::Key_Escape) return VK_ESCAPE;
    // letters and digits share their codes with the platform's keys
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) {
        return static_cast<WPARAM>(qtKey);
    }
    return static_cast<WPARAM>(qtKey & 0xFF);
}

} // namespace

UINT MouseFlags(const QMouseEvent& e)
{
    UINT flags = 0;
    // On a release, buttons() no longer holds the released button, so a lone left button's
    // WM_LBUTTONUP carries no MK_LBUTTON.
    const Qt::MouseButtons b = e.buttons();
    if (b & Qt::LeftButton) flags |= MK_LBUTTON;
    if (b & Qt::RightButton) flags |= MK_RBUTTON;
    if (b & Qt::MiddleButton) flags |= MK_MBUTTON;
    if (e.modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (e.modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

MessageTap::MessageTap(CVornView& view, std::deque<MSG>& queue, QEventLoop& loop)
    : m_view(view), m_queue(queue), m_loop(loop)
{
    qApp->installEventFilter(this);
}

MessageTap::~MessageTap()
{
    qApp->removeEventFilter(this);
}

bool MessageTap::eventFilter(QObject* target, QEvent* event)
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
            // Left presses, right releases and the other buttons are not taken and go on to their
            // target.
            return false;
        }
        // lParam is in viewport pixels, so a position that came to the view itself is mapped
        // through global coordinates.
        const QPoint p = target == m_view.viewport()
                             ? me.position().toPoint()
                             : m_view.viewport()->mapFromGlobal(me.globalPosition()).toPoint();
        msg.wParam = MouseFlags(me);
        msg.lParam = MAKELPARAM_XY(p.x(), p.y());
        break;
    }
    case QEvent::KeyPress: {
        const auto* widget = qobject_cast<const QWidget*>(target);
        // Keys are taken from any widget in the view's window, whichever has the focus; a separate
        // dialog window keeps its own.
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
