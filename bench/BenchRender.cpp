// The whole headless render of a long log, phase by phase, as
// `telvan render LOG --layout auto --height 4000 -o OUT.png` does it:
//
//  - StartUp: the whole program on a 100-row log (process start, Qt, the
//    plug-in, the template), to a PNG;
//  - Parse: reading the log into its document;
//  - Layout: opening the plot view, the auto layout and fitting 4,000 rows;
//  - Draw: painting the plot into the image, through the screen path, on
//    1, 2 and every core;
//  - Encode: the image to PNG bytes (ours on 1, 2 and every core; Qt's
//    writer for comparison);
//  - Svg, Pdf: drawing and writing the vector files, as the program does;
//    VectorPieces: the same on 1, 2 and every core (the page recorded once
//    and painted in pieces); VectorOnePaint: the page painted straight onto
//    one generator or writer, as before the pieces.
//
// The long log is the peer's own: TELVAN_BENCH_LAS names it, or it is made
// with ../shared/bench/gen_las.py (200,000 rows, 13 curves) in the temporary
// folder. bench/compare_peer.sh runs this and the side-by-side comparison.
#include "app/cli/CommandLine.h"
#include "app/open/PluginLoader.h"
#include "app/open/ViewOpener.h"
#include "app/open/WellDocument.h"
#include "app/paper/PagedOutput.h"
#include "app/render/BandPainter.h"
#include "app/render/PngEncoder.h"
#include "app/render/RenderJob.h"
#include "view/CVornView.h"
#include "view/QtPainterBackend.h"

#include "platform/CDC.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSvgGenerator>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

QString g_program; // bin/telvan beside this benchmark
QString g_bigLas;
QString g_smallLas;
PluginLoader* g_plugin = nullptr;

bool MakeLog(int rows, const QString& path)
{
    if (QFileInfo::exists(path)) return true;
    const QString script = QStringLiteral(TELVAN_SOURCE_DIR "/../shared/bench/gen_las.py");
    return QProcess::execute(QStringLiteral("python3"), {script, QString::number(rows), path}) == 0;
}

std::unique_ptr<WellDocument> Load(const QString& path)
{
    QString error;
    auto doc = WellDocument::Load(path, error);
    if (!doc) std::fprintf(stderr, "%s\n", qPrintable(error));
    return doc;
}

Options RenderOptions()
{
    Options o;
    o.command = Command::Render;
    o.layout = Layout::Auto;
    o.height = 4000;
    return o;
}

