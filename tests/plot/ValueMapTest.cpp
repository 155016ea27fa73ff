// A curve's value scale as a value type: its three roundings, each checked
// bit for bit against the formula the curve wrote out before it used the
// type, on linear and logarithmic scales.
#include "plot/ValueMap.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Compares ValueMap with the same arithmetic written out longhand in OldExact, OldPixel and
// OldList, which answer for ToX, ToPixel and ToListPixel. A Scale row describes one band, and
// MapOf turns it into the map under test. The first test crosses a table of scales, degenerate
// ones included, with a table of values and demands agreement everywhere. The second pins literal
// pixels for values where the roundings part, and holds the longhand formulas to the same figures.
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Added to a linear span so that equal ends, such as 5 and 5, do not divide by zero. Giving the
// bits fixes the exact float, on which the bitwise comparison depends.
constexpr float kEps = std::bit_cast<float>(0x358637BDu);

// The curve's formulas before the type: its exact position, its position of
// one value and its point list, before clamping to the band.
double OldExact(bool log, float left, float right, int x0, int w, float v)
{
    if (log) {
        // Written as a negation so that a NaN, which fails every comparison, also takes x0 along
        // with zero and negatives.
        if (!(v > 0.0f)) return x0;
        const double l = std::log10(static_cast<double>(left));
        const double r = std::log10(static_cast<double>(right));
        return w / (r - l) * (std::log10(static_cast<double>(v)) - l) + x0;
    }
    // The span is summed in single precision and only then widened; summing in double could change
    // the last bits of k. For 75 on 0..150 over 100 pixels from 10, the result is 50 + 10 = 60.
    const double k = w / static_cast<double>(right - left + kEps);
    return k * (static_cast<double>(v) - left) + x0;
}
int OldPixel(bool log, float left, float right, int x0, int w, float v)
{
    if (!log) return TruncToInt(OldExact(log, left, right, x0, w, v), x0);
    if (!(v > 0.0f)) return x0;
    // The end logarithms are rounded to float but subtracted in double, unlike in OldExact. That
    // is enough to move 2.0 on 0.2..2000 from just under 35 to 35.
    const float l = static_cast<float>(std::log10(static_cast<double>(left)));
    const float r = static_cast<float>(std::log10(static_cast<double>(right)));
    const double k = w / (static_cast<double>(r) - l);
    return TruncToInt(k * (std::log10(static_cast<double>(v)) - l) + x0, x0);
}
int OldList(bool log, float left, float right, int x0, int w, float v)
{
    const float fw = static_cast<float>(w);
    if (log) {
        const float l = static_cast<float>(std::log10(static_cast<double>(left)));
        const float r = static_cast<float>(std::log10(static_cast<double>(right)));
        // Here the slope is single precision as well, while the logarithm of v and the final sum
        // stay double.
        const float k = fw / (r - l);
        return v > 0.0f ? TruncToInt(k * (std::log10(static_cast<double>(v)) - l) + x0, x0) : x0;
    }
    const float k = fw / (right - left + kEps);
    // Every step is in float, so a sum just below a whole number can round up to it before
    // truncation: 95.9999924 gives 74 here and 73 in double.
    const float x = k * (v - left) + static_cast<float>(x0);
    return TruncToInt(x, x0);
}

