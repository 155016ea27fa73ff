#include "CGraphScale.h"

#include "platform/IntRange.h"

#include <cmath>

int CLinearGraphScale::toDy(double depth) const
{
    if (m_k == 0 || !std::isfinite(depth)) return m_y0;
    // Far off-axis depths are pinned rather than overflowing the int; an axis
    // that yields no number at all puts the depth at y0, as above.
    return TruncToInt(std::round(m_y0 + (depth - m_d0) / m_k), m_y0);
}
