/*
 * Checks the plain-text description of a log by passing small LAS texts through the reader, moving
 * the table into a log and searching the formatted result for exact fragments. The fragments carry
 * their padding and often the line end, so a changed column width fails here as surely as changed
 * wording. Where repetition or size matters, occurrences are counted and the output is measured
 * against the input.
 */
#include "host/welllog/WellLogInfo.h"
#include "host/welllog/CWellLog.h"
#include "host/welllog/las/LasReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WellLogInfo, ListsHeaderCurvesRangesRowsAndWarnings)
{
    // STOP says 103 while the data ends at 102. One step of difference raises no warning, as
    // "Warnings 0" below confirms, yet it lets the test tell the header's stop from the data's.
    const std::string text = "~V\n VERS. 2.0 :\n WRAP. NO :\n~W\n STRT.M 100 :\n STOP.M 103 :\n STEP.M 1 :\n"
                             " NULL. -999.25 :\n WELL. W-7 : WELL\n COMP. ACME : COMPANY\n"
                             "~C\n DEPT.M : depth\n GR.GAPI : gamma ray\n EMPTY.V : never logged\n"
                             "~P\n BHT.DEGC 35.5 : bottom hole temperature\n"
                             "~Other\n Logged by night.\n Tool re-run.\n"
                             "~Tops_Definition\n TOPN.  : top name\n"
                             "~A\n100 40 -999.25\n101 75.5 -999.25\n102 12 -999.25\n";
    LasResult r = LasReader::ReadText(text, "w7.las");
    ASSERT_TRUE(r.ok) << r.error.Format();
    CWellLog log;
    log.SetTable(std::move(r.data));
    const std::string info = FormatWellLogInfo(log);
    // GR holds 40, 75.5 and 12 in that order, so "12 to 75.5" proves a search for the extremes;
    // the first and last rows would give 40 and 12. EMPTY holds nothing but the null value and
    // must say so instead of showing a range.
    for (const char* part :
         {"Well              W-7\n", "Company           ACME\n", "Index             DEPT M (depth)\n",
          "Start             100 M\n", "Rows              3\n", "Curves            2\n",
          "  GR    GAPI 12 to 75.5", "gamma ray", "  EMPTY V    no samples", "BHT.DEGC 35.5",
          "Other sections    2\n", "  ~Other (2 lines)\n", "  ~Tops_Definition (1 line)\n",
          "Warnings          0\n"})
        EXPECT_NE(info.find(part), std::string::npos) << "no \"" << part << "\" in\n" << info;
    EXPECT_EQ(info.find("Stop              103"), std::string::npos) << "the data's stop, 102, wins:\n"
                                                                     << info;
    // The ranges were printed, yet the log must still report no extremes: the formatter may not
    // store what it works out.
    EXPECT_FALSE(log.HasMMX()) << "formatting leaves the log as it was";
}

// Counts matches that do not overlap, since each search resumes after the previous match: "aa" is
// found twice in "aaaa". The part must not be empty, or the search would stop advancing and never
// end.
size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// One long mnemonic among hundreds of curves once widened every row of the
// table to its length: a file of a few hundred kilobytes printed tens of
// megabytes. Long names and units are cut in the table and given in full
// once, below it, so that what is printed grows as the file does.
TEST(WellLogInfo, LongNamesAreCutInTheTableAndGivenInFullOnce)
{
    const std::string longName(100000, 'M');
    const std::string longUnit = "OHM" + std::string(50, 'X');
    // a cut falls between characters, never inside one (each "Ж" is two bytes)
    std::string wide;
    // Thirty characters make 60 bytes, so a limit counted in bytes and one counted in characters
    // cut this name at different places.
    for (int i = 0; i < 30; ++i)
        wide += "\xD0\x96";
    std::string text = "~V\n VERS. 2.0 :\n WRAP. NO :\n~W\n NULL. -999.25 :\n~C\n DEPT.M : depth\n";
    text += " " + longName + ".V : long\n GR." + longUnit + " : gamma\n " + wide + ".U : wide\n";
    // With the three long ones this makes 403 curves. Padding each row to the longest name would
    // print about 403 * 100000 bytes, some 40 MB, from a text of little more than 100 KB.
    for (int c = 0; c < 400; ++c)
        text += " C" + std::to_string(c) + ".U : curve\n";
    text += "~A\n";
    for (int r = 0; r < 3; ++r) {
        text += std::to_string(100 + r);
        for (int c = 0; c < 403; ++c)
            text += " 1";
        text += '\n';
    }
    LasResult r = LasReader::ReadText(text, "long.las");
    ASSERT_TRUE(r.ok) << r.error.Format();
    CWellLog log;
    log.SetTable(std::move(r.data));
    const std::string info = FormatWellLogInfo(log);

    // The long name given once in full takes nearly the size of the input; the factor of two
    // leaves room for the 403 table rows.
    EXPECT_LT(info.size(), 2 * text.size()) << "the description grows faster than the file";
    EXPECT_EQ(Count(info, longName), 1u);
    EXPECT_EQ(Count(info, longUnit), 1u);
    const std::string cutName = std::string(24, 'M') + "\u2026";
    // 48 bytes are 24 of the two-byte characters, the same limit as for the plain name above.
    const std::string cutWide = wide.substr(0, 48) + "\u2026";
    // The name column is 25 wide, 24 characters and the ellipsis, and a space follows: "GR" takes
    // 24 spaces to reach the unit, and so does "C0". Units are cut to 12 characters, OHM and nine
    // X. The three cuts are two names and one unit.
    for (const std::string& part :
         {"  " + cutName + " V ",
          "  GR" + std::string(24, ' ') + "OHM" + std::string(9, 'X') + "\u2026 1 to 1",
          "  " + cutWide + " U ", "  C0 " + std::string(23, ' ') + "U ", std::string("Cut short above   3\n"),
          "  " + cutName + " mnemonic " + longName + "\n",
          "  GR" + std::string(24, ' ') + "unit " + longUnit + "\n",
          "  " + cutWide + " mnemonic " + wide + "\n"})
        EXPECT_EQ(Count(info, part), 1u) << "not once: \"" << part.substr(0, 120) << "\"";
}

} // namespace

