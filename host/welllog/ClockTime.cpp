/*
 * Converts a time of day between a packed hhmmss number, seconds and clock text, each function
 * standing alone with no shared state.
 */
#include "ClockTime.h"

#include <cmath>
#include <cstdio>

bool IsClockUnit(std::string_view lasUnit)
{
    std::string folded;
    for (const char c : lasUnit)
        if (c != ' ' && c != '\t') folded += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return folded == "HHMMSS" || folded == "HH:MM:SS" || folded == "HHMM" || folded == "HH:MM";
}

bool ClockSeconds(double hhmmss, double& seconds)
{
    // The negated test also turns NaN away; on false, seconds keeps its old value.
    if (!(hhmmss >= 0) || !std::isfinite(hhmmss)) return false;
    const double hours = std::floor(hhmmss / 10000);
    // 123045 leaves 3045 after 12 hours, so minutes is 30 and rest 45.
    const double minutes = std::floor((hhmmss - hours * 10000) / 100);
    const double rest = hhmmss - hours * 10000 - minutes * 100;
    if (minutes >= 60 || rest >= 60) return false;
    seconds = hours * 3600 + minutes * 60 + rest;
    return true;
}

std::string ClockText(double seconds)
{
    if (!std::isfinite(seconds)) return {};
    constexpr long long kDay = 86400;
    const long long whole = std::llround(std::fmod(seconds, static_cast<double>(kDay)));
    // The second modulo takes 86400, rounded up from 86399.6, to 0, and lifts -1 to 86399.
    const long long s = ((whole % kDay) + kDay) % kDay;
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return text;
}
