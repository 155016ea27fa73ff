// The fast PNG path: the encoder that deflates bands of rows on several
// threads, and the painter that draws the plot's columns (its tracks', or
// those of a curve set's members) on several threads. Both must give
// exactly what the one-threaded way gives: the pixels decoded from the
// file, and the pixels of one paint of the whole plot.
#include "tests/app/TestSupport.h"

#include "app/cli/CommandLine.h"
#include "app/open/ViewOpener.h"
#include "app/open/WellDocument.h"
#include "app/render/BandPainter.h"
#include "app/render/LargeImage.h"
#include "app/render/PngEncoder.h"

#include "view/CVornView.h"

#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>

namespace {

/// Where two images differ, in red on a faded copy of the first.
QImage Diff(const QImage& a, const QImage& b)
{
    QImage d = a.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < d.height(); ++y)
        for (int x = 0; x < d.width(); ++x)
            d.setPixel(x, y, a.pixel(x, y) == b.pixel(x, y) ? qRgb(230, 230, 230) : qRgb(255, 0, 0));
    return d;
}

/// Whether the images hold the same colours, pixel for pixel; on a
/// difference the two and their diff are written to the temporary folder.
::testing::AssertionResult SamePixels(const QImage& actual, const QImage& expected, const QString& name)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "sizes differ: " << actual.width() << "x" << actual.height()
                                             << " and " << expected.width() << "x" << expected.height();
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage e = expected.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += (a.pixel(x, y) & 0xffffff) != (e.pixel(x, y) & 0xffffff);
    if (differing == 0) return ::testing::AssertionSuccess();
    const QString base = QDir::temp().filePath(QStringLiteral("telvan-") + name);
    a.save(base + QStringLiteral("-actual.png"));
    e.save(base + QStringLiteral("-expected.png"));
    Diff(a, e).save(base + QStringLiteral("-diff.png"));
    return ::testing::AssertionFailure()
           << differing << " pixels differ; see " << base.toStdString() << "-{actual,expected,diff}.png";
}

/// An image with something in every pixel for the filter to work on:
/// noise over a white ground with lines, as a plot has.
QImage Noisy(int w, int h, QImage::Format format)
{
    QImage image(w, h, format);
    image.fill(Qt::white);
    QRandomGenerator rng(w * 131 + h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x % 7 == 0 || rng.bounded(5) == 0) image.setPixel(x, y, rng.generate() | 0xff000000u);
    return image;
}

struct EncodeCase {
    const char* name;
    int width;
    int height;
    QImage::Format format;
    int threads;
};

void PrintTo(const EncodeCase& c, std::ostream* os)
{
    *os << c.name;
}

class PngEncoderCases : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(PngEncoderCases, DecodesToTheImage)
{
    const EncodeCase& c = GetParam();
    QImage image = Noisy(c.width, c.height, c.format);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(11811);
    QByteArray bytes;
    ASSERT_TRUE(PngEncoder(c.threads).Encode(image, bytes));
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(bytes, "PNG"));
    EXPECT_FALSE(decoded.hasAlphaChannel());
    EXPECT_TRUE(SamePixels(decoded, image, QString::fromUtf8(c.name)));
    EXPECT_EQ(decoded.dotsPerMeterX(), 3780);
    EXPECT_EQ(decoded.dotsPerMeterY(), 11811);
}

INSTANTIATE_TEST_SUITE_P(
    PngEncoder, PngEncoderCases,
    ::testing::Values(EncodeCase{"one_pixel", 1, 1, QImage::Format_RGB32, 0},
                      EncodeCase{"one_thread", 300, 700, QImage::Format_RGB32, 1},
                      EncodeCase{"two_threads", 300, 700, QImage::Format_RGB32, 2},
                      // more threads than bands of rows worth one
                      EncodeCase{"many_threads_few_rows", 50, 300, QImage::Format_RGB32, 16},
                      // bands of uneven height, rows wider than a step of input
                      EncodeCase{"seven_bands", 2000, 1001, QImage::Format_RGB32, 7},
                      EncodeCase{"alpha_dropped", 64, 400, QImage::Format_ARGB32, 3},
                      EncodeCase{"other_format", 64, 400, QImage::Format_RGB888, 3}),
    [](const ::testing::TestParamInfo<EncodeCase>& info) { return std::string(info.param.name); });

