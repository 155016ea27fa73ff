#include "CurveWrap.h"

#include <cmath>
#include <cstdio>

SPen BackupPen(const SPen& pen)
{
    SPen backup = pen;
    backup.style = pen.style == PS_DASH ? PS_DOT : PS_DASH;
    if (backup.width > 1) --backup.width;
    return backup;
}

BackupRange BackupRangeOf(double left, double right, bool logarithmic, int side)
{
    const int s = side < 0 ? -1 : 1;
    if (logarithmic) {
        // a whole number of the scale's decades: 0.2-2000 wraps to 2000-2e7
        const double factor = std::pow(right / left, s);
        return {left * factor, right * factor};
    }
    const double span = (right - left) * s;
    // the ends are floats: a sum that should be 0 is held to it
    const auto snap = [&](double v) { return std::fabs(v) < std::fabs(span) * 1e-6 ? 0.0 : v; };
    return {snap(left + span), snap(right + span)};
}

std::string BackupNumber(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", v == 0.0 ? 0.0 : v);
    return text;
}
