// The reading rules that the public files do not reach, on logs built here.

#include "host/welllog/LogNull.h"
#include "host/welllog/las/LasReader.h"
#include "tests/host/welllog/las/LasListing.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::string kV = "~VERSION INFORMATION\n VERS. 2.0 : CWLS\n WRAP. NO : one line per step\n";
// The range 100 to 102 by 1 is what the data must match to read without a disagreement warning;
// tests with other depths rely on that warning or ignore it.
const std::string kW = "~WELL INFORMATION\n STRT.M 100.0 : START\n STOP.M 102.0 : STOP\n STEP.M 1.0 : STEP\n"
                       " NULL. -999.25 : NULL VALUE\n WELL. W-1 : WELL\n";
// Three curves give an index and two value columns: DEPT is the index, GR is column 0 and DT is
// column 1.
const std::string kC = "~CURVE INFORMATION\n DEPT.M : depth\n GR.GAPI : gamma ray\n DT.US/F : sonic\n";

// The name "w.las" opens the formatted messages, so expected texts such as "w.las:17: ..." depend
// on it.
LasResult Read(const std::string& text, int threads = 0)
{
    LasReadOptions options;
    options.threads = threads;
    return LasReader::ReadText(text, "w.las", options);
}

// Value columns follow three leading elements in each row, of which 0 holds the time and 1 the
// depth. With two value columns, column 1 of a row is its element 4. Neither row nor column is
// checked against the table's size.
float At(const WellLogData& d, int row, int column)
{
    return d.table[static_cast<size_t>(row * d.Stride() + 3 + column)];
}

std::vector<float> Column(const WellLogData& d, int column)
{
    std::vector<float> out;
    for (int r = 0; r < d.rowCount; ++r)
        out.push_back(At(d, r, column));
    return out;
}

// Unlike Column, this counts from the start of the row, so it reaches the axes: 0 for time, 1 for
// depth.
std::vector<float> Element(const WellLogData& d, int e)
{
    std::vector<float> out;
    for (int r = 0; r < d.rowCount; ++r)
        out.push_back(d.table[static_cast<size_t>(r * d.Stride() + e)]);
    return out;
}

// Matches a piece of the wording in any one warning, so a check with it passes whatever other
// warnings are there.
bool Warned(const LasResult& r, const char* part)
{
    for (const LoadMessage& w : r.warnings)
        if (w.text.find(part) != std::string::npos) return true;
    return false;
}

TEST(LasRules, EverySpellingOfAMissingValueIsTheMissingSample)
{
    const char* const missing[] = {"-999.25", "-999.2500", "-999", "-9999",  "9999.25",
                                   "-99999",  "NaN",       "nan",  "INF",    "-INF",
                                   "-",       "--",        "ERR",  "(null)", "-1.#IND"};
    for (const char* token : missing) {
        // The token stands in the GR field of the first row only. The header declares -999.25 as
        // its NULL, so the other spellings must be recognised without being declared.
        const LasResult r = Read(kV + kW + kC + "~A\n100 " + token + " 5\n101 7 -2550\n102 9999 0\n");
        ASSERT_TRUE(r.ok) << token << "\n" << Listing(r);
        EXPECT_TRUE(IsLogNull(At(r.data, 0, 0))) << token;
        EXPECT_FALSE(Warned(r, "non-numeric")) << token << ": a missing value is not text";
        // Numbers that only look like missing values stay numbers.
        EXPECT_EQ(At(r.data, 1, 1), -2550.0f);
        // The match is not by resemblance: 9999.25 and -9999 are missing values, yet a plain 9999
        // is a sample.
        EXPECT_EQ(At(r.data, 2, 0), 9999.0f);
        EXPECT_EQ(At(r.data, 2, 1), 0.0f);
    }
}

// Rows must move as units when the order is reversed. The missing DT written beside depth 103 ends
// up in row 1, and the 10 written beside 105 in row 3.
TEST(LasRules, ADecreasingLogIsTurnedRoundWithItsRowsWhole)
{
    const LasResult r = Read(kV + kW + kC + "~A\n105 1 10\n104 2 20\n103 3 -999.25\n102 4 40\n");
    ASSERT_TRUE(r.ok) << Listing(r);
    EXPECT_EQ(Element(r.data, 1), (std::vector<float>{102, 103, 104, 105}));
    EXPECT_EQ(Column(r.data, 0), (std::vector<float>{4, 3, 2, 1}));
    EXPECT_TRUE(IsLogNull(At(r.data, 1, 1)));
    EXPECT_EQ(At(r.data, 3, 1), 10.0f);
    EXPECT_FALSE(Warned(r, "monotonic"));
    // The header keeps the file's order; the data's range wins.
    EXPECT_EQ(r.data.header.start, 105.0);
    EXPECT_EQ(r.data.header.stop, 102.0);
    EXPECT_EQ(r.data.header.step, -1.0);
}

