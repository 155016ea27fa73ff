#pragma once
/// @file LogFill.h
/// Filling the area between two lines of a track, with a pattern or with
/// colours from a colour map by the lines' distance.

#include "platform/CDC.h"
#include "platform/CRect.h"
#include "platform/WinTypes.h"

#include <functional>
#include <vector>

class CWBrush;
class CColorMap;

/// Fills the outline of line 1 followed by line 2 reversed with the DC's
/// current brush and pen.
void Fill2Curves(CDC* pDC, int* x1, int* y1, int count1, int* x2, int* y2, int count2);
/// Fills between line1 (the curve) and line2 (its partner): with the brush
/// when pattern is non-zero, otherwise band by band in colours of the map.
/// With a crossover colour, a colour fill takes that colour instead of the
/// map's wherever line1 lies left of line2 (the density-neutron gas effect);
/// a pattern fill ignores it.
void Fill2Curves(CDC* pDC, CWBrush* brush, POINT* line1, int count1, POINT* line2, int count2, int pattern,
                 CColorMap& map, CRect rc, const COLORREF* crossover = nullptr);
/// Where a line is at height y: a point's x exactly, the nearest pixel
/// between two points, 0 when no segment reaches y.
int GetInterpolateX(POINT* line, int n, int y);
/// The map's colour for v within lo ... hi; black when the range is empty.
unsigned long GetLineColor(int lo, int hi, int v, CColorMap& map);

/// As the overload above, for lines with missing samples. missing1 marks the
/// points of line1 that stand for missing samples, missing2 those of line2
/// when line2 is row-aligned with line1 (count2 == count1: point i of each is
/// row i); either may be null, and an entry past a vector's end is present.
/// Each run of rows present in both lines is filled on its own, so no fill
/// spans a gap and no band runs to x = 0. A partner of another count (the
/// two-point edges and baselines) is cut to each run's heights. A run of one
/// row is a single 2-pixel line in colour mode and nothing with a pattern.
/// Without a missing point this is exactly the overload above.
void Fill2Curves(CDC* pDC, CWBrush* brush, POINT* line1, int count1, POINT* line2, int count2, int pattern,
                 CColorMap& map, CRect rc, const std::vector<bool>* missing1,
                 const std::vector<bool>* missing2, const COLORREF* crossover = nullptr);

/// The count points of a line from its point `from` on, into out.
using LinePoints = std::function<void(int from, int count, POINT* out)>;
/// As the overload above, with line1 given by a function of its points
/// rather than held: a colour fill against a partner of another count (an
/// edge or a baseline) takes line1 a piece at a time, so that a long curve
/// needs no list of all its points; any other fill takes it whole. Draws
/// exactly what the overload above draws for the same points.
void Fill2CurvesByRows(CDC* pDC, CWBrush* brush, const LinePoints& line1, int count1, POINT* line2,
                       int count2, int pattern, CColorMap& map, CRect rc, const std::vector<bool>* missing1,
                       const std::vector<bool>* missing2, const COLORREF* crossover = nullptr);

/// GetInterpolateX for many heights on one line, with identical answers:
/// when the line's y never decreases, from a cursor that gallops forward
/// (heights asked in order cost little each) or by bisection; by the plain
/// scan when the line goes back somewhere. The line must outlive the object.
class LineInterpolator {
public:
    LineInterpolator(const POINT* line, int n);
    /// GetInterpolateX(line, n, y).
    int XAt(int y);
    /// As XAt; false, and x untouched, when no segment reaches y.
    bool Find(int y, int& x);
    bool IsMonotone() const { return m_monotone; }

private:
    const POINT* m_line;
    int m_n;
    bool m_monotone;
    int m_cursor = 1; ///< where the last bisection ended
};