// Comparing bits lets a NaN match an identical NaN, which == would refuse, and tells 0.0 from
// -0.0.
bool Same(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The value left falls on x0 and right on x0 + width. Either pair may run backwards: left may
// exceed right, and width may be negative.
struct Scale {
    const char* what;
    bool log;
    float left;
    float right;
    int x0;
    int width;
};

ValueMap MapOf(const Scale& s)
{
    return s.log ? ValueMap::Log(s.left, s.right, s.x0, s.width)
                 : ValueMap::Linear(s.left, s.right, s.x0, s.width);
}

TEST(ValueMap, EveryRoundingIsTheCurvesOwn)
{
    // Several rows yield NaN on purpose. With a logarithmic end at zero, l is minus infinity, the
    // slope becomes 0, and 0 times infinity is NaN; the map must reproduce that too.
    const Scale scales[] = {
        {"linear", false, 0.0f, 150.0f, 10, 100},
        {"reversed", false, 150.0f, 0.0f, 10, 100},
        {"negative values", false, -1.0f, 1.0f, -20, 300},
        {"equal ends divide by the small span", false, 5.0f, 5.0f, 0, 100},
        {"a narrow range far from zero", false, 10000.0f, 10000.5f, 100, 2000},
        {"no width", false, 0.0f, 150.0f, 10, 0},
        {"a negative width", false, 0.0f, 150.0f, 110, -100},
        {"infinite ends", false, -kInf, kInf, 0, 100},
        {"logarithmic", true, 0.2f, 2000.0f, 10, 100},
        {"logarithmic reversed", true, 2000.0f, 0.2f, 10, 100},
        {"logarithmic over one decade", true, 1.0f, 10.0f, 0, 1000},
        {"logarithmic with equal ends", true, 10.0f, 10.0f, 0, 100},
        {"logarithmic with an end at zero", true, 0.0f, 100.0f, 0, 100},
        {"logarithmic with a negative end", true, -1.0f, 100.0f, 0, 100},
    };
    const float values[] = {0.0f,        -0.0f,    0.2f,     1.0f,    5.0f,  37.5f,
                            95.9999924f, 150.0f,   502.377f, 2000.0f, -1.0f, 10000.25f,
                            1.0e30f,     -1.0e30f, 1.0e-30f, kInf,    -kInf, kNaN};
    for (const Scale& s : scales) {
        const ValueMap map = MapOf(s);
        EXPECT_EQ(map.IsLog(), s.log) << s.what;
        for (float v : values) {
            const double exact = OldExact(s.log, s.left, s.right, s.x0, s.width, v);
            EXPECT_TRUE(Same(map.ToX(v), exact))
                << s.what << " at " << v << ": " << map.ToX(v) << " not " << exact;
            EXPECT_EQ(map.ToPixel(v), OldPixel(s.log, s.left, s.right, s.x0, s.width, v))
                << s.what << " at " << v;
            EXPECT_EQ(map.ToListPixel(v), OldList(s.log, s.left, s.right, s.x0, s.width, v))
                << s.what << " at " << v;
            // ForList hands its callback a function from value to pixel; taking it as auto keeps
            // the test independent of its type.
            map.ForList(
                [&](auto pixel) { EXPECT_EQ(pixel(v), map.ToListPixel(v)) << s.what << " at " << v; });
        }
    }
}

struct PixelCase {
    const char* what;
    Scale scale;
    float v;
    int exact;  ///< ToX truncated
    int pixel;  ///< ToPixel
    int inList; ///< ToListPixel
};

// Values on a pixel's edge show why the map keeps three roundings: each
// user lands on its own side of the edge.
TEST(ValueMap, ValuesOnAnEdgeLandWhereEachRoundingPutsThem)
{
    const Scale linear{"linear", false, 0.0f, 150.0f, 10, 100};
    // Four decades over 100 pixels make 25 pixels a decade, so 2.0, one decade above the left end,
    // belongs at 10 + 25 = 35.
    const Scale log{"logarithmic", true, 0.2f, 2000.0f, 10, 100};
    const PixelCase cases[] = {
        {"mid-band", linear, 75.0f, 60, 60, 60},
        {"the left end", linear, 0.0f, 10, 10, 10},
        {"the right end", linear, 150.0f, 110, 110, 110},
        {"past the right end: clamping is the curve's", linear, 300.0f, 210, 210, 210},
        {"the list's single-precision sum rounds up", linear, 95.9999924f, 73, 73, 74},
        {"a decade falls just short in double", log, 2.0f, 34, 35, 35},
        {"the single-precision end logarithms round up", log, 502.377228f, 94, 95, 94},
        {"and again", log, 1517.15503f, 106, 107, 106},
        {"zero has no logarithm", log, 0.0f, 10, 10, 10},
        {"nor has a negative value", log, -5.0f, 10, 10, 10},
        {"nor a NaN", log, kNaN, 10, 10, 10},
    };
    for (const PixelCase& c : cases) {
        const ValueMap map = MapOf(c.scale);
        // ToX returns an unrounded double, so it is truncated here to be comparable with the two
        // pixel methods.
        EXPECT_EQ(TruncToInt(map.ToX(c.v), c.scale.x0), c.exact) << c.what;
        EXPECT_EQ(map.ToPixel(c.v), c.pixel) << c.what;
        EXPECT_EQ(map.ToListPixel(c.v), c.inList) << c.what;
        const Scale& s = c.scale;
        EXPECT_EQ(map.ToPixel(c.v), OldPixel(s.log, s.left, s.right, s.x0, s.width, c.v)) << c.what;
        EXPECT_EQ(map.ToListPixel(c.v), OldList(s.log, s.left, s.right, s.x0, s.width, c.v)) << c.what;
    }
    // a NaN on a linear scale has no place either: it takes the band's start
    EXPECT_EQ(MapOf(linear).ToPixel(kNaN), 10);
    // The list formula has its own single-precision path, so the NaN is checked there separately.
    EXPECT_EQ(MapOf(linear).ToListPixel(kNaN), 10);
}

} // namespace
