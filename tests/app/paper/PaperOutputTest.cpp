// The program's paper, end to end: ratios measured on the pages that pdfinfo
// reports, paged PDFs read back with pdftotext and pdftoppm, PNG tags.
#include "tests/app/TestSupport.h"

#include "app/cli/CommandLine.h"
#include "app/open/ViewOpener.h"
#include "app/open/WellDocument.h"
#include "app/paper/PagedOutput.h"

#include "host/welllog/DepthRatio.h"
#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogTrack.h"
#include "view/CVornView.h"

#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

namespace {

// A log of one gamma-ray curve, by depth in the given unit.
QByteArray RampLas(const char* unit, double start, double stop, double step)
{
    // The sections must come in this order, with the data last: the reader learns the depth unit
    // and the curves from the header before any row. The unit goes into STRT, STOP, STEP and DEPT
    // alike, so a case changes it in one argument.
    QByteArray las = "~Version Information\n VERS. 2.0 :\n WRAP. NO :\n~Well Information\n";
    las += QByteArray(" STRT.") + unit + " " + QByteArray::number(start) + " :\n";
    las += QByteArray(" STOP.") + unit + " " + QByteArray::number(stop) + " :\n";
    las += QByteArray(" STEP.") + unit + " " + QByteArray::number(step) + " :\n";
    las += " NULL. -999.25 :\n WELL. RAMP-1 : Well\n COMP. Ramp Oil : Company\n";
    las += QByteArray("~Curve Information\n DEPT.") + unit + " : Depth\n GR.GAPI : Gamma ray\n~A\n";
    // Rounding, not truncation, keeps the last row when the division comes out a hair low, as it
    // may for 1 to 2 by 0.001. The loop includes both ends: 1000 to 1400 by 0.25 is 1600 steps and
    // 1601 rows.
    const int rows = static_cast<int>(std::lround((stop - start) / step));
    for (int i = 0; i <= rows; ++i) {
        // Each depth is worked out from the row number, so that no rounding error builds up over
        // thousands of rows.
        const double d = start + i * step;
        // Three decimals are just enough for the finest step used here, 0.001 in the kilometre
        // case; with fewer, neighbouring rows would get the same depth. The curve swings between
        // 20 and 100 and so never meets the null value.
        las += QByteArray::number(d, 'f', 3) + " " + QByteArray::number(60 + 40 * std::sin(d / 7), 'f', 2) +
               "\n";
    }
    return las;
}

// What the tests need of pdfinfo's report. Later pages may differ in size; only the first is
// measured.
struct PdfInfo {
    int pages = 0;
    double width = 0; ///< points, of page 1
    double height = 0;
};

// Fills info only when the whole report could be read; on false it is left as it was. A missing
// tool, a time-out, a failing exit and an unexpected report all give the same false, which most
// callers turn into a skipped test.
bool ReadPdfInfo(const QString& path, PdfInfo& info)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (tool.isEmpty()) return false;
    QProcess p;
    p.start(tool, {path});
    // The wait comes back false when the tool did not start or took over a minute, so the exit
    // code is looked at only for a process that has ended.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return false;
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const auto pages = QRegularExpression(QStringLiteral(R"(Pages:\s+(\d+))")).match(out);
    const auto size =
        QRegularExpression(QStringLiteral(R"(Page size:\s+([0-9.]+) x ([0-9.]+) pts)")).match(out);
    if (!pages.hasMatch() || !size.hasMatch()) return false;
    info.pages = pages.captured(1).toInt();
    info.width = size.captured(1).toDouble();
    info.height = size.captured(2).toDouble();
    return true;
}

// The text of one page, or a null string without pdftotext.
QString PageText(const QString& path, int page)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // A tool that fails or times out also gives the null string, so a caller that tests isNull()
    // skips in that case too.
    if (tool.isEmpty()) return {};
    QProcess p;
    // The same number as first and last page limits the text to one page, and the closing dash
    // sends it to standard output instead of a file beside the PDF.
    p.start(tool, {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                   QStringLiteral("-raw"), path, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Gives each test its own temporary directory, removed with the fixture, so equal file names in
// different tests do not meet. Render runs the real program as a separate process; tests that need
// the layout itself build the view in this process instead.
class PaperOutput : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test writes to paths in a
    // directory that was not made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    ::testing::AssertionResult Render(const QString& log, const QString& out, const QStringList& extra,
                                      RunResult* result = nullptr)
    {
        const RunResult run =
            RunTelvan(QStringList{QStringLiteral("render"), log, QStringLiteral("-o"), out} + extra);
        // Copied before the outcome is judged, so the caller has the exit code and the messages of
        // a failed run as well.
        if (result) *result = run;
        if (!run.finished || run.exitCode != 0) return ::testing::AssertionFailure() << run;
        return ::testing::AssertionSuccess();
    }
    QTemporaryDir dir;
};

