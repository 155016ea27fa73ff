// Colour fills merged for vector files: rasterised, the SVG and the PDF show
// the pixels an image of the same drawing shows, at 1:1 and doubled, and at
// any zoom no ground shows through where two colours meet inside a fill.

#include "tests/view/LogFillRows.h"
#include "view/QtPainterBackend.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int kW = 140;
// taller than the rows the merger lays on pixels at a time, so that pieces
// meet across its strips too
constexpr int kH = 1200;
constexpr int kFillLeft = 10;
constexpr int kFillTop = 8;
constexpr int kFillBottom = 1190;

// A colour fill as a long log draws one, four bars a row at most.
void DrawFill(DCBackend& dc)
{
    QRandomGenerator random(13);
    DrawLogFillRows(dc, kFillLeft, kFillTop, kFillBottom, 4, random);
}

// The fill on the ground colour: painted on any device, with the fill's
// runs merged where the device is a vector one.
void Paint(QPainter& painter, QColor ground, bool merge)
{
    painter.fillRect(QRect(0, 0, kW, kH), ground);
    QtPainterBackend backend(&painter, true, 96, 96);
    backend.MergeFills(merge);
    DrawFill(backend);
    backend.Flush();
}

QImage Raster(QColor ground)
{
    QImage image(kW, kH, QImage::Format_RGB32);
    QPainter painter(&image);
    Paint(painter, ground, true);
    return image;
}

// An SVG of the test's page size, drawn by paint.
QByteArray SvgOf(const std::function<void(QPainter&)>& paint)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(kW, kH));
    svg.setViewBox(QRect(0, 0, kW, kH));
    svg.setResolution(96);
    QPainter painter(&svg);
    paint(painter);
    painter.end();
    return bytes;
}

QByteArray Svg(QColor ground, bool merge)
{
    return SvgOf([&](QPainter& painter) { Paint(painter, ground, merge); });
}

