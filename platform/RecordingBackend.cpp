/*
 * Keeps the calls made on it as a list of records in call order and turns them into readable text.
 * Each drawing call fills a fresh DCRecord with copies of its arguments, so the caller's points
 * and strings may go away afterwards; fields that a kind does not use keep their defaults. A blit
 * also takes in what its source had recorded. Listing and Describe build their text from the small
 * helpers at the top, and text measuring needs only the font height and the number of code points.
 */
#include "RecordingBackend.h"

#include "GdiDescribe.h"

#include <cmath>
#include <cstdio>

namespace d = gdi_describe;

namespace {

std::string Number(double v)
{
    // Six significant digits without trailing zeros: 1.0 prints as 1 and 0.5 as 0.5.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string PenText(const DevPen& p)
{
    if (p.IsNull()) return "pen(null)";
    return "pen(" + d::PenStyle(p.style) + " w=" + Number(p.width) + (p.cosmetic ? " cosmetic " : " ") +
           d::Rgb(p.color) + ")";
}

std::string BrushText(const DevBrush& b)
{
    return "brush(" + d::BrushBody(b.style, b.color, b.hatch, b.pattern.get()) + ")";
}

std::string FontText(const DevFont& f)
{
    // Both face names are printed, so a listing shows when they differ; the optional parts appear
    // only when set away from plain text.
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
    // Text colour and background mode are printed even at their defaults when text or a monochrome
    // pattern depends on them; the background colour is added only in OPAQUE mode.
    std::string s;
    if (a.rop2 != R2_COPYPEN) s += " rop2=" + d::Rop2(a.rop2);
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
    // A colour pattern does not use the DC's colours, and a pattern brush without pixels counts as
    // not monochrome.
    return b.style == BS_PATTERN && b.pattern && b.pattern->monochrome;
}

/// Code points, not bytes: the fixed metrics are per character.
int CodePoints(std::string_view utf8)
{
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a three-byte character
    // adds 1.
    int n = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

double PixelHeight(const DevFont& f)
{
    // The sign of the height is dropped, so -20 and 20 measure alike; zero stands for 16 pixels.
    return f.height == 0 ? 16.0 : std::fabs(f.height);
}

} // namespace

RecordingBackend::RecordingBackend(int width, int height, int dpi, bool printing)
    : m_width(width), m_height(height), m_dpi(dpi), m_printing(printing)
{
}

void RecordingBackend::SetClip(const RECT* deviceRect)
{
    DCRecord r;
    r.kind = DCRecord::Kind::Clip;
    // A null rectangle means the clip was removed; rect then keeps its default, so hasClip has to
    // be checked before reading it.
    r.hasClip = deviceRect != nullptr;
    if (deviceRect) r.rect = *deviceRect;
    m_records.push_back(std::move(r));
}

void RecordingBackend::Polyline(const POINT* pts, int n, const DevPen& pen, const DevAttrs& a)
{
    DCRecord r;
    r.kind = DCRecord::Kind::Polyline;
    r.points.assign(pts, pts + n);
    r.pen = pen;
    r.attrs = a;
    m_records.push_back(std::move(r));
}

void RecordingBackend::Polygon(const POINT* pts, int n, const DevPen& pen, const DevBrush& brush,
                               const DevAttrs& a)
{
    DCRecord r;
    r.kind = DCRecord::Kind::Polygon;
    r.points.assign(pts, pts + n);
    r.pen = pen;
    r.brush = brush;
    r.attrs = a;
    m_records.push_back(std::move(r));
}

void RecordingBackend::Rectangle(const RECT& rect, const DevPen& pen, const DevBrush& brush,
                                 const DevAttrs& a)
{
    DCRecord r;
    r.kind = DCRecord::Kind::Rectangle;
    r.rect = rect;
    r.pen = pen;
    r.brush = brush;
    r.attrs = a;
    m_records.push_back(std::move(r));
}

void RecordingBackend::FillRect(const RECT& rect, const DevBrush& brush, const DevAttrs& a)
{
    DCRecord r;
    r.kind = DCRecord::Kind::FillRect;
    r.rect = rect;
    r.brush = brush;
    r.attrs = a;
    m_records.push_back(std::move(r));
}

void RecordingBackend::Text(const POINT& ref, UINT align, std::string_view utf8, const DevFont& font,
                            const DevAttrs& a)
{
    DCRecord r;
    r.kind = DCRecord::Kind::Text;
    r.ref = ref;
    r.align = align;
    r.text = std::string(utf8);
    r.font = font;
    r.attrs = a;
    m_records.push_back(std::move(r));
}

CSize RecordingBackend::TextExtent(std::string_view utf8, const DevFont& font)
{
    const double h = PixelHeight(font);
    // Height -20 and 5 code points give 60 x 20. The whole string is rounded once, so parts need
    // not add up: at height 16 one character is 10 wide and two are 19. An empty string is 0 wide
    // but keeps its height.
    return {static_cast<LONG>(std::lround(0.6 * h * CodePoints(utf8))), static_cast<LONG>(std::lround(h))};
}

DevTextMetrics RecordingBackend::Metrics(const DevFont& font)
{
    const double h = PixelHeight(font);
    // Ascent and descent add up to the height; unlike TextExtent, nothing is rounded here.
    DevTextMetrics m;
    m.ascent = 0.8 * h;
    m.descent = 0.2 * h;
    m.height = h;
    m.aveCharWidth = 0.6 * h;
    return m;
}

std::shared_ptr<DCBackend> RecordingBackend::CreateCompatible(int width, int height)
{
    // The new surface takes over resolution and printing flag, but starts with no records and with
    // its offscreen flag off, whatever this one has.
    return std::make_shared<RecordingBackend>(width, height, m_dpi, m_printing);
}

void RecordingBackend::Blit(const RECT& dst, DCBackend& src, const RECT& srcRect, DWORD rop)
{
    DCRecord r;
    r.kind = DCRecord::Kind::Blit;
    r.rect = dst;
    r.srcRect = srcRect;
    r.attrs.rop2 = R2_COPYPEN;
    (void)rop; // only SRCCOPY is used
    // The source's records are copied as they stand now, so drawing on it or clearing it later
    // changes nothing here. A source of another backend type leaves nested empty.
    if (const auto* rec = dynamic_cast<const RecordingBackend*>(&src)) r.nested = rec->m_records;
    m_records.push_back(std::move(r));
}

void RecordingBackend::Note(DCEvent e, const std::string& description)
{
    DCRecord r;
    r.kind = DCRecord::Kind::State;
    r.event = e;
    r.description = description;
    m_records.push_back(std::move(r));
}

std::vector<DCRecord> RecordingBackend::Primitives() const
{
    // The result holds copies in drawing order. A blit counts as one primitive; its nested records
    // are not unfolded.
    std::vector<DCRecord> out;
    for (const DCRecord& r : m_records)
        if (r.kind != DCRecord::Kind::State && r.kind != DCRecord::Kind::Clip) out.push_back(r);
    return out;
}

std::string RecordingBackend::Listing() const
{
    std::string s;
    // The number is the index into Records(), with state and clip records counted, so it differs
    // from an index into Primitives().
    for (size_t i = 0; i < m_records.size(); ++i)
        s += std::to_string(i) + ": " + Describe(m_records[i]) + "\n";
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
        // The fill mode is printed for each polygon, even at its default, while the text and
        // background colours appear only with a monochrome pattern brush.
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
        // Only the number of source records is given; their content has to be described from
        // nested.
        return "Blit " + d::Rect(r.rect) + " <- " + d::Rect(r.srcRect) + " (" +
               std::to_string(r.nested.size()) + " source records)";
    }
    return "?";
}
