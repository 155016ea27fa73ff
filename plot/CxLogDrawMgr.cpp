// The manager's model: construction, the log and depth window, the depth
// mapping and the layout of the bands. Drawing and input live in
// CxLogDrawMgrDraw.cpp and CxLogDrawMgrInput.cpp.
#include "CxLogDrawMgr.h"

#include "CxLogDepth.h"
#include "CxLogTrack.h"

#include "host/welllog/CWellLog.h"
#include "host/draw/IniFont.h"

#include "platform/IntRange.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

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
    if (path && std::strcmp(path, "/") == 0) return nullptr;
    // a node that is not a well log cannot be shown, so it counts as not found
    return dynamic_cast<CWellLog*>(FindFileEx(path));
}

void CxLogDrawMgr::Attach(const char* path)
{
    if (CWellLog* log = FindLog(path)) m_pLog = log;
}

void CxLogDrawMgr::UpdatePlotDepth()
{
    if (!m_pLog) return;
    float start = m_fStartPlotDepth;
    float end = m_fEndPlotDepth;
    m_pLog->GetDepthRange(start, end);
    m_fStartPlotDepth = start;
    m_fEndPlotDepth = end;
}

void CxLogDrawMgr::SetDrawByDepth(bool byDepth, const char* name)
{
    if (byDepth)
        m_dwFlags |= 1u;
    else
        m_dwFlags &= ~1u;
    if (!name) return;
    for (int i = 0; i < GetTrackCount(); ++i) {
        CxLogTrack* track = GetTrack(i);
        if (!track) continue;
        for (int j = 0; j < track->GetFileCount(); ++j) {
            CVDFile* child = track->GetFileAt(j);
            if (!child->IsKindOf(CxLogDepth::classCxLogDepth)) continue;
            auto* depth = dynamic_cast<CxLogDepth*>(child);
            if (!depth) continue;
            depth->m_strAlias = name;
            depth->m_bDepth = byDepth;
            depth->m_bTime = !byDepth;
            return;
        }
    }
}

// ---- depth mapping ----

int CxLogDrawMgr::DepthToH(double depth) const
{
    // without a positive, finite scale depth cannot grow downwards: every
    // depth maps to the top, which keeps layout and grids finite
    if (!(m_fScale > 0.0f) || !std::isfinite(m_fScale)) return 0;
    // far-off depths are pinned rather than overflowing the int, and a depth
    // that is not a number maps to the top
    return TruncToInt((depth - m_fStartPlotDepth) * 1000.0 / m_fScale + 0.5, 0);
}

double CxLogDrawMgr::HToDepth(int h) const
{
    return h * static_cast<double>(m_fScale) * static_cast<double>(0.001f) + m_fStartPlotDepth;
}

float CxLogDrawMgr::CalcDepthScale(int h, float span) const
{
    // no height gives no scale: keep the one in use rather than divide by zero
    if (h == 0) return m_fScale;
    const float scale = static_cast<float>(span / static_cast<double>(h) * 1000.0);
    return std::isfinite(scale) ? scale : m_fScale;
}

// ---- layout ----

