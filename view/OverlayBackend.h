#pragma once
/// @file OverlayBackend.h

#include "platform/DCBackend.h"

#include <QImage>
#include <QRect>

#include <memory>
#include <optional>

class QWidget;
class QtPainterBackend;

/// The device of a client DC: it paints onto the view's overlay image,
/// which the paint event mixes over the window's picture, and asks for the
/// touched pixels to be shown. Measuring goes to a painter-less backend.
class OverlayBackend : public DCBackend {
public:
    OverlayBackend(QWidget* viewport, QImage& overlay, bool& used);

    int DpiX() const override;
    int DpiY() const override;
    bool IsPrinting() const override { return false; }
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
    void Blit(const RECT&, DCBackend&, const RECT&, DWORD) override {}

private:
    static QRect Extent(const POINT* pts, int n, double penWidth);

    template <class Draw> void Paint(const QRect& touched, Draw draw);

    QWidget* m_viewport;
    QImage& m_overlay;
    bool& m_used;
    std::shared_ptr<QtPainterBackend> m_measure;
    std::optional<RECT> m_clip;
};
