/*
 * Checks how one LAS header line is cut into mnemonic, unit, value and description, and under the
 * 3.0 rules also into format and association. Tables of literal lines go through
 * LasHeaderLine::Parse, whose boolean argument turns the 3.0 rules on and whose result is a flag
 * plus a filled WellLogItem. The tables act as the specification, so a change to the splitting
 * rules shows up as a row that no longer matches.
 */
#include "host/welllog/las/LasHeaderLine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LasHeaderLine, SplitsMnemonicUnitValueAndDescriptionAsFieldFilesWriteThem)
{
    struct Case {
        const char* line;
        const char* mnemonic;
        const char* unit;
        const char* value;
        const char* description;
    };
    // A dot set off by a space starts the unit, so "F1_AMP  .dB.mW" gives dB.mW whole. In an
    // unspaced run such as ROP.5.FT the later dot splits, while in DEPT..1IN the first one does,
    // which leaves .1IN as the unit. Square brackets around a unit are dropped, and they mark a
    // unit even without a dot.
    const Case cases[] = {
        {"DEPT.M : depth", "DEPT", "M", "", "depth"},
        {" DEPT   .M      1670.0  : start", "DEPT", "M", "1670.0", "start"},
        {"DEPTH.M", "DEPTH", "M", "", ""},
        {"NULL    .   -999.25   :NULL VALUE", "NULL", "", "-999.25", "NULL VALUE"},
        {"ROP.5.FT  12.5 : rate over 5 ft", "ROP.5", "FT", "12.5", "rate over 5 ft"},
        {"Cond..MS/M   : Cond.", "Cond.", "MS/M", "", "Cond."},
        {"I. Res..OHM-M   : I. Res.", "I. Res.", "OHM-M", "", "I. Res."},
        {"DEPT  ..1IN   : depth", "DEPT", ".1IN", "", "depth"},
        {"STRT    ..1IN   986904.0000  : START INDEX", "STRT", ".1IN", "986904.0000", "START INDEX"},
        {"DEPT..1IN :", "DEPT", ".1IN", "", ""},
        {"F1_AMP  .dB.mW   : amplitude", "F1_AMP", "dB.mW", "", "amplitude"},
        {"DEPT.[M]   :  1  DEPTH", "DEPT", "M", "", "1  DEPTH"},
        {"DEPT [m] : depth", "DEPT", "m", "", "depth"},
        {"DEPT : depth", "DEPT", "", "", "depth"},
        {"DEPT.M:DEPTH", "DEPT", "M", "", "DEPTH"},
        // Colons in values: times, dates with times, addresses, units.
        {"DATE. 13/12/1986 12:30 : LOG DATE", "DATE", "", "13/12/1986 12:30", "LOG DATE"},
        {"TIME.  10:30", "TIME", "", "10:30", ""},
        {"TIME.  10:30:15 :", "TIME", "", "10:30:15", ""},
        {"URL.  http://example.com/logs : where", "URL", "", "http://example.com/logs", "where"},
        {"TCS .hh:mm 21:30 23-JAN-2001:   Time Circ. Stopped", "TCS", "hh:mm", "21:30 23-JAN-2001",
         "Time Circ. Stopped"},
        {"RES .OHMM 07 120 44 : deep: induction", "RES", "OHMM", "07 120 44 : deep", "induction"},
        {"COMP.             COMPANY:   # ANY OIL COMPANY LTD.", "COMP", "", "COMPANY",
         "# ANY OIL COMPANY LTD."},
        {"WELL .       ANY ET AL 12-34-12-34   : WELL", "WELL", "", "ANY ET AL 12-34-12-34", "WELL"},
        {".OHMM  : no mnemonic", "", "OHMM", "", "no mnemonic"},
    };
    for (const Case& c : cases) {
        // A fresh item for each line keeps fields left by an earlier line from satisfying a check.
        WellLogItem item;
        ASSERT_TRUE(LasHeaderLine::Parse(c.line, false, item)) << c.line;
        EXPECT_EQ(item.mnemonic, c.mnemonic) << c.line;
        EXPECT_EQ(item.unit, c.unit) << c.line;
        EXPECT_EQ(item.value, c.value) << c.line;
        EXPECT_EQ(item.description, c.description) << c.line;
    }
}

TEST(LasHeaderLine, ALineWithNeitherDotNorColonIsNotAnItem)
{
    // One item can serve all these lines because nothing but the return value is looked at.
    WellLogItem item;
    for (const char* line : {"DEPTH DT RHOB NPHI", "", "   ", "free text without marks"})
        EXPECT_FALSE(LasHeaderLine::Parse(line, false, item)) << line;
}

TEST(LasHeaderLine, Las3SplitsFormatAndAssociationOffTheDescription)
{
    struct Case {
        const char* line;
        const char* description;
        const char* format;
        const char* association;
    };
    // Text in braces goes to format and text after the bar to association, both without their
    // marks and outer blanks. A part that the line lacks must come back empty.
    const Case cases[] = {
        {"NMR[1] .ms  123 456 : NMR Echo Array      {AF;0ms} ", "NMR Echo Array", "AF;0ms", ""},
        {"MATR .    SAND : Neutron Porosity Matrix    |  NMAT_Depth[1]", "Neutron Porosity Matrix", "",
         "NMAT_Depth[1]"},
        {"RUN_DEPTH.M  0, 1500  : Run 1 Depth Interval  {F}    | Run[1]", "Run 1 Depth Interval", "F",
         "Run[1]"},
        {"DATE .  13/12/1986  : LOG DATE  {DD/MM/YYYY}", "LOG DATE", "DD/MM/YYYY", ""},
    };
    for (const Case& c : cases) {
        WellLogItem item;
        ASSERT_TRUE(LasHeaderLine::Parse(c.line, true, item)) << c.line;
        EXPECT_EQ(item.description, c.description) << c.line;
        EXPECT_EQ(item.format, c.format) << c.line;
        EXPECT_EQ(item.association, c.association) << c.line;
    }
    // Before 3.0 the braces are part of the description.
    WellLogItem item;
    // The format is checked too, so that the braces cannot be kept in the text and copied out as
    // well.
    ASSERT_TRUE(LasHeaderLine::Parse("DEPT .F  :DEPTH (BOREHOLE) {F10.1}", false, item));
    EXPECT_EQ(item.description, "DEPTH (BOREHOLE) {F10.1}");
    EXPECT_EQ(item.format, "");
}

} // namespace
