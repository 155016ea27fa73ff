#pragma once
/// @file LogFill.h
/// Filling the area between two lines of a track, with a pattern or with
/// colours from a colour map by the lines' distance.

#include "platform/CDC.h"
#include "platform/CRect.h"
#include "platform/WinTypes.h"

class CWBrush;
class CColorMap;

/// Fills the outline of line 1 followed by line 2 reversed with the DC's
/// current brush and pen.
void Fill2Curves(CDC* pDC, int* x1, int* y1, int count1, int* x2, int* y2, int count2);
/// Fills between line1 (the curve) and line2 (its partner): with the brush
/// when pattern is non-zero, otherwise band by band in colours of the map.
void Fill2Curves(CDC* pDC, CWBrush* brush, POINT* line1, int count1, POINT* line2, int count2, int pattern,
                 CColorMap& map, CRect rc);
/// Where a line is at height y: a point's x exactly, the nearest pixel
/// between two points, 0 when no segment reaches y.
int GetInterpolateX(POINT* line, int n, int y);
/// The map's colour for v within lo ... hi; black when the range is empty.
unsigned long GetLineColor(int lo, int hi, int v, CColorMap& map);
