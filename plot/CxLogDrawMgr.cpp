// The manager's model: construction, the log and depth window, the depth
// mapping and the layout of the bands. Drawing and input live in
// CxLogDrawMgrDraw.cpp and CxLogDrawMgrInput.cpp.
#include "CxLogDrawMgr.h"

#include "CxLogTrack.h"
#include "DepthMap.h"
#include "ManagerCommon.h"

#include "host/draw/IniFont.h"

#include "platform/IntRange.h"

#include <algorithm>
#include <new>

// Keeps the plot's log, depth window and row of tracks, converts between depth and height, and
// lays the tracks out side by side. PositObjs turns the depth window, scale and track widths into
// header and client rectangles, and the rectangle getters only read what it stored, so it has to
// run again after a change to any of these. Tracks are children of m_tracks and are reached
// through GetTrack, which can give null, so the loops skip such entries.
const char* const CxLogDrawMgr::classCxLogDrawMgr = "CxLogDrawMgr";
CVDClassInfo CxLogDrawMgr::sClassInfo(CxLogDrawMgr::classCxLogDrawMgr, &CxLogDrawMgr::CreateObject,
                                      &CxLogDrawMgr::GetBaseClass);

CVDFile* CxLogDrawMgr::CreateObject()
{
    return new (std::nothrow) CxLogDrawMgr;
}
CVDClassInfo* CxLogDrawMgr::GetBaseClass()
{
    return &CVDFile::sClassInfo;
}
CVDClassInfo* CxLogDrawMgr::GetClass()
{
    return &sClassInfo;
}

CxLogDrawMgr::CxLogDrawMgr() : m_tracks(this)
{
    INIFONT(m_lfTitle);
    m_lfTitle.lfHeight = 12;
    m_tracks.SetName("tracks");
    m_tracks.SetFileType("");
    m_tracks.SetChildClass(&CxLogTrack::sClassInfo);
    // the stored forms carry this version with the node
    SetVersion(0x0101);
}

CxLogDrawMgr::~CxLogDrawMgr() = default;

// ---- log and depth window ----

CWellLog* CxLogDrawMgr::GetLog(int)
{
    return m_pLog;
}

CWellLog* CxLogDrawMgr::FindLog(const char* path)
{
    return plotmgr::FindLog(*this, path);
}

void CxLogDrawMgr::Attach(const char* path)
{
    if (CWellLog* log = FindLog(path)) m_pLog = log;
}

void CxLogDrawMgr::UpdatePlotDepth()
{
    plotmgr::CopyPlotRange(m_pLog, IsDrawByTime(), m_fStartPlotDepth, m_fEndPlotDepth);
}

void CxLogDrawMgr::SetDrawByDepth(bool byDepth, const char* name)
{
    // The mode flag changes even when name is null; only the search for a depth track depends on
    // the name, and it ends at the first track that reports success.
    plotmgr::SetDepthBit(m_dwFlags, byDepth);
    if (!name) return;
    for (int i = 0; i < GetTrackCount(); ++i) {
        CxLogTrack* track = GetTrack(i);
        if (track && plotmgr::SetUpDepthTrack(*track, byDepth, name)) return;
    }
}

// ---- depth mapping ----

int CxLogDrawMgr::DepthToH(double depth) const
{
    // The map is built anew on each call from the same two fields that HToDepth uses, so the two
    // directions agree and nothing cached can go stale.
    return DepthMap(m_fStartPlotDepth, m_fScale).ToH(depth);
}

double CxLogDrawMgr::HToDepth(int h) const
{
    return DepthMap(m_fStartPlotDepth, m_fScale).ToDepth(h);
}

float CxLogDrawMgr::CalcDepthScale(int h, float span) const
{
    return DepthMap::ScaleFor(h, span, m_fScale);
}

// ---- layout ----

