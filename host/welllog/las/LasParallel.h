#pragma once
/// @file LasParallel.h

#include <algorithm>
#include <cstddef>

/// How many parts to cut bytes into: one per perPart bytes, at least one and
/// at most one per thread.
inline std::size_t LasParts(std::size_t bytes, std::size_t perPart, int threads)
{
    return std::clamp<std::size_t>(bytes / perPart, 1, static_cast<std::size_t>(std::max(threads, 1)));
}
