// The fill between two lines: the outline of a pattern fill, the colour bands
// against 2-pixel rows, the interpolation and colour rules, the fast search
// that must answer as the plain scan, and the gaps left at missing samples.
#include "PlotFixture.h"

#include "plot/LogFill.h"

#include "host/draw/CColorMap.h"
#include "host/draw/CWBrush.h"

#include <climits>
#include <random>

namespace {

/// A map whose colour tells the distance it was asked for: with a band 100
/// wide, a distance d gives RGB(d, 2d, 50).
CColorMap DistanceMap()
{
    CColorMap map;
    map.SetPegs({{0.0f, RGB(0, 0, 50)}, {1.0f, RGB(100, 200, 50)}});
    return map;
}

COLORREF At(int d)
{
    return RGB(d, 2 * d, 50);
}

std::string Line(int d, int x0, int y, int x1)
{
    return "line w=2 c=" + Hex(At(d)) + ": " + std::to_string(x0) + "," + std::to_string(y) + " " +
           std::to_string(x1) + "," + std::to_string(y);
}

std::string Quad(int d, std::initializer_list<POINT> pts)
{
    std::string s = "quad " + Hex(At(d)) + ":";
    for (const POINT& p : pts)
        s += " " + std::to_string(p.x) + "," + std::to_string(p.y);
    return s;
}

class Fill : public ::testing::Test {
protected:
    /// The primitives in short form; a polygon as "quad <brush colour>: points",
    /// with " outlined" when its pen is not the null pen.
    std::vector<std::string> Bands() const
    {
        std::vector<std::string> out;
        for (const DCRecord& r : rec->Primitives()) {
            if (r.kind != DCRecord::Kind::Polygon) {
                out.push_back(Brief(r));
                continue;
            }
            std::string s =
                (r.points.size() == 4 ? "quad " : "polygon ") + Hex(r.brush.color) + ": " + PointText(r);
            if (!r.pen.IsNull()) s += " outlined";
            out.push_back(s);
        }
        return out;
    }
    void ColourFill(std::vector<POINT> line1, std::vector<POINT> line2, CRect rc = CRect(0, 0, 100, 500))
    {
        Fill2Curves(&dc, &brush, line1.data(), static_cast<int>(line1.size()), line2.data(),
                    static_cast<int>(line2.size()), 0, map, rc);
    }
    void GapFill(std::vector<POINT> line1, std::vector<POINT> line2, const std::vector<bool>* missing1,
                 const std::vector<bool>* missing2, int pattern = 0)
    {
        Fill2Curves(&dc, &brush, line1.data(), static_cast<int>(line1.size()), line2.data(),
                    static_cast<int>(line2.size()), pattern, map, CRect(0, 0, 100, 500), missing1, missing2);
    }

