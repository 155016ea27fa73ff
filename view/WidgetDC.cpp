/*
 * Both functions hand a callback a CDC backed by a stack QPainter, one on the widget itself, the
 * other on an image returned as a pixmap.
 */
#include "WidgetDC.h"

#include "QtPainterBackend.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <memory>

void PaintWidgetWithDC(QWidget* widget, const CdcPainter& paint)
{
    if (!widget || !paint) return;
    QPainter painter(widget);
    auto device =
        std::make_shared<QtPainterBackend>(&painter, false, widget->logicalDpiX(), widget->logicalDpiY());
    CDC dc(device);
    paint(dc, CRect(0, 0, widget->width(), widget->height()));
}

QPixmap PixmapWithDC(int width, int height, const CdcPainter& paint)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage's pixels are uninitialised, so whatever paint leaves untouched needs this
    // white.
    image.fill(Qt::white);
    {
        // This scope ends painting before the image is converted; the painter, declared first, is
        // destroyed last.
        QPainter painter(&image);
        auto device = std::make_shared<QtPainterBackend>(&painter, false, 96, 96);
        CDC dc(device);
        if (paint) paint(dc, CRect(0, 0, width, height));
    }
    return QPixmap::fromImage(image);
}
