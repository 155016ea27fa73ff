/*
 * Drives RenderJob with views that have a size but draw nothing, so the outcome depends on the
 * plot's size alone. Rendering to bytes must refuse a plot without width or height, and an image
 * that is too large, while an image at the limit of one side still comes out. Printing must spread
 * the same kind of view over as many pages as its length needs, and the page count is checked
 * against the written PDF as well as the reported number.
 */
#include "tests/app/TestSupport.h"

#include "app/render/RenderJob.h"

#include "view/CVornView.h"

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// A view of a given scroll size that draws nothing.
class SizedView : public CVornView {
public:
    // In MM_TEXT one logical unit is one pixel, so the size given here is the plot's size in
    // pixels.
    explicit SizedView(CSize total) { SetScrollSizes(MM_TEXT, total); }
    void OnDraw(CDC*) override {}
};

struct SizeCase {
    const char* name;
    CSize total;
    OutputFormat format;
    const char* cause;
};

void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.name;
}

class RenderJobSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(RenderJobSize, RefusesWhatCannotBeDrawn)
{
    const SizeCase& c = GetParam();
    SizedView view(c.total);
    // If the view did not report the size it was given, a refusal below could have another reason
    // than the one under test.
    ASSERT_EQ(view.GetTotalSize(), c.total);
    QByteArray bytes;
    QString error;
    EXPECT_FALSE(RenderJob(view, c.format).Render(bytes, error));
    // Only the beginning is compared, so a case may leave out advice that follows the cause.
    EXPECT_TRUE(error.startsWith(QLatin1String(c.cause))) << error.toStdString();
    EXPECT_TRUE(bytes.isEmpty());
}

// The two oversized cases differ in kind: 400 x 40000 is 16 million pixels but very tall, while
// 16000 x 16000 has shorter sides and 256 million pixels.
INSTANTIATE_TEST_SUITE_P(
    RenderJob, RenderJobSize,
    ::testing::Values(
        SizeCase{"png_no_size", CSize(0, 0), OutputFormat::Png, "the plot has no size (0 x 0 pixels)"},
        SizeCase{"svg_no_height", CSize(300, 0), OutputFormat::Svg, "the plot has no size (300 x 0 pixels)"},
        SizeCase{"pdf_no_width", CSize(0, 300), OutputFormat::Pdf, "the plot has no size (0 x 300 pixels)"},
        SizeCase{"png_too_tall", CSize(400, 40000), OutputFormat::Png,
                 "the plot is too large for an image (400 x 40000 pixels); show less with --start and --end"},
        SizeCase{"png_too_many_pixels", CSize(16000, 16000), OutputFormat::Png,
                 "the plot is too large for an image (16000 x 16000 pixels)"}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST(RenderJob, TheLargestImageIsStillDrawn)
{
    // at the limit of one side, within the pixel budget
    SizedView view(CSize(RenderJob::kMaxImageSide, 16));
    QByteArray bytes;
    QString error;
    ASSERT_TRUE(RenderJob(view, OutputFormat::Png).Render(bytes, error)) << error.toStdString();
    QImage image;
    ASSERT_TRUE(image.loadFromData(bytes, "PNG"));
    EXPECT_EQ(image.size(), QSize(RenderJob::kMaxImageSide, 16));
}

// Counts the page objects in the raw bytes. The lookahead passes over "/Type /Pages", the node of
// the page tree, which would otherwise add to the count. A file that cannot be opened gives -1,
// which matches no expected count.
int PdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    return static_cast<int>(
        QString::fromLatin1(file.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

TEST(RenderJobPrint, ALongPlotRunsOnOverPagesAndAWideOneIsNarrowedToThePage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* name;
        CSize total; ///< 96-dpi pixels
        int pages;
    };
    // A4 with 10 mm margins leaves 190 x 277 mm, 718 x 1047 pixels at 96 dpi
    const Case cases[] = {{"one_page", CSize(300, 1000), 1},
                          {"just_over", CSize(300, 1100), 2},
                          {"long", CSize(600, 10000), 10},
                          {"wide_and_long", CSize(1436, 10000), 5}}; // half scale to fit the width
    // At 1047 pixels a page, 1100 need 2 pages and 10000 need 10 (9.55 rounded up). A width of
    // 1436 is halved to 718, which makes the length 5000 and gives 5 pages (4.78). The 300-pixel
    // plot staying on one page shows that a narrow plot is not enlarged to the page's width.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SizedView view(c.total);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QString::fromUtf8(c.name) + QStringLiteral(".pdf")));
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        int pages = 0;
        QString error;
        ASSERT_TRUE(RenderJob::PrintPages(view, printer, pages, error)) << error.toStdString();
        EXPECT_EQ(pages, c.pages);
        // The file is read while the printer still exists, so PrintPages must have finished the
        // document before it returns.
        EXPECT_EQ(PdfPages(printer.outputFileName()), c.pages);
    }
}

TEST(RenderJobPrint, APlotWithoutSizeIsRefused)
{
    SizedView view(CSize(0, 0));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    QTemporaryDir dir;
    printer.setOutputFileName(dir.filePath(QStringLiteral("none.pdf")));
    // Starts at a value no print gives, so that the 0 below shows the count is set on a refusal
    // too.
    int pages = -1;
    QString error;
    EXPECT_FALSE(RenderJob::PrintPages(view, printer, pages, error));
    EXPECT_EQ(pages, 0);
    EXPECT_TRUE(error.startsWith(QLatin1String("the plot has no size"))) << error.toStdString();
}

} // namespace
