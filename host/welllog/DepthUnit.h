#pragma once
/// @file DepthUnit.h
/// The units of length a log's depth index is written in, each with its
/// length in metres: the one table the reader, the paper ratio and the
/// texts of a printed log take a depth unit from.

#include <string_view>

/// A unit of depth: the program's own symbol for it and its length.
struct DepthUnit {
    std::string_view symbol; ///< as a page writes it: "m", "ft", "0.1 in"
    double metres = 1.0;     ///< the length of one unit

    friend constexpr bool operator==(const DepthUnit&, const DepthUnit&) = default;
};

/// The metre, which a depth in no unit the table knows is taken to be.
inline constexpr DepthUnit kMetre{"m", 1.0};

/// The unit a LAS header names by any of the spellings the field writes
/// ("M", "METRES", "F", "FT", "FEET", "IN", ".1IN", "CM", "MM", "DM", "KM",
/// "USFT"), whatever the letter case and with blanks ignored; null for any
/// other text, the empty one included.
const DepthUnit* DepthUnitOf(std::string_view lasUnit);

/// How a depth index is kept when it is read: a log in inches or tenths of
/// an inch (some old digitised logs) is kept in feet, so that the grids,
/// scales and ratios made for feet serve it; every other unit as written.
struct IndexConversion {
    const char* lasUnit = nullptr; ///< the LAS unit the index is kept in ("FT"); null when kept as written
    double divisor = 1.0;          ///< what each depth is divided by: 12 for inches, 120 for tenths
};
IndexConversion IndexConversionFor(std::string_view lasUnit);
