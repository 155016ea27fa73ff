// The curve set: its members, depth window and rectangles, its drawing, its
// mouse and command handling, and the owner it gives its curves. What it
// shares with the track-based manager comes from ManagerCommon.
#include "CxLogDrawMgr2.h"

#include "CxLogCurve.h"
#include "CxLogDepth.h"
#include "DepthMap.h"
#include "ManagerCommon.h"

#include "host/draw/CPenEx.h"
#include "host/draw/IniFont.h"
#include "host/welllog/CWellLog.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>

namespace {

constexpr COLORREF kSelectionColor = RGB(255, 0, 0);

} // namespace

const char* const CxLogDrawMgr2::classCxLogDrawMgr2 = "CxLogDrawMgr2";
CVDClassInfo CxLogDrawMgr2::sClassInfo(CxLogDrawMgr2::classCxLogDrawMgr2, &CxLogDrawMgr2::CreateObject,
                                       &CxLogDrawMgr2::GetBaseClass);

CVDFile* CxLogDrawMgr2::CreateObject()
{
    return new (std::nothrow) CxLogDrawMgr2;
}
CVDClassInfo* CxLogDrawMgr2::GetBaseClass()
{
    return &CVDFile::sClassInfo;
}
CVDClassInfo* CxLogDrawMgr2::GetClass()
{
    return &sClassInfo;
}

CxLogDrawMgr2::CxLogDrawMgr2() : m_curves(this)
{
    INIFONT(m_lfTitle);
    m_lfTitle.lfHeight = 12;
    m_curves.SetName("CurveSet");
    m_curves.SetFileType("");
    m_curves.SetChildClass(&CxLogCurve::sClassInfo);
    // the stored forms carry this version with the node
    SetVersion(0x0101);
}

CxLogDrawMgr2::~CxLogDrawMgr2() = default;

// ---- members ----

CxLogCurve* CxLogDrawMgr2::NewCurve(CxLogCurve* before)
{
    auto* curve =
        dynamic_cast<CxLogCurve*>(m_curves.CreateFileA(nullptr, nullptr, CxLogCurve::classCxLogCurve));
    if (!curve) return nullptr;
    if (before) curve->MoveThisToBefore(before);
    curve->m_pMgr = &m_owner;
    curve->m_pTrack = nullptr;
    return curve;
}

CxLogCurve* CxLogDrawMgr2::GetCurveAt(int i) const
{
    return dynamic_cast<CxLogCurve*>(m_curves.GetFileAt(i));
}

void CxLogDrawMgr2::AdoptCurves()
{
    // Members come from NewCurve, from a read, or from a host creating
    // children of the disk by class name; whichever way, a member without
    // an owner would draw nothing and select nothing. Written only where
    // they differ, so that paints of parts of the set running at once only
    // read the members once the first paint has adopted them.
    const auto set = [](auto& field, auto value) {
        if (field != value) field = value;
    };
    CxLogCurve* prev = nullptr;
    for (int i = 0; i < GetCurveCount(); ++i) {
        CxLogCurve* curve = GetCurveAt(i);
        if (!curve) continue;
        set(curve->m_pMgr, static_cast<CxLogCurveOwner*>(&m_owner));
        set(curve->m_pTrack, nullptr);
        set(curve->m_pPrev, prev);
        set(curve->m_pNext, nullptr);
        if (prev) set(prev->m_pNext, curve);
        prev = curve;
    }
}

void CxLogDrawMgr2::OnInitialize()
{
    AdoptCurves();
    for (int i = 0; i < GetCurveCount(); ++i)
        if (CxLogCurve* curve = GetCurveAt(i)) curve->OnInitialize();
}

// ---- log and depth window ----

CWellLog* CxLogDrawMgr2::GetLog(int)
{
    return m_pLog;
}

CWellLog* CxLogDrawMgr2::FindLog(const char* path)
{
    return plotmgr::FindLog(*this, path);
}

void CxLogDrawMgr2::Attach(const char* path)
{
    if (CWellLog* log = FindLog(path)) m_pLog = log;
}

void CxLogDrawMgr2::UpdatePlotDepth()
{
    plotmgr::CopyPlotRange(m_pLog, IsDrawByTime(), m_fStartPlotDepth, m_fEndPlotDepth);
}

