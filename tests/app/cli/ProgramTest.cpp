/*
 * Runs the built program as a separate process and judges it from outside, by exit code, the two
 * output streams and the files it leaves. Successful renders are measured against ExpectedTotal,
 * which takes the same choices as an Options value, and against the coloured title band, whose box
 * serves as a landmark for comparing PNG, SVG and PDF. Failed runs must name the file concerned in
 * one line and leave the folder as it was. The last test starts the viewer without a screen and
 * compares its stderr with that of a render of the same input.
 */
#include "tests/app/TestSupport.h"

#include "app/cli/CommandLine.h"

#include "host/welllog/las/LasReader.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

// The tests find the plot's position by this colour, so it has to match the title band exactly in
// PNG and SVG, where the tolerance is 0.
const QColor kTitleBand(100, 200, 255);

// The options of a plain render of the example. A test changes the fields that its command line
// changes and hands the result to ExpectedTotal.
Options ExampleOptions()
{
    Options o;
    o.command = Command::Render;
    o.input = ExamplePath();
    return o;
}

// Compares each channel on its own and ignores alpha. With tolerance 4, (104, 200, 251) is near
// (100, 200, 255), but (105, 200, 255) is not.
bool Near(QRgb a, const QColor& b, int tolerance)
{
    return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance &&
           std::abs(qBlue(a) - b.blue()) <= tolerance;
}

/// The bounding box of the pixels of a colour; empty when there are none.
QRect ColourBox(const QImage& image, const QColor& colour, int tolerance)
{
    // After the conversion a scan line is an array of QRgb, which the cast below depends on. The
    // PNG may have been loaded in another format.
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    // A default QRect is null, and uniting it with another gives that other one, so the first hit
    // sets the box. Hits at (3,5) and (7,2) give left 3, top 2, right 7, bottom 5.
    QRect box;
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (Near(line[x], colour, tolerance)) box |= QRect(x, y, 1, 1);
    }
    return box;
}

// Compares the four edges and not position and size, so each may be off by the slack on its own.
// QRect's right and bottom are the last pixels inside, not the ones after them.
void ExpectBoxesAlike(const QRect& actual, const QRect& expected, int slack, const char* what)
{
    EXPECT_LE(std::abs(actual.left() - expected.left()), slack) << what;
    EXPECT_LE(std::abs(actual.top() - expected.top()), slack) << what;
    EXPECT_LE(std::abs(actual.right() - expected.right()), slack) << what;
    EXPECT_LE(std::abs(actual.bottom() - expected.bottom()), slack) << what;
}

