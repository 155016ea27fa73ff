#pragma once
/// @file LogFillRows.h
/// A colour fill drawn as a long log draws one, for the tests of what the
/// vector outputs make of it.

#include "platform/DCBackend.h"

#include <QRandomGenerator>

/// Through the backend, for every pixel row from top to bottom: a thin band
/// from the fill's left edge joining the row to the one above, then one to
/// mostBars rows of the log on that pixel row as 2-wide bars from the left
/// edge, each over the ones before, coloured by their length.
inline void DrawLogFillRows(DCBackend& dc, int left, int top, int bottom, int mostBars,
                            QRandomGenerator& random)
{
    DevAttrs attrs;
    DevPen none;
    none.style = PS_NULL;
    auto colour = [](int length) {
        const int step = length / 6;
        return RGB(200 - step * 9, 120 + step * 5, 40 + step * 11);
    };
    int lastX = left + 40;
    for (int y = top; y < bottom; ++y) {
        const int x = left + 20 + static_cast<int>(random.bounded(100));
        DevBrush band;
        band.color = colour(x - left);
        const POINT quad[4] = {{left, y}, {x, y}, {lastX, y - 1}, {left, y - 1}};
        dc.Polygon(quad, 4, none, band, attrs);
        int end = x;
        for (int k = 0, bars = 1 + static_cast<int>(random.bounded(mostBars)); k < bars; ++k) {
            end = left + 20 + static_cast<int>(random.bounded(100));
            DevPen bar;
            bar.cosmetic = false;
            bar.width = 2;
            bar.color = colour(end - left);
            const POINT line[2] = {{left, y}, {end, y}};
            dc.Polyline(line, 2, bar, attrs);
        }
        lastX = end;
    }
}

/// Through the backend, the bands a colour fill draws between rows of the
/// log that lie further apart than two pixel rows: one quadrilateral per
/// row from the fill's left edge, joining the row to the one before, each
/// row 3 to 9 pixel rows below it and coloured by its length.
inline void DrawLogFillBands(DCBackend& dc, int left, int top, int bottom, QRandomGenerator& random)
{
    DevAttrs attrs;
    DevPen none;
    none.style = PS_NULL;
    int lastX = left + 40;
    int lastY = top;
    for (int y = top + 3; y < bottom; y += 3 + static_cast<int>(random.bounded(7))) {
        const int x = left + 20 + static_cast<int>(random.bounded(100));
        const int step = (x - left) / 6;
        DevBrush band;
        band.color = RGB(200 - step * 9, 120 + step * 5, 40 + step * 11);
        const POINT quad[4] = {{left, y}, {x, y}, {lastX, lastY}, {left, lastY}};
        dc.Polygon(quad, 4, none, band, attrs);
        lastX = x;
        lastY = y;
    }
}
