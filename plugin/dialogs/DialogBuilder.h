#pragma once
/// @file DialogBuilder.h
/// Builds a dialog's widgets from its template and answers for them by id,
/// with the platform's behaviour where Qt's differs: radio buttons of a
/// group uncheck each other only when clicked, a sorted list sorts without
/// regard to case, an upper-case field turns what is typed to upper case.

#include "DialogTemplate.h"

#include "platform/CDC.h"

#include <QFrame>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class QAbstractButton;
class QComboBox;
class QDialog;
class QWidget;

/// A control the dialog paints through a CDC in the control's own pixels;
/// a framed one has the black one-pixel edge of a sunken black frame.
class DialogCanvas : public QFrame {
public:
    using Painter = std::function<void(CDC& dc, const CRect& client)>;
    explicit DialogCanvas(bool framed, QWidget* parent = nullptr);
    void SetPainter(Painter painter) { m_painter = std::move(painter); }
    /// The client rectangle the painter gets: the whole control.
    CRect ClientRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_framed;
    Painter m_painter;
};

class DialogBuilder {
public:
    /// Lays the template out on dlg: caption, font, size and every control.
    /// Custom controls and frames are taken from provided (by id) and only
    /// placed; a missing one is left out.
    void Build(QDialog& dlg, const DialogTemplate& tmpl, const std::map<int, QWidget*>& provided);

    QWidget* Control(int id) const;
    template <class W> W* Get(int id) const { return dynamic_cast<W*>(Control(id)); }
    CSize BaseUnits() const { return m_base; }
    /// A template rectangle in the dialog's pixels.
    CRect Pixels(const ControlTemplate& c) const;

    void Enable(int id, bool on) const;
    bool IsEnabled(int id) const;
    /// Sets one button's check, as the platform's check message does: the
    /// other buttons of its group keep theirs.
    void SetCheck(int id, bool on) const;
    bool IsChecked(int id) const;
    QString Text(int id) const;
    void SetText(int id, const QString& text) const;

    /// Adds to a sorted list in its place, without regard to case.
    static void AddSorted(QComboBox* combo, const QString& text);

private:
    std::map<int, QWidget*> m_controls;
    std::vector<std::vector<QAbstractButton*>> m_radioGroups;
    CSize m_base{6, 13};
};
