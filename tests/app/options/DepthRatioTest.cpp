#include "host/welllog/DepthRatio.h"
#include "app/cli/CommandLine.h"
#include "app/options/PrintSettings.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

struct RatioCase {
    const char* unit; ///< as a LAS header writes it
    DepthUnit expected;
    double n;
    double paperPerHundred; ///< paper for 100 units of depth: mm in metres, inches in feet
    double storedScale;     ///< depth units per 1000 logical units at 96 to the inch
};

// The field's own figures: 1:200 is 5 mm to the metre, 1:240 is 5 in to
// 100 ft, 1:600 is 2 in to 100 ft; 132.29 is the help's 1:500 in metres.
// clang-format off
const RatioCase kRatios[] = {
    {"M",      DepthUnit::Metres, 200,  500.0, 52.916667},
    {"m",      DepthUnit::Metres, 500,  200.0, 132.291667},
    {"METRES", DepthUnit::Metres, 1000, 100.0, 264.583333},
    {"F",      DepthUnit::Feet,   240,  5.0,   208.333333},
    {"FT",     DepthUnit::Feet,   600,  2.0,   520.833333},
    {"feet",   DepthUnit::Feet,   1200, 1.0,   1041.666667},
};
// clang-format on

TEST(DepthRatio, TheFieldsRatiosGiveTheirPaperLengthAndStoredScale)
{
    for (const RatioCase& c : kRatios) {
        SCOPED_TRACE(std::string(c.unit) + " 1:" + std::to_string(c.n));
        const DepthUnit unit = DepthUnitOf(c.unit);
        EXPECT_EQ(unit, c.expected);
        const double perInch = DepthPerInch(c.n, unit);
        // mm of paper for 100 m, inches for 100 ft
        const double paper = unit == DepthUnit::Metres ? 100.0 / perInch * 25.4 : 100.0 / perInch;
        EXPECT_NEAR(paper, c.paperPerHundred, 1e-9);
        EXPECT_NEAR(StoredScaleForRatio(c.n, unit), c.storedScale, 1e-5);
        // zoom or a narrowing to the page makes a logical unit longer or
        // shorter on paper; the scale follows so that the ratio holds
        EXPECT_NEAR(StoredScaleForRatio(c.n, unit, 1.5), 1.5 * c.storedScale, 1e-5);
        EXPECT_NEAR(RatioForStoredScale(StoredScaleForRatio(c.n, unit), unit), c.n, 1e-9);
    }
    EXPECT_EQ(DepthUnitOf("MS"), DepthUnit::Unknown);
    EXPECT_EQ(DepthUnitOf(""), DepthUnit::Unknown);
}

TEST(DepthRatio, OnlyOneToAPositiveNReads)
{
    const struct {
        const char* text;
        bool ok;
        double n;
    } cases[] = {
        {"1:200", true, 200}, {"1:240", true, 240},     {"1:2.5", true, 2.5}, {"1:10000000", true, 1e7},
        {"1:0", false, 0},    {"200", false, 0},        {"1:-200", false, 0}, {"2:200", false, 0},
        {"1:", false, 0},     {"1:200x", false, 0},     {"1:nan", false, 0},  {"1:inf", false, 0},
        {"1:+5", false, 0},   {"1:10000001", false, 0}, {"", false, 0},
    };
    for (const auto& c : cases) {
        double n = -1;
        EXPECT_EQ(ParseRatio(c.text, n), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(n, c.n) << c.text;
        }
    }
    EXPECT_EQ(RatioText(200), "1:200");
    EXPECT_EQ(RatioText(2.5), "1:2.5");

    // a dialog takes N alone too
    double n = 0;
    EXPECT_TRUE(ParseRatioEntry(QStringLiteral(" 750 "), n));
    EXPECT_EQ(n, 750);
    EXPECT_TRUE(ParseRatioEntry(QStringLiteral("1:240"), n));
    EXPECT_EQ(n, 240);
    EXPECT_FALSE(ParseRatioEntry(QStringLiteral("0"), n));
    EXPECT_FALSE(ParseRatioEntry(QStringLiteral("plot's own scale"), n));
}

} // namespace

namespace {

QStringList Args(std::initializer_list<const char*> words)
{
    QStringList args{QStringLiteral("telvan")};
    for (const char* w : words)
        args << QString::fromUtf8(w);
    return args;
}

TEST(PaperOptions, TheCommandLineCarriesThemToTheRender)
{
    ParseResult r = ParseCommandLine(Args({"render", "w.las", "-o", "w.pdf", "--ratio", "1:240", "--paper", "letter",
                                           "--orientation", "landscape", "--heading", "none"}));
    ASSERT_EQ(r.status, ParseResult::Status::Run) << r.message.toStdString();
    EXPECT_EQ(r.options.print.ratio, 240);
    EXPECT_EQ(r.options.print.paper, Paper::Letter);
    EXPECT_EQ(r.options.print.orientation, PaperOrientation::Landscape);
    EXPECT_EQ(r.options.print.heading, HeadingChoice::None);
    EXPECT_EQ(r.options.print.dpi, kDefaultDpi);

    r = ParseCommandLine(Args({"render", "w.las", "-o", "w.png", "--dpi", "300"}));
    ASSERT_EQ(r.status, ParseResult::Status::Run) << r.message.toStdString();
    EXPECT_EQ(r.options.print.dpi, 300);
    EXPECT_EQ(r.options.print.heading, HeadingChoice::Default);
    EXPECT_EQ(r.options.print.paper, Paper::Continuous);

    // the window takes a ratio, not the paper of a file
    r = ParseCommandLine(Args({"view", "w.las", "--ratio", "1:500"}));
    ASSERT_EQ(r.status, ParseResult::Status::Run) << r.message.toStdString();
    EXPECT_EQ(r.options.print.ratio, 500);
    r = ParseCommandLine(Args({"view", "w.las", "--paper", "A4"}));
    EXPECT_EQ(r.status, ParseResult::Status::UsageError);
    EXPECT_EQ(r.message.toStdString(), "--paper is only for 'render'");
    r = ParseCommandLine(Args({"render", "w.las", "-o", "w.svg", "--dpi", "300"}));
    EXPECT_EQ(r.message.toStdString(), "--dpi is for PNG output; PDF and SVG keep their own resolution");
    r = ParseCommandLine(Args({"render", "w.las", "-o", "w.png", "--ratio", "1:200", "--height", "500"}));
    EXPECT_EQ(r.message.toStdString(), "--ratio and --height do not go together");
    r = ParseCommandLine(Args({"info", "w.las", "--ratio", "1:200"}));
    EXPECT_EQ(r.message.toStdString(), "--ratio is not for 'info'");
}

} // namespace
