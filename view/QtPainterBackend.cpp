#include "QtPainterBackend.h"

#include "FillMerger.h"

#include <climits>
#include <cmath>

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>
#include <QRegularExpression>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

namespace {

QColor ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

QString ToQString(std::string_view utf8)
{
    return QtPainterBackend::PrintableText(
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

// Far above any legible text, and small enough that the font engine is
// never asked for glyphs of a size taken from a damaged file.
constexpr int kMaxFontPixels = 4096;

/// A font family as the SVG and PDF writers put it into their output:
/// printable, and without the quotes and brackets of their markup, which a
/// face name read from a plot file could otherwise break out of.
QString FontFamily(const std::string& face)
{
    QString family = QtPainterBackend::PrintableText(QString::fromStdString(face));
    family.remove(QRegularExpression(QStringLiteral("[\"'<>&;]")));
    return family;
}

QPolygon ToPolygon(const POINT* pts, int n)
{
    QPolygon poly(n);
    for (int i = 0; i < n; ++i)
        poly.setPoint(i, pts[i].x, pts[i].y);
    return poly;
}

Qt::PenStyle ToQtPenStyle(int style)
{
    switch (style) {
    case PS_DASH:
        return Qt::DashLine;
    case PS_DOT:
        return Qt::DotLine;
    case PS_DASHDOT:
        return Qt::DashDotLine;
    case PS_DASHDOTDOT:
        return Qt::DashDotDotLine;
    case PS_NULL:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

Qt::BrushStyle ToQtHatch(int hatch)
{
    switch (hatch) {
    case HS_HORIZONTAL:
        return Qt::HorPattern;
    case HS_VERTICAL:
        return Qt::VerPattern;
    case HS_FDIAGONAL:
        return Qt::FDiagPattern;
    case HS_BDIAGONAL:
        return Qt::BDiagPattern;
    case HS_CROSS:
        return Qt::CrossPattern;
    default:
        return Qt::DiagCrossPattern;
    }
}

// Qt takes no pen of 2^15 pixels or wider: it warns and keeps one pixel.
// A wider pen (a damaged template's, or a wide one at a high resolution)
// is drawn as wide as a pen can be.
constexpr double kWidestPen = 32767.0;

QPen MakePen(const DevPen& pen, const QColor& color)
{
    QPen qp(color);
    qp.setStyle(ToQtPenStyle(pen.style));
    const double width = pen.cosmetic ? 1.0 : std::min(kWidestPen, std::max(1.0, std::round(pen.width)));
    if (width <= 1.0) {
        // flat caps leave out the last pixel of a line, as the platform does
        qp.setCosmetic(true);
        qp.setWidth(1);
        qp.setCapStyle(Qt::FlatCap);
        qp.setJoinStyle(Qt::MiterJoin);
    } else if (width <= 2.0) {
        // a round end or join of one pixel's radius is a square end and a
        // bevel on the pixel grid; Qt would build curves for them on every
        // line, and a long log draws hundreds of thousands of such lines
        qp.setWidthF(width);
        qp.setCapStyle(qp.style() == Qt::SolidLine ? Qt::SquareCap : Qt::FlatCap);
        // a bevel, like a round join at this width, does not spike at a sharp turn
        qp.setJoinStyle(Qt::BevelJoin);
    } else {
        qp.setWidthF(width);
        qp.setCapStyle(qp.style() == Qt::SolidLine ? Qt::RoundCap : Qt::FlatCap);
        qp.setJoinStyle(Qt::RoundJoin);
    }
    return qp;
}

/// The mix mode of a binary raster operation. Returns false when the
/// operation leaves the destination untouched. Vector devices cannot mix
/// with what is already drawn and paint normally.
bool ApplyRop(QPainter& p, int rop2, bool raster, QColor& color)
{
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    switch (rop2) {
    case R2_NOP:
        return false;
    case R2_BLACK:
        color = Qt::black;
        break;
    case R2_WHITE:
        color = Qt::white;
        break;
    case R2_XORPEN:
        if (raster) mode = QPainter::RasterOp_SourceXorDestination;
        break;
    case R2_NOTXORPEN:
        if (raster) mode = QPainter::RasterOp_NotSourceXorDestination;
        break;
    case R2_NOT:
        if (raster) mode = QPainter::RasterOp_NotDestination;
        break;
    default:
        break;
    }
    p.setCompositionMode(mode);
    return true;
}

} // namespace

/// Fonts and pattern textures are rebuilt only when their inputs change:
/// a plot redraws the same few fonts and fills on every paint.
struct QtPainterBackend::Cache {
    struct FontEntry {
        QFont font;
        double ascent = 0;
        double descent = 0;
        double aveCharWidth = 0;
    };
    std::map<std::string, FontEntry> fonts;
    struct PatternKey {
        const PatternBits* bits;
        COLORREF text;
        COLORREF bk;
        bool operator<(const PatternKey& o) const
        {
            return std::tie(bits, text, bk) < std::tie(o.bits, o.text, o.bk);
        }
    };
    struct PatternEntry {
        std::shared_ptr<const PatternBits> keepAlive; // the key's address stays unique
        QImage image;
    };
    std::map<PatternKey, PatternEntry> patterns;

    const FontEntry& Font(const DevFont& f);
    const QImage& Pattern(const std::shared_ptr<const PatternBits>& bits, COLORREF text, COLORREF bk);
};

namespace {

constexpr size_t kMaxCachedFonts = 64;
constexpr size_t kMaxCachedPatterns = 64;
// The platform's size for a font that asks for none.
constexpr int kDefaultPixelSize = 12;
// The tallest filled polygon merged into a run of fills whatever its shape:
// a colour fill's band between two neighbouring pixel rows. Its edges on
// pixels are then finer than the eye sees.
constexpr int kMergedBandHeight = 2;

// A colour fill's band between two rows of the log further apart: four
// corners, two on its top row and two on its bottom one. Bands abut edge to
// edge, so a smoothing viewer shows the ground through every edge they share
// unless they are merged, whatever their height; a band's slanted side then
// lies on the device's pixels, under the curve's line.
bool IsRowBand(const QPolygon& poly)
{
    if (poly.size() != 4) return false;
    int top = poly[0].y();
    int bottom = top;
    for (const QPoint& p : poly) {
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    int onTop = 0;
    int onBottom = 0;
    for (const QPoint& p : poly) {
        onTop += p.y() == top ? 1 : 0;
        onBottom += p.y() == bottom ? 1 : 0;
    }
    return top < bottom && onTop == 2 && onBottom == 2;
}

std::string FontKey(const DevFont& f)
{
    std::string key = f.resolvedFace.empty() ? f.face : f.resolvedFace;
    key += '|';
    key += std::to_string(f.height) + '|' + std::to_string(f.width) + '|' + std::to_string(f.weight);
    key += f.italic ? 'i' : '-';
    key += f.underline ? 'u' : '-';
    key += f.strikeOut ? 's' : '-';
    return key;
}

} // namespace

QString QtPainterBackend::PrintableText(const QString& text)
{
    // Controls, and the two non-characters, are not allowed in XML at all,
    // escaped or not: an ESC in a header would leave the SVG unreadable.
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0xFFFE || u == 0xFFFF) c = QChar(0xFFFD);
    }
    return out;
}

const QtPainterBackend::Cache::FontEntry& QtPainterBackend::Cache::Font(const DevFont& f)
{
    const std::string key = FontKey(f);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    if (fonts.size() >= kMaxCachedFonts) fonts.clear();

    QFont font(FontFamily(f.resolvedFace.empty() ? f.face : f.resolvedFace));
    font.setWeight(
        static_cast<QFont::Weight>(std::clamp(f.weight == FW_DONTCARE ? FW_NORMAL : f.weight, 100, 900)));
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikeOut);
    // the platform places glyphs by their advances alone
    font.setKerning(false);
    int pixels = kDefaultPixelSize;
    if (f.height < 0) {
        // a negative height is the em height
        pixels = static_cast<int>(std::clamp<double>(std::round(-f.height), 1, kMaxFontPixels));
    } else if (f.height > 0) {
        // a positive height is the cell height: ascent plus descent
        const double height = std::min<double>(f.height, kMaxFontPixels);
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(height))));
        const QFontMetricsF probe(font);
        const double cell = probe.ascent() + probe.descent();
        pixels = cell > 0 ? std::max(1, static_cast<int>(std::lround(height * height / cell)))
                          : std::max(1, static_cast<int>(std::lround(height)));
    }
    font.setPixelSize(std::min(pixels, kMaxFontPixels));
    if (f.width > 0) {
        const double natural = QFontMetricsF(font).averageCharWidth();
        if (natural > 0)
            font.setStretch(std::clamp(static_cast<int>(std::lround(f.width * 100 / natural)), 1, 4000));
    }

    const QFontMetricsF fm(font);
    FontEntry entry;
    entry.font = font;
    entry.ascent = std::ceil(fm.ascent());
    entry.descent = std::ceil(fm.descent());
    entry.aveCharWidth = std::ceil(fm.averageCharWidth());
    return fonts.emplace(key, std::move(entry)).first->second;
}