namespace {

// Run 0, the default, reads the first run. A failed read returns its message as text, so the
// fragment search fails and shows the cause.
std::string InfoOf(const std::string& text, int run = 0)
{
    LasReadOptions options;
    options.run = run;
    LasResult r = LasReader::ReadText(text, "w.las", options);
    if (!r.ok) return "error " + r.error.Format();
    CWellLog log;
    log.SetTable(std::move(r.data));
    return FormatWellLogInfo(log);
}

// What the reader made of the index is said where the index is listed: the
// unit it was written in when it was converted, a time of day as the clock
// reads; and the runs of a file that holds several, the one read named.
TEST(WellLogInfo, SaysHowTheIndexWasReadAndListsTheRuns)
{
    const std::string v = "~V\n VERS. 2.0 :\n WRAP. NO :\n";
    // The index is in tenths of an inch, 120 to the foot: 986904 / 120 = 8224.2, 986880 / 120 =
    // 8224 and -12 / 120 = -0.1. Start stays deeper than stop, as the file is written upwards.
    const std::string inch =
        v + "~W\n STRT..1IN 986904 :\n STOP..1IN 986880 :\n STEP..1IN -12 :\n NULL. -999.25 :\n"
            "~C\n DEPT..1IN :\n URAN.PPM :\n~A\n986904 0.8\n986892 0.9\n986880 1.0\n";
    // The rows cross midnight, so the stop reads as an earlier clock time than the start although
    // the step is a positive 10 s.
    const std::string clock = v + "~W\n STRT.HHMMSS 235950 :\n STOP.HHMMSS 000010 :\n STEP.HHMMSS 10 :\n"
                                  " NULL. -999.25 :\n~C\n TIME.HHMMSS :\n ROP.M/H :\n"
                                  "~A\n235950 12\n000000 13\n000010 14\n";
    const std::string runs = v +
                             "~W\n NULL. -999.25 :\n~C\n DEPT.F :\n GR.GAPI :\n"
                             "~A\n1000 50\n1001 51\n~C\n DEPT.F :\n GR.GAPI :\n SP.MV :\n~A\n1009 60 -30\n";
    struct Case {
        std::string text;
        int run;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {inch,
         0,
         {"Index             DEPT FT (depth), written in .1IN\n", "Start             8224.2 FT\n",
          "Stop              8224 FT\n", "Step              -0.1 FT\n"}},
        {clock,
         0,
         {"Index             TIME HHMMSS (time of day)\n", "Start             23:59:50\n",
          "Stop              00:00:10\n", "Step              10 s\n"}},
        {runs,
         0,
         {"Runs              2, run 1 read\n",
          "  1  ~A                  line 9     2 curves   1000 to 1001\n",
          "  2  ~A                  line 16    3 curves   1009 to 1009\n"}},
        {runs, 2, {"Runs              2, run 2 read\n", "Curves            2\n", "  SP   MV   -30 to -30"}},
    };
    for (const Case& c : cases) {
        const std::string info = InfoOf(c.text, c.run);
        for (const std::string& part : c.parts)
            EXPECT_NE(info.find(part), std::string::npos) << "no \"" << part << "\" in\n" << info;
    }
}

} // namespace
