/*
 * Tests how a well log's header becomes the heading printed above a plot, first as content and
 * then as a drawn table. HeadingOf turns a WellLogHeader into a title and labelled rows.
 * LogHeading lays those rows out for a given width, reports its Height and draws itself at a
 * point. The content tests build headers by hand or read them from LAS text, then compare labels
 * and values as strings. The layout tests draw through a CDC onto a RecordingBackend and examine
 * the recorded texts and lines, taking Height as the measure of where the table must end.
 */
#include "app/paper/LogHeading.h"

#include "host/welllog/WellLogData.h"
#include "host/welllog/las/LasReader.h"
#include "platform/CDC.h"
#include "platform/RecordingBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Builds one header item from its mnemonic, unit and value, and leaves the fourth member empty, so
// the tables below show only what the rows are made from.
WellLogItem Item(const char* mnemonic, const char* unit, const char* value)
{
    return WellLogItem{mnemonic, unit, value, ""};
}

// A header as the field writes one: well items, elevations and mud in the
// parameters, some in the well section where older files put them.
WellLogHeader FullHeader()
{
    // Several tests rely on this header giving exactly 19 rows. An item added here that earns a
    // row of its own changes the expected label list and the row counts of the frame test.
    WellLogHeader h;
    h.well = "KESTREL-1";
    h.company = "Tarnwick Basin Petroleum Ltd.";
    h.field = "Kestrel";
    h.location = "Licence TB-17";
    // Province and country stay empty so that their rows have to come from the STAT and CTRY items
    // below, which is how "Northshire" reaches the heading.
    h.province = "";
    h.country = "";
    h.serviceCompany = "Corvane Logging Services";
    h.date = "14-SEP-2023";
    h.uwi = "TB17-0001-KS1-00";
    h.indexMnemonic = "DEPT";
    h.indexUnit = "M";
    h.start = 1500;
    h.stop = 2000.0244;
    h.step = 0.1524;
    // EKB stands in the well section while EGL stands among the parameters, so the two elevation
    // rows show that both lists are searched.
    h.wellItems = {Item("STAT", "", "Northshire"), Item("CTRY", "", "Elbonia"), Item("EKB", "M", "31.40")};
    // RM has its sample temperature in RMT, while RMF has no RMFT beside it, so one resistivity is
    // shown with a temperature and the other without. EDF holds a single space, which has to count
    // as empty.
    h.parameters = {Item("BHT", "DEGC", "78.0"),  Item("BS", "IN", "8.500"),   Item("MUD", "", "KCl polymer"),
                    Item("DFD", "G/C3", "1.18"),  Item("RM", "OHMM", "0.550"), Item("RMT", "DEGC", "22.0"),
                    Item("RMF", "OHMM", "0.420"), Item("EGL", "M", "24.80"),   Item("PDAT", "", "GL"),
                    Item("LMF", "", "KB"),        Item("EDF", "M", " ")};
    return h;
}

// Keeps the rows' order, so one comparison of the result covers missing, extra and misplaced rows.
std::vector<std::string> Labels(const HeadingContent& c)
{
    std::vector<std::string> labels;
    for (const HeadingRow& r : c.rows)
        labels.push_back(r.label);
    return labels;
}

// Returns the value of the first row with this label. An absent row gives "(none)" rather than an
// empty string, so a comparison can tell a row left out from a row with nothing in it.
std::string ValueOf(const HeadingContent& c, const std::string& label)
{
    for (const HeadingRow& r : c.rows)
        if (r.label == label) return r.value;
    return "(none)";
}

