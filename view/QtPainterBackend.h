#pragma once
/// @file QtPainterBackend.h

#include "platform/DCBackend.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class FillMerger;
class QColor;
class QPainter;
class QPaintDevice;

/// Paints a DC's primitives with QPainter on any paint device: a window, an
/// image, a PDF or SVG generator, a printer. The painter must outlive the
/// backend's use; image surfaces made by CreateCompatible own theirs.
class QtPainterBackend : public DCBackend {
public:
    /// Draws through an active painter. dpi 0 takes the device's own. With
    /// no painter nothing is painted, but text is still measured as on the
    /// screen: a device for converting units and laying out text.
    QtPainterBackend(QPainter* painter, bool printing, int dpiX = 0, int dpiY = 0);
    ~QtPainterBackend() override;

    /// A memory surface: an image of that size, white, owning its painter.
    static std::shared_ptr<QtPainterBackend> CreateImageSurface(int width, int height, int dpi);

    int DpiX() const override { return m_dpiX; }
    int DpiY() const override { return m_dpiY; }
    bool IsPrinting() const override { return m_printing; }
    bool IsOffscreenImage() const override { return m_offscreen; }
    /// Marks the device as an image nothing shows while it is drawn (see
    /// DCBackend::IsOffscreenImage): a view then draws on it directly, as
    /// its buffer, of the device's own pixels, would have.
    void SetOffscreenImage(bool offscreen) { m_offscreen = offscreen; }
    CRect Bounds() const override;
    void SetClip(const RECT* deviceRect) override;
    void Polyline(const POINT* pts, int n, const DevPen& pen, const DevAttrs& a) override;
    void Polygon(const POINT* pts, int n, const DevPen& pen, const DevBrush& brush,
                 const DevAttrs& a) override;
    void Rectangle(const RECT& r, const DevPen& pen, const DevBrush& brush, const DevAttrs& a) override;
    void FillRect(const RECT& r, const DevBrush& brush, const DevAttrs& a) override;
    void Text(const POINT& ref, UINT align, std::string_view utf8, const DevFont& font,
              const DevAttrs& a) override;
    CSize TextExtent(std::string_view utf8, const DevFont& font) override;
    DevTextMetrics Metrics(const DevFont& font) override;
    std::shared_ptr<DCBackend> CreateCompatible(int width, int height) override;
    void Blit(const RECT& dst, DCBackend& src, const RECT& srcRect, DWORD rop) override;

    /// Paints only the band of the drawing's device pixels on the device,
    /// from the device's origin: one page of a plot longer than the paper.
    /// The bounds become the band, and no clip reaches outside it.
    void SetPage(const CRect& band);

    /// On a vector device, paints runs of opaque solid fills as one shape
    /// per colour (see FillMerger); raster devices paint as they go anyway.
    /// What was gathered is painted by Flush, by any other primitive, by a
    /// clip or page change, and at the latest when the backend goes.
    void MergeFills(bool on);
    /// Paints the fills gathered so far: call it before changing the
    /// painter's state from outside.
    void Flush();

    /// Text as it may reach any device, SVG and PDF included: control
    /// characters (and U+FFFE, U+FFFF), which XML cannot hold even escaped,
    /// become U+FFFD.
    static QString PrintableText(const QString& text);

    /// The image of an image surface; null for other devices.
    const QImage* Image() const { return m_image.get(); }

private:
    struct Cache;
    /// False when there is nothing to paint on (an empty image surface).
    bool Ready() const;
    /// Draws a two-pixel solid line along a row or column as a filled bar;
    /// false when the line is not one, and nothing was drawn.
    bool TwoPixelBar(const POINT& p0, const POINT& p1, const DevPen& pen, const DevAttrs& a,
                     const QColor& color);
    /// Whether the device can mix with its pixels (XOR and the like).
    bool RasterOps() const;
    /// Paints draw() with the brush set up, under the DC's mix mode when rop.
    void FillShape(const DevBrush& brush, const DevAttrs& a, bool rop, const std::function<void()>& draw);
    /// Strokes draw() with the pen and no brush, under the DC's mix mode.
    /// With gaps, a styled pen on an opaque background first strokes the
    /// whole line in the background colour, which then shows between its
    /// dashes.
    void StrokeShape(const DevPen& pen, const DevAttrs& a, bool gaps, const std::function<void()>& draw);

    QPainter* m_painter;
    bool m_printing;
    bool m_offscreen = false;
    int m_dpiX;
    int m_dpiY;
    std::optional<CRect> m_page;              ///< the band shown, when paged
    std::optional<CRect> m_clipRect;          ///< what the painter is clipped to, in device pixels
    std::unique_ptr<QImage> m_image;          ///< image surfaces only
    std::unique_ptr<QPainter> m_ownedPainter; ///< image surfaces only
    std::unique_ptr<Cache> m_cache;
    std::unique_ptr<FillMerger> m_merger; ///< vector devices asked to merge fills
    bool m_mergeBands = false;            ///< a file's: bands between rows join the run too
};
