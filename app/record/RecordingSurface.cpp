/*
 * Turns drawing calls into entries of a page's recording, while questions about text size and
 * bounds are answered at once. Primitives reach Record, which moves them into the PageRecording;
 * that is held by reference, so it must outlive the surface. Measuring and memory surfaces go to a
 * QtPainterBackend that has no painter but the same resolution and printing flag.
 */
#include "RecordingSurface.h"

#include "PageRecording.h"

#include "view/QtPainterBackend.h"

RecordingSurface::RecordingSurface(PageRecording& recording, int dpi, bool printing, QSize device,
                                   std::optional<CRect> page)
    : RecordingBackend(device.width(), device.height(), dpi, printing), m_recording(recording),
      m_device(device), m_page(page),
      m_measure(std::make_unique<QtPainterBackend>(nullptr, printing, dpi, dpi))
{
}

// Defined here because the header only forward-declares QtPainterBackend, and the unique_ptr needs
// the complete type to delete it.
RecordingSurface::~RecordingSurface() = default;

CRect RecordingSurface::Bounds() const
{
    if (m_page) return *m_page;
    return {0, 0, m_device.width(), m_device.height()};
}

void RecordingSurface::Record(DeviceRecording::Op&& op, const POINT* pts, DeviceRecording::TextItem* text,
                              std::shared_ptr<DCBackend> surface)
{
    m_recording.Add(std::move(op), pts, text, std::move(surface));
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
    const auto* source = dynamic_cast<const QtPainterBackend*>(&src);
    if (!source || !source->Image() || source->Image()->isNull()) return;
    const QImage& image = *source->Image();
    // the source is drawn on again after this: keep its pixels of now
    std::shared_ptr<DCBackend> copy =
        QtPainterBackend::CreateImageSurface(image.width(), image.height(), source->DpiX());
    const RECT whole{0, 0, image.width(), image.height()};
    // The whole image is copied, not just srcRect, so that srcRect's coordinates mean the same in
    // the copy as in the source.
    copy->Blit(whole, src, whole, SRCCOPY);
    Record(DeviceRecording::BlitOp(dst, srcRect, rop), nullptr, nullptr, std::move(copy));
}