TEST(LogHeading, ShowsWhatTheHeaderHoldsInTheOrderAHeadingReadsAndNothingEmpty)
{
    const HeadingContent full = HeadingOf(FullHeader());
    EXPECT_EQ(full.title, "KESTREL-1");
    // Bit size and the mud rows come after the index although their items precede several others
    // in the header: the heading has its own order and does not follow the order of the items.
    const std::vector<std::string> expected = {"Company",
                                               "Field",
                                               "Location",
                                               "Province / state",
                                               "Country",
                                               "Service company",
                                               "Date",
                                               "UWI",
                                               "Elevation KB",
                                               "Elevation GL",
                                               "Permanent datum",
                                               "Log measured from",
                                               "Index",
                                               "Bit size",
                                               "Mud type",
                                               "Mud density",
                                               "Mud resistivity",
                                               "Mud filtrate resistivity",
                                               "Bottom-hole temperature"};
    EXPECT_EQ(Labels(full), expected) << "EDF is blank, API and the rest absent";
    EXPECT_EQ(ValueOf(full, "Province / state"), "Northshire");
    EXPECT_EQ(ValueOf(full, "Elevation KB"), "31.4 M");
    // The stop keeps all four decimals because the step, 0.1524, has four. A parameter with the
    // same number would be shortened to 2000.02.
    EXPECT_EQ(ValueOf(full, "Index"), "DEPT 1500 to 2000.0244 M");
    // RM 0.550 and RMT 22.0 merge into one row, each without its trailing zeros. RMT gets no row
    // of its own, as the label list above shows.
    EXPECT_EQ(ValueOf(full, "Mud resistivity"), "0.55 OHMM @ 22 DEGC");
    EXPECT_EQ(ValueOf(full, "Mud filtrate resistivity"), "0.42 OHMM") << "no sample temperature given";
    EXPECT_EQ(ValueOf(full, "Bottom-hole temperature"), "78 DEGC");

    // Only the index is filled in, so it must be the single row, and the missing well name must
    // leave the title empty instead of bringing in some substitute.
    WellLogHeader bare;
    bare.indexMnemonic = "DEPT";
    bare.indexUnit = "FT";
    bare.start = 100;
    bare.stop = 300;
    const HeadingContent minimal = HeadingOf(bare);
    EXPECT_TRUE(minimal.title.empty());
    // This has to stop the test on failure, because the next line reads the first row without
    // checking that it exists.
    ASSERT_EQ(minimal.rows.size(), 1u);
    EXPECT_EQ(minimal.rows[0].value, "DEPT 100 to 300 FT");
    EXPECT_TRUE(HeadingOf(WellLogHeader()).Empty());
    auto rec = std::make_shared<RecordingBackend>(100, 100, 96, true);
    CDC dc(rec);
    // An empty heading takes no room at all: neither the title's height nor the gap below the
    // table is counted.
    EXPECT_EQ(LogHeading(HeadingOf(WellLogHeader()), 500).Height(dc), 0);
}

// The index gives the header's own unit, and where it is not plain the
// symbol that the footer of every page writes for it.
TEST(LogHeading, TheIndexNamesItsUnitAsTheHeaderAndThePagesDo)
{
    // A plain unit is repeated as written, in its own case, so "m" does not become "M". Other
    // known units get their symbol in brackets, as "F" becomes "F (ft)". An unknown one such as
    // "XYZ" stands alone, blanks round a unit are dropped, and an empty unit leaves no trailing
    // space.
    const struct {
        const char* unit;
        const char* index;
    } cases[] = {
        {"M", "DEPT 1500 to 2000.0244 M"},
        {"m", "DEPT 1500 to 2000.0244 m"},
        {"FT", "DEPT 1500 to 2000.0244 FT"},
        {" ft ", "DEPT 1500 to 2000.0244 ft"},
        {"METRES", "DEPT 1500 to 2000.0244 METRES (m)"},
        {"F", "DEPT 1500 to 2000.0244 F (ft)"},
        {".1IN", "DEPT 1500 to 2000.0244 .1IN (0.1 in)"},
        {"0.1IN", "DEPT 1500 to 2000.0244 0.1IN (0.1 in)"},
        {"IN", "DEPT 1500 to 2000.0244 IN"},
        {"CM", "DEPT 1500 to 2000.0244 CM"},
        {"MM", "DEPT 1500 to 2000.0244 MM"},
        {"KM", "DEPT 1500 to 2000.0244 KM"},
        {"USFT", "DEPT 1500 to 2000.0244 USFT (US ft)"},
        {"XYZ", "DEPT 1500 to 2000.0244 XYZ"},
        {"", "DEPT 1500 to 2000.0244"},
    };
    for (const auto& c : cases) {
        WellLogHeader h = FullHeader();
        h.indexUnit = c.unit;
        // The quotes in the message make an empty or padded unit visible when a case fails.
        EXPECT_EQ(ValueOf(HeadingOf(h), "Index"), c.index) << '"' << c.unit << '"';
    }
}

// Reads LAS text and hands back its header alone. The check is an EXPECT because gtest's ASSERT
// macros work only in functions returning void; after a failed read the caller therefore goes on
// and its own comparisons may fail as well.
WellLogHeader ReadHeader(const std::string& text)
{
    LasResult r = LasReader::ReadText(text, "heading.las");
    EXPECT_TRUE(r.ok) << r.error.Format();
    return r.data.header;
}

