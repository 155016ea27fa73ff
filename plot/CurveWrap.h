#pragma once
/// @file CurveWrap.h
/// A curve's wrap-around (backup) scale, as on a printed log: the part of
/// the line past an edge of the band is drawn again from the other edge,
/// one band width further on. A band width is the scale's span on a linear
/// scale and its decades on a logarithmic one, whichever way the scale
/// runs, so the wrap is the same shift of x for every kind of scale.

#include "host/draw/SPen.h"

#include "platform/WinTypes.h"

#include <algorithm>
#include <string>

/// The most band widths a sample is wrapped by; one further off is drawn
/// at the edge of the last wrap.
constexpr int kMaxWraps = 2;

/// How many band widths x lies past the band [left, left + width]: 0 on it
/// (edges included), k > 0 past the right edge, k < 0 past the left, at
/// most kMaxWraps either way. 0 for a band of no width.
inline int WrapLevel(long long x, int left, int width)
{
    if (width <= 0) return 0;
    const long long right = static_cast<long long>(left) + width;
    if (x > right) return static_cast<int>(std::min<long long>((x - right + width - 1) / width, kMaxWraps));
    if (x < left) return -static_cast<int>(std::min<long long>((left - x + width - 1) / width, kMaxWraps));
    return 0;
}

/// x moved back by level band widths, and held to the band.
inline int WrappedX(long long x, int level, int left, int width)
{
    const long long moved = x - static_cast<long long>(level) * width;
    return static_cast<int>(std::clamp<long long>(moved, left, static_cast<long long>(left) + width));
}

/// The pen of the backup line: the curve's colour, so that it reads as the
/// same curve, but dashed (dotted where the curve itself is dashed) and a
/// step thinner, so that it never passes for a curve of its own, in colour
/// or on a grey print.
SPen BackupPen(const SPen& pen);

/// The backup range a header shows, in the scale's values: the values that
/// fall on the band's left and right edges one wrap past the right edge
/// (side > 0) or the left edge (side < 0). left and right are the scale's
/// ends; a logarithmic scale wraps by its decades.
struct BackupRange {
    double left = 0;
    double right = 0;
};
BackupRange BackupRangeOf(double left, double right, bool logarithmic, int side);

/// A scale end as a header writes it: "%g", with no "-0".
std::string BackupNumber(double v);

/// Turns a curve's points, before they are held to the band, into its
/// backup lines. Points come in row order, each through Add with its device
/// row, a missing sample through Gap. A backup line is a stretch of rows wrapped by the
/// same number of widths, with the row before and the row after it held
/// to the band, so that it runs in from the edge the main line left by.
///
/// Sink has Begin(int level), Point(POINT, int row) and End(); each line is
/// given as Begin, its points with their rows, End.
template <class Sink> class BackupTracer {
public:
    BackupTracer(int left, int width, Sink& sink) : m_left(left), m_width(width), m_sink(sink) {}

    void Add(const POINT& p, int row)
    {
        const int level = WrapLevel(p.x, m_left, m_width);
        if (m_hasPrev && level != m_prevLevel) {
            if (m_open != 0) {
                m_sink.Point(POINT{WrappedX(p.x, m_open, m_left, m_width), p.y}, row);
                m_sink.End();
                m_open = 0;
            }
            if (level != 0) {
                m_sink.Begin(level);
                m_sink.Point(POINT{WrappedX(m_prev.x, level, m_left, m_width), m_prev.y}, m_prevRow);
                m_open = level;
            }
        } else if (!m_hasPrev && level != 0) {
            m_sink.Begin(level);
            m_open = level;
        }
        if (level != 0) m_sink.Point(POINT{WrappedX(p.x, level, m_left, m_width), p.y}, row);
        m_prev = p;
        m_prevRow = row;
        m_prevLevel = level;
        m_hasPrev = true;
    }
    /// Whether a backup line is being given: while none is, a point on the
    /// band serves only as the one before the next, so a caller may give
    /// the last of a stretch of such points alone.
    bool Open() const { return m_open != 0; }
    /// A missing sample: it breaks the backup line, as it breaks the curve.
    void Gap()
    {
        if (m_open != 0) m_sink.End();
        m_open = 0;
        m_hasPrev = false;
    }
    void Finish() { Gap(); }

private:
    int m_left;
    int m_width;
    Sink& m_sink;
    bool m_hasPrev = false;
    POINT m_prev{};
    int m_prevRow = 0;
    int m_prevLevel = 0;
    int m_open = 0; ///< the level of the line being given, 0 for none
};
