// The curve's model: registration, selection and mouse answers, and the
// mapping of depth to y and of values to x. Drawing and the value readout
// live in CxLogCurveDraw.cpp.
#include "CxLogCurve.h"

#include "CxLogTrack.h"
#include "DepthMap.h"
#include "PropertyEditor.h"

#include "host/welllog/CWellLog.h"

#include "platform/IntRange.h"

#include <algorithm>
#include <cstdio>
#include <new>

// Turns depths and sample values into screen coordinates for one log column, and answers clicks on
// its header. Painting asks GetDrawRangeInClipBox for the rows to repaint, then GetCurve for one
// point per row and GetFillPartner for the line a fill runs to. Depth goes through the manager's
// mapping plus the top of the client band, values through the ValueMap that Map builds afresh on
// each call. Selection is kept in the manager, so without one the curve has no log and is never
// selected.
const char* const CxLogCurve::classCxLogCurve = "CxLogCurve";
CVDClassInfo CxLogCurve::sClassInfo(CxLogCurve::classCxLogCurve, &CxLogCurve::CreateObject,
                                    &CxLogCurve::GetBaseClass);

CVDFile* CxLogCurve::CreateObject()
{
    return new (std::nothrow) CxLogCurve;
}
CVDClassInfo* CxLogCurve::GetBaseClass()
{
    return &CVDFile::sClassInfo;
}
// LayerItems compares this result with the address of sClassInfo to tell a plain curve from a
// derived one, so a derived class must return its own class info.
CVDClassInfo* CxLogCurve::GetClass()
{
    return &sClassInfo;
}

CxLogCurve::CxLogCurve()
{
    m_lfHead.lfHeight = 10;
    SetFaceNameUtf8(m_lfHead, "宋体");
    // Copied only after the height and face are set, so that both fonts start out equal.
    m_lfScale = m_lfHead;
    m_colorMap.InitPegs(0);
    m_colorMap.SetMMX(0.0, 1.0);
}

CxLogCurve::~CxLogCurve() = default;

void CxLogCurve::OnInitialize() {}

CWellLog* CxLogCurve::GetLog()
{
    return m_pMgr ? m_pMgr->GetLog(0) : nullptr;
}

// A curve without a track is linear, even where its manager is a curve set.
bool CxLogCurve::IsLog() const
{
    return m_pTrack && m_pTrack->IsLogScale();
}

bool CxLogCurve::IsSelected() const
{
    return m_pMgr && m_pMgr->GetSelCurve() == this;
}

void CxLogCurve::SelectThis()
{
    // unlike Select, this leaves the manager's selected track alone
    if (m_pMgr) m_pMgr->SetSelCurve(this);
}

bool CxLogCurve::OnLDown(CDC*, const CPoint& pt)
{
    if (!m_pMgr || !m_rcHead.PtInRect(pt)) return false;
    m_pMgr->Select(this);
    return true;
}

bool CxLogCurve::OnLDClik(CDC*, const CPoint& pt)
{
    // The position is tested first, so a double click outside the header never opens the editor.
    return m_rcHead.PtInRect(pt) && OnProperties();
}

bool CxLogCurve::OnRDown(CDC*, const CPoint&)
{
    return false;
}
bool CxLogCurve::OnCommand(UINT)
{
    return false;
}
bool CxLogCurve::OnUpdateCommand(CCmdUI*)
{
    return false;
}

bool CxLogCurve::OnProperties()
{
    IPropertyEditor* editor = GetPropertyEditor();
    // The plot is marked modified only once the editor reports a change; with no editor or a false
    // answer it stays as it was.
    if (!editor || !editor->EditCurve(*this)) return false;
    if (m_pMgr) m_pMgr->SetModified(true);
    return true;
}

void CxLogCurve::SetWidth(int w)
{
    m_rcHead.right = m_rcHead.left + w;
    m_rcClient.right = m_rcClient.left + w;
}

// Only the header's lower edge moves; the client band below stays where it is and has to be placed
// separately.
void CxLogCurve::SetHeadHeight(int h)
{
    m_rcHead.bottom = m_rcHead.top + h;
}

// ---- mapping ----

int CxLogCurve::DepthToY(double depth) const
{
    if (!m_pMgr) return m_rcClient.top;
    // The sum is formed in 64 bits and then clamped, so a depth far off screen cannot overflow
    // into a y on the wrong side.
    return ClampToInt(static_cast<long long>(m_pMgr->DepthToH(depth)) + m_rcClient.top);
}

double CxLogCurve::YToDepth(int y) const
{
    if (!m_pMgr) return 0.0;
    return m_pMgr->HToDepth(ClampToInt(static_cast<long long>(y) - m_rcClient.top));
}

float CxLogCurve::RowPosition(const float* row) const
{
    // Element 1 of a row is its depth and element 0 its time; without a manager the time is used.
    return m_pMgr && m_pMgr->IsDrawByDepth() ? row[1] : row[0];
}

int CxLogCurve::CutToBand(int x) const
{
    // For a band from 100 to 300, x = 350 becomes 300 and x = 40 becomes 100; with m_bCut off both
    // pass unchanged.
    if (!m_bCut) return x;
    x = std::min(x, static_cast<int>(m_rcClient.right));
    return std::max(x, static_cast<int>(m_rcClient.left));
}

