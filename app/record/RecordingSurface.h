#pragma once
/// @file RecordingSurface.h

#include "platform/DCBackend.h"

#include <QSize>

#include <memory>
#include <optional>

class PageRecording;
class QtPainterBackend;

/// The backend of one segment of a recorded page: it keeps the primitives
/// in the recording instead of painting them, and measures text and makes
/// memory surfaces as the painting backend on the page's device would.
class RecordingSurface : public DCBackend {
public:
    /// device: the page device's size; page: the band shown, as the painting
    /// backend's SetPage would have it.
    RecordingSurface(PageRecording& recording, int dpi, bool printing, QSize device, std::optional<CRect> page);
    ~RecordingSurface() override;

    int DpiX() const override { return m_dpi; }
    int DpiY() const override { return m_dpi; }
    bool IsPrinting() const override { return m_printing; }
    CRect Bounds() const override;
    void SetClip(const RECT* deviceRect) override;
    void Polyline(const POINT* pts, int n, const DevPen& pen, const DevAttrs& a) override;
    void Polygon(const POINT* pts, int n, const DevPen& pen, const DevBrush& brush, const DevAttrs& a) override;
    void Rectangle(const RECT& r, const DevPen& pen, const DevBrush& brush, const DevAttrs& a) override;
    void FillRect(const RECT& r, const DevBrush& brush, const DevAttrs& a) override;
    void Text(const POINT& ref, UINT align, std::string_view utf8, const DevFont& font, const DevAttrs& a) override;
    CSize TextExtent(std::string_view utf8, const DevFont& font) override;
    DevTextMetrics Metrics(const DevFont& font) override;
    std::shared_ptr<DCBackend> CreateCompatible(int width, int height) override;
    void Blit(const RECT& dst, DCBackend& src, const RECT& srcRect, DWORD rop) override;

private:
    PageRecording& m_recording;
    int m_dpi;
    bool m_printing;
    QSize m_device;
    std::optional<CRect> m_page;
    /// Measures as the painting backend does: its text metrics do not
    /// depend on the device.
    std::unique_ptr<QtPainterBackend> m_measure;
};
