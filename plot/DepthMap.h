#pragma once
/// @file DepthMap.h

#include "platform/IntRange.h"

#include <cmath>

/// The depth scale of a plot: a depth's height below the top of the depth
/// window, in logical units, and back. The scale is the depth a thousand
/// units of height show, and the top of the window is at height 0.
///
/// A copyable pair of floats, made where it is needed. Every figure is
/// worked out in double from the single-precision fields, rounded the way
/// the plot always rounded it. Where two users need the same figure rounded
/// differently, the map offers each rounding under its own name; the names
/// say why they differ.
class DepthMap {
public:
    constexpr DepthMap(float start, float scale) : m_start(start), m_scale(scale) {}

    constexpr float Start() const { return m_start; }
    constexpr float Scale() const { return m_scale; }

    /// Whether depth grows downwards at all. Without a positive, finite
    /// scale every depth is at the top, which keeps layout and grids finite.
    bool Grows() const { return m_scale > 0.0f && std::isfinite(m_scale); }

    /// Height of depth: half a unit added, then truncated towards zero. Below
    /// the top that is the nearest unit, halves going down; above it heights
    /// lean towards the top, as they always did. It is 0 for every depth
    /// while the map does not grow, and for a depth that is not a number.
    /// Far-off depths are pinned to the int range rather than overflowing.
    /// Inline: a curve asks it for every row it draws.
    int ToH(double depth) const
    {
        if (!Grows()) return 0;
        return TruncToInt((depth - m_start) * 1000.0 / m_scale + 0.5, 0);
    }

    /// Depth at height h. The thousandth is taken in single precision, so
    /// this is not the exact inverse of ToH. Every depth the plot reads back
    /// (clip rows, readouts, dragged windows) has always come from this
    /// product, and rows found from it must stay the rows they were. There
    /// is no guard: a zero scale gives start for every height.
    double ToDepth(int h) const
    {
        return h * static_cast<double>(m_scale) * static_cast<double>(0.001f) + m_start;
    }

    /// Units of height a depth distance covers, unrounded:
    /// distance × 1000 / scale. Grid spacings and window heights are judged
    /// by it. It is not guarded: a zero scale gives an infinity (a NaN for
    /// zero distance), a negative one a negative length.
    double Units(double distance) const { return UnitsAt(distance, static_cast<double>(m_scale)); }
    /// Units a depth distance covers at a scale given in double, as a host
    /// asks when it weighs a scale before setting it. The rule is its own
    /// inverse, so a height given as the scale answers the scale for it.
    static double UnitsAt(double distance, double scale) { return distance * 1000.0 / scale; }
    /// The depth distance that units of height cover at scale, in double
    /// throughout: a page's rows are counted from the window's top in
    /// device pixels, not in whole logical units.
    static double DistanceAt(double units, double scale) { return units * scale / 1000.0; }

    /// Units per unit of depth, 1000 / scale. The grid steps are chosen
    /// against this one factor, multiplied or divided. A step times the
    /// factor can differ from Units(step) in the last bit, and that can flip
    /// a step that lies exactly on a threshold; the chosen steps keep the
    /// factor's rounding.
    double UnitsPerDepth() const { return 1000.0 / static_cast<double>(m_scale); }

    /// The scale that shows span in height units, unrounded:
    /// span / height × 1000. A time log's nominal height takes it as it is.
    static double ExactScaleFor(double span, double height) { return span / height * 1000.0; }

    /// The scale that fits span into h units, rounded to single precision
    /// like the stored field. It is current for h == 0 (no height gives no
    /// scale) and for a result that is not finite.
    static float ScaleFor(int h, float span, float current)
    {
        if (h == 0) return current;
        const float scale = static_cast<float>(ExactScaleFor(span, static_cast<double>(h)));
        return std::isfinite(scale) ? scale : current;
    }

private:
    float m_start;
    float m_scale;
};