// A Kansas survey file: the county, the coordinates and the run in the well
// section, elevations as KB and GL, a placeholder API and the null written
// as the UWI.
const char* const kKansas = "~Version Information\n"
                            " VERS.                  2.0 :   CWLS LOG ASCII STANDARD -VERSION 2.0\n"
                            " WRAP.                   NO :   ONE LINE PER DEPTH STEP\n"
                            "~Well Information Block\n"
                            " STRT.F              3200.0000 : START DEPTH\n"
                            " STOP.F              3201.0000 : STOP DEPTH\n"
                            " STEP.F                 0.5000 : STEP\n"
                            " NULL.                -999.2500 : NULL VALUE\n"
                            " COMP.   RAMP OIL COMPANY, INC. : COMPANY\n"
                            " WELL.         SCHMIDT TRUST 1-22 : WELL\n"
                            " FLD .               WILDCAT : FIELD\n"
                            " LOC .       SE NW NE 22-14S-21W : LOCATION\n"
                            " CNTY.                 TREGO : COUNTY\n"
                            " STAT.                KANSAS : STATE\n"
                            " CTRY.                   USA : COUNTRY\n"
                            " SRVC.     PIONEER ENERGY SERVICES : SERVICE COMPANY\n"
                            " DATE.             12-MAR-2014 : LOG DATE\n"
                            " UWI .               -999.25 : UNIQUE WELL ID\n"
                            " API .                  None : API NUMBER\n"
                            " LATI.DEG          38.8131450 : LATITUDE\n"
                            " LONG.DEG         -99.6288830 : LONGITUDE\n"
                            "~Curve Information Block\n"
                            " DEPT.F : Depth\n GR  .GAPI : Gamma Ray\n"
                            "~Parameter Information Block\n"
                            " RUN .                     1 : RUN NUMBER\n"
                            " KB  .F                 2267 : KELLY BUSHING\n"
                            " GL  .F                 2259 : GROUND LEVEL\n"
                            " TDD .F                 4250 : DEPTH DRILLER\n"
                            " TDL .F               4248.5 : DEPTH LOGGER\n"
                            " BHT .DEGF          118.0000 : BOTTOM HOLE TEMPERATURE\n"
                            " MUDD.LB/G          9.000001 : MUD WEIGHT\n"
                            " RM  .OHMM               N/A : MUD RESISTIVITY\n"
                            "~A\n3200.0 51.2\n3200.5 53.0\n3201.0 55.1\n";

// A service company's LAS 2.0 file: the depth reference, elevations,
// depths and casing in the ~Parameter section.
const char* const kService = "~Version\n VERS.  2.0 : CWLS\n WRAP.  NO : one line\n"
                             "~Well\n"
                             " STRT.M      1500.0000 : \n"
                             " STOP.M      1500.3048 : \n"
                             " STEP.M         0.1524 : \n"
                             " NULL.        -9999.00 : \n"
                             " COMP.  Tarnwick Basin Petroleum Ltd. : COMPANY\n"
                             " WELL.  KESTREL-2 : WELL\n"
                             " UWI .  -9999 : UNIQUE WELL ID\n"
                             "~Curve\n DEPT.M : \n GR.GAPI : \n"
                             "~Parameter\n"
                             " RUN .        2 : Run number\n"
                             " PDAT.       MSL : Permanent datum\n"
                             " EPD .M    0.000 : Elevation of permanent datum\n"
                             " APD .M   31.400 : Above permanent datum\n"
                             " LMF .        RT : Logging measured from\n"
                             " DREF.        RT : Depth reference\n"
                             " EREF.M   31.400 : Elevation of depth reference\n"
                             " EKB .M  123.00000 : Elevation kelly bushing\n"
                             " TDD .M   2015.000 : Total depth driller\n"
                             " TDL .M   2013.600 : Total depth logger\n"
                             " CSGS.IN    9.625 : Casing size\n"
                             " CSGD.M   812.000 : Casing depth driller\n"
                             " CSGL.M   811.700 : Casing depth logger\n"
                             " BS  .IN    8.500 : Bit size\n"
                             " TMAX.DEGC 81.2000 : Maximum recorded temperature\n"
                             " BHT .DEGC -9999.0 : Bottom hole temperature\n"
                             " RMT .DEGC  NONE : Mud sample temperature\n"
                             " RM  .OHMM  0.0550 : Mud resistivity\n"
                             "~A\n1500.0000 50\n1500.1524 51\n1500.3048 52\n";