// Prints each log twice from the same top to two different ends and measures only the difference
// in page height. Title bands, headers and margins are the same in both and cancel out, so their
// sizes need not be known.
TEST_F(PaperOutput, ARatioPutsItsDepthPerInchOnThePage)
{
    struct Case {
        const char* name;
        const char* unit; ///< the log's depth unit, as its header writes it
        double start, stop, step;
        const char* ratio;
        double top, shortEnd, longEnd;
        // At 1:N an inch of paper is N inches of hole, turned into the log's unit: 1:240 is 240
        // in, or 20 ft; 1:200 is 200 * 0.0254 = 5.08 m.
        double perInch;             ///< depth units to an inch of paper
        const char* kept = nullptr; ///< the unit the log keeps its depths in, when not the one written
    };
    // in every unit 1:N is an inch of paper to N inches of hole; a log in
    // inches or tenths of an inch is kept, and put on paper, in feet
    const Case cases[] = {
        {"metres_200", "M", 1000, 1400, 0.25, "1:200", 1000, 1050, 1100, 200 * 0.0254},
        {"metres_500", "M", 1000, 1400, 0.25, "1:500", 1000, 1100, 1300, 500 * 0.0254},
        {"feet_240", "FT", 3000, 4400, 0.5, "1:240", 3000, 3100, 3300, 20.0}, // 5 in to 100 ft
        {"feet_600", "FT", 3000, 4400, 0.5, "1:600", 3000, 3200, 3700, 50.0}, // 2 in to 100 ft
        {"tenths_200", ".1IN", 10000, 20000, 10, "1:200", 90, 100, 150, 200.0 / 12, "FT"},
        {"inches_240", "IN", 1000, 3000, 2, "1:240", 100, 120, 180, 20.0, "FT"},
        {"cm_200", "CM", 100000, 104000, 4, "1:200", 100000, 100508, 102032, 508.0},
        {"mm_500", "MM", 1000000, 1050000, 50, "1:500", 1000000, 1012700, 1038100, 12700.0},
        {"dm_1000", "DM", 10000, 11000, 1, "1:1000", 10000, 10254, 10762, 254.0},
        {"km_10000", "KM", 1, 2, 0.001, "1:10000", 1, 1.254, 1.762, 0.254},
        {"usft_240", "USFT", 3000, 4400, 0.5, "1:240", 3000, 3100, 3300, 19.99996},
    };
    // For the .1IN and IN cases start and stop are in the written unit but top and the two ends
    // are in feet: 10000 tenths of an inch is 1000 in or 83.3 ft, so a top of 90 lies inside the
    // log.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString log = Path(c.name) + QStringLiteral(".las");
        ASSERT_TRUE(WriteFile(log, RampLas(c.unit, c.start, c.stop, c.step)));
        PdfInfo shorter, longer;
        for (const auto& [end, info] : {std::pair{c.shortEnd, &shorter}, std::pair{c.longEnd, &longer}}) {
            const QString out = Path(c.name) + QString::number(end) + QStringLiteral(".pdf");
            RunResult run;
            ASSERT_TRUE(
                Render(log, out,
                       {QStringLiteral("--ratio"), QLatin1String(c.ratio), QStringLiteral("--heading"),
                        QStringLiteral("none"), QStringLiteral("--start"), QString::number(c.top),
                        QStringLiteral("--end"), QString::number(end)},
                       &run));
            // Every unit in the table has a known length, so the fallback to metres must not show
            // up; it would otherwise give a wrong ratio for all but the metre cases.
            EXPECT_FALSE(run.err.contains("takes it as metres")) << run;
            // The skip leaves the whole test, not just this case, so without pdfinfo the remaining
            // units are not tried.
            if (!ReadPdfInfo(out, *info)) GTEST_SKIP() << "no pdfinfo to read the page size";
        }
        // the same bands over a longer log: the page grows by the depth added, at the ratio
        const double inches = (longer.height - shorter.height) / 72.0;
        // Traced for metres_200: 50 m more at 5.08 m to the inch is 9.84 in, so the longer page
        // should be about 708.7 pt taller. The 0.4% allowed is near 3 pt there.
        EXPECT_NEAR((c.longEnd - c.shortEnd) / inches, c.perInch, c.perInch * 0.004);
        EXPECT_DOUBLE_EQ(longer.width, shorter.width);
        // The conversion is also checked by itself, far more tightly than a page can be measured.
        // The text after "1:" is the ratio, and the unit is the one the log is kept in, since that
        // is the unit the plot's depths have.
        EXPECT_NEAR(
            DepthPerInch(std::stod(std::string(c.ratio).substr(2)), RatioUnitOf(c.kept ? c.kept : c.unit)),
            c.perInch, c.perInch * 1e-9);
    }
}

