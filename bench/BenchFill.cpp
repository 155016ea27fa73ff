// The colour fill of one curve against another, where every driving point
// looks up the other line. Bisection on a line that runs down the rows, and,
// for comparison, the plain scan from the start of the line, which the fill
// falls back to for a line that goes back up somewhere.
#include "plot/LogFill.h"

#include "host/draw/CColorMap.h"
#include "host/draw/CWBrush.h"

#include "platform/CDC.h"
#include "platform/DCBackend.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

/// A device that paints nothing, so the figures are those of the fill and the DC.
class NullBackend : public DCBackend {
public:
    int DpiX() const override { return 96; }
    int DpiY() const override { return 96; }
    bool IsPrinting() const override { return false; }
    CRect Bounds() const override { return {0, 0, 1 << 20, 1 << 30}; }
    void SetClip(const RECT*) override {}
    void Polyline(const POINT* pts, int n, const DevPen&, const DevAttrs&) override { Touch(pts, n); }
    void Polygon(const POINT* pts, int n, const DevPen&, const DevBrush&, const DevAttrs&) override
    {
        Touch(pts, n);
    }
    void Rectangle(const RECT&, const DevPen&, const DevBrush&, const DevAttrs&) override {}
    void FillRect(const RECT&, const DevBrush&, const DevAttrs&) override {}
    void Text(const POINT&, UINT, std::string_view, const DevFont&, const DevAttrs&) override {}
    CSize TextExtent(std::string_view, const DevFont&) override { return {0, 0}; }
    DevTextMetrics Metrics(const DevFont&) override { return {}; }
    std::shared_ptr<DCBackend> CreateCompatible(int, int) override { return std::make_shared<NullBackend>(); }
    void Blit(const RECT&, DCBackend&, const RECT&, DWORD) override {}

private:
    static void Touch(const POINT* pts, int n) { benchmark::DoNotOptimize(pts[n - 1]); }
};

/// A curve of n rows one unit apart, wandering across a band 300 wide.
std::vector<POINT> Curve(int n, double phase)
{
    std::vector<POINT> pts(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        pts[static_cast<size_t>(i)] = {static_cast<int>(150 + 140 * std::sin(i * 0.013 + phase)), i};
    return pts;
}

void RunFill(benchmark::State& state, bool goesBack)
{
    const int n = static_cast<int>(state.range(0));
    std::vector<POINT> curve = Curve(n, 0.0);
    std::vector<POINT> partner = Curve(n, 1.7);
    // a last point one row up makes the curve a line that goes back, which
    // the search can only scan; every other answer stays the same
    if (goesBack) curve.back().y = curve[curve.size() - 2].y - 1;
    CDC dc(std::make_shared<NullBackend>());
    CWBrush brush;
    CColorMap map;
    for (auto _ : state)
        Fill2Curves(&dc, &brush, curve.data(), n, partner.data(), n, 0, map, CRect(0, 0, 300, n));
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_ColourFill(benchmark::State& state)
{
    RunFill(state, false);
}

void BM_ColourFillScan(benchmark::State& state)
{
    RunFill(state, true);
}

/// The look-ups alone, as the fill makes them: one per row of the partner.
void BM_Search(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    std::vector<POINT> curve = Curve(n, 0.0);
    for (auto _ : state) {
        LineInterpolator search(curve.data(), n);
        long long sum = 0;
        for (int y = 0; y < n; ++y)
            sum += search.XAt(y);
        benchmark::DoNotOptimize(sum);
    }
}

void BM_SearchScan(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    std::vector<POINT> curve = Curve(n, 0.0);
    for (auto _ : state) {
        long long sum = 0;
        for (int y = 0; y < n; ++y)
            sum += GetInterpolateX(curve.data(), n, y);
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace

BENCHMARK(BM_ColourFill)->Arg(5000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColourFillScan)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchScan)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
// the scan at full size runs for seconds: once only
BENCHMARK(BM_ColourFillScan)->Arg(200000)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
