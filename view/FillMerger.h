#pragma once
/// @file FillMerger.h

#include <QPolygon>
#include <QRect>
#include <QRgb>

#include <cstdint>
#include <unordered_map>
#include <vector>

class QPainter;

/// Gathers a run of opaque solid fills (the bars and thin bands a colour
/// fill draws for every pixel row of a long log) and paints them on a vector
/// device as one shape per colour instead of one shape, with the whole
/// painter state, per row.
///
/// The run is laid on pixels first, with the same raster rules as an image
/// of the plot, so that the merged shapes cover exactly the pixels the run
/// would. The colours are then painted in a fixed order, and each colour
/// also covers the pixels next to its own that a later colour
/// paints over (above and below, up to kUnderRows of them): where two
/// colours meet, the later one's edge lies on the earlier one's paint, and a
/// smoothing viewer, zoomed in or showing the page smaller, shows no ground
/// through the seam between them.
class FillMerger {
public:
    /// An axis-aligned bar of pixels, in the painter's coordinates.
    void AddRect(const QRect& r, QRgb colour);
    /// A polygon filled without an outline.
    void AddPolygon(const QPolygon& poly, Qt::FillRule rule, QRgb colour);
    bool Empty() const { return m_shapes.empty(); }

    /// Paints what was gathered on the painter, under its present state,
    /// and starts a new run.
    void Flush(QPainter& painter);

    /// A run wider or taller than this is painted shape by shape, as it came.
    static constexpr int kMaxWidth = 16384;
    static constexpr int kMaxHeight = 1 << 18;
    /// The rows laid on pixels at a time.
    static constexpr int kStripRows = 512;
    /// How far a colour reaches under the later colours above and below it:
    /// as many rows as a viewer blends into one when it shows a 600-dpi page
    /// at 37 dpi.
    static constexpr int kUnderRows = 16;

private:
    struct Shape {
        QRect rect; ///< a bar, when poly is empty
        QPolygon poly;
        Qt::FillRule rule = Qt::OddEvenFill;
        QRgb colour = 0;
        QRect bounds; ///< the pixels it may paint
    };
    /// Paints the shapes in their order, those reaching into within only
    /// when it is given.
    void PaintAsCame(QPainter& painter, const QRect& within = {}) const;
    /// The colours, numbered from 1 in the order they are painted (the
    /// numbers in number); none when there are too many to number.
    std::vector<QRgb> NumberColours(std::unordered_map<QRgb, uint16_t>& number) const;
    std::vector<Shape> m_shapes;
    QRect m_bounds;
};