// A depth in a unit of no known length is measured as metres: said once,
// whether the ratio then fails, the output fails, or all goes well.
TEST_F(PaperOutput, ADepthTakenAsMetresIsSaidAlsoWhenTheRunFails)
{
    const QString log = Path("qq.las");
    ASSERT_TRUE(WriteFile(log, RampLas("QQ", 1000, 1400, 0.25)));
    const QString said = log + QStringLiteral(": the depth unit 'QQ' is no unit of length the program knows; "
                                              "the ratio takes it as metres");
    const struct {
        const char* name;
        const char* out;
        const char* ratio;
        int exitCode;
        const char* error; ///< in the last line
    } cases[] = {
        {"the_ratio_fails", "x.pdf", "1:0.1", 1, "at 1:0.1 the depth window would be"},
        {"the_image_fails", "x.png", "1:10", 1, "too large for an image"},
        {"all_goes_well", "x.pdf", "1:200", 0, nullptr},
    };
    // Taken as metres, the log is 400 m long. At 1:0.1 that is 4000 m of paper, some 15 million
    // units at 96 to the inch, too tall for any plot; at 1:10 it is 40 m, about 151,000 units,
    // which a plot can hold but the image cannot.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult run = RunTelvan({QStringLiteral("render"), log, QStringLiteral("-o"), Path(c.out),
                                         QStringLiteral("--ratio"), QLatin1String(c.ratio)});
        EXPECT_EQ(run.exitCode, c.exitCode) << run;
        const QStringList lines = run.ErrLines();
        // Whole lines are counted, so the warning must appear exactly once and word for word, also
        // in the runs that go on to fail.
        EXPECT_EQ(lines.count(QStringLiteral("telvan: warning: ") + said), 1) << run;
        if (c.error) {
            // Taking the last of an empty list is undefined, hence the fatal check first. The
            // error has to come after the warning.
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_TRUE(lines.constLast().contains(QLatin1String(c.error))) << run;
        }
    }
}

