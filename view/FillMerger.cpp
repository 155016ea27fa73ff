#include "FillMerger.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace {

/// The run on pixels: each pixel the number of the colour shown on it, 0
/// where none is.
struct Labels {
    const uint16_t* data;
    int w;
    int h;
    uint16_t At(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        return data[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    }
    /// Whether every pixel of the rectangle shows a colour after c, so that
    /// c may paint there unseen.
    bool Later(const QRect& r, uint16_t c) const
    {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (At(x, y) <= c) return false;
        return true;
    }
};

/// A rectangle of pixels of one colour.
struct Piece {
    QRect rect;
    uint16_t colour;
};

/// The pixels of each colour on the rows from..to (exclusive) as
/// rectangles: the runs of one colour along a row, a run going on down
/// while the rows below repeat it.
std::vector<Piece> Pieces(const Labels& l, int fromRow, int toRow)
{
    struct Open {
        int x0;
        int x1;
        uint16_t c;
        int y0;
    };
    std::vector<Piece> pieces;
    std::vector<Open> open;
    std::vector<Open> next;
    for (int y = fromRow; y <= toRow; ++y) {
        next.clear();
        size_t i = 0;
        auto close = [&](const Open& o) {
            pieces.push_back({QRect(QPoint(o.x0, o.y0), QPoint(o.x1 - 1, y - 1)), o.c});
        };
        for (int x = 0; y < toRow && x < l.w;) {
            const uint16_t c = l.At(x, y);
            int end = x + 1;
            while (end < l.w && l.At(end, y) == c)
                ++end;
            if (c != 0) {
                while (i < open.size() && open[i].x0 < x)
                    close(open[i++]);
                if (i < open.size() && open[i].x0 == x && open[i].x1 == end && open[i].c == c) {
                    next.push_back(open[i++]);
                } else {
                    next.push_back({x, end, c, y});
                }
            }
            x = end;
        }
        while (i < open.size())
            close(open[i++]);
        open.swap(next);
    }
    return pieces;
}

/// Adds a piece's rectangles to its colour's: the piece grown by a pixel on
/// every side where a later colour shows, so that the later one's edge lies
/// on this paint. Whole sides grow the rectangle itself; a side only partly
/// shown by later colours adds the runs where it is.
void Cover(const Labels& l, const Piece& piece, std::vector<QRect>& out)
{
    const QRect r = piece.rect;
    const uint16_t c = piece.colour;
    const QRect up(r.left(), r.top() - 1, r.width(), 1);
    const QRect down(r.left(), r.bottom() + 1, r.width(), 1);
    const QRect left(r.left() - 1, r.top(), 1, r.height());
    const QRect right(r.right() + 1, r.top(), 1, r.height());
    const bool growUp = l.Later(up, c);
    const bool growDown = l.Later(down, c);
    bool growLeft = l.Later(left, c);
    bool growRight = l.Later(right, c);
    // a grown corner must be hidden as well
    auto corner = [&](int x, int y) { return l.At(x, y) > c; };
    if (growLeft && ((growUp && !corner(r.left() - 1, r.top() - 1)) ||
                     (growDown && !corner(r.left() - 1, r.bottom() + 1))))
        growLeft = false;
    if (growRight && ((growUp && !corner(r.right() + 1, r.top() - 1)) ||
                      (growDown && !corner(r.right() + 1, r.bottom() + 1))))
        growRight = false;
    // A viewer that shows the file smaller than its pixels (a 600-dpi page on
    // a screen) blends several rows into one of its own: a colour that lay
    // under its neighbour by one row only would leave the rest of that
    // blended row to the ground. Above and below, where later colours go on
    // showing, the rectangle goes on under them, up to kUnderRows.
    QRect grown = r.adjusted(growLeft ? -1 : 0, growUp ? -1 : 0, growRight ? 1 : 0, growDown ? 1 : 0);
    const auto rowLater = [&](int y) { return l.Later(QRect(grown.left(), y, grown.width(), 1), c); };
    // A row more is taken only while the row past it is later as well: a
    // smoothing viewer lets an edge bleed a little into the next row, which
    // must then lie under a later colour too.
    if (growUp)
        while (r.top() - grown.top() < FillMerger::kUnderRows && rowLater(grown.top() - 1) &&
               rowLater(grown.top() - 2))
            grown.setTop(grown.top() - 1);
    if (growDown)
        while (grown.bottom() - r.bottom() < FillMerger::kUnderRows && rowLater(grown.bottom() + 1) &&
               rowLater(grown.bottom() + 2))
            grown.setBottom(grown.bottom() + 1);
    out.push_back(grown);
    // Where four pixels meet, the one painted first must lie under all of
    // them: a corner pixel beyond the piece is this colour's when its two
    // neighbours beside the piece are later too. It then lengthens the run
    // of a side that did not grow whole.
    auto cornerNeeded = [&](int cx, int cy, int px, int py) {
        return l.At(cx, cy) > c && l.At(cx, py) > c && l.At(px, cy) > c;
    };
    const bool topLeft = cornerNeeded(r.left() - 1, r.top() - 1, r.left(), r.top());
    const bool topRight = cornerNeeded(r.right() + 1, r.top() - 1, r.right(), r.top());
    const bool bottomLeft = cornerNeeded(r.left() - 1, r.bottom() + 1, r.left(), r.bottom());
    const bool bottomRight = cornerNeeded(r.right() + 1, r.bottom() + 1, r.right(), r.bottom());
    // the runs of a side that later colours show on
    auto runs = [&](QRect side, bool row, bool grown, bool headCorner, bool tailCorner) {
        if (grown) return;
        if (row) {
            side.adjust(headCorner ? -1 : 0, 0, tailCorner ? 1 : 0, 0);
        } else {
            side.adjust(0, headCorner ? -1 : 0, 0, tailCorner ? 1 : 0);
        }
        const int n = row ? side.width() : side.height();
        int start = -1;
        for (int k = 0; k <= n; ++k) {
            const int x = row ? side.left() + k : side.left();
            const int y = row ? side.top() : side.top() + k;
            const bool later = k < n && l.At(x, y) > c;
            if (later && start < 0) start = k;
            if (!later && start >= 0) {
                QRect run = row ? QRect(side.left() + start, side.top(), k - start, 1)
                                : QRect(side.left(), side.top() + start, 1, k - start);
                // a run above or below goes on under the later colours, as a
                // whole side does
                if (row) {
                    const int away = side.top() < r.top() ? -1 : 1;
                    const auto later = [&](int y) {
                        return l.Later(QRect(run.left(), y, run.width(), 1), c);
                    };
                    int y = run.top() + away;
                    bool past = later(y + away);
                    for (int depth = 1; depth < FillMerger::kUnderRows && past && later(y); ++depth) {
                        run = run.united(QRect(run.left(), y, run.width(), 1));
                        y += away;
                        past = later(y + away);
                    }
                }
                out.push_back(run);
                start = -1;
            }
        }
    };
    runs(up, true, growUp, topLeft, topRight);
    runs(down, true, growDown, bottomLeft, bottomRight);
    runs(left, false, growLeft, topLeft && growUp, bottomLeft && growDown);
    runs(right, false, growRight, topRight && growUp, bottomRight && growDown);
}

} // namespace

