/*
 * Exercises the in-memory log without any LAS file: tables are built in code, handed over with
 * SetTable and then queried for rows, names, ranges and extremes. A row is laid out as time,
 * depth, one further slot and then the values, which is why reads of a value add 3 to its column.
 * Lookups by depth or time answer with a row number or a negative code: -1 above the first row, -2
 * below the last, -3 when no search is possible. Failed loads and the message format are covered
 * too.
 */
#include "host/welllog/CWellLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
const float N = LOG_NULL_VALUE;

/// A table built in code: rows of {time, depth, values...}.
WellLogData Table(std::vector<std::string> names, std::vector<std::vector<float>> rows)
{
    // Each row needs at least a time and a depth, since the values are copied from the third
    // element on. The row {10, 1000, 1} is stored as 10, 1000, 0, 1.
    WellLogData d;
    for (auto& n : names)
        d.columns.push_back({n, "", ""});
    for (const auto& r : rows) {
        d.table.push_back(r[0]);
        d.table.push_back(r[1]);
        d.table.push_back(0.0f);
        d.table.insert(d.table.end(), r.begin() + 2, r.end());
    }
    // Empty rows are allowed and give a table that has columns only, which is enough to test name
    // lookup.
    d.rowCount = static_cast<int>(rows.size());
    return d;
}

TEST(LogNull, IsTheSinglePrecisionPattern0F4ACDC7)
{
    std::uint32_t bits = 0;
    // Copying the bytes reads the bit pattern without breaking the aliasing rules a pointer cast
    // would.
    std::memcpy(&bits, &LOG_NULL_VALUE, sizeof bits);
    EXPECT_EQ(bits, 0x0F4ACDC7u);
    EXPECT_NEAR(LOG_NULL_VALUE, 9.999e-30f, 1e-33f);
    EXPECT_TRUE(IsLogNull(LOG_NULL_VALUE));
    // Recognised by bits, not by a float compare: its neighbours are samples.
    EXPECT_FALSE(IsLogNull(std::nextafter(LOG_NULL_VALUE, 1.0f)));
    EXPECT_FALSE(IsLogNull(-LOG_NULL_VALUE));
    EXPECT_FALSE(IsLogNull(0.0f));
}

TEST(WellLog, RegistersAsANodeClassAndIsADataItem)
{
    CVDFile folder;
    // The class is chosen by its name at run time, so this also tests that CWellLog has been
    // registered.
    CVDFile* log = folder.CreateFileA("W1 log", nullptr, "CWellLog");
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->IsKindOf("CWellLog"));
    EXPECT_TRUE(log->IsKindOf("CVDFile"));
    EXPECT_FALSE(log->IsKindOf("CVDisk"));
    EXPECT_TRUE(log->IsDataItem());
    EXPECT_FALSE(static_cast<CWellLog*>(log)->IsLoaded());
}

// Depths 1000, 1001, 1003, 1003, 1004; times 10, 11, 13, 13, 14 ms.
class Lookup : public ::testing::Test {
protected:
    // Each time is its depth less 990, so one list of cases serves both axes. The gap from 1001 to
    // 1003 leaves room for a tie at 1002, and the repeated 1003 tests duplicates.
    Lookup()
    {
        log.SetTable(
            Table({"GR"}, {{10, 1000, 1}, {11, 1001, 2}, {13, 1003, 3}, {13, 1003, 4}, {14, 1004, 5}}));
    }
    CWellLog log;
};

