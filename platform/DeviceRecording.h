#pragma once
/// @file DeviceRecording.h

#include "DCBackend.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The calls a DC made of its device, in order and in device pixels, kept
/// as data: tests read back exactly what was drawn, and a recorded page is
/// painted later, whole or in pieces, on any backend. Points, texts and the
/// surfaces of block transfers are kept beside the ops, so that an op stays
/// small and a long polyline is one copy.
class DeviceRecording {
public:
    enum class Kind : uint8_t {
        Note,
        Clip,
        NoClip,
        Polyline,
        Polygon,
        Rectangle,
        FillRect,
        Text,
        Blit,
        Mark
    };
    struct Op {
        Kind kind = Kind::Mark;
        uint32_t first = 0; ///< points, text or surface index; a Mark's value
        uint32_t count = 0; ///< points; a Blit's raster operation, a Note's event, a Mark's tag
        CRect rect;         ///< Clip, Rectangle, FillRect, Blit (destination), Mark
        CRect src;          ///< Blit
        POINT ref{0, 0};    ///< Text
        UINT align = 0;     ///< Text
        DevPen pen;
        DevBrush brush;
        DevAttrs attrs;
    };
    /// A text drawn, or a note's description (with a default font).
    struct TextItem {
        std::string utf8;
        DevFont font;
    };

    /// The one place an op is kept: with its points (count of them), its
    /// text or the surface it copies from.
    void Add(Op&& op, const POINT* pts = nullptr, TextItem* text = nullptr,
             std::shared_ptr<DCBackend> surface = nullptr);

    // What a DC hands its backend, as ops (see DCBackend). Blit keeps the
    // surface it is given, which should be a copy of the source as it is now:
    // the source is drawn on again after the transfer.
    static Op ClipOp(const RECT* deviceRect);
    static Op PolylineOp(int n, const DevPen& pen, const DevAttrs& a);
    static Op PolygonOp(int n, const DevPen& pen, const DevBrush& brush, const DevAttrs& a);
    static Op RectangleOp(const RECT& r, const DevPen& pen, const DevBrush& brush, const DevAttrs& a);
    static Op FillRectOp(const RECT& r, const DevBrush& brush, const DevAttrs& a);
    static Op TextOp(const POINT& ref, UINT align, const DevAttrs& a);
    static Op BlitOp(const RECT& dst, const RECT& srcRect, DWORD rop);
    static Op NoteOp(DCEvent e);
    /// An op of the recording's owner, which the recording only keeps.
    static Op MarkOp(uint32_t tag, uint32_t value, const CRect& rect = CRect());

    const std::vector<Op>& Ops() const { return m_ops; }
    size_t Size() const { return m_ops.size(); }
    const POINT* Points(const Op& op) const { return m_points.data() + op.first; }
    /// A Text's or a Note's item.
    const TextItem& TextOf(const Op& op) const { return m_texts[op.first]; }
    /// A Blit's surface; null when the source had nothing to keep.
    const std::shared_ptr<DCBackend>& Surface(const Op& op) const { return m_surfaces[op.first]; }
    DCEvent Event(const Op& op) const { return static_cast<DCEvent>(op.count); }

    /// Hands op to onto as the DC handed it to its device; notes and marks
    /// are not the device's and are skipped.
    void Play(const Op& op, DCBackend& onto) const;

    void Clear();
    /// Everything kept, moved out; this recording is left empty.
    DeviceRecording Take();

private:
    std::vector<Op> m_ops;
    std::vector<POINT> m_points;
    std::vector<TextItem> m_texts;
    std::vector<std::shared_ptr<DCBackend>> m_surfaces;
};