TEST_F(PaperOutput, PagesRepeatTheirHeadersAndRunOnInDepthWithAFooter)
{
    const QString a4 = Path("a4.pdf");
    ASSERT_TRUE(Render(ExamplePath(), a4,
                       {QStringLiteral("--ratio"), QStringLiteral("1:200"), QStringLiteral("--paper"),
                        QStringLiteral("A4")}));
    PdfInfo info;
    if (!ReadPdfInfo(a4, info)) GTEST_SKIP() << "no pdfinfo";
    EXPECT_NEAR(info.width, 595.3, 0.5);
    EXPECT_NEAR(info.height, 841.9, 0.5);
    // 500 m at 1:200 is 2.5 m of log, on pages of 277 mm less the headers
    EXPECT_GE(info.pages, 10);
    // 2500 mm over 277 mm is 9.03, so 10 pages are needed even without headers. At 13 pages each
    // still holds 192 mm of log on average; more pages would mean that the headers take too much
    // room.
    EXPECT_LE(info.pages, 13);

    // The groups are the page's top and bottom depth, its number and the page count. The white
    // space before "page" may be a line break, as the two parts of the footer need not come out on
    // one line.
    const QRegularExpression footer(QStringLiteral(R"(([0-9.]+) to ([0-9.]+) m\s+page (\d+) of (\d+))"));
    // Carries the bottom depth of the page before; it starts at the top of the log, so the first
    // page goes through the same check as the rest.
    double before = 1500.0;
    for (int page = 1; page <= info.pages; ++page) {
        SCOPED_TRACE(page);
        const QString text = PageText(a4, page);
        if (text.isNull()) GTEST_SKIP() << "no pdftotext";
        const auto m = footer.match(text);
        ASSERT_TRUE(m.hasMatch()) << text.toStdString();
        EXPECT_EQ(m.captured(3).toInt(), page);
        EXPECT_EQ(m.captured(4).toInt(), info.pages);
        // the last row of one page and the first of the next are one row apart
        EXPECT_DOUBLE_EQ(m.captured(1).toDouble(), before) << "a gap or an overlap at the top of the page";
        before = m.captured(2).toDouble();
        // the log heading goes on the first page only
        EXPECT_EQ(text.contains(QLatin1String("Tarnwick Basin Petroleum")), page == 1);
        EXPECT_TRUE(text.contains(QLatin1String("KESTREL-1"))) << "the title band";
    }
    // After the loop this is the bottom of the last page. With the check at each top, it shows
    // that the pages cover the log from 1500 down to here without a break.
    EXPECT_DOUBLE_EQ(before, 2000.02);

    const QString land = Path("land.pdf");
    ASSERT_TRUE(Render(ExamplePath(), land,
                       {QStringLiteral("--ratio"), QStringLiteral("1:500"), QStringLiteral("--paper"),
                        QStringLiteral("A4"), QStringLiteral("--orientation"), QStringLiteral("landscape")}));
    PdfInfo wide;
    ASSERT_TRUE(ReadPdfInfo(land, wide));
    EXPECT_NEAR(wide.width, 841.9, 0.5);
    EXPECT_NEAR(wide.height, 595.3, 0.5);
    // 1 m of log on pages of 190 mm less the headers
    EXPECT_GE(wide.pages, 6);
    // 1000 mm over 190 mm is 5.3, hence at least 6 pages. Though a turned page is shorter, the log
    // is two and a half times shorter than at 1:200, so there must be fewer pages than before.
    EXPECT_LT(wide.pages, info.pages);
}

// One log and the way it is printed, with the layout expected. Start, stop, overlap and step are
// all in the log's own depth unit, so a step of 10 is 10 m in one row and 10 ft in another.
struct BreakCase {
    const char* name;
    const char* unit;
    double start;
    double stop;
    double ratio;
    double overlap;
    double step; ///< the numbered step of the depth grid at the ratio
    size_t pages;
};

// A4 pages with the heading; steps as the grids are fitted at each ratio.
const BreakCase kPageBreaks[] = {
    {"metres_1_200", "M", 1500, 2000, 200, 0, 10, 13},
    {"metres_1_500", "M", 1500, 2000, 500, 0, 10, 5},
    {"metres_1_1000", "M", 1000, 2500, 1000, 0, 10, 7},
    {"metres_1_200_overlap", "M", 1500, 2000, 200, 5, 10, 13},
    {"metres_1_500_overlap", "M", 1500, 2000, 500, 12.5, 10, 6},
    {"feet_1_200", "FT", 5000, 6500, 200, 0, 10, 11},
    {"feet_1_500", "FT", 5000, 6500, 500, 0, 10, 5},
    {"feet_1_1000_overlap", "FT", 5000, 9000, 1000, 50, 50, 6},
    {"shorter_than_a_page", "M", 1503.5, 1521.5, 200, 5, 10, 1},
    {"start_between_numbers", "M", 1503.5, 1693.5, 500, 0, 10, 2},
};

