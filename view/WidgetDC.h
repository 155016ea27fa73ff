#pragma once
/// @file WidgetDC.h
/// Painting a widget, or an icon, through our device context.

#include "platform/CDC.h"
#include "platform/CRect.h"
#include "platform/WinTypes.h"

#include <QColor>
#include <QPixmap>

#include <functional>

class QWidget;

using CdcPainter = std::function<void(CDC& dc, const CRect& client)>;

/// Paints the widget's whole area through a CDC in its own pixels; called
/// from the widget's paint event.
void PaintWidgetWithDC(QWidget* widget, const CdcPainter& paint);
/// An image of that size drawn through a CDC, for menu and button icons.
QPixmap PixmapWithDC(int width, int height, const CdcPainter& paint);

inline QColor ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
inline COLORREF ToColorRef(const QColor& c)
{
    return RGB(c.red(), c.green(), c.blue());
}