// Both ends and the spacing are taken from the rows: 200 to 201 in two steps gives 0.5, although
// the header says 100, 102 and 1. Each replaced value brings its own warning, at the line of the
// header that holds it.
TEST(LasRules, TheDataWinsOverAHeaderRangeThatDisagrees)
{
    const LasResult r = Read(kV + kW + kC + "~A\n200 1 1\n200.5 2 2\n201 3 3\n");
    ASSERT_TRUE(r.ok) << Listing(r);
    EXPECT_EQ(r.data.header.start, 200.0);
    EXPECT_EQ(r.data.header.stop, 201.0);
    EXPECT_EQ(r.data.header.step, 0.5);
    // The whole list is compared, so an extra warning or a changed order fails as well as a wrong
    // wording.
    std::vector<std::string> got;
    for (const LoadMessage& w : r.warnings)
        got.push_back(w.Format());
    EXPECT_EQ(got,
              (std::vector<std::string>{
                  "w.las:5: STRT 100 disagrees with the data, whose first index is 200; the data's is used",
                  "w.las:6: STOP 102 disagrees with the data, whose last index is 201; the data's is used",
                  "w.las:7: STEP 1 disagrees with the data, whose spacing is 0.5; the data's is used"}));

    // Spacings of 1, 1 and 2 have no single step, which the header expresses as 0.
    const LasResult irregular = Read(kV + kW + kC + "~A\n100 1 1\n101 2 2\n102 3 3\n104 4 4\n");
    EXPECT_EQ(irregular.data.header.step, 0.0);
    EXPECT_TRUE(Warned(irregular, "spacing is irregular"));
}

TEST(LasRules, TimeAndDepthComeFromTheIndexOrAChannel)
{
    struct Case {
        const char* curves;
        bool timeIndex;
        std::vector<float> times;
        std::vector<float> depths;
    };
    // Marks an axis that the log does not supply; such an axis is filled with the missing sample
    // rather than left at zero.
    const float N = LOG_NULL_VALUE;
    const Case cases[] = {
        {" TIME.S :\n GR.GAPI :\n DEPTH.M :\n", true, {5, 6}, {1500, 1501}},
        {" ETIM.MIN :\n GR.GAPI :\n X.M :\n", true, {5, 6}, {N, N}},
        // The unit decides before the name: ETIM in metres is a depth.
        {" ETIM.M :\n GR.GAPI :\n X.M :\n", false, {N, N}, {5, 6}},
        {" DEPT.FT :\n GR.GAPI :\n TWT.MS :\n", false, {1500, 1501}, {5, 6}},
        {" MD.M :\n GR.GAPI :\n TIME.S :\n", false, {1500, 1501}, {5, 6}},
    };
    for (const Case& c : cases) {
        // The first curve is the index, with values 5 and 6, and the third carries 1500 and 1501.
        // In the TIME.S case the index becomes the time and DEPTH.M supplies the depth; X.M has a
        // length unit but no depth name, so it supplies nothing.
        const LasResult r = Read(kV + "~W\n NULL. -999.25 :\n~C\n" + c.curves + "~A\n5 40 1500\n6 41 1501\n");
        ASSERT_TRUE(r.ok) << c.curves << Listing(r);
        EXPECT_EQ(r.data.header.indexIsTime, c.timeIndex) << c.curves;
        const std::vector<float> t = Element(r.data, 0), d = Element(r.data, 1);
        for (size_t i = 0; i < 2; ++i) {
            // Comparing bytes demands the very bit pattern of the missing sample, however that
            // value behaves under floating-point comparison.
            EXPECT_EQ(std::memcmp(&t[i], &c.times[i], sizeof(float)), 0) << c.curves << " time " << t[i];
            EXPECT_EQ(std::memcmp(&d[i], &c.depths[i], sizeof(float)), 0) << c.curves << " depth " << d[i];
        }
        // A channel copied to an axis is not removed: GR and the third curve remain as the two
        // value columns.
        EXPECT_EQ(r.data.columns.size(), 2u) << "the other axis stays a value column";
    }
}