// Despite their names, the track's two log10 fields hold plain scale values, not exponents:
// BackupSide compares samples with them directly.
ValueMap CxLogCurve::Map() const
{
    const int x0 = m_rcClient.left;
    const int w = m_rcClient.right - m_rcClient.left;
    // a logarithmic scale is the track's, a linear one the curve's own
    if (IsLog()) return ValueMap::Log(m_pTrack->m_fLog10LeftScale, m_pTrack->m_fLog10RightScale, x0, w);
    return ValueMap::Linear(m_fLeft, m_fRight, x0, w);
}

// Samples of zero or less have no logarithm: they go to the left edge, with
// clamping on or off.
int CxLogCurve::VtoX(float v) const
{
    return CutToBand(Map().ToPixel(v));
}

double CxLogCurve::UnclampedX(float v) const
{
    return Map().ToX(v);
}

void CxLogCurve::GetCurve(int col, POINT* pts, int /*count*/, int first, int last)
{
    CWellLog* log = GetLog();
    if (!log || !pts) return;
    const bool byDepth = m_pMgr->IsDrawByDepth();
    // Sample columns start at element 3 of a row, so column 0 is read from row[3].
    const int element = col + 3;
    // DepthToY with the mapping taken once instead of asked for every row
    const DepthMap depths(m_pMgr->GetStartPlotDepth(), m_pMgr->GetDepthScale());
    const long long top = m_rcClient.top;
    Map().ForList([&, depths](auto pixel) {
        for (int j = first; j <= last; ++j) {
            const float* row = log->GetRow(j);
            pts[j - first] = POINT{CutToBand(pixel(row[element])),
                                   ClampToInt(depths.ToH(byDepth ? row[1] : row[0]) + top)};
        }
    });
}

bool CxLogCurve::GetDrawRangeInClipBox(CDC* pDC, int& first, int& last, int* yFirst, int* yLast)
{
    CWellLog* log = GetLog();
    if (!log || !pDC) return false;
    CRect clip;
    // nothing visible, nothing to repaint
    if (pDC->GetClipBox(&clip) == NULLREGION) return false;
    const int yTop =
        std::max(ClampToInt(static_cast<long long>(clip.top) - 10), static_cast<int>(m_rcClient.top));
    const int yBottom =
        std::min(ClampToInt(static_cast<long long>(clip.bottom) + 10), static_cast<int>(m_rcClient.bottom));
    const double d1 = YToDepth(yTop);
    const double d2 = YToDepth(yBottom);
    // Written as a negation so that a depth that is not a number is rejected too, along with a
    // clip box that misses the client band.
    if (!(d2 >= d1)) return false;

    const bool byDepth = m_pMgr->IsDrawByDepth();
    int f =
        byDepth ? log->GetIndexOfDepth(static_cast<float>(d1)) : log->GetIndexOfTime(static_cast<float>(d1));
    int l =
        byDepth ? log->GetIndexOfDepth(static_cast<float>(d2)) : log->GetIndexOfTime(static_cast<float>(d2));
    const int rows = log->GetRowCount();
    // An index of -1 for the top or -2 for the bottom means that end lies outside the log, so it
    // is moved to the first or last row. The opposite codes stay negative and fail the next test,
    // since the whole range then misses the log.
    if (f == -1) f = 0;
    if (l == -2) l = rows - 1;
    if (f < 0 || l < 0) return false;
    // Two more rows on each side let the line run in from beyond the clip box; rows 0 to 5 of a
    // 7-row log become 0 to 6.
    first = std::max(f - 2, 0);
    last = std::min(l + 2, rows - 1);
    if (yFirst) *yFirst = DepthToY(RowPosition(log->GetRow(first)));
    if (yLast) *yLast = DepthToY(RowPosition(log->GetRow(last)));
    return true;
}

bool CxLogCurve::GetFillPartner(int first, int last, int yFirst, int yLast, std::vector<POINT>& partner,
                                int* partnerCol)
{
    partner.clear();
    if (partnerCol) *partnerCol = -1;
    CWellLog* log = GetLog();
    if (!log || last < first) return false;
    const CRect& c = m_rcClient;
    // Column names are tried before the edges and numbers, so a column called "50" is filled to as
    // a curve, not as a baseline at 50.
    const int col = log->GetCvi(m_strFillCurve);
    if (partnerCol) *partnerCol = col;
    if (col >= 0) {
        // the other curve maps with its own scale, mode and clamping
        // it is found beside this curve: in its track, or among the members
        // of the curve set that owns it
        CxLogCurve* other = m_pTrack ? dynamic_cast<CxLogCurve*>(m_pTrack->FindFile(m_strFillCurve))
                            : m_pMgr ? m_pMgr->FindMember(m_strFillCurve)
                                     : nullptr;
        // The log has the column but no curve shows it, so there is no scale to map it with;
        // partnerCol keeps the column even so.
        if (!other) return false;
        partner.resize(static_cast<size_t>(last - first + 1));
        other->GetCurve(col, partner.data(), last - first + 1, first, last);
        return true;
    }
    if (m_strFillCurve.CompareNoCase("@Left") == 0) {
        // An edge is a straight vertical line, so two points do for any number of rows, whereas a
        // partner curve needs one per row.
        partner = {POINT{c.left, yFirst}, POINT{c.left, yLast}};
        return true;
    }
    if (m_strFillCurve.CompareNoCase("@Right") == 0) {
        partner = {POINT{c.right, yFirst}, POINT{c.right, yLast}};
        return true;
    }
    float value = 0;
    if (std::sscanf(m_strFillCurve, "%f", &value) == 1) {
        // a baseline is never clamped: it may lie beyond the band
        const int x = TruncToInt(UnclampedX(value), c.left);
        partner = {POINT{x, yFirst}, POINT{x, yLast}};
        return true;
    }
    return false;
}
