// The manager's moves of tracks and curves, which the header drags make.
#include "CxLogDrawMgr.h"

#include "CxLogCurve.h"
#include "CxLogDepth.h"
#include "CxLogTrack.h"

#include <cstdio>
#include <memory>

namespace {

/// Whether a fill partner is a curve of the track, by name, rather than an
/// edge ("@Left", "@Right") or a baseline value.
bool PartnerIsCurve(const CString& partner)
{
    if (partner.IsEmpty()) return false;
    if (partner.CompareNoCase("@Left") == 0 || partner.CompareNoCase("@Right") == 0) return false;
    float value = 0;
    return std::sscanf(partner, "%f", &value) != 1;
}

/// Whether holder has a child named name other than except.
bool HasOtherChild(const CVDFile& holder, const char* name, const CVDFile* except)
{
    for (int i = 0; i < holder.GetFileCount(); ++i) {
        const CVDFile* child = holder.GetFileAt(i);
        if (child != except && CString(child->GetName()) == CString(name)) return true;
    }
    return false;
}

void SwitchFillOff(CxLogCurve& curve)
{
    curve.m_bFill = false;
    curve.m_strFillCurve.Empty();
}

} // namespace

bool CxLogDrawMgr::MoveTrack(CxLogTrack* track, int index)
{
    const int from = track ? m_tracks.IndexOf(track) : -1;
    if (from < 0) return false;
    const int count = GetTrackCount();
    if (index < 0) index = 0;
    if (index >= count) index = count - 1;
    if (index == from) return false;
    // the place is counted in the row without the track itself
    if (index == count - 1) {
        std::unique_ptr<CVDFile> node = m_tracks.ReleaseFile(track);
        m_tracks.AddFile(std::move(node));
    } else {
        CVDFile* before = m_tracks.GetFileAt(index < from ? index : index + 1);
        track->MoveThisToBefore(before);
    }
    PositObjs();
    m_bUpdateViewSize = true;
    return true;
}

bool CxLogDrawMgr::TakesCurves(CxLogTrack& track)
{
    for (int i = 0; i < track.GetCurveCount(); ++i)
        if (CxLogCurve* curve = track.GetCurve(i); curve && curve->IsKindOf(CxLogDepth::classCxLogDepth))
            return false;
    return true;
}

bool CxLogDrawMgr::MoveCurve(CxLogCurve* curve, CxLogTrack* track)
{
    if (!curve || !track || m_tracks.IndexOf(track) < 0) return false;
    auto* from = dynamic_cast<CxLogTrack*>(curve->GetParent());
    if (!from || from == track || m_tracks.IndexOf(from) < 0) return false;
    if (curve->IsKindOf(CxLogDepth::classCxLogDepth) || !TakesCurves(*track)) return false;

    const CString name = curve->GetName();
    // the curves left behind that filled against this one lose their partner,
    // unless another curve of its name stays with them
    if (!HasOtherChild(*from, name, curve)) {
        for (int i = 0; i < from->GetCurveCount(); ++i) {
            CxLogCurve* other = from->GetCurve(i);
            if (other && other != curve && PartnerIsCurve(other->m_strFillCurve) &&
                other->m_strFillCurve == name)
                SwitchFillOff(*other);
        }
    }
    // and this one keeps a partner only where the new track has one by that name
    if (PartnerIsCurve(curve->m_strFillCurve) && !HasOtherChild(*track, curve->m_strFillCurve, curve))
        SwitchFillOff(*curve);

    std::unique_ptr<CVDFile> node = from->ReleaseFile(curve);
    if (!track->AddFile(std::move(node))) return false; // a track holds every curve: not reached
    curve->m_pTrack = track;
    curve->m_pPrev = nullptr;
    curve->m_pNext = nullptr;
    UpdateMgr();
    PositObjs();
    m_bUpdateViewSize = true;
    return true;
}

CxLogTrack* CxLogDrawMgr::TrackAt(CPoint pt) const
{
    for (int i = 0; i < GetTrackCount(); ++i) {
        CxLogTrack* track = GetTrack(i);
        if (!track) continue;
        if (track->m_rcHead.PtInRect(pt) || track->m_rcClient.PtInRect(pt)) return track;
    }
    return nullptr;
}

int CxLogDrawMgr::TrackDropIndex(const CxLogTrack* dragged, int x) const
{
    int index = 0;
    for (int i = 0; i < GetTrackCount(); ++i) {
        const CxLogTrack* track = GetTrack(i);
        if (!track || track == dragged) continue;
        // in 64 bits: stored edges may lie anywhere in the int range
        const long long centre = (static_cast<long long>(track->m_rcHead.left) + track->m_rcHead.right) / 2;
        if (centre < x) ++index;
    }
    return index;
}
