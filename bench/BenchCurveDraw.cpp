// Drawing the bundled auto layout over a long log: the example well tiled
// to 200,000 rows (about 30 km at 0.1524 m), eleven curves in four tracks.
//
//  - Windows: the plot at 1:500 (1 m of depth on 2 mm of paper: 132.29 m
//    to 1000 units at 96 units to the inch), repainted 1,000 device rows at
//    a time, as a window scrolled down the log would be; the target is 4 ms
//    a window.
//  - Whole log: all of it in 4,000 device rows (50 rows of the log to a
//    device row); the target is 150 ms for the curves. The curves are
//    timed with their fills (gamma ray against the edge, density against
//    neutron) and as lines alone.
//
// Each is drawn on a backend that paints nothing (the cost of the plot
// code alone) and on a QImage through the QPainter backend (what a window
// or a PNG costs).
#include "BenchWell.h"

#include "host/welllog/CWellLog.h"
#include "plot/AutoLayout.h"
#include "plot/CxLogCurve.h"
#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogTrack.h"
#include "view/QtPainterBackend.h"

#include "platform/CDC.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using bench::LongWell;
using bench::NullBackend;
using bench::Repaint;
using bench::Well;

constexpr double kScale1To500 = 1000.0 / 96.0 * 25.4 / 1000.0 * 500.0; // 132.29 m per 1000 units
constexpr int kWindowRows = 1000;
constexpr int kWholeRows = 4000;

void WindowsAt1To500(benchmark::State& state, bool image)
{
    LongWell& well = Well();
    if (!well.ok) {
        state.SkipWithError("cannot read the example well");
        return;
    }
    well.SetScale(kScale1To500);
    const CRect client = well.Client();
    const int windows = std::max(1, client.Height() / kWindowRows);

    QImage surface(client.right + 10, kWindowRows, QImage::Format_RGB32);
    QPainter painter;
    std::shared_ptr<DCBackend> backend;
    auto null = std::make_shared<NullBackend>();
    if (image) {
        painter.begin(&surface);
        backend = std::make_shared<QtPainterBackend>(&painter, false, 96, 96);
    } else {
        backend = null;
    }
    CDC dc(backend);
    // the surface is not cleared between windows: only the plot's drawing is timed
    surface.fill(Qt::white);
    int w = 0;
    for (auto _ : state) {
        Repaint(dc, well.mgr, client.top + (w++ % windows) * kWindowRows, kWindowRows);
    }
    state.counters["windows"] = windows;
    if (!image) state.counters["points/window"] = static_cast<double>(null->points) / state.iterations();
}

/// Turns the fills of every curve on or off.
void SetFills(CxLogDrawMgr& mgr, bool on, std::vector<CxLogCurve*>& filled)
{
    if (on) {
        for (CxLogCurve* c : filled)
            c->m_bFill = true;
        filled.clear();
        return;
    }
    for (int t = 0; t < mgr.GetTrackCount(); ++t)
        for (int c = 0; c < mgr.GetTrack(t)->GetCurveCount(); ++c)
            if (CxLogCurve* curve = mgr.GetTrack(t)->GetCurve(c); curve->m_bFill) {
                curve->m_bFill = false;
                filled.push_back(curve);
            }
}

void WholeLogIn4000Rows(benchmark::State& state, bool image, bool curvesOnly, bool fills = true)
{
    LongWell& well = Well();
    if (!well.ok) {
        state.SkipWithError("cannot read the example well");
        return;
    }
    std::vector<CxLogCurve*> filled;
    if (!fills) SetFills(well.mgr, false, filled);
    const double span = static_cast<double>(well.mgr.m_fEndPlotDepth) - well.mgr.m_fStartPlotDepth;
    well.SetScale(span / kWholeRows * 1000.0);
    const CRect client = well.Client();

    QImage surface(client.right + 10, client.bottom + 10, QImage::Format_RGB32);
    QPainter painter;
    std::shared_ptr<DCBackend> backend;
    auto null = std::make_shared<NullBackend>();
    if (image) {
        painter.begin(&surface);
        backend = std::make_shared<QtPainterBackend>(&painter, false, 96, 96);
    } else {
        backend = null;
    }
    CDC dc(backend);
    surface.fill(Qt::white);
    for (auto _ : state) {
        if (!curvesOnly) {
            well.mgr.DrawHead(&dc);
            well.mgr.DrawClient(&dc);
            continue;
        }
        // the curves alone: not the grids, nor the depth track's labels
        for (int t = 0; t < well.mgr.GetTrackCount(); ++t) {
            CxLogTrack* track = well.mgr.GetTrack(t);
            for (int c = 0; c < track->GetCurveCount(); ++c)
                if (CxLogCurve* curve = track->GetCurve(c); curve->GetClass() == &CxLogCurve::sClassInfo)
                    curve->DrawClient(&dc);
        }
    }
    state.counters["client rows"] = client.Height();
    if (!image) state.counters["points/draw"] = static_cast<double>(null->points) / state.iterations();
    if (!fills) SetFills(well.mgr, true, filled);
}

} // namespace

BENCHMARK_CAPTURE(WindowsAt1To500, null_backend, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WindowsAt1To500, qimage, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeLogIn4000Rows, curves_null_backend, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeLogIn4000Rows, curves_qimage, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeLogIn4000Rows, lines_null_backend, false, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeLogIn4000Rows, lines_qimage, true, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeLogIn4000Rows, plot_qimage, true, false)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // the painter's text needs an application; no display is used
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
