// How field texts become numbers and back: the "%d" and "%f" readings, the
// framework's whole-number check, its number format, the 16-bit count and
// the blanks of names.

#include "plugin/dialogs/DataExchange.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(DataExchange, IntegersReadAsPercentDDoes)
{
    struct Case {
        const char* text;
        bool read;
        int value; // the value after reading into 77
    };
    const Case cases[] = {
        {"5", true, 5},
        {"  12abc", true, 12},
        {"-7", true, -7},
        {"+3", true, 3},
        {"abc", false, 77},
        {"", false, 77},
        {"-", false, 77},
        {" x1", false, 77},
        {"65541", true, 65541},
        {"7.9", true, 7},
        // beyond the int range the low 32 bits stay, as the run-time's conversion keeps them
        {"99999999999", true, 1215752191},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int v = 77;
        EXPECT_EQ(ScanInt(c.text, v), c.read);
        EXPECT_EQ(v, c.value);
    }
}

TEST(DataExchange, FloatsReadAsPercentFDoesAndTheWholeTextCheckRefusesTrailingCharacters)
{
    struct Case {
        const char* text;
        bool scanned;
        float scanValue; // after scanning into 9
        bool whole;
    };
    const Case cases[] = {
        {"2.5", true, 2.5f, true},   {" 12 ", true, 12.0f, true},    {"12x", true, 12.0f, false},
        {"1e", true, 1.0f, false},   {"1.5e3", true, 1500.0f, true}, {".5", true, 0.5f, true},
        {"abc", false, 9.0f, false}, {"", false, 9.0f, false},       {"-", false, 9.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        float v = 9.0f;
        EXPECT_EQ(ScanFloat(c.text, v), c.scanned);
        EXPECT_FLOAT_EQ(v, c.scanValue);
        float w = 9.0f;
        EXPECT_EQ(ParseWholeFloat(c.text, w), c.whole);
        if (!c.whole) {
            EXPECT_FLOAT_EQ(w, 9.0f) << "a refused text changes nothing";
        }
    }
}

TEST(DataExchange, NumbersAreWrittenInTheFrameworksFormat)
{
    EXPECT_EQ(FloatText(500.0f), "500");
    EXPECT_EQ(FloatText(0.254f), "0.254");
    EXPECT_EQ(FloatText(2000.0f), "2000");
    EXPECT_EQ(FloatText(1e-30f), "1e-30");
    EXPECT_EQ(FloatText(-5.0f), "-5");
    EXPECT_EQ(FloatText(1234567.0f), "1.23457e+06");
    EXPECT_EQ(IntText(-12), "-12");
}

TEST(DataExchange, CountKeepsItsLow16BitsAndNamesLoseOnlyLeadingBlanks)
{
    EXPECT_EQ(LowWord(65541), 5);
    EXPECT_EQ(LowWord(65535), -1);
    EXPECT_EQ(LowWord(-1), -1);
    EXPECT_EQ(LowWord(0), 0);
    EXPECT_EQ(LowWord(32768), -32768);
    EXPECT_EQ(StripLeadingBlanks("  GR  ").str(), "GR  ");
    EXPECT_EQ(StripLeadingBlanks("\t@Left").str(), "@Left");
    EXPECT_TRUE(StripLeadingBlanks("   ").IsEmpty());
}
