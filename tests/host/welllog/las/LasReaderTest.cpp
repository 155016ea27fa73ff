/*
 * Exercises the LAS reader end to end: most tests join small text blocks into a log, parse it from
 * memory and compare the header, table and messages that come back. Others write temporary files
 * to check size limits, memory use and a file that shrinks during reading, and the last group
 * loads shared sample files, one of them through CWellLog. The helpers turn the flat row-major
 * table into columns, and turn a result into text for failure output. Expected messages carry
 * exact line numbers, so they depend on how many lines the shared header blocks hold.
 */
#include "tests/SharedData.h"

#include "host/welllog/CWellLog.h"
#include "host/welllog/LogNull.h"
#include "host/welllog/las/LasFileText.h"
#include "host/welllog/las/LasReader.h"
#include "host/welllog/las/LasText.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::string kV = "~VERSION INFORMATION\n VERS. 2.0 : CWLS\n WRAP. NO : one line per step\n";
// STRT, STOP and STEP describe rows at 100, 101 and 102. Tests that use this block and check the
// number of warnings keep their data on that range, so that the header and the rows agree.
const std::string kW =
    "~WELL INFORMATION\n"
    " STRT.M 100.0 : START\n STOP.M 102.0 : STOP\n STEP.M 1.0 : STEP\n NULL. -999.25 : NULL VALUE\n"
    " COMP. ANY CO. : COMPANY\n WELL. W-1 : WELL\n FLD. WILD : FIELD\n LOC. 12-34 : LOCATION\n"
    " SRVC. LOGCO : SERVICE COMPANY\n DATE. 13/12/1986 12:30 : LOG DATE\n UWI. 100/1 : UWI\n API. 42-1 : "
    "API\n";
// The first curve is the index, so the value columns are GR as 0 and DT as 1. The figures after
// US/F stand behind a space and are not part of the unit.
const std::string kC = "~CURVE INFORMATION\n DEPT.M : depth\n GR.GAPI : gamma ray\n DT.US/F 60 520 : sonic\n";

/// The value of column c in row r, index excluded.
float At(const WellLogData& d, int r, int c)
{
    // Each row starts with three elements ahead of the value columns. With two value columns the
    // stride is 5, so row 1, column 0 is element 1 * 5 + 3 = 8 of the table.
    return d.table[static_cast<size_t>(r * d.Stride() + 3 + c)];
}
// Reaches the leading elements that At skips: 0 holds the time and 1 the depth of the row. The
// index has no value column of its own, so this is the way to read it back.
float Elem(const WellLogData& d, int r, int e)
{
    return d.table[static_cast<size_t>(r * d.Stride() + e)];
}

// Values come in table order, which is by increasing index and not by the order of the lines in
// the file.
std::vector<float> Column(const WellLogData& d, int c)
{
    std::vector<float> out;
    for (int r = 0; r < d.rowCount; ++r)
        out.push_back(At(d, r, c));
    return out;
}
// Takes element 1 of each row, which is the depth even when the log's index is a time.
std::vector<float> Depths(const WellLogData& d)
{
    std::vector<float> out;
    for (int r = 0; r < d.rowCount; ++r)
        out.push_back(Elem(d, r, 1));
    return out;
}

// Puts the error first, when there is one, then the warnings in the order the reader gave them.
// Tests print it on failure and also search it for a phrase.
std::string Messages(const LasResult& r)
{
    std::string s = r.ok ? "" : "error " + r.error.Format() + "\n";
    for (const auto& w : r.warnings)
        s += "warning " + w.Format() + "\n";
    return s;
}

// The name given here is what each message from an in-memory read starts with, as in "w.las:22:
// ...".
LasResult Read(const std::string& text)
{
    return LasReader::ReadText(text, "w.las");
}

TEST(LasReader, ReadsHeaderChannelsAndRows)
{
    // The ~A line carries column names after the section letter, which must not be taken for data.
    // The samples mix plain numbers, a leading plus sign and an exponent: +50 reads as 50 and
    // 9.1e1 as 91.
    const LasResult r = Read(kV + kW + kC +
                             "~P\n BHT.DEGC 35.5 : TEMP\n~O\nfree text\n~A DEPT GR DT\n"
                             "100.0 45.5 88.1\n101.0 +50 9.1e1\n102.0 -3.25 92\n");
    ASSERT_TRUE(r.ok) << Messages(r);
    EXPECT_TRUE(r.warnings.empty()) << Messages(r);
    const WellLogHeader& h = r.data.header;
    EXPECT_EQ(h.version, "2.0");
    EXPECT_EQ(h.well, "W-1");
    EXPECT_EQ(h.company, "ANY CO.");
    EXPECT_EQ(h.field, "WILD");
    EXPECT_EQ(h.location, "12-34");
    EXPECT_EQ(h.serviceCompany, "LOGCO");
    EXPECT_EQ(h.date, "13/12/1986 12:30"); // the description starts after the last colon
    EXPECT_EQ(h.uwi, "100/1");
    EXPECT_EQ(h.api, "42-1");
    EXPECT_EQ(h.start, 100.0);
    EXPECT_EQ(h.stop, 102.0);
    EXPECT_EQ(h.step, 1.0);
    EXPECT_TRUE(h.hasNull);
    EXPECT_EQ(h.nullValue, -999.25);
    EXPECT_EQ(h.indexMnemonic, "DEPT");
    EXPECT_EQ(h.indexUnit, "M");
    EXPECT_FALSE(h.indexIsTime);
    ASSERT_EQ(h.parameters.size(), 1u);
    EXPECT_EQ(h.parameters[0].mnemonic, "BHT");
    EXPECT_EQ(h.parameters[0].unit, "DEGC");
    EXPECT_EQ(h.parameters[0].value, "35.5");
    EXPECT_EQ(h.parameters[0].description, "TEMP");
    EXPECT_NE(h.otherText.find("free text"), std::string::npos);

    ASSERT_EQ(r.data.columns.size(), 2u); // the index is not a value column
    EXPECT_EQ(r.data.columns[0].mnemonic, "GR");
    EXPECT_EQ(r.data.columns[1].mnemonic, "DT");
    EXPECT_EQ(r.data.columns[1].unit, "US/F");
    EXPECT_EQ(r.data.columns[1].description, "sonic");
    ASSERT_EQ(r.data.rowCount, 3);
    // Three rows of five floats: the three leading elements and the two value columns.
    EXPECT_EQ(r.data.table.size(), 3u * 5u);
    EXPECT_EQ(Depths(r.data), (std::vector<float>{100, 101, 102}));
    EXPECT_EQ(Column(r.data, 0), (std::vector<float>{45.5f, 50.0f, -3.25f}));
    EXPECT_EQ(Column(r.data, 1), (std::vector<float>{88.1f, 91.0f, 92.0f}));
    for (int row = 0; row < 3; ++row) {
        // Without a time channel the time element holds the missing value and not 0, which would
        // pass for a real time. Element 2 is 0 in these rows.
        EXPECT_TRUE(IsLogNull(Elem(r.data, row, 0))) << "no time channel";
        EXPECT_EQ(Elem(r.data, row, 2), 0.0f);
    }
}

