#pragma once
/// @file CFontStyleWnd.h

#include "platform/CString.h"
#include "platform/LogFont.h"
#include "platform/WinTypes.h"

#include <QWidget>

#include <functional>

class QMenu;

/// The host's font picker: a font record, a colour and a sample text. A
/// click offers the font choice and the colour choice; the sample is drawn
/// with the record through the same font substitution as the plot.
class CFontStyleWnd : public QWidget {
public:
    explicit CFontStyleWnd(QWidget* parent = nullptr);
    /// Called after every change the user makes through the picker, so that
    /// what shows the edited record can follow it.
    void OnChanged(std::function<void()> changed) { m_changed = std::move(changed); }

    void SetSampleText(const char* text);
    /// The choice menu a click opens: "Font..." and "Colour...".
    QMenu* BuildMenu(QWidget* parent);
    /// Runs the platform's font dialog on the record; true when a font was chosen.
    bool ChooseFont();
    /// Runs the platform's colour dialog on the colour; true when one was chosen.
    bool ChooseColor();

    LOGFONT m_lf{};
    COLORREF m_clr = 0;
    CString m_strSample;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Changed();

    std::function<void()> m_changed;
};
