#pragma once
/// @file StoredRect.h

#include "host/archive/CArchiveException.h"

#include "platform/WinTypes.h"

#include <cstdlib>
#include <string>

/// The farthest a stored coordinate may lie from the origin, in logical
/// units (some 70 km at 96 to the inch): the layout adds widths and heights
/// to them, and a plot file is not to decide how far that goes.
inline constexpr long long kMaxStoredCoordinate = 1LL << 28;
/// The widest track and the tallest header stripe a stored plot may give.
inline constexpr long long kMaxStoredExtent = 1LL << 20;

/// Refuses a stored rectangle a plot cannot hold, naming the field: a
/// coordinate beyond kMaxStoredCoordinate or, for a header stripe (sized),
/// a width or height beyond kMaxStoredExtent. ar is the archive read from,
/// which names the file and the place.
template <class Archive> void CheckStoredRect(const Archive& ar, const char* field, const RECT& r, bool sized)
{
    const auto text = [&] {
        return std::string(field) + " (" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
               std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
    };
    for (const long long v : {r.left, r.top, r.right, r.bottom})
        if (std::llabs(v) > kMaxStoredCoordinate)
            ar.Fail(CArchiveException::badSchema, text() + ": a coordinate beyond what a plot can hold (" +
                                                      std::to_string(kMaxStoredCoordinate) + " units)");
    if (!sized) return;
    const long long width = static_cast<long long>(r.right) - r.left;
    const long long height = static_cast<long long>(r.bottom) - r.top;
    if (std::llabs(width) > kMaxStoredExtent || std::llabs(height) > kMaxStoredExtent)
        ar.Fail(CArchiveException::badSchema, text() + ": wider or taller than a plot can hold (" +
                                                  std::to_string(kMaxStoredExtent) + " units)");
}
