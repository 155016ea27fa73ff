// Files that logged the well more than once: one run read, the others
// listed; and a line of column titles that begins with "~ ".

#include "host/welllog/las/LasReader.h"
#include "tests/host/welllog/las/LasListing.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

LasResult Read(const std::string& text, int run = 0)
{
    LasReadOptions options;
    options.run = run;
    return LasReader::ReadText(text, "w.las", options);
}

std::vector<std::string> Curves(const LasResult& r)
{
    std::vector<std::string> names{r.data.header.indexMnemonic};
    for (const WellLogChannel& c : r.data.columns)
        names.push_back(c.mnemonic);
    return names;
}

std::string Parameter(const LasResult& r, const char* mnemonic)
{
    for (const WellLogItem& p : r.data.header.parameters)
        if (p.mnemonic == mnemonic) return p.value;
    return "(none)";
}

// Two runs as LAS 3.0 writes them: each with its parameters, its curve
// definition and its data, tied by the run number in brackets.
const std::string kTwoRuns = "~Version\n"
                             " VERS.   3.0  : CWLS LOG ASCII STANDARD -VERSION 3.0\n"
                             " WRAP.   NO   : ONE LINE PER DEPTH STEP\n"
                             " DLM .   COMMA : DELIMITING CHARACTER\n"
                             "~Well\n"
                             " STRT.M     500.0  : First Index Value\n"
                             " STOP.M    2513.0  : Last Index Value\n"
                             " STEP.M       0.0  : STEP\n"
                             " NULL.   -999.25   : NULL VALUE\n"
                             " COMP.   ANY OIL COMPANY INC. : COMPANY\n"
                             " WELL.   ANY ET AL 12-34-12-34 : WELL\n"
                             "~Log_Parameter\n"
                             " RUNS.         2  : # of Runs for this well.\n"
                             " RUN[1].       1  : Run 1\n"
                             " RUN[2].       2  : Run 2\n"
                             "~Log_Parameter[1]\n"
                             " BS  .MM     311  : Bit Size   | RUN[1]\n"
                             "~Log_Parameter[2]\n"
                             " BS  .MM     216  : Bit Size   | RUN[2]\n"
                             "~Log_Definition[1]\n"
                             " DEPT.M           : DEPTH               {F}\n"
                             " GR  .GAPI        : GAMMA RAY           {F}\n"
                             " ILD .OHMM        : DEEP RESISTIVITY    {F}\n"
                             "~Log_Data[1] | Log_Definition[1]\n"
                             "500.0,45.2,12.5\n"
                             "500.5,-999.25,13.1\n"
                             "501.0,61.7,11.9\n"
                             "~Log_Definition[2]\n"
                             " DEPT.M           : DEPTH               {F}\n"
                             " GR  .GAPI        : GAMMA RAY           {F}\n"
                             " RHOB.K/M3        : BULK DENSITY        {F}\n"
                             " NPHI.V/V         : NEUTRON POROSITY    {F}\n"
                             "~Log_Data[2] | Log_Definition[2]\n"
                             "1500.0,80.1,2450,0.21\n"
                             "1500.5,82.3,2460,0.22\n";

TEST(LasRuns, EachRunIsReadWithItsOwnCurvesAndParameters)
{
    const LasResult first = Read(kTwoRuns);
    ASSERT_TRUE(first.ok) << Listing(first);
    EXPECT_EQ(Curves(first), (std::vector<std::string>{"DEPT", "GR", "ILD"}));
    EXPECT_EQ(first.data.rowCount, 3);
    EXPECT_EQ(Parameter(first, "BS"), "311");
    EXPECT_EQ(Parameter(first, "RUNS"), "2");
    // the first is read, with a note that names the others and how to choose
    ASSERT_EQ(first.warnings.size(), 1u) << Listing(first);
    EXPECT_EQ(first.warnings[0].Format(),
              "w.las:24: the file holds 2 runs (~Log_Data[1] at line 24, ~Log_Data[2] at line 33): run 1 is "
              "read; --run N reads another");
    // the ~W range is the well's; the run's own comes from its data, unremarked
    EXPECT_EQ(first.data.header.start, 500);
    EXPECT_EQ(first.data.header.stop, 501);

    const LasResult second = Read(kTwoRuns, 2);
    ASSERT_TRUE(second.ok) << Listing(second);
    EXPECT_EQ(Curves(second), (std::vector<std::string>{"DEPT", "GR", "RHOB", "NPHI"}));
    EXPECT_EQ(second.data.rowCount, 2);
    EXPECT_EQ(Parameter(second, "BS"), "216");
    EXPECT_TRUE(second.warnings.empty()) << Listing(second);
    EXPECT_EQ(second.data.header.run, 2);

    // both reads list both runs
    for (const LasResult* r : {&first, &second}) {
        const std::vector<WellLogRun>& runs = r->data.header.runs;
        ASSERT_EQ(runs.size(), 2u);
        EXPECT_EQ(runs[0].title, "~Log_Data[1]");
        EXPECT_EQ(runs[0].line, 24);
        EXPECT_EQ(runs[0].curves, 3);
        EXPECT_TRUE(runs[0].hasRange);
        EXPECT_EQ(runs[0].first, 500);
        EXPECT_EQ(runs[0].last, 501);
        EXPECT_EQ(runs[1].title, "~Log_Data[2]");
        EXPECT_EQ(runs[1].curves, 4);
        EXPECT_EQ(runs[1].first, 1500);
        EXPECT_EQ(runs[1].last, 1500.5);
    }

    const LasResult none = Read(kTwoRuns, 3);
    ASSERT_FALSE(none.ok);
    EXPECT_EQ(none.error.Format(),
              "w.las: there is no run 3: the file holds 2 runs, ~Log_Data[1] at line 24, "
              "~Log_Data[2] at line 33");
    const LasResult one = Read(kTwoRuns.substr(0, kTwoRuns.find("~Log_Definition[2]")), 2);
    ASSERT_FALSE(one.ok);
    EXPECT_EQ(one.error.Format(),
              "w.las: there is no run 2: the file holds one run, ~Log_Data[1] at line 24");
}

