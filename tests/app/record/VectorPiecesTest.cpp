// SVG and PDF painted in pieces on several threads: rasterised, the joined
// file shows the pixels of the file painted in one go, at 1:1 exactly; the
// pieces are cut alike on any number of threads; and a piece cut through a
// long run of colour fills lets no ground through at any zoom.
#include "tests/app/TestSupport.h"

#include "app/cli/CommandLine.h"
#include "app/open/ViewOpener.h"
#include "app/open/WellDocument.h"
#include "app/paper/PagedOutput.h"
#include "app/record/PageRecording.h"
#include "app/record/PieceWriter.h"
#include "app/record/RecordingSurface.h"
#include "app/render/RenderJob.h"

#include "tests/view/LogFillRows.h"
#include "view/CVornView.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>

namespace {

QImage RenderSvg(const QByteArray& svg, QSize size, double scale = 1)
{
    QImage image(qRound(size.width() * scale), qRound(size.height() * scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QImage RenderPdf(const QByteArray& pdf, int dpi)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    if (!WriteFile(path, pdf)) return {};
    return RasterisePdf(path, dir.path(), dpi).convertToFormat(QImage::Format_RGB32);
}

/// Pixels differing by more than tolerance in a channel, within region
/// (everywhere when none); on a difference, the two images go to the
/// temporary folder.
int Differing(const QImage& a, const QImage& b, const QString& name, int tolerance = 0,
              const std::function<bool(int, int)>& region = {})
{
    if (a.size() != b.size()) return a.width() * a.height() + 1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (region && !region(x, y)) continue;
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            n += d > tolerance;
        }
    if (n > 0) {
        const QString base = QDir::temp().filePath(QStringLiteral("telvan-pieces-") + name);
        a.save(base + QStringLiteral("-actual.png"));
        b.save(base + QStringLiteral("-expected.png"));
    }
    return n;
}

// A small page drawn as the plot draws one: a run of colour fills as a long
// log's (a thin band and a few two-pixel bars on every row, coloured by
// their length), curves and labels between its parts, on a given ground.
constexpr int kW = 160;
constexpr int kH = 700;
constexpr int kFillLeft = 10;
constexpr int kFillTop = 10;
constexpr int kFillBottom = 690;

void DrawFill(DCBackend& dc, int top, int bottom, QRandomGenerator& random)
{
    DrawLogFillRows(dc, kFillLeft, top, bottom, 3, random);
}

void DrawPage(PageRecording& page, QColor ground)
{
    page.FillPage(QRect(0, 0, kW, kH), ground);
    PageRecording::Segment segment;
    segment.merge = true;
    page.Begin(segment);
    RecordingSurface dc(page, 96, true, page.Device(), std::nullopt);
    QRandomGenerator random(7);
    DevPen curve;
    curve.color = RGB(0, 0, 160);
    DevFont font;
    font.face = "DejaVu Sans";
    font.height = -11;
    DevAttrs text;
    text.bkMode = TRANSPARENT;
    // two runs of fills with a curve and a label between them
    DrawFill(dc, kFillTop, 400, random);
    const POINT line[4] = {{5, 5}, {150, 200}, {20, 420}, {150, 690}};
    dc.Polyline(line, 4, curve, DevAttrs{});
    dc.Text(POINT{12, 402}, 0, "GR 20-150", font, text);
    DrawFill(dc, 400, kFillBottom, random);
    page.End();
}

/// Whether a pixel at scale lies inside the fill, away from its outer edge.
bool InFill(int x, int y, double scale)
{
    const double fx = x / scale;
    const double fy = y / scale;
    return fx > kFillLeft + 1 && fx < kFillLeft + 18 && fy > kFillTop + 1 && fy < kFillBottom - 1;
}

struct PieceCase {
    const char* name;
    int threads;
    uint64_t pieceWeight;
    uint64_t runWeight;
    bool cutsRuns; ///< whether a run of fills is cut, so the merged shapes differ
};

void PrintTo(const PieceCase& c, std::ostream* os)
{
    *os << c.name;
}

class PieceCases : public ::testing::TestWithParam<PieceCase> {};

QByteArray Svg(const PieceWriter& writer, QColor ground)
{
    QByteArray out;
    const auto setup = [](QSvgGenerator& svg) {
        svg.setSize(QSize(kW, kH));
        svg.setViewBox(QRect(0, 0, kW, kH));
        svg.setResolution(96);
    };
    EXPECT_TRUE(writer.WriteSvg(
        QSize(kW, kH), [&](PageRecording& p) { DrawPage(p, ground); }, setup, out));
    return out;
}

QByteArray Pdf(const PieceWriter& writer, QColor ground = Qt::white)
{
    QByteArray out;
    const auto setup = [](QPdfWriter& pdf) {
        pdf.setResolution(96);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setPageSize(
            QPageSize(QSizeF(kW / 96.0, kH / 96.0), QPageSize::Inch, QString(), QPageSize::ExactMatch));
    };
    EXPECT_TRUE(writer.WritePdf(
        QSize(kW, kH), [&](PageRecording& p) { DrawPage(p, ground); }, setup, out));
    return out;
}

TEST_P(PieceCases, JoinedFilesShowWhatOnePieceShows)
{
    const PieceCase& c = GetParam();
    const QString name = QString::fromUtf8(c.name);
    const PieceWriter whole(1, 0, 0);
    const PieceWriter pieces(c.threads, c.pieceWeight, c.runWeight);
    const QByteArray one = Svg(whole, Qt::white);
    const QByteArray cut = Svg(pieces, Qt::white);
    // the cuts are the drawing's, not the threads'
    EXPECT_EQ(Svg(PieceWriter(1, c.pieceWeight, c.runWeight), Qt::white), cut);
    if (c.cutsRuns) {
        EXPECT_NE(cut, one) << "no run was cut";
    } else {
        // cut where the painter's state changes anyway, the joined file is
        // the one file byte for byte
        EXPECT_EQ(cut, one);
    }
    EXPECT_EQ(Differing(RenderSvg(cut, QSize(kW, kH)), RenderSvg(one, QSize(kW, kH)), name + "-svg"), 0);
    // between whole pixels no ground shows inside the fill, where pieces of
    // a cut run meet as well
    const QByteArray onMagenta = Svg(pieces, Qt::magenta);
    for (double scale : {1.5, 2.6}) {
        const auto inside = [scale](int x, int y) { return InFill(x, y, scale); };
        EXPECT_EQ(Differing(RenderSvg(cut, QSize(kW, kH), scale), RenderSvg(onMagenta, QSize(kW, kH), scale),
                            name + "-seams", 2, inside),
                  0)
            << "scale " << scale;
    }

    const QImage pdfOne = RenderPdf(Pdf(whole), 96);
    if (pdfOne.isNull()) GTEST_SKIP() << "no pdftoppm to look at the PDF";
    const QByteArray pdfCut = Pdf(pieces);
    EXPECT_GT(pdfCut.count("/Subtype /Form"), 0) << "the pieces were not joined";
    for (int dpi : {96, 250}) {
        const QImage joined = RenderPdf(pdfCut, dpi);
        const QImage single = dpi == 96 ? pdfOne : RenderPdf(Pdf(whole), dpi);
        const QString at = name + QStringLiteral("-pdf") + QString::number(dpi);
        if (!c.cutsRuns) {
            EXPECT_EQ(Differing(joined, single, at), 0) << dpi << " dpi";
            continue;
        }
        // poppler smooths the edges of whole pixels too, so a run merged in
        // two parts differs a little along the cut: as little as a merged
        // run differs from its image
        EXPECT_EQ(Differing(joined, single, at, 128), 0) << dpi << " dpi";
        EXPECT_LT(Differing(joined, single, at, 32), joined.width() * joined.height() / 100) << dpi << " dpi";
        const auto inside = [dpi](int x, int y) { return InFill(x, y, dpi / 96.0); };
        EXPECT_EQ(Differing(joined, RenderPdf(Pdf(pieces, Qt::magenta), dpi), at + "-seams", 2, inside), 0)
            << dpi << " dpi";
    }
}

INSTANTIATE_TEST_SUITE_P(PieceWriter, PieceCases,
                         ::testing::Values(PieceCase{"cut_between_runs", 4, 300, uint64_t(1) << 40, false},
                                           PieceCase{"runs_cut_too", 4, 300, 2000, true},
                                           PieceCase{"many_small_pieces_on_many_threads", 16, 40, 400, true}),
                         [](const ::testing::TestParamInfo<PieceCase>& info) {
                             return std::string(info.param.name);
                         });

struct PlotCase {
    const char* name;
    const char* templateFile; ///< under examples/, or none
    int height;
};

void PrintTo(const PlotCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlotPieceCases : public ::testing::TestWithParam<PlotCase> {};

TEST_P(PlotPieceCases, PaintsThePixelsOfOnePaint)
{
    const PlotCase& c = GetParam();
    const QString name = QString::fromUtf8(c.name);
    QString error;
    ExampleView example;
    ASSERT_TRUE(OpenExampleView(example, c.templateFile, 100, c.height, 0, 0, error)) << error.toStdString();
    CVornView* view = example.view.get();
    const PrintSettings settings;

    // SVG: the drawing painted in one go on one generator, against pieces
    QByteArray one;
    {
        QBuffer buffer(&one);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        ASSERT_TRUE(PagedOutput(*view, settings, OutputKind::Svg).WriteSvg(svg, error))
            << error.toStdString();
    }
    QSvgRenderer probe(one);
    const QSize size = probe.viewBox().size();
    ASSERT_FALSE(size.isEmpty());
    QByteArray cut;
    const auto none = [](QSvgGenerator&) {};
    ASSERT_TRUE(PagedOutput(*view, settings, OutputKind::Svg).WriteSvg(cut, none, error, 4))
        << error.toStdString();
    QByteArray cutOnOne;
    ASSERT_TRUE(PagedOutput(*view, settings, OutputKind::Svg).WriteSvg(cutOnOne, none, error, 1));
    EXPECT_EQ(cut, cutOnOne);
    EXPECT_EQ(Differing(RenderSvg(cut, size), RenderSvg(one, size), name + "-svg"), 0);

    // PDF: likewise, the creation date stamped alike
    QByteArray onePdf;
    {
        QBuffer buffer(&onePdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(600);
        QStringList remarks;
        ASSERT_TRUE(PagedOutput(*view, settings, OutputKind::Pdf).WritePdf(pdf, remarks, error))
            << error.toStdString();
    }
    QByteArray cutPdf;
    QStringList remarks;
    const auto nothing = [](QPdfWriter&) {};
    const auto stamp = [](QByteArray& pdf) { RenderJob::StampPdfCreationDate(pdf, 0); };
    ASSERT_TRUE(PagedOutput(*view, settings, OutputKind::Pdf)
                    .WritePdf(cutPdf, 600, nothing, remarks, error, 4, stamp))
        << error.toStdString();
    QByteArray cutPdfOnOne;
    ASSERT_TRUE(PagedOutput(*view, settings, OutputKind::Pdf)
                    .WritePdf(cutPdfOnOne, 600, nothing, remarks, error, 1, stamp));
    EXPECT_EQ(cutPdf, cutPdfOnOne);
    const QImage pdfOne = RenderPdf(onePdf, 96);
    if (pdfOne.isNull()) GTEST_SKIP() << "no pdftoppm to look at the PDF";
    EXPECT_EQ(Differing(RenderPdf(cutPdf, 96), pdfOne, name + "-pdf"), 0);
}

INSTANTIATE_TEST_SUITE_P(VectorPieces, PlotPieceCases,
                         ::testing::Values(PlotCase{"auto_whole_log", nullptr, 3000},
                                           // its pattern fills keep the SVG in one piece
                                           PlotCase{"lithology_template", "lithology.template.xml", 1500}),
                         [](const ::testing::TestParamInfo<PlotCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
