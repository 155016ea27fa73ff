#pragma once
/// @file MessageTap.h

#include "platform/CWnd.h"

#include <QObject>

#include <deque>

class CVornView;
class QEventLoop;
class QMouseEvent;

/// The key and button state of a mouse event, as a mouse message's flags.
UINT MouseFlags(const QMouseEvent& e);

/// While a handler waits in GetMessage, the input meant for the view is
/// taken here instead of reaching the view's handlers: the waiting loop
/// owns it, as a drag owns the mouse until it ends.
class MessageTap : public QObject {
public:
    MessageTap(CVornView& view, std::deque<MSG>& queue, QEventLoop& loop);
    ~MessageTap() override;

    bool eventFilter(QObject* target, QEvent* event) override;

private:
    CVornView& m_view;
    std::deque<MSG>& m_queue;
    QEventLoop& m_loop;
};
