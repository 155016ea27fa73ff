#include "DepthRatio.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr double kFeetPerInch = 1.0 / 12.0;
// 1000 logical units at 96 to the inch
constexpr double kInchesPer1000Units = 1000.0 / 96.0;

std::string Upper(const std::string& s)
{
    std::string u;
    for (const char c : s)
        if (!std::isspace(static_cast<unsigned char>(c)))
            u += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

} // namespace

DepthUnit DepthUnitOf(const std::string& lasUnit)
{
    const std::string u = Upper(lasUnit);
    if (u == "M" || u == "METRE" || u == "METRES" || u == "METER" || u == "METERS") return DepthUnit::Metres;
    if (u == "F" || u == "FT" || u == "FEET" || u == "FOOT") return DepthUnit::Feet;
    return DepthUnit::Unknown;
}

std::string DepthUnitText(DepthUnit unit, const std::string& lasUnit)
{
    switch (unit) {
    case DepthUnit::Metres:
        return "m";
    case DepthUnit::Feet:
        return "ft";
    case DepthUnit::Unknown:
        break;
    }
    return lasUnit;
}

bool ParseRatio(const std::string& text, double& n)
{
    const size_t colon = text.find(':');
    if (colon == std::string::npos || text.substr(0, colon) != "1") return false;
    const char* first = text.data() + colon + 1;
    const char* last = text.data() + text.size();
    if (first == last || *first == '+' || *first == '-') return false;
    double value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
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

double DepthPerInch(double n, DepthUnit unit)
{
    return n * (unit == DepthUnit::Feet ? kFeetPerInch : kMetresPerInch);
}

double StoredScaleForRatio(double n, DepthUnit unit, double magnification)
{
    return DepthPerInch(n, unit) * kInchesPer1000Units * magnification;
}

double RatioForStoredScale(double scale, DepthUnit unit)
{
    return scale / (DepthPerInch(1.0, unit) * kInchesPer1000Units);
}
