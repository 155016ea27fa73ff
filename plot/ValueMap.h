#pragma once
/// @file ValueMap.h

#include "platform/IntRange.h"

#include <bit>
#include <cmath>

/// A curve's value scale: where a value lies across a band that starts at
/// x0 and is width units wide. The left end of the scale is at x0, the
/// right end at x0 + width. The ends may be reversed, and a logarithmic
/// scale spaces their decades evenly. Clamping to the band is the curve's
/// business, not the map's.
///
/// Positions come in three roundings. Each is what its users have always
/// drawn with, and changing one would move samples by a pixel:
/// - ToX, for one value placed exactly (a fill's baseline), works in double
///   throughout;
/// - ToPixel, for one value on its own, holds a logarithmic scale's end
///   logarithms in single precision;
/// - ToListPixel, for the samples of a whole list, also holds the factor in
///   single precision, and a linear scale maps entirely in it.
/// On a logarithmic scale a value of zero or less has no logarithm: every
/// rounding puts it at x0.
class ValueMap {
public:
    /// A linear scale from left to right.
    static ValueMap Linear(float left, float right, int x0, int width)
    {
        return {false, left, right, x0, width};
    }
    /// A logarithmic scale from left to right, both positive.
    static ValueMap Log(float left, float right, int x0, int width) { return {true, left, right, x0, width}; }

    bool IsLog() const { return m_log; }

    /// The position of v, unrounded.
    double ToX(float v) const
    {
        if (m_log) {
            if (!(v > 0.0f)) return m_x0;
            return m_exactFactor * (std::log10(static_cast<double>(v)) - m_logLeft) + m_x0;
        }
        return m_exactFactor * (static_cast<double>(v) - m_left) + m_x0;
    }

    /// The unit v falls in, truncated towards zero and pinned to the int
    /// range; x0 for a NaN.
    int ToPixel(float v) const
    {
        if (!m_log) return TruncToInt(ToX(v), m_x0);
        if (!(v > 0.0f)) return m_x0;
        return TruncToInt(m_pixelFactor * (std::log10(static_cast<double>(v)) - m_logLeftF) + m_x0, m_x0);
    }

    /// ToPixel with the list's single-precision factor: one multiply per
    /// sample for a list of thousands.
    int ToListPixel(float v) const { return m_log ? LogListPixel(v) : LinearListPixel(v); }

    /// Calls visit once with ToListPixel as a callable of one float, made
    /// for this scale's kind: a loop over a list's samples then does not
    /// ask the kind again at each one.
    template <class Visit> void ForList(Visit&& visit) const
    {
        if (m_log)
            visit([map = *this](float v) { return map.LogListPixel(v); });
        else
            visit([map = *this](float v) { return map.LinearListPixel(v); });
    }

private:
    // 1e-6 in single precision, added to a linear span so that equal ends
    // still divide
    static constexpr float kEps = std::bit_cast<float>(0x358637BDu);

    int LogListPixel(float v) const
    {
        if (!(v > 0.0f)) return m_x0;
        return TruncToInt(m_listFactor * (std::log10(static_cast<double>(v)) - m_logLeftF) + m_x0, m_x0);
    }
    int LinearListPixel(float v) const { return TruncToInt(m_listFactor * (v - m_left) + m_x0F, m_x0); }

    ValueMap(bool log, float left, float right, int x0, int width)
        : m_log(log), m_left(left), m_x0(x0), m_x0F(static_cast<float>(x0))
    {
        if (log) {
            m_logLeft = std::log10(static_cast<double>(left));
            const double logRight = std::log10(static_cast<double>(right));
            m_logLeftF = static_cast<float>(m_logLeft);
            const float logRightF = static_cast<float>(logRight);
            m_exactFactor = width / (logRight - m_logLeft);
            m_pixelFactor = width / (static_cast<double>(logRightF) - m_logLeftF);
            m_listFactor = static_cast<float>(width) / (logRightF - m_logLeftF);
        } else {
            const float span = right - left + kEps;
            m_exactFactor = width / static_cast<double>(span);
            m_pixelFactor = m_exactFactor;
            m_listFactor = static_cast<float>(width) / span;
        }
    }

    bool m_log;
    float m_left;
    int m_x0;
    float m_x0F;
    double m_logLeft = 0.0;
    float m_logLeftF = 0.0f;
    double m_exactFactor = 0.0;
    double m_pixelFactor = 0.0;
    float m_listFactor = 0.0f;
};