QImage RenderSvg(const QByteArray& svg, double scale)
{
    QImage image(qRound(kW * scale), qRound(kH * scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QByteArray Pdf(QColor ground)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(96);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setPageSize(
        QPageSize(QSizeF(kW / 96.0, kH / 96.0), QPageSize::Inch, QString(), QPageSize::ExactMatch));
    QPainter painter(&pdf);
    Paint(painter, ground, true);
    painter.end();
    return bytes;
}

/// The PDF on pixels by poppler, at dpi; null without pdftoppm.
QImage RenderPdf(const QByteArray& pdf, int dpi)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty()) return {};
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("fill.pdf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) return {};
    file.close();
    QProcess run;
    run.start(tool, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                     QStringLiteral("-singlefile"), file.fileName(), dir.filePath(QStringLiteral("page"))});
    if (!run.waitForFinished(30000) || run.exitCode() != 0) return {};
    return QImage(dir.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
}

/// The pixels of an image grown by a whole factor, each a block.
QImage Grown(const QImage& image, int factor)
{
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

int Distance(QRgb a, QRgb b)
{
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

/// Pixels whose colours differ by more than tolerance in a channel, in the
/// region (all when null).
int Differing(const QImage& a, const QImage& b, int tolerance,
              const std::function<bool(int, int)>& region = {})
{
    EXPECT_EQ(a.size(), b.size());
    if (a.size() != b.size()) return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((!region || region(x, y)) && Distance(a.pixel(x, y), b.pixel(x, y)) > tolerance) ++n;
    return n;
}

/// The mean difference of the colour channels, in levels of 255.
double MeanDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return 255;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

/// Whether a pixel of a picture at scale lies inside the fill, a pixel away
/// from its outer edge at 1:1: there it must show the fill and no ground.
std::function<bool(int, int)> Inside(const QImage& oneToOne, double scale)
{
    return [&oneToOne, scale](int x, int y) {
        const int x0 = static_cast<int>(x / scale);
        const int y0 = static_cast<int>(y / scale);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint p(x0 + dx, y0 + dy);
                if (!oneToOne.rect().contains(p) || oneToOne.pixel(p) == QColor(Qt::magenta).rgb())
                    return false;
            }
        return true;
    };
}

/// Whether a pixel of a picture shown smaller than 1:1 lies inside the
/// fill: every pixel at 1:1 that it shows, and one beyond, is the fill's.
std::function<bool(int, int)> InsideWhenSmaller(const QImage& oneToOne, double scale)
{
    return [&oneToOne, scale](int x, int y) {
        for (int y0 = static_cast<int>(y / scale) - 1; y0 <= static_cast<int>((y + 1) / scale) + 1; ++y0)
            for (int x0 = static_cast<int>(x / scale) - 1; x0 <= static_cast<int>((x + 1) / scale) + 1;
                 ++x0) {
                const QPoint p(x0, y0);
                if (!oneToOne.rect().contains(p) || oneToOne.pixel(p) == QColor(Qt::magenta).rgb())
                    return false;
            }
        return true;
    };
}

class FillMergerTest : public ::testing::Test {
protected:
    const QImage white = Raster(Qt::white);
    const QImage magenta = Raster(Qt::magenta);
};

TEST_F(FillMergerTest, SvgShowsTheImagesPixelsAndNoSeams)
{
    const QByteArray merged = Svg(Qt::white, true);
    const QByteArray asDrawn = Svg(Qt::white, false);
    // the point of merging: far fewer bytes than a shape per bar
    EXPECT_LT(merged.size() * 2, asDrawn.size()) << merged.size() << " against " << asDrawn.size();

    EXPECT_EQ(Differing(RenderSvg(merged, 1), white, 0), 0);
    EXPECT_EQ(Differing(RenderSvg(merged, 2), Grown(white, 2), 0), 0);
    // at a zoom between whole pixels every edge is smoothed: inside the
    // fill the picture is the same on any ground
    for (double scale : {1.25, 1.5, 2.6}) {
        const QImage onWhite = RenderSvg(merged, scale);
        const QImage onMagenta = RenderSvg(Svg(Qt::magenta, true), scale);
        EXPECT_EQ(Differing(onWhite, onMagenta, 2, Inside(magenta, scale)), 0) << "scale " << scale;
    }
}

TEST_F(FillMergerTest, TheSeamCheckSeesAbuttingShapes)
{
    // Two colours meeting edge to edge without overlap, as pieces cut to
    // what shows would: between whole pixels the ground shows on the seam.
    auto svg = [](QColor ground) {
        return SvgOf([&](QPainter& painter) {
            painter.fillRect(QRect(0, 0, kW, kH), ground);
            painter.fillRect(QRect(kFillLeft, kFillTop, 100, 21), Qt::blue);
            painter.fillRect(QRect(kFillLeft, kFillTop + 21, 100, 21), Qt::darkGreen);
        });
    };
    QImage oneToOne(kW, kH, QImage::Format_RGB32);
    oneToOne.fill(Qt::magenta);
    QPainter(&oneToOne).fillRect(QRect(kFillLeft, kFillTop, 100, 42), Qt::blue);
    EXPECT_GT(
        Differing(RenderSvg(svg(Qt::white), 1.5), RenderSvg(svg(Qt::magenta), 1.5), 2, Inside(oneToOne, 1.5)),
        0);
}

TEST_F(FillMergerTest, PdfShowsTheImagesPixelsAndNoSeams)
{
    const QByteArray pdf = Pdf(Qt::white);
    const QImage one = RenderPdf(pdf, 96);
    if (one.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
    // poppler smooths every edge a little even on whole pixels, which blends
    // the one-pixel rows with their neighbours: the colours agree closely,
    // and a pixel off by more than a little is rare
    for (int factor : {1, 2}) {
        const QImage page = factor == 1 ? one : RenderPdf(pdf, 96 * factor);
        const QImage expected = Grown(white, factor);
        const int pixels = expected.width() * expected.height();
        EXPECT_LT(MeanDifference(page, expected), 3.0) << "at " << factor << ":1";
        EXPECT_LT(Differing(page, expected, 32), pixels / 100) << "at " << factor << ":1";
        EXPECT_EQ(Differing(page, expected, 128), 0) << "at " << factor << ":1";
    }
    for (int dpi : {144, 250}) {
        const double scale = dpi / 96.0;
        EXPECT_EQ(Differing(RenderPdf(Pdf(Qt::white), dpi), RenderPdf(Pdf(Qt::magenta), dpi), 2,
                            Inside(magenta, scale)),
                  0)
            << dpi << " dpi";
    }
}

// The bands of a log whose rows lie several pixels apart, band after band
// each sharing its top edge with the band above, in a PDF on the ground.
QByteArray BandsPdf(QColor ground)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(96);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(
        QPageSize(QSizeF(kW / 96.0, kH / 96.0), QPageSize::Inch, QString(), QPageSize::ExactMatch));
    QPainter painter(&writer);
    painter.fillRect(QRect(0, 0, kW, kH), ground);
    QtPainterBackend backend(&painter, true, 96, 96);
    backend.MergeFills(true);
    QRandomGenerator random(29);
    DrawLogFillBands(backend, kFillLeft, kFillTop, kFillBottom, random);
    backend.Flush();
    painter.end();
    return bytes;
}

// The same bands on an image on magenta: where the fill is.
QImage BandsImage()
{
    QImage image(kW, kH, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::magenta);
    QtPainterBackend backend(&painter, true, 96, 96);
    QRandomGenerator random(29);
    DrawLogFillBands(backend, kFillLeft, kFillTop, kFillBottom, random);
    return image;
}

TEST_F(FillMergerTest, BandsBetweenRowsFurtherApartMeetWithoutSeams)
{
    const QImage oneToOne = BandsImage();
    const QByteArray onWhite = BandsPdf(Qt::white);
    const QByteArray onMagenta = BandsPdf(Qt::magenta);
    // at resolutions where the shared edges fall inside pixels, and at one
    // where they fall on them
    for (int dpi : {96, 144, 250, 300}) {
        const QImage white = RenderPdf(onWhite, dpi);
        if (white.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
        EXPECT_EQ(Differing(white, RenderPdf(onMagenta, dpi), 2, Inside(oneToOne, dpi / 96.0)), 0)
            << dpi << " dpi";
    }
    // a page drawn at a printer's resolution is read on a screen: each pixel
    // shown blends several rows, and a colour must lie under the later ones
    // over all of them for none of the ground to show
    for (int dpi : {64, 48}) {
        const QImage white = RenderPdf(onWhite, dpi);
        EXPECT_EQ(Differing(white, RenderPdf(onMagenta, dpi), 2, InsideWhenSmaller(oneToOne, dpi / 96.0)), 0)
            << dpi << " dpi";
    }
}

TEST_F(FillMergerTest, ImagesPaintAsTheyCome)
{
    // a raster device is never merged: the same pixels with or without
    QImage image(kW, kH, QImage::Format_RGB32);
    QPainter painter(&image);
    Paint(painter, Qt::white, false);
    painter.end();
    EXPECT_EQ(Differing(image, white, 0), 0);
}

} // namespace