const QImage& QtPainterBackend::Cache::Pattern(const std::shared_ptr<const PatternBits>& bits, COLORREF text,
                                               COLORREF bk)
{
    const PatternKey key{bits.get(), text, bk};
    if (auto it = patterns.find(key); it != patterns.end()) return it->second.image;
    if (patterns.size() >= kMaxCachedPatterns) patterns.clear();

    QImage image(bits->width, bits->height, QImage::Format_RGB32);
    const QRgb set = ToQColor(text).rgb();
    const QRgb clear = ToQColor(bk).rgb();
    for (int y = 0; y < bits->height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bits->width; ++x) {
            const COLORREF px = bits->pixels[static_cast<size_t>(y * bits->width + x)];
            line[x] = bits->monochrome ? (px ? set : clear) : ToQColor(px).rgb();
        }
    }
    return patterns.emplace(key, PatternEntry{bits, std::move(image)}).first->second.image;
}

QtPainterBackend::QtPainterBackend(QPainter* painter, bool printing, int dpiX, int dpiY)
    : m_painter(painter), m_printing(printing), m_dpiX(dpiX), m_dpiY(dpiY), m_cache(std::make_unique<Cache>())
{
    const QPaintDevice* device = painter ? painter->device() : nullptr;
    if (m_dpiX <= 0) m_dpiX = device ? device->logicalDpiX() : 96;
    if (m_dpiY <= 0) m_dpiY = device ? device->logicalDpiY() : 96;
    if (m_painter && m_painter->isActive()) {
        // crisp device pixels, as the platform draws; vector output keeps
        // its smooth images
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setRenderHint(QPainter::SmoothPixmapTransform, m_printing);
    }
}

