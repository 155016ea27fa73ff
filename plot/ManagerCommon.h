#pragma once
/// @file ManagerCommon.h
/// What the two plot managers share: the track-based CxLogDrawMgr and the
/// curve set CxLogDrawMgr2 keep the same title band, depth mapping, grab
/// handles and their drag, command routing, rubber band and plot-rectangle
/// fitting, each over its own fields and its own members. The pieces are
/// free functions of those fields; the ones that run over members or call
/// back into a manager are templates.

#include "DepthMap.h"

#include "host/draw/CGraphScale.h"

#include "platform/CCmdUI.h"
#include "platform/CDC.h"
#include "platform/CPoint.h"
#include "platform/CRect.h"
#include "platform/CString.h"
#include "platform/IntRange.h"
#include "platform/LogFont.h"

#include <cmath>
#include <cstdlib>

class CVDFile;
class CWellLog;

namespace plotmgr {

// The depth mapping lives in DepthMap; these are its long-standing names.
/// Height of a depth below the client top: DepthMap::ToH. Inline: a curve
/// asks it for every row it draws.
inline int DepthToH(double depth, float start, float scale)
{
    return DepthMap(start, scale).ToH(depth);
}
/// The depth at h below the client top: DepthMap::ToDepth.
inline double HToDepth(int h, float start, float scale)
{
    return DepthMap(start, scale).ToDepth(h);
}
/// The scale that fits span into h units: DepthMap::ScaleFor.
inline float DepthScale(int h, float span, float current)
{
    return DepthMap::ScaleFor(h, span, current);
}
/// Steps of a walk down the depths (grid lines, scale ticks) before the
/// visible rows past which the walk jumps instead of stepping: no plot of a
/// real log has so many above what is shown.
inline constexpr double kStepsWorthJumping = 1 << 20;

/// The well log at path below from's place in the tree; null for the root
/// ("/"), for no node there, or for a node that is not a well log.
CWellLog* FindLog(CVDFile& from, const char* path);
/// Copies a log's depth range, or its time range for a plot by time, into
/// start and end; nothing without a log.
void CopyPlotRange(CWellLog* log, bool byTime, float& start, float& end);
/// Sets bit 0 of flags for plotting by depth, clears it for time.
void SetDepthBit(DWORD& flags, bool byDepth);
/// Sets up the first depth track among holder's children for the plot mode
/// and names it; false when holder has none.
bool SetUpDepthTrack(CVDFile& holder, bool byDepth, const char* name);

/// The title band: plot with its bottom at top + the larger of titleHeight
/// and the distance down to firstHeadTop (when given), filled, framed on
/// three sides and titled.
void DrawTitleBand(CDC* pDC, const CRect& plot, int titleHeight, const int* firstHeadTop, const LOGFONT& font,
                   const CString& title);
/// A small black square centred on pt.
void DrawSelMarker(CDC* pDC, CPoint pt);

/// The grab handle of r under pt: 0-7 corners and edges clockwise from the
/// top-left, 8 inside, -1 elsewhere.
int GetHandle(const CRect& r, const CPoint& pt);
/// Drags a handle of r with the mouse of pDC's window, changing r; true
/// when r differs from its value on entry. Escape or the right button puts
/// r back as it was on entry.
bool TrackHandle(int handle, CRect& r, CPoint pt, CDC* pDC);
/// Which handles start a drag: a track's side edges, a curve header's top
/// and bottom edges.
inline bool IsTrackEdge(int handle)
{
    return handle == 3 || handle == 7;
}
inline bool IsCurveEdge(int handle)
{
    return handle == 1 || handle == 5;
}
/// What a drag leaves at least, so that the edge can be grabbed again: the
/// drag itself sets no limit, but afterwards the edge it moved stays at
/// least a track width or a header stripe from the edge that stayed.
constexpr int kMinTrackWidth = 10;
constexpr int kMinHeadStripe = 8;
inline void KeepGrabbable(CRect& r, int handle)
{
    if (handle == 3 && r.Width() < kMinTrackWidth) r.right = r.left + kMinTrackWidth;
    if (handle == 7 && r.Width() < kMinTrackWidth) r.left = r.right - kMinTrackWidth;
    if (handle == 5 && r.Height() < kMinHeadStripe) r.bottom = r.top + kMinHeadStripe;
    if (handle == 1 && r.Height() < kMinHeadStripe) r.top = r.bottom - kMinHeadStripe;
}

/// The rubber band of a value readout: while the left button of pDC's
/// window is down, a rectangle dragged from pt, normalised; pt becomes its
/// top-left and end its bottom-right. False when none was dragged: the
/// band was cancelled or has no height (a drag with no width is a span).
bool DragValueSpan(CPoint& pt, CDC* pDC, CPoint& end);

/// The union of the rectangle rectOf gives for each of count members (at(i)
/// may be null and is skipped); false, with r as it was, when there is
/// none. The first member seeds the union, so a lone empty rectangle comes
/// back as it is.
template <class At, class RectOf> bool UnionOf(int count, At at, RectOf rectOf, CRect& r)
{
    bool any = false;
    CRect all;
    for (int i = 0; i < count; ++i) {
        auto* member = at(i);
        if (!member) continue;
        if (any)
            all.UnionRect(all, rectOf(*member));
        else
            all = rectOf(*member);
        any = true;
    }
    if (any) r = all;
    return any;
}

/// A manager's command routing over its count members: update requests to
/// each member's OnUpdateCommand, commands to each one's OnCommand; the
/// first that answers ends the routing.
template <class At> BOOL RouteCmdMsg(UINT nID, int nCode, void* pExtra, int count, At at)
{
    if (nCode == CN_EVENT || nCode == CN_OLECOMMAND) return FALSE;
    if (nCode == CN_UPDATE_COMMAND_UI) {
        auto* ui = static_cast<CCmdUI*>(pExtra);
        if (!ui) return FALSE;
        for (int i = 0; i < count; ++i) {
            auto* member = at(i);
            if (member && member->OnUpdateCommand(ui)) {
                ui->m_bContinueRouting = false;
                return TRUE;
            }
        }
        return FALSE;
    }
    if (nCode != CN_COMMAND || pExtra) return FALSE;
    for (int i = 0; i < count; ++i) {
        auto* member = at(i);
        if (member && member->OnCommand(nID)) return TRUE;
    }
    return FALSE;
}

/// Fits a manager to a graph: the plot rectangle, the depth window and the
/// scale from rect and scale (either may be null), then lays it out. Mgr
/// has the fields and the GetHeadRect, CalcDepthScale and PositObjs of a
/// plot manager.
template <class Mgr> void PositObjsBy(Mgr& m, CRect* rect, CGraphScale* scale)
{
    if (rect && scale) {
        if (rect->EqualRect(m.m_rect)) return;
        m.m_rect = *rect;
        // an empty plot has no bands yet: they count as no height
        CRect bands;
        m.GetHeadRect(bands);
        const int bandHeight = bands.bottom - bands.top;
        m.m_fStartPlotDepth = static_cast<float>(scale->toLy(m.m_rect.top + bandHeight));
        m.m_fEndPlotDepth = static_cast<float>(scale->toLy(m.m_rect.bottom));
        m.m_fScale =
            m.CalcDepthScale(m.m_rect.Height() - bandHeight, m.m_fEndPlotDepth - m.m_fStartPlotDepth);
        m.PositObjs(m.m_rect.TopLeft(), m.m_rect.Width());
    } else if (scale) {
        // The axis may run either way on the device; the plot's height is the
        // distance between the window's ends, never a negative one.
        const int height = std::abs(scale->toDy(m.m_fStartPlotDepth) - scale->toDy(m.m_fEndPlotDepth));
        const float s = m.CalcDepthScale(height, m.m_fEndPlotDepth - m.m_fStartPlotDepth);
        if (s != m.m_fScale) {
            m.m_fScale = s;
            m.PositObjs();
        }
    } else if (rect) {
        m.m_rect = *rect;
        m.PositObjs(m.m_rect.TopLeft(), m.m_rect.Width());
    }
}

} // namespace plotmgr