// A unit of length decides for depth whatever the index is called, and each
// the depth units know is one; without one a time's name makes it a time.
// Inches and tenths of an inch are kept in feet, the unit as written beside.
TEST(LasRules, EveryUnitOfLengthMakesTheIndexADepth)
{
    const struct {
        const char* unit;
        bool time;
        const char* kept = nullptr; ///< the unit kept, when it is not the one written
        float depth = 5;            ///< of the first row, written 5
    } cases[] = {
        {"M", false},
        {"METRES", false},
        {"F", false},
        {"FT", false},
        {"FEET", false},
        {"USFT", false},
        {"IN", false, "FT", 5.0f / 12},
        {".1IN", false, "FT", 5.0f / 120},
        {"0.1IN", false, "FT", 5.0f / 120},
        {"CM", false},
        {"MM", false},
        {"DM", false},
        {"KM", false},
        {"S", true},
        {"MS", true},
        {"XYZ", true},
        {"", true},
    };
    // The index is named TIME throughout, so only its unit can turn it into a depth.
    for (const auto& c : cases) {
        const std::string curves = std::string(" TIME.") + c.unit + " :\n GR.GAPI :\n";
        const LasResult r = Read(kV + "~W\n NULL. -999.25 :\n~C\n" + curves + "~A\n5 40\n6 41\n");
        ASSERT_TRUE(r.ok) << curves << Listing(r);
        const WellLogHeader& h = r.data.header;
        EXPECT_EQ(h.indexIsTime, c.time) << curves;
        EXPECT_EQ(h.indexUnit, c.kept ? c.kept : c.unit);
        // The unit as written is recorded only when it was converted; otherwise this field stays
        // empty.
        EXPECT_EQ(h.indexUnitRead, c.kept ? c.unit : "");
        // Picks the axis that the index went to. For inches, 5 becomes 5/12 = 0.4167 feet, and for
        // tenths of an inch 5/120 = 0.04167 feet.
        EXPECT_FLOAT_EQ(r.data.table[c.time ? 0 : 1], c.depth) << curves;
    }
}

TEST(LasRules, ACommaDecimalMarkIsDecidedForTheWholeFile)
{
    // One value written "123,42" makes every comma between digits a decimal mark.
    const LasResult comma = Read(kV + kW + kC + "~A\n100 1.5 2\n101 123,42 3,5\n102 -0,25 4\n");
    // The row "101 123,42 3,5" must yield three values, not five, and the points in 1.5 remain
    // decimal marks beside the commas.
    ASSERT_TRUE(comma.ok) << Listing(comma);
    EXPECT_EQ(Column(comma.data, 0), (std::vector<float>{1.5f, 123.42f, -0.25f}));
    EXPECT_EQ(Column(comma.data, 1), (std::vector<float>{2, 3.5f, 4}));
    EXPECT_TRUE(Warned(comma, "decimals with a comma"));
    EXPECT_FALSE(Warned(comma, "non-numeric"));

    // Commas that separate values, declared or not, are no decimal marks.
    const LasResult declared = Read("~V\n VERS. 3.0 :\n WRAP. NO :\n DLM. COMMA :\n" + kW + kC +
                                    "~A\n100,1,2\n101,,3\n102,\"a, b\",4\n");
    ASSERT_TRUE(declared.ok) << Listing(declared);
    // Three intact depths show that neither the empty field nor the quoted comma shifted or
    // dropped a row.
    EXPECT_EQ(Element(declared.data, 1), (std::vector<float>{100, 101, 102}));
    EXPECT_EQ(At(declared.data, 0, 0), 1.0f);
    EXPECT_TRUE(IsLogNull(At(declared.data, 1, 0))) << "an empty field is a missing value";
    EXPECT_TRUE(IsLogNull(At(declared.data, 2, 0))) << "a quoted text";
    EXPECT_EQ(At(declared.data, 2, 1), 4.0f) << "the comma inside quotes does not split";

    // No DLM line declares the comma here. "100,1,2" has to be split into three fields, and the
    // reader reports that it did so.
    const LasResult undeclared = Read(kV + kW + kC + "~A\n100,1,2\n101,3,4\n");
    ASSERT_TRUE(undeclared.ok) << Listing(undeclared);
    EXPECT_EQ(Column(undeclared.data, 1), (std::vector<float>{2, 4}));
    EXPECT_TRUE(Warned(undeclared, "separated by commas"));
}