TEST(LasReader, NullValueBecomesTheMissingSample)
{
    // The tolerance scales with the null value: 1e-6 of 999.25 is about 0.001. So -999.2505, off
    // by 0.0005, is missing, while -999.252, off by 0.002, is a real sample.
    const LasResult r =
        Read(kV + kW + kC + "~A\n100 -999.25 -999.2505\n101 -999.252 -999.25\n102 -999.2500001 7\n");
    ASSERT_TRUE(r.ok) << Messages(r);
    const auto gr = Column(r.data, 0), dt = Column(r.data, 1);
    EXPECT_TRUE(IsLogNull(gr[0]));
    EXPECT_FALSE(IsLogNull(gr[1])); // outside the 1e-6 tolerance
    EXPECT_FLOAT_EQ(gr[1], -999.252f);
    EXPECT_TRUE(IsLogNull(gr[2]));
    EXPECT_TRUE(IsLogNull(dt[0]));
    EXPECT_TRUE(IsLogNull(dt[1]));
    EXPECT_EQ(dt[2], 7.0f);
}

TEST(LasReader, AnotherNullValueAddsToTheFieldConventions)
{
    std::string w = kW;
    // The 7 is the length of "-999.25", so the whole number is replaced and the rest of the NULL
    // line stays as it was.
    w.replace(w.find("-999.25"), 7, "-1234.5");
    const LasResult r = Read(kV + w + kC + "~A\n100 -1234.5 -999.25\n101 0 -1234.50\n102 -999.5 -1234\n");
    ASSERT_TRUE(r.ok) << Messages(r);
    EXPECT_TRUE(IsLogNull(At(r.data, 0, 0)));
    EXPECT_TRUE(IsLogNull(At(r.data, 0, 1))); // -999.25 is missing whatever NULL says
    // Zero is an ordinary sample, and so are -999.5 and -1234 below: being near a null value is
    // not enough to make a sample missing.
    EXPECT_EQ(At(r.data, 1, 0), 0.0f);
    EXPECT_TRUE(IsLogNull(At(r.data, 1, 1)));
    EXPECT_EQ(At(r.data, 2, 0), -999.5f);
    EXPECT_EQ(At(r.data, 2, 1), -1234.0f);
}

TEST(LasReader, RowsComeOutByIncreasingIndex)
{
    struct Case {
        const char* data;
        std::vector<float> depths;
        std::vector<float> gr;
        bool warned;
    };
    // A falling index is turned round without a warning, since logs are often recorded upwards.
    // Equal neighbours, as in 101, 101, 102, still count as monotonic. Only a change of direction
    // makes the reader sort and warn.
    const Case cases[] = {
        {"100 1 0\n101 2 0\n102 3 0\n", {100, 101, 102}, {1, 2, 3}, false},
        {"102 3 0\n101 2 0\n100 1 0\n", {100, 101, 102}, {1, 2, 3}, false},
        {"101 1 0\n101 2 0\n102 3 0\n", {101, 101, 102}, {1, 2, 3}, false},
        // Not monotonic: sorted, and rows with the same index keep their order.
        {"100 1 0\n102 2 0\n101 3 0\n102 4 0\n", {100, 101, 102, 102}, {1, 3, 2, 4}, true},
    };
    for (const Case& c : cases) {
        const LasResult r = Read(kV + kW + kC + "~A\n" + c.data);
        ASSERT_TRUE(r.ok) << Messages(r);
        EXPECT_EQ(Depths(r.data), c.depths) << c.data;
        EXPECT_EQ(Column(r.data, 0), c.gr) << c.data;
        // Searches for the one phrase instead of counting warnings, so other warnings about these
        // rows do not affect the result.
        EXPECT_EQ(Messages(r).find("not monotonic") != std::string::npos, c.warned) << Messages(r);
    }
    const LasResult r = Read(kV + kW + kC + "~A\n100 1 0\n102 2 0\n101 3 0\n");
    std::vector<std::string> sorted;
    for (const LoadMessage& w : r.warnings)
        if (w.text.find("monotonic") != std::string::npos) sorted.push_back(w.Format());
    EXPECT_EQ(sorted, std::vector<std::string>{"w.las:24: the index is not monotonic; rows sorted by index"});
}