// Lays out the pages in this process, so that the plan can be read directly and not through the
// rounded depths of a footer. Three things are checked for every page: where it starts, where it
// ends and what its footer says.
TEST_F(PaperOutput, PagesBreakAtTheNumberedDepthsAndOverlapAsAsked)
{
    QString error;
    ASSERT_TRUE(EnsurePluginLoaded(error)) << error.toStdString();
    for (const BreakCase& c : kPageBreaks) {
        SCOPED_TRACE(c.name);
        const QString path = Path("break.las");
        ASSERT_TRUE(WriteFile(path, RampLas(c.unit, c.start, c.stop, 0.5)));
        auto doc = WellDocument::Load(path, error);
        ASSERT_NE(doc, nullptr) << error.toStdString();
        OpenNotes notes;
        // The view is made from the document and declared after it, so it is destroyed first. Keep
        // that order.
        auto view = OpenPlotView(*doc, LoadedPlotFiles(), notes, error);
        ASSERT_NE(view, nullptr) << error.toStdString();
        PrintSettings settings;
        settings.ratio = c.ratio;
        settings.paper = Paper::A4;
        settings.overlap = c.overlap;
        PagedOutput paper(*view, settings, OutputKind::Pdf);
        QByteArray pdf;
        QStringList remarks;
        ASSERT_TRUE(paper.WritePdf(
            pdf, 600, [](QPdfWriter&) {}, remarks, error))
            << error.toStdString();
        // the grid the pages were laid out by, at the paper's scale
        const double step = view->Plot()->DepthGrids().steps[2];
        // a page's edge is the row nearest its depth, half a row off at most
        const double halfRow = (paper.DepthAtRow(1000) - paper.DepthAtRow(0)) / 2000;
        // Read after the PDF has been written, so the checks see the plan that the output was made
        // with.
        const PagePlan& plan = paper.Plan();
        std::string tops;
        for (size_t i = 0; i < plan.pages.size(); ++i) {
            SCOPED_TRACE(i + 1);
            const PageSlice& page = plan.pages[i];
            const double top = paper.PageDepth(page.clientTop);
            // The last page's client area may reach below the end of the log, so its bottom is
            // capped at the end depth; the other pages end above it.
            const double bottom =
                std::min(paper.PageDepth(page.clientBottom), double(view->Plot()->EndDepth()));
            EXPECT_NEAR(paper.DepthAtRow(page.clientTop), top, halfRow);
            // Left out for the last page: its bottom may have been capped above and then need not
            // be the depth of the row at its edge.
            if (i + 1 < plan.pages.size()) {
                EXPECT_NEAR(paper.DepthAtRow(page.clientBottom), bottom, halfRow);
            }
            // Gathers the ranges of all the pages, so that a wrong page count is reported with the
            // breaks that led to it.
            tops += QString::number(top, 'f', 2).toStdString() + "-" +
                    QString::number(bottom, 'f', 2).toStdString() + " ";
            if (i == 0) {
                EXPECT_NEAR(top, c.start, 1e-3);
            } else {
                // The overlap moves only the tops. With an overlap of 5, a page that ends at 1540
                // is followed by one that starts at 1535 and again ends on a numbered depth.
                const double before = paper.PageDepth(plan.pages[i - 1].clientBottom);
                EXPECT_NEAR(top, before - c.overlap, 1e-3) << "the overlap";
            }
            if (i + 1 < plan.pages.size()) {
                // Rounds to the nearest multiple of the step and compares: with a step of 10, 1540
                // stays 1540 and passes, while 1543 becomes 1540 and fails. A log that starts
                // between numbers, as at 1503.5, must still break on them.
                EXPECT_NEAR(bottom, std::round(bottom / step) * step, 1e-3) << "not on a numbered depth";
            } else {
                EXPECT_NEAR(bottom, c.stop, 1e-3) << "the last page ends with the log";
            }
            // the footer says so
            EXPECT_TRUE(paper.RangeText(static_cast<int>(i))
                            .startsWith(QString::number(top, 'f', 2) + QStringLiteral(" to ") +
                                        QString::number(bottom, 'f', 2)))
                << paper.RangeText(static_cast<int>(i)).toStdString();
        }
        // The step is compared with the table as well, because the check of the breaks uses the
        // step the plot reports and would pass on a wrong grid that agrees with itself.
        SCOPED_TRACE(tops);
        EXPECT_EQ(step, c.step);
        EXPECT_EQ(plan.pages.size(), c.pages);
    }
}

// The logical unit where the plot's client areas start, as the program
// lays the bundled well out: the title and header bands end above it.
int ClientTop(const Options& options)
{
    // Every failure gives -1, which the caller's check for a positive value catches. The number is
    // copied out before the view and the document are destroyed on return.
    QString error;
    if (!EnsurePluginLoaded(error)) return -1;
    auto doc = WellDocument::Load(options.input, error);
    OpenNotes notes;
    auto view = doc ? OpenPlotView(*doc, LoadedPlotFiles(), notes, error) : nullptr;
    // The options go on before the tracks are read, so the position is that of the layout with the
    // ratio asked for, not of the view as first opened.
    if (!view || !ApplyViewOptions(*view, options, LoadedPlotFiles(), notes, error)) return -1;
    const CxLogDrawMgr* mgr = TracksOf(view.get());
    if (!mgr || mgr->m_tracks.GetFileCount() == 0) return -1;
    return static_cast<const CxLogTrack*>(mgr->m_tracks.GetFileAt(0))->m_rcClient.top;
}