// In wrapped data the index stands alone on its line and the values follow until the record has
// one for each curve, here nine counting the index. Line breaks inside a record carry no meaning,
// and a comment between records is not part of either.
TEST(LasRules, WrappedDataTakesEachIndexWithTheLinesAfterIt)
{
    std::string c = "~C\n DEPT.M :\n";
    for (int i = 1; i <= 8; ++i)
        c += " C" + std::to_string(i) + ".U :\n";
    const std::string v = "~V\n VERS. 2.0 :\n WRAP. YES :\n";
    // Eight values over three lines: 3, 3 and a last line with 2.
    const std::string data =
        "~A\n100.0\n 1 2 3\n 4 5 6\n 7 8\n# between records\n101.0\n 11 12 13\n 14 -999.25 16\n"
        " 17 18\n";
    const LasResult r = Read(v + "~W\n NULL. -999.25 :\n" + c + data);
    ASSERT_TRUE(r.ok) << Listing(r);
    EXPECT_TRUE(r.data.header.wrapped);
    ASSERT_EQ(r.data.rowCount, 2);
    EXPECT_EQ(Element(r.data, 1), (std::vector<float>{100, 101}));
    EXPECT_EQ(Column(r.data, 0), (std::vector<float>{1, 11}));
    EXPECT_EQ(Column(r.data, 7), (std::vector<float>{8, 18}));
    // Counting the index as apart, -999.25 is the fifth value of the second record, hence column
    // 4; a miscount across the line breaks would put it elsewhere.
    EXPECT_TRUE(IsLogNull(At(r.data, 1, 4)));
    EXPECT_TRUE(r.warnings.size() <= 1u) << Listing(r); // at most "no STRT, STOP, STEP"

    // A last record the file cuts short is refused; one it merely ends early is padded.
    const LasResult cut = Read(v + c + "~A\n100.0\n 1 2 3\n 4 5 6\n 7 8\n101.0\n 11 12");
    ASSERT_FALSE(cut.ok);
    EXPECT_EQ(cut.error.Format(), "w.las:19: truncated data row: 3 of 9 values");
    // The same text with a final line end is accepted. The record has 11 and 12 in columns 0 and
    // 1, and columns 2 onward are padded with missing samples.
    const LasResult shortRecord = Read(v + c + "~A\n100.0\n 1 2 3\n 4 5 6\n 7 8\n101.0\n 11 12\n");
    ASSERT_TRUE(shortRecord.ok) << Listing(shortRecord);
    EXPECT_EQ(shortRecord.data.rowCount, 2);
    EXPECT_TRUE(IsLogNull(At(shortRecord.data, 1, 2)));
    EXPECT_TRUE(Warned(shortRecord, "1 data row(s) without 9 values"));
}

/// UTF-16 of ASCII text plus one "º" (U+00BA), big- or little-endian.
std::string Utf16(const std::string& ascii, bool bigEndian, bool bom)
{
    // Without the byte order mark the reader has only the pattern of zero bytes to tell UTF-16 and
    // its byte order by.
    std::string out = bom ? (bigEndian ? std::string("\xFE\xFF") : std::string("\xFF\xFE")) : std::string();
    for (unsigned char ch : ascii) {
        // ASCII and U+00BA both lie below U+0100, so the high byte is zero throughout and only the
        // low byte changes for "@". "A" becomes 00 41 big-endian or 41 00 little-endian.
        const char hi = ch == '@' ? '\0' : '\0', lo = ch == '@' ? '\xBA' : static_cast<char>(ch);
        out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return out;
}

TEST(LasRules, Utf16AndWindows1252ReadAsTheSameText)
{
    // "@" stands for "º" in the well name.
    const std::string ascii =
        kV + "~W\n NULL. -999.25 :\n WELL. N@1 : WELL\n" + kC + "~A\n100 1 2\n101 3 4\n";
    // The literal is split because a hex escape takes every hex digit after it: written in one
    // piece, "\xBA1" would swallow the 1.
    const std::string utf8 = "N\xC2\xBA"
                             "1";
    std::string w1252 = ascii;
    // The same character is one byte, BA, in Windows-1252 but two, C2 BA, in UTF-8. The lone byte
    // makes the text invalid as UTF-8.
    w1252[w1252.find('@')] = '\xBA';
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"UTF-16 BE with a BOM", Utf16(ascii, true, true)},
        {"UTF-16 BE without a BOM", Utf16(ascii, true, false)},
        {"UTF-16 LE with a BOM", Utf16(ascii, false, true)},
        {"UTF-16 LE without a BOM", Utf16(ascii, false, false)},
        {"Windows-1252", w1252},
    };
    for (const Case& c : cases) {
        const LasResult r = Read(c.text);
        ASSERT_TRUE(r.ok) << c.what << "\n" << Listing(r);
        EXPECT_EQ(r.data.header.well, utf8) << c.what;
        EXPECT_EQ(Column(r.data, 1), (std::vector<float>{2, 4})) << c.what;
        // The comparison yields true for the Windows-1252 case alone, so the UTF-16 cases must not
        // give that warning.
        EXPECT_EQ(Warned(r, "Windows-1252"), c.text == w1252) << c.what;
    }
}

