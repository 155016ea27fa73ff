#pragma once
/// @file IntRange.h
/// Coordinates worked out in a wider type are brought back to int by
/// pinning them to its range: a far-off depth or a tiny scale span gives a
/// point beyond any device, not a wrapped one on the wrong side.

#include <algorithm>
#include <climits>
#include <cmath>

inline int ClampToInt(long long v)
{
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

/// x truncated towards zero, pinned to the int range; a NaN has no place
/// and takes the fallback.
inline int TruncToInt(double x, int fallback)
{
    if (std::isnan(x)) return fallback;
    if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(x);
}
