#include "DepthUnit.h"

#include <string>

namespace {

constexpr DepthUnit kFoot{"ft", 0.3048};
// the survey foot of the United States, 1200/3937 m, still in older land
// surveys: 2 parts in a million longer than the foot
constexpr DepthUnit kSurveyFoot{"US ft", 1200.0 / 3937.0};
constexpr DepthUnit kInch{"in", 0.0254};
// logs sampled every tenth of an inch write their depths in tenths
constexpr DepthUnit kTenthInch{"0.1 in", 0.00254};
constexpr DepthUnit kMillimetre{"mm", 0.001};
constexpr DepthUnit kCentimetre{"cm", 0.01};
constexpr DepthUnit kDecimetre{"dm", 0.1};
constexpr DepthUnit kKilometre{"km", 1000.0};

struct Spelling {
    std::string_view text; ///< upper case, without blanks
    const DepthUnit* unit;
};

constexpr Spelling kSpellings[] = {
    {"M", &kMetre},         {"METRE", &kMetre},     {"METRES", &kMetre},  {"METER", &kMetre},
    {"METERS", &kMetre},    {"F", &kFoot},          {"FT", &kFoot},       {"FEET", &kFoot},
    {"FOOT", &kFoot},       {"USFT", &kSurveyFoot}, {"IN", &kInch},       {".1IN", &kTenthInch},
    {"0.1IN", &kTenthInch}, {"MM", &kMillimetre},   {"CM", &kCentimetre}, {"DM", &kDecimetre},
    {"KM", &kKilometre},
};

// ASCII only: a header is read byte by byte whatever its code page
std::string Folded(std::string_view text)
{
    std::string folded;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n') continue;
        folded += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return folded;
}

} // namespace

const DepthUnit* DepthUnitOf(std::string_view lasUnit)
{
    const std::string folded = Folded(lasUnit);
    for (const Spelling& s : kSpellings)
        if (s.text == folded) return s.unit;
    return nullptr;
}

IndexConversion IndexConversionFor(std::string_view lasUnit)
{
    const DepthUnit* unit = DepthUnitOf(lasUnit);
    // exact divisors, so that 986904 tenths read as 8224.2 ft and not a hair off it
    if (unit == &kInch) return {"FT", 12.0};
    if (unit == &kTenthInch) return {"FT", 120.0};
    return {};
}
