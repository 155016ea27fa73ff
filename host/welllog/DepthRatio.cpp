/*
 * Reads and writes paper ratios and converts them to and from the stored scale. Both directions go
 * through DepthPerInch, so they share one pair of constants and stay inverse to each other.
 */
#include "DepthRatio.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kMetresPerInch = 0.0254;
// 1000 logical units at 96 to the inch
constexpr double kInchesPer1000Units = 1000.0 / 96.0;

} // namespace

DepthUnit RatioUnitOf(const std::string& lasUnit)
{
    const DepthUnit* unit = DepthUnitOf(lasUnit);
    return unit ? *unit : kMetre;
}

std::string DepthUnitText(const std::string& lasUnit)
{
    const DepthUnit* unit = DepthUnitOf(lasUnit);
    return unit ? std::string(unit->symbol) : lasUnit;
}

bool ParseRatio(const std::string& text, double& n)
{
    const size_t colon = text.find(':');
    // Only the exact text "1" may precede the colon: " 1:200" and "2:200" fail.
    if (colon == std::string::npos || text.substr(0, colon) != "1") return false;
    const char* first = text.data() + colon + 1;
    const char* last = text.data() + text.size();
    if (first == last || *first == '+' || *first == '-') return false;
    double value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
    // Stopping short of the end means trailing text, as in "1:200 m"; n is written only once every
    // test has passed.
    if (ec != std::errc() || end != last || !std::isfinite(value) || !(value > 0) || value > kMaxRatio)
        return false;
    n = value;
    return true;
}

std::string RatioText(double n)
{
    char text[48];
    std::snprintf(text, sizeof text, "1:%.10g", n);
    return text;
}

double DepthPerInch(double n, const DepthUnit& unit)
{
    // For 1:240 in feet, 240 * 0.0254 / 0.3048 is 20 ft to the inch.
    return n * (kMetresPerInch / unit.metres);
}

double StoredScaleForRatio(double n, const DepthUnit& unit, double magnification)
{
    return DepthPerInch(n, unit) * kInchesPer1000Units * magnification;
}

double RatioForStoredScale(double scale, const DepthUnit& unit)
{
    // The scale is proportional to N, so dividing by that of 1:1 gives N back.
    return scale / (DepthPerInch(1.0, unit) * kInchesPer1000Units);
}
