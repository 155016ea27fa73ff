// The manager's drawing: the track bands, the selection frame and the title band.
#include "CxLogDrawMgr.h"

#include "CxLogCurve.h"
#include "CxLogTrack.h"
#include "ManagerCommon.h"

#include "host/draw/CPenEx.h"
#include "host/welllog/CWellLog.h"

namespace {

constexpr COLORREF kSelectionColor = RGB(255, 0, 0);

} // namespace

void CxLogDrawMgr::OnDraw(CDC* pDC)
{
    DrawClient(pDC);
    DrawHead(pDC);
}

void CxLogDrawMgr::DrawHead(CDC* pDC)
{
    if (m_pLog && !m_pLog->IsLoaded()) m_pLog->LoadData();

    for (int i = 0; i < GetTrackCount(); ++i) {
        CxLogTrack* track = GetTrack(i);
        if (!track) continue;
        // the plot's switch wins over what the track stores; written only
        // when it differs, so that paints of parts of the plot running at
        // once (a headless export) only read the tracks
        if (track->m_bDrawHead != (m_bFillHead != 0)) track->m_bDrawHead = m_bFillHead != 0;
        track->DrawHead(pDC);
    }

    if (!pDC->IsPrinting() && (m_pSelTrack || m_pSelCurve)) {
        CPenEx pen(pDC, kSelectionColor, 2);
        CRect r;
        CPoint first;
        CPoint second;
        if (m_pSelTrack) {
            // a track is dragged by its side edges, so the markers sit there
            r = m_pSelTrack->m_rcHead;
            const int m = static_cast<int>((r.top + r.bottom) * 0.5);
            first = CPoint(r.left, m);
            second = CPoint(r.right, m);
        } else {
            // a curve header is dragged by its top and bottom edges
            r = m_pSelCurve->m_rcHead;
            const int m = static_cast<int>((r.left + r.right) * 0.5);
            first = CPoint(m, r.top);
            second = CPoint(m, r.bottom);
        }
        const POINT frame[5] = {
            {r.left, r.top}, {r.left, r.bottom}, {r.right, r.bottom}, {r.right, r.top}, {r.left, r.top}};
        pDC->Polyline(frame, 5);
        DrawSelMarker(pDC, first);
        DrawSelMarker(pDC, second);
    }

    if (m_bDrawTitle) {
        const CxLogTrack* first = GetTrack(0);
        const int firstTop = first ? first->m_rcHead.top : 0;
        plotmgr::DrawTitleBand(pDC, m_rect, m_nTitleHeight, first ? &firstTop : nullptr, m_lfTitle,
                               m_strTitle);
    }
}

void CxLogDrawMgr::DrawSelMarker(CDC* pDC, CPoint pt)
{
    plotmgr::DrawSelMarker(pDC, pt);
}

void CxLogDrawMgr::DrawClient(CDC* pDC)
{
    // no track is cut into layers: each is drawn whole
    DrawClientLayer(pDC, PaintLayer{-1, 0, 0, true, true});
}

void CxLogDrawMgr::DrawClientLayer(CDC* pDC, const PaintLayer& layer)
{
    const bool muted = pDC->IsMuted();
    for (int i = 0; i < GetTrackCount(); ++i) {
        CxLogTrack* track = GetTrack(i);
        if (!track) continue;
        if (i > layer.column && !layer.last) break;
        // written only when it differs, as in DrawHead
        if (track->m_bDrawBound != (m_bDrawBound != 0)) track->m_bDrawBound = m_bDrawBound != 0;
        if (track->m_bDrawGrid != (m_bDrawGrid != 0)) track->m_bDrawGrid = m_bDrawGrid != 0;
        if (i == layer.column) {
            track->DrawClientLayer(pDC, layer);
            continue;
        }
        pDC->SetMuted(muted || (i < layer.column && !layer.first));
        track->DrawClient(pDC);
        pDC->SetMuted(muted);
    }
}