    std::shared_ptr<RecordingBackend> rec = std::make_shared<RecordingBackend>();
    CDC dc{rec};
    CWBrush brush = CWBrush::MakeHatch(HS_CROSS, RGB(0, 0, 255), RGB(255, 255, 0));
    CColorMap map = DistanceMap();
};

// ---- the outline ----

TEST_F(Fill, FirstOverloadFillsLineOneThenLineTwoReversedWithTheDCsBrushAndPen)
{
    CBrush red(RGB(255, 0, 0));
    CPen blue(PS_SOLID, 1, RGB(0, 0, 255));
    dc.SelectObject(&red);
    dc.SelectObject(&blue);
    int x1[] = {10, 20, 15};
    int y1[] = {0, 5, 10};
    int x2[] = {40, 45};
    int y2[] = {0, 10};
    Fill2Curves(&dc, x1, y1, 3, x2, y2, 2);
    const DCRecord r = rec->Primitives().at(0);
    ASSERT_EQ(rec->Primitives().size(), 1u) << rec->Listing();
    EXPECT_EQ(r.kind, DCRecord::Kind::Polygon);
    EXPECT_EQ(PointText(r), "10,0 20,5 15,10 45,10 40,0 10,0");
    EXPECT_EQ(r.brush.color, RGB(255, 0, 0));
    EXPECT_EQ(r.pen.color, RGB(0, 0, 255));
}

TEST_F(Fill, PatternFillsTheSameOutlineWithTheBrushAndNoPenAndRestoresTheDC)
{
    CPen* pen = dc.GetCurrentPen();
    CBrush* before = dc.GetCurrentBrush();
    std::vector<POINT> curve = {{10, 0}, {20, 5}, {15, 10}};
    std::vector<POINT> partner = {{40, 0}, {40, 10}};
    Fill2Curves(&dc, &brush, curve.data(), 3, partner.data(), 2, 1, map, CRect(0, 0, 100, 500));
    ASSERT_EQ(rec->Primitives().size(), 1u) << rec->Listing();
    const DCRecord r = rec->Primitives()[0];
    EXPECT_EQ(PointText(r), "10,0 20,5 15,10 40,10 40,0 10,0");
    EXPECT_TRUE(r.pen.IsNull());
    EXPECT_EQ(r.brush.style, BS_HATCHED);
    EXPECT_EQ(r.brush.hatch, HS_CROSS);
    EXPECT_EQ(r.brush.color, RGB(0, 0, 255));
    EXPECT_EQ(r.attrs.bkColor, RGB(255, 255, 0));
    EXPECT_EQ(dc.GetCurrentPen(), pen);
    EXPECT_EQ(dc.GetCurrentBrush(), before);
}

TEST_F(Fill, CrossingLinesInPatternModeGiveOneSelfCrossingOutlineUnderTheDCsFillMode)
{
    dc.SetPolyFillMode(WINDING);
    std::vector<POINT> curve = {{10, 0}, {30, 10}, {50, 20}};
    std::vector<POINT> partner = {{50, 0}, {30, 10}, {10, 20}};
    Fill2Curves(&dc, &brush, curve.data(), 3, partner.data(), 3, 1, map, CRect(0, 0, 100, 500));
    ASSERT_EQ(rec->Primitives().size(), 1u) << rec->Listing();
    EXPECT_EQ(PointText(rec->Primitives()[0]), "10,0 30,10 50,20 10,20 30,10 50,0 10,0");
    EXPECT_EQ(rec->Primitives()[0].attrs.polyFillMode, WINDING);
}

// ---- colour bands ----

TEST_F(Fill, BaselinePartnerTheCurveDrivesAndEveryBandReachesTheBaseline)
{
    const CPen* pen = dc.GetCurrentPen();
    ColourFill({{30, 10}, {40, 11}, {50, 15}, {60, 19}, {35, 20}}, {{20, 10}, {20, 20}});
    const std::vector<std::string> expected = {
        Line(10, 20, 10, 30),
        Quad(20, {{20, 11}, {40, 11}, {30, 10}, {20, 10}}),
        Quad(30, {{20, 15}, {50, 15}, {40, 11}, {20, 11}}),
        Quad(40, {{20, 19}, {60, 19}, {50, 15}, {20, 15}}),
        Quad(15, {{20, 20}, {35, 20}, {60, 19}, {20, 19}}),
    };
    EXPECT_EQ(Bands(), expected) << rec->Listing();
    EXPECT_EQ(dc.GetCurrentPen(), pen) << "the null pen is put back";
}

TEST_F(Fill, PartnerWithTheSameRowsDrivesAndFindsTheFirstCurvePointOnItsRow)
{
    ColourFill({{30, 10}, {40, 12}, {50, 12}, {45, 16}}, {{20, 10}, {25, 12}, {22, 12}, {28, 16}});
    // both partner points of row 12 find the curve's first point there, x 40;
    // the first of them is the band from row 10, the second a line on row 12
    const std::vector<std::string> expected = {
        Line(10, 30, 10, 20),
        Quad(15, {{40, 12}, {25, 12}, {20, 10}, {30, 10}}),
        Line(18, 40, 12, 22),
        Quad(17, {{45, 16}, {28, 16}, {22, 12}, {40, 12}}),
    };
    EXPECT_EQ(Bands(), expected) << rec->Listing();
}

// Rows one or two pixels apart are bands too: a 2-wide line between bands
// left a white pixel row where a band's open bottom edge met it.
TEST_F(Fill, RowsOnOnePixelRowAreLinesAndRowsApartBandsFromTheSecondRow)
{
    struct Case {
        int spacing;
        bool bands;
    };
    for (const Case c : {Case{0, false}, {1, true}, {2, true}, {3, true}, {7, true}}) {
        rec->Clear();
        const int s = c.spacing;
        ColourFill({{30, 0}, {30, s}, {30, 2 * s}}, {{20, 0}, {20, 2 * s}});
        std::vector<std::string> expected = {Line(10, 20, 0, 30)};
        for (int y : {s, 2 * s})
            expected.push_back(c.bands ? Quad(10, {{20, y}, {30, y}, {30, y - s}, {20, y - s}})
                                       : Line(10, 20, y, 30));
        // on one pixel row only the last of the equal lines is drawn
        if (s == 0) expected = {Line(10, 20, 0, 30)};
        EXPECT_EQ(Bands(), expected) << "spacing " << s << "\n" << rec->Listing();
    }
}

TEST_F(Fill, OnAPixelRowALineWithinTheLaterOnesIsLeftOut)
{
    // driving points all on row 5, partner at the left edge x 0; in order the
    // spans are 0-30, 0-50, 0-20, 0-40: only 0-50 and 0-40 show
    ColourFill({{30, 5}, {50, 5}, {20, 5}, {40, 5}}, {{0, 0}, {0, 9}});
    EXPECT_EQ(Bands(), (std::vector<std::string>{Line(50, 0, 5, 50), Line(40, 0, 5, 40)})) << rec->Listing();

    // each span reaching past the later ones shows, on either side of the partner
    rec->Clear();
    ColourFill({{40, 5}, {30, 5}, {20, 5}, {10, 5}}, {{0, 0}, {0, 9}});
    EXPECT_EQ(Bands().size(), 4u) << rec->Listing();
    rec->Clear();
    ColourFill({{90, 5}, {30, 5}, {20, 5}}, {{60, 0}, {60, 9}});
    EXPECT_EQ(Bands(), (std::vector<std::string>{Line(30, 60, 5, 90), Line(40, 60, 5, 20)}))
        << rec->Listing();
}

TEST_F(Fill, CrossingLinesTakeTheMapsStartColourAtTheCrossingRow)
{
    ColourFill({{10, 0}, {30, 10}, {50, 20}}, {{50, 0}, {30, 10}, {10, 20}});
    const std::vector<std::string> expected = {
        Line(40, 10, 0, 50),
        Quad(0, {{30, 10}, {30, 10}, {50, 0}, {10, 0}}),
        Quad(40, {{50, 20}, {10, 20}, {30, 10}, {30, 10}}),
    };
    EXPECT_EQ(Bands(), expected) << rec->Listing();
    EXPECT_EQ(At(0), map.GetRGB(0.0));
}

// With a crossover colour, the rows where the curve lies left of its partner
// take that colour; the others keep the map's colour of the distance, and the
// geometry is that of the fill without it. Whichever line drives, the side
// is the curve's (line 1's), also for a lone row and around a gap.
TEST_F(Fill, TheCrossoverSideTakesItsOwnColourWhicheverLineDrives)
{
    const COLORREF gas = RGB(1, 2, 3);
    const std::vector<POINT> curve = {{10, 0}, {30, 10}, {50, 20}};
    const std::vector<POINT> partner = {{50, 0}, {30, 10}, {10, 20}};
    auto fill = [&](std::vector<POINT> a, std::vector<POINT> b, const std::vector<bool>* missing = nullptr) {
        rec->Clear();
        Fill2Curves(&dc, &brush, a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()),
                    0, map, CRect(0, 0, 100, 500), missing, nullptr, &gas);
        return Bands();
    };
    auto gasQuad = [&](std::initializer_list<POINT> pts) {
        std::string s = "quad " + Hex(gas) + ":";
        for (const POINT& p : pts)
            s += " " + std::to_string(p.x) + "," + std::to_string(p.y);
        return s;
    };
    // the partner drives (same count): row 0 has the curve at 10, left of 50
    EXPECT_EQ(fill(curve, partner),
              (std::vector<std::string>{"line w=2 c=" + Hex(gas) + ": 10,0 50,0",
                                        Quad(0, {{30, 10}, {30, 10}, {50, 0}, {10, 0}}),
                                        Quad(40, {{50, 20}, {10, 20}, {30, 10}, {30, 10}})}))
        << rec->Listing();
    // the curve drives (more points); the partner is left of it at the top
    EXPECT_EQ(fill({{50, 0}, {30, 10}, {10, 20}, {10, 30}}, {{10, 0}, {50, 20}, {50, 30}}),
              (std::vector<std::string>{Line(40, 10, 0, 50), Quad(0, {{30, 10}, {30, 10}, {50, 0}, {10, 0}}),
                                        gasQuad({{50, 20}, {10, 20}, {30, 10}, {30, 10}}),
                                        gasQuad({{50, 30}, {10, 30}, {10, 20}, {50, 20}})}))
        << rec->Listing();
    // a lone row between gaps is one line, in the crossover colour on its side
    const std::vector<bool> gaps = {true, false, true};
    EXPECT_EQ(fill({{10, 0}, {20, 10}, {10, 20}}, {{40, 0}, {40, 10}, {40, 20}}, &gaps),
              (std::vector<std::string>{"line w=2 c=" + Hex(gas) + ": 20,10 40,10"}))
        << rec->Listing();
    // without the crossover colour, both sides are the map's
    rec->Clear();
    ColourFill(curve, partner);
    EXPECT_EQ(Bands().front(), Line(40, 10, 0, 50));
}