// The expected rows also pin down what is absent. In the Kansas file the UWI equals the null
// value, the API is "None" and RM is "N/A", so none of them has a row. In the service file the BHT
// is the null value, and an RMT of "NONE" leaves the mud resistivity without a temperature. An
// elevation of 0.000 is a real reading and appears as "0 M". The coordinates keep their digits as
// written, while 9.000001 is shortened to 9.
TEST(LogHeading, ShowsTheDatumDepthsCasingAndPlaceOfRealHeadersAndNoPlaceholder)
{
    const struct {
        const char* name;
        const char* las;
        std::vector<std::pair<std::string, std::string>> rows; ///< in the heading's order
    } cases[] = {
        {"Kansas survey",
         kKansas,
         {{"Company", "RAMP OIL COMPANY, INC."},
          {"Field", "WILDCAT"},
          {"Location", "SE NW NE 22-14S-21W"},
          {"County", "TREGO"},
          {"Province / state", "KANSAS"},
          {"Country", "USA"},
          {"Latitude", "38.8131450 DEG"},
          {"Longitude", "-99.6288830 DEG"},
          {"Service company", "PIONEER ENERGY SERVICES"},
          {"Date", "12-MAR-2014"},
          {"Run number", "1"},
          {"Elevation KB", "2267 F"},
          {"Elevation GL", "2259 F"},
          {"Index", "DEPT 3200 to 3201 F (ft)"},
          {"Total depth, driller", "4250 F"},
          {"Total depth, logger", "4248.5 F"},
          {"Mud density", "9 LB/G"},
          {"Bottom-hole temperature", "118 DEGF"}}},
        {"service company",
         kService,
         {{"Company", "Tarnwick Basin Petroleum Ltd."},
          {"Run number", "2"},
          {"Elevation KB", "123 M"},
          {"Permanent datum", "MSL"},
          {"Elevation of permanent datum", "0 M"},
          {"Above permanent datum", "31.4 M"},
          {"Log measured from", "RT"},
          {"Depth reference", "RT"},
          {"Elevation of depth reference", "31.4 M"},
          {"Index", "DEPT 1500 to 1500.3048 M"},
          {"Total depth, driller", "2015 M"},
          {"Total depth, logger", "2013.6 M"},
          {"Casing size", "9.625 IN"},
          {"Casing depth, driller", "812 M"},
          {"Casing depth, logger", "811.7 M"},
          {"Bit size", "8.5 IN"},
          {"Mud resistivity", "0.055 OHMM"},
          {"Maximum recorded temperature", "81.2 DEGC"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HeadingContent heading = HeadingOf(ReadHeader(c.las));
        std::vector<std::pair<std::string, std::string>> rows;
        for (const HeadingRow& r : heading.rows)
            rows.emplace_back(r.label, r.value);
        // Comparing the whole list at once makes an unexpected row fail just as a missing or
        // misplaced one does.
        EXPECT_EQ(rows, c.rows);
    }
}

// A placeholder, whatever field or section it stands in, leaves its row
// out, and a reading taken at a placeholder temperature stands alone.
TEST(LogHeading, APlaceholderIsNoValue)
{
    // The null value is matched as a number, so "-999.2500" equals -999.25. The text "-999.25" is
    // hidden even when the file's null is -9999, but "-9999" is hidden only when it is the file's
    // own null. Words such as "None" match in either case and only as the whole text, so
    // "NONESUCH-1" is shown, and so is "0".
    const struct {
        const char* uwi;
        double null;
        bool shown;
    } uwis[] = {
        {"-999.25", -999.25, false}, {"-999.2500", -999.25, false}, {"-9999", -9999, false},
        {"-999.25", -9999, false},   {"None", -999.25, false},      {"NONE", -999.25, false},
        {"n/a", -999.25, false},     {"  ", -999.25, false},        {"-9999", -999.25, true},
        {"0", -999.25, true},        {"NONESUCH-1", -999.25, true}, {"05-195-22814", -999.25, true},
    };
    for (const auto& u : uwis) {
        WellLogHeader h = FullHeader();
        // The same text goes into two header fields and one parameter item, so the rule is tried
        // on both ways a value can arrive.
        h.uwi = u.uwi;
        h.api = u.uwi;
        h.nullValue = u.null;
        h.parameters.push_back(Item("RMFT", "DEGC", u.uwi));
        const HeadingContent c = HeadingOf(h);
        EXPECT_EQ(ValueOf(c, "UWI") != "(none)", u.shown) << '"' << u.uwi << "\" null " << u.null;
        EXPECT_EQ(ValueOf(c, "API") != "(none)", u.shown) << u.uwi;
        if (!u.shown) {
            // A placeholder in RMFT must drop only the temperature. The resistivity stays, and
            // without a dangling "@ n/a" after it.
            EXPECT_EQ(ValueOf(c, "Mud filtrate resistivity"), "0.42 OHMM") << u.uwi;
        }
    }
}

// A parameter's number is written as it is meant: at most six significant
// digits, never fewer than its whole part, without trailing zeros; a text
// stays as the header writes it.
TEST(LogHeading, ANumberIsWrittenAsMeantNotAsARawFloat)
{
    // For 2000.0244 six digits leave 2000.02, while 1234567.8 has seven digits before the point,
    // so they all stay and it rounds to 1234568. A negative zero loses its sign, an exponent is
    // written out, and a small number keeps six digits counted from its first non-zero one. "8
    // 1/2" is not a single number and is left alone.
    const struct {
        const char* written;
        const char* shown;
    } cases[] = {
        {"9.000001", "9"},        {"123.00000", "123"},
        {"0.550", "0.55"},        {"1.18", "1.18"},
        {"2000.0244", "2000.02"}, {"1234567.8", "1234568"},
        {"-0.000", "0"},          {"1.2E3", "1200"},
        {"+8.5", "8.5"},          {"0.000123456789", "0.000123457"},
        {"8 1/2", "8 1/2"},       {"12-1/4", "12-1/4"},
        {"9.6 PPG", "9.6 PPG"},
    };
    for (const auto& c : cases) {
        WellLogHeader h;
        h.parameters = {Item("DFD", "PPG", c.written)};
        // The unit is added here so that the table lists only the part under test.
        EXPECT_EQ(ValueOf(HeadingOf(h), "Mud density"), std::string(c.shown) + " PPG") << c.written;
    }
}

// The interval reads shallow to deep at the precision the step carries,
// also for a log recorded upwards; without a regular step at six digits.
TEST(LogHeading, TheIntervalReadsTopToBottomAtTheStepsPrecision)
{
    // With a step of 0.1524 the bounds round to four decimals, so 1500.0000001 reads 1500 and
    // 2000.02439999 reads 2000.0244. The longer step 0.0833333 still gives only four, as in
    // 1600.0833. A step of zero falls back to six significant digits, hence 1500.12. Whole numbers
    // keep all their digits, as 8901000 does.
    const struct {
        double start, stop, step;
        const char* index;
    } cases[] = {
        {1500, 2000.0244, 0.1524, "DEPT 1500 to 2000.0244 M"},
        {2000.0244, 1500, -0.1524, "DEPT 1500 to 2000.0244 M"},
        {1500.0000001, 2000.02439999, 0.1524, "DEPT 1500 to 2000.0244 M"},
        {3000, 1000, -0.5, "DEPT 1000 to 3000 M"},
        {1000.25, 1000.5, 0.25, "DEPT 1000.25 to 1000.5 M"},
        {1500, 1600.0833333, 0.0833333, "DEPT 1500 to 1600.0833 M"},
        {1500.123456789, 2000.024444, 0, "DEPT 1500.12 to 2000.02 M"},
        {8902000, 8901000, -5, "DEPT 8901000 to 8902000 M"},
    };
    for (const auto& c : cases) {
        WellLogHeader h;
        h.indexMnemonic = "DEPT";
        h.indexUnit = "M";
        h.start = c.start;
        h.stop = c.stop;
        h.step = c.step;
        EXPECT_EQ(ValueOf(HeadingOf(h), "Index"), c.index) << c.start << " " << c.stop << " " << c.step;
    }

    // an upward log as a file writes it: the reader keeps its STRT and STOP
    const std::string upward = "~V\n VERS. 2.0 :\n WRAP. NO :\n~W\n STRT.M 1500.3048 :\n"
                               " STOP.M 1500.0000 :\n STEP.M -0.1524 :\n NULL. -999.25 :\n"
                               " WELL. UP-1 :\n~C\n DEPT.M :\n GR.GAPI :\n"
                               "~A\n1500.3048 52\n1500.1524 51\n1500.0000 50\n";
    // The start read from this file is greater than its stop, so the order seen here is made by
    // HeadingOf, as in the cases above that set the two fields directly.
    EXPECT_EQ(ValueOf(HeadingOf(ReadHeader(upward)), "Index"), "DEPT 1500 to 1500.3048 M");
}

// Checks one table at two widths: its number of columns, its height, the outline round it and the
// texts within it.
TEST(LogHeading, IsABorderedTableAcrossThePlotsWidth)
{
    const HeadingContent content = HeadingOf(FullHeader());
    const struct {
        int width;
        int columns;
    } cases[] = {{600, 2}, {300, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const LogHeading heading(content, c.width);
        EXPECT_EQ(heading.Columns(), c.columns);
        // Rounds up, since a last line with a single cell still takes a full line: 19 rows in two
        // columns give (19 + 2 - 1) / 2 = 10 lines.
        const int lines = static_cast<int>((content.rows.size() + c.columns - 1) / c.columns);
        // The smallest height the table can have. The 1 is the pixel row of the closing rule, and
        // the gap is the blank space below it.
        const int oneLineEach =
            LogHeading::kTitleHeight + lines * LogHeading::kRowHeight + 1 + LogHeading::kGap;
        // The test keeps its own pointer to the backend, because what was drawn through the dc is
        // read back from there.
        auto rec = std::make_shared<RecordingBackend>(2000, 2000, 96, true);
        CDC dc(rec);
        // rows whose values run on take whole lines more
        const int height = heading.Height(dc);
        EXPECT_GE(height, oneLineEach);
        EXPECT_EQ((height - oneLineEach) % LogHeading::kRowHeight, 0);

        // The origin differs from zero, and differs in x and y, so a position that forgets the
        // origin or swaps its parts shows up in the checks below.
        heading.Draw(dc, POINT{10, 20});
        std::vector<std::string> texts;
        std::vector<DCRecord> lines2;
        for (const DCRecord& r : rec->Primitives()) {
            if (r.kind == DCRecord::Kind::Text) texts.push_back(r.text);
            if (r.kind == DCRecord::Kind::Polyline) lines2.push_back(r);
        }
        EXPECT_EQ(texts.front(), "KESTREL-1");
        for (const HeadingRow& row : content.rows)
            EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                                   [&](const std::string& t) {
                                       // A label that runs on is recorded as several texts, none
                                       // equal to the whole label. A text starting with its first
                                       // three letters is accepted as well, so "Bottom-hole" can
                                       // stand for "Bottom-hole temperature".
                                       return t == row.label || t.rfind(row.label.substr(0, 3), 0) == 0;
                                   }),
                      texts.end())
                << row.label;
        // the frame is drawn last, round the table's rectangle, its bottom
        // on the last line of cells
        ASSERT_GE(lines2.size(), 4u);
        // Height includes the gap and the closing rule's own pixel row, so both come off to reach
        // the y of that rule: a table from y 20 ends at 20 + height - gap - 1.
        const int bottom = 20 + height - LogHeading::kGap - 1;
        // The last four polylines are the top, right, bottom and left sides. The first gives both
        // its ends and the others only their far end, which makes five points that return to the
        // start. Anything drawn after the frame would shift these indices.
        const std::vector<POINT> frame = {
            lines2[lines2.size() - 4].points[0], lines2[lines2.size() - 4].points[1],
            lines2[lines2.size() - 3].points[1], lines2[lines2.size() - 2].points[1],
            lines2[lines2.size() - 1].points[1]};
        const std::vector<POINT> expected = {
            {10, 20}, {10 + c.width, 20}, {10 + c.width, bottom}, {10, bottom}, {10, 20}};
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(frame[i].x, expected[i].x) << rec->Listing();
            EXPECT_EQ(frame[i].y, expected[i].y);
        }
        // every cell's text stays inside the frame, and every value is
        // there whole, on one line or more, never cut with an ellipsis
        std::string drawn;
        for (const DCRecord& r : rec->Primitives())
            if (r.kind == DCRecord::Kind::Text) {
                EXPECT_GE(r.ref.x, 10) << r.text;
                EXPECT_LT(r.ref.y, bottom) << r.text;
                drawn += r.text + "\n";
            }
        // Removes the blanks from a value. A line break falls where a blank was, so a value and
        // the drawn text can be compared only once both have lost theirs.
        const auto joined = [&](const std::string& value) {
            std::string plain;
            for (char ch : value)
                if (ch != ' ') plain += ch;
            return plain;
        };
        // All texts are run together in drawing order. A value that spans lines is found only if
        // its lines are drawn one after another, with no text of another cell between them.
        std::string plainDrawn;
        for (char ch : drawn)
            if (ch != ' ' && ch != '\n') plainDrawn += ch;
        for (const HeadingRow& row : content.rows)
            EXPECT_NE(plainDrawn.find(joined(row.value)), std::string::npos) << row.value << "\n" << drawn;
    }
}

// Every cell's frame is whole: each rule runs the table's width, none lies
// one pen width from another (a double line), and the divider between the
// columns runs the table's depth, past the last row's cell too when a line
// has only one.
TEST(LogHeading, EveryCellsFrameIsWhole)
{
    // An odd and an even number of rows: with two columns, 19 rows leave the last line with one
    // cell and 20 fill it. The API number supplies the twentieth row.
    for (const size_t rows : {19u, 20u}) {
        WellLogHeader h = FullHeader();
        if (rows == 20) h.api = "15-195-22814";
        const HeadingContent content = HeadingOf(h);
        ASSERT_EQ(content.rows.size(), rows);
        for (const int width : {600, 300}) {
            SCOPED_TRACE(std::to_string(rows) + " rows, width " + std::to_string(width));
            const LogHeading heading(content, width);
            auto rec = std::make_shared<RecordingBackend>(2000, 2000, 96, true);
            CDC dc(rec);
            const int bottom = 20 + heading.Height(dc) - LogHeading::kGap - 1;
            heading.Draw(dc, POINT{10, 20});
            // the pixels each rule and divider covers, by its y or x
            std::map<int, std::set<int>> across, down;
            // Each polyline is split into its segments, and each segment is entered pixel by
            // pixel. The sets join a rule drawn in pieces and count a pixel drawn twice only once.
            for (const DCRecord& r : rec->Primitives()) {
                if (r.kind != DCRecord::Kind::Polyline) continue;
                for (size_t i = 1; i < r.points.size(); ++i) {
                    const POINT a = r.points[i - 1], b = r.points[i];
                    // The end pixel is left out, so a rule from x 10 to x 610 counts 600 pixels,
                    // the width of the table.
                    if (a.y == b.y)
                        for (int x = std::min(a.x, b.x); x < std::max(a.x, b.x); ++x)
                            across[a.y].insert(x);
                    if (a.x == b.x)
                        for (int y = std::min(a.y, b.y); y < std::max(a.y, b.y); ++y)
                            down[a.x].insert(y);
                }
            }
            // The map is sorted by y, so its last entry is the lowest rule, and that must lie
            // where Height says the table ends.
            ASSERT_EQ(across.rbegin()->first, bottom) << rec->Listing();
            // Starts well above the table, so the first rule, at y 20, has no close neighbour.
            int last = -100;
            for (const auto& [y, xs] : across) {
                EXPECT_EQ(xs.size(), static_cast<size_t>(width)) << "the rule at y " << y << " stops short";
                // Two rules must lie at least one row's height apart. Cells that each drew their
                // own border would leave rules one pixel apart and fail here.
                EXPECT_GE(y - last, LogHeading::kRowHeight) << "a double line at y " << y;
                last = y;
            }
            // Upright lines are checked only from below the title, which spans both columns and so
            // has no divider through it.
            const int bodyTop = 20 + LogHeading::kTitleHeight;
            const std::vector<int> full = {10, 10 + width};
            std::vector<int> dividers = full;
            // At width 600 the middle divider is expected at 10 + 300 = 310. With one column only
            // the two outer edges are checked.
            if (heading.Columns() == 2) dividers.push_back(10 + width / 2);
            for (const int x : dividers) {
                // Looking up an x with no line creates an empty set, so a missing divider fails at
                // its first pixel with the message below.
                const std::set<int>& ys = down[x];
                for (int y = bodyTop; y < bottom; ++y)
                    ASSERT_TRUE(ys.count(y)) << "the line at x " << x << " breaks at y " << y << "\n"
                                             << rec->Listing();
            }
        }
    }
}

// On a narrow plot a long label, and a long well name, run on to more
// lines as a value does: nothing of the heading is cut.
TEST(LogHeading, ALongLabelOrTitleRunsOnAndIsNeverCut)
{
    WellLogHeader h = FullHeader();
    h.well = "SCHMIDT TRUST 1-22 SOUTH EXTENSION REDRILL";
    const HeadingContent content = HeadingOf(h);
    const int width = 200;
    const LogHeading heading(content, width);
    auto rec = std::make_shared<RecordingBackend>(2000, 2000, 96, true);
    CDC dc(rec);
    const int height = heading.Height(dc);
    heading.Draw(dc, POINT{0, 0});
    std::string drawn;
    std::vector<std::string> titleLines;
    for (const DCRecord& r : rec->Primitives()) {
        if (r.kind != DCRecord::Kind::Text) continue;
        // The three bytes are the UTF-8 ellipsis, which would mark a text cut to fit its cell.
        EXPECT_EQ(r.text.find("\xE2\x80\xA6"), std::string::npos) << "cut: " << r.text;
        EXPECT_LT(r.ref.y, height - LogHeading::kGap) << r.text;
        // Title lines are told from the rest by height alone: a text counts when it starts less
        // than one title line below the height of a one-line title.
        if (r.ref.y < LogHeading::kTitleHeight + LogHeading::kTitleLine) titleLines.push_back(r.text);
        drawn += r.text + " ";
    }
    ASSERT_GE(titleLines.size(), 2u) << "the title runs on";
    std::string title;
    for (const std::string& line : titleLines)
        title += (title.empty() ? "" : " ") + line;
    // Only the beginning is compared, because the limit on y above may also let in a text from the
    // first row of cells, which would follow the name.
    EXPECT_EQ(title.substr(0, h.well.size()), h.well);
    // Looks for the last word of each label, the part lost first if a label were cut. For "Bit
    // size" that is "size". In a one-word label rfind gives npos, and adding 1 wraps to 0, so the
    // whole label is searched for.
    for (const HeadingRow& row : content.rows)
        EXPECT_NE(drawn.find(row.label.substr(row.label.rfind(' ') + 1)), std::string::npos) << row.label;
    // A space was added after each drawn text, so these words are found whether the label breaks
    // after them or goes on along the same line.
    EXPECT_NE(drawn.find("Mud filtrate "), std::string::npos);
    EXPECT_NE(drawn.find("Bottom-hole "), std::string::npos);
}

TEST(LogHeading, AValueTooLongForItsCellRunsOnAndShortOnesLayOutAsOneLineEach)
{
    WellLogHeader h;
    h.well = "W-1";
    h.company = "Tarnwick Basin Petroleum Exploration and Production Ltd. of Northshire";
    h.location = "Licence TB-17, 57.3141 N 1.8823 E, offshore block 14/29b, platform Alpha";
    h.serviceCompany = "Corvane Logging Services";
    h.indexMnemonic = "DEPT";
    h.indexUnit = "M";
    h.start = 1500;
    h.stop = 2000;
    const HeadingContent content = HeadingOf(h);
    // The two narrow widths must break the long values. At 600 they may or may not break, but they
    // still have to come back whole.
    for (const int width : {200, 300, 600}) {
        SCOPED_TRACE(width);
        const LogHeading heading(content, width);
        auto rec = std::make_shared<RecordingBackend>(2000, 2000, 96, true);
        CDC dc(rec);
        const int height = heading.Height(dc);
        heading.Draw(dc, POINT{0, 0});
        std::vector<DCRecord> texts;
        for (const DCRecord& r : rec->Primitives())
            if (r.kind == DCRecord::Kind::Text) texts.push_back(r);
        for (const DCRecord& r : texts)
            EXPECT_LT(r.ref.y, height - LogHeading::kGap) << r.text;
        // each long value comes back whole, never cut, from the lines it
        // runs over: more than one on a narrow plot
        for (const std::string* value : {&h.company, &h.location}) {
            // Rebuilds the value from its pieces in drawing order, putting back the one blank lost
            // at each line break.
            std::string whole;
            int lines = 0;
            for (const DCRecord& r : texts) {
                const bool label = std::any_of(content.rows.begin(), content.rows.end(),
                                               [&](const HeadingRow& row) { return row.label == r.text; });
                // A text counts as a piece when the value contains it. Labels and single
                // characters are passed over, since they could occur in a value by chance.
                if (label || r.text.size() < 2 || value->find(r.text) == std::string::npos) continue;
                whole += (whole.empty() ? "" : " ") + r.text;
                ++lines;
            }
            EXPECT_EQ(whole, *value);
            if (width < 600) {
                EXPECT_GT(lines, 1) << *value;
            }
        }
    }

    // values that fit take one line each, as they always did
    WellLogHeader shortOnes;
    // Three filled fields and no index give three rows, which two columns hold in two lines; that
    // is where the 2 in the expected height comes from.
    shortOnes.well = "W-1";
    shortOnes.company = "Ramp Oil";
    shortOnes.field = "North";
    shortOnes.location = "Block 7";
    const LogHeading heading(HeadingOf(shortOnes), 600);
    auto rec = std::make_shared<RecordingBackend>(2000, 2000, 96, true);
    CDC dc(rec);
    EXPECT_EQ(heading.Height(dc),
              LogHeading::kTitleHeight + 2 * LogHeading::kRowHeight + 1 + LogHeading::kGap);
}

} // namespace