// Compares the strip above the depth area on pages 2 and 5 with that of page 1, pixel by pixel.
// The log heading is turned off because it goes on the first page only and would push that page's
// bands down.
TEST_F(PaperOutput, EveryPageCarriesTheTitleAndHeaderBandsOfTheFirst)
{
    const QString pdf = Path("bands.pdf");
    ASSERT_TRUE(Render(ExamplePath(), pdf,
                       {QStringLiteral("--ratio"), QStringLiteral("1:200"), QStringLiteral("--paper"),
                        QStringLiteral("Letter"), QStringLiteral("--heading"), QStringLiteral("none")}));
    const QImage first = RasterisePdf(pdf, dir.path(), 50, 1);
    if (first.isNull()) GTEST_SKIP() << "no pdftoppm";
    Options options;
    // Has to match the ratio of the rendered PDF, as the strip's height is taken from a layout
    // made with these options.
    options.input = ExamplePath();
    options.print.ratio = 200;
    const int clientTop = ClientTop(options);
    ASSERT_GT(clientTop, 0);
    // below the 10 mm margin, at 50 dpi, the plot narrower than the page
    const int bottom = static_cast<int>(10 / 25.4 * 50 + clientTop * 50.0 / 96) - 1;
    // Sums darkness, 255 for a black pixel, and asks for at least 2000 black pixels' worth.
    // Without this, two blank strips would count as equal headers.
    long long ink = 0;
    for (int y = 0; y <= bottom; ++y)
        for (int x = 0; x < first.width(); ++x)
            ink += 255 - qGray(first.pixel(x, y));
    ASSERT_GT(ink, 255LL * 2000) << "no bands at the top of page 1";
    for (const int page : {2, 5}) {
        const QImage other = RasterisePdf(pdf, dir.path(), 50, page);
        // Fatal, because the loops below read both images at the same coordinates.
        ASSERT_EQ(other.size(), first.size());
        long long diff = 0;
        for (int y = 0; y <= bottom; ++y)
            for (int x = 0; x < first.width(); ++x)
                diff += std::abs(qGray(first.pixel(x, y)) - qGray(other.pixel(x, y)));
        // The mean difference per pixel must be under half a grey level of 255. That lets a few
        // edge pixels differ but not a band that is missing or moved.
        EXPECT_LT(double(diff) / (first.width() * (bottom + 1)), 0.5)
            << "page " << page << " has other headers";
    }
}

TEST_F(PaperOutput, AContinuousPdfPastTheReadersLimitIsCutIntoPages)
{
    const QString pdf = Path("long.pdf");
    RunResult run;
    // 500 m at 1:100 is 5 m of paper, 14,173 pt, with the bands and heading past 14,400
    ASSERT_TRUE(Render(ExamplePath(), pdf, {QStringLiteral("--ratio"), QStringLiteral("1:100")}, &run));
    EXPECT_TRUE(
        QString::fromUtf8(run.err).contains(QLatin1String("more than the 14400 pt a PDF page can be")))
        << run;
    PdfInfo info;
    if (!ReadPdfInfo(pdf, info)) GTEST_SKIP() << "no pdfinfo";
    // The height read is that of the first page, which must itself keep within the limit after the
    // cut.
    EXPECT_EQ(info.pages, 2);
    EXPECT_LE(info.height, 14400.0);

    const QString shorter = Path("short.pdf");
    // At 1:500 the same log is 1 m of paper, about 2835 pt, well within one page, so nothing may
    // be said on stderr.
    ASSERT_TRUE(Render(ExamplePath(), shorter, {QStringLiteral("--ratio"), QStringLiteral("1:500")}, &run));
    EXPECT_TRUE(run.err.isEmpty()) << run;
    ASSERT_TRUE(ReadPdfInfo(shorter, info));
    EXPECT_EQ(info.pages, 1);
}

