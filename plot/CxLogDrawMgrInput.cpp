// The manager's interaction: clicks, grab handles and their drag, command
// routing and the value readout.
#include "CxLogDrawMgr.h"

#include "CxLogCurve.h"
#include "CxLogTrack.h"

#include "host/draw/CPenEx.h"
#include "host/tree/TrackerRect.h"

#include "platform/CWnd.h"

namespace {

constexpr int kGrab = 6; // half extent of a corner handle, and the inset of the inside one
constexpr COLORREF kDragColor = RGB(255, 0, 0);

bool IsTrackEdge(int handle)
{
    return handle == 3 || handle == 7;
}
bool IsCurveEdge(int handle)
{
    return handle == 1 || handle == 5;
}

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

// ---- mouse ----

bool CxLogDrawMgr::OnLDown(CDC* pDC, CPoint pt)
{
    auto drag = [&](int handle, CRect& head) {
        if (TrackHandle(handle, head, pt, pDC)) {
            PositObjs();
            m_bUpdateViewSize = true;
        }
    };
    if (m_pSelTrack) {
        CRect& head = m_pSelTrack->m_rcHead;
        const int handle = GetHandle(head, pt);
        if (IsTrackEdge(handle)) {
            drag(handle, head);
            return true;
        }
    } else if (m_pSelCurve) {
        CRect& head = m_pSelCurve->m_rcHead;
        const int handle = GetHandle(head, pt);
        if (IsCurveEdge(handle)) {
            drag(handle, head);
            return true;
        }
    }

    if (m_pSelCurve && m_pSelCurve->OnLDown(pDC, pt)) return true;

    CxLogTrack* const oldTrack = m_pSelTrack;
    CxLogCurve* const oldCurve = m_pSelCurve;
    m_pSelTrack = nullptr;
    m_pSelCurve = nullptr;
    // every track is asked: a track selects itself or a curve through Select
    for (int i = 0; i < GetTrackCount(); ++i)
        if (CxLogTrack* track = GetTrack(i)) track->OnLDown(pDC, pt);
    return m_pSelTrack != oldTrack || m_pSelCurve != oldCurve;
}

bool CxLogDrawMgr::OnRDown(CDC* pDC, CPoint pt)
{
    if (m_pSelTrack) return m_pSelTrack->OnRDown(pDC, pt);
    if (m_pSelCurve) return m_pSelCurve->OnRDown(pDC, pt);
    for (int i = 0; i < GetTrackCount(); ++i) {
        CxLogTrack* track = GetTrack(i);
        if (track && track->OnRDown(pDC, pt)) return true;
    }
    return false;
}

bool CxLogDrawMgr::OnLDClik(CDC* pDC, CPoint pt)
{
    if (m_pSelTrack) return m_pSelTrack->OnLDClik(pDC, pt);
    if (m_pSelCurve) return m_pSelCurve->OnLDClik(pDC, pt);
    return false;
}

// ---- grab handles ----

int CxLogDrawMgr::GetHandle(CRect& r, CPoint& pt)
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

bool CxLogDrawMgr::TrackHandle(int handle, CRect& r, CPoint pt, CDC* pDC)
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

        MSG msg;
        bool dragging = true;
        while (dragging && wnd->GetMessage(msg)) {
            switch (msg.message) {
            case WM_MOUSEMOVE:
            case WM_LBUTTONUP: {
                POINT p{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
                pDC->GetAttribDC()->DPtoLP(&p);
                const int nx = p.x - dx;
                const int ny = p.y - dy;
                const CRect before = r;
                MoveHandle(r, handle, nx, ny, width, height);
                if (r != before) {
                    // with the XOR pen the first call wipes the old outline
                    pDC->Rectangle(&before);
                    pDC->Rectangle(&r);
                }
                if (msg.message == WM_LBUTTONUP) dragging = false;
                break;
            }
            case WM_KEYDOWN:
                if (msg.wParam == static_cast<WPARAM>(VK_ESCAPE)) dragging = false;
                break;
            case WM_RBUTTONDOWN:
                dragging = false;
                break;
            default:
                wnd->DispatchMessage(msg);
                break;
            }
        }
        wnd->ReleaseCapture();
    }
    return r != entry;
}

// ---- commands ----

BOOL CxLogDrawMgr::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO*)
{
    if (nCode == CN_EVENT || nCode == CN_OLECOMMAND) return FALSE;
    if (nCode == CN_UPDATE_COMMAND_UI) {
        auto* ui = static_cast<CCmdUI*>(pExtra);
        if (!ui) return FALSE;
        for (int i = 0; i < GetTrackCount(); ++i) {
            CxLogTrack* track = GetTrack(i);
            if (track && track->OnUpdateCommand(ui)) {
                ui->m_bContinueRouting = false;
                return TRUE;
            }
        }
        return FALSE;
    }
    if (nCode != CN_COMMAND || pExtra) return FALSE;
    for (int i = 0; i < GetTrackCount(); ++i) {
        CxLogTrack* track = GetTrack(i);
        if (track && track->OnCommand(nID)) return TRUE;
    }
    return FALSE;
}

// ---- value readout ----

bool CxLogDrawMgr::GetValueAt(CPoint& pt, CString& text, CDC* pDC)
{
    CPoint end;
    bool span = false;
    CWnd* wnd = pDC ? pDC->GetWindow() : nullptr;
    if (wnd && wnd->IsLButtonDown()) {
        CRect band;
        if (TrackerRect(pt, pDC, wnd, band, -1)) {
            band.NormalizeRect();
            pt = band.TopLeft();
            end = band.BottomRight();
            span = true;
        }
    }

    text.Empty();
    for (int i = 0; i < GetTrackCount(); ++i) {
        CxLogTrack* track = GetTrack(i);
        if (!track) continue;
        // a single point is answered by the first track that has a value
        if (track->GetValueAt(pt, text, span ? &end : nullptr) && !span) return true;
    }
    return !text.IsEmpty();
}
