// The track's drawing: the head panel, the client frame and the two grids.
#include "CxLogTrack.h"

#include "CxLogCurve.h"
#include "CxLogDepth.h"
#include "CxLogDrawMgr.h"
#include "DepthMap.h"
#include "ManagerCommon.h"

#include "host/draw/CPenEx.h"
#include "platform/IntRange.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace {

constexpr COLORREF kPanel = 0xC0C0C0;
constexpr COLORREF kFrame = 0x000000;
constexpr COLORREF kGridLine = 0xC0C0C0;
constexpr int kFrameWidth = 2;
constexpr size_t kMaxLogLines = 100;

// Mantissa in [1, 10] and decimal exponent, stepped in single precision on
// purpose: the whole mantissas taken from it follow the 32-bit products.
void Normalise(float value, float& mantissa, int& exponent)
{
    mantissa = value;
    exponent = 0;
    while (mantissa < 1.0f) {
        mantissa = mantissa * 10.0f;
        --exponent;
    }
    while (mantissa > 10.0f) {
        mantissa = mantissa * 0.1f;
        ++exponent;
    }
}

// Offsets from the left edge of the lines of a logarithmic scale from left
// to right (either may be the larger), at every whole mantissa of every
// decade; at most kMaxLogLines of them.
std::vector<int> LogLinePositions(float left, float right, int width)
{
    std::vector<int> xs;
    float mL = 0;
    float mR = 0;
    int eL = 0;
    int eR = 0;
    Normalise(left, mL, eL);
    Normalise(right, mR, eR);
    const bool increasing = left < right;
    const float fL = increasing ? std::floor(mL) : std::ceil(mL);
    const float cR = increasing ? std::ceil(mR) : std::floor(mR);

    const float a = std::log10(fL) + static_cast<float>(eL);
    const float b = std::log10(cR) + static_cast<float>(eR);
    if (b == a) return xs;
    const float k = static_cast<float>(width) / (b - a);
    auto add = [&](float m, int e) {
        if (xs.size() < kMaxLogLines)
            xs.push_back(static_cast<int>((std::log10(m) + static_cast<float>(e) - a) * k));
    };

    float m = fL;
    int e = eL;
    if (increasing) {
        for (; e < eR && xs.size() < kMaxLogLines; ++e, m = 1.0f)
            for (; m <= 10.0f; m += 1.0f)
                add(m, e);
        for (; m <= cR; m += 1.0f)
            add(m, eR);
    } else {
        for (; e > eR && xs.size() < kMaxLogLines; --e, m = 10.0f)
            for (; m > 0.0f; m -= 1.0f)
                add(m, e);
        for (; m >= cR; m -= 1.0f)
            add(m, eR);
    }
    return xs;
}

void VerticalLine(CDC* pDC, int x, int yTop, int yBottom)
{
    pDC->MoveTo(x, yTop);
    pDC->LineTo(x, yBottom);
}

} // namespace

void CxLogTrack::DrawHead(CDC* pDC)
{
    if (!pDC->RectVisible(&m_rcHead)) return;
    if (m_bDrawHead) {
        pDC->FillSolidRect(&m_rcHead, kPanel);
        CPenEx pen(pDC, kFrame, kFrameWidth);
        const CRect& r = m_rcHead;
        const POINT outline[5] = {
            {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}, {r.left, r.top}};
        pDC->Polyline(outline, 5);
    }
    for (int i = 0; i < GetCurveCount(); ++i)
        if (CxLogCurve* curve = GetCurve(i)) curve->DrawHead(pDC);
}

void CxLogTrack::DrawClient(CDC* pDC)
{
    DrawClientLayer(pDC, PaintLayer{0, 0, LayerItemCount(), true, true});
}

int CxLogTrack::LayerItemCount() const
{
    int items = 0;
    for (int i = 0; i < GetCurveCount(); ++i) {
        CxLogCurve* curve = GetCurve(i);
        items += curve ? curve->LayerItems() : 1;
    }
    return items;
}

void CxLogTrack::DrawClientLayer(CDC* pDC, const PaintLayer& layer)
{
    const bool muted = pDC->IsMuted();
    pDC->SetMuted(muted || !layer.first);
    if (m_bDrawGrid) {
        DrawGridDepth(pDC);
        DrawGridScale(pDC);
    }
    pDC->SetMuted(muted);
    {
        // a curve draws a few rows past the window to join the rows beyond
        // it; those must not spill over the frame into the margin below or
        // the heads above
        const int saved = pDC->SaveDC();
        pDC->IntersectClipRect(m_rcClient.left, m_rcClient.top, m_rcClient.right, m_rcClient.bottom);
        const auto inLayer = [&layer](int item) { return item >= layer.firstItem && item < layer.endItem; };
        const std::vector<int> order = ClientDrawOrder();
        for (int n = 0, item = 0; n < static_cast<int>(order.size()) && item < layer.endItem; ++n) {
            CxLogCurve* curve = GetCurve(order[static_cast<size_t>(n)]);
            if (curve && curve->LayerItems() == 2) {
                const bool fill = inLayer(item);
                const bool line = inLayer(item + 1);
                if (fill && line)
                    curve->DrawClient(pDC);
                else if (fill || line)
                    curve->DrawClientParts(pDC, fill, line);
                item += 2;
                continue;
            }
            if (curve && inLayer(item)) curve->DrawClient(pDC);
            ++item;
        }
        pDC->RestoreDC(saved);
    }
    if (!layer.last) return;
    if (m_bDrawBound) {
        CPenEx pen(pDC, kFrame, kFrameWidth);
        const CRect& r = m_rcClient;
        const POINT outline[5] = {
            {r.left, r.top}, {r.left, r.bottom}, {r.right, r.bottom}, {r.right, r.top}, {r.left, r.top}};
        pDC->Polyline(outline, 5);
    }
}

