#include "RecordingSurface.h"

#include "PageRecording.h"

#include "view/QtPainterBackend.h"

RecordingSurface::RecordingSurface(PageRecording& recording, int dpi, bool printing, QSize device,
                                   std::optional<CRect> page)
    : m_recording(recording), m_dpi(dpi), m_printing(printing), m_device(device), m_page(page),
      m_measure(std::make_unique<QtPainterBackend>(nullptr, printing, dpi, dpi))
{
}

RecordingSurface::~RecordingSurface() = default;

CRect RecordingSurface::Bounds() const
{
    if (m_page) return *m_page;
    return {0, 0, m_device.width(), m_device.height()};
}

void RecordingSurface::SetClip(const RECT* deviceRect)
{
    m_recording.Clip(deviceRect);
}

void RecordingSurface::Polyline(const POINT* pts, int n, const DevPen& pen, const DevAttrs& a)
{
    m_recording.Polyline(pts, n, pen, a);
}

void RecordingSurface::Polygon(const POINT* pts, int n, const DevPen& pen, const DevBrush& brush, const DevAttrs& a)
{
    m_recording.Polygon(pts, n, pen, brush, a);
}

void RecordingSurface::Rectangle(const RECT& r, const DevPen& pen, const DevBrush& brush, const DevAttrs& a)
{
    m_recording.Rectangle(r, pen, brush, a);
}

void RecordingSurface::FillRect(const RECT& r, const DevBrush& brush, const DevAttrs& a)
{
    m_recording.FillRect(r, brush, a);
}

void RecordingSurface::Text(const POINT& ref, UINT align, std::string_view utf8, const DevFont& font,
                            const DevAttrs& a)
{
    m_recording.Text(ref, align, utf8, font, a);
}

CSize RecordingSurface::TextExtent(std::string_view utf8, const DevFont& font)
{
    return m_measure->TextExtent(utf8, font);
}

DevTextMetrics RecordingSurface::Metrics(const DevFont& font)
{
    return m_measure->Metrics(font);
}

std::shared_ptr<DCBackend> RecordingSurface::CreateCompatible(int width, int height)
{
    // a memory surface paints at once; what it shows is kept when blitted
    return m_measure->CreateCompatible(width, height);
}

void RecordingSurface::Blit(const RECT& dst, DCBackend& src, const RECT& srcRect, DWORD rop)
{
    m_recording.Blit(dst, src, srcRect, rop);
}
