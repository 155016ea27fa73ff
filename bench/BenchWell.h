#pragma once
// What the plot benchmarks share: a backend that paints nothing, the
// example well tiled to a long log with the bundled auto layout, and the
// repaint of a band of the plot.
#include "host/welllog/CWellLog.h"
#include "plot/AutoLayout.h"
#include "plot/CxLogDrawMgr.h"
#include "plot/PlotFitting.h"

#include "platform/CDC.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace bench {

inline constexpr int kRows = 200000;
inline constexpr float kStep = 0.1524f;

/// Paints nothing; counts what it was given.
class NullBackend : public DCBackend {
public:
    int DpiX() const override { return 96; }
    int DpiY() const override { return 96; }
    bool IsPrinting() const override { return false; }
    NullBackend() = default;
    NullBackend(int width, int height) : m_bounds(0, 0, width, height) {}
    CRect Bounds() const override { return m_bounds; }
    void SetClip(const RECT*) override {}
    void Polyline(const POINT*, int n, const DevPen&, const DevAttrs&) override { points += n; }
    void Polygon(const POINT*, int n, const DevPen&, const DevBrush&, const DevAttrs&) override
    {
        points += n;
    }
    void Rectangle(const RECT&, const DevPen&, const DevBrush&, const DevAttrs&) override {}
    void FillRect(const RECT&, const DevBrush&, const DevAttrs&) override {}
    void Text(const POINT&, UINT, std::string_view, const DevFont&, const DevAttrs&) override {}
    CSize TextExtent(std::string_view s, const DevFont& f) override
    {
        return {static_cast<int>(s.size() * 6), static_cast<int>(std::abs(f.height))};
    }
    DevTextMetrics Metrics(const DevFont& f) override
    {
        return {0.8 * f.height, 0.2 * f.height, f.height, 6};
    }
    // a memory surface of the size asked for, as a painting backend makes:
    // its bounds are the clip of what is drawn on it
    std::shared_ptr<DCBackend> CreateCompatible(int w, int h) override
    {
        return std::make_shared<NullBackend>(w, h);
    }
    void Blit(const RECT&, DCBackend&, const RECT&, DWORD) override {}
    long long points = 0;

private:
    CRect m_bounds{0, 0, 4000, 300000};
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
        ChooseDepthGrids(mgr);
        mgr.PositObjs();
    }
    CRect Client()
    {
        CRect r;
        mgr.GetClientRect(r);
        return r;
    }
};

inline LongWell& Well()
{
    static LongWell well;
    return well;
}

/// Draws the plot's band from y to y + rows on dc, as a repaint of it would.
inline void Repaint(CDC& dc, CxLogDrawMgr& mgr, int y, int rows)
{
    const int level = dc.SaveDC();
    dc.SetWindowOrg(0, y);
    dc.IntersectClipRect(0, y, 4000, y + rows);
    mgr.DrawHead(&dc);
    mgr.DrawClient(&dc);
    dc.RestoreDC(level);
}

} // namespace bench
