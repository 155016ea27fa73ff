#include "app/ScaleRounding.h"

#include <gtest/gtest.h>

namespace {

TEST(ScaleRounding, SignificantDigitsAreCutTowardOrAwayFromZeroInSinglePrecision)
{
    struct Case {
        float x;
        int digits;
        bool ceil;
        float expected;
    };
    const Case cases[] = {
        {137.2f, 1, false, 100},
        {137.2f, 1, true, 200},
        {137.2f, 2, true, 140},
        {137.2f, 3, true, 138},
        {-19, 1, false, -10},
        {-0.15f, 1, true, -0.2f},
        {2.95f, 2, false, 2.9f},
        {2000, 1, true, 2000},
        {0.0123f, 2, true, 0.013f},
        // digits that end at the cut: single precision lands one unit low
        {0.05f, 1, false, 0.04f},
        {0, 2, false, 0},
        {0, 2, true, 0},
    };
    for (const Case& c : cases) {
        const float got = c.ceil ? CeilToDigits(c.x, c.digits) : FloorToDigits(c.x, c.digits);
        EXPECT_FLOAT_EQ(got, c.expected) << c.x << (c.ceil ? " ceil " : " floor ") << c.digits;
    }
}

TEST(ScaleRounding, TheDataRangeTakesTheFewestDigitsThatKeepItsSpan)
{
    struct Case {
        float min;
        float max;
        float left;
        float right;
    };
    const Case cases[] = {
        {20, 100, 20, 100},         // one digit already holds the span
        {0, 150, 0, 150},           // two digits
        {5.03f, 148.3f, 5.03f, 149}, // never narrow enough: three digits stand
        {-19, 137.2f, -19, 138},    // a negative minimum moves toward zero
        {1363.636f, 2100.4f, 1360, 2110},
    };
    for (const Case& c : cases) {
        float left = -1;
        float right = -1;
        RoundedDataRange(c.min, c.max, left, right);
        EXPECT_FLOAT_EQ(left, c.left) << c.min << " ... " << c.max;
        EXPECT_FLOAT_EQ(right, c.right) << c.min << " ... " << c.max;
    }
}

} // namespace
