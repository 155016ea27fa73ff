// Every public LAS file: what it loads as, or why it is refused.

#include "tests/SharedData.h"
#include "tests/host/welllog/las/LasListing.h"

#include "host/welllog/LogNull.h"
#include "host/welllog/las/LasReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

// NaN marks an expected missing sample because no real expectation can equal it. It compares
// unequal even to itself, so the check below tests for it with isnan and then asks whether the
// table holds the null pattern.
constexpr float kMissing = std::numeric_limits<float>::quiet_NaN();

// One point to check: what a named curve holds at one row. A case lists a few of these instead of
// a whole table, chosen where a reading rule shows, such as a null, a short row or numbers run
// together.
struct Sample {
    const char* curve;
    // Row 0 has the smallest index even when the file is written upwards. The sample files whose
    // last index is 1669.75, as kStop1660 says, have that depth in row 0.
    int row;     ///< in index order
    float value; ///< kMissing for LOG_NULL_VALUE
};

// What one file must produce. Cases fill the members by position, so a new member belongs at the
// end and needs a default. A refused file gives just its name and a part of the error, and the
// other members keep their defaults.
struct FileCase {
    const char* file;
    const char* error; ///< a part of the error message, or nullptr when the file loads
    // Zero is a valid result, as for header_only.las, and it also switches off the check of first
    // and last.
    int rows = 0;
    // Only the start of the list is compared, so a wide file can stop after a few names. The
    // wrapped sample checks CALI and PEF as samples without naming them here.
    std::vector<std::string> curves = {}; ///< the index, then the first value curves
    // These are in the unit the reader keeps, which may differ from the one in the file: 890160
    // tenths of an inch are expected as 7418 feet.
    float first = 0, last = 0;            ///< the index of the first and last row
    std::vector<Sample> samples = {};
    std::vector<const char*> warnings = {}; ///< a part of each warning, all of them
    // Left as nullptr, the unit goes unchecked, as for barebones2.las.
    const char* unit = nullptr;             ///< the index unit, where it matters
    // Also decides where the index is looked for in a row: slot 0 for time, slot 1 for depth.
    bool time = false;                      ///< a time index
};

// Shared by the many sample files whose header stops at 1660 while the data stops at 1669.75. The
// cases keep bare pointers to their warnings, so these have to be string literals or other text
// that outlives the test.
const char* const kStop1660 = "STOP 1660 disagrees with the data, whose last index is 1669.75";

// The CWLS sample's three rows, in index order 1669.75, 1669.875, 1670.
const std::vector<std::string> kCwls = {"DEPT", "DT", "RHOB", "NPHI", "SFLU", "SFLA", "ILM", "ILD"};
// The points lie in the first, an inner and the last value column, and their values differ widely,
// so data shifted by a column would show.
const std::vector<Sample> kCwlsSamples = {{"DT", 0, 123.45f}, {"RHOB", 1, 2550}, {"ILD", 2, 105.6f}};

// Builds the case for a variant of the CWLS sample that keeps its three rows, names, depths and
// unit. A variant passes its warnings and, if its data differ, its own samples, which replace the
// default points and do not add to them. A file with other names, another unit or another row
// count is written out in full in Cases().
FileCase Cwls(const char* file, std::vector<const char*> warnings, std::vector<Sample> samples = kCwlsSamples)
{
    // The time flag keeps its default, so such a file must load with a depth index.
    return {file, nullptr, 3, kCwls, 1669.75f, 1670, std::move(samples), std::move(warnings), "M"};
}