void FillMerger::AddRect(const QRect& r, QRgb colour)
{
    if (r.isEmpty()) return;
    m_shapes.push_back({r, {}, Qt::OddEvenFill, colour | 0xff000000u, r});
    m_bounds |= r;
}

void FillMerger::AddPolygon(const QPolygon& poly, Qt::FillRule rule, QRgb colour)
{
    if (poly.size() < 3) return;
    // the raster fills pixels whose centres lie inside, so the shape's
    // pixels are within its bounding rectangle grown by one
    const QRect bounds = poly.boundingRect().adjusted(-1, -1, 1, 1);
    m_shapes.push_back({{}, poly, rule, colour | 0xff000000u, bounds});
    m_bounds |= bounds;
}

void FillMerger::PaintAsCame(QPainter& painter, const QRect& within) const
{
    painter.setPen(Qt::NoPen);
    for (const Shape& s : m_shapes) {
        if (!within.isNull() && !within.intersects(s.bounds)) continue;
        if (s.poly.isEmpty()) {
            painter.fillRect(s.rect, QColor::fromRgb(s.colour));
        } else {
            painter.setBrush(QColor::fromRgb(s.colour));
            painter.drawPolygon(s.poly, s.rule);
        }
    }
    painter.setBrush(Qt::NoBrush);
}

