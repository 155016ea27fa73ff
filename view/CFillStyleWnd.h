#pragma once
/// @file CFillStyleWnd.h

#include "host/draw/CWBrush.h"

#include <QWidget>

#include <string>

class QDialog;

/// The host's fill picker: a fill brush, shown as a swatch filled with the
/// brush itself. A click opens a grid of swatches (none, solid, the hatches
/// and the symbols of the loaded set), each drawn with the real brush, and
/// the foreground and background colour choices.
class CFillStyleWnd : public QWidget {
public:
    explicit CFillStyleWnd(QWidget* parent = nullptr);

    /// Loads a symbol set for the grid; true when it is available.
    bool LoadCustomizeSymbols(const char* set);
    const std::string& SymbolSet() const { return m_set; }

    /// The choice grid a click opens, as a popup; choosing closes it.
    QDialog* BuildChooser(QWidget* parent);

    CWBrush m_brush;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::string m_set;
};
