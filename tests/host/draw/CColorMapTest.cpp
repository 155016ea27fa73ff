// The colour map: interpolation between pegs, the ends, the presets and the
// value range.
#include "host/draw/CColorMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

CColorMap ThreePegs()
{
    CColorMap map;
    // The channels move differently so that a mix-up shows: red climbs in the first half and then
    // rests, green climbs throughout, and blue climbs in the second half only.
    map.SetPegs({{0.0f, RGB(0, 0, 0)}, {0.5f, RGB(200, 100, 0)}, {1.0f, RGB(200, 200, 250)}});
    return map;
}

TEST(ColorMap, InterpolatesEachChannelBetweenTheNeighbouringPegs)
{
    const CColorMap map = ThreePegs();
    struct Case {
        double fraction;
        COLORREF colour;
    };
    // At 0.75 the fraction is halfway between the pegs at 0.5 and 1.0: red stays 200, green goes
    // from 100 to 150 and blue from 0 to 125. At 0.0025 it is 0.005 of the way to the second peg,
    // giving red 1 and green 0.5, which rounds to 1.
    const Case cases[] = {
        {0.0, RGB(0, 0, 0)},        {0.25, RGB(100, 50, 0)},   {0.5, RGB(200, 100, 0)},
        {0.75, RGB(200, 150, 125)}, {1.0, RGB(200, 200, 250)}, {0.1, RGB(40, 20, 0)},
        {0.0025, RGB(1, 1, 0)}, // 0.5 of a step rounds up
    };
    for (const Case& c : cases)
        EXPECT_EQ(map.GetRGB(c.fraction), c.colour) << c.fraction;
}

TEST(ColorMap, FractionsOutsideTheRampTakeTheNearerEndAndNaNTheStart)
{
    const CColorMap map = ThreePegs();
    // NaN compares false with any number, so a clamp built on comparisons can let it through. The
    // map has to settle on the start for it.
    for (double f : {-0.01, -1.0, -kInf, kNaN})
        EXPECT_EQ(map.GetRGB(f), RGB(0, 0, 0)) << f;
    for (double f : {1.01, 3.0, kInf})
        EXPECT_EQ(map.GetRGB(f), RGB(200, 200, 250)) << f;
}

TEST(ColorMap, PegsAreSortedClampedAndNeverNone)
{
    CColorMap map;
    // Given out of order and out of range: -2 becomes 0, 7 becomes 1, and each colour must move
    // with its position.
    map.SetPegs({{0.8f, RGB(0, 0, 255)}, {-2.0f, RGB(255, 0, 0)}, {7.0f, RGB(0, 255, 0)}});
    ASSERT_EQ(map.Pegs().size(), 3u);
    EXPECT_EQ(map.Pegs()[0].pos, 0.0f);
    EXPECT_EQ(map.Pegs()[0].color, RGB(255, 0, 0));
    EXPECT_EQ(map.Pegs()[1].pos, 0.8f);
    EXPECT_EQ(map.Pegs()[2].pos, 1.0f);
    EXPECT_EQ(map.Pegs()[2].color, RGB(0, 255, 0));

    // pegs that do not reach the ends hold their colour out to them
    map.SetPegs({{0.25f, RGB(10, 10, 10)}, {0.75f, RGB(30, 30, 30)}});
    EXPECT_EQ(map.GetRGB(0.0), RGB(10, 10, 10));
    EXPECT_EQ(map.GetRGB(0.5), RGB(20, 20, 20));
    EXPECT_EQ(map.GetRGB(1.0), RGB(30, 30, 30));

    // An empty list leaves one peg behind, so that a lookup still has a colour to return, here
    // black.
    map.SetPegs({});
    ASSERT_EQ(map.Pegs().size(), 1u);
    EXPECT_EQ(map.GetRGB(0.3), RGB(0, 0, 0));
}

TEST(ColorMap, TwoPegsAtOnePositionMakeAStep)
{
    CColorMap map;
    map.SetPegs(
        {{0.0f, RGB(0, 0, 0)}, {0.5f, RGB(100, 0, 0)}, {0.5f, RGB(0, 0, 100)}, {1.0f, RGB(0, 0, 200)}});
    // Halfway to the first peg at 0.5 gives red 50, while 0.5 itself takes the second. Pegs at
    // equal positions must therefore keep their given order; swapped, this would be blue 50.
    EXPECT_EQ(map.GetRGB(0.25), RGB(50, 0, 0));
    EXPECT_EQ(map.GetRGB(0.5), RGB(0, 0, 100));
    EXPECT_EQ(map.GetRGB(0.75), RGB(0, 0, 150));
}

