// The automatic layout of a log with very many curves (200,000 by default):
// most go into the "other" tracks, four to a track, so the layout has to
// hand each track its share without rescanning the curves before it.
#include "plot/AutoLayout.h"

#include "host/welllog/CWellLog.h"
#include "plot/CxLogDrawMgr.h"
#include "tests/plot/WideLog.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void AutoLayoutOfManyCurves(benchmark::State& state)
{
    CWellLog log;
    FillWideLog(log, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CxLogDrawMgr mgr;
        mgr.Attach(&log);
        mgr.UpdatePlotDepth();
        std::string error;
        if (!BuildAutoLayout(&mgr, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(mgr.GetTrackCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(AutoLayoutOfManyCurves)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
