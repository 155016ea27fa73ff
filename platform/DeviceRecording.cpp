/*
 * Turns device calls into small op records and plays them back on any backend. The builders set
 * only the fields their kind uses; Add then puts the op's points, text or surface into a side
 * array and writes the position into op.first, which Play follows back. An op therefore means
 * something only together with the recording that holds it, and the side arrays are cleared or
 * moved along with the ops.
 */
#include "DeviceRecording.h"

#include <utility>

void DeviceRecording::Add(Op&& op, const POINT* pts, TextItem* text, std::shared_ptr<DCBackend> surface)
{
    // the op's data goes with it, so that the ops taken together keep theirs
    if (pts) {
        // Taken before the insert, so it names the first new point: with 5 points stored, a
        // polyline of 3 gets first = 5 and the array grows to 8.
        op.first = static_cast<uint32_t>(m_points.size());
        m_points.insert(m_points.end(), pts, pts + op.count);
    } else if (text) {
        op.first = static_cast<uint32_t>(m_texts.size());
        m_texts.push_back(std::move(*text));
    } else if (op.kind == Kind::Blit) {
        // A null surface takes a slot too, as Surface indexes the array for each Blit without a
        // check.
        op.first = static_cast<uint32_t>(m_surfaces.size());
        m_surfaces.push_back(std::move(surface));
    }
    m_ops.push_back(std::move(op));
}

DeviceRecording::Op DeviceRecording::ClipOp(const RECT* deviceRect)
{
    Op op;
    op.kind = deviceRect ? Kind::Clip : Kind::NoClip;
    if (deviceRect) op.rect = CRect(*deviceRect);
    return op;
}

DeviceRecording::Op DeviceRecording::PolylineOp(int n, const DevPen& pen, const DevAttrs& a)
{
    Op op;
    op.kind = Kind::Polyline;
    // n must not be negative: -1 would become 4294967295, the length Add copies.
    op.count = static_cast<uint32_t>(n);
    op.pen = pen;
    op.attrs = a;
    return op;
}

DeviceRecording::Op DeviceRecording::PolygonOp(int n, const DevPen& pen, const DevBrush& brush,
                                               const DevAttrs& a)
{
    Op op;
    op.kind = Kind::Polygon;
    op.count = static_cast<uint32_t>(n);
    op.pen = pen;
    op.brush = brush;
    op.attrs = a;
    return op;
}

DeviceRecording::Op DeviceRecording::RectangleOp(const RECT& r, const DevPen& pen, const DevBrush& brush,
                                                 const DevAttrs& a)
{
    Op op;
    op.kind = Kind::Rectangle;
    op.rect = CRect(r);
    op.pen = pen;
    op.brush = brush;
    op.attrs = a;
    return op;
}

DeviceRecording::Op DeviceRecording::FillRectOp(const RECT& r, const DevBrush& brush, const DevAttrs& a)
{
    Op op;
    op.kind = Kind::FillRect;
    op.rect = CRect(r);
    op.brush = brush;
    op.attrs = a;
    return op;
}

DeviceRecording::Op DeviceRecording::TextOp(const POINT& ref, UINT align, const DevAttrs& a)
{
    Op op;
    op.kind = Kind::Text;
    op.ref = ref;
    op.align = align;
    op.attrs = a;
    return op;
}

DeviceRecording::Op DeviceRecording::BlitOp(const RECT& dst, const RECT& srcRect, DWORD rop)
{
    Op op;
    op.kind = Kind::Blit;
    // A Blit has no points, so count is free to carry the raster operation.
    op.count = rop;
    op.rect = CRect(dst);
    op.src = CRect(srcRect);
    return op;
}

DeviceRecording::Op DeviceRecording::NoteOp(DCEvent e)
{
    Op op;
    op.kind = Kind::Note;
    op.count = static_cast<uint32_t>(e);
    return op;
}

DeviceRecording::Op DeviceRecording::MarkOp(uint32_t tag, uint32_t value, const CRect& rect)
{
    Op op;
    op.kind = Kind::Mark;
    op.count = tag;
    op.first = value;
    op.rect = rect;
    return op;
}

void DeviceRecording::Play(const Op& op, DCBackend& onto) const
{
    // A length only for the polyline and polygon cases; other kinds keep something else in count.
    const int n = static_cast<int>(op.count);
    switch (op.kind) {
    case Kind::Clip: {
        const RECT r = op.rect;
        onto.SetClip(&r);
        break;
    }
    case Kind::NoClip:
        onto.SetClip(nullptr);
        break;
    case Kind::Polyline:
        onto.Polyline(Points(op), n, op.pen, op.attrs);
        break;
    case Kind::Polygon:
        onto.Polygon(Points(op), n, op.pen, op.brush, op.attrs);
        break;
    case Kind::Rectangle:
        onto.Rectangle(op.rect, op.pen, op.brush, op.attrs);
        break;
    case Kind::FillRect:
        onto.FillRect(op.rect, op.brush, op.attrs);
        break;
    case Kind::Text:
        onto.Text(op.ref, op.align, TextOf(op).utf8, TextOf(op).font, op.attrs);
        break;
    case Kind::Blit:
        // A Blit recorded without a surface paints nothing on playback.
        if (const auto& surface = Surface(op)) onto.Blit(op.rect, *surface, op.src, op.count);
        break;
    case Kind::Note:
    case Kind::Mark:
        break;
    }
}

void DeviceRecording::Clear()
{
    m_ops.clear();
    m_points.clear();
    m_texts.clear();
    m_surfaces.clear();
}

DeviceRecording DeviceRecording::Take()
{
    DeviceRecording taken = std::move(*this);
    // Makes this recording empty by rule, not by what the moves happen to leave behind.
    Clear();
    return taken;
}
