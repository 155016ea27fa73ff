// The curve's mappings: value to x, depth to y and back, the point list and
// the rows a repaint needs.
#include "CxLogCurveFixture.h"

#include <climits>
#include <cmath>
#include <limits>

namespace {

TEST(CurveDefaults, TheFillStartsWithTheDefaultBrushAndAMapOverZeroToOne)
{
    CxLogCurve c;
    EXPECT_EQ(c.m_brush, CWBrush());
    CColorMap expected;
    expected.InitPegs(0);
    EXPECT_EQ(c.m_colorMap, expected);
    EXPECT_EQ(c.m_colorMap.GetMin(), 0.0);
    EXPECT_EQ(c.m_colorMap.GetMax(), 1.0);
}

// ---- value to x ----

struct XCase {
    const char* what;
    bool logTrack; ///< the track's log flag, with ends 0.2 and 2000
    float left;    ///< the curve's own scale
    float right;
    bool cut;
    float v;
    int x;
};

void PrintTo(const XCase& c, std::ostream* os)
{
    *os << c.what;
}

class CurveVtoX : public CurveTest, public ::testing::WithParamInterface<XCase> {};

// The client band runs from x 10 to 110.
TEST_P(CurveVtoX, MapsAndClampsAsTheScaleSays)
{
    const XCase& c = GetParam();
    Load({"GR"}, EveryMetre({c.v, c.v}));
    track->m_bDrawLogScale = c.logTrack;
    track->m_fLog10LeftScale = 0.2f;
    track->m_fLog10RightScale = 2000.0f;
    gr->m_fLeft = c.left;
    gr->m_fRight = c.right;
    gr->m_bCut = c.cut;
    EXPECT_EQ(gr->VtoX(c.v), c.x);

    // The point list agrees: these values are clear of a pixel edge. Far off
    // the band its single-precision sum keeps only 24 bits.
    POINT pts[2];
    gr->GetCurve(0, pts, 2, 0, 1);
    if (std::abs(static_cast<double>(c.x)) < 1e6) {
        EXPECT_EQ(pts[0].x, c.x);
    }
}

constexpr float kInf = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Linear, CurveVtoX,
    ::testing::Values(XCase{"left end", false, 0, 100, true, 0, 10},
                      XCase{"right end", false, 0, 100, true, 100, 110},
                      XCase{"middle", false, 0, 100, true, 50, 60},
                      XCase{"beyond the right, cut", false, 0, 100, true, 150, 110},
                      XCase{"beyond the right, uncut", false, 0, 100, false, 150, 160},
                      XCase{"beyond the left, cut", false, 0, 100, true, -20, 10},
                      XCase{"beyond the left, uncut, truncated toward zero", false, 0, 100, false, -25.5f,
                            -15},
                      // 1 + 1e-6 in single precision is 1.00000095: the half lands short of 60
                      XCase{"epsilon added to a unit span", false, 0, 1, true, 0.5f, 59},
                      XCase{"equal ends, the value itself", false, 5, 5, true, 5, 10},
                      XCase{"equal ends, above", false, 5, 5, true, 6, 110},
                      XCase{"equal ends, below", false, 5, 5, true, 4, 10},
                      XCase{"equal ends, above, uncut", false, 5, 5, false, 6, 100000010},
                      XCase{"reversed, its left end", false, 100, 0, true, 100, 10},
                      XCase{"reversed, its right end", false, 100, 0, true, 0, 110},
                      XCase{"reversed, beyond its right end", false, 100, 0, true, -50, 110},
                      XCase{"far beyond the int range, uncut", false, 5, 5, false, 1e30f, INT_MAX},
                      XCase{"far below the int range, uncut", false, 5, 5, false, -1e30f, INT_MIN},
                      XCase{"infinity, cut", false, 0, 100, true, kInf, 110}));

