#include "app/paper/LogHeading.h"

#include "host/welllog/WellLogData.h"
#include "platform/CDC.h"
#include "platform/RecordingBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

WellLogItem Item(const char* mnemonic, const char* unit, const char* value)
{
    return WellLogItem{mnemonic, unit, value, ""};
}

// A header as the field writes one: well items, elevations and mud in the
// parameters, some in the well section where older files put them.
WellLogHeader FullHeader()
{
    WellLogHeader h;
    h.well = "KESTREL-1";
    h.company = "Tarnwick Basin Petroleum Ltd.";
    h.field = "Kestrel";
    h.location = "Licence TB-17";
    h.province = "";
    h.country = "";
    h.serviceCompany = "Corvane Logging Services";
    h.date = "14-SEP-2023";
    h.uwi = "TB17-0001-KS1-00";
    h.indexMnemonic = "DEPT";
    h.indexUnit = "M";
    h.start = 1500;
    h.stop = 2000.0244;
    h.wellItems = {Item("STAT", "", "Northshire"), Item("CTRY", "", "Elbonia"), Item("EKB", "M", "31.40")};
    h.parameters = {Item("BHT", "DEGC", "78.0"),  Item("BS", "IN", "8.500"),   Item("MUD", "", "KCl polymer"),
                    Item("DFD", "G/C3", "1.18"),  Item("RM", "OHMM", "0.550"), Item("RMT", "DEGC", "22.0"),
                    Item("RMF", "OHMM", "0.420"), Item("EGL", "M", "24.80"),   Item("PDAT", "", "GL"),
                    Item("LMF", "", "KB"),        Item("EDF", "M", " ")};
    return h;
}

std::vector<std::string> Labels(const HeadingContent& c)
{
    std::vector<std::string> labels;
    for (const HeadingRow& r : c.rows)
        labels.push_back(r.label);
    return labels;
}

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
    EXPECT_EQ(ValueOf(full, "Elevation KB"), "31.40 M");
    EXPECT_EQ(ValueOf(full, "Index"), "DEPT 1500 to 2000.0244 M");
    EXPECT_EQ(ValueOf(full, "Mud resistivity"), "0.550 OHMM @ 22.0 DEGC");
    EXPECT_EQ(ValueOf(full, "Mud filtrate resistivity"), "0.420 OHMM") << "no sample temperature given";
    EXPECT_EQ(ValueOf(full, "Bottom-hole temperature"), "78.0 DEGC");

    WellLogHeader bare;
    bare.indexMnemonic = "DEPT";
    bare.indexUnit = "FT";
    bare.start = 100;
    bare.stop = 300;
    const HeadingContent minimal = HeadingOf(bare);
    EXPECT_TRUE(minimal.title.empty());
    ASSERT_EQ(minimal.rows.size(), 1u);
    EXPECT_EQ(minimal.rows[0].value, "DEPT 100 to 300 FT");
    EXPECT_TRUE(HeadingOf(WellLogHeader()).Empty());
    auto rec = std::make_shared<RecordingBackend>(100, 100, 96, true);
    CDC dc(rec);
    EXPECT_EQ(LogHeading(HeadingOf(WellLogHeader()), 500).Height(dc), 0);
}

// The index gives the header's own unit, and where it is not plain the
// symbol that the footer of every page writes for it.
TEST(LogHeading, TheIndexNamesItsUnitAsTheHeaderAndThePagesDo)
{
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
        EXPECT_EQ(ValueOf(HeadingOf(h), "Index"), c.index) << '"' << c.unit << '"';
    }
}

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
        const int lines = static_cast<int>((content.rows.size() + c.columns - 1) / c.columns);
        const int oneLineEach =
            LogHeading::kTitleHeight + lines * LogHeading::kRowHeight + 1 + LogHeading::kGap;
        auto rec = std::make_shared<RecordingBackend>(2000, 2000, 96, true);
        CDC dc(rec);
        // rows whose values run on take whole lines more
        const int height = heading.Height(dc);
        EXPECT_GE(height, oneLineEach);
        EXPECT_EQ((height - oneLineEach) % LogHeading::kRowHeight, 0);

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
                                       return t == row.label || t.rfind(row.label.substr(0, 3), 0) == 0;
                                   }),
                      texts.end())
                << row.label;
        // the frame is drawn last, round the table's rectangle
        ASSERT_GE(lines2.size(), 4u);
        const int bottom = 20 + height - LogHeading::kGap;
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
        const auto joined = [&](const std::string& value) {
            std::string plain;
            for (char ch : value)
                if (ch != ' ') plain += ch;
            return plain;
        };
        std::string plainDrawn;
        for (char ch : drawn)
            if (ch != ' ' && ch != '\n') plainDrawn += ch;
        for (const HeadingRow& row : content.rows)
            EXPECT_NE(plainDrawn.find(joined(row.value)), std::string::npos) << row.value << "\n" << drawn;
    }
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
            std::string whole;
            int lines = 0;
            for (const DCRecord& r : texts) {
                const bool label = std::any_of(content.rows.begin(), content.rows.end(),
                                               [&](const HeadingRow& row) { return row.label == r.text; });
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