TEST_F(Fill, ABandOfNoWidthIsBlackEverywhere)
{
    ColourFill({{30, 0}, {40, 1}, {50, 9}}, {{20, 0}, {20, 9}}, CRect(60, 0, 60, 500));
    const auto prims = rec->Primitives();
    ASSERT_EQ(prims.size(), 3u) << rec->Listing();
    EXPECT_EQ(prims[0].pen.color, 0u);
    EXPECT_EQ(prims[1].pen.color, 0u);
    EXPECT_EQ(prims[2].brush.color, 0u);
}

TEST_F(Fill, AOnePointDrivingLineIsOneTwoPixelLine)
{
    // the searched line has no segment, so its x is 0
    ColourFill({{30, 10}}, {{20, 10}});
    EXPECT_EQ(Bands(), (std::vector<std::string>{Line(20, 0, 10, 20)})) << rec->Listing();
}

TEST_F(Fill, NothingIsDrawnWithoutADCOrPoints)
{
    std::vector<POINT> line = {{1, 1}, {2, 2}};
    Fill2Curves(nullptr, &brush, line.data(), 2, line.data(), 2, 0, map, CRect(0, 0, 100, 100));
    Fill2Curves(&dc, &brush, nullptr, 2, nullptr, 2, 0, map, CRect(0, 0, 100, 100));
    Fill2Curves(&dc, &brush, line.data(), 0, line.data(), -3, 1, map, CRect(0, 0, 100, 100));
    Fill2Curves(&dc, nullptr, line.data(), 2, line.data(), 2, 1, map, CRect(0, 0, 100, 100));
    EXPECT_TRUE(rec->Primitives().empty()) << rec->Listing();
}

