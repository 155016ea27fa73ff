// The index as the log keeps it: inches and tenths of an inch in feet, a
// time of day as seconds from midnight, and a range whose ends disagree on
// their unit.

#include "host/welllog/las/LasReader.h"
#include "tests/host/welllog/las/LasListing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

LasResult Read(const std::string& text)
{
    return LasReader::ReadText(text, "w.las");
}

std::vector<float> Element(const WellLogData& d, int e)
{
    std::vector<float> out;
    for (int r = 0; r < d.rowCount; ++r)
        out.push_back(d.table[static_cast<size_t>(r * d.Stride() + e)]);
    return out;
}

const std::string kV = "~VERSION INFORMATION\n VERS. 2.0 : CWLS LOG ASCII STANDARD -VERSION 2.0\n"
                       " WRAP. NO : ONE LINE PER DEPTH STEP\n";

// A log digitised every 1.2 inches, written upwards in tenths of an inch as
// such logs are: its depths, its range and its step read in feet.
TEST(LasIndex, TenthsOfAnInchAreKeptInFeet)
{
    const LasResult r =
        Read(kV + "~WELL INFORMATION\n"
                  "STRT    ..1IN   986904.0000  : START INDEX\n"
                  "STOP    ..1IN   986880.0000  : STOP INDEX\n"
                  "STEP    ..1IN     -12.0000   : STEP\n"
                  "NULL    .         -999.25    : NULL VALUE\n"
                  "~CURVE INFORMATION\n DEPT  ..1IN      : \n URAN  .PPM       : \n"
                  "~Ascii\n  986904.0000   0.8662\n  986892.0000   0.9000\n  986880.0000  -999.25\n");
    ASSERT_TRUE(r.ok) << Listing(r);
    EXPECT_TRUE(r.warnings.empty()) << Listing(r);
    const WellLogHeader& h = r.data.header;
    EXPECT_EQ(h.indexUnit, "FT");
    EXPECT_EQ(h.indexUnitRead, ".1IN");
    EXPECT_EQ(Element(r.data, 1), (std::vector<float>{8224, 8224.1f, 8224.2f}));
    EXPECT_DOUBLE_EQ(h.start, 8224.2);
    EXPECT_DOUBLE_EQ(h.stop, 8224);
    EXPECT_DOUBLE_EQ(h.step, -0.1);
}

// STRT in metres and STOP in feet: which is meant cannot be told, and the
// reader says which it took.
TEST(LasIndex, RangeEndsInDifferentUnitsAreWarnedAbout)
{
    struct Case {
        const char* start;
        const char* stop;
        const char* warning; ///< or nullptr
    };
    const Case cases[] = {
        {"M", "F",
         "w.las:6: the units of STRT (M) and STOP (F) disagree; the depths are read in the index curve's "
         "unit, M"},
        {"FT", "m",
         "w.las:6: the units of STRT (FT) and STOP (m) disagree; the depths are read in the index "
         "curve's unit, M"},
        {"M", "METRES", nullptr},
        {"F", "f", nullptr},
        {"M", "", nullptr},
    };
    for (const Case& c : cases) {
        const std::string text =
            kV + "~W\n STRT." + c.start + " 100 :\n STOP." + c.stop +
            " 101 :\n STEP.M 1 :\n NULL. -999.25 :\n~C\n DEPT.M :\n GR.GAPI :\n~A\n100 1\n101 2\n";
        const LasResult r = Read(text);
        ASSERT_TRUE(r.ok) << Listing(r);
        if (c.warning) {
            ASSERT_EQ(r.warnings.size(), 1u) << Listing(r);
            EXPECT_EQ(r.warnings[0].Format(), c.warning);
        } else {
            EXPECT_TRUE(r.warnings.empty()) << text << Listing(r);
        }
    }
}

// A time index written hhmmss, as a rig's time log is, through midnight:
// seconds from midnight, going on past 86400, so that the axis is even and
// the rows stay in the order they were logged.
TEST(LasIndex, ATimeOfDayIsKeptAsSecondsThroughMidnight)
{
    const std::string head = kV + "~Well Information\n"
                                  " STRT.HHMMSS        235950 :   START TIME\n"
                                  " STOP.HHMMSS        000010 :   STOP TIME\n"
                                  " STEP.HHMMSS            10 :   STEP\n"
                                  " NULL.             -999.25 :   NULL VALUE\n"
                                  " WELL.   TIME-1            :   WELL\n"
                                  "~Curve Information\n"
                                  " TIME.HHMMSS               :   Time of day\n"
                                  " DEPT.M                    :   Bit depth\n"
                                  " ROP .M/H                  :   Rate of penetration\n"
                                  "~A\n";
    const LasResult r = Read(head + "235950 1500.00 12.5\n000000 1500.10 12.9\n000010 1500.20 13.1\n");
    ASSERT_TRUE(r.ok) << Listing(r);
    EXPECT_TRUE(r.warnings.empty()) << Listing(r);
    const WellLogHeader& h = r.data.header;
    EXPECT_TRUE(h.indexIsTime);
    EXPECT_TRUE(h.timeIsClock);
    EXPECT_EQ(Element(r.data, 0), (std::vector<float>{86390, 86400, 86410}));
    EXPECT_EQ(Element(r.data, 1), (std::vector<float>{1500, 1500.1f, 1500.2f}));
    EXPECT_EQ(h.start, 86390);
    EXPECT_EQ(h.stop, 86410);
    EXPECT_EQ(h.step, 10);

    // written hh:mm:ss: the same seconds
    const LasResult colons =
        Read(head + "23:59:50 1500.00 12.5\n00:00:00 1500.10 12.9\n00:00:10 1500.20 13.1\n");
    ASSERT_TRUE(colons.ok) << Listing(colons);
    EXPECT_TRUE(colons.data.header.timeIsClock);
    EXPECT_EQ(Element(colons.data, 0), (std::vector<float>{86390, 86400, 86410}));

    // a time that is no time of day: every time as written, and why
    const LasResult plain = Read(head + "235950 1500.00 12.5\n235975 1500.10 12.9\n");
    ASSERT_TRUE(plain.ok) << Listing(plain);
    EXPECT_FALSE(plain.data.header.timeIsClock);
    EXPECT_EQ(Element(plain.data, 0), (std::vector<float>{235950, 235975}));
    EXPECT_NE(
        Listing(plain).find("warning w.las:16: the time 235975 is no time of day hhmmss, which the unit "
                            "on line 11 says the times are: they are read as numbers\n"),
        std::string::npos)
        << Listing(plain);

    // a depth log with the time of day in a channel: its time axis alike
    const LasResult depth = Read(kV + "~W\n NULL. -999.25 :\n~C\n DEPT.M :\n TIME.HHMMSS :\n GR.GAPI :\n"
                                      "~A\n1500 120000 40\n1501 120130 41\n");
    ASSERT_TRUE(depth.ok) << Listing(depth);
    EXPECT_FALSE(depth.data.header.indexIsTime);
    EXPECT_TRUE(depth.data.header.timeIsClock);
    EXPECT_EQ(Element(depth.data, 0), (std::vector<float>{43200, 43290}));
}

} // namespace
