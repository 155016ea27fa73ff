#include "host/welllog/DepthRatio.h"
#include "app/cli/CommandLine.h"
#include "app/options/PrintSettings.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

struct RatioCase {
    const char* unit; ///< as a LAS header writes it
    double n;
    double perInch;     ///< depth units one inch of paper shows
    double storedScale; ///< depth units per 1000 logical units at 96 to the inch
};

// The field's own figures: 1:200 is 5 mm to the metre, 1:240 is 5 in to
// 100 ft, 1:600 is 2 in to 100 ft; 132.29 is the help's 1:500 in metres. In
// any other unit 1:N is still an inch of paper to N inches of hole: 1:200
// of a log in tenths of an inch is 2000 of its units to the inch.
// clang-format off
const RatioCase kRatios[] = {
    {"M",      200,   5.08,     52.916667},
    {"m",      500,   12.7,     132.291667},
    {"METRES", 1000,  25.4,     264.583333},
    {"F",      240,   20.0,     208.333333},
    {"FT",     600,   50.0,     520.833333},
    {"feet",   1200,  100.0,    1041.666667},
    {".1IN",   200,   2000.0,   20833.333333},
    {"0.1IN",  500,   5000.0,   52083.333333},
    {"IN",     240,   240.0,    2500.0},
    {"CM",     200,   508.0,    5291.666667},
    {"MM",     500,   12700.0,  132291.666667},
    {"DM",     1000,  254.0,    2645.833333},
    {"KM",     10000, 0.254,    2.645833},
    // the survey foot is 2 parts in a million longer: fewer to the inch
    {"USFT",   240,   19.99996, 208.332917},
};
// clang-format on

TEST(DepthRatio, ARatioIsTrueOnPaperInEveryUnitOfLength)
{
    for (const RatioCase& c : kRatios) {
        SCOPED_TRACE(std::string(c.unit) + " 1:" + std::to_string(c.n));
        ASSERT_NE(DepthUnitOf(c.unit), nullptr);
        const DepthUnit unit = RatioUnitOf(c.unit);
        EXPECT_NEAR(DepthPerInch(c.n, unit), c.perInch, c.perInch * 1e-12);
        // an inch of paper is N inches of hole, in the log's own unit
        EXPECT_NEAR(DepthPerInch(c.n, unit) * unit.metres, c.n * 0.0254, c.n * 1e-15);
        EXPECT_NEAR(StoredScaleForRatio(c.n, unit), c.storedScale, 1e-6 * c.storedScale);
        // zoom or a narrowing to the page makes a logical unit longer or
        // shorter on paper; the scale follows so that the ratio holds
        EXPECT_NEAR(StoredScaleForRatio(c.n, unit, 1.5), 1.5 * c.storedScale, 1e-6 * c.storedScale);
        EXPECT_NEAR(RatioForStoredScale(StoredScaleForRatio(c.n, unit), unit), c.n, 1e-9 * c.n);
    }
}

TEST(DepthRatio, AUnitOfNoKnownLengthIsTakenAsMetresAndQuotedAsItIs)
{
    const struct {
        const char* unit;
        const char* text; ///< on a page
        double perInchAt200;
    } cases[] = {
        {"M", "m", 5.08},
        {"METRES", "m", 5.08},
        {"FT", "ft", 200 / 12.0},
        {".1IN", "0.1 in", 2000.0},
        {"USFT", "US ft", 16.6666333333},
        {"km", "km", 0.00508},
        {"MS", "MS", 5.08},
        {"XYZ", "XYZ", 5.08},
        {"", "", 5.08},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        EXPECT_EQ(DepthUnitText(c.unit), c.text);
        EXPECT_NEAR(DepthPerInch(200, RatioUnitOf(c.unit)), c.perInchAt200, c.perInchAt200 * 1e-11);
    }
    EXPECT_EQ(RatioUnitOf("XYZ"), kMetre);
    // the metre's figures are the ones the plot always had, to the bit
    EXPECT_EQ(StoredScaleForRatio(500, kMetre), 500 * 0.0254 * (1000.0 / 96.0));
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
    ParseResult r = ParseCommandLine(Args({"render", "w.las", "-o", "w.pdf", "--ratio", "1:240", "--paper",
                                           "letter", "--orientation", "landscape", "--heading", "none"}));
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
