// What editing in the window costs the plot.
//
//  - Snapshot: every change is recorded as the plot's binary form before and
//    after it. Timed on a plot of 30 tracks of four curves each: taking one,
//    putting one back, and the two takes and the compare that every edit
//    (and every click, which may be a drag) adds.
//  - Readout: a mouse move over the plot asks for the readout under the
//    pointer (the view's ReadoutAt) and repaints the rows of the old and the
//    new cursor line, 3 device rows each, on a backend that paints nothing.
//    Over the example well tiled to 200,000 rows at 1:500; the target is
//    1 ms a move.
#include "BenchWell.h"

#include "persist/PlotSnapshot.h"
#include "plot/CxLogCurve.h"
#include "plot/CxLogTrack.h"
#include "plugin/CTelvanView.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr double kScale1To500 = 1000.0 / 96.0 * 25.4 / 1000.0 * 500.0;

/// 30 tracks of four curves, as a big layout would have.
void Build30Tracks(CxLogDrawMgr& mgr)
{
    const char* names[] = {"GR", "RHOB", "NPHI", "DT"};
    for (int t = 0; t < 30; ++t) {
        CxLogTrack* track = mgr.NewTrack(nullptr);
        for (const char* name : names) {
            auto* curve =
                dynamic_cast<CxLogCurve*>(track->CreateFileA(name, nullptr, CxLogCurve::classCxLogCurve));
            curve->m_strAlias = name;
            curve->m_bFill = t % 3 == 0;
        }
    }
    mgr.UpdateMgr();
    mgr.PositObjs();
}

void SnapshotTake(benchmark::State& state)
{
    CxLogDrawMgr mgr;
    Build30Tracks(mgr);
    size_t bytes = 0;
    for (auto _ : state) {
        PlotSnapshot s = TakePlotSnapshot(mgr);
        bytes = s.bytes.size();
        benchmark::DoNotOptimize(s);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void SnapshotRestore(benchmark::State& state)
{
    CxLogDrawMgr mgr;
    Build30Tracks(mgr);
    const PlotSnapshot s = TakePlotSnapshot(mgr);
    for (auto _ : state)
        RestorePlotSnapshot(mgr, s);
}

void EditStepOverhead(benchmark::State& state)
{
    CxLogDrawMgr mgr;
    Build30Tracks(mgr);
    for (auto _ : state) {
        const PlotSnapshot before = TakePlotSnapshot(mgr);
        const PlotSnapshot after = TakePlotSnapshot(mgr);
        benchmark::DoNotOptimize(after.SameForm(before));
    }
}

/// A view over the long well: its manager takes the long well's plot.
struct ReadoutView {
    CTelvanView view;
    bool ok = false;
    ReadoutView()
    {
        bench::LongWell& well = bench::Well();
        if (!well.ok) return;
        // the long well's layout, read into the view's own plot
        const PlotSnapshot layout = TakePlotSnapshot(well.mgr);
        view.m_drawMgr.Attach(&well.log);
        view.m_pLog = &well.log;
        RestorePlotSnapshot(view.m_drawMgr, layout);
        view.m_drawMgr.m_fStartPlotDepth = well.mgr.m_fStartPlotDepth;
        view.m_drawMgr.m_fEndPlotDepth = well.mgr.m_fEndPlotDepth;
        view.m_drawMgr.m_fScale = static_cast<float>(kScale1To500);
        view.m_drawMgr.PositObjs();
        view.resize(1200, 900);
        ok = true;
    }
};

void ReadoutPerMouseMove(benchmark::State& state, bool repaint)
{
    static ReadoutView rv;
    if (!rv.ok) {
        state.SkipWithError("cannot read the example well");
        return;
    }
    CRect client;
    rv.view.m_drawMgr.GetClientRect(client);
    auto null = std::make_shared<bench::NullBackend>();
    CDC dc(null);
    int y = client.top;
    int last = client.top;
    int found = 0;
    for (auto _ : state) {
        // a move of 7 units down the log, round and round
        y = client.top + (y - client.top + 7) % client.Height();
        const CString text = rv.view.ReadoutAt(CPoint(client.left + 40, y));
        found += text.IsEmpty() ? 0 : 1;
        if (repaint) {
            // the rows of the old line and of the new one, as the view asks
            rv.view.PaintClient(dc, CRect(0, last - 1, 1200, last + 2));
            rv.view.PaintClient(dc, CRect(0, y - 1, 1200, y + 2));
        }
        last = y;
    }
    state.counters["rows"] = bench::kRows;
    state.counters["answered"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

} // namespace

BENCHMARK(SnapshotTake)->Unit(benchmark::kMicrosecond);
BENCHMARK(SnapshotRestore)->Unit(benchmark::kMicrosecond);
BENCHMARK(EditStepOverhead)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadoutPerMouseMove, readout_only, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadoutPerMouseMove, readout_and_line_repaint, true)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // a view needs an application; no display is used
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