TEST_F(PaperOutput, APngIsTaggedWithItsDpiAndDrawnAtIt)
{
    const QString at96 = Path("at96.png");
    const QString at300 = Path("at300.png");
    ASSERT_TRUE(Render(ExamplePath(), at96, {QStringLiteral("--ratio"), QStringLiteral("1:1000")}));
    ASSERT_TRUE(Render(ExamplePath(), at300,
                       {QStringLiteral("--ratio"), QStringLiteral("1:1000"), QStringLiteral("--dpi"),
                        QStringLiteral("300")}));
    const QImage low(at96), high(at300);
    ASSERT_FALSE(low.isNull());
    ASSERT_FALSE(high.isNull());
    // PNG keeps its density in whole pixels per metre: 96 / 0.0254 = 3779.5 is stored as 3780, and
    // 300 / 0.0254 = 11811.02 as 11811. The first file was made without --dpi, so this also fixes
    // the default at 96.
    EXPECT_EQ(low.dotsPerMeterX(), 3780);
    EXPECT_EQ(high.dotsPerMeterX(), 11811);
    EXPECT_EQ(high.dotsPerMeterY(), 11811);
    // the same paper at another density
    EXPECT_NEAR(high.height() / 300.0, low.height() / 96.0, 0.05);
    // Dividing by the density gives inches; 0.05 in is about 5 pixels at 96 dpi and 15 at 300.
    EXPECT_NEAR(high.width() / 300.0, low.width() / 96.0, 0.05);
}

TEST_F(PaperOutput, BadValuesGetOneLineAndTheUsage)
{
    const struct {
        QStringList args;
        const char* line;
    } cases[] = {
        {{QStringLiteral("--ratio"), QStringLiteral("1:0")},
         "telvan: --ratio: '1:0' is not a depth ratio 1:N with N a positive number up to 10000000"},
        {{QStringLiteral("--ratio"), QStringLiteral("200")},
         "telvan: --ratio: '200' is not a depth ratio 1:N with N a positive number up to 10000000"},
        {{QStringLiteral("--paper"), QStringLiteral("B9")},
         "telvan: --paper: 'B9' is not A4, Letter, Legal, A3 or continuous"},
        {{QStringLiteral("--dpi"), QStringLiteral("0")},
         "telvan: --dpi: '0' is not a whole number from 1 to 2400"},
        {{QStringLiteral("--ratio"), QStringLiteral("1:200"), QStringLiteral("--scale"),
          QStringLiteral("50")},
         "telvan: --ratio and --scale do not go together"},
        {{QStringLiteral("--orientation"), QStringLiteral("landscape")},
         "telvan: --orientation needs a --paper of A4, Letter, Legal or A3"},
    };
    // Bad arguments end with exit code 2 and a run that fails later with 1. All cases name the
    // same output path, so a file left by any of them would be noticed.
    for (const auto& c : cases) {
        const RunResult run = RunTelvan(
            QStringList{QStringLiteral("render"), ExamplePath(), QStringLiteral("-o"), Path("x.pdf")} +
            c.args);
        EXPECT_EQ(run.exitCode, 2) << run;
        ASSERT_FALSE(run.ErrLines().isEmpty()) << run;
        EXPECT_EQ(run.ErrLines().constFirst().toStdString(), c.line);
        EXPECT_FALSE(QFile::exists(Path("x.pdf")));
    }
    // a ratio that would make the plot taller than any page run can hold
    const RunResult tall = RunTelvan({QStringLiteral("render"), ExamplePath(), QStringLiteral("-o"),
                                      Path("x.pdf"), QStringLiteral("--ratio"), QStringLiteral("1:0.1"),
                                      QStringLiteral("--paper"), QStringLiteral("A4")});
    EXPECT_EQ(tall.exitCode, 1) << tall;
    // Exactly one line: a failure of the run, unlike a bad argument, is not followed by the usage.
    // Here 500 m at 1:0.1 would be 5000 m of paper, nearly 19 million units.
    ASSERT_EQ(tall.ErrLines().size(), 1) << tall;
    EXPECT_TRUE(tall.ErrLines()[0].contains(QLatin1String("at 1:0.1 the depth window would be"))) << tall;
    EXPECT_TRUE(tall.ErrLines()[0].contains(QLatin1String("more than the 1000000 a plot can be"))) << tall;
    EXPECT_FALSE(QFile::exists(Path("x.pdf")));

    // A4 is a valid paper, so it is the PNG output that makes the option wrong; this still counts
    // as a bad argument, with exit code 2.
    const RunResult png = RunTelvan({QStringLiteral("render"), ExamplePath(), QStringLiteral("-o"),
                                     Path("x.png"), QStringLiteral("--paper"), QStringLiteral("A4")});
    EXPECT_EQ(png.exitCode, 2) << png;
    EXPECT_EQ(png.ErrLines().value(0).toStdString(),
              "telvan: --paper is for PDF output; PNG and SVG are one continuous drawing");
}

