// The automatic layout of a log with very many curves (200,000 by default):
// most go into the "other" tracks, three to a track, so the layout has to
// hand each track its share without rescanning the curves before it.
#include "plot/AutoLayout.h"

#include "host/welllog/CWellLog.h"
#include "plot/CxLogDrawMgr.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void FillWide(CWellLog& log, int curves)
{
    WellLogData data;
    data.header.indexMnemonic = "DEPT";
    for (int c = 0; c < curves; ++c)
        data.columns.push_back({"C" + std::to_string(c), "", ""});
    for (int r = 0; r < 2; ++r) {
        for (float v : {0.0f, 1000.0f + static_cast<float>(r), 0.0f})
            data.table.push_back(v);
        for (int c = 0; c < curves; ++c)
            data.table.push_back(static_cast<float>(c % 97 + r));
    }
    data.rowCount = 2;
    log.SetTable(std::move(data));
}

void AutoLayoutOfManyCurves(benchmark::State& state)
{
    CWellLog log;
    FillWide(log, static_cast<int>(state.range(0)));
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
