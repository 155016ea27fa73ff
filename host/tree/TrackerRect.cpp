/*
 * Runs a mouse drag as a nested message loop and builds a rubber band on it. TrackerRect checks
 * its pointers and calls DragBand, which takes the capture, selects the drawing tools and gives
 * RunDrag a callback for the points. Drawing a band twice erases it, so DragBand has to draw each
 * outline once more before the next one and at the end.
 */
#include "TrackerRect.h"

namespace {

CPoint LogicalPoint(CDC* pDC, const MSG& msg)
{
    // The coordinates are read as signed, because a captured mouse can be left of or above the
    // window.
    POINT p{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    pDC->GetAttribDC()->DPtoLP(&p);
    return p;
}

void DrawBand(CDC* pDC, const CPoint& a, const CPoint& b)
{
    CRect r(a, b);
    r.NormalizeRect();
    if (r.Width() != 0 && r.Height() != 0) {
        pDC->Rectangle(&r);
        return;
    }
    // a band without width or height has no outline: it shows as its line
    const CPoint at = pDC->GetCurrentPosition();
    pDC->MoveTo(a);
    pDC->LineTo(b);
    pDC->MoveTo(at);
}

} // namespace

DragEnd RunDrag(CDC* pDC, CWnd* pWnd, DragKeys keys, const std::function<void(CPoint, bool)>& onPoint)
{
    MSG msg;
    while (pWnd->GetMessage(msg)) {
        switch (msg.message) {
        case WM_MOUSEMOVE:
            onPoint(LogicalPoint(pDC, msg), false);
            break;
        case WM_LBUTTONUP:
            onPoint(LogicalPoint(pDC, msg), true);
            return DragEnd::Released;
        case WM_RBUTTONDOWN:
            return DragEnd::Cancelled;
        case WM_KEYDOWN:
            if (msg.wParam == static_cast<WPARAM>(VK_ESCAPE)) return DragEnd::Cancelled;
            if (keys == DragKeys::Dispatch) pWnd->DispatchMessage(msg);
            break;
        default:
            pWnd->DispatchMessage(msg);
            break;
        }
    }
    return DragEnd::NoMessages;
}

DragEnd DragBand(CPoint start, CDC* pDC, CWnd* pWnd, CRect& out)
{
    // With the capture, moves and the button release still arrive when the pointer leaves the
    // window.
    pWnd->SetCapture();

    // Drawn in "not xor", so drawing the same band again erases it.
    const int oldRop = pDC->SetROP2(R2_NOTXORPEN);
    CPen pen(PS_DOT, 0, RGB(0, 0, 0));
    CBrush hollow;
    hollow.CreateNullBrush();
    CPen* oldPen = pDC->SelectObject(&pen);
    CBrush* oldBrush = pDC->SelectObject(&hollow);

    CPoint last = start;
    CPoint drawn = start;
    bool shown = false;
    // keys reach the window: nothing changes until the band is released
    const DragEnd end = RunDrag(pDC, pWnd, DragKeys::Dispatch, [&](CPoint p, bool release) {
        last = p;
        // The release point counts for the result but is not drawn; the outline still on screen is
        // the one in drawn.
        if (release) return;
        if (shown) DrawBand(pDC, start, drawn);
        DrawBand(pDC, start, last);
        drawn = last;
        shown = true;
    });
    if (shown) DrawBand(pDC, start, drawn);

    // The old objects go back before pen and hollow are destroyed at the end of the scope.
    pDC->SelectObject(oldBrush);
    pDC->SelectObject(oldPen);
    pDC->SetROP2(oldRop);
    pWnd->ReleaseCapture();

    out = CRect(start, last);
    return end;
}

bool TrackerRect(CPoint start, CDC* pDC, CWnd* pWnd, CRect& out, int /*flags*/)
{
    if (!pWnd || !pDC) return false;
    const DragEnd end = DragBand(start, pDC, pWnd, out);
    return end == DragEnd::Released && out.Width() != 0 && out.Height() != 0;
}
