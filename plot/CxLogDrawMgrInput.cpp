// The manager's interaction: clicks, grab handles and their drag, command
// routing and the value readout.
#include "CxLogDrawMgr.h"

#include "CxLogCurve.h"
#include "CxLogDepth.h"
#include "CxLogTrack.h"
#include "HeaderDrag.h"
#include "ManagerCommon.h"

#include "platform/IntRange.h"

#include <algorithm>

using plotmgr::DragHeader;
using plotmgr::HeaderDragEnd;
using plotmgr::IsCurveEdge;
using plotmgr::IsTrackEdge;
using plotmgr::KeepGrabbable;

// ---- mouse ----

bool CxLogDrawMgr::OnLDown(CDC* pDC, CPoint pt)
{
    m_lastPressDrag = PressDrag::None;
    auto drag = [&](int handle, CRect& head) {
        if (TrackHandle(handle, head, pt, pDC)) {
            KeepGrabbable(head, handle);
            PositObjs();
            m_bUpdateViewSize = true;
            m_lastPressDrag = PressDrag::Resize;
        }
    };
    // the edges keep their drags; the rest of a selected header carries it
    if (m_pSelTrack) {
        CRect& head = m_pSelTrack->m_rcHead;
        const int handle = GetHandle(head, pt);
        if (IsTrackEdge(handle)) {
            drag(handle, head);
            return true;
        }
        if (DragTrack(pDC, pt) == HeaderPress::Handled) return true;
    } else if (m_pSelCurve) {
        CRect& head = m_pSelCurve->m_rcHead;
        const int handle = GetHandle(head, pt);
        if (IsCurveEdge(handle)) {
            drag(handle, head);
            return true;
        }
        if (DragCurve(pDC, pt) == HeaderPress::Handled) return true;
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

// ---- header drags ----

CxLogDrawMgr::HeaderPress CxLogDrawMgr::DragTrack(CDC* pDC, CPoint pt)
{
    CxLogTrack* const track = m_pSelTrack;
    // the inside of the header carries it; its edges and corners keep their own
    if (plotmgr::GetHandle(track->m_rcHead, pt) != 8) return HeaderPress::Click;

    const int from = m_tracks.IndexOf(track);
    // the mark runs down the header and the client area, as far as the
    // window shows them
    CRect plot(track->m_rcHead.left, track->m_rcHead.top, track->m_rcHead.right, track->m_rcClient.bottom);
    CRect clip;
    if (pDC && pDC->GetClipBox(&clip) != NULLREGION) {
        plot.top = std::max(plot.top, clip.top);
        plot.bottom = std::min(plot.bottom, clip.bottom);
    }

    // others[k] is the track a drop at place k lands in front of
    std::vector<const CxLogTrack*> others;
    for (int i = 0; i < GetTrackCount(); ++i)
        if (const CxLogTrack* t = GetTrack(i); t && t != track) others.push_back(t);

    const auto markAt = [&](CPoint p) -> CRect {
        const int index = TrackDropIndex(track, p.x);
        if (index == from || others.empty()) return {};
        const int x = index < static_cast<int>(others.size())
                          ? others[static_cast<size_t>(index)]->m_rcHead.left
                          : others.back()->m_rcHead.right;
        return {x - 2, plot.top, x + 2, plot.bottom};
    };
    CPoint drop;
    const HeaderDragEnd end = DragHeader(pDC, pt, markAt, drop);
    if (end == HeaderDragEnd::Click) return HeaderPress::Click;
    if (end == HeaderDragEnd::Dropped && MoveTrack(track, TrackDropIndex(track, drop.x)))
        m_lastPressDrag = PressDrag::MoveTrack;
    return HeaderPress::Handled;
}

CxLogDrawMgr::HeaderPress CxLogDrawMgr::DragCurve(CDC* pDC, CPoint pt)
{
    CxLogCurve* const curve = m_pSelCurve;
    if (plotmgr::GetHandle(curve->m_rcHead, pt) != 8 || curve->IsKindOf(CxLogDepth::classCxLogDepth))
        return HeaderPress::Click;
    auto* const from = dynamic_cast<CxLogTrack*>(curve->GetParent());
    if (!from) return HeaderPress::Click;

    // the track that would take the curve, or none
    const auto target = [&](CPoint p) -> CxLogTrack* {
        CxLogTrack* to = TrackAt(p);
        return to && to != from && TakesCurves(*to) ? to : nullptr;
    };
    const auto markAt = [&](CPoint p) -> CRect {
        CxLogTrack* to = target(p);
        if (!to) return {};
        CRect r = to->m_rcHead;
        r.DeflateRect(1, 1);
        return r;
    };
    CPoint drop;
    const HeaderDragEnd end = DragHeader(pDC, pt, markAt, drop);
    if (end == HeaderDragEnd::Click) return HeaderPress::Click;
    if (end == HeaderDragEnd::Dropped && MoveCurve(curve, target(drop)))
        m_lastPressDrag = PressDrag::MoveCurve;
    return HeaderPress::Handled;
}

bool CxLogDrawMgr::OnRDown(CDC* pDC, CPoint pt)
{
    // The selected object's answer is final, even when false; the other tracks are asked only when
    // nothing is selected.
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
    // A selected track with its head top at 100 opens its properties for y from 90 to 103.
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

    // Text left from an earlier query would make the final test report a value.
    text.Empty();
    for (int i = 0; i < GetTrackCount(); ++i) {
        CxLogTrack* track = GetTrack(i);
        if (!track) continue;
        // a single point is answered by the first track that has a value
        if (track->GetValueAt(pt, text, span ? &end : nullptr) && !span) return true;
    }
    // For a span the tracks' return values are ignored, and the collected text decides.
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
