#pragma once
/// @file LasFloat.h
/// The number reader under the LAS parser.

#include <charconv>
#include <cstdint>

/// Reads the longest number at the start of [first, last) into v; the end
/// of what was read, or nullptr when no number starts there. Results are
/// those of std::from_chars. Plain decimals of up to 15 digits, which are
/// nearly all that logs hold, take a shorter road: their digits as an exact
/// integer divided by an exact power of ten is the correctly rounded value
/// (both operands are exact doubles and the division rounds once).
inline const char* LasReadDouble(const char* first, const char* last, double& v)
{
    static constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* p = first;
    const bool negative = p < last && *p == '-';
    if (negative) ++p;
    std::uint64_t digits = 0;
    const char* start = p;
    while (p < last && static_cast<unsigned>(*p - '0') < 10)
        digits = digits * 10 + static_cast<unsigned>(*p++ - '0');
    int count = static_cast<int>(p - start);
    int fraction = 0;
    if (p < last && *p == '.') {
        const char* f = ++p;
        while (p < last && static_cast<unsigned>(*p - '0') < 10)
            digits = digits * 10 + static_cast<unsigned>(*p++ - '0');
        fraction = static_cast<int>(p - f);
        count += fraction;
    }
    const bool exponent = p < last && (*p == 'e' || *p == 'E');
    if (count > 0 && count <= 15 && !exponent) {
        const double x = static_cast<double>(digits) / kPow10[fraction];
        v = negative ? -x : x;
        return p;
    }
    const auto r = std::from_chars(first, last, v, std::chars_format::general);
    return r.ec == std::errc() ? r.ptr : nullptr;
}
