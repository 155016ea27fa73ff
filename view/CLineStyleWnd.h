#pragma once
/// @file CLineStyleWnd.h

#include "host/draw/SPen.h"

#include <QWidget>

#include <functional>

class QMenu;

/// The host's pen picker. It edits a pen record in place (its own until
/// SetPen gives it one): a click offers the line styles, the widths and the
/// colour choice, and the sample is the line the plot draws with that pen.
class CLineStyleWnd : public QWidget {
public:
    explicit CLineStyleWnd(QWidget* parent = nullptr);
    /// Called after every change the user makes through the picker, so that
    /// what shows the edited record can follow it.
    void OnChanged(std::function<void()> changed) { m_changed = std::move(changed); }

    /// The record to edit; null goes back to the picker's own.
    void SetPen(SPen* pen);
    SPen* GetPen() const { return m_pPen; }

    /// The choice menu a click opens, built for the current pen; its
    /// actions change the pen when triggered.
    QMenu* BuildMenu(QWidget* parent);

    static constexpr int kMaxWidth = 6;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Changed();

    std::function<void()> m_changed;
    SPen m_own;
    SPen* m_pPen = &m_own;
};