// Drawn at the size of its view box: Qt's own reader takes millimetres at
// 90 dpi, where browsers take 96.
QImage RasteriseSvg(const QString& path, QRectF& viewBox)
{
    QSvgRenderer svg(path);
    // A file that does not parse gives a null image and leaves viewBox as it was, so callers check
    // the image first.
    if (!svg.isValid()) return QImage();
    viewBox = svg.viewBoxF();
    QImage image(viewBox.size().toSize(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels; without the fill, places the SVG leaves bare could show
    // any colour, even the one being searched for.
    image.fill(Qt::white);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

// Checks the program and the example log before each test, and gives each test a fresh folder for
// its outputs.
class ProgramRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo(ProgramPath()).isExecutable()) << ProgramPath().toStdString();
        ASSERT_TRUE(QFileInfo(ExamplePath()).isFile()) << ExamplePath().toStdString();
    }

    QString Out(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    /// Renders the example; the run and the folder must be clean.
    ::testing::AssertionResult Render(const QString& out, const QStringList& extra = {})
    {
        // Exit code 0 is not taken as proof: the output has to exist as a regular file and hold at
        // least one byte. Extra options follow the output path.
        const RunResult run = RunTelvan(
            QStringList{QStringLiteral("render"), ExamplePath(), QStringLiteral("-o"), out} + extra);
        if (!run.finished || run.exitCode != 0) return ::testing::AssertionFailure() << run;
        if (!QFileInfo(out).isFile() || QFileInfo(out).size() == 0)
            return ::testing::AssertionFailure() << "no output: " << run;
        return ::testing::AssertionSuccess();
    }

    QTemporaryDir dir;
};

TEST_F(ProgramRender, PngIsTheViewsScrollAreaWithTheTitleBand)
{
    const QString out = Out("well.png");
    ASSERT_TRUE(Render(out));
    const QImage image(out);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(CSize(image.width(), image.height()), ExpectedTotal(ExampleOptions()));
    // 96 dots to the inch is 96 / 0.0254 = 3779.5 dots to the metre, stored as the whole number
    // 3780.
    EXPECT_EQ(image.dotsPerMeterX(), 3780);
    EXPECT_FALSE(ColourBox(image, kTitleBand, 0).isEmpty()) << "no title band";
    // Hidden files are listed as well, so a temporary file left under a dotted name would fail
    // this.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("well.png")});
}

// Takes the PNG as the measure and compares the size and title band of the other two with it. The
// SVG is drawn by Qt; the PDF is first checked as text and then, where the tool is there, as an
// image.
TEST_F(ProgramRender, SvgAndPdfDrawTheSamePlotAsThePng)
{
    const QString png = Out("well.png");
    const QString svg = Out("well.svg");
    // The upper-case name also checks that the extension is matched without regard to case.
    const QString pdf = Out("WELL.PDF");
    ASSERT_TRUE(Render(png));
    // the heading is the paper's, above the plot: without it the drawings match
    const QStringList plain{QStringLiteral("--heading"), QStringLiteral("none")};
    ASSERT_TRUE(Render(svg, plain));
    ASSERT_TRUE(Render(pdf, plain));
    const QImage screen(png);
    const QRect band = ColourBox(screen, kTitleBand, 0);
    ASSERT_FALSE(band.isEmpty());

    QRectF viewBox;
    const QImage svgImage = RasteriseSvg(svg, viewBox);
    ASSERT_FALSE(svgImage.isNull()) << "the SVG does not parse";
    // One view box unit is one pixel of the PNG, so the band's box can be compared below without
    // scaling.
    EXPECT_EQ(viewBox, QRectF(QPointF(0, 0), screen.size()));
    // its printed size is the scroll area at 96 pixels to the inch
    const QRegularExpressionMatch mm =
        QRegularExpression(QStringLiteral(R"(<svg width="([0-9.]+)mm" height="([0-9.]+)mm")"))
            .match(QString::fromUtf8(ReadFile(svg)));
    ASSERT_TRUE(mm.hasMatch()) << "no size in millimetres";
    // A width in millimetres over 25.4 is in inches, times 96 in pixels: 254 mm give 960. The
    // tolerance leaves room only for the digits the file rounds to.
    EXPECT_NEAR(mm.captured(1).toDouble() / 25.4 * 96, screen.width(), 0.01);
    EXPECT_NEAR(mm.captured(2).toDouble() / 25.4 * 96, screen.height(), 0.01);
    ExpectBoxesAlike(ColourBox(svgImage, kTitleBand, 0), band, 1, "svg title band");

    const QByteArray bytes = ReadFile(pdf);
    ASSERT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.contains("/Type /Page")) << "no page";
    // any whitespace the format allows around the numbers
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral(R"(/MediaBox\s*\[\s*0 0 ([0-9.]+) ([0-9.]+)\s*\])"))
            .match(QString::fromLatin1(bytes));
    ASSERT_TRUE(box.hasMatch()) << "no page size";
    // the page is the scroll area at 96 pixels to the inch, in whole points
    EXPECT_NEAR(box.captured(1).toDouble(), screen.width() * 72.0 / 96.0, 0.5);
    EXPECT_NEAR(box.captured(2).toDouble(), screen.height() * 72.0 / 96.0, 0.5);

    const QImage pdfImage = RasterisePdf(pdf, dir.path(), 96);
    // Comes after every check that needs no outside tool, so a machine without pdftoppm still runs
    // those before the test counts as skipped.
    if (pdfImage.isNull()) GTEST_SKIP() << "no pdftoppm to look at the PDF page";
    EXPECT_LE(std::abs(pdfImage.width() - screen.width()), 1);
    EXPECT_LE(std::abs(pdfImage.height() - screen.height()), 1);
    // Wider limits than for the SVG, because the page passes through whole points and another
    // renderer, which may shift edges and colours a little.
    ExpectBoxesAlike(ColourBox(pdfImage, kTitleBand, 4), band, 2, "pdf title band");
}