TEST(LasRules, Las30ReadsTheLogDataSetAndKeepsTheOthersAsText)
{
    const std::string text =
        "~Version\n VERS. 3.0 : CWLS LAS 3.0\n WRAP. NO :\n DLM. COMMA :\n"
        "~Well\n STRT.M 10 :\n STOP.M 11 :\n STEP.M 1 :\n NULL. -999.25 :\n WELL. W3 : WELL\n"
        "~Log_Parameter\n BHT.DEGC 35.5 : Bottom hole temperature {F} | Run[1]\n"
        "~Log_Definition\n DEPT.M : depth {F}\n LITH. : lithology {S}\n ARR[1].ms : echo {AF}\n"
        " ARR[2].ms : echo {AF}\n"
        "~Tops_Definition\n TOP.M : top {F}\n NAME. : name {S}\n"
        "~Tops_Data | Tops_Definition\n 10.5,Viking\n"
        "~Log_Data | Log_Definition\n10,\"SAND, FINE\",1.5,2.5\n11,SHALE,-999.25,3.5\n"
        "~Other_Data | Other_Definition\n 1,2\n";
    const LasResult r = Read(text);
    ASSERT_TRUE(r.ok) << Listing(r);
    const WellLogData& d = r.data;
    EXPECT_EQ(d.header.version, "3.0");
    ASSERT_EQ(d.columns.size(), 3u);
    EXPECT_EQ(d.columns[0].mnemonic, "LITH");
    EXPECT_EQ(d.columns[0].format, "S");
    EXPECT_EQ(d.columns[1].mnemonic, "ARR[1]");
    EXPECT_EQ(d.columns[2].mnemonic, "ARR[2]");
    EXPECT_EQ(Element(d, 1), (std::vector<float>{10, 11}));
    // The table holds numbers, so a text channel keeps its column but reads as missing samples.
    EXPECT_TRUE(IsLogNull(At(d, 0, 0)));
    EXPECT_EQ(At(d, 0, 1), 1.5f);
    EXPECT_TRUE(IsLogNull(At(d, 1, 1)));
    EXPECT_EQ(At(d, 1, 2), 3.5f);
    ASSERT_EQ(d.header.parameters.size(), 1u);
    EXPECT_EQ(d.header.parameters[0].value, "35.5");
    // The braces and the part after the bar are taken off the description and kept apart, as the
    // format F and the association Run[1].
    EXPECT_EQ(d.header.parameters[0].format, "F");
    EXPECT_EQ(d.header.parameters[0].association, "Run[1]");
    for (const char* kept : {"~Tops_Definition", "10.5,Viking", "~Other_Data | Other_Definition"})
        EXPECT_NE(d.header.otherText.find(kept), std::string::npos) << kept;
    EXPECT_FALSE(Warned(r, "non-numeric")) << "a declared text channel is not counted as stray text";
    EXPECT_TRUE(Warned(r, "text channels (LITH)"));
}

TEST(LasRules, MissingSectionsAreToleratedWithSensibleDefaults)
{
    // No ~C: the columns take their names from the ~A line, or UNKNOWN:n.
    const LasResult titled = Read(kV + kW + "~A DEPTH GR DT\n100 1 2\n101 3 4\n102 5 6\n");
    ASSERT_TRUE(titled.ok) << Listing(titled);
    EXPECT_EQ(titled.data.header.indexMnemonic, "DEPTH");
    // The first title on the ~A line names the index, so DT, the third title, is value column 1.
    EXPECT_EQ(titled.data.columns[1].mnemonic, "DT");

    const LasResult unnamed = Read(kV + kW + "~C\n~A\n100 1 2\n101 3 4\n102 5 6\n");
    ASSERT_TRUE(unnamed.ok) << Listing(unnamed);
    EXPECT_EQ(unnamed.data.header.indexMnemonic, "UNKNOWN:1");
    ASSERT_EQ(unnamed.data.columns.size(), 2u);
    // The numbering counts curves from 1 and includes the index, so value column 1 is the third
    // curve.
    EXPECT_EQ(unnamed.data.columns[1].mnemonic, "UNKNOWN:3");
    EXPECT_TRUE(Warned(unnamed, "named UNKNOWN:1 to UNKNOWN:3"));

    // A header without data is a log without rows.
    const LasResult header = Read(kV + kW + kC);
    ASSERT_TRUE(header.ok) << Listing(header);
    EXPECT_EQ(header.data.rowCount, 0);
    EXPECT_EQ(header.data.columns.size(), 2u);
    EXPECT_EQ(header.data.header.well, "W-1");
    std::vector<std::string> got;
    for (const LoadMessage& w : header.warnings)
        got.push_back(w.Format());
    // The text has 13 lines, and the message stands at the last of them, where a data section
    // could still have followed.
    EXPECT_EQ(
        got, std::vector<std::string>{"w.las:13: no ~A section: a header without data, the log has no rows"});
}