TEST_F(Lookup, IndexOfDepthAndTimeFindTheNearerRow)
{
    struct Case {
        float v;
        int expected;
        const char* what;
    };
    // The nearer row wins: 1001.9 is 0.9 from row 1 and 1.1 from row 2, so it gives 1. 1003.6 is
    // 0.6 past the repeated depth but 0.4 short of 1004, so it gives 4.
    const Case cases[] = {
        {999.0f, -1, "above the first row"},
        {1004.5f, -2, "below the last row"},
        {1000.0f, 0, "exactly the first row"},
        {1004.0f, 4, "exactly the last row"},
        {1001.0f, 1, "exactly a row"},
        {1003.0f, 2, "exactly a repeated depth: the first of them"},
        {1001.9f, 1, "nearer the upper row"},
        {1002.1f, 2, "nearer the lower row"},
        {1002.0f, 1, "a tie goes to the upper row"},
        {1000.5f, 0, "a tie between the first two"},
        {1003.6f, 4, "past the repeated depth"},
        {kNaN, -3, "NaN"},
        {-std::numeric_limits<float>::infinity(), -1, "minus infinity"},
        {std::numeric_limits<float>::infinity(), -2, "infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(log.GetIndexOfDepth(c.v), c.expected) << "depth: " << c.what;
        // Shifts the case onto the time axis: the tie at 1002 becomes 12, midway between 11 and
        // 13. NaN and the infinities are passed on as they are.
        const float t = std::isnan(c.v) || std::isinf(c.v) ? c.v : c.v - 990.0f;
        EXPECT_EQ(log.GetIndexOfTime(t), c.expected) << "time: " << c.what;
    }
}

TEST(WellLog, LookupsWithoutRowsOrWithoutAnAxis)
{
    CWellLog empty;
    EXPECT_EQ(empty.GetIndexOfDepth(1000.0f), -3);
    EXPECT_EQ(empty.GetIndexOfTime(10.0f), -3);
    // Set to recognisable values to show that a failed range call leaves its outputs alone.
    float a = 7, b = 8;
    EXPECT_FALSE(empty.GetDepthRange(a, b));
    EXPECT_FALSE(empty.GetTimeRange(a, b));
    EXPECT_EQ(a, 7.0f);

    CWellLog single;
    // With one row there is no tolerance around it: 0.1 to either side is already outside. Its
    // missing time disables the time lookup but not the depth lookup.
    single.SetTable(Table({"GR"}, {{N, 1500, 1}}));
    EXPECT_EQ(single.GetIndexOfDepth(1500.0f), 0);
    EXPECT_EQ(single.GetIndexOfDepth(1499.9f), -1);
    EXPECT_EQ(single.GetIndexOfDepth(1500.1f), -2);
    EXPECT_EQ(single.GetIndexOfTime(0.0f), -3); // no time axis

    CWellLog lastMissing;
    // A missing time in the last row makes the whole time axis unusable, even when asking for the
    // exact time that row 0 holds.
    lastMissing.SetTable(Table({"GR"}, {{1, 1500, 1}, {N, 1501, 1}}));
    EXPECT_EQ(lastMissing.GetIndexOfTime(1.0f), -3);
    EXPECT_EQ(lastMissing.GetIndexOfDepth(1501.0f), 1);
}

TEST_F(Lookup, RangesAreTheFirstAndLastRows)
{
    float start = 0, end = 0;
    ASSERT_TRUE(log.GetDepthRange(start, end));
    EXPECT_EQ(start, 1000.0f);
    EXPECT_EQ(end, 1004.0f);
    ASSERT_TRUE(log.GetTimeRange(start, end));
    EXPECT_EQ(start, 10.0f);
    EXPECT_EQ(end, 14.0f);
}

TEST(WellLog, RowAndColumnTables)
{
    CWellLog log;
    log.SetTable(Table({"GR", "A_VERY_LONG_MNEMONIC_OF_40_CHARACTERS_XX"}, {{1, 100, 5, 6}, {2, 101, 7, 8}}));
    ASSERT_EQ(log.GetRowCount(), 2);
    ASSERT_EQ(log.GetColumnCount(), 2);
    EXPECT_EQ(log.GetRow(1)[0], 2.0f);
    EXPECT_EQ(log.GetRow(1)[1], 101.0f);
    EXPECT_EQ(log.GetRow(1)[3 + 1], 8.0f);
    EXPECT_EQ(log.GetRow(0)[3], 5.0f);
    EXPECT_STREQ(log.GetColumns()[0].szName, "GR");
    // szName keeps the first 31 characters of the 40; the full name survives elsewhere, as the
    // lookup below needs it.
    EXPECT_EQ(std::strlen(log.GetColumns()[1].szName), 31u);
    EXPECT_EQ(std::string(log.GetColumns()[1].szName),
              std::string("A_VERY_LONG_MNEMONIC_OF_40_CHARACTERS_XX").substr(0, 31));
    // Lookups use the full name.
    EXPECT_EQ(log.GetCvi("A_VERY_LONG_MNEMONIC_OF_40_CHARACTERS_XX"), 1);
    EXPECT_TRUE(log.IsLoaded());

    // A table that claims more rows than it holds keeps the whole ones.
    WellLogData broken = Table({"GR"}, {{1, 100, 5}, {2, 101, 6}});
    // Two rows of four floats less one leave 7, which hold one whole row; the claimed 9 is cut to
    // that.
    broken.rowCount = 9;
    broken.table.pop_back();
    log.SetTable(std::move(broken));
    EXPECT_EQ(log.GetRowCount(), 1);
}

TEST(WellLog, GetCviPrefersAnExactMatch)
{
    CWellLog log;
    log.SetTable(Table({"Gr", "GR", "rhob", "SFLU:1", "SFLU:2"}, {}));
    struct Case {
        const char* name;
        int expected;
    };
    // An exact match wins over an earlier one that differs in case, so "GR" gives 1. Without an
    // exact match the first that fits regardless of case is taken, so "gr" gives 0. "SFLU" does
    // not match "SFLU:1": the suffix is part of the name.
    const Case cases[] = {{"GR", 1},     {"Gr", 0},    {"gr", 0}, {"RHOB", 2},   {"SFLU:2", 4},
                          {"sflu:1", 3}, {"SFLU", -1}, {"", -1},  {nullptr, -1}, {"NPHI", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(log.GetCvi(c.name), c.expected) << (c.name ? c.name : "(null)");
}

TEST(WellLog, MinMaxSkipMissingSamples)
{
    CWellLog log;
    // NaN counts as missing just like the null pattern. DT has its minimum in the last row and its
    // maximum in the middle, and EMPTY has no sample at all, so its extremes stay missing.
    log.SetTable(
        Table({"GR", "DT", "EMPTY"},
              {{1, 100, 40, N, N}, {2, 101, N, 80, kNaN}, {3, 102, 120, 95, N}, {4, 103, kNaN, 60, N}}));
    EXPECT_FALSE(log.HasMMX());
    EXPECT_TRUE(IsLogNull(log.GetMin(0)));
    log.AutoCvMMX();
    ASSERT_TRUE(log.HasMMX());
    EXPECT_EQ(log.GetMin(0), 40.0f);
    EXPECT_EQ(log.GetMax(0), 120.0f);
    EXPECT_EQ(log.GetMin(1), 60.0f);
    EXPECT_EQ(log.GetMax(1), 95.0f);
    EXPECT_TRUE(IsLogNull(log.GetMin(2)));
    EXPECT_TRUE(IsLogNull(log.GetMax(2)));
    // A column outside the table yields the missing value; the caller needs no range check.
    EXPECT_TRUE(IsLogNull(log.GetMin(3)));
    EXPECT_TRUE(IsLogNull(log.GetMax(-1)));

    // New rows make the old extremes stale.
    log.SetTable(Table({"GR"}, {{1, 100, 7}}));
    EXPECT_FALSE(log.HasMMX());
}

TEST(WellLog, LoadDataFailureKeepsTheRowsItHad)
{
    CWellLog log;
    log.SetTable(Table({"GR"}, {{1, 100, 7}, {2, 101, 8}}));
    EXPECT_FALSE(log.LoadData()); // no source file
    EXPECT_FALSE(log.GetLastError().text.empty());

    // The failure comes before any line is read, so the expected message names the file but no
    // line number.
    log.SetSourcePath("/nonexistent/folder/w.las");
    EXPECT_FALSE(log.LoadData());
    EXPECT_EQ(log.GetLastError().Format(),
              "/nonexistent/folder/w.las: cannot open the file: No such file or directory");
    // Rows, samples and names must all survive, so a load may replace the table only once it has
    // succeeded.
    EXPECT_EQ(log.GetRowCount(), 2);
    EXPECT_EQ(log.GetRow(1)[3], 8.0f);
    EXPECT_EQ(log.GetCvi("GR"), 0);
}

TEST(LoadMessage, FormatsFileLineAndText)
{
    EXPECT_EQ((LoadMessage{"w.las", 12, "bad"}).Format(), "w.las:12: bad");
    EXPECT_EQ((LoadMessage{"w.las", 0, "bad"}).Format(), "w.las: bad");
}

} // namespace