QtPainterBackend::~QtPainterBackend()
{
    Flush();
}

void QtPainterBackend::MergeFills(bool on)
{
    Flush();
    const QPaintEngine* engine = Ready() ? m_painter->paintEngine() : nullptr;
    if (on && engine && engine->type() != QPaintEngine::Raster) {
        if (!m_merger) m_merger = std::make_unique<FillMerger>();
        // a file is read at any zoom; a print preview, which is drawn again
        // for every change and shows its pages small, keeps the quicker way
        m_mergeBands = engine->type() == QPaintEngine::Pdf || engine->type() == QPaintEngine::SVG;
    } else {
        m_merger.reset();
    }
}

void QtPainterBackend::Flush()
{
    if (m_merger && !m_merger->Empty() && Ready()) {
        m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        m_merger->Flush(*m_painter);
    }
}

std::shared_ptr<QtPainterBackend> QtPainterBackend::CreateImageSurface(int width, int height, int dpi)
{
    auto image = std::make_unique<QImage>(std::max(0, width), std::max(0, height), QImage::Format_RGB32);
    std::unique_ptr<QPainter> painter;
    if (!image->isNull()) {
        image->fill(Qt::white);
        const int dotsPerMeter = static_cast<int>(std::lround((dpi > 0 ? dpi : 96) / 0.0254));
        image->setDotsPerMeterX(dotsPerMeter);
        image->setDotsPerMeterY(dotsPerMeter);
        painter = std::make_unique<QPainter>(image.get());
    }
    // an empty surface has no painter: every primitive on it is dropped
    auto surface =
        std::make_shared<QtPainterBackend>(painter.get(), false, dpi > 0 ? dpi : 96, dpi > 0 ? dpi : 96);
    surface->m_image = std::move(image);
    surface->m_ownedPainter = std::move(painter);
    return surface;
}