TEST(PngEncoder, RefusesANullImage)
{
    QByteArray bytes;
    EXPECT_FALSE(PngEncoder().Encode(QImage(), bytes));
}

TEST(LargeImage, IsAWritableImageLaidOutAsQtLaysItsOwn)
{
    struct Case {
        int width;
        int height;
        QImage::Format format;
    };
    const Case cases[] = {{1, 1, QImage::Format_RGB32},
                          {781, 613, QImage::Format_RGB32},
                          {333, 7, QImage::Format_ARGB32_Premultiplied},
                          {37, 5, QImage::Format_RGB888}};
    for (const Case& c : cases) {
        QImage image = LargeImage(c.width, c.height, c.format);
        const QImage own(c.width, c.height, c.format);
        ASSERT_FALSE(image.isNull()) << c.width << "x" << c.height;
        EXPECT_EQ(image.size(), own.size());
        EXPECT_EQ(image.format(), c.format);
        EXPECT_EQ(image.bytesPerLine(), own.bytesPerLine());
        // written in place, without a copy
        const uchar* bits = image.constBits();
        image.fill(Qt::red);
        image.setPixelColor(c.width - 1, c.height - 1, Qt::blue);
        EXPECT_EQ(image.constBits(), bits);
        if (c.width * c.height > 1) {
            EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
        }
        EXPECT_EQ(image.pixelColor(c.width - 1, c.height - 1), QColor(Qt::blue));
    }
    EXPECT_TRUE(LargeImage(0, 10, QImage::Format_RGB32).isNull());
    EXPECT_TRUE(LargeImage(10, -1, QImage::Format_RGB32).isNull());
}

struct PaintCase {
    const char* name;
    const char* templateFile; ///< under examples/, or none
    int zoom;
    int height;
    double start;
    double end;
};

void PrintTo(const PaintCase& c, std::ostream* os)
{
    *os << c.name;
}

class BandPainterCases : public ::testing::TestWithParam<PaintCase> {};

