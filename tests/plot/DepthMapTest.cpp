// The depth scale as a value type: heights, depths back, unit lengths and
// the scale that fits a span, each checked bit for bit against the formula
// its users wrote out before they shared the type.
#include "plot/DepthMap.h"
#include "plot/ManagerCommon.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The formulas as each user wrote them before the type.
int OldToH(double depth, float start, float scale)
{
    if (!(scale > 0.0f) || !std::isfinite(scale)) return 0;
    return TruncToInt((depth - start) * 1000.0 / scale + 0.5, 0);
}
double OldToDepth(int h, float start, float scale)
{
    return h * static_cast<double>(scale) * static_cast<double>(0.001f) + start;
}
double OldUnits(float step, float scale)
{
    return step * 1000.0 / static_cast<double>(scale);
}
double OldUnitsPerDepth(float scale)
{
    return 1000.0 / static_cast<double>(scale);
}
float OldScaleFor(int h, float span, float current)
{
    if (h == 0) return current;
    const float scale = static_cast<float>(span / static_cast<double>(h) * 1000.0);
    return std::isfinite(scale) ? scale : current;
}

// equal bits, so that a NaN equals a NaN and 0 differs from -0
bool Same(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
bool Same(float a, float b)
{
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

struct HeightCase {
    const char* what;
    float start;
    float scale;
    double depth;
    int h;
};

TEST(DepthMap, HeightsRoundAsTheyAlwaysDid)
{
    const HeightCase cases[] = {
        {"the top", 1000.0f, 500.0f, 1000.0, 0},
        {"half a unit goes down", 1000.0f, 500.0f, 1000.25, 1},
        {"just short of half stays", 1000.0f, 500.0f, 1000.2499, 0},
        {"a metre at 1:500", 1000.0f, 500.0f, 1001.0, 2},
        {"above the top leans towards it", 1000.0f, 500.0f, 999.0, -1},
        {"half a unit above is the top", 1000.0f, 500.0f, 999.75, 0},
        {"a fine scale", 0.0f, 0.1f, 1.0, 10000},
        {"a coarse scale", 0.0f, 100000.0f, 1.0e6, 10000},
        {"a scale below one unit's depth", 0.0f, 1.0e-30f, 1.0, INT_MAX},
        {"far below is pinned", 0.0f, 1.0f, 1.0e12, INT_MAX},
        {"far above is pinned", 0.0f, 1.0f, -1.0e12, INT_MIN},
        {"a large start", 1.0e7f, 200.0f, 1.0e7 + 3.0, 15},
        {"a depth that is not a number", 0.0f, 500.0f, std::nan(""), 0},
        {"a zero scale puts every depth at the top", 0.0f, 0.0f, 500.0, 0},
        {"so does a negative one", 0.0f, -500.0f, 500.0, 0},
        {"and a reversed one above the top", 0.0f, -500.0f, -500.0, 0},
        {"an infinite scale", 0.0f, kInf, 500.0, 0},
        {"a scale that is not a number", 0.0f, kNaN, 500.0, 0},
        {"a start that is not a number", kNaN, 500.0f, 500.0, 0},
    };
    for (const HeightCase& c : cases) {
        const DepthMap map(c.start, c.scale);
        EXPECT_EQ(map.ToH(c.depth), c.h) << c.what;
        EXPECT_EQ(map.ToH(c.depth), OldToH(c.depth, c.start, c.scale)) << c.what;
        EXPECT_EQ(plotmgr::DepthToH(c.depth, c.start, c.scale), c.h) << c.what;
        EXPECT_EQ(map.Grows(), c.scale > 0.0f && std::isfinite(c.scale)) << c.what;
    }
}

TEST(DepthMap, DepthsBackUseTheSinglePrecisionThousandth)
{
    const float starts[] = {0.0f, 1000.0f, -250.5f, 1.0e7f};
    const float scales[] = {500.0f, 200.0f, 0.1f, 1.0f, 3.0f, 100000.0f, 0.0f, -500.0f, kInf, kNaN};
    const int heights[] = {0, 1, -1, 1000, 12345, INT_MAX, INT_MIN};
    for (float start : starts)
        for (float scale : scales)
            for (int h : heights) {
                const DepthMap map(start, scale);
                EXPECT_TRUE(Same(map.ToDepth(h), OldToDepth(h, start, scale)))
                    << start << " " << scale << " " << h << ": " << map.ToDepth(h);
                EXPECT_TRUE(Same(plotmgr::HToDepth(h, start, scale), map.ToDepth(h)));
            }

    // a thousandth in double would read 1500 here: rows found from depths
    // read back would move
    EXPECT_EQ(DepthMap(1000.0f, 500.0f).ToDepth(1000), 1500.0000237487257);
    EXPECT_EQ(DepthMap(1000.0f, 0.0f).ToDepth(1000), 1000.0) << "a zero scale reads back the start";
}

TEST(DepthMap, LengthsAndTheGridFactorKeepTheirOwnRounding)
{
    const float scales[] = {500.0f, 200.0f, 3.0f, 0.1f, 1.0f / 3.0f, 250.0f, 1.0e-30f, 0.0f, -500.0f, kInf};
    const float steps[] = {0.1f, 0.2f, 0.3f, 0.5f, 1.0f, 5.0f, 10.0f, 25.0f, 0.0f, -10.0f, 1.0e30f};
    for (float scale : scales) {
        const DepthMap map(0.0f, scale);
        EXPECT_TRUE(Same(map.UnitsPerDepth(), OldUnitsPerDepth(scale))) << scale;
        for (float step : steps)
            EXPECT_TRUE(Same(map.Units(step), OldUnits(step, scale))) << scale << " " << step;
    }

    // the two roundings differ: a step multiplied by the factor is not its
    // length divided out
    struct Case {
        float scale;
        float step;
        double units;
        double timesFactor;
    };
    const Case differ[] = {
        {3.0f, 5.0f, 1666.6666666666667, 1666.6666666666665},
        {3.0f, 0.3f, 100.00000397364299, 100.00000397364298},
    };
    for (const Case& c : differ) {
        const DepthMap map(0.0f, c.scale);
        EXPECT_EQ(map.Units(c.step), c.units) << c.step;
        EXPECT_EQ(c.step * map.UnitsPerDepth(), c.timesFactor) << c.step;
    }
    EXPECT_EQ(DepthMap(0.0f, 0.0f).Units(1.0), std::numeric_limits<double>::infinity()) << "not guarded";
    EXPECT_EQ(DepthMap(0.0f, -500.0f).Units(1.0), -2.0);
}

struct ScaleCase {
    const char* what;
    int h;
    float span;
    float current;
    float scale;
};

TEST(DepthMap, TheScaleThatFitsASpan)
{
    const ScaleCase cases[] = {
        {"500 metres in 1000 units", 1000, 500.0f, 7.0f, 500.0f},
        {"rounded to single precision", 3, 1.0f, 7.0f, 333.333344f},
        {"a reversed span", 1000, -500.0f, 7.0f, -500.0f},
        {"a negative height", -1000, 500.0f, 7.0f, -500.0f},
        {"no height keeps the current scale", 0, 500.0f, 7.0f, 7.0f},
        {"an overflow keeps it too", 1, 1.0e38f, 7.0f, 7.0f},
        {"a span that is not a number", 1000, kNaN, 7.0f, 7.0f},
        {"no span", 1000, 0.0f, 7.0f, 0.0f},
    };
    for (const ScaleCase& c : cases) {
        const float scale = DepthMap::ScaleFor(c.h, c.span, c.current);
        EXPECT_TRUE(Same(scale, c.scale)) << c.what << ": " << scale;
        EXPECT_TRUE(Same(scale, OldScaleFor(c.h, c.span, c.current))) << c.what;
        EXPECT_TRUE(Same(plotmgr::DepthScale(c.h, c.span, c.current), scale)) << c.what;
    }
    // a time log's nominal height takes the scale unrounded
    EXPECT_EQ(DepthMap::ExactScaleFor(1.0, 3.0), 1.0 / 3.0 * 1000.0);
    EXPECT_EQ(DepthMap::ExactScaleFor(1.0, 3.0), 333.33333333333331);
}

// What a host weighs before it sets a scale: heights and distances at a
// scale given in double, in the order the host wrote them, bit for bit.
TEST(DepthMap, AHostsHeightsAndDistancesAtAScaleInDouble)
{
    const double spans[] = {500.0, -500.0, 0.1, 1.0e7, 1650.25};
    const double scales[] = {500.0, 1.0 / 3.0, 2.29589e-38, 7.0e4, -250.0};
    for (double span : spans) {
        for (double scale : scales) {
            EXPECT_TRUE(Same(DepthMap::UnitsAt(span, scale), span * 1000.0 / scale)) << span << " " << scale;
            EXPECT_TRUE(Same(DepthMap::DistanceAt(span, scale), span * scale / 1000.0))
                << span << " " << scale;
        }
    }
    // the rule is its own inverse: a height given as the scale answers the scale
    EXPECT_EQ(DepthMap::UnitsAt(500.0, 1000.0), 500.0);
    EXPECT_EQ(DepthMap::UnitsAt(500.0, 500.0), 1000.0);
    // a map's own lengths are the host's rule at its single-precision scale
    EXPECT_TRUE(Same(DepthMap(0.0f, 0.1f).Units(3.0), DepthMap::UnitsAt(3.0, static_cast<double>(0.1f))));
    // 96 rows to the inch at 1:500 in metres: a row is 1/96 of 5.08 metres
    EXPECT_DOUBLE_EQ(DepthMap::DistanceAt(1.0 / 96.0 * 1000.0, 500.0), 5.2083333333333339);
}

} // namespace