// ---- interpolation and colour rules ----

TEST(InterpolateX, FollowsTheFirstSegmentInLineOrder)
{
    struct Case {
        const char* what;
        std::vector<POINT> line;
        int y;
        int x;
    };
    const Case cases[] = {
        {"no points", {}, 0, 0},
        {"one point, even at its height", {{7, 3}}, 3, 0},
        {"a point's own height", {{7, 0}, {11, 4}, {13, 9}}, 4, 11},
        {"the last point", {{7, 0}, {11, 4}, {13, 9}}, 9, 13},
        {"nearest pixel between", {{0, 0}, {10, 3}}, 1, 3},
        {"a half goes to the larger x", {{0, 0}, {3, 2}}, 1, 2},
        {"a half to the larger x on a leftward segment", {{3, 0}, {0, 2}}, 1, 2},
        {"negative x is cut toward zero after adding a half", {{-27, 0}, {0, 10}}, 1, -23},
        {"above the line", {{5, 10}, {9, 20}}, 9, 0},
        {"below the line", {{5, 10}, {9, 20}}, 21, 0},
        {"a rising segment matches at its start", {{7, 10}, {50, 0}}, 10, 7},
        {"a rising segment matches at its end", {{7, 10}, {50, 0}}, 0, 50},
        {"a rising segment never between its ends", {{7, 10}, {50, 0}}, 5, 0},
        {"the first of two segments that reach y", {{0, 0}, {10, 10}, {20, 0}, {30, 10}}, 5, 5},
        {"the first point of a run on one row", {{0, 0}, {5, 4}, {9, 4}, {12, 8}}, 4, 5},
        {"products beyond int", {{2000000, 0}, {2000010, 3000}}, 1500, 2000005},
    };
    for (const Case& c : cases) {
        std::vector<POINT> line = c.line;
        EXPECT_EQ(GetInterpolateX(line.data(), static_cast<int>(line.size()), c.y), c.x) << c.what;
    }
}