void QtPainterBackend::SetPage(const CRect& band)
{
    Flush();
    m_page = band;
    if (!Ready()) return;
    m_painter->setWorldTransform(QTransform::fromTranslate(-band.left, -band.top));
    m_painter->setClipRect(QRect(band.left, band.top, std::max(0, band.Width()), std::max(0, band.Height())));
    m_clipRect = band;
}

CRect QtPainterBackend::Bounds() const
{
    if (m_page) return *m_page;
    if (m_image) return {0, 0, m_image->width(), m_image->height()};
    const QPaintDevice* device = m_painter ? m_painter->device() : nullptr;
    if (!device) return {};
    return {0, 0, device->width(), device->height()};
}

bool QtPainterBackend::Ready() const
{
    return m_painter && m_painter->isActive();
}

bool QtPainterBackend::RasterOps() const
{
    const QPaintEngine* engine = m_painter->paintEngine();
    return engine && engine->hasFeature(QPaintEngine::RasterOpModes);
}

void QtPainterBackend::SetClip(const RECT* deviceRect)
{
    if (!Ready()) return;
    Flush();
    if (!deviceRect && !m_page) {
        m_painter->setClipping(false);
        m_clipRect.reset();
        return;
    }
    CRect r = deviceRect ? CRect(*deviceRect) : *m_page;
    if (m_page) r.IntersectRect(r, *m_page);
    m_painter->setClipRect(QRect(r.left, r.top, std::max(0, r.Width()), std::max(0, r.Height())));
    m_clipRect = r;
}

bool QtPainterBackend::TwoPixelBar(const POINT& p0, const POINT& p1, const DevPen& pen, const DevAttrs& a,
                                   const QColor& color)
{
    // A solid line two pixels wide along a pixel row or column is a bar of
    // the same pixels: filling it is many times faster than stroking, which
    // counts when a fill draws a line for every row of a long log. A line of
    // no length draws nothing either way, so it is left to the stroker.
    if (pen.style != PS_SOLID || pen.cosmetic || std::round(pen.width) != 2.0 || a.rop2 != R2_COPYPEN)
        return false;
    if ((p0.x == p1.x) == (p0.y == p1.y)) return false;
    if (m_painter->worldTransform().type() > QTransform::TxTranslate) return false;
    const long long left = std::min(p0.x, p1.x) - 1LL;
    const long long top = std::min(p0.y, p1.y) - 1LL;
    const long long w = std::abs(static_cast<long long>(p1.x) - p0.x) + 2;
    const long long h = std::abs(static_cast<long long>(p1.y) - p0.y) + 2;
    if (left < INT_MIN / 2 || top < INT_MIN / 2 || left + w > INT_MAX / 2 || top + h > INT_MAX / 2)
        return false;
    const QRect bar(static_cast<int>(left), static_cast<int>(top), static_cast<int>(w), static_cast<int>(h));
    if (m_merger) {
        m_merger->AddRect(bar, color.rgb());
        return true;
    }
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter->fillRect(bar, color);
    return true;
}

void QtPainterBackend::Polyline(const POINT* pts, int n, const DevPen& pen, const DevAttrs& a)
{
    if (!Ready() || !pts || n < 2 || pen.IsNull()) return;
    if (n == 2 && TwoPixelBar(pts[0], pts[1], pen, a, ToQColor(pen.color))) return;
    Flush();
    const QPolygon poly = ToPolygon(pts, n);
    StrokeShape(pen, a, true, [&] { m_painter->drawPolyline(poly); });
}