TEST(LasReader, ATimeChannelGivesEachRowItsTime)
{
    // The mnemonic is in lower case to show that a time channel is recognised whatever its case,
    // while the column keeps the spelling of the file.
    const std::string c = "~C\n DEPT.M :\n GR.GAPI :\n twt.MS : two-way time\n";
    const LasResult r = Read(kV + kW + c + "~A\n100 10 1200.5\n101 11 -999.25\n");
    ASSERT_TRUE(r.ok) << Messages(r);
    ASSERT_EQ(r.data.columns.size(), 2u);
    EXPECT_EQ(r.data.columns[1].mnemonic, "twt"); // still a value column
    EXPECT_EQ(Elem(r.data, 0, 0), 1200.5f);
    EXPECT_EQ(At(r.data, 0, 1), 1200.5f);
    // A missing time leaves the row in place with its depth, unlike a missing index, which drops
    // the row.
    EXPECT_TRUE(IsLogNull(Elem(r.data, 1, 0)));
    EXPECT_EQ(Elem(r.data, 1, 1), 101.0f);
}

TEST(LasReader, ATimeIndexFillsTimeAndTakesDepthFromAChannel)
{
    // The index goes to the time element, and the DEPTH channel fills the depth element while it
    // stays a value column. Hence two columns, GR and DEPTH, and a depth of 1501 in the second
    // row.
    const LasResult withDepth =
        Read(kV + kW + "~C\n TIME.S :\n GR.GAPI :\n DEPTH.M :\n~A\n5 40 1500\n6 41 1501\n");
    ASSERT_TRUE(withDepth.ok) << Messages(withDepth);
    EXPECT_TRUE(withDepth.data.header.indexIsTime);
    EXPECT_EQ(withDepth.data.columns.size(), 2u);
    EXPECT_EQ(Elem(withDepth.data, 1, 0), 6.0f);
    EXPECT_EQ(Elem(withDepth.data, 1, 1), 1501.0f);

    const LasResult noDepth = Read(kV + kW + "~C\n ETIM.S :\n GR.GAPI :\n~A\n5 40\n6 41\n");
    ASSERT_TRUE(noDepth.ok) << Messages(noDepth);
    EXPECT_EQ(Elem(noDepth.data, 0, 0), 5.0f);
    // With no channel to take a depth from, the element is marked missing; the time index is not
    // copied into it.
    EXPECT_TRUE(IsLogNull(Elem(noDepth.data, 0, 1)));
}

TEST(LasReader, CommentsBlankLinesAndLineEndsAreAllTheSame)
{
    // Blank lines and comments stand before the first section, between sections and inside the
    // data, and one row is split by tabs with blanks around it. None of them may count as a row or
    // give a warning.
    const std::string lf = "\n# a comment\n\n" + kV + "   \n" + kW + "#MNEM.UNIT DATA : DESC\n" + kC +
                           "~A\n# inside the data\n100 1 2\n\n  101\t3\t4  \n102 5 6\n";
    // Rewrites each LF as the given line end, so that the variants differ in nothing else.
    auto with = [&](const std::string& eol) {
        std::string s;
        for (char ch : lf)
            s += ch == '\n' ? eol : std::string(1, ch);
        return s;
    };
    // The last variant also starts with a UTF-8 byte order mark, which has to be passed over
    // before the first line is looked at.
    for (const std::string& text : {lf, with("\r\n"), with("\r"), "\xEF\xBB\xBF" + with("\r\n")}) {
        const LasResult r = Read(text);
        ASSERT_TRUE(r.ok) << Messages(r);
        EXPECT_TRUE(r.warnings.empty()) << Messages(r);
        EXPECT_EQ(r.data.header.well, "W-1");
        EXPECT_EQ(Depths(r.data), (std::vector<float>{100, 101, 102}));
        EXPECT_EQ(Column(r.data, 1), (std::vector<float>{2, 4, 6}));
    }
}

TEST(LasReader, ALongFileWithOneKindOfLineEndReadsInOnePass)
{
    // With one kind of line end, a search for the other finds nothing and runs to the end of the
    // text. Repeated for each line of this text of about 4.3 MB, that would be 400,000 scans of
    // some 2 MB on average, or more than 800 billion bytes, far beyond the five seconds allowed.
    for (const char* eol : {"\r", "\n"}) {
        std::string text = kV + kW + kC + "~A\n";
        for (int r = 0; r < 400000; ++r)
            text += std::to_string(r) + " 1 2" + eol;
        const auto start = std::chrono::steady_clock::now();
        const LasResult r = Read(text);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ASSERT_TRUE(r.ok) << Messages(r);
        EXPECT_EQ(r.data.rowCount, 400000);
        EXPECT_LT(seconds, 5.0) << "rescanning for line ends is quadratic";
    }
}

TEST(LasReader, TextSamplesBecomeMissingWithOneWarning)
{
    const LasResult r = Read(kV + kW + kC + "~A\n100 abc 1\n101 2 1;5\n102 3 4\n");
    ASSERT_TRUE(r.ok) << Messages(r);
    EXPECT_TRUE(IsLogNull(At(r.data, 0, 0)));
    EXPECT_TRUE(IsLogNull(At(r.data, 1, 1)));
    ASSERT_EQ(r.warnings.size(), 1u) << Messages(r);
    EXPECT_EQ(r.warnings[0].Format(), "w.las:22: 2 non-numeric sample(s) read as missing");
}

