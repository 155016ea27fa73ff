#include "TrackDialogRules.h"

#include "host/draw/CPenEx.h"
#include "host/welllog/DepthRatio.h"
#include "plot/ManagerCommon.h"

#include <cmath>

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kGreen = 0x008000;
// the preview's top stands for this depth
constexpr double kTopDepth = 1000.0;

void Line(CDC* pDC, int x0, int y0, int x1, int y1)
{
    pDC->MoveTo(x0, y0);
    pDC->LineTo(x1, y1);
}

/// Pixels below the top of a depth, before halving: (d - 1000) x 1000 /
/// (scale x 0.254), rounded half away from zero.
double PreviewOffset(double d, float scale)
{
    return std::round((d - kTopDepth) * 1000.0 / (static_cast<double>(scale) * 0.254));
}

/// y of an offset: top + v / 2, the halving truncated toward zero.
double PreviewY(int top, double v)
{
    return top + std::trunc(v / 2.0);
}

void DepthLines(CDC* pDC, int left, int top, int right, int bottom, int width, float g, float scale)
{
    // an infinite scale puts every depth at the top
    if (!std::isfinite(scale)) return;
    CPenEx pen(pDC, kGreen, width);
    double d = std::ceil(kTopDepth / g) * g;
    // Lines less than a row apart leave no row between them uncovered, so
    // drawing every row from the first line down is the same picture; this
    // also bounds the loop for intervals too fine to step through.
    const double rowsPerInterval = static_cast<double>(g) * 500.0 / (static_cast<double>(scale) * 0.254);
    if (rowsPerInterval < 1.0) {
        const double first = PreviewY(top, PreviewOffset(d, scale));
        if (!(first <= bottom)) return;
        for (int y = first < top ? top : static_cast<int>(first); y <= bottom; ++y)
            Line(pDC, left + 1, y, right - 1, y);
        return;
    }
    // each step moves at least a row, so no more steps than rows are taken
    for (long long n = 0; n <= static_cast<long long>(bottom) - top + 1; ++n) {
        const double y = PreviewY(top, PreviewOffset(d, scale));
        if (!(y <= bottom)) return;
        if (y >= top) Line(pDC, left + 1, static_cast<int>(y), right - 1, static_cast<int>(y));
        d += g;
    }
}

} // namespace

TrackEnabling TrackEnablingFor(int nLogScale)
{
    TrackEnabling e;
    e.scaleLine = e.scaleNum = (nLogScale ^ 1) != 0;
    e.leftScale = e.rightScale = nLogScale != 0;
    return e;
}

bool TrackPreviewDrawn(const TrackDialogValues& v)
{
    return v.m_fGrid1 > 0 && v.m_fGrid2 > 0 && v.m_fGrid3 > 0 && v.m_nValueScaleNum > 0 && v.m_fScale > 0;
}

void DrawTrackPreview(CDC* pDC, const CRect& client, const TrackDialogValues& v)
{
    if (!pDC || !TrackPreviewDrawn(v)) return;
    CRect r = client;
    r.DeflateRect(1, 1);
    pDC->FillSolidRect(&r, kWhite);
    r.DeflateRect(2, 2);
    const int left = r.left, top = r.top, right = r.right, bottom = r.bottom;
    if (top >= bottom) return;

    {
        CPenEx pen(pDC, kBlack, 1);
        const int n = v.m_nValueScaleNum;
        if (v.m_bDrawScaleLine && n > 1) {
            const float step = static_cast<float>(right - left) / static_cast<float>(n);
            for (int i = 1; i < n; ++i) {
                const int x = left + static_cast<int>(static_cast<float>(i) * step);
                Line(pDC, x, top, x, bottom);
            }
        }
    }

    const int on[3] = {v.m_bDrawLine1, v.m_bDrawLine2, v.m_bDrawLine3};
    const float grids[3] = {v.m_fGrid1, v.m_fGrid2, v.m_fGrid3};
    for (int i = 0; i < 3; ++i) {
        const float g = grids[i];
        if (!on[i] || !(g > 0) || !std::isfinite(g)) continue;
        DepthLines(pDC, left, top, right, bottom, i + 1, g, v.m_fScale);
    }

    CPenEx frame(pDC, kGreen, 2);
    Line(pDC, left, top, left, bottom);
    Line(pDC, right, top, right, bottom);
}

std::string PaperRatioNote(float scale, const std::string& indexUnit, bool english)
{
    if (!(scale > 0) || !std::isfinite(scale)) return {};
    const double n = RatioForStoredScale(scale, RatioUnitOf(indexUnit));
    const std::string ratio = RatioText(std::round(n * 100) / 100);
    return english ? "prints at " + ratio : "纸上 " + ratio;
}

bool TrackWidthAccepted(int width)
{
    return width >= plotmgr::kMinTrackWidth;
}

std::string TrackWidthMessage(bool english)
{
    const std::string least = std::to_string(plotmgr::kMinTrackWidth);
    return english ? "\"Track Width\": please enter a width of at least " + least + "."
                   : "“道宽”：请输入不小于 " + least + " 的宽度。";
}