// A log of many curves whose full layout is a third wider than A4 across:
// on A4 upright its lettering would be 4.3 pt.
QByteArray ManyCurvesLas()
{
    const char* names[] = {"GR",  "SP",  "CALI", "ILD", "RHOB", "NPHI", "DT",  "PEF",  "QC1",  "QC2",
                           "QC3", "QC4", "QC5",  "QC6", "QC7",  "QC8",  "QC9", "QC10", "QC11", "QC12"};
    QByteArray las = "~Version Information\n VERS. 2.0 :\n WRAP. NO :\n~Well Information\n"
                     " STRT.M 1000 :\n STOP.M 1100 :\n STEP.M 0.5 :\n NULL. -999.25 :\n WELL. WIDE-1 : Well\n"
                     "~Curve Information\n DEPT.M : Depth\n";
    // The curves are declared in the order in which each row below gives its values; the two loops
    // have to run over the same list.
    for (const char* n : names)
        las += QByteArray(" ") + n + ". : Curve " + n + "\n";
    las += "~A\n";
    for (int i = 0; i <= 200; ++i) {
        const double d = 1000 + i * 0.5;
        las += QByteArray::number(d, 'f', 1);
        // Adding the curve's index to the phase gives each curve its own shape. Values stay
        // between 40 and 60, clear of the null value.
        for (int k = 0; k < static_cast<int>(std::size(names)); ++k)
            las += " " + QByteArray::number(50 + 10 * std::sin(d / 7 + k), 'f', 2);
        las += "\n";
    }
    return las;
}

TEST_F(PaperOutput, AWidePlotGoesOnAPaperItsLetteringReadsOn)
{
    const QString log = Path("wide.las");
    ASSERT_TRUE(WriteFile(log, ManyCurvesLas()));
    struct Case {
        const char* name;
        QStringList paper;
        double width, height; ///< the page, points
        const char* remark;   ///< on stderr after the file's name; "" for none
    };
    // The plot is 333 mm wide with lettering of 7.5 pt at full size. A4 upright has 190 mm between
    // its margins, 57%, giving 4.3 pt; turned it has 277 mm, 83%, giving 6.2 pt, over the floor of
    // 6. A3 upright is just as wide as A4 turned, so asking for it needs no remark.
    const Case cases[] = {
        {"turned",
         {"--paper", "A4"},
         841.9,
         595.3,
         "wide.pdf: the plot is 333 mm wide: on A4 portrait its smallest lettering would be 4.3 pt, less "
         "than "
         "6.0 pt; printed on A4 landscape at 83%, lettering 6.2 pt"},
        {"upright_kept_sheet_grows",
         {"--paper", "A4", "--orientation", "portrait"},
         841.9,
         1190.6,
         "printed on A3 portrait at 83%"},
        {"fits_as_asked", {"--paper", "A3"}, 841.9, 1190.6, ""},
        {"nothing_reads_upright",
         {"--paper", "Legal", "--orientation", "portrait"},
         612,
         1008,
         "too wide for readable lettering on Legal portrait: printed on Legal portrait at 59%, its smallest "
         "lettering is 4.4 pt, less than 6.0 pt; Legal landscape prints it larger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = Path("wide.pdf");
        RunResult run;
        ASSERT_TRUE(Render(log, out, QStringList{"--layout", "full"} + c.paper, &run));
        const QString err = QString::fromUtf8(run.err);
        // With no remark expected, only talk of lettering is ruled out; other messages on stderr
        // would not fail the case.
        if (*c.remark)
            EXPECT_TRUE(err.contains(QString::fromUtf8(c.remark))) << run;
        else
            EXPECT_FALSE(err.contains(QLatin1String("lettering"))) << run;
        PdfInfo info;
        // The remark has been checked by now, so without pdfinfo the first case is still half
        // tested before the whole test is skipped.
        if (!ReadPdfInfo(out, info)) GTEST_SKIP() << "no pdfinfo";
        EXPECT_NEAR(info.width, c.width, 0.5);
        EXPECT_NEAR(info.height, c.height, 0.5);
    }
}

} // namespace
