/*
 * Acts as a device that keeps what it is told to draw and answers text measurements from fixed
 * proportions of the font height, so results do not depend on installed fonts. Drawing calls
 * become ops and pass through Record into m_recording. Records converts them to DCRecords only
 * when asked, and Primitives and Listing read from that result. m_readOps counts the ops already
 * converted, so it has to stay in step with both the recording and m_records.
 */
#include "RecordingBackend.h"

#include "GdiDescribe.h"

#include <cmath>
#include <cstdio>

namespace d = gdi_describe;

namespace {

std::string Number(double v)
{
    char buf[32];
    // %g drops trailing zeros and keeps six significant digits: 1.0 gives "1" and 2.5 gives "2.5".
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string PenText(const DevPen& p)
{
    if (p.IsNull()) return "pen(null)";
    // Both branches bring their own spaces, so one blank stands before the colour either way.
    return "pen(" + d::PenStyle(p.style) + " w=" + Number(p.width) + (p.cosmetic ? " cosmetic " : " ") +
           d::Rgb(p.color) + ")";
}

std::string BrushText(const DevBrush& b)
{
    return "brush(" + d::BrushBody(b.style, b.color, b.hatch, b.pattern.get()) + ")";
}

std::string FontText(const DevFont& f)
{
    // Shows the requested and the substituted face, and the height with its sign, since negative
    // and positive heights mean different things. The other fields appear only when they differ
    // from their defaults.
    std::string s = "font(\"" + f.face + "\"->\"" + f.resolvedFace + "\" h=" + Number(f.height);
    if (f.width != 0) s += " w=" + Number(f.width);
    if (f.escapement != 0) s += " esc=" + std::to_string(f.escapement);
    if (f.weight != FW_NORMAL) s += " wt=" + std::to_string(f.weight);
    if (f.italic) s += " italic";
    if (f.underline) s += " underline";
    if (f.strikeOut) s += " strikeout";
    return s + ")";
}

/// Only what differs from the defaults, so that common lines stay short.
std::string AttrsText(const DevAttrs& a, bool text, bool pattern)
{
    std::string s;
    if (a.rop2 != R2_COPYPEN) s += " rop2=" + d::Rop2(a.rop2);
    // Text and monochrome patterns take their colours from the DC, so these are listed even at
    // their defaults; for other primitives they would say nothing.
    if (text || pattern) s += " fg=" + d::Rgb(a.textColor);
    if (text || pattern) {
        s += " bk=" + d::BkMode(a.bkMode);
        if (a.bkMode == OPAQUE) s += " " + d::Rgb(a.bkColor);
    }
    return s;
}

std::string PointsText(const std::vector<POINT>& pts)
{
    std::string s;
    for (const POINT& p : pts)
        s += " " + d::Point(p);
    return s;
}

bool IsMonoPattern(const DevBrush& b)
{
    // The style alone is not enough, as a pattern brush may come without its pixels.
    return b.style == BS_PATTERN && b.pattern && b.pattern->monochrome;
}

/// Code points, not bytes: the fixed metrics are per character.
int CodePoints(std::string_view utf8)
{
    int n = 0;
    // Skips UTF-8 continuation bytes, those of the form 10xxxxxx: a character stored as E4 B8 AD
    // counts once, for its E4.
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

double PixelHeight(const DevFont& f)
{
    // Cell and character heights are treated alike: -12 and 12 both give 12, and an unset height
    // counts as 16.
    return f.height == 0 ? 16.0 : std::fabs(f.height);
}

} // namespace

RecordingBackend::RecordingBackend(int width, int height, int dpi, bool printing)
    : m_width(width), m_height(height), m_dpi(dpi), m_printing(printing)
{
}

void RecordingBackend::Record(DeviceRecording::Op&& op, const POINT* pts, DeviceRecording::TextItem* text,
                              std::shared_ptr<DCBackend> surface)
{
    // Takes the contents of text, so callers pass a local item they no longer need.
    m_recording.Add(std::move(op), pts, text, std::move(surface));
}

void RecordingBackend::SetClip(const RECT* deviceRect)
{
    Record(DeviceRecording::ClipOp(deviceRect));
}

void RecordingBackend::Polyline(const POINT* pts, int n, const DevPen& pen, const DevAttrs& a)
{
    // A negative count would turn into a huge unsigned one in the op. Zero points with a valid
    // pointer are still recorded.
    if (!pts || n < 0) return;
    Record(DeviceRecording::PolylineOp(n, pen, a), pts);
}

void RecordingBackend::Polygon(const POINT* pts, int n, const DevPen& pen, const DevBrush& brush,
                               const DevAttrs& a)
{
    if (!pts || n < 0) return;
    Record(DeviceRecording::PolygonOp(n, pen, brush, a), pts);
}

void RecordingBackend::Rectangle(const RECT& rect, const DevPen& pen, const DevBrush& brush,
                                 const DevAttrs& a)
{
    Record(DeviceRecording::RectangleOp(rect, pen, brush, a));
}

void RecordingBackend::FillRect(const RECT& rect, const DevBrush& brush, const DevAttrs& a)
{
    Record(DeviceRecording::FillRectOp(rect, brush, a));
}

void RecordingBackend::Text(const POINT& ref, UINT align, std::string_view utf8, const DevFont& font,
                            const DevAttrs& a)
{
    // Copies the characters, as the view need not outlive the call.
    DeviceRecording::TextItem text{std::string(utf8), font};
    Record(DeviceRecording::TextOp(ref, align, a), nullptr, &text);
}

CSize RecordingBackend::TextExtent(std::string_view utf8, const DevFont& font)
{
    const double h = PixelHeight(font);
    // Width is 0.6 of the height per code point: "ab" at height -20 measures 24 x 20. Weight, font
    // width and escapement have no influence.
    return {static_cast<LONG>(std::lround(0.6 * h * CodePoints(utf8))), static_cast<LONG>(std::lround(h))};
}

DevTextMetrics RecordingBackend::Metrics(const DevFont& font)
{
    const double h = PixelHeight(font);
    DevTextMetrics m;
    m.ascent = 0.8 * h;
    m.descent = 0.2 * h;
    m.height = h;
    // The same 0.6 as in TextExtent, here unrounded; change the two together.
    m.aveCharWidth = 0.6 * h;
    return m;
}

std::shared_ptr<DCBackend> RecordingBackend::CreateCompatible(int width, int height)
{
    return std::make_shared<RecordingBackend>(width, height, m_dpi, m_printing);
}

void RecordingBackend::Blit(const RECT& dst, DCBackend& src, const RECT& srcRect, DWORD rop)
{
    // the source is drawn on again after this: keep what it holds now
    std::shared_ptr<RecordingBackend> copy;
    // A source that is not a RecordingBackend leaves copy null; the transfer is still recorded,
    // but without source records.
    if (const auto* rec = dynamic_cast<const RecordingBackend*>(&src)) {
        copy = std::make_shared<RecordingBackend>(rec->m_width, rec->m_height, rec->m_dpi, rec->m_printing);
        // Made before this Blit is recorded, so a transfer from a surface onto itself does not
        // contain itself. Surfaces of earlier transfers are shared with the copy, not duplicated.
        copy->m_recording = rec->m_recording;
    }
    Record(DeviceRecording::BlitOp(dst, srcRect, rop), nullptr, nullptr, std::move(copy));
}

void RecordingBackend::Note(DCEvent e, const std::string& description)
{
    DeviceRecording::TextItem text{description, DevFont{}};
    Record(DeviceRecording::NoteOp(e), nullptr, &text);
}

// Converts only the ops added since the last call: after 5 ops have been read and 2 more recorded,
// it handles indices 5 and 6. The returned vector is the live one, so a later call may grow it and
// invalidate references to its elements.
const std::vector<DCRecord>& RecordingBackend::Records() const
{
    using K = DeviceRecording::Kind;
    const std::vector<DeviceRecording::Op>& ops = m_recording.Ops();
    for (; m_readOps < ops.size(); ++m_readOps) {
        const DeviceRecording::Op& op = ops[m_readOps];
        DCRecord r;
        switch (op.kind) {
        case K::Note:
            r.kind = DCRecord::Kind::State;
            r.event = m_recording.Event(op);
            r.description = m_recording.TextOf(op).utf8;
            break;
        case K::Clip:
        case K::NoClip:
            r.kind = DCRecord::Kind::Clip;
            r.hasClip = op.kind == K::Clip;
            r.rect = op.rect;
            break;
        case K::Polyline:
        case K::Polygon:
            r.kind = op.kind == K::Polyline ? DCRecord::Kind::Polyline : DCRecord::Kind::Polygon;
            r.points.assign(m_recording.Points(op), m_recording.Points(op) + op.count);
            r.pen = op.pen;
            // PolylineOp sets no brush, so a polyline's record shows the default one.
            r.brush = op.brush;
            r.attrs = op.attrs;
            break;
        case K::Rectangle:
        case K::FillRect:
            r.kind = op.kind == K::Rectangle ? DCRecord::Kind::Rectangle : DCRecord::Kind::FillRect;
            r.rect = op.rect;
            r.pen = op.pen;
            r.brush = op.brush;
            r.attrs = op.attrs;
            break;
        case K::Text:
            r.kind = DCRecord::Kind::Text;
            r.ref = op.ref;
            r.align = op.align;
            r.text = m_recording.TextOf(op).utf8;
            r.font = m_recording.TextOf(op).font;
            r.attrs = op.attrs;
            break;
        case K::Blit:
            r.kind = DCRecord::Kind::Blit;
            r.rect = op.rect;
            r.srcRect = op.src;
            // The cast also gives null for a null surface, leaving nested empty. Otherwise the
            // source converts its own ops the same way, down through transfers within transfers.
            if (const auto* source = dynamic_cast<const RecordingBackend*>(m_recording.Surface(op).get()))
                r.nested = source->Records();
            break;
        case K::Mark:
            // Moves on to the next op without adding a record, so after a Mark the record numbers
            // fall behind the op numbers.
            continue;
        }
        m_records.push_back(std::move(r));
    }
    return m_records;
}

std::vector<DCRecord> RecordingBackend::Primitives() const
{
    std::vector<DCRecord> out;
    for (const DCRecord& r : Records())
        if (r.kind != DCRecord::Kind::State && r.kind != DCRecord::Kind::Clip) out.push_back(r);
    return out;
}

void RecordingBackend::Clear()
{
    m_recording.Clear();
    m_records.clear();
    // Without this reset the next Records would start at the old count and pass over new ops.
    m_readOps = 0;
}

std::string RecordingBackend::Listing() const
{
    const std::vector<DCRecord>& records = Records();
    std::string s;
    // The numbers count state and clip lines too, so they are not indices into Primitives.
    for (size_t i = 0; i < records.size(); ++i)
        s += std::to_string(i) + ": " + Describe(records[i]) + "\n";
    return s;
}

std::string RecordingBackend::Describe(const DCRecord& r)
{
    using K = DCRecord::Kind;
    switch (r.kind) {
    case K::State:
        return "State " + r.description;
    case K::Clip:
        return r.hasClip ? "Clip " + d::Rect(r.rect) : "Clip none";
    case K::Polyline:
        return "Polyline " + PenText(r.pen) + AttrsText(r.attrs, false, false) + PointsText(r.points);
    case K::Polygon:
        // The fill mode is printed even at its default, since AttrsText leaves it out.
        return "Polygon " + PenText(r.pen) + " " + BrushText(r.brush) +
               " fill=" + d::PolyFill(r.attrs.polyFillMode) +
               AttrsText(r.attrs, false, IsMonoPattern(r.brush)) + PointsText(r.points);
    case K::Rectangle:
        return "Rectangle " + PenText(r.pen) + " " + BrushText(r.brush) +
               AttrsText(r.attrs, false, IsMonoPattern(r.brush)) + " " + d::Rect(r.rect);
    case K::FillRect:
        return "FillRect " + BrushText(r.brush) + AttrsText(r.attrs, false, IsMonoPattern(r.brush)) + " " +
               d::Rect(r.rect);
    case K::Text:
        return "Text \"" + r.text + "\" at " + d::Point(r.ref) + " align " + d::Align(r.align) + " " +
               FontText(r.font) + AttrsText(r.attrs, true, false);
    case K::Blit:
        // Counts the direct records of the source, its state and clip records included, but not
        // those nested deeper.
        return "Blit " + d::Rect(r.rect) + " <- " + d::Rect(r.srcRect) + " (" +
               std::to_string(r.nested.size()) + " source records)";
    }
    return "?";
}
