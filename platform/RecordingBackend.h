#pragma once
/// @file RecordingBackend.h

#include "DCBackend.h"
#include "DeviceRecording.h"

#include <memory>
#include <string>
#include <vector>

/// One thing a DC did, in device pixels: an op of the recording, read out.
struct DCRecord {
    enum class Kind { State, Clip, Polyline, Polygon, Rectangle, FillRect, Text, Blit };
    Kind kind = Kind::State;
    DCEvent event = DCEvent::SelectPen; ///< for State
    std::string description;            ///< for State: what changed, readable
    std::vector<POINT> points;          ///< Polyline, Polygon
    CRect rect;                         ///< Rectangle, FillRect, Clip, Blit (destination)
    CRect srcRect;                      ///< Blit
    bool hasClip = false;               ///< Clip: false = clip removed
    POINT ref{0, 0};                    ///< Text
    UINT align = 0;                     ///< Text
    std::string text;                   ///< Text
    DevPen pen;
    DevBrush brush;
    DevFont font;
    DevAttrs attrs;
    std::vector<DCRecord> nested; ///< Blit: what the source surface had recorded
};

/// A backend that draws nothing and keeps every state change and primitive
/// in a DeviceRecording, so tests can assert exactly what was drawn and a
/// recording can be painted later. Text is measured with fixed metrics:
/// each code point is 0.6 of the font's pixel height wide, the ascent is 0.8
/// and the descent 0.2 of it; a recorder that measures as a real device
/// does overrides the measuring.
class RecordingBackend : public DCBackend {
public:
    explicit RecordingBackend(int width = 2000, int height = 2000, int dpi = 96, bool printing = false);

    int DpiX() const override { return m_dpi; }
    int DpiY() const override { return m_dpi; }
    bool IsPrinting() const override { return m_printing; }
    bool IsOffscreenImage() const override { return m_offscreen; }
    void SetOffscreenImage(bool offscreen) { m_offscreen = offscreen; }
    CRect Bounds() const override { return {0, 0, m_width, m_height}; }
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
    /// Keeps a copy of a recording source as it is now; any other source
    /// is recorded without a surface.
    void Blit(const RECT& dst, DCBackend& src, const RECT& srcRect, DWORD rop) override;
    void Note(DCEvent e, const std::string& description) override;
    bool WantsNotes() const override { return true; }

    /// What was recorded.
    const DeviceRecording& Recording() const { return m_recording; }
    /// The recording read out as records, valid until the next drawing.
    const std::vector<DCRecord>& Records() const;
    /// Only the drawing primitives (no state or clip records).
    std::vector<DCRecord> Primitives() const;
    void Clear();
    /// A readable listing, one record a line, for failure messages.
    std::string Listing() const;
    static std::string Describe(const DCRecord& r);

protected:
    /// Keeps one op of the device stream (see DeviceRecording::Add); a
    /// recorder that keeps its stream elsewhere overrides it.
    virtual void Record(DeviceRecording::Op&& op, const POINT* pts = nullptr,
                        DeviceRecording::TextItem* text = nullptr,
                        std::shared_ptr<DCBackend> surface = nullptr);

private:
    int m_width;
    int m_height;
    int m_dpi;
    bool m_printing;
    bool m_offscreen = false;
    DeviceRecording m_recording;
    /// Records() of the ops read out so far.
    mutable std::vector<DCRecord> m_records;
    mutable size_t m_readOps = 0;
};
