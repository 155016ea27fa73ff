#pragma once
/// @file CColorMapWnd.h

#include "host/draw/CColorMap.h"
#include "platform/CRect.h"

#include <QWidget>

/// The host's colour-map picker: the map shown as a gradient bar, with its
/// pegs marked below it and the value range at its ends unless those
/// display flags are cleared.
class CColorMapWnd : public QWidget {
public:
    explicit CColorMapWnd(QWidget* parent = nullptr);

    enum Flags : unsigned {
        ShowPegs = 1u << 0,  ///< a mark under each peg
        ShowRange = 1u << 1, ///< the map's value range at the bar's ends
    };
    unsigned GetFlags() const { return m_nFlags; }
    void ModifyFlags(unsigned remove, unsigned add);
    /// Where the bar lies in the widget, for the flags in use.
    CRect BarRect() const;

    CColorMap m_colorMap;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    unsigned m_nFlags = ShowPegs | ShowRange;
};