void CxLogDrawMgr::PositObjs()
{
    const int count = GetTrackCount();

    int headHeight = 0;
    for (int i = 0; i < count; ++i)
        if (CxLogTrack* track = GetTrack(i)) headHeight = std::max(headHeight, track->PositObjs(true));

    const long long clientHeight =
        static_cast<long long>(DepthToH(m_fEndPlotDepth)) - DepthToH(m_fStartPlotDepth);

    if (m_bFixedWidth && count > 0) {
        long long sum = 0;
        for (int i = 0; i < count; ++i)
            if (CxLogTrack* track = GetTrack(i)) sum += track->GetWidth();
        if (sum != 0) {
            const float ratio = static_cast<float>(m_nPlotWidth) / static_cast<float>(sum);
            for (int i = 0; i < count; ++i) {
                CxLogTrack* track = GetTrack(i);
                if (!track) continue;
                const float scaled = static_cast<float>(track->GetWidth()) * ratio;
                track->m_rcHead.right = track->m_rcHead.left + static_cast<int>(scaled);
            }
        } else {
            const int each = m_nPlotWidth / count;
            for (int i = 0; i < count; ++i)
                if (CxLogTrack* track = GetTrack(i)) track->m_rcHead.right = track->m_rcHead.left + each;
        }
    }

    const int headTop = m_rect.top + m_nTitleHeight;
    const int headBottom = headTop + headHeight;
    int x = m_rect.left;
    for (int i = 0; i < count; ++i) {
        CxLogTrack* track = GetTrack(i);
        if (!track) continue;
        const int w = track->GetWidth();
        track->m_rcHead.SetRect(x, headTop, x + w, headBottom);
        // a tiny scale maps the depth window to more units than an int holds
        track->m_rcClient.SetRect(x, headBottom + 1, x + w, ClampToInt(headBottom + 1 + clientHeight));
        track->m_pMgr = this;
        track->PositObjs(false);
        x += track->GetWidth();
        m_rect.right = x;
        m_rect.bottom = track->m_rcClient.bottom;
    }
}

void CxLogDrawMgr::PositObjs(POINT origin, int width)
{
    m_rect.left = origin.x;
    m_rect.top = origin.y;
    m_nPlotWidth = static_cast<short>(width);
    PositObjs();
}

void CxLogDrawMgr::PositObjsBy(CRect* rect, CGraphScale* scale)
{
    if (rect && scale) {
        if (rect->EqualRect(m_rect)) return;
        m_rect = *rect;
        // an empty plot has no bands yet: they count as no height
        CRect bands;
        GetHeadRect(bands);
        const int bandHeight = bands.bottom - bands.top;
        m_fStartPlotDepth = static_cast<float>(scale->toLy(m_rect.top + bandHeight));
        m_fEndPlotDepth = static_cast<float>(scale->toLy(m_rect.bottom));
        m_fScale = CalcDepthScale(m_rect.Height() - bandHeight, m_fEndPlotDepth - m_fStartPlotDepth);
        PositObjs(m_rect.TopLeft(), m_rect.Width());
    } else if (scale) {
        // The axis may run either way on the device; the plot's height is the
        // distance between the window's ends, never a negative one.
        const int height = std::abs(scale->toDy(m_fStartPlotDepth) - scale->toDy(m_fEndPlotDepth));
        const float s = CalcDepthScale(height, m_fEndPlotDepth - m_fStartPlotDepth);
        if (s != m_fScale) {
            m_fScale = s;
            PositObjs();
        }
    } else if (rect) {
        m_rect = *rect;
        PositObjs(m_rect.TopLeft(), m_rect.Width());
    }
}

// ---- rectangles ----

bool CxLogDrawMgr::UnionOfTracks(CRect CxLogTrack::*part, CRect& r) const
{
    // the first track seeds the union: a lone track's rectangle comes back
    // as it is, even an empty one
    bool any = false;
    CRect all;
    for (int i = 0; i < GetTrackCount(); ++i) {
        CxLogTrack* track = GetTrack(i);
        if (!track) continue;
        if (any)
            all.UnionRect(all, track->*part);
        else
            all = track->*part;
        any = true;
    }
    if (any) r = all;
    return any;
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
    r = m_rect;
    r.bottom = m_rect.top + m_nTitleHeight;
    return true;
}

// ---- tracks ----

CxLogTrack* CxLogDrawMgr::GetTrack(int i) const
{
    return dynamic_cast<CxLogTrack*>(m_tracks.GetFileAt(i));
}

CxLogTrack* CxLogDrawMgr::NewTrack(CxLogTrack* before)
{
    auto* track =
        dynamic_cast<CxLogTrack*>(m_tracks.CreateFileA(nullptr, nullptr, CxLogTrack::classCxLogTrack));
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
        track->m_pMgr = this;
        track->OnInitialize();
    }
}