TEST_P(BandPainterCases, PaintsThePixelsOfOnePaint)
{
    const PaintCase& c = GetParam();
    QString error;
    ExampleView example;
    ASSERT_TRUE(OpenExampleView(example, c.templateFile, c.zoom, c.height, c.start, c.end, error))
        << error.toStdString();
    CVornView* view = example.view.get();

    const CSize total = view->GetTotalSize();
    ASSERT_GT(total.cx, 0);
    ASSERT_GT(total.cy, 0);
    auto paint = [&](int threads) {
        // the painter lays its own paper: a pixel no band paints stays magenta
        QImage image(total.cx, total.cy, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        BandPainter(threads).Paint(*view, image);
        return image;
    };
    const QImage once = paint(1);
    // not all white: the plot was drawn; and no pixel was left unpainted
    EXPECT_LT(PixelsIn(once, 0, once.width(), Qt::white), once.width() * once.height());
    EXPECT_EQ(PixelsIn(once, 0, once.width(), Qt::magenta), 0);
    for (int threads : {2, 3, 16})
        EXPECT_TRUE(SamePixels(paint(threads), once, QString::fromUtf8(c.name) + QString::number(threads)))
            << threads << " threads";
}

/// Writes a plot of many narrow columns: a plot of tracks of one curve
/// each, or a curve set of two members to a column; its path.
std::string WideColumnsFile(const QTemporaryDir& dir, bool set, int columns)
{
    static const char* const names[] = {"GR", "SP", "RHOB", "NPHI", "DT"};
    std::string xml = "<?xml version=\"1.0\"?>\n";
    xml +=
        set ? "<node class=\"CxLogDrawMgr2\" name=\"\" version=\"257\"><rect>10,10,1000,1092</rect>"
              "<title name=\"Columns\" height=\"20\" drawTitle=\"1\" />"
              "<grid scale=\"500\" /><node class=\"CVDisk\" name=\"CurveSet\"><children>\n"
            : "<node class=\"CxLogDrawMgr\" name=\"\" version=\"257\"><title name=\"\" height=\"20\" "
              "drawTitle=\"1\" /><grid scale=\"500\" /><node class=\"CVDisk\" name=\"tracks\"><children>\n";
    for (int c = 0; c < columns; ++c) {
        const int left = 10 + 24 * c;
        const std::string x = std::to_string(left) + ",";
        const std::string right = std::to_string(left + 24);
        for (int m = 0; m < (set ? 2 : 1); ++m) {
            const std::string name = names[(c + m) % 5];
            const std::string curve = "<node class=\"CxLogCurve\" name=\"" + name + "\"><header rect=\"" + x +
                                      std::to_string(30 + 30 * m) + "," + right + "," +
                                      std::to_string(60 + 30 * m) + "\" client=\"" + x + "91," + right +
                                      ",1091\" /><pen style=\"0\" width=\"1\" "
                                      "color=\"0x00C00000\" /></node>\n";
            xml += set ? curve
                       : "<node class=\"CxLogTrack\" name=\"\"><header rect=\"0,0,24,100\" /><children>" +
                             curve + "</children></node>\n";
        }
    }
    xml += "</children></node></node>\n";
    const std::string path = dir.filePath(set ? "set.plot.xml" : "tracks.plot.xml").toStdString();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return {};
    std::fwrite(xml.data(), 1, xml.size(), f);
    std::fclose(f);
    return path;
}

TEST(BandPainterColumns, ManyColumnsJoinedIntoBandsPaintThePixelsOfOnePaint)
{
    // more columns than bands are wanted (a few a thread), so that light
    // neighbours share a band
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (bool set : {false, true}) {
        const std::string file = WideColumnsFile(dir, set, 40);
        ASSERT_FALSE(file.empty());
        QString error;
        ExampleView example;
        ASSERT_TRUE(OpenExampleView(example, file.c_str(), 100, 0, 0, 0, error)) << error.toStdString();
        const CSize total = example.view->GetTotalSize();
        auto paint = [&](int threads) {
            QImage image(total.cx, total.cy, QImage::Format_RGB32);
            image.fill(Qt::magenta);
            BandPainter(threads).Paint(*example.view, image);
            return image;
        };
        const QImage once = paint(1);
        EXPECT_EQ(PixelsIn(once, 0, once.width(), Qt::magenta), 0) << (set ? "set" : "tracks");
        for (int threads : {2, 3})
            EXPECT_TRUE(
                SamePixels(paint(threads), once, QStringLiteral("columns%1-%2").arg(set).arg(threads)))
                << (set ? "curve set, " : "tracks, ") << threads << " threads";
    }
}

INSTANTIATE_TEST_SUITE_P(
    BandPainter, BandPainterCases,
    ::testing::Values(PaintCase{"auto_whole_log", nullptr, 100, 3000, 0, 0},
                      PaintCase{"auto_window", nullptr, 100, 0, 1600, 1700},
                      PaintCase{"lithology_template", "lithology.template.xml", 100, 2000, 0, 0},
                      // by the columns its members' areas fall into
                      PaintCase{"curve_set", "curveset.plot.xml", 100, 0, 0, 0},
                      // a zoomed view is painted in one go: the same either way
                      PaintCase{"zoomed", nullptr, 150, 1500, 0, 0}),
    [](const ::testing::TestParamInfo<PaintCase>& info) { return std::string(info.param.name); });

} // namespace
