#include "CGraphScale.h"

#include <climits>
#include <cmath>

int CLinearGraphScale::toDy(double depth) const
{
    if (m_k == 0 || !std::isfinite(depth)) return m_y0;
    const double y = std::round(m_y0 + (depth - m_d0) / m_k);
    // Far off-axis depths are pinned rather than overflowing the int.
    if (y >= INT_MAX) return INT_MAX;
    if (y <= INT_MIN) return INT_MIN;
    return static_cast<int>(y);
}