TEST_F(ProgramRender, ZoomAndDepthWindowReachTheView)
{
    // The depth range is read from the example itself, so the window stays inside the log if the
    // example is replaced.
    const LasResult las = LasReader::ReadFile(ExamplePath().toStdString());
    ASSERT_TRUE(las.ok) << las.error.Format();
    const double span = las.data.header.stop - las.data.header.start;
    // A log may run upwards, with stop less than start, so the lower end and the absolute span are
    // used. The window is the middle half: a log from 1500 to 1900 gives 1600 to 1800.
    const double start = std::min(las.data.header.start, las.data.header.stop) + std::abs(span) / 4;
    const double end = start + std::abs(span) / 2;

    struct Case {
        const char* file;
        QStringList args;
        int zoom;
        bool window;
    } cases[] = {
        {"z150.png", {QStringLiteral("--zoom"), QStringLiteral("150")}, 150, false},
        {"z30.png", {QStringLiteral("--zoom"), QStringLiteral("30")}, 30, false},
        {"part.png",
         {QStringLiteral("--start"), QString::number(start), QStringLiteral("--end"), QString::number(end)},
         100,
         true},
    };
    // The size at the default zoom, from which the zoomed sizes are worked out below; the windowed
    // case does not use it.
    const CSize actual = ExpectedTotal(ExampleOptions());
    ASSERT_TRUE(Render(Out("z100.png")));
    const QRect band = ColourBox(QImage(Out("z100.png")), kTitleBand, 0);
    ASSERT_FALSE(band.isEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString out = Out(c.file);
        ASSERT_TRUE(Render(out, c.args));
        Options o = ExampleOptions();
        o.zoom = c.zoom;
        o.hasDepthWindow = c.window;
        // Goes through the same text as the command line. QString::number keeps six significant
        // digits by default, so the untouched double could differ from what the program reads and
        // shift the size.
        o.start = QString::number(start).toDouble();
        o.end = QString::number(end).toDouble();
        const QImage image(out);
        EXPECT_EQ(CSize(image.width(), image.height()), ExpectedTotal(o));
        // The windowed case is left out, since its height depends on the window and no longer
        // follows from the full plot's by the zoom alone.
        if (!c.window) {
            // the margins of 20 and 30 pixels do not zoom; the plot does
            EXPECT_NEAR(image.width() - 20, (actual.cx - 20) * c.zoom / 100.0, 2.0);
            EXPECT_NEAR(image.height() - 30, (actual.cy - 30) * c.zoom / 100.0, 2.0);
            const QRect zoomed = ColourBox(image, kTitleBand, 0);
            ASSERT_FALSE(zoomed.isEmpty());
            // The band's corner has no fixed margin before it, so it scales from 0; a corner at 10
            // moves to 15 at 150, and to 3 at 30.
            EXPECT_NEAR(zoomed.left(), band.left() * c.zoom / 100.0, 1.0);
            EXPECT_NEAR(zoomed.top(), band.top() * c.zoom / 100.0, 1.0);
        }
    }
}