// Names are expected as the reader settles them. A mnemonic used twice is numbered, SFLU:1 and
// SFLU:2, while spellings that differ only in case stay apart: mnemonic_case.las keeps Sflu, sflu
// and SfLu as they are. A curve without a name becomes UNKNOWN, and an array channel takes one
// column for each element, NMR[1] to NMR[5].
std::vector<FileCase> Cases()
{
    // The tenth-inch file spans 986904 - 890160 = 96744 tenths in 8063 rows, which is 12 tenths or
    // 0.1 foot a row. A short row is filled from the left: in excess_curves.las VS and Gamma have
    // values while ROP and TEMP are missing. A row without an index is left out, so index_null.las
    // has two rows, and neither carries a missing depth. Text in a number column becomes a missing
    // sample and is counted in a warning.
    return {
        {"1.2_issue-264-dot-delimiter.las",
         nullptr,
         3,
         {"DEPT", "Speed", "Cond.", "Gamma", "I. Res."},
         1669.75f,
         1670,
         {{"Cond.", 0, 2550}, {"I. Res.", 2, 123.45f}},
         {kStop1660},
         "FT"},
        Cwls("1.2_sample.las", {}),
        {"1.2_sample_curve_api.las",
         nullptr,
         3,
         {"DEPTH", "RHOB", "NPHI", "MSFL", "SFLA", "ILM", "ILD", "SP"},
         1669.75f,
         1670,
         {{"RHOB", 0, 123.45f}, {"NPHI", 1, 2550}, {"SP", 2, 105.6f}},
         {kStop1660},
         "M"},
        {"1.2_sample_minimal.las",
         nullptr,
         2,
         {"DEPT", "RHOB", "NPHI", "MSFL", "SFLA", "ILM", "ILD", "SP"},
         634.875f,
         635,
         {{"RHOB", 0, 2256}, {"SP", 1, 123.4f}},
         {"STOP 400 disagrees"},
         "M"},
        {"1.2_sample_wrapped.las",
         nullptr,
         5,
         {"DEPT", "DT", "RHOB", "NPHI", "RX0", "RESS"},
         909.5f,
         910,
         {{"DT", 4, kMissing},
          {"RHOB", 4, 2692.7075f},
          {"RHOB", 0, 2586.2822f},
          {"CALI", 0, 201.7126f},
          {"PEF", 0, 3.5967f},
          {"FFI", 0, kMissing},
          {"PHIC", 1, 0.159f},
          {"LSWB", 4, 0}},
         {},
         "M"},
        Cwls("2.0_sample_2.0-small-neg-values.las", {kStop1660}, {{"RHOB", 2, -0.0733f}, {"RHOB", 1, 0}}),
        Cwls("2.0_sample_2.0.las", {}),
        {"2.0_sample_2.0_based.las",
         nullptr,
         6,
         {"ETIM", "BFR1", "BSG1"},
         0,
         1.5f,
         {{"BSG1", 2, 16564.2421f}, {"BFR1", 5, 0.2125f}},
         {"STOP 39.9 disagrees"},
         "S",
         true},
        Cwls("2.0_sample_2.0_empty_other_section.las", {kStop1660}),
        {"2.0_sample_2.0_minimal.las",
         nullptr,
         2,
         {"DEPT", "RHOB", "NPHI", "MSFL", "SFLA", "ILM", "ILD", "SP"},
         634.875f,
         635,
         {{"RHOB", 0, 2256}, {"SP", 1, 123.4f}},
         {"STOP 400 disagrees"},
         "M"},
        Cwls("2.0_sample_2.0_tab_dlm.las", {}),
        Cwls("2.0_sample_2.0_universal_newline.las", {kStop1660}),
        Cwls("2.0_sample_2.0_wrong_stop_value.las", {kStop1660}),
        {"3.0_sample_3.0.las",
         nullptr,
         3,
         {"DEPT", "DT", "RHOB", "NPHI", "SFLU", "SFLA", "ILM", "ILD", "YME", "CDES", "NMR[1]", "NMR[2]"},
         1669.75f,
         1670,
         {{"YME", 2, 1.45e12f},
          {"CDES", 2, kMissing},
          {"NMR[1]", 2, 10},
          {"NMR[5]", 0, 17},
          {"ILD", 1, 105.6f}},
         {"text channels (CDES) are kept as missing samples"},
         "M"},
        {"3.0_sample_3.0_tab_dlm.las",
         nullptr,
         3,
         {"DEPT", "DT", "RHOB", "NPHI", "SFLU", "SFLA", "ILM", "ILD", "YME", "CDES", "NMR[1]", "NMR[2]"},
         1669.75f,
         1670,
         {{"YME", 0, 2.85e12f}, {"CDES", 1, kMissing}, {"NMR[3]", 1, 21}, {"NMR[5]", 0, 17}},
         {"text channels (CDES)"},
         "M"},
        {"6038187_v1.2_short.las",
         nullptr,
         121,
         {"DEPT", "CALI", "DFAR", "DNEAR", "GAMN", "NEUT", "PR", "SP", "COND"},
         12,
         18,
         {{"CALI", 0, 101.78f}, {"COND", 120, 65.3776f}, {"NEUT", 60, 954.996f}},
         {"STRT 0.05 disagrees", "STOP 136.6 disagrees"},
         "M"},
        {"autodepthindex_FT.las",
         nullptr,
         101,
         {"DEPT", "DD"},
         0,
         100,
         {{"DD", 0, 0.730568506467f}},
         {},
         "FT"},
        {"autodepthindex_M.las",
         nullptr,
         101,
         {"DEPT", "DD"},
         0,
         100,
         {{"DD", 100, 0.959183036405f}},
         {},
         "M"},
        // written in tenths of an inch, 890160 to 986904, and kept in feet
        {"autodepthindex_point_one_inch.las",
         nullptr,
         8063,
         {"DEPT", "URAN"},
         7418,
         8224.2f,
         {{"URAN", 0, 0.8662f}, {"URAN", 8062, 0}},
         {},
         "FT"},
        {"barebones.las", nullptr, 2, {"DEPT"}, 200, 201, {}, {"no ~V section", "no ~W section"}, "F"},
        {"barebones2.las",
         nullptr,
         3,
         {"DEPTH", "DT", "RHOB", "NPHI", "SFLU", "SFLA", "ILM", "ILD"},
         1669.75f,
         1670,
         kCwlsSamples,
         {"no ~V section", "no ~W section", "named from the ~A line"}},
        // One blank line away from missing_a_section.las, and refused alike.
        {"blank_line.las", ":21: the ~ASCII section holds no data rows"},
        Cwls("blank_line_start.las", {kStop1660}),
        Cwls("colon_pick_start.las", {kStop1660}),
        Cwls("comma_decimal_mark.las", {kStop1660, "decimals with a comma"},
             {{"SFLU", 1, 123.42f}, {"SFLU", 0, 123.45f}}),
        {"data_characters.las",
         nullptr,
         2,
         {"TIME", "DATE", "DEPT", "ARC_GR_UNC_RT"},
         0,
         1,
         {{"DEPT", 1, 1500.3519f}, {"DATE", 0, kMissing}, {"ARC_GR_UNC_RT", 0, 126.56f}},
         {"no STRT, STOP in the ~W section", "STRT value \"01-JAN-2020 00:00:00\" is not a number",
          "STOP value \"01-JAN-2020 00:00:01\" is not a number", "STEP 10 disagrees",
          "2 non-numeric sample(s)", "2 clock time(s)"},
         "HHMMSS",
         true},
        Cwls("dodgy_param_sect.las", {kStop1660, "1 header line with neither"}),
        Cwls("duplicate_step.las", {kStop1660}),
        Cwls("emptyparam.las", {kStop1660}),
        Cwls("encodings_cp1252.las", {kStop1660, "not UTF-8: read as Windows-1252"}),
        {"encodings_utf16le.las",
         nullptr,
         3,
         {"DEPT", "DT", "\xC2\xBA\xE1\xB6\x9F\xE1\xB5\x8C\xE1\xB4\xAC\xC5\x84"},
         1669.75f,
         1670,
         {{"DT", 0, 123.45f}, {"ILD", 2, 105.6f}},
         {kStop1660},
         "M"},
        {"encodings_utf16lebom.las",
         nullptr,
         3,
         {"DEPT", "DT", "\xC2\xBA\xE1\xB6\x9F\xE1\xB5\x8C\xE1\xB4\xAC\xC5\x84"},
         1669.75f,
         1670,
         {{"DT", 0, 123.45f}, {"ILD", 2, 105.6f}},
         {kStop1660},
         "M"},
        {"encodings_utf8.las",
         nullptr,
         3,
         {"DEPT", "DT", "\xC2\xBA\xE1\xB6\x9F\xE1\xB5\x8C\xE1\xB4\xAC\xC5\x84"},
         1669.75f,
         1670,
         {{"DT", 0, 123.45f}, {"ILD", 2, 105.6f}},
         {kStop1660},
         "M"},
        {"encodings_utf8wbom.las",
         nullptr,
         3,
         {"DEPT", "DT", "\xC2\xBA\xE1\xB6\x9F\xE1\xB5\x8C\xE1\xB4\xAC\xC5\x84"},
         1669.75f,
         1670,
         {{"DT", 0, 123.45f}, {"ILD", 2, 105.6f}},
         {kStop1660},
         "M"},
        {"excess_curves.las",
         nullptr,
         2,
         {"DEPTH", "TVD", "VS", "Gamma", "ROP", "TEMP"},
         19160,
         19160.5f,
         {{"VS", 1, 8975.444f}, {"Gamma", 0, 57.011f}, {"ROP", 0, kMissing}, {"TEMP", 1, kMissing}},
         {"2 data row(s) without 6 values"},
         "F"},
        {"header_only.las",
         nullptr,
         0,
         {"DEPT", "F3_S11_PHA", "F1_S11_REF_AMP", "PEA"},
         0,
         0,
         {},
         {"the log has no rows"},
         "ft"},
        {"index_null.las",
         nullptr,
         2,
         {"DEPT", "DT", "RHOB", "NPHI"},
         999,
         999.5f,
         {{"DT", 0, kMissing}, {"RHOB", 0, 123.45f}, {"DT", 1, 123.45f}, {"NPHI", 1, kMissing}},
         {"STRT 999.5 disagrees", "STOP 999 disagrees", "STEP 0.25 disagrees",
          "1 data row(s) without an index"},
         "M"},
        {"missing_a_section.las", ":20: the ~ASCII section holds no data rows"},
        Cwls("missing_null.las", {"no NULL item", kStop1660}, {{"DT", 2, kMissing}, {"DT", 0, 123.45f}}),
        Cwls("missing_vers.las", {"no VERS item in the ~V section: read as LAS 1.2", kStop1660}),
        Cwls("missing_wrap.las", {"no WRAP item", kStop1660}),
        {"mnemonic_case.las",
         nullptr,
         3,
         {"Dept", "Sflu", "NPHI", "SFLU:1", "SFLU:2", "sflu", "SfLu"},
         1669.75f,
         1670,
         {{"Sflu", 0, 123.45f}, {"SFLU:1", 1, 0.45f}, {"SfLu", 2, 110.2f}},
         {kStop1660, "mnemonic SFLU appears 2 times"},
         "M"},
        {"mnemonic_duplicate.las",
         nullptr,
         3,
         {"DEPT", "DT", "RHOB", "NPHI", "SFLU:1", "SFLU:2", "ILM", "ILD"},
         1669.75f,
         1670,
         {{"SFLU:1", 0, 123.45f}, {"SFLU:2", 0, 125.45f}},
         {kStop1660, "mnemonic SFLU appears 2 times"},
         "M"},
        {"mnemonic_missing.las",
         nullptr,
         3,
         {"DEPT", "DT", "RHOB", "NPHI", "UNKNOWN", "SFLA"},
         1669.75f,
         1670,
         {{"UNKNOWN", 0, 123.45f}},
         {kStop1660, "1 curve without a mnemonic named UNKNOWN"},
         "M"},
        {"multi_channel.las",
         nullptr,
         5,
         {"DEPT", "BFV", "CBP1", "CBP2"},
         7506,
         7508,
         {{"CFTC", 0, 841.0595f}, {"CMRP_3MS", 4, 0.0005f}, {"CMRP_3MS", 0, 0.0048f}, {"BFV", 4, 0.0201f}},
         {},
         "F"},
        Cwls("non-standard-header-section.las", {kStop1660}),
        {"not_a_las_file.las", ":1: not a LAS file"},
        Cwls("null_policy_(null).las", {kStop1660},
             {{"DT", 0, 10000},
              {"DT", 1, 9999},
              {"DT", 2, 9998},
              {"RHOB", 0, kMissing},
              {"SFLA", 0, kMissing}}),
        Cwls("null_policy_-999.25.las", {kStop1660},
             {{"DT", 2, kMissing}, {"DT", 0, 123.45f}, {"SFLA", 0, kMissing}}),
        Cwls("null_policy_ERR.las", {kStop1660}, {{"RHOB", 0, kMissing}, {"RHOB", 1, 2550}, {"DT", 1, 9999}}),
        Cwls("null_policy_dashes.las", {kStop1660},
             {{"RHOB", 2, kMissing}, {"RHOB", 1, -2550}, {"RHOB", 0, kMissing}, {"NPHI", 0, 0.45f}}),
        {"null_policy_runon.las",
         nullptr,
         5,
         {"DEPT", "C01", "C02", "C03", "C04", "C05", "C06"},
         7684,
         7686,
         {{"C04", 3, kMissing},
          {"C05", 3, kMissing},
          {"C06", 3, 10.56f},
          {"C03", 3, 0.412f},
          {"C05", 2, kMissing},
          {"C06", 2, 10.424f},
          {"C05", 0, 4182.679f},
          {"C04", 0, 7.682f}},
         {"STRT 7690 disagrees", "STOP 7683.5 disagrees", "6 sample(s) written into each other"},
         "FT"},
        Cwls("sample_TVD.las", {"no STRT, STOP in the ~W section"}),
        Cwls("sample_bracketed_units.las", {kStop1660}),
        Cwls("sample_lastcolblanked.las",
             {kStop1660, "1 data row(s) without 8 values", "1 non-numeric sample(s)"},
             {{"ILM", 1, kMissing}, {"ILD", 1, kMissing}, {"SFLA", 1, 123.45f}, {"ILD", 2, 105.6f}}),
        Cwls("sample_null.las", {kStop1660},
             {{"ILD", 0, kMissing}, {"ILD", 1, kMissing}, {"ILD", 2, 105.6f}}),
        {"sample_str_in_data.las",
         nullptr,
         3,
         {"DEPT", "DT_STR", "RHOB_INT", "NPHI_FLOAT"},
         1669.75f,
         1670,
         {{"RHOB_INT", 1, 2550}},
         {},
         "M"},
        {"skip_data_section_comments.las",
         nullptr,
         4,
         {"ETIM", "BSG1", "BQP1", "POMS", "POPV", "HMS1"},
         0.3f,
         0.6f,
         {{"BSG1", 0, 2355.765f}, {"BQP1", 3, 2343.88f}},
         {"STRT 1670 disagrees", "STOP 1660 disagrees", "STEP -0.125 disagrees"},
         "M"},
        Cwls("sparse_curves.las", {kStop1660}),
    };
}

