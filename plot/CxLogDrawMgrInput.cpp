// The manager's interaction: clicks, grab handles and their drag, command
// routing and the value readout.
#include "CxLogDrawMgr.h"

#include "CxLogCurve.h"
#include "CxLogTrack.h"
#include "ManagerCommon.h"

using plotmgr::IsCurveEdge;
using plotmgr::IsTrackEdge;
using plotmgr::KeepGrabbable;

// ---- mouse ----

bool CxLogDrawMgr::OnLDown(CDC* pDC, CPoint pt)
{
    auto drag = [&](int handle, CRect& head) {
        if (TrackHandle(handle, head, pt, pDC)) {
            KeepGrabbable(head, handle);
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
    return plotmgr::GetHandle(r, pt);
}

bool CxLogDrawMgr::TrackHandle(int handle, CRect& r, CPoint pt, CDC* pDC)
{
    return plotmgr::TrackHandle(handle, r, pt, pDC);
}

// ---- commands ----

BOOL CxLogDrawMgr::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO*)
{
    return plotmgr::RouteCmdMsg(nID, nCode, pExtra, GetTrackCount(), [this](int i) { return GetTrack(i); });
}

// ---- value readout ----

bool CxLogDrawMgr::GetValueAt(CPoint& pt, CString& text, CDC* pDC)
{
    CPoint end;
    const bool span = plotmgr::DragValueSpan(pt, pDC, end);

    text.Empty();
    for (int i = 0; i < GetTrackCount(); ++i) {
        CxLogTrack* track = GetTrack(i);
        if (!track) continue;
        // a single point is answered by the first track that has a value
        if (track->GetValueAt(pt, text, span ? &end : nullptr) && !span) return true;
    }
    return !text.IsEmpty();
}

std::vector<CurveReading> CxLogDrawMgr::ReadValues(const CPoint& pt, const CPoint* pEnd)
{
    std::vector<CurveReading> out;
    for (int i = 0; i < GetTrackCount(); ++i) {
        CxLogTrack* track = GetTrack(i);
        if (!track) continue;
        // a point is read in the one track under it, a span in them all
        if (track->ReadValues(pt, pEnd, out) > 0 && !pEnd) break;
    }
    return out;
}

bool CxLogDrawMgr::DragValueSpan(CPoint& pt, CDC* pDC, CPoint& end)
{
    return plotmgr::DragValueSpan(pt, pDC, end);
}