TEST(LasReader, RowsWithoutAnIndexAreDroppedAndShortRowsPadded)
{
    // Three rows are irregular: one has the null value as its index and is dropped, one lacks its
    // last sample and gets a missing one, and one has a value too many, which is ignored. The log
    // is still read, with two warnings in all.
    const LasResult r = Read(kV + kW + kC + "~A\n100 1 2\n-999.25 5 5\n101 7\n102 8 9 10\n");
    ASSERT_TRUE(r.ok) << Messages(r);
    EXPECT_EQ(Depths(r.data), (std::vector<float>{100, 101, 102}));
    EXPECT_TRUE(IsLogNull(At(r.data, 1, 1)));
    EXPECT_EQ(At(r.data, 2, 1), 9.0f);
    EXPECT_EQ(r.warnings.size(), 2u) << Messages(r);
}

TEST(LasReader, HeaderLinesSplitAtTheFirstDotAndTheLastColon)
{
    // The data row has six values for the index and the five curves. The line without a dot
    // therefore defines no curve; if it did, the columns behind it would shift.
    const LasResult r = Read(kV + kW +
                             "~C\n DEPT.M : depth\n RES .OHMM 07 120 44 : deep: induction\n no dot here\n"
                             " SFLU. : a\n sflu.OHMM : b\n SFLU.OHMM : c\n .X : unnamed\n~A\n1 2 3 4 5 6\n");
    ASSERT_TRUE(r.ok) << Messages(r);
    ASSERT_EQ(r.data.columns.size(), 5u);
    EXPECT_EQ(r.data.columns[0].mnemonic, "RES");
    EXPECT_EQ(r.data.columns[0].unit, "OHMM");
    // The text between the two colons, "deep", belongs to the value part, so the description is
    // only what follows the last colon.
    EXPECT_EQ(r.data.columns[0].description, "induction");
    // Repeated mnemonics are numbered so that each stays addressable.
    EXPECT_EQ(r.data.columns[1].mnemonic, "SFLU:1");
    // Mnemonics are compared with their case here, so "sflu" is no repeat of "SFLU" and gets no
    // number.
    EXPECT_EQ(r.data.columns[2].mnemonic, "sflu");
    EXPECT_EQ(r.data.columns[3].mnemonic, "SFLU:2");
    EXPECT_EQ(r.data.columns[4].mnemonic, "UNKNOWN");
    std::vector<int> skipped;
    for (const LoadMessage& w : r.warnings)
        if (w.text.find("skipped") != std::string::npos) skipped.push_back(w.line);
    EXPECT_EQ(skipped, std::vector<int>{20}) << Messages(r);
}

TEST(LasReader, Version12TakesTheWellNameFromTheDescription)
{
    // In LAS 1.2 the text before the colon on these lines is a label and the value follows it,
    // while STRT, STOP and NULL keep their value in front. The # in both names shows that it
    // starts a comment only at the beginning of a line.
    const LasResult r = Read(
        "~V\n VERS. 1.2: CWLS\n WRAP. NO:\n~W\n STRT.M 1.0:\n STOP.M 2.0:\n NULL. -999.25:\n"
        " WELL. WELL: ANY ET AL #12\n COMP. COMPANY: # ANY OIL\n~C\n DEPT.M:\n GR.GAPI:\n~A\n1 5\n2 6\n");
    ASSERT_TRUE(r.ok) << Messages(r);
    EXPECT_EQ(r.data.header.version, "1.2");
    EXPECT_EQ(r.data.header.well, "ANY ET AL #12");
    EXPECT_EQ(r.data.header.company, "# ANY OIL");
    EXPECT_EQ(r.data.header.start, 1.0);
}

TEST(LasReader, BadInputGivesOneMessageWithFileAndLine)
{
    const std::string a = "~A\n100 1 2\n";
    struct Case {
        std::string text;
        const char* message;
    };
    // Messages about the file as a whole carry no line number; the others name the line where
    // reading stopped or the section at fault. The texts with NUL bytes are given an explicit
    // length, because a plain literal would end at the first NUL. The last two cases end without a
    // line end, so their short last row counts as cut off and is an error, where a short row with
    // a line end is padded.
    const Case cases[] = {
        {"", "w.las: not a LAS file: it has no ~ sections"},
        {"# only\n\n# comments\n", "w.las: not a LAS file: it has no ~ sections"},
        {"LASF\x01\x02", "w.las: a LiDAR point-cloud file (LASF), not a LAS well log"},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "w.las: not a LAS file: it holds binary data"},
        {std::string("\xFF\xFE~\0V\0", 6),
         "w.las:1: no ~A section, and the file ends without a line end in the ~V section (line 1): "
         "it may have been cut short"},
        {"DEPTH,GR\n100,1\n", "w.las:1: not a LAS file: it does not start with a ~ section"},
        {"# note\n~W\n", "w.las:2: no ~A section and no curves to read"},
        {"~V\n VERS. 2.0 :\n WRAP. YES : wrapped\n", "w.las:3: no ~A section and no curves to read"},
        {kV + kW, "w.las:16: no ~A section and no curves to read"},
        {kV + kW + " UWI. 100/1",
         "w.las:17: no ~A section, and the file ends without a line end in the ~WELL section (line 4): "
         "it may have been cut short"},
        {kV + kW + kC + "~A\n# only a comment\n-999.25 1 2\n", "w.las:21: the ~A section holds no data rows"},
        {kV + kW + kC + "~A\n100 1 2\n101 1", "w.las:23: truncated data row: 2 of 3 values"},
        {kV + kW + kC + "~A\n100 1 2\n101", "w.las:23: truncated data row: 1 of 3 values"},
    };
    for (const Case& c : cases) {
        const LasResult r = Read(c.text);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(r.error.Format(), c.message) << c.text;
    }
}