std::vector<int> CxLogTrack::ClientDrawOrder() const
{
    // a depth track that shares the track with curves is drawn over them,
    // so that a curve added beside it does not cover its numbers
    std::vector<int> curves;
    std::vector<int> scales;
    for (int i = 0; i < GetCurveCount(); ++i)
        (dynamic_cast<CxLogDepth*>(GetCurve(i)) ? scales : curves).push_back(i);
    if (curves.empty()) return scales;
    curves.insert(curves.end(), scales.begin(), scales.end());
    return curves;
}

bool CxLogTrack::GridRange(CDC* pDC, int& yTop, int& yBottom) const
{
    CRect clip;
    if (pDC->GetClipBox(&clip) == NULLREGION) return false;
    yTop = std::max(clip.top - 2, m_rcClient.top);
    yBottom = std::min(clip.bottom + 2, m_rcClient.bottom);
    return yTop < yBottom;
}

void CxLogTrack::DrawGridDepth(CDC* pDC)
{
    if (!m_pMgr) return;
    int yTop = 0;
    int yBottom = 0;
    if (!GridRange(pDC, yTop, yBottom)) return;
    const DepthMap depths(m_pMgr->m_fStartPlotDepth, m_pMgr->m_fScale);
    // the loop relies on depth growing downwards
    if (!depths.Grows()) return;

    const bool on[3] = {m_bDrawLine1, m_bDrawLine2, m_bDrawLine3};
    const float steps[3] = {m_pMgr->m_fGrid1, m_pMgr->m_fGrid2, m_pMgr->m_fGrid3};
    const float start = depths.Start();
    // lines are at least a unit apart below, so no more than this many can
    // lie between the client top and the bottom of the range
    const long long maxSteps = static_cast<long long>(yBottom) - m_rcClient.top + 4;
    // device rows per logical unit, from the DC's mapping
    POINT ends[2] = {{0, yTop}, {0, yBottom}};
    pDC->LPtoDP(ends, 2);
    const double rowsPerUnit = std::abs(static_cast<double>(ends[1].y) - ends[0].y) / (yBottom - yTop);

    // minor lines first, so the heavier ones lie on top
    for (int i = 0; i < 3; ++i) {
        const float g = steps[i];
        if (!on[i] || !(g > 0.0f) || !std::isfinite(g)) continue;
        // lines closer than one unit, or than one device row when zoomed out,
        // would fill every row: such an interval is not drawn, which also keeps
        // the lines drawn to no more than the device rows of the range
        const double apart = depths.Units(g);
        if (apart < 1.0 || apart * rowsPerUnit < 1.0) continue;
        // the quotient stays in single precision like the settings: in double
        // 1000 / 0.1f falls just short of 10000 and would add a line above the top
        const float multiples = start / g;
        const double first = std::trunc(static_cast<double>(multiples)) * g;
        if (!std::isfinite(first)) continue;

        CPenEx pen(pDC, kGridLine, i + 1);
        double d = first;
        long long n = 0;
        // a client whose top lies far above the visible rows would be walked
        // line by line from its top: very many lines before them are jumped,
        // stopping short by more than the height mapping's rounding can move
        const double above =
            (depths.ToDepth(ClampToInt(static_cast<long long>(yTop) - m_rcClient.top)) - first) / g;
        if (above > plotmgr::kStepsWorthJumping) {
            const long long jumpN =
                static_cast<long long>(std::min(above * (1.0 - 1e-6) - 2.0, static_cast<double>(maxSteps)));
            const double jumpD = first + static_cast<double>(jumpN) * g;
            // an interval too fine to move a far-off depth gets nowhere by jumping
            if (static_cast<long long>(depths.ToH(jumpD)) + m_rcClient.top < yTop) {
                n = jumpN;
                d = jumpD;
            }
        }
        for (; n < maxSteps; ++n) {
            const int h = depths.ToH(d);
            // past the int range every depth is pinned to one height: none of
            // those lines is where its depth is, and each further step would
            // draw one more on the same row
            if (h == INT_MAX) break;
            const long long y = static_cast<long long>(h) + m_rcClient.top;
            if (y > yBottom) break;
            if (y >= yTop) {
                pDC->MoveTo(m_rcClient.left + 1, static_cast<int>(y));
                pDC->LineTo(m_rcClient.right - 1, static_cast<int>(y));
            }
            // far from zero a fine interval no longer moves the depth
            const double next = d + g;
            if (!(next > d)) break;
            d = next;
        }
    }
}

void CxLogTrack::DrawGridScale(CDC* pDC)
{
    int yTop = 0;
    int yBottom = 0;
    if (!GridRange(pDC, yTop, yBottom)) return;
    CPenEx pen(pDC, kGridLine, 0);
    if (!m_bDrawScaleLine) return;

    const int left = m_rcClient.left;
    const int width = m_rcClient.right - m_rcClient.left;
    if (IsLogScale()) {
        // an infinite bound has no decades to step through
        if (!std::isfinite(m_fLog10LeftScale) || !std::isfinite(m_fLog10RightScale)) return;
        for (int x : LogLinePositions(m_fLog10LeftScale, m_fLog10RightScale, width))
            VerticalLine(pDC, left + x, yTop, yBottom);
        return;
    }

    const int n = m_nValueScaleNum;
    if (n <= 1) return;
    const float step = static_cast<float>(width) / static_cast<float>(n);
    for (int i = 1; i < n; ++i)
        VerticalLine(pDC, left + static_cast<int>(static_cast<float>(i) * step), yTop, yBottom);
}
