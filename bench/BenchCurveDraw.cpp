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
#include "app/AutoLayout.h"
#include "host/welllog/CWellLog.h"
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

constexpr int kRows = 200000;
constexpr float kStep = 0.1524f;
constexpr double kScale1To500 = 1000.0 / 96.0 * 25.4 / 1000.0 * 500.0; // 132.29 m per 1000 units
constexpr int kWindowRows = 1000;
constexpr int kWholeRows = 4000;

/// Paints nothing; counts what it was given.
class NullBackend : public DCBackend {
public:
    int DpiX() const override { return 96; }
    int DpiY() const override { return 96; }
    bool IsPrinting() const override { return false; }
    CRect Bounds() const override { return {0, 0, 4000, 300000}; }
    void SetClip(const RECT*) override {}
    void Polyline(const POINT*, int n, const DevPen&, const DevAttrs&) override { points += n; }
    void Polygon(const POINT*, int n, const DevPen&, const DevBrush&, const DevAttrs&) override { points += n; }
    void Rectangle(const RECT&, const DevPen&, const DevBrush&, const DevAttrs&) override {}
    void FillRect(const RECT&, const DevBrush&, const DevAttrs&) override {}
    void Text(const POINT&, UINT, std::string_view, const DevFont&, const DevAttrs&) override {}
    CSize TextExtent(std::string_view s, const DevFont& f) override
    {
        return {static_cast<int>(s.size() * 6), static_cast<int>(std::abs(f.height))};
    }
    DevTextMetrics Metrics(const DevFont& f) override { return {0.8 * f.height, 0.2 * f.height, f.height, 6}; }
    std::shared_ptr<DCBackend> CreateCompatible(int, int) override { return std::make_shared<NullBackend>(); }
    void Blit(const RECT&, DCBackend&, const RECT&, DWORD) override {}
    long long points = 0;
};

/// The example well repeated down to kRows rows, depth and time running on.
struct LongWell {
    CWellLog log;
    CxLogDrawMgr mgr;
    bool ok = false;

    LongWell()
    {
        CWellLog example;
        example.SetSourcePath(TELVAN_SOURCE_DIR "/examples/KESTREL-1.las");
        if (!example.LoadData() || example.GetRowCount() < 2) return;
        WellLogData data;
        data.header = example.GetHeader();
        for (int c = 0; c < example.GetColumnCount(); ++c)
            data.columns.push_back(example.GetChannel(c));
        const int stride = data.Stride();
        const int n = example.GetRowCount();
        data.table.resize(static_cast<size_t>(kRows) * static_cast<size_t>(stride));
        for (int i = 0; i < kRows; ++i) {
            const float* src = example.GetRow(i % n);
            float* dst = &data.table[static_cast<size_t>(i) * static_cast<size_t>(stride)];
            std::copy(src, src + stride, dst);
            dst[0] = 1000.0f + static_cast<float>(i) * 0.1f;
            dst[1] = 1500.0f + static_cast<float>(static_cast<double>(i) * kStep);
        }
        data.rowCount = kRows;
        log.SetTable(std::move(data));
        mgr.Attach(&log);
        mgr.UpdatePlotDepth();
        std::string error;
        ok = BuildAutoLayout(&mgr, error);
    }
    void SetScale(double scale)
    {
        mgr.m_fScale = static_cast<float>(scale);
        ChooseDepthGrids(&mgr);
        mgr.PositObjs();
    }
    CRect Client()
    {
        CRect r;
        mgr.GetClientRect(r);
        return r;
    }
};

LongWell& Well()
{
    static LongWell well;
    return well;
}

/// Draws the plot's band from y to y + rows on dc, as a repaint of it would.
void Repaint(CDC& dc, CxLogDrawMgr& mgr, int y, int rows)
{
    const int level = dc.SaveDC();
    dc.SetWindowOrg(0, y);
    dc.IntersectClipRect(0, y, 4000, y + rows);
    mgr.DrawHead(&dc);
    mgr.DrawClient(&dc);
    dc.RestoreDC(level);
}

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
        for (CxLogCurve* c : filled) c->m_bFill = true;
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