void CxLogDrawMgr2::SetDrawByDepth(bool byDepth, const char* name)
{
    plotmgr::SetDepthBit(m_dwFlags, byDepth);
    if (!name) return;
    // one level below the members, as the track-based manager searches
    // below its tracks; a depth track that is itself a member is not seen
    for (int i = 0; i < GetCurveCount(); ++i) {
        CxLogCurve* curve = GetCurveAt(i);
        if (curve && plotmgr::SetUpDepthTrack(*curve, byDepth, name)) return;
    }
}

double CxLogDrawMgr2::HToDepth(int h) const
{
    return DepthMap(m_fStartPlotDepth, m_fScale).ToDepth(h);
}

float CxLogDrawMgr2::CalcDepthScale(int h, float span) const
{
    return DepthMap::ScaleFor(h, span, m_fScale);
}

// ---- layout and rectangles ----

void CxLogDrawMgr2::PositObjs() {}

void CxLogDrawMgr2::PositObjs(POINT origin, int width)
{
    m_rect.left = origin.x;
    m_rect.top = origin.y;
    m_nPlotWidth = static_cast<short>(width);
    PositObjs();
}

void CxLogDrawMgr2::PositObjsBy(CRect* rect, CGraphScale* scale)
{
    plotmgr::PositObjsBy(*this, rect, scale);
}

bool CxLogDrawMgr2::GetClientRect(CRect& r) const
{
    return plotmgr::UnionOf(
        GetCurveCount(), [this](int i) { return GetCurveAt(i); },
        [](const CxLogCurve& c) -> const CRect& { return c.m_rcClient; }, r);
}

bool CxLogDrawMgr2::GetHeadRect(CRect& r) const
{
    if (!plotmgr::UnionOf(
            GetCurveCount(), [this](int i) { return GetCurveAt(i); },
            [](const CxLogCurve& c) -> const CRect& { return c.m_rcHead; }, r))
        return false;
    // the title band sits above the headers
    r.top -= m_nTitleHeight;
    return true;
}

bool CxLogDrawMgr2::GetTitleRect(CRect& r) const
{
    r = m_rect;
    r.bottom = m_rect.top + m_nTitleHeight;
    return true;
}

namespace {

/// The em of a font, in logical units: the painter's own size for 0.
long long Em(const LOGFONT& font)
{
    return font.lfHeight == 0 ? 12 : std::llabs(static_cast<long long>(font.lfHeight));
}

/// The lowest row a line of text in the font may reach from anchorY: a
/// generous bound on the cell of any face (a negative height is the em,
/// whose cell is taller). A turned line may run downwards from its anchor,
/// all its length, or half of it when it is centred on the anchor, at an
/// em a byte (no glyph is wider than its em, and a character is a byte at
/// least); one turned upright lies across its cell.
long long TextBottom(const LOGFONT& font, long long anchorY, const char* text, bool centred)
{
    const long long cell = 2 * Em(font) + 4;
    const int turn = font.lfEscapement;
    if (turn == 0) return anchorY + cell;
    long long length = static_cast<long long>(std::strlen(text)) * Em(font);
    if (centred) length = (length + 1) / 2;
    return anchorY + length + (turn == 900 || turn == -900 ? 0 : cell);
}

/// The lowest row a member's header may draw on, or nothing for a class
/// whose header drawing the set does not know. A curve's pen sample lies 3
/// units above its bottom (a wide pen reaches its width below), its title
/// hangs 3 units below its top and its scale ends stand 5 units above its
/// bottom; a depth member's title is centred.
std::optional<long long> HeaderBottom(CxLogCurve& c)
{
    const CRect& h = c.m_rcHead;
    const CString title = c.m_strAlias.IsEmpty() ? CString(c.GetName()) : c.m_strAlias;
    if (c.GetClass() == &CxLogDepth::sClassInfo)
        return TextBottom(c.m_lfHead, (static_cast<long long>(h.top) + h.bottom) / 2, c.m_strAlias, true);
    if (c.GetClass() != &CxLogCurve::sClassInfo) return std::nullopt;
    long long bottom = std::max(static_cast<long long>(h.bottom) - 3 + std::max<long long>(c.m_pen.width, 1),
                                TextBottom(c.m_lfHead, h.top + 3LL, title, true));
    // a "%g" is at most 13 characters
    if (c.m_lfScale.lfEscapement != 0)
        bottom = std::max(bottom, TextBottom(c.m_lfScale, h.bottom - 5LL, "-0.00000e-000", false));
    return bottom;
}

} // namespace

