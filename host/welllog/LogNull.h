#pragma once
/// @file LogNull.h

#include <bit>
#include <cstdint>

/// Bit pattern of a missing sample (about 9.999e-30).
constexpr std::uint32_t LOG_NULL_BITS = 0x0F4ACDC7u;
/// The value a well log stores in place of a missing sample.
inline constexpr float LOG_NULL_VALUE = std::bit_cast<float>(LOG_NULL_BITS);

/// Missing samples are recognised by their bits, never by a float compare.
inline bool IsLogNull(float v)
{
    return std::bit_cast<std::uint32_t>(v) == LOG_NULL_BITS;
}