TEST(LineColor, IsTheMapsColourOfTheFractionOfTheRange)
{
    CColorMap map = DistanceMap();
    struct Case {
        int lo, hi, v;
        COLORREF colour;
    };
    const Case cases[] = {
        {0, 100, 0, At(0)},     {0, 100, 37, At(37)},
        {0, 100, 100, At(100)}, {0, 100, 250, At(100)},
        {0, 100, -20, At(0)},   {-100, 100, 0, At(50)},
        {20, 120, 70, At(50)},  {0, 0, 5, 0},
        {10, 5, 7, 0},          {INT_MIN, INT_MAX, INT_MAX, At(100)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetLineColor(c.lo, c.hi, c.v, map), c.colour) << c.lo << " " << c.hi << " " << c.v;
}

// The fill's own search must answer exactly as the plain scan, for lines that
// run down the rows and for lines that go back up.
TEST(LineInterpolatorTest, AnswersAsThePlainScanOnRandomLines)
{
    std::mt19937 rng(20240611);
    for (int trial = 0; trial < 400; ++trial) {
        const bool monotone = trial % 2 == 0;
        const int n = std::uniform_int_distribution<int>(0, 40)(rng);
        std::vector<POINT> line;
        int y = std::uniform_int_distribution<int>(-20, 20)(rng);
        for (int i = 0; i < n; ++i) {
            // steps of 0 put several rows on one pixel row
            y += monotone ? std::uniform_int_distribution<int>(0, 3)(rng)
                          : std::uniform_int_distribution<int>(-4, 4)(rng);
            line.push_back({std::uniform_int_distribution<int>(-300, 300)(rng), y});
        }
        LineInterpolator fast(line.data(), n);
        if (monotone) {
            EXPECT_TRUE(fast.IsMonotone());
        }
        int lo = 0;
        int hi = 0;
        for (const POINT& p : line) {
            lo = std::min(lo, p.y);
            hi = std::max(hi, p.y);
        }
        // in order, as a fill asks, then anywhere
        for (int q = lo - 3; q <= hi + 3; ++q)
            ASSERT_EQ(fast.XAt(q), GetInterpolateX(line.data(), n, q)) << "trial " << trial << " y " << q;
        for (int k = 0; k < 60; ++k) {
            const int q = std::uniform_int_distribution<int>(lo - 3, hi + 3)(rng);
            ASSERT_EQ(fast.XAt(q), GetInterpolateX(line.data(), n, q)) << "trial " << trial << " y " << q;
        }
    }
}

TEST(LineInterpolatorTest, SeesALineThatGoesBackAndOnlyThen)
{
    std::vector<POINT> down = {{0, 0}, {1, 0}, {2, 5}};
    std::vector<POINT> back = {{0, 0}, {1, 5}, {2, 4}};
    EXPECT_TRUE(LineInterpolator(down.data(), 3).IsMonotone());
    EXPECT_FALSE(LineInterpolator(back.data(), 3).IsMonotone());
    int x = -1;
    LineInterpolator search(down.data(), 3);
    EXPECT_FALSE(search.Find(6, x));
    EXPECT_EQ(x, -1);
}

// ---- gaps at missing samples ----

TEST_F(Fill, GapFillWithoutMissingSamplesDrawsAsTheFillOfWholeLines)
{
    const std::vector<POINT> curve = {{30, 0}, {40, 1}, {50, 9}, {45, 14}};
    const std::vector<POINT> edge = {{20, 0}, {20, 14}};
    const std::vector<bool> none(4, false);
    for (int pattern : {0, 1}) {
        rec->Clear();
        std::vector<POINT> a = curve;
        std::vector<POINT> b = edge;
        Fill2Curves(&dc, &brush, a.data(), 4, b.data(), 2, pattern, map, CRect(0, 0, 100, 500));
        const std::string whole = rec->Listing();
        rec->Clear();
        GapFill(curve, edge, nullptr, nullptr, pattern);
        EXPECT_EQ(rec->Listing(), whole);
        rec->Clear();
        GapFill(curve, edge, &none, &none, pattern);
        EXPECT_EQ(rec->Listing(), whole);
    }
}

TEST_F(Fill, AMissingCurveSampleSplitsTheColourFillAgainstAnEdge)
{
    const std::vector<bool> missing = {false, false, true, false, false, false};
    GapFill({{30, 0}, {40, 4}, {0, 8}, {50, 12}, {60, 16}, {35, 20}}, {{20, 0}, {20, 20}}, &missing, nullptr);
    // the first run has as many points as its piece of the edge, which then drives
    const std::vector<std::string> expected = {
        Line(10, 30, 0, 20),
        Quad(20, {{40, 4}, {20, 4}, {20, 0}, {30, 0}}),
        Line(30, 20, 12, 50),
        Quad(40, {{20, 16}, {60, 16}, {50, 12}, {20, 12}}),
        Quad(15, {{20, 20}, {35, 20}, {60, 16}, {20, 16}}),
    };
    EXPECT_EQ(Bands(), expected) << rec->Listing();
}

TEST_F(Fill, AMissingPartnerSampleSplitsTheFillAndAnIsolatedRowIsOneLine)
{
    const std::vector<bool> partnerMissing = {false, true, false, true, false, false};
    GapFill({{30, 0}, {40, 4}, {50, 8}, {45, 12}, {60, 16}, {35, 20}},
            {{20, 0}, {0, 4}, {25, 8}, {0, 12}, {10, 16}, {15, 20}}, nullptr, &partnerMissing);
    const std::vector<std::string> expected = {
        Line(10, 30, 0, 20),
        Line(25, 50, 8, 25),
        Line(50, 60, 16, 10),
        Quad(20, {{35, 20}, {15, 20}, {10, 16}, {60, 16}}),
    };
    EXPECT_EQ(Bands(), expected) << rec->Listing();
}

TEST_F(Fill, APatternFillAroundAGapIsTwoOutlinesEachAgainstItsPieceOfTheEdge)
{
    const std::vector<bool> missing = {false, false, true, true, false, false, false};
    GapFill({{30, 0}, {40, 4}, {0, 8}, {0, 12}, {50, 16}, {60, 20}, {35, 24}}, {{20, 0}, {20, 24}}, &missing,
            nullptr, 1);
    const std::vector<std::string> expected = {
        "polygon FF0000: 30,0 40,4 20,4 20,0 30,0",
        "polygon FF0000: 50,16 60,20 35,24 20,24 20,16 50,16",
    };
    EXPECT_EQ(Bands(), expected) << rec->Listing();
}

TEST_F(Fill, OnlyMissingRowsOrAPatternOfOneRowDrawNothing)
{
    const std::vector<bool> all(3, true);
    GapFill({{30, 0}, {40, 4}, {50, 8}}, {{20, 0}, {20, 8}}, &all, nullptr, 0);
    const std::vector<bool> middle = {true, false, true};
    GapFill({{30, 0}, {40, 4}, {50, 8}}, {{20, 0}, {20, 8}}, &middle, nullptr, 1);
    EXPECT_TRUE(rec->Primitives().empty()) << rec->Listing();
}

} // namespace

