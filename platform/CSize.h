/*
 * Adds constructors but no data to SIZE, starting at zero by default.
 */
#pragma once
#include "WinTypes.h"

/// A SIZE with comparison.
class CSize : public SIZE {
public:
    constexpr CSize() : SIZE{0, 0} {}
    constexpr CSize(LONG w, LONG h) : SIZE{w, h} {}
    constexpr CSize(const SIZE& s) : SIZE{s} {}
};