TEST(LasReader, FileErrorsNameTheFileAndTheCause)
{
    const LasResult missing = LasReader::ReadFile("/nonexistent/w.las");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error.Format(), "/nonexistent/w.las: cannot open the file: No such file or directory");

    // On Linux a folder can be opened for reading and only the read fails, so this case has its
    // own message instead of the system's.
    const LasResult folder = LasReader::ReadFile("/tmp");
    EXPECT_FALSE(folder.ok);
    EXPECT_EQ(folder.error.Format(), "/tmp: cannot read the file: it is a folder");
}

// The largest amount of memory this process has held, in bytes.
long PeakMemory()
{
    // Linux gives ru_maxrss in kilobytes, hence the 1024. It is a high-water mark for the life of
    // the process and never falls, so a test takes the difference of two calls.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024L;
}

// A sparse file of 2 GB holds nothing but NUL bytes: it is told from its
// first kilobytes, before a buffer for all of it is made.
TEST(LasReader, ABinaryFileIsRefusedBeforeItIsRead)
{
    // mkstemp writes the final name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char name[] = "/tmp/telvan-sparse-XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    // Setting the length without writing makes the file sparse: it takes almost no disk space and
    // its bytes read as NUL. The result is checked only after unlink, since a failing ASSERT
    // returns at once and would leave the file behind.
    const bool sized = ftruncate(fd, 2LL << 30) == 0;
    close(fd);
    const long before = PeakMemory();
    const LasResult r = LasReader::ReadFile(name);
    const long grown = PeakMemory() - before;
    unlink(name);
    ASSERT_TRUE(sized);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error.Format(), std::string(name) + ": not a LAS file: it holds binary data");
    // The bound of 64 MB is far below the 2 GB of the file, so a buffer for all of it, once
    // filled, could not pass.
    EXPECT_LT(grown, 64L << 20) << "the read took " << grown / (1 << 20) << " MB more";
}

/// The process's peak resident memory in bytes since ResetPeak, or -1
/// when the system cannot reset it.
long ResetPeak()
{
    // Writing 5 to clear_refs sets the kernel's peak for this process back to its present resident
    // size. The stream is closed before it is tested, because buffered output may reach the
    // kernel, and fail, only at that point.
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.close();
    return clear ? 0 : -1;
}
// Reads the VmHWM line, the peak resident size in kilobytes. The offset 6 skips the label and its
// colon, and atol passes over the blanks and stops at the unit. It gives -1 when there is no such
// line.
long PeakSinceReset()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6) * 1024L;
    return -1;
}

// A large file is read a window at a time and each window parsed into the
// table before the next is read: the load holds the table and a window or
// two, never the whole text beside the table.
TEST(LasReader, ALargeFileIsReadInWindowsBesideItsTable)
{
    char name[] = "/tmp/telvan-windows-XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);
    {
        // The inner block ends before anything is measured: that flushes and closes the stream, so
        // the file has its full size, and releases the string of rows, which would otherwise be
        // held during the load.
        std::ofstream out(name, std::ios::binary);
        out << kV << kW << kC << "~A\n";
        std::string rows;
        for (int r = 0; r < 600000; ++r)
            rows += std::to_string(100000 + r) + ".2500      1234.5678      -12.3456789   \n";
        out << rows;
    }
    const size_t file = std::filesystem::file_size(name);
    constexpr long kWindow = 2L << 20;
    LasReadOptions options;
    options.windowBytes = kWindow;
    if (ResetPeak() != 0) GTEST_SKIP() << "this system cannot reset the peak of a process's memory";
    const long before = PeakSinceReset();
    LasResult r = LasReader::ReadFile(name, options);
    const long peak = PeakSinceReset() - before;
    unlink(name);
    ASSERT_TRUE(r.ok) << Messages(r);
    ASSERT_EQ(r.data.rowCount, 600000);
    const long table = static_cast<long>(r.data.table.capacity() * sizeof(float));
    // Each row is 47 bytes of text, about 28.2 million in all, and becomes five floats, or 12
    // million bytes of table. The limit adds four windows of 2 MB and 4 MB of slack, about 24.6
    // million bytes together, so a load that held the whole text would exceed it even without the
    // table.
    EXPECT_LT(peak, table + 4 * kWindow + (4L << 20))
        << "a file of " << file / (1 << 20) << " MB and its table of " << table / (1 << 20) << " MB took "
        << peak / (1 << 20) << " MB";
}