std::unique_ptr<CVornView> Open(WellDocument& doc)
{
    OpenNotes notes;
    QString error;
    auto view = OpenPlotView(doc, g_plugin->Files(), notes, error);
    if (!view || !ApplyViewOptions(*view, RenderOptions(), g_plugin->Files(), notes, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return nullptr;
    }
    return view;
}

/// The plot painted as the PNG path paints it, on that many threads.
QImage Paint(CVornView& view, int threads = 0)
{
    const CSize total = view.GetTotalSize();
    QImage image(total.cx, total.cy, QImage::Format_RGB32);
    BandPainter(threads).Paint(view, image);
    return image;
}

struct Opened {
    std::unique_ptr<WellDocument> doc;
    std::unique_ptr<CVornView> view;
    QImage image;
};

// made on first use and gone before the application: the view is a widget
std::unique_ptr<Opened> g_big;

Opened& Big()
{
    if (!g_big) {
        g_big = std::make_unique<Opened>();
        g_big->doc = Load(g_bigLas);
        if (g_big->doc) g_big->view = Open(*g_big->doc);
        if (g_big->view) g_big->image = Paint(*g_big->view);
    }
    return *g_big;
}

void StartUp(benchmark::State& state)
{
    const QString out = QDir::temp().filePath(QStringLiteral("telvan-bench-startup.png"));
    for (auto _ : state) {
        const int rc =
            QProcess::execute(g_program, {QStringLiteral("render"), g_smallLas, QStringLiteral("--layout"),
                                          QStringLiteral("auto"), QStringLiteral("-o"), out});
        if (rc != 0) state.SkipWithError("telvan render failed");
    }
}

void Parse(benchmark::State& state)
{
    for (auto _ : state) {
        auto doc = Load(g_bigLas);
        if (!doc) state.SkipWithError("cannot read the log");
        benchmark::DoNotOptimize(doc.get());
    }
}

void LayOut(benchmark::State& state)
{
    Opened& big = Big();
    if (!big.view) return state.SkipWithError("cannot open the log");
    for (auto _ : state) {
        auto view = Open(*big.doc);
        benchmark::DoNotOptimize(view.get());
    }
}

void Draw(benchmark::State& state)
{
    Opened& big = Big();
    if (!big.view) return state.SkipWithError("cannot open the log");
    for (auto _ : state) {
        QImage image = Paint(*big.view, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(image.constBits());
    }
}

void Encode(benchmark::State& state)
{
    Opened& big = Big();
    if (!big.view) return state.SkipWithError("cannot open the log");
    const PngEncoder encoder(static_cast<int>(state.range(0)));
    QByteArray bytes;
    for (auto _ : state) {
        if (!encoder.Encode(big.image, bytes)) state.SkipWithError("cannot encode");
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void EncodeQt(benchmark::State& state)
{
    Opened& big = Big();
    if (!big.view) return state.SkipWithError("cannot open the log");
    QByteArray bytes;
    for (auto _ : state) {
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        big.image.save(&buffer, "PNG");
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void Vector(benchmark::State& state, OutputFormat format)
{
    Opened& big = Big();
    if (!big.view) return state.SkipWithError("cannot open the log");
    QByteArray bytes;
    for (auto _ : state) {
        bytes.clear();
        QString error;
        if (!RenderJob(*big.view, format).Render(bytes, error)) state.SkipWithError("cannot render");
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

constexpr int kPdfDpi = 600; // as the program writes a PDF

/// range(0): 0 SVG, 1 PDF; range(1): threads, 0 for every core.
void VectorPieces(benchmark::State& state)
{
    Opened& big = Big();
    if (!big.view) return state.SkipWithError("cannot open the log");
    const bool pdf = state.range(0) == 1;
    const int threads = static_cast<int>(state.range(1));
    QByteArray bytes;
    for (auto _ : state) {
        QString error;
        QStringList remarks;
        PagedOutput out(*big.view, PrintSettings(), pdf ? OutputKind::Pdf : OutputKind::Svg);
        const bool ok = pdf ? out.WritePdf(
                                  bytes, kPdfDpi, [](QPdfWriter&) {}, remarks, error, threads)
                            : out.WriteSvg(
                                  bytes, [](QSvgGenerator&) {}, error, threads);
        if (!ok) state.SkipWithError("cannot render");
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void VectorOnePaint(benchmark::State& state)
{
    Opened& big = Big();
    if (!big.view) return state.SkipWithError("cannot open the log");
    const bool pdf = state.range(0) == 1;
    QByteArray bytes;
    for (auto _ : state) {
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QString error;
        QStringList remarks;
        PagedOutput out(*big.view, PrintSettings(), pdf ? OutputKind::Pdf : OutputKind::Svg);
        bool ok = false;
        if (pdf) {
            QPdfWriter writer(&buffer);
            writer.setResolution(kPdfDpi);
            ok = out.WritePdf(writer, remarks, error);
        } else {
            QSvgGenerator svg;
            svg.setOutputDevice(&buffer);
            ok = out.WriteSvg(svg, error);
        }
        if (!ok) state.SkipWithError("cannot render");
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

} // namespace

BENCHMARK(StartUp)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Parse)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(LayOut)->Unit(benchmark::kMillisecond);
BENCHMARK(Draw)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Arg(1)->Arg(2)->Arg(0);
BENCHMARK(Encode)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(2)->Arg(0);
BENCHMARK(EncodeQt)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Vector, Svg, OutputFormat::Svg)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Vector, Pdf, OutputFormat::Pdf)->Unit(benchmark::kMillisecond);
BENCHMARK(VectorPieces)
    ->Unit(benchmark::kMillisecond)
    ->ArgsProduct({{0, 1}, {1, 2, 4, 8, 0}})
    ->ArgNames({"pdf", "threads"});
BENCHMARK(VectorOnePaint)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1)->ArgNames({"pdf"});

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_program = QCoreApplication::applicationDirPath() + QStringLiteral("/telvan");
    g_bigLas = qEnvironmentVariable("TELVAN_BENCH_LAS");
    if (g_bigLas.isEmpty()) g_bigLas = QDir::temp().filePath(QStringLiteral("telvan-bench-200000.las"));
    g_smallLas = QDir::temp().filePath(QStringLiteral("telvan-bench-100.las"));
    if (!MakeLog(200000, g_bigLas) || !MakeLog(100, g_smallLas)) {
        std::fprintf(stderr, "cannot make the logs with ../shared/bench/gen_las.py\n");
        return 1;
    }
    PluginLoader plugin;
    QString error;
    if (!plugin.Load(PluginLoader::CandidatePaths(QCoreApplication::applicationDirPath()), error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    g_plugin = &plugin;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_big.reset();
    return 0;
}