void CxLogDrawMgr::PositObjs()
{
    const int count = GetTrackCount();

    // First pass: each track reports the header height it needs, and the tallest one sets the
    // common header band.
    int headHeight = 0;
    for (int i = 0; i < count; ++i)
        if (CxLogTrack* track = GetTrack(i)) headHeight = std::max(headHeight, track->PositObjs(true));

    // Widened before subtracting, because two heights pinned near opposite ends of the int range
    // differ by more than an int holds.
    const long long clientHeight =
        static_cast<long long>(DepthToH(m_fEndPlotDepth)) - DepthToH(m_fStartPlotDepth);

    if (m_bFixedWidth && count > 0) {
        long long sum = 0;
        for (int i = 0; i < count; ++i)
            if (CxLogTrack* track = GetTrack(i)) sum += track->GetWidth();
        if (sum != 0) {
            // Widths keep their proportions: tracks of 100 and 300 in a plot width of 300 give a
            // ratio of 0.75, so 75 and 225. Only the right edges move here; the placing loop below
            // then reads the new widths.
            const float ratio = static_cast<float>(m_nPlotWidth) / static_cast<float>(sum);
            for (int i = 0; i < count; ++i) {
                CxLogTrack* track = GetTrack(i);
                if (!track) continue;
                const double scaled = static_cast<double>(track->GetWidth()) * ratio;
                track->m_rcHead.right =
                    ClampToInt(track->m_rcHead.left + static_cast<long long>(TruncToInt(scaled, 0)));
            }
        } else {
            // With no width to scale from, the tracks share the plot width equally. The division
            // drops the remainder: 200 over three tracks gives 66 each and leaves 2 units unused.
            const int each = m_nPlotWidth / count;
            for (int i = 0; i < count; ++i)
                if (CxLogTrack* track = GetTrack(i))
                    track->m_rcHead.right = ClampToInt(static_cast<long long>(track->m_rcHead.left) + each);
        }
    }

    // in 64 bits, pinned to the int range: no stored width or height, and no
    // number of tracks, can make the layout wrap round
    const int headTop = ClampToInt(static_cast<long long>(m_rect.top) + m_nTitleHeight);
    const int headBottom = ClampToInt(static_cast<long long>(headTop) + headHeight);
    // Running left edge of the next track. With m_rect.left at 10 and widths of 75 and 225, the
    // columns span 10 to 85 and 85 to 310.
    long long x = m_rect.left;
    for (int i = 0; i < count; ++i) {
        CxLogTrack* track = GetTrack(i);
        if (!track) continue;
        const int w = track->GetWidth();
        const int left = ClampToInt(x);
        const int right = ClampToInt(x + w);
        track->m_rcHead.SetRect(left, headTop, right, headBottom);
        // a tiny scale maps the depth window to more units than an int holds
        track->m_rcClient.SetRect(left, ClampToInt(headBottom + 1LL), right,
                                  ClampToInt(headBottom + 1LL + clientHeight));
        // Set before the second pass, so that the track can already reach its manager while it
        // lays out its contents inside the rectangles just given.
        track->m_pMgr = this;
        track->PositObjs(false);
        // The width is read again after that pass, so the next track starts from the width this
        // one ends up with.
        x += track->GetWidth();
        // The plot rectangle follows the last track placed; its left and top stay as the anchor,
        // and with no tracks it is left unchanged.
        m_rect.right = ClampToInt(x);
        m_rect.bottom = track->m_rcClient.bottom;
    }
}

void CxLogDrawMgr::PositObjs(POINT origin, int width)
{
    m_rect.left = origin.x;
    m_rect.top = origin.y;
    // The width affects the layout only while m_bFixedWidth is on; otherwise the tracks keep their
    // own widths.
    m_nPlotWidth = static_cast<short>(width);
    PositObjs();
}

void CxLogDrawMgr::PositObjsBy(CRect* rect, CGraphScale* scale)
{
    plotmgr::PositObjsBy(*this, rect, scale);
}

// ---- rectangles ----

bool CxLogDrawMgr::UnionOfTracks(CRect CxLogTrack::*part, CRect& r) const
{
    return plotmgr::UnionOf(
        GetTrackCount(), [this](int i) { return GetTrack(i); },
        [part](const CxLogTrack& t) -> const CRect& { return t.*part; }, r);
}

bool CxLogDrawMgr::GetClientRect(CRect& r) const
{
    return UnionOfTracks(&CxLogTrack::m_rcClient, r);
}

bool CxLogDrawMgr::GetHeadRect(CRect& r) const
{
    if (!UnionOfTracks(&CxLogTrack::m_rcHead, r)) return false;
    // the title band sits above the headers
    r.top -= m_nTitleHeight;
    return true;
}

bool CxLogDrawMgr::GetTitleRect(CRect& r) const
{
    // Spans the full plot width as the last layout left it, and succeeds even without tracks,
    // unlike the two unions above.
    r = m_rect;
    r.bottom = m_rect.top + m_nTitleHeight;
    return true;
}

// ---- tracks ----

CxLogTrack* CxLogDrawMgr::GetTrack(int i) const
{
    // A child of another class gives null here but still counts in GetTrackCount, so indexes match
    // places in m_tracks.
    return dynamic_cast<CxLogTrack*>(m_tracks.GetFileAt(i));
}

CxLogTrack* CxLogDrawMgr::NewTrack(CxLogTrack* before)
{
    auto* track =
        dynamic_cast<CxLogTrack*>(m_tracks.CreateFileA(nullptr, nullptr, CxLogTrack::classCxLogTrack));
    // Without before, the track stays where m_tracks created it. Its m_pMgr is not set here;
    // PositObjs, UpdateMgr and OnInitialize do that.
    if (track && before) track->MoveThisToBefore(before);
    return track;
}

void CxLogDrawMgr::UpdateMgr()
{
    for (int i = 0; i < GetTrackCount(); ++i) {
        CxLogTrack* track = GetTrack(i);
        if (!track) continue;
        track->m_pMgr = this;
        track->UpdateMgr();
    }
}

void CxLogDrawMgr::OnInitialize()
{
    for (int i = 0; i < GetTrackCount(); ++i) {
        CxLogTrack* track = GetTrack(i);
        if (!track) continue;
        // The back pointer comes first, so that the track's own initialization can use the
        // manager.
        track->m_pMgr = this;
        track->OnInitialize();
    }
}