// A file cut short between the look at its data and the reading of it is
// refused with what happened, not read as the rows that were left.
TEST(LasReader, AFileCutShortWhileItIsReadSaysSo)
{
    char name[] = "/tmp/telvan-cut-XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    std::string text = kV + kW + kC + "~A\n";
    for (int r = 0; r < 20000; ++r)
        text += std::to_string(100 + r) + " 1.5 2.5\n";
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // LasFileText is given an open descriptor and the size at opening, and it reports through
    // these messages, which supply the file name. The test keeps the descriptor and closes it
    // after the last read.
    LasMessages messages("cut.las");
    LasFileText file(fd, text.size(), 4096, 2, messages);
    const bool head = file.ReadHead(4096);
    // The order matters: the survey lays out the windows while the file is whole, starting at the
    // first byte after the ~A line, and only then is the file cut to half. The last window reaches
    // to the end of the original text, which is gone by the time it is read.
    const bool surveyed = file.Survey(text.find("~A\n") + 3);
    const bool cut = ftruncate(fd, static_cast<off_t>(text.size() / 2)) == 0;
    std::string_view window;
    const bool read = file.Read(file.Windows().size() - 1, window);
    close(fd);
    unlink(name);
    // The steps are checked together after close and unlink, so that a failure in one of them does
    // not leave the file behind.
    ASSERT_TRUE(written && head && surveyed && cut);
    EXPECT_FALSE(read);
    EXPECT_EQ(messages.Error().Format(), "cut.las: the file was cut short while it was read: it is " +
                                             std::to_string(text.size() / 2) + " bytes now, " +
                                             std::to_string(text.size()) + " when it was opened");
}

TEST(LasReader, AFileLargerThanAllowedIsRefusedWithItsSize)
{
    char name[] = "/tmp/telvan-large-XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    const std::string text = kV + kW + kC + "~A\n100 1 2\n101 3 4\n102 5 6\n";
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    LasReadOptions options;
    options.maxFileBytes = 100;
    const LasResult refused = LasReader::ReadFile(name, options);
    // The limit is inclusive: a file of exactly maxFileBytes is still read.
    options.maxFileBytes = text.size();
    const LasResult read = LasReader::ReadFile(name, options);
    unlink(name);
    ASSERT_TRUE(written);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error.Format(), std::string(name) +
                                          ": the file is too large to read: " + std::to_string(text.size()) +
                                          " bytes (0.0 GB), more than 100 bytes (0.0 GB)");
    EXPECT_TRUE(read.ok) << Messages(read);
}

TEST(LasReader, MessagesShowControlCharactersEscaped)
{
    // Control characters become visible escapes, so that a message cannot change the state of a
    // terminal. That covers ESC, BEL, DEL and the two-byte U+009B, and the file name as well as
    // the text. Other UTF-8 characters pass unchanged.
    const LoadMessage m{"w\x1b.las", 3, "WELL \"\x1b[31m\x07\x7f\xc2\x9b\" disagrees; \xe6\xb5\x8b stays"};
    EXPECT_EQ(m.Format(), "w\\x1B.las:3: WELL \"\\x1B[31m\\x07\\x7F\\u009B\" disagrees; \xe6\xb5\x8b stays");
}

// A value of megabytes is quoted by its first characters only, so that a
// message stays one readable line; a cut never splits a UTF-8 character.
TEST(LasReader, MessagesQuoteAShortPrefixOfAnyValue)
{
    const std::string big(1 << 20, '9');
    const std::string junk = "x" + std::string(1 << 20, 'y');
    const std::string head = "~V\n VERS. 2.0 :\n WRAP. NO :\n";
    const std::string well = "~W\n STRT.M 100 :\n STOP.M 101 :\n NULL. -999.25 :\n";
    const std::string data = "~A\n100 1\n101 2\n";
    const std::string curves = "~C\n DEPT.M :\n GR.GAPI :\n";
    // Each channel name is a digit followed by a megabyte of nines, which keeps the eight names
    // distinct. The message about text channels lists them, so this checks a list of long names
    // and not just a single long value.
    std::string las3 = "~V\n VERS. 3.0 :\n~W\n NULL. -999.25 :\n~Log_Definition\n DEPT.M : {F}\n";
    for (int c = 0; c < 8; ++c)
        las3 += " " + std::to_string(c) + big + ". : {S}\n";
    las3 += "~Log_Data\n100,a,b,c,d,e,f,g,h\n";
    // The character is three bytes long, so a cut at a fixed number of bytes could fall inside
    // one.
    std::string utf8;
    for (int i = 0; i < 100000; ++i)
        utf8 += "\xE6\xB5\x8B";
    struct Case {
        std::string text;
        std::string message; ///< what the message is, up to where the value is cut
    };
    const Case cases[] = {
        {head + "~W\n STEP.M " + junk + " :\n" + curves + data, "w.las:5: STEP value \"xyyy"},
        {"~V\n VERS. " + junk + " :\n WRAP. NO :\n" + well + curves + data,
         "w.las:2: unknown LAS version \"x"},
        {"~V\n VERS. 2.0 :\n WRAP. " + junk + " :\n" + well + curves + data, "w.las:3: WRAP \"x"},
        {"~V\n VERS. 3.0 :\n DLM. " + junk + " :\n" + well + curves + data, "w.las:3: DLM \"x"},
        {head + well + "~C\n DEPT.M :\n " + junk + ". :\n " + junk + ". :\n~A\n100 1 2\n",
         "w.las:11: mnemonic xyyy"},
        {head + well + curves + "~A" + junk + "\n", "w.las:11: the ~Axyyy"},
        {head + well + curves + data + "~A" + junk + "\n",
         "w.las:11: the file holds 2 runs (~A at line 11, ~Axyyy"},
        {las3, "w.las:15: text channels (0999"},
        {"~V\n VERS. 2.0 :\n WRAP. " + utf8 + " :\n" + well + curves + data, "w.las:3: WRAP \"\xE6\xB5\x8B"},
    };
    for (const Case& c : cases) {
        const LasResult r = Read(c.text);
        // Some of these texts are refused and others only warned about, so the error joins the
        // warnings. Exactly one message must begin with the expected prefix; it must then be
        // short, contain an ellipsis and be valid UTF-8.
        std::vector<LoadMessage> all = r.warnings;
        if (!r.ok) all.push_back(r.error);
        std::vector<std::string> quoting;
        for (const LoadMessage& m : all)
            if (m.Format().rfind(c.message, 0) == 0) quoting.push_back(m.Format());
        ASSERT_EQ(quoting.size(), 1u) << c.message << "\n" << Messages(r).substr(0, 2000);
        const std::string& m = quoting.front();
        EXPECT_LT(m.size(), 400u) << m.substr(0, 400);
        EXPECT_NE(m.find("\u2026"), std::string::npos) << m.substr(0, 400);
        EXPECT_TRUE(LasText::IsUtf8(m)) << m.substr(0, 400);
    }
}