// LAS 1.2 puts a label before the colon and the content after it, the reverse of 2.0. The COMP
// line has nothing after its colon, so its value side is used even in 1.2. The UWI line has only
// the label, which must give an empty UWI in 1.2 but is taken as the value in 2.0.
TEST(LasRules, Las12TakesTheWellInformationFromTheDescriptionSide)
{
    struct Case {
        const char* version;
        const char* well;
        const char* company;
        const char* uwi;
    };
    const std::string w = "~W\n NULL. -999.25:\n WELL. WELL: ANY ET AL #12\n COMP. ACME OIL:\n"
                          " UWI . UNIQUE WELL ID:\n";
    const Case cases[] = {
        {" VERS. 1.2: CWLS\n", "ANY ET AL #12", "ACME OIL", ""},
        // Without VERS, 1.2's labels on the value side say how to read it.
        {"", "ANY ET AL #12", "ACME OIL", ""},
        {" VERS. 2.0: CWLS\n", "WELL", "ACME OIL", "UNIQUE WELL ID"},
    };
    for (const Case& c : cases) {
        const LasResult r = Read(std::string("~V\n") + c.version + " WRAP. NO:\n" + w + kC + "~A\n1 2 3\n");
        ASSERT_TRUE(r.ok) << Listing(r);
        EXPECT_EQ(r.data.header.well, c.well) << c.version;
        EXPECT_EQ(r.data.header.company, c.company) << c.version;
        EXPECT_EQ(r.data.header.uwi, c.uwi) << c.version;
    }
}

/// A long log with the things that warn spread through it.
std::string LongLog(int rows)
{
    std::string text = kV + kW + kC + "~A\n";
    for (int r = 0; r < rows; ++r) {
        // A single depth of 3 among values from 1000 up breaks the order in the middle of the
        // text.
        const int depth = r == rows / 2 ? 3 : 1000 + r; // one row out of order
        if (r % 5000 == 17) text += "# a comment in the data\n\n";
        if (r % 7001 == 3) text += "-999.25 1 2\n"; // no index: dropped
        text += std::to_string(depth) + (r % 3001 == 5 ? " abc " : " 1.25 ") + std::to_string(r % 97) + "\n";
        // This extra row has two of three values; its depth ends in .5, so it falls between its
        // neighbours and does not disturb the order.
        if (r % 9000 == 8) text += std::to_string(depth) + ".5 7\n"; // short: padded
    }
    return text;
}

// Splitting the work must not show in the result: samples, row count, and the wording, counts and
// line numbers of the messages are held against a read with one thread.
TEST(LasRules, ThreadsReadExactlyWhatOneThreadReads)
{
    const std::string text = LongLog(120000);
    // Guards the test itself: a text that shrank would leave little to divide among the threads.
    ASSERT_GT(text.size(), 1500000u);
    const LasResult one = Read(text, 1);
    ASSERT_TRUE(one.ok) << Listing(one);
    for (int threads : {2, 3, 8}) {
        const LasResult many = Read(text, threads);
        ASSERT_TRUE(many.ok) << Listing(many);
        EXPECT_EQ(many.data.rowCount, one.data.rowCount) << threads;
        EXPECT_TRUE(many.data.table == one.data.table) << threads;
        EXPECT_EQ(Listing(many), Listing(one)) << threads << " threads";
    }
    // The warnings count what is in the text, at the lines where it first is.
    EXPECT_TRUE(Warned(one, "the index is not monotonic")) << Listing(one);
    EXPECT_NE(Listing(one).find("w.las:18: 18 data row(s) without an index value dropped"), std::string::npos)
        << Listing(one);
    EXPECT_NE(Listing(one).find("w.las:21: 40 non-numeric sample(s) read as missing"), std::string::npos)
        << Listing(one);
}

/// Everything a read yields, as text: the messages, the header as info
/// would need it, the sections kept as text.
std::string Everything(const LasResult& r)
{
    // Samples are not compared through this text; callers compare the tables separately.
    std::string s = Listing(r);
    const WellLogHeader& h = r.data.header;
    s += h.version + "|" + h.well + "|" + h.indexMnemonic + "|" + std::to_string(h.start) + "|" +
         std::to_string(h.stop) + "|" + std::to_string(h.step) + "|" + h.otherText + "|";
    for (const WellLogChannel& c : r.data.columns)
        s += c.mnemonic + "." + c.unit + " ";
    return s + std::to_string(r.data.rowCount);
}

