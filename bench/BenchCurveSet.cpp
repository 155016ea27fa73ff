// Painting a curve set of many members beside the same curves in tracks,
// as `telvan render WELL --template FILE -o OUT.png` paints them, over the
// example well (see CurveSetPlot.h): 300, 3,000 and 10,000 curves, ten to
// a track and ten members to a column of the set, both plots drawing the
// same curves in the same places. Each is painted on every core, as the
// program does, and on one thread, where what a curve costs is the plot
// code's own. The counter "per curve" is the paint's time per curve.
//
// The plot files are written by telvan_bench_make_curveset, beside this
// benchmark, into the temporary folder.
#include "app/open/PluginLoader.h"
#include "app/open/ViewOpener.h"
#include "app/open/WellDocument.h"
#include "app/options/Options.h"
#include "app/render/BandPainter.h"
#include "view/CVornView.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <utility>

namespace {

PluginLoader* g_plugin = nullptr;
std::unique_ptr<WellDocument> g_well;

struct Opened {
    std::unique_ptr<CVornView> view;
    CSize size;
};

// made on first use and gone before the application: a view is a widget
std::map<std::pair<int, bool>, Opened> g_opened;

/// The view of the example well showing the generated plot of that many
/// curves, a curve set or in tracks; null when it cannot be made.
CVornView* View(int curves, bool set, CSize& size)
{
    Opened& o = g_opened[{curves, set}];
    if (!o.view) {
        const QString file = QDir::temp().filePath(
            QStringLiteral("telvan-bench-%1-%2.plot.xml").arg(set ? "set" : "tracks").arg(curves));
        QStringList args{QString::number(curves), file};
        if (!set) args << QStringLiteral("--tracks");
        const QString maker =
            QCoreApplication::applicationDirPath() + QStringLiteral("/telvan_bench_make_curveset");
        if (QProcess::execute(maker, args) != 0) return nullptr;
        Options options;
        options.command = Command::Render;
        options.templatePath = file;
        OpenNotes notes;
        QString error;
        o.view = OpenPlotView(*g_well, g_plugin->Files(), notes, error);
        if (!o.view || !ApplyViewOptions(*o.view, options, g_plugin->Files(), notes, error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            o.view.reset();
            return nullptr;
        }
        o.size = o.view->GetTotalSize();
    }
    size = o.size;
    return o.view.get();
}

/// range(0): curves; range(1): 1 for the curve set, 0 for tracks; range(2):
/// threads, 0 for every core.
void Paint(benchmark::State& state)
{
    const int curves = static_cast<int>(state.range(0));
    CSize size;
    CVornView* view = g_well ? View(curves, state.range(1) == 1, size) : nullptr;
    if (!view) return state.SkipWithError("cannot open the plot");
    const BandPainter painter(static_cast<int>(state.range(2)));
    QImage image(size.cx, size.cy, QImage::Format_RGB32);
    for (auto _ : state) {
        painter.Paint(*view, image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["per curve"] = benchmark::Counter(curves, benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(Paint)
    ->Unit(benchmark::kMillisecond)
    ->ArgsProduct({{300, 3000, 10000}, {1, 0}, {0, 1}})
    ->ArgNames({"curves", "set", "threads"})
    ->UseRealTime();

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PluginLoader plugin;
    QString error;
    if (!plugin.Load(PluginLoader::CandidatePaths(QCoreApplication::applicationDirPath()), error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    g_plugin = &plugin;
    g_well = WellDocument::Load(QStringLiteral(TELVAN_SOURCE_DIR "/examples/KESTREL-1.las"), error);
    if (!g_well) std::fprintf(stderr, "%s\n", qPrintable(error));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_opened.clear();
    g_well.reset();
    return 0;
}
