/*
 * Runs its own message loop while a rectangle is dragged. Messages that steer the drag are
 * consumed and the others dispatched to the window. The loop's exits share one cleanup, which
 * erases the band, restores the device state and releases the capture.
 */
#include "TrackerRect.h"

namespace {

CPoint LogicalPoint(CDC* pDC, const MSG& msg)
{
    POINT p{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    pDC->GetAttribDC()->DPtoLP(&p);
    return p;
}

void DrawBand(CDC* pDC, const CPoint& a, const CPoint& b)
{
    CRect r(a, b);
    r.NormalizeRect();
    pDC->Rectangle(&r);
}

} // namespace

bool TrackerRect(CPoint start, CDC* pDC, CWnd* pWnd, CRect& out, int /*flags*/)
{
    if (!pWnd || !pDC) return false;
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
    // Before the first move there is no band to erase.
    bool shown = false;
    bool released = false;
    MSG msg;
    bool tracking = true;
    while (tracking && pWnd->GetMessage(msg)) {
        switch (msg.message) {
        case WM_MOUSEMOVE:
            last = LogicalPoint(pDC, msg);
            if (shown) DrawBand(pDC, start, drawn);
            DrawBand(pDC, start, last);
            drawn = last;
            shown = true;
            break;
        case WM_LBUTTONUP:
            last = LogicalPoint(pDC, msg);
            released = true;
            tracking = false;
            break;
        case WM_RBUTTONDOWN:
            tracking = false;
            break;
        case WM_KEYDOWN:
            if (msg.wParam == static_cast<WPARAM>(VK_ESCAPE)) {
                tracking = false;
                break;
            }
            pWnd->DispatchMessage(msg);
            break;
        default:
            pWnd->DispatchMessage(msg);
            break;
        }
    }
    // However the loop ended, the last band is still drawn; drawing it once more removes it.
    if (shown) DrawBand(pDC, start, drawn);

    // The old objects go back before the local pen and brush are destroyed on return.
    pDC->SelectObject(oldBrush);
    pDC->SelectObject(oldPen);
    pDC->SetROP2(oldRop);
    pWnd->ReleaseCapture();

    out = CRect(start, last);
    // Dragging up or left makes these negative, hence the test against zero; a plain click gives
    // zero and fails.
    return released && out.Width() != 0 && out.Height() != 0;
}
