#pragma once
/// @file RecordingSurface.h

#include "platform/RecordingBackend.h"

#include <QSize>

#include <memory>
#include <optional>

class PageRecording;
class QtPainterBackend;

/// The backend of one segment of a recorded page: it keeps the primitives
/// in the page's recording instead of painting them, and measures text and
/// makes memory surfaces as the painting backend on the page's device would.
class RecordingSurface : public RecordingBackend {
public:
    /// device: the page device's size; page: the band shown, as the painting
    /// backend's SetPage would have it.
    RecordingSurface(PageRecording& recording, int dpi, bool printing, QSize device,
                     std::optional<CRect> page);
    ~RecordingSurface() override;

    CRect Bounds() const override;
    CSize TextExtent(std::string_view utf8, const DevFont& font) override;
    DevTextMetrics Metrics(const DevFont& font) override;
    std::shared_ptr<DCBackend> CreateCompatible(int width, int height) override;
    /// Keeps the source's pixels as they are now; a source without an
    /// image has none to give, as on the painting backend.
    void Blit(const RECT& dst, DCBackend& src, const RECT& srcRect, DWORD rop) override;
    /// A page is painted, not read: describing state changes would only cost.
    bool WantsNotes() const override { return false; }

protected:
    void Record(DeviceRecording::Op&& op, const POINT* pts, DeviceRecording::TextItem* text,
                std::shared_ptr<DCBackend> surface) override;

private:
    PageRecording& m_recording;
    QSize m_device;
    std::optional<CRect> m_page;
    /// Measures as the painting backend does: its text metrics do not
    /// depend on the device.
    std::unique_ptr<QtPainterBackend> m_measure;
};