bool CxLogDrawMgr2::PaintColumns(std::vector<CurveSetColumn>& columns) const
{
    columns.clear();
    struct Placed {
        CxLogCurve* curve;
        int index;
    };
    std::vector<Placed> placed;
    long long headsReach = 0;
    const CxLogCurve* first = nullptr;
    for (int i = 0; i < GetCurveCount(); ++i) {
        CxLogCurve* curve = GetCurveAt(i);
        if (!curve) continue;
        if (!first) first = curve;
        if (curve->m_bFill && curve->m_bPattern) return false;
        const std::optional<long long> bottom = HeaderBottom(*curve);
        if (!bottom) return false;
        headsReach = std::max(headsReach, *bottom);
        // an empty client area clips all of the member's client drawing away
        if (!curve->m_rcClient.IsRectEmpty()) placed.push_back({curve, i});
    }
    if (placed.empty()) return false;
    const int top = placed.front().curve->m_rcClient.top;
    for (const Placed& p : placed)
        if (p.curve->m_rcClient.top != top) return false;
    // the title band reaches down to the first member's header when that
    // starts lower (see DrawTitleBand), and its frame is 2 units wide
    if (m_bDrawTitle) {
        long long bandBottom = static_cast<long long>(m_rect.top) + m_nTitleHeight;
        if (first) bandBottom = std::max<long long>(bandBottom, first->m_rcHead.top);
        headsReach =
            std::max({headsReach, bandBottom + 2, TextBottom(m_lfTitle, m_rect.top + 5LL, m_strTitle, true)});
    }
    if (headsReach > top) return false;

    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.curve->m_rcClient.left < b.curve->m_rcClient.left;
    });
    // a member joins the column whose area its own overlaps; a client area
    // ends before its right edge, as its clip does
    std::vector<std::vector<Placed>> groups;
    int right = 0;
    for (const Placed& p : placed) {
        const CRect& c = p.curve->m_rcClient;
        if (groups.empty() || c.left >= right) {
            groups.emplace_back();
            right = c.right;
        }
        right = std::max(right, static_cast<int>(c.right));
        groups.back().push_back(p);
    }
    for (auto& group : groups) {
        std::sort(group.begin(), group.end(),
                  [](const Placed& a, const Placed& b) { return a.index < b.index; });
        CurveSetColumn column;
        column.client = group.front().curve->m_rcClient;
        for (const Placed& p : group) {
            column.client |= p.curve->m_rcClient;
            column.members.push_back(p.curve);
        }
        columns.push_back(std::move(column));
    }
    return true;
}

// ---- drawing ----

void CxLogDrawMgr2::OnDraw(CDC* pDC)
{
    DrawClient(pDC);
    DrawHead(pDC);
}

void CxLogDrawMgr2::DrawHead(CDC* pDC)
{
    if (m_pLog && !m_pLog->IsLoaded()) m_pLog->LoadData();
    AdoptCurves();
    // m_bFillHead is not handed on: a curve has no header fill of its own,
    // and there is no track to give it to
    for (int i = 0; i < GetCurveCount(); ++i)
        if (CxLogCurve* curve = GetCurveAt(i)) curve->DrawHead(pDC);

    // no selection frame: a member's header is not a band of its own to frame
    if (m_bDrawTitle) {
        const CxLogCurve* first = GetCurveAt(0);
        const int firstTop = first ? first->m_rcHead.top : 0;
        plotmgr::DrawTitleBand(pDC, m_rect, m_nTitleHeight, first ? &firstTop : nullptr, m_lfTitle,
                               m_strTitle);
    }
}

void CxLogDrawMgr2::DrawClient(CDC* pDC)
{
    AdoptCurves();
    for (int i = 0; i < GetCurveCount(); ++i) {
        CxLogCurve* curve = GetCurveAt(i);
        // A curve draws a few rows past the window to join the rows beyond
        // it; a track keeps those inside its client area, and with no track
        // each member is kept inside its own: one whose area is not to be
        // painted has nothing to draw.
        if (!curve || !pDC->RectVisible(&curve->m_rcClient)) continue;
        const int saved = pDC->SaveDC();
        const CRect& c = curve->m_rcClient;
        pDC->IntersectClipRect(c.left, c.top, c.right, c.bottom);
        curve->DrawClient(pDC);
        pDC->RestoreDC(saved);
    }
}

void CxLogDrawMgr2::DrawSelMarker(CDC* pDC, CPoint pt)
{
    plotmgr::DrawSelMarker(pDC, pt);
}

