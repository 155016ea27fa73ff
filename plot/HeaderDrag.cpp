// The header drag's loop and its mark; see HeaderDrag.h.
#include "HeaderDrag.h"

#include "host/draw/CPenEx.h"
#include "host/tree/TrackerRect.h"

#include "platform/CWnd.h"

namespace plotmgr {

namespace {

// the colour of the resize outline, so that every drag reads alike
constexpr COLORREF kMarkColor = RGB(255, 0, 0);

} // namespace

HeaderDragEnd DragHeader(CDC* pDC, CPoint pt, const std::function<CRect(CPoint)>& markAt, CPoint& drop)
{
    drop = pt;
    CWnd* wnd = pDC ? pDC->GetWindow() : nullptr;
    if (!wnd) return HeaderDragEnd::Click;

    wnd->SetCapture();
    wnd->UpdateWindow();
    CPenEx pen(pDC, kMarkColor, 2);
    CBrush hollow;
    hollow.CreateNullBrush();
    CBrush* oldBrush = pDC->SelectObject(&hollow);
    const int oldRop = pDC->SetROP2(R2_XORPEN);

    bool begun = false;
    CRect shown; // empty while no mark is on screen
    const auto show = [&](const CRect& mark) {
        if (mark == shown) return;
        // with the XOR pen the first call wipes the old mark
        if (!shown.IsRectEmpty()) pDC->Rectangle(&shown);
        if (!mark.IsRectEmpty()) pDC->Rectangle(&mark);
        shown = mark.IsRectEmpty() ? CRect() : mark;
    };
    // no shortcut runs while a header is held: other keys are dropped
    const DragEnd end = RunDrag(pDC, wnd, DragKeys::Drop, [&](CPoint p, bool) {
        drop = p;
        if (!begun) begun = HeaderDragBegins(pt, p);
        if (begun) show(markAt(p));
    });
    show(CRect());

    pDC->SetROP2(oldRop);
    pDC->SelectObject(oldBrush);
    wnd->ReleaseCapture();

    if (!begun) return HeaderDragEnd::Click;
    return end == DragEnd::Released ? HeaderDragEnd::Dropped : HeaderDragEnd::Cancelled;
}

} // namespace plotmgr