TEST(ColorMap, PresetsRunFromTheirFirstColourToTheirLast)
{
    struct Case {
        int preset;
        const char* name;
        COLORREF start;
        COLORREF end;
    };
    const Case cases[] = {
        {CColorMap::Default, "Default", RGB(0, 0, 255), RGB(255, 0, 0)},
        {CColorMap::Rainbow, "Rainbow", RGB(148, 0, 211), RGB(255, 0, 0)},
        {CColorMap::Grey, "Grey", RGB(0, 0, 0), RGB(255, 255, 255)},
        {CColorMap::Heat, "Heat", RGB(0, 0, 0), RGB(255, 255, 255)},
        {CColorMap::SandShale, "Sand to shale", RGB(255, 255, 0), RGB(110, 60, 20)},
    };
    for (const Case& c : cases) {
        CColorMap map;
        map.InitPegs(c.preset);
        EXPECT_STREQ(CColorMap::PresetName(c.preset), c.name);
        EXPECT_EQ(map.GetRGB(0.0), c.start) << c.name;
        EXPECT_EQ(map.GetRGB(1.0), c.end) << c.name;
    }
    CColorMap grey;
    grey.InitPegs(CColorMap::Grey);
    // Half of 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(grey.GetRGB(0.5), RGB(128, 128, 128));

    CColorMap fresh;
    CColorMap unknown;
    // Grey goes in first, so the unknown number has to bring the default back and not merely leave
    // the map alone.
    unknown.InitPegs(CColorMap::Grey);
    unknown.InitPegs(99);
    EXPECT_EQ(unknown, fresh) << "an unknown preset and a new map are the default map";
    EXPECT_EQ(fresh.GetRGB(0.5), RGB(0, 255, 0));
}

TEST(ColorMap, ValueColoursSpanTheRangeOfSetMMX)
{
    CColorMap map = ThreePegs();
    map.SetMMX(50.0, 150.0);
    EXPECT_EQ(map.GetMin(), 50.0);
    EXPECT_EQ(map.GetMax(), 150.0);
    // (75 - 50) / (150 - 50) is 0.25, the fraction that gave RGB(100, 50, 0) above.
    EXPECT_EQ(map.GetValueRGB(75.0), RGB(100, 50, 0));
    EXPECT_EQ(map.GetValueRGB(10.0), RGB(0, 0, 0));
    EXPECT_EQ(map.GetValueRGB(500.0), RGB(200, 200, 250));
    // With minimum and maximum equal, the division would be by zero, so the value is only placed:
    // at the limit it takes the start, above it the end.
    map.SetMMX(5.0, 5.0);
    EXPECT_EQ(map.GetValueRGB(5.0), RGB(0, 0, 0)) << "an empty range takes the start";
    EXPECT_EQ(map.GetValueRGB(6.0), RGB(200, 200, 250));
}

TEST(ColorMap, CopiesAreEqualAndEveryFieldCounts)
{
    const CColorMap a = ThreePegs();
    CColorMap b(a);
    EXPECT_EQ(a, b);
    CColorMap c;
    c = a;
    EXPECT_EQ(c, a);

    b.SetMMX(0.0, 2.0);
    EXPECT_NE(a, b);
    // One blue step is the sole difference from a. The next two changes vary one position and the
    // number of pegs.
    c.SetPegs({{0.0f, RGB(0, 0, 0)}, {0.5f, RGB(200, 100, 0)}, {1.0f, RGB(200, 200, 251)}});
    EXPECT_NE(a, c);
    c.SetPegs({{0.0f, RGB(0, 0, 0)}, {0.6f, RGB(200, 100, 0)}, {1.0f, RGB(200, 200, 250)}});
    EXPECT_NE(a, c);
    c = a;
    c.SetPegs({{0.0f, RGB(0, 0, 0)}, {1.0f, RGB(200, 200, 250)}});
    EXPECT_NE(a, c);
}

} // namespace