// An older file repeats its ~A section, with the ~C before it or with one
// of its own; read whole or a window at a time alike.
TEST(LasRuns, RepeatedDataSectionsAreRunsOfTheCurvesBeforeThem)
{
    const std::string head = "~V\n VERS. 2.0 :\n WRAP. NO :\n~W\n STRT.F 1000 :\n STOP.F 1010 :\n"
                             " NULL. -999.25 :\n~C\n DEPT.F :\n GR.GAPI :\n SP.MV :\n";
    const std::string shared = head + "~A\n1000 50 -20\n1001 51 -21\n~A\n1009 60 -30\n1010 61 -31\n";
    const std::string own = head + "~A\n1000 50 -20\n1001 51 -21\n~C\n DEPT.F :\n CALI.IN :\n~A\n1009 8.5\n";
    struct Case {
        std::string text;
        int run;
        std::vector<std::string> curves;
        std::vector<float> depths;
    };
    const Case cases[] = {
        {shared, 0, {"DEPT", "GR", "SP"}, {1000, 1001}},
        {shared, 2, {"DEPT", "GR", "SP"}, {1009, 1010}},
        {own, 1, {"DEPT", "GR", "SP"}, {1000, 1001}},
        {own, 2, {"DEPT", "CALI"}, {1009}},
    };
    char name[] = "/tmp/telvan-runs-XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " run " + std::to_string(c.run));
        const LasResult whole = Read(c.text, c.run);
        ASSERT_TRUE(whole.ok) << Listing(whole);
        EXPECT_EQ(Curves(whole), c.curves);
        std::vector<float> depths;
        for (int r = 0; r < whole.data.rowCount; ++r)
            depths.push_back(whole.data.table[static_cast<size_t>(r * whole.data.Stride() + 1)]);
        EXPECT_EQ(depths, c.depths);
        EXPECT_EQ(whole.data.header.runs.size(), 2u);
        // a file a window at a time: the first run from the windows, the
        // second from the text after them
        std::ofstream(name, std::ios::binary | std::ios::trunc) << c.text;
        LasReadOptions options;
        options.windowBytes = 16;
        options.run = c.run;
        const LasResult windows = LasReader::ReadFile(name, options);
        ASSERT_TRUE(windows.ok) << Listing(windows);
        EXPECT_TRUE(windows.data.table == whole.data.table);
        EXPECT_EQ(Curves(windows), c.curves);
    }
    std::remove(name);
}

// A line of column titles written "~ DEPTH GR", as some writers head their
// data: it opens a section of no name, so the rows under it are no data.
// The message names the line and says so, where it used to say that the
// file may have been cut short, or the rows after it went unread unsaid.
TEST(LasRuns, ColumnTitlesAfterABareTildeAreNamedAsTheCause)
{
    const std::string head = "~VERSION INFORMATION\n VERS. 2.0 : CWLS\n WRAP. NO : one line per step\n"
                             "~WELL INFORMATION\n STRT.M 100.0 : START\n STOP.M 103.0 : STOP\n"
                             " STEP.M 1.0 : STEP\n NULL. -999.25 : NULL VALUE\n WELL. W-1 : WELL\n"
                             "~CURVE INFORMATION\n DEPTH.M : depth\n GR.GAPI : gamma ray\n";
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {head + "~ DEPTH      GR\n100 1\n101 2\n102 3\n103 4",
         "w.las:13: no ~A section: line 13 (\"~ DEPTH      GR\") holds column titles after a bare \"~\", so "
         "the "
         "data rows under it are no data section; a data section begins \"~A\""},
        {head + "~ DEPTH      GR\n100 1\n101 2\n",
         "w.las:13: no ~A section: line 13 (\"~ DEPTH      GR\") holds column titles after a bare \"~\", so "
         "the "
         "data rows under it are no data section; a data section begins \"~A\""},
        {head + "~A\n100 1\n101 2\n~ DEPTH      GR\n102 3\n103 4\n",
         "w.las:16: a line inside the ~A data starts with \"~\" (\"~ DEPTH      GR\"), which opens a new "
         "section, so the rows after it would not be read: make it a comment with \"#\""},
    };
    for (const Case& c : cases) {
        const LasResult r = Read(c.text);
        ASSERT_FALSE(r.ok) << c.text << Listing(r);
        EXPECT_EQ(r.error.Format(), c.message);
    }
    // a bare "~" without titles, and titles over lines that are no data,
    // are still sections kept as text
    EXPECT_TRUE(Read(head + "~ Remarks\nlogged twice\n~A\n100 1\n").ok);
    EXPECT_TRUE(Read(head + "~\n100 1\n101 2\n").ok);
}

} // namespace