TEST(LasReader, ShortRowsCannotMultiplyTheFileSize)
{
    // 20,000 channels and rows of one value each: padding every row would
    // need gigabytes for a file of a few hundred kilobytes.
    std::string text = kV + kW + "~C\n";
    // C0 is the index, which leaves 19,999 value columns and a stride of 20,002. At four bytes a
    // float, 100,000 padded rows would take about 8 GB, from a text of about 800 KB.
    for (int c = 0; c < 20000; ++c)
        text += "C" + std::to_string(c) + ".U :\n";
    text += "~A\n";
    for (int r = 0; r < 100000; ++r)
        text += std::to_string(r) + "\n";
    const LasResult r = Read(text);
    ASSERT_FALSE(r.ok);
    EXPECT_NE(r.error.text.find("too many data rows with fewer than 20000 values"), std::string::npos)
        << r.error.Format();
    EXPECT_GT(r.error.line, 20000);
}

// Cut, duplicated and overwritten bytes of a good file: every outcome is a
// result (data or one error), never a crash or a hang.
TEST(LasReader, DamagedTextNeverCrashes)
{
    const std::string good = kV + kW + kC + "~A\n100 1 2\n101 3 4\n102 5 6\n";
    // A xorshift generator with a fixed seed makes the same sequence of numbers in each run, so a
    // failure can be repeated. The seed must not be zero, because the generator would then give
    // nothing but zeros.
    std::uint64_t state = 12345;
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    const char junk[] = "~.: \n\r\t#-9eE+0AVWCP\xEF\xBB\xBF";
    for (int i = 0; i < 3000; ++i) {
        std::string text = good;
        const int edits = 1 + static_cast<int>(next() % 6);
        // An edit can leave the text empty, by an erase or by a resize to 0. The loop stops there,
        // since the next position would be taken modulo zero.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const size_t at = next() % text.size();
            switch (next() % 4) {
            case 0:
                text.erase(at, next() % 40);
                break;
            case 1:
                text.insert(at, text.substr(next() % text.size(), next() % 40));
                break;
            case 2:
                // The - 1 leaves out the NUL that ends the literal, so only the listed bytes are
                // written.
                text[at] = junk[next() % (sizeof junk - 1)];
                break;
            default:
                text.resize(at);
                break;
            }
        }
        const LasResult r = Read(text);
        if (r.ok) {
            // A log without rows is a header without a data section, and says so.
            if (r.data.rowCount == 0) {
                ASSERT_NE(Messages(r).find("the log has no rows"), std::string::npos) << text;
            }
            // Whatever the damage, an accepted log must have a table of exactly rows times stride,
            // because the accessors compute their offsets from that without looking at the size.
            ASSERT_EQ(r.data.table.size(), static_cast<size_t>(r.data.rowCount * r.data.Stride()));
        } else {
            ASSERT_FALSE(r.error.text.empty()) << text;
        }
    }
}

// --- the public sample files -------------------------------------------------

TEST(LasFiles, Sample20LoadsTurnedRound)
{
    TELVAN_REQUIRE_SHARED(dir, "las", "2.0_sample_2.0.las");
    const LasResult r = LasReader::ReadFile(dir / "2.0_sample_2.0.las");
    ASSERT_TRUE(r.ok) << Messages(r);
    EXPECT_EQ(r.data.header.well, "AAAAA_2");
    EXPECT_EQ(r.data.header.company, "ANY OIL COMPANY INC.");
    // The header keeps the negative step of the file although the rows are turned to run by
    // increasing depth. The sign of the step therefore does not tell the order of the table.
    EXPECT_EQ(r.data.header.step, -0.125);
    ASSERT_EQ(r.data.columns.size(), 7u);
    EXPECT_EQ(r.data.columns[0].mnemonic, "DT");
    EXPECT_EQ(r.data.columns[6].mnemonic, "ILD");
    ASSERT_EQ(r.data.rowCount, 3);
    EXPECT_EQ(Depths(r.data), (std::vector<float>{1669.75f, 1669.875f, 1670.0f}));
    EXPECT_EQ(At(r.data, 0, 1), 2550.0f); // RHOB
    EXPECT_EQ(At(r.data, 2, 5), 110.2f);  // ILM
    EXPECT_EQ(At(r.data, 1, 6), 105.6f);  // ILD
}

