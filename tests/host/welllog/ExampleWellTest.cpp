/*
 * Checks the generated example well from its bytes up to its meaning: the committed copy must
 * equal the generator's output, the reader must load that text without warnings, and the loaded
 * log must show known gaps, a usable time axis and believable rock responses. The text is
 * generated once for the suite and shared as a read-only string. Tests that need rows parse it
 * afresh, so moving a parsed table into a log affects no other test. Only the first test reads the
 * file on disk.
 */
#include "examples/WellGenerator.h"

#include "host/welllog/CWellLog.h"
#include "host/welllog/LogNull.h"
#include "host/welllog/las/LasReader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Without TELVAN_SOURCE_DIR the path is relative to the working directory, so such a run must
// start in the source root.
std::filesystem::path CommittedWell()
{
    const char* source = std::getenv("TELVAN_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "examples" / kKestrel1FileName;
}

class ExampleWell : public ::testing::Test {
protected:
    // The fixture owns this string from before the first test until after the last, so Text() may
    // be called only while the suite runs.
    static void SetUpTestSuite() { s_text = new std::string(GenerateKestrel1Las()); }
    static void TearDownTestSuite()
    {
        delete s_text;
        s_text = nullptr;
    }
    static const std::string& Text() { return *s_text; }

    static std::string* s_text;
};
std::string* ExampleWell::s_text = nullptr;

TEST_F(ExampleWell, TheCommittedFileIsExactlyWhatTheGeneratorWrites)
{
    // Binary mode keeps line endings untranslated, which a byte-for-byte comparison needs.
    std::ifstream in(CommittedWell(), std::ios::binary);
    ASSERT_TRUE(in) << CommittedWell() << " is missing: run telvan_genwell to write it";
    const std::string committed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(committed.size(), Text().size());
    // Comparing through a bool keeps a failure from printing both texts in full.
    EXPECT_TRUE(committed == Text()) << "regenerate examples/" << kKestrel1FileName << " with telvan_genwell";
    EXPECT_EQ(GenerateKestrel1Las(), Text()) << "the generator must not depend on anything but itself";
}

TEST_F(ExampleWell, LoadsWithTheExpectedChannelsAndRows)
{
    const LasResult r = LasReader::ReadText(Text(), kKestrel1FileName);
    ASSERT_TRUE(r.ok) << r.error.Format();
    EXPECT_TRUE(r.warnings.empty());
    const WellLogHeader& h = r.data.header;
    EXPECT_EQ(h.well, "KESTREL-1");
    EXPECT_EQ(h.indexMnemonic, "DEPT");
    EXPECT_EQ(h.indexUnit, "M");
    EXPECT_EQ(h.nullValue, -999.25);
    EXPECT_FALSE(h.company.empty());
    EXPECT_FALSE(h.field.empty());
    EXPECT_FALSE(h.location.empty());
    EXPECT_FALSE(h.serviceCompany.empty());
    EXPECT_FALSE(h.date.empty());
    EXPECT_FALSE(h.uwi.empty());

    std::vector<std::string> names;
    for (const auto& c : r.data.columns)
        names.push_back(c.mnemonic + "." + c.unit);
    EXPECT_EQ(names,
              (std::vector<std::string>{"GR.GAPI", "CALI.IN", "SP.MV", "ILD.OHMM", "ILM.OHMM", "SFLU.OHMM",
                                        "RHOB.G/C3", "NPHI.V/V", "DT.US/F", "PEF.B/E", "TWT.MS"}));
    // The last row lies 3281 steps below the first: 1500 + 3281 * 0.1524 = 2000.0244, so counting
    // both ends gives 3282 rows.
    ASSERT_EQ(r.data.rowCount, 3282);
    EXPECT_EQ(h.start, 1500.0);
    EXPECT_EQ(h.stop, 2000.0244);
    EXPECT_EQ(h.step, 0.1524);
}

TEST_F(ExampleWell, HasItsMissingRunsAndATimeAxis)
{
    CWellLog log;
    LasResult r = LasReader::ReadText(Text(), kKestrel1FileName);
    ASSERT_TRUE(r.ok);
    log.SetTable(std::move(r.data));
    const int rhob = log.GetCvi("RHOB"), dt = log.GetCvi("DT"), gr = log.GetCvi("GR"),
              twt = log.GetCvi("TWT");

    // Missing runs by depth: [top, bottom) and which columns are missing there.
    struct Run {
        float top, bottom;
        std::vector<int> columns;
    };
    const Run runs[] = {
        {1500.0f, 1512.0f, {rhob, log.GetCvi("NPHI"), log.GetCvi("PEF")}},
        {1733.5f, 1737.2f, {dt}},
        {1901.0f, 1902.5f, {gr, log.GetCvi("CALI"), log.GetCvi("SP"), log.GetCvi("ILD"), rhob, dt}},
    };
    // Counts missing samples inside and outside the runs. The loop only demands nulls where a run
    // says so; a stray null elsewhere shows up in the exact totals below.
    std::vector<int> missing(static_cast<size_t>(log.GetColumnCount()), 0);
    for (int i = 0; i < log.GetRowCount(); ++i) {
        const float depth = log.GetRow(i)[1];
        for (int c = 0; c < log.GetColumnCount(); ++c) {
            bool expected = false;
            for (const Run& run : runs)
                for (int col : run.columns)
                    if (col == c && depth >= run.top && depth < run.bottom) expected = true;
            const bool isNull = IsLogNull(log.GetRow(i)[3 + c]);
            if (isNull) ++missing[static_cast<size_t>(c)];
            if (expected) {
                EXPECT_TRUE(isNull) << log.GetColumnName(c) << " at " << depth;
            }
        }
    }
    // At 0.1524 m a row, rows 0 to 78 lie above 1512 m, which is 79, and rows 2632 to 2641 fall in
    // the short gap, which is 10.
    EXPECT_EQ(missing[static_cast<size_t>(rhob)], 79 + 10); // 12 m of density top, and the short gap
    // Rows 1533 to 1556 lie between 1733.5 and 1737.2 m, which is 24.
    EXPECT_EQ(missing[static_cast<size_t>(dt)], 24 + 10);
    EXPECT_EQ(missing[static_cast<size_t>(twt)], 0);

    // The time axis rises with depth, so the log can be drawn by time.
    float t0 = 0, t1 = 0;
    ASSERT_TRUE(log.GetTimeRange(t0, t1));
    EXPECT_NEAR(t0, 1363.636f, 0.001f);
    EXPECT_GT(t1, t0 + 200.0f);
    for (int i = 1; i < log.GetRowCount(); ++i)
        ASSERT_GT(log.GetRow(i)[0], log.GetRow(i - 1)[0]) << i;
    // This round trip needs the strict rise checked above: with a repeated time the lookup would
    // return the first row that holds it.
    EXPECT_EQ(log.GetIndexOfTime(log.GetRow(1000)[0]), 1000);
    EXPECT_EQ(log.GetIndexOfDepth(1750.0f), log.GetIndexOfTime(log.GetRow(log.GetIndexOfDepth(1750.0f))[0]));
}

TEST_F(ExampleWell, ShowsItsGeology)
{
    CWellLog log;
    LasResult r = LasReader::ReadText(Text(), kKestrel1FileName);
    ASSERT_TRUE(r.ok);
    log.SetTable(std::move(r.data));
    // Reads the row nearest to the depth. The depth must lie within the log and the curve must
    // exist, because both lookups answer with negative numbers otherwise.
    auto at = [&](const char* name, float depth) {
        return log.GetRow(log.GetIndexOfDepth(depth))[3 + log.GetCvi(name)];
    };

    // Gas sand: clean, resistive, deep > medium > shallow, density-neutron crossover.
    EXPECT_LT(at("GR", 1646.0f), 55.0f);
    EXPECT_GT(at("ILD", 1646.0f), at("ILM", 1646.0f));
    EXPECT_GT(at("ILM", 1646.0f), at("SFLU", 1646.0f));
    // Density porosity, taking quartz as 2.65 g/cm3 and water as 1.0, hence the divisor 1.65. A
    // density of 2.2 would give 0.27. Gas raises this figure and lowers NPHI, which makes the
    // crossover.
    EXPECT_GT((2.65f - at("RHOB", 1646.0f)) / 1.65f, at("NPHI", 1646.0f) + 0.05f);
    // Water leg of the oil sand: the separation turns round.
    EXPECT_LT(at("ILD", 1789.5f), at("ILM", 1789.5f));
    EXPECT_LT(at("ILM", 1789.5f), at("SFLU", 1789.5f));
    EXPECT_GT(at("ILD", 1784.0f), 10.0f * at("ILD", 1789.5f));
    // Limestone stringer and coal streak.
    EXPECT_GT(at("PEF", 1716.6f), 4.0f);
    EXPECT_LT(at("RHOB", 1864.85f), 1.9f);
    // SP deflects in sands.
    EXPECT_LT(at("SP", 1646.0f), at("SP", 1630.0f) - 20.0f);

    // GetMin and GetMax give the missing value until this has run.
    log.AutoCvMMX();
    const int gr = log.GetCvi("GR");
    EXPECT_GT(log.GetMax(gr), 130.0f);
    EXPECT_LT(log.GetMin(gr), 30.0f);
    const int cali = log.GetCvi("CALI");
    EXPECT_GT(log.GetMax(cali), 10.5f); // washouts
    EXPECT_LT(log.GetMin(cali), 8.5f);  // mudcake
}

} // namespace