// A large file is read a window at a time, the windows cut between lines;
// what comes of it is what the same text read whole gives, for every kind
// of line end, with the sections after the data, a header longer than a
// window, wrapped data, a file cut off in a row, and windows from a few
// bytes to more than the file.
TEST(LasRules, AFileReadInWindowsGivesWhatItsTextGives)
{
    const std::string log = LongLog(30000);
    // Rewrites each "\n" as the given line end, leaving the content alone, so the variants differ
    // only in how lines are closed.
    auto lineEnds = [](std::string text, const char* end) {
        std::string out;
        for (char c : text)
            out += c == '\n' ? std::string(end) : std::string(1, c);
        return out;
    };
    // The remarks push ~CURVE and ~A far beyond the small windows, so the header has to be
    // gathered over many of them.
    std::string longHeader = kV + kW + "~Other\n";
    for (int i = 0; i < 3000; ++i)
        longHeader += " a remark of the logging engineer, number " + std::to_string(i) + "\n";
    longHeader += kC + "~A\n100 1 2\n101 3 4\n";
    std::string wrapped = "~V\n VERS. 2.0 :\n WRAP. YES :\n~W\n NULL. -999.25 :\n" + kC + "~A\n";
    for (int r = 0; r < 3000; ++r)
        wrapped += std::to_string(100 + r) + "\n 1.5\n 2.5\n";
    // The decimal comma applies to the file as a whole, so windows must agree on it as a read of
    // the full text does.
    std::string comma = kV + kW + kC + "~A\n";
    for (int r = 0; r < 3000; ++r)
        comma += std::to_string(100 + r) + " 1,5 2,25\n";
    // The cases include a second ~A, end-of-file marks, a last row without its line end, and a
    // comment line of 20000 bytes, which alone is longer than the two smallest windows.
    const std::string texts[] = {
        log,
        lineEnds(log, "\r\n"),
        lineEnds(log, "\r"),
        "\xEF\xBB\xBF" + log + "~Other\n after the data\n",
        log + "~A\n100 1 2\n",
        log + "\x1A\x1A",
        log + "1000 1",
        longHeader,
        wrapped,
        comma,
        std::string(kV + kW + kC + "~A\n") + std::string(20000, '#') + "\n" +
            log.substr(log.find("~A\n") + 3),
    };
    // mkstemp replaces the X's in place and creates the file, so the array must be writable and
    // the name is unique to this run.
    char name[] = "/tmp/telvan-windows-XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);
    for (size_t t = 0; t < std::size(texts); ++t) {
        // The stream is a temporary, destroyed at the end of this statement; that flushes and
        // closes the file before it is read.
        std::ofstream(name, std::ios::binary | std::ios::trunc) << texts[t];
        // Read under the file's own name, since messages begin with the name and are compared word
        // for word.
        const LasResult whole = LasReader::ReadText(texts[t], name);
        for (unsigned long long window : {64ull, 1000ull, 65536ull, 1ull << 18, 1ull << 30})
            for (int threads : {1, 3}) {
                LasReadOptions options;
                options.windowBytes = window;
                options.threads = threads;
                const LasResult read = LasReader::ReadFile(name, options);
                ASSERT_EQ(Everything(read), Everything(whole)) << "text " << t << ", window " << window;
                EXPECT_TRUE(read.data.table == whole.data.table) << "text " << t << ", window " << window;
            }
    }
    // Damaged copies of a log: cut, repeated and overwritten bytes, "~" and
    // line ends among them, read whole and in windows alike.
    std::uint64_t state = 4321;
    // A xorshift generator with a fixed start, so a failing mutant comes up again on each run of
    // the same build. The state must not be zero, or it would stay zero.
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    const std::string good = LongLog(4000);
    const char junk[] = "~.: \n\r\t#-9eE+0AVWCP,\x1A";
    for (int i = 0; i < 150; ++i) {
        std::string text = good;
        // The bound is drawn anew before each edit, so a text gets at least one edit and at most
        // eight. The check for an empty text protects the remainder by text.size() below.
        for (int e = 0; e < 1 + static_cast<int>(next() % 8) && !text.empty(); ++e) {
            const size_t at = next() % text.size();
            switch (next() % 4) {
            case 0:
                text.erase(at, next() % 400);
                break;
            case 1:
                text.insert(at, text.substr(next() % text.size(), next() % 400));
                break;
            case 2:
                // The array's closing zero byte is left out of the choice.
                text[at] = junk[next() % (sizeof junk - 1)];
                break;
            default:
                // Cuts at most 300 bytes off the end. The log is tens of thousands of bytes long
                // and eight edits remove at most 399 each, so the subtraction cannot go below
                // zero.
                text.resize(std::max(at, text.size() - 300));
                break;
            }
        }
        std::ofstream(name, std::ios::binary | std::ios::trunc) << text;
        const LasResult whole = LasReader::ReadText(text, name);
        LasReadOptions options;
        // Windows of 2048 to 6143 bytes are well below the size of the text, so each mutant is
        // read in several pieces.
        options.windowBytes = 2048 + next() % 4096;
        const LasResult read = LasReader::ReadFile(name, options);
        ASSERT_EQ(Everything(read), Everything(whole))
            << "mutant " << i << ", window " << options.windowBytes;
        ASSERT_TRUE(read.data.table == whole.data.table) << "mutant " << i;
    }
    unlink(name);
}