// Takes each case through outcome, shape, index, samples and warnings. EXPECT lets one file report
// several mismatches; ASSERT guards values that later lines use as sizes or positions. A failed
// ASSERT ends the whole test, so the cases after it and the folder check do not run.
TEST(LasFiles, EveryPublicFileLoadsAsExpectedOrSaysWhyNot)
{
    // The macro declares dir, so it has to stay at the top level of the test body for the later
    // uses to see it.
    TELVAN_REQUIRE_SHARED(dir, "las");
    // Holds bare file names, the same form that filename() gives in the folder check at the end.
    std::set<std::string> covered;
    for (const FileCase& c : Cases()) {
        // Adds the file name to any failure in this pass; most checks below do not print it
        // themselves.
        SCOPED_TRACE(c.file);
        covered.insert(c.file);
        // The same string must come back in the error and in each warning, so it is kept for those
        // comparisons.
        const std::string path = (dir / c.file).string();
        const LasResult r = LasReader::ReadFile(path);
        // A refused file is finished after its error has been checked: its data and warnings are
        // not examined.
        if (c.error) {
            ASSERT_FALSE(r.ok) << Listing(r);
            EXPECT_EQ(r.error.file, path);
            EXPECT_NE(r.error.Format().find(c.error), std::string::npos) << r.error.Format();
            continue;
        }
        ASSERT_TRUE(r.ok) << Listing(r);
        const WellLogData& d = r.data;
        const WellLogHeader& h = d.header;
        EXPECT_EQ(d.rowCount, c.rows);
        // The later lines compute positions in this flat array, so its size must be exact first. A
        // row has three leading slots and one float for each value column: the CWLS sample has 3
        // rows of 3 + 7, which is 30 floats.
        ASSERT_EQ(d.table.size(), static_cast<size_t>(d.rowCount) * static_cast<size_t>(d.Stride()));

        // The index is not one of the value columns, so its name goes in front to line up with the
        // list in the case.
        std::vector<std::string> curves = {h.indexMnemonic};
        for (const WellLogChannel& ch : d.columns)
            curves.push_back(ch.mnemonic);
        // Must come before the resize, which would pad a list that is too short with empty names
        // and hide how many curves were read.
        ASSERT_GE(curves.size(), c.curves.size());
        curves.resize(c.curves.size());
        EXPECT_EQ(curves, c.curves);
        if (c.unit) {
            EXPECT_EQ(h.indexUnit, c.unit);
        }
        // Compared for each file that loads, so a depth log taken for a time log fails even though
        // its case never mentions time.
        EXPECT_EQ(h.indexIsTime, c.time);

        const size_t e = h.indexIsTime ? 0 : 1;
        // A log without rows has an empty table, and reading its first element would be out of
        // bounds.
        if (c.rows > 0) {
            // Allows a few units in the last place, since depths such as 8224.2 have no exact
            // float form.
            EXPECT_FLOAT_EQ(d.table[e], c.first);
            // The last row starts at (rows - 1) * stride: for the CWLS sample the depth is at 2 *
            // 10 + 1 = 21.
            EXPECT_FLOAT_EQ(
                d.table[static_cast<size_t>(d.rowCount - 1) * static_cast<size_t>(d.Stride()) + e], c.last);
        }
        for (const Sample& s : c.samples) {
            // Stays -1 when no column has exactly this name, which the assertion after the search
            // turns into a failure naming the curve. The index cannot be sampled this way, as it
            // is not in d.columns.
            int column = -1;
            for (size_t i = 0; i < d.columns.size(); ++i)
                if (d.columns[i].mnemonic == s.curve) column = static_cast<int>(i);
            ASSERT_GE(column, 0) << s.curve;
            // Together with the column check this keeps the read below inside the table.
            ASSERT_LT(s.row, d.rowCount);
            // Row start, three leading slots, then the column: ILD is column 6 of the CWLS sample,
            // so at row 2 it is at 2 * 10 + 3 + 6 = 29, the last of the 30 floats.
            const float v = d.table[static_cast<size_t>(s.row * d.Stride() + 3 + column)];
            if (std::isnan(s.value))
                EXPECT_TRUE(IsLogNull(v)) << s.curve << " row " << s.row << " is " << v;
            else
                EXPECT_FLOAT_EQ(v, s.value) << s.curve << " row " << s.row;
        }

        // Each expected warning once, and no others; each names the file.
        ASSERT_EQ(r.warnings.size(), c.warnings.size()) << Listing(r);
        // Each part is looked for in all the messages, so their order does not matter. The equal
        // counts above rule out extra warnings only while each part fits a different message, so
        // the parts of one case must not overlap.
        for (const char* w : c.warnings) {
            bool found = false;
            for (const LoadMessage& m : r.warnings)
                found |= m.text.find(w) != std::string::npos;
            EXPECT_TRUE(found) << "no warning with \"" << w << "\" in\n" << Listing(r);
        }
        for (const LoadMessage& m : r.warnings)
            EXPECT_EQ(m.file, path);
    }

    // The table covers the folder: a file added to it needs a row here.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".las") {
            // Looks at the folder itself and not below it, and only at names ending in lower-case
            // ".las". EXPECT reports all uncovered files in one run. The opposite case, a row
            // whose file is gone, has already failed above when the file was read.
            EXPECT_TRUE(covered.count(entry.path().filename().string()))
                << entry.path().filename() << " has no row";
        }
}

} // namespace
