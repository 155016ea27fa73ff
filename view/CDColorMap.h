#pragma once
/// @file CDColorMap.h

#include "host/draw/CColorMap.h"
#include "platform/CRect.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class PegBar;

/// The host's colour-map editor. It shows the pegs on the gradient: a
/// click picks a peg, a drag moves it, a double click on the bar adds one
/// and on a peg changes its colour; the buttons add, remove and recolour,
/// and the list chooses one of the presets. Works on its own copy until OK.
class CDColorMap : public QDialog {
public:
    explicit CDColorMap(QWidget* parent = nullptr);
    ~CDColorMap() override;

    void SetColorMap(const CColorMap& map);
    const CColorMap& GetColorMap() const { return m_map; }
    /// Runs modally: 1 for OK, 2 for Cancel.
    int DoModal();

    int Selected() const { return m_selected; }
    void Select(int peg);
    /// The editing operations the controls run.
    void AddAt(float pos);
    void RemoveSelected();
    void MoveSelected(float pos);
    /// Opens the colour dialog for the selected peg.
    void RecolourSelected();
    void ApplyPreset(int preset);

    PegBar* Bar() const { return m_bar; }

private:
    friend class PegBar;
    void Changed();

    CColorMap m_map;
    int m_selected = -1;
    PegBar* m_bar = nullptr;
    QComboBox* m_presets = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_colour = nullptr;
};

/// The gradient with its pegs, the editor's drawing and mouse surface.
class PegBar : public QWidget {
public:
    explicit PegBar(CDColorMap& owner);
    /// The bar within the widget; the marks lie below it.
    CRect BarRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    CDColorMap& m_owner;
    bool m_dragging = false;
};
