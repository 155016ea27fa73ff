// The pieces both plot managers share; see ManagerCommon.h.
#include "ManagerCommon.h"

#include "CxLogDepth.h"

#include "host/draw/CFontEx.h"
#include "host/draw/CPenEx.h"
#include "host/tree/TrackerRect.h"
#include "host/welllog/CWellLog.h"

#include "platform/CWnd.h"
#include "platform/IntRange.h"

#include <algorithm>
#include <cstring>

namespace plotmgr {

namespace {

constexpr COLORREF kMarkerColor = RGB(0, 0, 0);
constexpr COLORREF kTitleFill = 0x00FFC864;
constexpr COLORREF kTitleFrame = RGB(0, 0, 0);
constexpr int kGrab = 6; // half extent of a corner handle, and the inset of the inside one
constexpr COLORREF kDragColor = RGB(255, 0, 0);

// Puts the edges a handle stands for at (nx, ny); the inside handle moves
// the whole rectangle and keeps its size.
void MoveHandle(CRect& r, int handle, int nx, int ny, int width, int height)
{
    if (handle == 8) {
        r.SetRect(nx, ny, nx + width, ny + height);
        return;
    }
    if (handle == 0 || handle == 6 || handle == 7) r.left = nx;
    if (handle == 2 || handle == 3 || handle == 4) r.right = nx;
    if (handle == 0 || handle == 1 || handle == 2) r.top = ny;
    if (handle == 4 || handle == 5 || handle == 6) r.bottom = ny;
}

} // namespace

// ---- log and plot mode ----

CWellLog* FindLog(CVDFile& from, const char* path)
{
    if (path && std::strcmp(path, "/") == 0) return nullptr;
    // a node that is not a well log cannot be shown, so it counts as not found
    return dynamic_cast<CWellLog*>(from.FindFileEx(path));
}

void CopyPlotRange(CWellLog* log, bool byTime, float& start, float& end)
{
    if (!log) return;
    float s = start;
    float e = end;
    // a plot by time shows the log's time range: its depths may all be missing
    if (byTime)
        log->GetTimeRange(s, e);
    else
        log->GetDepthRange(s, e);
    start = s;
    end = e;
}

void SetDepthBit(DWORD& flags, bool byDepth)
{
    if (byDepth)
        flags |= 1u;
    else
        flags &= ~1u;
}

bool SetUpDepthTrack(CVDFile& holder, bool byDepth, const char* name)
{
    for (int j = 0; j < holder.GetFileCount(); ++j) {
        CVDFile* child = holder.GetFileAt(j);
        if (!child->IsKindOf(CxLogDepth::classCxLogDepth)) continue;
        auto* depth = dynamic_cast<CxLogDepth*>(child);
        if (!depth) continue;
        depth->m_strAlias = name;
        depth->m_bDepth = byDepth;
        depth->m_bTime = !byDepth;
        return true;
    }
    return false;
}

// ---- drawing ----

void DrawTitleBand(CDC* pDC, const CRect& plot, int titleHeight, const int* firstHeadTop, const LOGFONT& font,
                   const CString& title)
{
    CRect band = plot;
    int h = titleHeight;
    // the band reaches down to the headers when they start lower
    if (firstHeadTop) h = std::max(h, ClampToInt(static_cast<long long>(*firstHeadTop) - plot.top));
    band.bottom = ClampToInt(static_cast<long long>(band.top) + h);

    CPenEx pen(pDC, kTitleFrame, 2);
    CFontEx selected(pDC, font);
    pDC->FillSolidRect(&band, kTitleFill);
    // the bottom edge is left to the headers' frames
    const POINT frame[4] = {
        {band.left, band.bottom}, {band.left, band.top}, {band.right, band.top}, {band.right, band.bottom}};
    pDC->Polyline(frame, 4);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextAlign(TA_CENTER | TA_TOP);
    if (!title.IsEmpty()) pDC->TextOut((band.left + band.right) / 2, band.top + 5, title);
}

void DrawSelMarker(CDC* pDC, CPoint pt)
{
    CPenEx pen(pDC, kMarkerColor, 1);
    pDC->Rectangle(pt.x - 3, pt.y - 3, pt.x + 3, pt.y + 3);
}

// ---- grab handles ----

int GetHandle(const CRect& r, const CPoint& pt)
{
    const int mx = (r.left + r.right) / 2;
    const int my = (r.top + r.bottom) / 2;
    const int halfWidth = (r.right - r.left) / 2 - kGrab;
    const int halfHeight = (r.bottom - r.top) / 2 - kGrab;
    struct Spot {
        int x, y, hx, hy;
    };
    const Spot spots[8] = {
        {r.left, r.top, kGrab, kGrab},    {mx, r.top, halfWidth, kGrab},     {r.right, r.top, kGrab, kGrab},
        {r.right, my, kGrab, halfHeight}, {r.right, r.bottom, kGrab, kGrab}, {mx, r.bottom, halfWidth, kGrab},
        {r.left, r.bottom, kGrab, kGrab}, {r.left, my, kGrab, halfHeight},
    };
    for (int code = 0; code < 8; ++code) {
        const Spot& s = spots[code];
        // a half extent of 0 or less leaves an empty area, which nothing hits
        const CRect area(s.x - s.hx, s.y - s.hy, s.x + s.hx, s.y + s.hy);
        if (area.PtInRect(pt)) return code;
    }
    CRect inside = r;
    inside.DeflateRect(kGrab, kGrab);
    return inside.PtInRect(pt) ? 8 : -1;
}

bool TrackHandle(int handle, CRect& r, CPoint pt, CDC* pDC)
{
    if (handle < 0 || handle > 8) return false;
    // the window is the only source of the drag's messages
    CWnd* wnd = pDC ? pDC->GetWindow() : nullptr;
    if (!wnd) return false;

    const int width = r.Width();
    const int height = r.Height();
    const CRect entry = r;

    wnd->SetCapture();
    wnd->UpdateWindow();

    // the anchor is the edge the handle stands for; a 0 means that axis is free
    const POINT anchors[9] = {{r.left, r.top},    {0, r.top},          {r.right, r.top},
                              {r.right, 0},       {r.right, r.bottom}, {0, r.bottom},
                              {r.left, r.bottom}, {r.left, 0},         {r.left, r.top}};
    const int dx = pt.x - anchors[handle].x;
    const int dy = pt.y - anchors[handle].y;

    {
        CPenEx pen(pDC, kDragColor, 2);
        pDC->SelectStockObject(NULL_BRUSH);
        pDC->SetROP2(R2_XORPEN);

        bool drawn = false;
        // no shortcut runs while an edge is held: other keys are dropped
        const DragEnd end = RunDrag(pDC, wnd, DragKeys::Drop, [&](CPoint p, bool) {
            const CRect before = r;
            MoveHandle(r, handle, p.x - dx, p.y - dy, width, height);
            if (r != before) {
                // with the XOR pen the first call wipes the old outline
                pDC->Rectangle(&before);
                pDC->Rectangle(&r);
                drawn = true;
            }
        });
        if (end == DragEnd::Cancelled) {
            // Escape and the right button take the drag back: both outlines
            // go, and the rectangle is where the press found it
            if (drawn) {
                pDC->Rectangle(&r);
                pDC->Rectangle(&entry);
            }
            r = entry;
        }
        wnd->ReleaseCapture();
    }
    return r != entry;
}

// ---- value readout ----

bool DragValueSpan(CPoint& pt, CDC* pDC, CPoint& end)
{
    CWnd* wnd = pDC ? pDC->GetWindow() : nullptr;
    if (!wnd || !wnd->IsLButtonDown()) return false;
    CRect band;
    // the span is one of depth: a drag straight down has no width and is
    // a span all the same, while one straight across reads the point
    if (DragBand(pt, pDC, wnd, band) != DragEnd::Released || band.Height() == 0) return false;
    band.NormalizeRect();
    pt = band.TopLeft();
    end = band.BottomRight();
    return true;
}

} // namespace plotmgr