// The units are drawn in the header band alone, and only with --units on
// (the default).
TEST_F(ProgramRender, UnitsAreDrawnInTheHeaderUnlessTurnedOff)
{
    // Three renders: the default, off, and on said outright. The first and last must be the same
    // picture, which pins the default.
    ASSERT_TRUE(Render(Out("on.png")));
    ASSERT_TRUE(Render(Out("off.png"), {QStringLiteral("--units"), QStringLiteral("off")}));
    ASSERT_TRUE(Render(Out("said.png"), {QStringLiteral("--units"), QStringLiteral("on")}));
    const QImage on(Out("on.png"));
    const QImage off(Out("off.png"));
    // The pixel-by-pixel loop below reads both images at the same coordinates, so equal sizes have
    // to be settled first.
    ASSERT_EQ(on.size(), off.size());
    EXPECT_EQ(on, QImage(Out("said.png")));
    const QRect band = ColourBox(on, kTitleBand, 0);
    ASSERT_FALSE(band.isEmpty());
    // Grows to the box around every pixel that differs, so its top and bottom tell whether
    // anything outside the header band changed.
    QRect changed;
    for (int y = 0; y < on.height(); ++y)
        for (int x = 0; x < on.width(); ++x)
            if (on.pixel(x, y) != off.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    ASSERT_FALSE(changed.isEmpty()) << "no unit drawn";
    // under the title, in the default template's header band: its tallest
    // track holds four curves of 30 units
    EXPECT_GT(changed.top(), band.bottom());
    // Four curves of 30 rows make the 120 rows below the band. A unit drawn in the client area
    // would push the bottom past that.
    EXPECT_LE(changed.bottom(), band.bottom() + 120);
}

/// Columns of a track's client area that a grey grid line runs down.
int GridLinesIn(const QImage& image, int x0, int x1, int y)
{
    int n = 0;
    for (int x = x0; x < x1; ++x)
        n += image.pixelColor(x, y) == QColor(192, 192, 192) &&
             image.pixelColor(x, y + 3) == QColor(192, 192, 192);
    return n;
}

TEST_F(ProgramRender, AutoLayoutDrawsEachFamilyInItsTrackWithALogGridForResistivity)
{
    const QString out = Out("auto.png");
    ASSERT_TRUE(Render(out, {QStringLiteral("--layout"), QStringLiteral("auto")}));
    const QImage image = QImage(out).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    Options o = ExampleOptions();
    o.layout = Layout::Auto;
    EXPECT_EQ(CSize(image.width(), image.height()), ExpectedTotal(o));

    // tracks from x 10: 180 wide, the depth scale 60, then three of 180
    struct Track {
        int x0;
        int x1;
    };
    // The edges add up from the left: 10 + 180 = 190, then the depth scale to 250, resistivity to
    // 430, another track to 610, and the last to 790.
    const Track main{10, 190};
    const Track resistivity{250, 430};
    const Track sonic{610, 790};
    // Counting starts at row 121, below the heads, so that names and samples drawn there in a
    // curve's colour are left out.
    const int clientTop = 10 + 20 + 90 + 1; // title, three heads of 30
    const QColor green(0, 140, 0);
    const QColor orange(255, 128, 0);
    const QColor magenta(200, 0, 200);
    // Each colour is looked for twice: plenty of it inside its own track, and none on the side
    // where a curve in the wrong track would show.
    EXPECT_GT(PixelsIn(image, main.x0, main.x1, green, clientTop), 500) << "gamma ray";
    EXPECT_EQ(PixelsIn(image, main.x1, image.width(), green, clientTop), 0);
    EXPECT_GT(PixelsIn(image, resistivity.x0, resistivity.x1, orange, clientTop), 500)
        << "medium resistivity";
    EXPECT_EQ(PixelsIn(image, 0, resistivity.x0, orange, clientTop), 0);
    EXPECT_GT(PixelsIn(image, sonic.x0, sonic.x1, magenta, clientTop), 500) << "sonic";
    EXPECT_EQ(PixelsIn(image, 0, sonic.x0, magenta, clientTop), 0);

    // a decade has nine lines: four decades, where a linear track has nine in all
    const int y = clientTop + 210; // between two depth lines
    // Four decades of nine lines make up to 36, but curves may cover some at this row, so 25 is
    // enough. The linear track has nine and may show at most 12, which keeps the two kinds well
    // apart.
    EXPECT_GE(GridLinesIn(image, resistivity.x0 + 2, resistivity.x1 - 2, y), 25);
    EXPECT_LE(GridLinesIn(image, main.x0 + 2, main.x1 - 2, y), 12);
}

// A .png name with --format pdf has to hold a PDF: the option decides, and the name is kept as
// given.
TEST_F(ProgramRender, FormatOptionOverridesTheExtension)
{
    const QString out = Out("plot.png");
    ASSERT_TRUE(Render(out, {QStringLiteral("--format"), QStringLiteral("pdf")}));
    EXPECT_TRUE(ReadFile(out).startsWith("%PDF-"));
}

// One render that must fail. Null has a meaning in two fields: without an input name the bundled
// log is used, so the fault lies in the output; without content no input file is written.
struct FailureCase {
    const char* name;
    const char* input;       ///< in the temporary folder; null: the bundled example
    QByteArray inputContent; ///< null: not created
    const char* output;      ///< in the temporary folder
    bool messageNamesOutput; ///< else it names the input
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

// A fresh folder for each case, so the list of entries taken before the run holds just the input,
// if there is one.
class ProgramFailure : public ::testing::TestWithParam<FailureCase> {
protected:
    QTemporaryDir dir;
};

TEST_P(ProgramFailure, OneLineNamingTheFileAndNoOutput)
{
    const FailureCase& c = GetParam();
    const QString input = c.input ? dir.filePath(QString::fromUtf8(c.input)) : ExamplePath();
    // For the missing-input case nothing is written, though the path is still passed to the
    // program.
    if (!c.inputContent.isNull()) {
        ASSERT_TRUE(WriteFile(input, c.inputContent));
    }
    const QString output = dir.filePath(QString::fromUtf8(c.output));
    const QStringList before = Entries(dir.path());

    const RunResult run = RunTelvan({QStringLiteral("render"), input, QStringLiteral("-o"), output});
    ASSERT_TRUE(run.finished) << run;
    EXPECT_EQ(run.exitCode, 1) << run;
    const QStringList lines = run.ErrLines();
    ASSERT_EQ(lines.size(), 1) << run;
    const QString named = c.messageNamesOutput ? output : input;
    // The colon right after the path makes sure that the whole path is named and not just the
    // beginning of a longer one.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("telvan: ") + named + QLatin1Char(':'))) << run;
    // "telvan: " and the colon take 9 characters, so more than 3 must follow as the cause.
    EXPECT_GT(lines[0].size(), named.size() + 12) << "no cause: " << run;
    EXPECT_FALSE(QFileInfo::exists(output));
    EXPECT_EQ(Entries(dir.path()), before) << "something was left behind";
}

// The point cloud shares the .las extension but is a binary format, so the refusal must rest on
// the content. Its length of 16 is given because the bytes contain zeros. The last two cases use a
// good log and fail over the output alone.
INSTANTIATE_TEST_SUITE_P(
    Program, ProgramFailure,
    ::testing::Values(FailureCase{"missing_input", "absent.las", QByteArray(), "out.png", false},
                      FailureCase{"text_that_is_not_las", "notes.las",
                                  QByteArray("Dear reader,\nthis is a letter.\n"), "out.png", false},
                      FailureCase{"binary_point_cloud", "cloud.las",
                                  QByteArray("LASF\0\0\0\0\x01\x02\0\0\0\0\0\0", 16), "out.svg", false},
                      FailureCase{"output_folder_missing", nullptr, QByteArray(), "no/such/folder/out.png",
                                  true},
                      FailureCase{"unknown_extension", nullptr, QByteArray(), "out.bmp", true}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// Goes through all three output formats, as each could open its file in its own way. The old
// content must survive, which means the output may not be emptied before the log has been read.
TEST(Program, AFailedRenderLeavesAnExistingOutputIntact)
{
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("notes.las"));
    ASSERT_TRUE(WriteFile(bad, "not a log\n"));
    for (const char* name : {"keep.png", "keep.svg", "keep.pdf"}) {
        const QString out = dir.filePath(QString::fromUtf8(name));
        ASSERT_TRUE(WriteFile(out, "precious"));
        const RunResult run = RunTelvan({QStringLiteral("render"), bad, QStringLiteral("-o"), out});
        EXPECT_EQ(run.exitCode, 1) << run;
        EXPECT_EQ(ReadFile(out), QByteArray("precious")) << name;
    }
}

TEST(Program, NeverWritesOverItsInput)
{
    QTemporaryDir dir;
    const QString las = dir.filePath(QStringLiteral("heron.las"));
    ASSERT_TRUE(WriteFile(las, SmallLas("HERON-2")));
    // The format is given so that the run cannot fail over the .las extension of the output; what
    // is left to refuse is writing over the log.
    const RunResult run = RunTelvan({QStringLiteral("render"), las, QStringLiteral("-o"), las,
                                     QStringLiteral("--format"), QStringLiteral("png")});
    EXPECT_EQ(run.exitCode, 1) << run;
    EXPECT_EQ(run.ErrLines().size(), 1) << run;
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("telvan: %1: ").arg(las).toUtf8())) << run;
    EXPECT_EQ(ReadFile(las), SmallLas("HERON-2"));
}

// Both texts are prefixes, so a case need not repeat the whole usage text. An empty one is
// stricter: it asks for an empty stream.
struct UsageCase {
    const char* name;
    QStringList args;
    int exitCode;
    const char* out; ///< what stdout starts with
    const char* err; ///< what stderr starts with
};

void PrintTo(const UsageCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProgramUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(ProgramUsage, ExitCodeAndStreams)
{
    const UsageCase& c = GetParam();
    const RunResult run = RunTelvan(c.args);
    ASSERT_TRUE(run.finished) << run;
    EXPECT_EQ(run.exitCode, c.exitCode) << run;
    EXPECT_TRUE(run.out.startsWith(c.out)) << run;
    EXPECT_TRUE(run.err.startsWith(c.err)) << run;
    // Every array starts with an empty string, so for an empty expectation the prefix test above
    // proves nothing and the stream's emptiness has to be checked.
    if (!*c.out) {
        EXPECT_TRUE(run.out.isEmpty()) << run;
    }
    if (!*c.err) {
        EXPECT_TRUE(run.err.isEmpty()) << run;
    }
}

// Wrong command lines exit with 2, most of them repeating the usage after the message; a sound
// command that cannot be carried out, here a view with no display, exits with 1. The version text
// is joined by the compiler from adjacent literals, so TELVAN_VERSION has to be a string literal.
INSTANTIATE_TEST_SUITE_P(
    Program, ProgramUsage,
    ::testing::Values(
        UsageCase{"help", {QStringLiteral("--help")}, 0, "Usage: telvan view", ""},
        UsageCase{"version", {QStringLiteral("--version")}, 0, "telvan " TELVAN_VERSION "\n", ""},
        UsageCase{"nothing", {}, 2, "", "telvan: no command given\nUsage: telvan view"},
        UsageCase{
            "unknown_command", {QStringLiteral("draw")}, 2, "", "telvan: unknown command 'draw'\nUsage:"},
        UsageCase{"unknown_option",
                  {QStringLiteral("render"), QStringLiteral("w.las"), QStringLiteral("--colour")},
                  2,
                  "",
                  "telvan: unknown option 'colour'\nUsage:"},
        UsageCase{
            "bad_zoom",
            {QStringLiteral("view"), QStringLiteral("w.las"), QStringLiteral("--zoom"), QStringLiteral("5")},
            2,
            "",
            "telvan: --zoom: '5' is not a multiple of 10"},
        UsageCase{"template_without_subcommand",
                  {QStringLiteral("template")},
                  2,
                  "",
                  "telvan: 'template' needs convert or show\nUsage:"},
        UsageCase{
            "render_option_for_info",
            {QStringLiteral("info"), QStringLiteral("w.las"), QStringLiteral("-o"), QStringLiteral("x.png")},
            2,
            "",
            "telvan: --output is not for 'info'\nUsage:"},
        UsageCase{"view_without_display",
                  {QStringLiteral("view"), QStringLiteral("w.las")},
                  1,
                  "",
                  "telvan: cannot open a window: no display (set DISPLAY or use 'telvan render')\n"}),
    [](const ::testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// The window opens on a log that cannot be read too, and says why in it,
// offering File › Open; and what the terminal gets of an opening stays as
// a render words it, whatever the window says in its own words.
TEST(Program, ViewOpensTheWindowAndTellsTheTerminalWhatARenderWould)
{
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("notes.las"));
    ASSERT_TRUE(WriteFile(bad, "not a log\n"));
    const QString las = dir.filePath(QStringLiteral("heron.las"));
    ASSERT_TRUE(WriteFile(las, SmallLas("HERON-2")));
    const QString plot = dir.filePath(QStringLiteral("plot.xml"));
    ASSERT_TRUE(WriteFile(plot, SmallPlotXml("XYZ")));
    // The first case fails as a render and the second succeeds with a remark; the viewer must stay
    // open in both. The phrase in said makes sure that the render really said what the case is
    // about before its words become the measure.
    const struct {
        const char* name;
        QStringList args;
        int renderExit;
        const char* said; ///< in what a render says
    } cases[] = {
        {"unreadable_log", {bad}, 1, "not a LAS file"},
        {"template_naming_none", {las, QStringLiteral("--template"), plot}, 0, "use --layout auto"},
    };
    for (const auto& c : cases) {
        const RunResult render =
            RunTelvan(QStringList{QStringLiteral("render")} + c.args +
                      QStringList{QStringLiteral("-o"), dir.filePath(QStringLiteral("x.png"))});
        ASSERT_EQ(render.exitCode, c.renderExit) << c.name << ": " << render;
        ASSERT_TRUE(render.err.contains(c.said)) << c.name << ": " << render;

        // Started directly, since a viewer that works does not end by itself and the test has to
        // decide when to stop waiting.
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL, LC_MESSAGES and LANGUAGE would override LANG, so they go before LANG is set;
        // otherwise a translated message could differ from the render's. Without the display
        // variables, and with the offscreen platform, no real window appears.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.start(ProgramPath(), QStringList{QStringLiteral("view")} + c.args);
        ASSERT_TRUE(process.waitForStarted()) << c.name;
        // False is the good result: the process was still running after 5 seconds. Each case
        // therefore takes that long when it passes.
        const bool ended = process.waitForFinished(5000);
        const QByteArray err = process.readAllStandardError();
        if (!ended) {
            process.kill();
            // kill() only asks for the end. Waiting for it keeps the QProcess from being destroyed
            // while its process still runs.
            process.waitForFinished();
        }
        EXPECT_FALSE(ended) << c.name << ": no window stayed open; exit " << process.exitCode() << ": "
                            << err.toStdString();
        // Qt may add its own remarks on the platform; the program's lines are the render's
        EXPECT_TRUE(err.contains(render.err)) << c.name << ": " << err.toStdString();
    }
}

} // namespace