namespace {

// ---- a curve given by its rows ----

// A fill that takes its curve a piece at a time must draw what the fill of
// the whole list draws: for every partner, with and without missing samples,
// on lines long enough that pixel rows run across the pieces it is taken in.
TEST_F(Fill, ACurveGivenByItsRowsFillsAsTheWholeList)
{
    std::mt19937 rng(20261231);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int trial = 0; trial < 60; ++trial) {
        const int n = trial < 4 ? trial : uniform(2, 3000);
        std::vector<POINT> curve;
        int y = uniform(-5, 5);
        for (int i = 0; i < n; ++i) {
            y += uniform(0, 2); // several rows on one pixel row
            curve.push_back({uniform(-20, 120), y});
        }
        const int bottom = n > 0 ? curve.back().y : 0;
        std::vector<POINT> partner;
        switch (trial % 4) {
        case 0:
            partner = {{0, curve.empty() ? 0 : curve.front().y}, {0, bottom}};
            break; // an edge
        case 1:
            partner = {{35, -10}, {65, bottom + 10}};
            break; // a slanted baseline
        case 2:
            partner = {{50, bottom / 3}, {10, bottom / 2}, {70, bottom}};
            break; // reaches part way
        default:   // row for row
            for (const POINT& p : curve)
                partner.push_back({uniform(-20, 120), p.y});
        }
        std::vector<bool> missing1(static_cast<size_t>(n)), missing2(static_cast<size_t>(n));
        const int gaps = trial % 3; // none, a few, many
        for (int i = 0; i < n; ++i) {
            missing1[static_cast<size_t>(i)] = gaps > 0 && uniform(0, gaps == 1 ? 400 : 3) == 0;
            missing2[static_cast<size_t>(i)] = gaps > 0 && uniform(0, 5) == 0;
        }
        const COLORREF cross = RGB(1, 2, 3);
        for (int pattern : {0, 1}) {
            const COLORREF* crossover = trial % 2 ? &cross : nullptr;
            rec->Clear();
            std::vector<POINT> whole = curve;
            Fill2Curves(&dc, &brush, whole.data(), n, partner.data(), static_cast<int>(partner.size()),
                        pattern, map, CRect(0, 0, 100, 500), &missing1, &missing2, crossover);
            const std::string expected = rec->Listing();
            rec->Clear();
            int asked = 0;
            const LinePoints rows = [&](int from, int count, POINT* out) {
                ASSERT_GE(from, 0);
                ASSERT_LE(from + count, n);
                std::copy_n(curve.begin() + from, count, out);
                asked = std::max(asked, count);
            };
            Fill2CurvesByRows(&dc, &brush, rows, n, partner.data(), static_cast<int>(partner.size()), pattern,
                              map, CRect(0, 0, 100, 500), &missing1, &missing2, crossover);
            ASSERT_EQ(rec->Listing(), expected) << "trial " << trial << " pattern " << pattern;
            // a colour fill against a partner of another count takes its curve in pieces
            if (pattern == 0 && partner.size() != curve.size() && n > 2048) {
                EXPECT_LE(asked, 1024);
            }
        }
    }
}

} // namespace