INSTANTIATE_TEST_SUITE_P(
    Logarithmic, CurveVtoX,
    ::testing::Values(XCase{"left end", true, 0, 100, true, 0.2f, 10},
                      XCase{"one decade in", true, 0, 100, true, 2, 35},
                      XCase{"two decades in", true, 0, 100, true, 20, 60},
                      XCase{"right end", true, 0, 100, true, 2000, 110},
                      XCase{"ignores the curve's own scale", true, 50, 60, true, 200, 85},
                      XCase{"beyond the right, cut", true, 0, 100, true, 20000, 110},
                      XCase{"beyond the right, uncut", true, 0, 100, false, 20000, 135},
                      XCase{"zero, cut", true, 0, 100, true, 0, 10},
                      XCase{"negative, cut", true, 0, 100, true, -3, 10},
                      XCase{"zero, uncut: still the left edge", true, 0, 100, false, 0, 10},
                      XCase{"negative, uncut: still the left edge", true, 0, 100, false, -3, 10}));

TEST_F(CurveTest, ALogTrackWithAnEndOfZeroOrLessLeavesTheCurveLinear)
{
    Load({"GR"}, EveryMetre({50}));
    track->m_bDrawLogScale = true;
    for (float end : {0.0f, -2.0f}) {
        track->m_fLog10LeftScale = end;
        EXPECT_FALSE(gr->IsLog());
        EXPECT_EQ(gr->VtoX(50), 60) << end;
    }
}

TEST_F(CurveTest, EqualLogEndsPutTheirOwnValueOnTheLeftEdgeAndOthersOnAnEdge)
{
    Load({"GR"}, EveryMetre({1}));
    track->m_bDrawLogScale = true;
    track->m_fLog10LeftScale = 10;
    track->m_fLog10RightScale = 10;
    EXPECT_EQ(gr->VtoX(10), 10);
    EXPECT_EQ(gr->VtoX(100), 110);
    EXPECT_EQ(gr->VtoX(1), 10);
}

// The point list holds its factor in single precision, VtoX in double: the
// two can part by a pixel. Log scale 0.2 ... 2000 over 100 units: the factor
// is 25 in single precision and 25.0000004 in double, so 0.02 (a decade
// left of the band) lands at -14.9999999 in the list and -15.0000002 alone.
TEST_F(CurveTest, ThePointListAndVtoXMayPartByAPixelAsTheirPrecisionsDiffer)
{
    Load({"GR"}, EveryMetre({0.02f, 0.02f}));
    track->m_bDrawLogScale = true;
    track->m_fLog10LeftScale = 0.2f;
    track->m_fLog10RightScale = 2000.0f;
    gr->m_bCut = false;
    POINT pts[2];
    gr->GetCurve(0, pts, 2, 0, 1);
    EXPECT_EQ(pts[0].x, -14);
    EXPECT_EQ(gr->VtoX(0.02f), -15);
}

// ---- depth to y ----

TEST_F(CurveTest, DepthToYAddsTheClientTopAndYToDepthTakesItAway)
{
    Load({"GR"}, EveryMetre({1}));
    ASSERT_EQ(gr->m_rcClient, CRect(10, 51, 110, 1051));
    struct Case {
        double depth;
        int y;
    };
    for (const Case c : {Case{1000, 51}, Case{1000.9, 53}, Case{999.1, 50}, Case{1500, 1051}}) {
        EXPECT_EQ(gr->DepthToY(c.depth), c.y) << c.depth;
        EXPECT_EQ(gr->DepthToY(c.depth), mgr.DepthToH(c.depth) + 51);
    }
    EXPECT_DOUBLE_EQ(gr->YToDepth(51), 1000.0);
    EXPECT_DOUBLE_EQ(gr->YToDepth(61), mgr.HToDepth(10));
    EXPECT_NEAR(gr->YToDepth(1051), 1500.0, 1e-4);
}

TEST_F(CurveTest, ThePointListHasOneRowPerPointAtItsDepthOrTime)
{
    Load({"GR"},
         {{2010, 1000, {0}}, {2012, 1001, {25}}, {2014, 1002.5f, {LOG_NULL_VALUE}}, {2030, 1010, {100}}});
    std::vector<POINT> pts(3);
    gr->GetCurve(0, pts.data(), 0, 1, 3);
    // a missing sample is still a point, near the left edge
    EXPECT_EQ(pts, Pts({{35, 53}, {10, 56}, {110, 71}}));

    mgr.SetDrawByDepth(false, nullptr);
    mgr.m_fStartPlotDepth = 2000;
    mgr.m_fEndPlotDepth = 2500;
    mgr.PositObjs();
    gr->GetCurve(0, pts.data(), 0, 1, 3);
    EXPECT_EQ(pts, Pts({{35, 75}, {10, 79}, {110, 111}}));
}