void CxLogDrawMgr2::DrawSelection(CDC* pDC)
{
    if (!pDC || pDC->IsPrinting() || !m_pSelCurve) return;
    // the selected curve's frame of a plot of tracks: red, 2 wide, with the
    // markers on the top and bottom edges its header is dragged by
    CPenEx pen(pDC, kSelectionColor, 2);
    const CRect r = m_pSelCurve->m_rcHead;
    const POINT frame[5] = {
        {r.left, r.top}, {r.left, r.bottom}, {r.right, r.bottom}, {r.right, r.top}, {r.left, r.top}};
    pDC->Polyline(frame, 5);
    const int m = static_cast<int>((r.left + r.right) * 0.5);
    DrawSelMarker(pDC, CPoint(m, r.top));
    DrawSelMarker(pDC, CPoint(m, r.bottom));
}

// ---- mouse ----

int CxLogDrawMgr2::GetHandle(CRect& r, CPoint& pt)
{
    return plotmgr::GetHandle(r, pt);
}

bool CxLogDrawMgr2::TrackHandle(int handle, CRect& r, CPoint pt, CDC* pDC)
{
    return plotmgr::TrackHandle(handle, r, pt, pDC);
}

bool CxLogDrawMgr2::OnLDown(CDC* pDC, CPoint pt)
{
    AdoptCurves();
    if (m_pSelCurve) {
        // a member's header height is dragged by its top and bottom edges
        // only; its width is its own and not the set's to change
        CRect& head = m_pSelCurve->m_rcHead;
        const int handle = GetHandle(head, pt);
        if (plotmgr::IsCurveEdge(handle)) {
            if (TrackHandle(handle, head, pt, pDC)) {
                plotmgr::KeepGrabbable(head, handle);
                PositObjs();
                m_bUpdateViewSize = true;
            }
            return true;
        }
        if (m_pSelCurve->OnLDown(pDC, pt)) return true;
    }

    CxLogCurve* const old = m_pSelCurve;
    m_pSelCurve = nullptr;
    // every member is asked: one hit in its header selects itself
    for (int i = 0; i < GetCurveCount(); ++i)
        if (CxLogCurve* curve = GetCurveAt(i)) curve->OnLDown(pDC, pt);
    return m_pSelCurve != old;
}

bool CxLogDrawMgr2::OnRDown(CDC* pDC, CPoint pt)
{
    AdoptCurves();
    if (m_pSelCurve) return m_pSelCurve->OnRDown(pDC, pt);
    for (int i = 0; i < GetCurveCount(); ++i) {
        CxLogCurve* curve = GetCurveAt(i);
        if (curve && curve->OnRDown(pDC, pt)) return true;
    }
    return false;
}

bool CxLogDrawMgr2::OnLDClik(CDC* pDC, CPoint pt)
{
    AdoptCurves();
    return m_pSelCurve && m_pSelCurve->OnLDClik(pDC, pt);
}

// ---- commands and readout ----

BOOL CxLogDrawMgr2::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO*)
{
    AdoptCurves();
    return plotmgr::RouteCmdMsg(nID, nCode, pExtra, GetCurveCount(), [this](int i) { return GetCurveAt(i); });
}

std::vector<CurveReading> CxLogDrawMgr2::ReadValues(const CPoint& pt, const CPoint* pEnd)
{
    AdoptCurves();
    std::vector<CurveReading> out;
    // members may overlap, so a point is read in every one under it
    const CPoint query(pt.y, pEnd ? pEnd->y : pt.y);
    for (int i = 0; i < GetCurveCount(); ++i) {
        CxLogCurve* curve = GetCurveAt(i);
        if (!curve || (!pEnd && !curve->m_rcClient.PtInRect(pt))) continue;
        CurveReading reading;
        if (curve->ReadValue(query, reading)) out.push_back(std::move(reading));
    }
    return out;
}

bool CxLogDrawMgr2::DragValueSpan(CPoint& pt, CDC* pDC, CPoint& end)
{
    return plotmgr::DragValueSpan(pt, pDC, end);
}

bool CxLogDrawMgr2::GetValueAt(CPoint& pt, CString& text, CDC* pDC)
{
    CPoint end;
    const bool dragged = plotmgr::DragValueSpan(pt, pDC, end);
    // no member is asked: a set has no readout of its own
    text.Empty();
    return !dragged;
}