std::vector<QRgb> FillMerger::NumberColours(std::unordered_map<QRgb, uint16_t>& number) const
{
    // Colours numbered from 1, narrowest shapes first: a colour fill's
    // colour follows the width of its bars, so a row then mostly lies
    // under the wider row beside it, and grows into it whole.
    std::unordered_map<QRgb, std::pair<long long, long long>> widths; // sum, count
    for (const Shape& s : m_shapes) {
        auto& [sum, count] = widths[s.colour];
        sum += s.bounds.width();
        ++count;
    }
    std::vector<QRgb> colours;
    if (widths.size() >= 0xffff) return colours;
    colours.reserve(widths.size());
    for (const auto& entry : widths)
        colours.push_back(entry.first);
    std::sort(colours.begin(), colours.end(), [&](QRgb a, QRgb b) {
        const auto& [sa, ca] = widths[a];
        const auto& [sb, cb] = widths[b];
        const long long l = sa * cb;
        const long long r = sb * ca;
        return l != r ? l < r : a < b;
    });
    for (size_t i = 0; i < colours.size(); ++i)
        number.emplace(colours[i], static_cast<uint16_t>(i + 1));
    return colours;
}

void FillMerger::Flush(QPainter& painter)
{
    if (m_shapes.empty()) return;
    QRect area = m_bounds;
    if (painter.hasClipping()) area &= painter.clipBoundingRect().toAlignedRect();
    std::unordered_map<QRgb, uint16_t> number;
    const std::vector<QRgb> colours = area.isEmpty() ? std::vector<QRgb>() : NumberColours(number);
    if (area.isEmpty()) {
        // nothing of it can show
    } else if (colours.empty() || area.width() > kMaxWidth || area.height() > kMaxHeight) {
        PaintAsCame(painter);
    } else {
        // The run on pixels a strip of rows at a time, with the rows of the
        // strips beside it above and below that a piece may grow into.
        const int w = area.width();
        std::vector<std::vector<QRect>> rects(colours.size() + 1);
        // a short run, as most are, needs no more rows than its own
        const int rows = std::min(kStripRows, area.height()) + 2 * kUnderRows;
        QImage image(w, rows, QImage::Format_ARGB32_Premultiplied);
        std::vector<uint16_t> label(static_cast<size_t>(w) * static_cast<size_t>(rows));
        for (int top = area.top(); top <= area.bottom(); top += kStripRows) {
            const int from = std::max(area.top(), top - kUnderRows);
            const int to = std::min(area.bottom() + 1, top + kStripRows + kUnderRows); // exclusive
            const QRect strip(area.left(), from, w, to - from);
            const int h = strip.height();
            image.fill(Qt::transparent);
            {
                // each pixel holding the colour painted last on it
                QPainter raster(&image);
                raster.translate(-strip.left(), -strip.top());
                PaintAsCame(raster, strip);
            }
            std::fill(label.begin(), label.end(), 0);
            for (int y = 0; y < h; ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                uint16_t* out = label.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
                QRgb last = 0;
                uint16_t lastNumber = 0;
                for (int x = 0; x < w; ++x) {
                    const QRgb px = line[x];
                    if (qAlpha(px) == 0) continue;
                    if (px != last) {
                        auto it = number.find(px);
                        last = px;
                        lastNumber = it == number.end() ? 0 : it->second;
                    }
                    out[x] = lastNumber;
                }
            }
            const int ownFrom = top - from;
            const int ownTo = std::min(area.bottom() + 1, top + kStripRows) - from;
            const Labels labels{label.data(), w, h};
            for (Piece& piece : Pieces(labels, ownFrom, ownTo)) {
                const size_t first = rects[piece.colour].size();
                Cover(labels, piece, rects[piece.colour]);
                for (size_t k = first; k < rects[piece.colour].size(); ++k)
                    rects[piece.colour][k].translate(strip.topLeft());
            }
        }
        // one path per colour; a rectangle needs only its four corners, as a
        // fill closes its outlines itself
        painter.setPen(Qt::NoPen);
        for (size_t c = 1; c < rects.size(); ++c) {
            const std::vector<QRect>& list = rects[c];
            if (list.empty()) continue;
            QPainterPath path;
            path.setFillRule(Qt::WindingFill);
            path.reserve(static_cast<int>(list.size() * 4));
            for (const QRect& r : list) {
                const double x0 = r.left();
                const double y0 = r.top();
                const double x1 = x0 + r.width();
                const double y1 = y0 + r.height();
                path.moveTo(x0, y0);
                path.lineTo(x1, y0);
                path.lineTo(x1, y1);
                path.lineTo(x0, y1);
            }
            painter.setBrush(QColor::fromRgb(colours[c - 1]));
            painter.drawPath(path);
        }
        painter.setBrush(Qt::NoBrush);
    }
    m_shapes.clear();
    m_bounds = QRect();
}
