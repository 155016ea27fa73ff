#include "host/welllog/DepthUnit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every spelling the field writes for a depth, with the length it stands
// for: the survey foot is the one that differs from the foot by a hair.
TEST(DepthUnit, EverySpellingOfALengthGivesItsSymbolAndMetres)
{
    const struct {
        const char* spelling;
        const char* symbol;
        double metres;
    } cases[] = {
        {"M", "m", 1.0},
        {"m", "m", 1.0},
        {"METRES", "m", 1.0},
        {"Metre", "m", 1.0},
        {"METERS", "m", 1.0},
        {"meter", "m", 1.0},
        {" M ", "m", 1.0},
        {"F", "ft", 0.3048},
        {"FT", "ft", 0.3048},
        {"ft", "ft", 0.3048},
        {"FEET", "ft", 0.3048},
        {"Foot", "ft", 0.3048},
        {"USFT", "US ft", 0.3048006096012192},
        {"usft", "US ft", 0.3048006096012192},
        {"IN", "in", 0.0254},
        {".1IN", "0.1 in", 0.00254},
        {"0.1IN", "0.1 in", 0.00254},
        {".1in", "0.1 in", 0.00254},
        {"MM", "mm", 0.001},
        {"CM", "cm", 0.01},
        {"DM", "dm", 0.1},
        {"KM", "km", 1000.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spelling);
        const DepthUnit* unit = DepthUnitOf(c.spelling);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->symbol, c.symbol);
        EXPECT_NEAR(unit->metres, c.metres, c.metres * 1e-12);
    }
    EXPECT_EQ(*DepthUnitOf("M"), kMetre);
}

TEST(DepthUnit, TimesAndOtherWordsAreNoLength)
{
    for (const char* text :
         {"", " ", "S", "MS", "MIN", "H", "MMM", "MET", ".1", "1IN", "GAPI", "M2", "FT/S"}) {
        EXPECT_EQ(DepthUnitOf(text), nullptr) << '"' << text << '"';
    }
    // a NUL is part of the text, not its end
    EXPECT_EQ(DepthUnitOf(std::string("M\0X", 3)), nullptr);
}

} // namespace