TEST(LasFiles, MinimalSampleAndItsLineEndVariants)
{
    TELVAN_REQUIRE_SHARED(dir, "las", "2.0_sample_2.0_minimal.las", "2.0_sample_2.0_tab_dlm.las",
                          "2.0_sample_2.0_universal_newline.las");
    const LasResult minimal = LasReader::ReadFile(dir / "2.0_sample_2.0_minimal.las");
    ASSERT_TRUE(minimal.ok) << Messages(minimal);
    ASSERT_EQ(minimal.data.columns.size(), 7u);
    EXPECT_EQ(minimal.data.columns[6].mnemonic, "SP");
    ASSERT_EQ(minimal.data.rowCount, 2);
    EXPECT_EQ(Depths(minimal.data), (std::vector<float>{634.875f, 635.0f}));
    EXPECT_EQ(At(minimal.data, 0, 0), 2256.0f);
    EXPECT_FLOAT_EQ(At(minimal.data, 1, 6), 123.4f);

    // The same log with tabs, and with CR and CRLF line ends.
    for (const char* name : {"2.0_sample_2.0_tab_dlm.las", "2.0_sample_2.0_universal_newline.las"}) {
        const LasResult r = LasReader::ReadFile(dir / name);
        ASSERT_TRUE(r.ok) << Messages(r);
        EXPECT_EQ(r.data.rowCount, 3) << name;
        EXPECT_EQ(r.data.columns.size(), 7u) << name;
        EXPECT_EQ(At(r.data, 0, 0), 123.45f) << name;
    }
}

TEST(LasFiles, Version12SampleAndALongFile)
{
    TELVAN_REQUIRE_SHARED(dir, "las", "1.2_sample.las", "autodepthindex_point_one_inch.las");
    const LasResult v12 = LasReader::ReadFile(dir / "1.2_sample.las");
    ASSERT_TRUE(v12.ok) << Messages(v12);
    EXPECT_EQ(v12.data.header.well, "ANY ET AL OIL WELL #12");
    EXPECT_EQ(v12.data.rowCount, 3);

    const LasResult longFile = LasReader::ReadFile(dir / "autodepthindex_point_one_inch.las");
    ASSERT_TRUE(longFile.ok) << Messages(longFile);
    // written in tenths of an inch, 890160 to 986904, and kept in feet
    const WellLogHeader& h = longFile.data.header;
    EXPECT_EQ(h.indexUnit, "FT");
    EXPECT_EQ(h.indexUnitRead, ".1IN");
    // From 890160 to 986904 in steps of 12 there are 96744 / 12 = 8062 steps, hence 8063 rows. A
    // foot is 120 tenths of an inch, so 890160 becomes 7418 ft and the step of 12 becomes 0.1 ft.
    // Start and stop stay as logged, upwards, while the rows run downwards.
    ASSERT_EQ(longFile.data.rowCount, 8063);
    EXPECT_FLOAT_EQ(Elem(longFile.data, 0, 1), 7418.0f);
    EXPECT_FLOAT_EQ(At(longFile.data, 0, 0), 0.8662f);
    EXPECT_FLOAT_EQ(Elem(longFile.data, 8062, 1), 8224.2f);
    EXPECT_DOUBLE_EQ(h.start, 8224.2);
    EXPECT_DOUBLE_EQ(h.stop, 7418);
    EXPECT_DOUBLE_EQ(h.step, -0.1);
    EXPECT_TRUE(longFile.warnings.empty()) << Messages(longFile);
}

TEST(LasFiles, FilesThatCannotBeReadSayWhy)
{
    TELVAN_REQUIRE_SHARED(dir, "las", "missing_a_section.las", "not_a_las_file.las");
    struct Case {
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {"missing_a_section.las", ":20: the ~ASCII section holds no data rows"},
        {"not_a_las_file.las", ":1: not a LAS file: it does not start with a ~ section"},
    };
    for (const Case& c : cases) {
        const std::string path = (dir / c.name).string();
        const LasResult r = LasReader::ReadFile(path);
        EXPECT_FALSE(r.ok) << c.name;
        // A message starts with the path as it was passed to ReadFile, folder included.
        EXPECT_EQ(r.error.Format(), path + c.message);
    }
}

TEST(LasFiles, AWellLogLoadsItsSourceFile)
{
    TELVAN_REQUIRE_SHARED(dir, "las", "2.0_sample_2.0.las", "missing_a_section.las");
    CWellLog log;
    log.SetSourcePath((dir / "2.0_sample_2.0.las").c_str());
    ASSERT_TRUE(log.LoadData()) << log.GetLastError().Format();
    EXPECT_TRUE(log.IsLoaded());
    EXPECT_EQ(log.GetRowCount(), 3);
    // The lookup ignores case and counts value columns without the index: DT is 0 and RHOB is 1.
    EXPECT_EQ(log.GetCvi("rhob"), 1);
    float top = 0, bottom = 0;
    ASSERT_TRUE(log.GetDepthRange(top, bottom));
    EXPECT_EQ(top, 1669.75f);
    EXPECT_EQ(bottom, 1670.0f);
    // 1669.8 lies between the rows at 1669.75 and 1669.875 and gives the first of them, so a depth
    // need not match a row exactly.
    EXPECT_EQ(log.GetIndexOfDepth(1669.8f), 0);
    EXPECT_EQ(log.GetHeader().well, "AAAAA_2");

    log.SetSourcePath((dir / "missing_a_section.las").c_str());
    // A failed load replaces the last error but leaves the earlier log in place: the three rows
    // and the well name are still those of the first file.
    EXPECT_FALSE(log.LoadData());
    EXPECT_EQ(log.GetLastError().line, 20);
    EXPECT_EQ(log.GetRowCount(), 3);
    EXPECT_EQ(log.GetHeader().well, "AAAAA_2");
}

} // namespace