TEST(LasRules, ADosEndOfFileMarkEndsTheText)
{
    // The mark follows a complete last line. Taken as data it would be a cut or non-numeric row,
    // so three rows and no warnings show that it was dropped.
    const LasResult r = Read(kV + kW + kC + "~A\n100 1 2\n101 3 4\n102 5 6\n\x1A");
    ASSERT_TRUE(r.ok) << Listing(r);
    EXPECT_EQ(r.data.rowCount, 3);
    EXPECT_TRUE(r.warnings.empty()) << Listing(r);
}

TEST(LasRules, AFileCutShortIsRefusedWhereItEnds)
{
    const std::string good = kV + kW + kC + "~A\n100 1 2\n101 3 4\n102 5 6\n";
    struct Case {
        size_t keep;
        const char* message;
    };
    const Case cases[] = {
        {good.size() - 3, "w.las:17: truncated data row: 2 of 3 values"},
        {good.find(" DT.US/F") + 4,
         "w.las:13: no ~A section, and the file ends without a line end in the ~CURVE section (line 10): "
         "it may have been cut short"},
        {good.find("~A") + 2, "w.las:14: the ~A section holds no data rows"},
    };
    for (const Case& c : cases) {
        const LasResult r = Read(good.substr(0, c.keep));
        ASSERT_FALSE(r.ok) << c.keep;
        EXPECT_EQ(r.error.Format(), c.message);
    }
}

// A file without a data section may be whole: its last line lacks only
// its line end, and its data may lie in sections that are kept as text (a
// LAS 3.0 data set other than the log, or lines under a bare "~"). The
// message says where the file ends and what it holds, and claims no more.
TEST(LasRules, AFileWithoutADataSectionIsToldWhatItHolds)
{
    // Twelve lines, the last without its line end. There is no log definition, so no curves are
    // known, which is why adding the line end still leaves an error.
    const std::string phase = "~Version\n VERS. 3.0 :\n WRAP. NO :\n~Well\n NULL. -999.25 :\n WELL. P-1 :\n"
                              "~Phase_Definition\n DEPT.M : depth {F}\n RHO.G/CC : density {F}\n"
                              "~Phase_data_RMDATA | Phase_Definition\n1000,2.5\n1001,2.6";
    // Here kC does define curves. Once the last line is closed, the file passes as a header
    // without rows, and the lines under the bare "~" are reported but not read as samples.
    const std::string bare = kV + kW + kC + "~\n100 1 2\n101 3 4";
    const std::string phaseKept =
        "; kept as text, not read as data: ~Phase_Definition (line 7), ~Phase_data_RMDATA (line 10)";
    struct Case {
        std::string text;
        bool ok;
        std::string message; ///< the error, or the last warning
    };
    const Case cases[] = {
        {phase, false,
         "w.las:12: no ~Log_Data or ~A section, and the file ends without a line end in the "
         "~Phase_data_RMDATA "
         "section (line 10): it may have been cut short" +
             phaseKept},
        {phase + "\n", false, "w.las:12: no ~Log_Data or ~A section and no curves to read" + phaseKept},
        {bare, false,
         "w.las:16: no ~A section, and the file ends without a line end in the section that line 14 opens "
         "with "
         "a bare \"~\": it may have been cut short; kept as text, not read as data: a bare \"~\" (line 14)"},
        {bare + "\n", true,
         "w.las:16: no ~A section: a header without data, the log has no rows; kept as text, not read as "
         "data: "
         "a bare \"~\" (line 14)"},
    };
    for (const Case& c : cases) {
        const LasResult r = Read(c.text);
        ASSERT_EQ(r.ok, c.ok) << Listing(r);
        // The note on the missing data section has to be the last warning; on failure the error is
        // compared instead.
        EXPECT_EQ(c.ok ? r.warnings.back().Format() : r.error.Format(), c.message) << Listing(r);
    }
    const LasResult kept = Read(bare + "\n");
    EXPECT_NE(kept.data.header.otherText.find("~\n100 1 2\n101 3 4\n"), std::string::npos)
        << kept.data.header.otherText;
}

} // namespace
