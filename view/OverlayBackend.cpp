/*
 * Paints onto an image shared with the view instead of onto the widget. Each drawing call works
 * out the area it touches and hands Paint a callback, which runs on a QtPainterBackend built for
 * that one call; Paint then sets the shared used flag and asks the viewport to repaint the area.
 * Text is measured on a separate backend that has no painter, so measuring leaves the image alone.
 */
#include "OverlayBackend.h"

#include "QtPainterBackend.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

OverlayBackend::OverlayBackend(QWidget* viewport, QImage& overlay, bool& used)
    : m_viewport(viewport), m_overlay(overlay), m_used(used),
      m_measure(std::make_shared<QtPainterBackend>(nullptr, false, viewport->logicalDpiX(),
                                                   viewport->logicalDpiY()))
{
}

// The margin is the whole pen width plus 2: points (10, 20) and (30, 20) with a pen of width 1
// give 7 to 33 across and 17 to 23 down.
QRect OverlayBackend::Extent(const POINT* pts, int n, double penWidth)
{
    if (n <= 0) return {};
    int l = pts[0].x, t = pts[0].y, r = l, b = t;
    for (int i = 1; i < n; ++i) {
        l = std::min(l, pts[i].x);
        r = std::max(r, pts[i].x);
        t = std::min(t, pts[i].y);
        b = std::max(b, pts[i].y);
    }
    const int grow = static_cast<int>(penWidth) + 2;
    return QRect(QPoint(l, t), QPoint(r, b)).adjusted(-grow, -grow, grow, grow);
}

template <class Draw> void OverlayBackend::Paint(const QRect& touched, Draw draw)
{
    // On first use, or once the viewport has changed size, the image starts again all zero and
    // earlier drawing is dropped.
    if (m_overlay.size() != m_viewport->size()) {
        m_overlay = QImage(m_viewport->size(), QImage::Format_RGB32);
        m_overlay.fill(0);
    }
    // A viewport without area gives a null image, which QPainter cannot paint on.
    if (m_overlay.isNull()) return;
    {
        QPainter painter(&m_overlay);
        QtPainterBackend device(&painter, false, DpiX(), DpiY());
        // The device lives for one call, so the clip is kept in m_clip and set again each time.
        if (m_clip) device.SetClip(&*m_clip);
        draw(device);
    }
    m_used = true;
    m_viewport->update(touched);
}

int OverlayBackend::DpiX() const
{
    return m_measure->DpiX();
}

int OverlayBackend::DpiY() const
{
    return m_measure->DpiY();
}

CRect OverlayBackend::Bounds() const
{
    const QSize s = m_viewport->size();
    return {0, 0, s.width(), s.height()};
}

void OverlayBackend::SetClip(const RECT* deviceRect)
{
    m_clip = deviceRect ? std::optional<RECT>(*deviceRect) : std::nullopt;
}

void OverlayBackend::Polyline(const POINT* pts, int n, const DevPen& pen, const DevAttrs& a)
{
    Paint(Extent(pts, n, pen.width), [&](DCBackend& b) { b.Polyline(pts, n, pen, a); });
}

void OverlayBackend::Polygon(const POINT* pts, int n, const DevPen& pen, const DevBrush& brush,
                             const DevAttrs& a)
{
    Paint(Extent(pts, n, pen.width), [&](DCBackend& b) { b.Polygon(pts, n, pen, brush, a); });
}

void OverlayBackend::Rectangle(const RECT& r, const DevPen& pen, const DevBrush& brush, const DevAttrs& a)
{
    const POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    Paint(Extent(corners, 2, pen.width), [&](DCBackend& b) { b.Rectangle(r, pen, brush, a); });
}

void OverlayBackend::FillRect(const RECT& r, const DevBrush& brush, const DevAttrs& a)
{
    Paint(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top),
          [&](DCBackend& b) { b.FillRect(r, brush, a); });
}

void OverlayBackend::Text(const POINT& ref, UINT align, std::string_view utf8, const DevFont& font,
                          const DevAttrs& a)
{
    // The text's area depends on its font and alignment and is not worked out here, so the whole
    // viewport is repainted.
    Paint(m_viewport->rect(), [&](DCBackend& b) { b.Text(ref, align, utf8, font, a); });
}

CSize OverlayBackend::TextExtent(std::string_view utf8, const DevFont& font)
{
    return m_measure->TextExtent(utf8, font);
}

DevTextMetrics OverlayBackend::Metrics(const DevFont& font)
{
    return m_measure->Metrics(font);
}

std::shared_ptr<DCBackend> OverlayBackend::CreateCompatible(int width, int height)
{
    return m_measure->CreateCompatible(width, height);
}