void QtPainterBackend::StrokeShape(const DevPen& pen, const DevAttrs& a, bool gaps,
                                   const std::function<void()>& draw)
{
    QColor color = ToQColor(pen.color);
    if (!ApplyRop(*m_painter, a.rop2, RasterOps(), color)) return;
    m_painter->setBrush(Qt::NoBrush);
    if (gaps && pen.style != PS_SOLID && a.bkMode == OPAQUE) {
        DevPen background = pen;
        background.style = PS_SOLID;
        m_painter->setPen(MakePen(background, ToQColor(a.bkColor)));
        draw();
    }
    m_painter->setPen(MakePen(pen, color));
    draw();
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void QtPainterBackend::FillShape(const DevBrush& brush, const DevAttrs& a, bool rop,
                                 const std::function<void()>& draw)
{
    if (brush.IsNull()) return;
    QColor color = ToQColor(brush.color);
    if (rop) {
        if (!ApplyRop(*m_painter, a.rop2, RasterOps(), color)) return;
    } else {
        m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    m_painter->setPen(Qt::NoPen);
    switch (brush.style) {
    case BS_HATCHED:
        if (a.bkMode == OPAQUE) {
            m_painter->setBrush(ToQColor(a.bkColor));
            draw();
        }
        m_painter->setBrush(QBrush(color, ToQtHatch(brush.hatch)));
        break;
    case BS_PATTERN:
        if (brush.pattern && brush.pattern->width > 0 && brush.pattern->height > 0 &&
            brush.pattern->pixels.size() >=
                static_cast<size_t>(brush.pattern->width * brush.pattern->height)) {
            m_painter->setBrush(QBrush(m_cache->Pattern(brush.pattern, a.textColor, a.bkColor)));
        } else {
            m_painter->setBrush(color);
        }
        break;
    default:
        m_painter->setBrush(color);
        break;
    }
    draw();
    m_painter->setBrush(Qt::NoBrush);
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void QtPainterBackend::Polygon(const POINT* pts, int n, const DevPen& pen, const DevBrush& brush,
                               const DevAttrs& a)
{
    if (!Ready() || !pts || n < 2) return;
    const QPolygon poly = ToPolygon(pts, n);
    const Qt::FillRule rule = a.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
    // A thin band, or a band between two rows, joins the run; another shape
    // keeps its smooth edges on the vector device.
    if (m_merger && pen.IsNull() && !brush.IsNull() && brush.style == BS_SOLID && a.rop2 == R2_COPYPEN &&
        (poly.boundingRect().height() <= kMergedBandHeight || (m_mergeBands && IsRowBand(poly)))) {
        m_merger->AddPolygon(poly, rule, ToQColor(brush.color).rgb());
        return;
    }
    Flush();
    FillShape(brush, a, true, [&] { m_painter->drawPolygon(poly, rule); });
    if (pen.IsNull()) return;
    StrokeShape(pen, a, false, [&] { m_painter->drawPolygon(poly, rule); });
}

void QtPainterBackend::Rectangle(const RECT& r, const DevPen& pen, const DevBrush& brush, const DevAttrs& a)
{
    if (!Ready()) return;
    Flush();
    CRect rc(r);
    rc.NormalizeRect();
    if (rc.Width() < 1 || rc.Height() < 1) return;
    // The outline runs on left..right-1 and top..bottom-1. The fill keeps
    // off the outline so that an XOR rectangle inverts each pixel once;
    // without a pen the shape loses its right and bottom pixel, as the
    // platform's does.
    const bool outline = !pen.IsNull();
    const QRect fill = outline ? QRect(rc.left + 1, rc.top + 1, rc.Width() - 2, rc.Height() - 2)
                               : QRect(rc.left, rc.top, rc.Width() - 1, rc.Height() - 1);
    if (fill.width() > 0 && fill.height() > 0) FillShape(brush, a, true, [&] { m_painter->drawRect(fill); });
    if (!outline) return;
    StrokeShape(pen, a, false, [&] {
        if (rc.Width() == 1 || rc.Height() == 1) {
            m_painter->drawLine(rc.left, rc.top, rc.right - 1, rc.bottom - 1);
        } else {
            m_painter->drawRect(QRect(rc.left, rc.top, rc.Width() - 1, rc.Height() - 1));
        }
    });
}

void QtPainterBackend::FillRect(const RECT& r, const DevBrush& brush, const DevAttrs& a)
{
    if (!Ready()) return;
    Flush();
    const CRect rc(r);
    if (rc.IsRectEmpty()) return;
    // a fill paints the brush as it is: the mix mode applies to pens and shapes only
    const QRect area(rc.left, rc.top, rc.Width(), rc.Height());
    FillShape(brush, a, false, [&] { m_painter->drawRect(area); });
}

void QtPainterBackend::Text(const POINT& ref, UINT align, std::string_view utf8, const DevFont& font,
                            const DevAttrs& a)
{
    if (!Ready() || utf8.empty()) return;
    Flush();
    const Cache::FontEntry& f = m_cache->Font(font);
    if (font.escapement == 0 && m_clipRect && m_painter->paintEngine() &&
        m_painter->paintEngine()->type() == QPaintEngine::Raster) {
        // Level text wholly above or below the clip draws no pixel; laying it
        // out first is what costs, for the heads of a plot painted a band at a
        // time. A line's height of margin either way covers what any glyph
        // reaches beyond the font's ascent and descent.
        const double line = f.ascent + f.descent;
        const double top = ref.y - 2 * line;
        const double bottom = ref.y + 2 * line;
        if (bottom < m_clipRect->top || top > m_clipRect->bottom) return;
    }
    const QString text = ToQString(utf8);
    const double width = std::ceil(QFontMetricsF(f.font).horizontalAdvance(text));

    // Offsets from the reference point in the text's own frame, whose x axis
    // runs along the baseline.
    // whole pixels, so that the glyphs look the same however they are aligned
    double x = 0;
    if ((align & TA_CENTER) == TA_CENTER) {
        x = -std::floor(width / 2);
    } else if (align & TA_RIGHT) {
        x = -width;
    }
    double baseline = f.ascent;
    if ((align & TA_BASELINE) == TA_BASELINE) {
        baseline = 0;
    } else if (align & TA_BOTTOM) {
        baseline = -f.descent;
    }

    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (font.escapement == 0) {
        // level text needs no turn, and so no saved state: texts in one font
        // and colour then share the painter's state, which a vector file
        // otherwise writes out again around every label
        const QPointF at(ref.x + x, ref.y + baseline);
        if (a.bkMode == OPAQUE)
            m_painter->fillRect(QRectF(at.x(), at.y() - f.ascent, width, f.ascent + f.descent),
                                ToQColor(a.bkColor));
        m_painter->setFont(f.font);
        m_painter->setPen(ToQColor(a.textColor));
        m_painter->drawText(at, text);
        return;
    }
    m_painter->save();
    m_painter->translate(ref.x, ref.y);
    m_painter->rotate(-font.escapement / 10.0);
    if (a.bkMode == OPAQUE) {
        m_painter->fillRect(QRectF(x, baseline - f.ascent, width, f.ascent + f.descent), ToQColor(a.bkColor));
    }
    m_painter->setFont(f.font);
    m_painter->setPen(ToQColor(a.textColor));
    m_painter->drawText(QPointF(x, baseline), text);
    m_painter->restore();
}

CSize QtPainterBackend::TextExtent(std::string_view utf8, const DevFont& font)
{
    const Cache::FontEntry& f = m_cache->Font(font);
    const double width = utf8.empty() ? 0 : QFontMetricsF(f.font).horizontalAdvance(ToQString(utf8));
    return {static_cast<LONG>(std::ceil(width)), static_cast<LONG>(f.ascent + f.descent)};
}

DevTextMetrics QtPainterBackend::Metrics(const DevFont& font)
{
    const Cache::FontEntry& f = m_cache->Font(font);
    DevTextMetrics m;
    m.ascent = f.ascent;
    m.descent = f.descent;
    m.height = f.ascent + f.descent;
    m.aveCharWidth = f.aveCharWidth;
    return m;
}

std::shared_ptr<DCBackend> QtPainterBackend::CreateCompatible(int width, int height)
{
    auto surface = CreateImageSurface(width, height, m_dpiX);
    surface->m_dpiY = m_dpiY;
    return surface;
}

void QtPainterBackend::Blit(const RECT& dst, DCBackend& src, const RECT& srcRect, DWORD /*rop*/)
{
    if (!Ready()) return;
    Flush();
    const auto* source = dynamic_cast<const QtPainterBackend*>(&src);
    if (!source || !source->Image() || source->Image()->isNull()) return;
    const CRect d(dst);
    const CRect s(srcRect);
    if (d.Width() == 0 || d.Height() == 0 || s.Width() == 0 || s.Height() == 0) return;
    m_painter->save();
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // a stretched screen copy keeps its pixels square and sharp
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, m_printing);
    m_painter->drawImage(QRect(d.left, d.top, d.Width(), d.Height()), *source->Image(),
                         QRect(s.left, s.top, s.Width(), s.Height()));
    m_painter->restore();
}
