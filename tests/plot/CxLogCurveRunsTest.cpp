// The pieces of a curve line: runs between missing samples, and the points
// a run keeps at the device's resolution.
#include "CxLogCurveFixture.h"

#include "plot/CurveRuns.h"

#include <cmath>

namespace {

constexpr float kNull = LOG_NULL_VALUE;

// The window is given by inclusive row numbers, while a run is half-open and counts from the
// window's first row. Callers have to add first back to reach a row of the log.
TEST(CurveRuns, MissingSamplesSplitTheRowsIntoRunsOffsetFromTheFirstRow)
{
    struct Case {
        std::vector<float> values;
        int first;
        int last;
        std::vector<SampleRun> runs;
    };
    // In the case of rows 2 to 5, offsets 0 to 3 hold a missing sample, 4, 5 and 6, so the run is
    // {1, 4} and not {3, 6}. The last case asks for rows up to 5 of a table of two: that gives no
    // run at all, not one cut to the rows there are.
    const Case cases[] = {
        {{1, 2, 3}, 0, 2, {{0, 3}}},
        {{1, kNull, 3, 4}, 0, 3, {{0, 1}, {2, 4}}},
        {{kNull, 2, 3, kNull}, 0, 3, {{1, 3}}},
        {{kNull, kNull}, 0, 1, {}},
        {{1, 2, kNull, 4, 5, 6}, 2, 5, {{1, 4}}},
        // only the exact bits are missing: a value near them is a sample
        {{1, std::nextafter(kNull, 1.0f), 3}, 0, 2, {{0, 3}}},
        {{1, 2}, 0, 5, {}},
    };
    for (const Case& c : cases) {
        std::vector<LogRow> rows;
        for (size_t i = 0; i < c.values.size(); ++i)
            rows.push_back({0, static_cast<float>(i), {c.values[i]}});
        CWellLog log;
        log.SetTable(MakeTable({"GR"}, rows));
        const std::vector<SampleRun> runs = PresentRuns(log, 0, c.first, c.last);
        EXPECT_EQ(runs, c.runs) << c.values.size() << " rows, " << c.first;

        // the mask says the same row by row
        const std::vector<bool> missing = MissingRows(log, 0, c.first, c.last);
        std::vector<bool> expected;
        // A window past the table expects an empty mask, not one full of missing rows. Otherwise
        // every row starts as missing and the runs clear theirs: {0, 1} and {2, 4} leave only
        // offset 1 set.
        if (c.last < static_cast<int>(c.values.size())) {
            expected.assign(static_cast<size_t>(c.last - c.first + 1), true);
            for (const SampleRun& r : c.runs)
                for (int i = r.begin; i < r.end; ++i)
                    expected[static_cast<size_t>(i)] = false;
        }
        EXPECT_EQ(missing, expected);
    }
}

std::string Text(const std::vector<POINT>& pts)
{
    std::string s;
    for (const POINT& p : pts)
        s += (s.empty() ? "" : " ") + std::to_string(p.x) + "," + std::to_string(p.y);
    return s;
}

TEST(CurveRuns, EachDeviceRowKeepsItsFirstExtremesAndLastInTheOrderTheyCame)
{
    struct Case {
        const char* what;
        std::vector<POINT> pts;
        std::vector<int> rows;
        const char* kept;
    };
    // In the second case the first point is 5, the maximum 9, the minimum 1 and the last 6, so 7
    // and 4 are dropped. A point that is both first and an extreme is written once, which is why
    // the third case keeps three points and not four.
    const Case cases[] = {
        {"one point a row keeps all", {{1, 0}, {5, 1}, {3, 2}}, {0, 1, 2}, "1,0 5,1 3,2"},
        {"the maximum before the minimum",
         {{5, 0}, {9, 0}, {7, 0}, {1, 0}, {4, 0}, {6, 0}},
         {0, 0, 0, 0, 0, 0},
         "5,0 9,0 1,0 6,0"},
        {"the first is the minimum", {{1, 0}, {3, 0}, {9, 0}, {5, 0}}, {0, 0, 0, 0}, "1,0 9,0 5,0"},
        {"a stretch of equal points keeps its ends", {{4, 0}, {4, 0}, {4, 0}}, {0, 0, 0}, "4,0 4,0"},
        // rows are those given, whatever the points' own y
        {"two device rows",
         {{2, 10}, {8, 11}, {5, 12}, {1, 13}, {3, 14}},
         {7, 7, 7, 8, 8},
         "2,10 8,11 5,12 1,13 3,14"},
        {"a row met again later is a new stretch",
         {{1, 0}, {2, 0}, {3, 1}, {4, 0}},
         {0, 0, 1, 0},
         "1,0 2,0 3,1 4,0"},
    };
    for (const Case& c : cases) {
        std::vector<POINT> out;
        ReduceToDeviceRows(c.pts.data(), c.rows.data(), static_cast<int>(c.pts.size()), out);
        EXPECT_EQ(Text(out), c.kept) << c.what;
    }
    // The output starts with a point in it, so a version that cleared it before adding would fail
    // here. With a count of zero both pointers may be null.
    std::vector<POINT> out{{7, 7}};
    ReduceToDeviceRows(nullptr, nullptr, 0, out);
    EXPECT_EQ(Text(out), "7,7") << "nothing to add";
}

TEST(CurveRuns, ADashedLineCrossesADenseRowAgainUpToTheGivenPasses)
{
    struct Case {
        const char* what;
        std::vector<int> xs; ///< all on device row 0
        int passes;
        const char* kept;
    };
    // With two passes, 0 to 10 and back to 0 are drawn, then the line goes on to its last point,
    // 10. The points 0, 5, 10 cross the span just once, so a cap of two adds nothing. In the last
    // case the points cross eight times and the cap holds it to three, after which the line
    // returns to its last point, 0.
    const Case cases[] = {
        {"solid: the extremes once", {0, 10, 0, 10, 0, 10}, 1, "0,0 10,0 10,0"},
        {"dashed: back over the span", {0, 10, 0, 10, 0, 10}, 2, "0,0 10,0 0,0 10,0"},
        {"no more than the line itself crossed", {0, 5, 10}, 2, "0,0 10,0"},
        // after an even number of passes the line still leaves from its last point
        {"ending on the last point", {5, 0, 8, 0, 8, 0, 9}, 2, "5,0 0,0 9,0 0,0 9,0"},
        {"up to the cap", {0, 10, 0, 10, 0, 10, 0, 10, 0}, 3, "0,0 10,0 0,0 10,0 0,0"},
    };
    for (const Case& c : cases) {
        std::vector<POINT> pts;
        for (int x : c.xs)
            pts.push_back({x, 0});
        const std::vector<int> rows(pts.size(), 0);
        std::vector<POINT> out;
        ReduceToDeviceRows(pts.data(), rows.data(), static_cast<int>(pts.size()), out, c.passes);
        EXPECT_EQ(Text(out), c.kept) << c.what;
    }
}

} // namespace