// ---- rows to repaint ----

struct RangeCase {
    const char* what;
    int clipTop;
    int clipBottom;
    bool found;
    int first;
    int last;
};

void PrintTo(const RangeCase& c, std::ostream* os)
{
    *os << c.what;
}

class CurveDrawRange : public CurveTest, public ::testing::WithParamInterface<RangeCase> {};

// Twenty rows at 1000 ... 1019, at y = 51, 53, ... 89; the band ends at 1051.
TEST_P(CurveDrawRange, IsTheClipBoxWidenedByTenUnitsAndTwoRows)
{
    const RangeCase& c = GetParam();
    std::vector<LogRow> rows;
    for (int i = 0; i < 20; ++i)
        rows.push_back({0, 1000.0f + static_cast<float>(i), {1}});
    Load({"GR"}, rows);
    ClipRows(c.clipTop, c.clipBottom);
    int first = -99;
    int last = -99;
    int yFirst = -99;
    int yLast = -99;
    ASSERT_EQ(gr->GetDrawRangeInClipBox(&dc, first, last, &yFirst, &yLast), c.found);
    if (!c.found) return;
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(last, c.last);
    EXPECT_EQ(yFirst, 51 + 2 * c.first);
    EXPECT_EQ(yLast, 51 + 2 * c.last);
}

INSTANTIATE_TEST_SUITE_P(Curve, CurveDrawRange,
                         ::testing::Values(
                             // 61 - 10 = 51 is depth 1000 (row 0); 65 + 10 = 75 is 1012 (row 12), + 2 rows
                             RangeCase{"inside the rows", 61, 65, true, 0, 14},
                             // 71 - 10 = 61 is 1005 (row 5) less two; 73 + 10 = 83 is 1016, + 2
                             RangeCase{"further down", 71, 73, true, 3, 18},
                             // the bottom of the rows is reached: -2 (below the last) is the last row
                             // 90 - 10 = 80 is 1014.5, half way: the upper row 14
                             RangeCase{"past the last row", 90, 200, true, 12, 19},
                             RangeCase{"the whole plot", 0, 2000, true, 0, 19},
                             RangeCase{"wholly below the last row", 300, 400, false, 0, 0},
                             // widened by ten the box still ends above the band: nothing to find
                             RangeCase{"wholly above the band", 0, 30, false, 0, 0}));

TEST_F(CurveTest, TheRowRangeAloneWhenNoYIsWanted)
{
    Load({"GR"}, EveryMetre({1, 2, 3}));
    int first = -1;
    int last = -1;
    EXPECT_TRUE(gr->GetDrawRangeInClipBox(&dc, first, last, nullptr, nullptr));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 2);
    int yLast = 0;
    EXPECT_TRUE(gr->GetDrawRangeInClipBox(&dc, first, last, nullptr, &yLast));
    EXPECT_EQ(yLast, 55);
}

TEST_F(CurveTest, NoRowsAboveTheFirstRowWithoutALogOrWithAnEmptyOne)
{
    int first = 0;
    int last = 0;
    Load({"GR"}, {{0, 1100, {1}}, {0, 1101, {2}}});
    ClipRows(51, 60);
    EXPECT_FALSE(gr->GetDrawRangeInClipBox(&dc, first, last, nullptr, nullptr)) << "above the first row";
    Load({"GR"}, {});
    EXPECT_FALSE(gr->GetDrawRangeInClipBox(&dc, first, last, nullptr, nullptr)) << "no rows";
    mgr.Attach(static_cast<CWellLog*>(nullptr));
    EXPECT_FALSE(gr->GetDrawRangeInClipBox(&dc, first, last, nullptr, nullptr)) << "no log";
}

TEST_F(CurveTest, AScaleThatRunsDepthUpwardsOrIsNotANumberHasNoRows)
{
    Load({"GR"}, EveryMetre({1, 2, 3}));
    int first = 0;
    int last = 0;
    // the band keeps its height from the last layout
    for (float scale : {-500.0f, std::numeric_limits<float>::quiet_NaN()}) {
        mgr.m_fScale = scale;
        EXPECT_FALSE(gr->GetDrawRangeInClipBox(&dc, first, last, nullptr, nullptr)) << scale;
    }
}

} // namespace
