/*
 * Checks clock readings packed as HHMMSS digits, seconds shown as clock text, and which unit names
 * mean a time of day.
 */
#include "host/welllog/ClockTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(ClockTime, HhmmssReadsAsSecondsFromMidnight)
{
    // 123045 is 12 * 3600 + 30 * 60 + 45 = 45045. 60 and 7000 are refused because seconds and
    // minutes stop at 59.
    const struct {
        double hhmmss;
        bool ok;
        double seconds;
    } cases[] = {
        {0, true, 0},
        {59, true, 59},
        {100, true, 60},
        {123045, true, 45045},
        {123045.5, true, 45045.5},
        {235959, true, 86399},
        {60, false, 0},
        {7000, false, 0},
        {-1, false, 0},
        {std::nan(""), false, 0},
        {std::numeric_limits<double>::infinity(), false, 0},
    };
    for (const auto& c : cases) {
        // No case expects -7, so a success that writes nothing is caught.
        double s = -7;
        EXPECT_EQ(ClockSeconds(c.hhmmss, s), c.ok) << c.hhmmss;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(s, c.seconds) << c.hhmmss;
        }
    }
}

TEST(ClockTime, SecondsShowAsTheClockReads)
{
    // Rounds to the nearest second and wraps at 86400: -10 becomes 86390, which is 23:59:50.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},       {45045, "12:30:45"}, {45045.4, "12:30:45"},
        {45045.6, "12:30:46"}, {86399, "23:59:59"}, {86400, "00:00:00"},
        {86410, "00:00:10"},   {-10, "23:59:50"},   {std::nan(""), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClockText(c.seconds), c.text) << c.seconds;
}

TEST(ClockTime, UnitsThatWriteATimeOfDay)
{
    for (const char* unit : {"HHMMSS", "hhmmss", "HH:MM:SS", "HHMM", "hh:mm", " HHMMSS "})
        EXPECT_TRUE(IsClockUnit(unit)) << unit;
    // The whole name must match, so one extra S is refused.
    for (const char* unit : {"", "S", "MS", "MIN", "HHMMSSS", "H", "DAY"})
        EXPECT_FALSE(IsClockUnit(unit)) << unit;
}

} // namespace
