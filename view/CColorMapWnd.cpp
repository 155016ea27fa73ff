/*
 * Paints a colour map as a bar across the top of the widget, with strips for peg marks and range
 * text below it as the flags ask; BarRect decides that split for painting and callers alike.
 */
#include "CColorMapWnd.h"

#include "PickerDrawing.h"
#include "WidgetDC.h"

#include <algorithm>
#include <cstdio>

CColorMapWnd::CColorMapWnd(QWidget* parent) : QWidget(parent) {}

void CColorMapWnd::ModifyFlags(unsigned remove, unsigned add)
{
    // Removal comes first, so a flag named in both arguments ends up set.
    m_nFlags = (m_nFlags & ~remove) | add;
    update();
}

CRect CColorMapWnd::BarRect() const
{
    // the marks take 9 rows under the bar and the range a line of text
    int bottom = height();
    if (m_nFlags & ShowRange) bottom -= 12;
    if (m_nFlags & ShowPegs) bottom -= 9;
    // Keeps at least one row: at height 15 with both flags, 15 - 12 - 9 is -6, and the bar becomes
    // row 0.
    return CRect(0, 0, width(), std::max(1, bottom));
}

void CColorMapWnd::paintEvent(QPaintEvent*)
{
    PaintWidgetWithDC(this, [&](CDC& dc, const CRect& all) {
        dc.FillSolidRect(&all, 0xFFFFFF);
        const CRect bar = BarRect();
        DrawColorMapBar(&dc, bar, m_colorMap);
        if (m_nFlags & ShowPegs) DrawPegMarks(&dc, bar, m_colorMap, -1);
        if (m_nFlags & ShowRange) {
            char lo[32], hi[32];
            std::snprintf(lo, sizeof lo, "%g", m_colorMap.GetMin());
            std::snprintf(hi, sizeof hi, "%g", m_colorMap.GetMax());
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextAlign(TA_BOTTOM | TA_LEFT);
            dc.TextOut(all.left, all.bottom, lo);
            dc.SetTextAlign(TA_BOTTOM | TA_RIGHT);
            dc.TextOut(all.right, all.bottom, hi);
        }
    });
}
