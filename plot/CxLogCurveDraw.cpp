// The curve's drawing: its head band, its line (after the fill) and the
// readout of its value under the mouse.
#include "CxLogCurve.h"

#include "CurveRuns.h"
#include "CxLogTrack.h"
#include "HeadUnit.h"
#include "LogFill.h"
#include "TextFit.h"

#include "host/draw/CFontEx.h"
#include "host/draw/CLine.h"
#include "host/draw/CPenEx.h"
#include "host/welllog/CWellLog.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Crossings of a device row kept for a dashed or dotted line: enough for its
// dashes to cover the row about as densely as every sample's line does.
constexpr int kStyledPasses = 2;

// The rows of a curve whose points are held while it is drawn: 8 MB of them.
constexpr int kHeldRows = 1 << 20;

/// Sets lf smaller in font when text, measured in the font selected now,
/// is wider than room.
void FitInto(CDC* pDC, CFontEx& font, const LOGFONT& lf, const CString& text, int room)
{
    if (room > 0 && std::abs(pDC->GetTextExtent(text).cx) > room)
        font.SetFont(textfit::FontToFit(pDC, lf, text, room));
}

} // namespace

void CxLogCurve::DrawHead(CDC* pDC)
{
    const CRect& h = m_rcHead;
    if (!pDC->RectVisible(&h)) return;
    {
        CPenEx pen(pDC, CLR_NOPEN);
        pen.SetPen(m_pen);
        pDC->MoveTo(h.left + 3, h.bottom - 3);
        pDC->LineTo(h.right - 3, h.bottom - 3);
    }
    pDC->SetBkMode(TRANSPARENT);

    CFontEx font(pDC, m_lfScale);
    pDC->SetTextColor(m_clrScale);
    const bool log = IsLog();
    CString text;
    text.Format("%g", static_cast<double>(log ? m_pTrack->m_fLog10LeftScale : m_fLeft));
    CString rightText;
    rightText.Format("%g", static_cast<double>(log ? m_pTrack->m_fLog10RightScale : m_fRight));
    // the two ends share the band inside the frame, a space apart: when they
    // do not fit side by side, both are set smaller rather than run together
    // or past the track's edges
    FitInto(pDC, font, m_lfScale, text + " " + rightText, h.Width() - 4);
    pDC->SetTextAlign(TA_BOTTOM);
    pDC->TextOut(h.left + 2, h.bottom - 5, text);
    pDC->SetTextAlign(TA_BOTTOM | TA_RIGHT);
    pDC->TextOut(h.right - 2, h.bottom - 5, rightText);

    const CString title = m_strAlias.IsEmpty() ? CString(GetName()) : m_strAlias;
    DrawHeadUnit(pDC, font, text, rightText, title);

    font.SetFont(m_lfHead);
    pDC->SetTextColor(m_clrHead);
    FitInto(pDC, font, m_lfHead, title, h.Width() - 4);
    pDC->SetTextAlign(TA_TOP | TA_CENTER);
    pDC->TextOut(h.left + (h.right - h.left) / 2, h.top + 3, title);
}

CString CxLogCurve::HeadUnit()
{
    if (!m_pMgr || !m_pMgr->ShowsCurveUnits()) return {};
    CWellLog* log = GetLog();
    const int col = log ? log->GetCvi(GetName()) : -1;
    if (col < 0) return {};
    return CString(log->GetChannel(col).unit.c_str());
}

void CxLogCurve::DrawHeadUnit(CDC* pDC, CFontEx& font, const CString& left, const CString& right,
                              const CString& title)
{
    const CString unit = HeadUnit();
    if (unit.IsEmpty() || TitleShowsUnit(title.c_str(), unit.c_str())) return;
    const CRect& h = m_rcHead;
    // extents are taken as lengths whatever way the mapping turns them
    const auto extent = [&](const CString& s) {
        const CSize e = pDC->GetTextExtent(s);
        return CSize(std::abs(e.cx), std::abs(e.cy));
    };
    HeadUnitRoom room;
    room.head = h;
    room.leftEnd = h.left + 2 + extent(left).cx;
    room.rightStart = h.right - 2 - extent(right).cx;
    room.scaleBottom = h.bottom - 5;
    font.SetFont(m_lfHead);
    room.titleBottom = h.top + 3 + extent(title).cy;
    // the ends are measured as drawn, perhaps set smaller to fit; the unit
    // keeps the scale's own size
    font.SetFont(m_lfScale);
    const CSize size = extent(unit);
    const HeadUnitPlace place = PlaceHeadUnit(room, size);
    if (!place.drawn) return;
    // in the scale's font and colour, which are still selected
    pDC->SetTextAlign(TA_BOTTOM | TA_CENTER);
    pDC->TextOut(place.at.x, place.at.y, unit);
}

int CxLogCurve::LayerItems()
{
    // a class derived from the curve draws its client as it likes, in one piece
    return m_bFill && GetClass() == &sClassInfo ? 2 : 1;
}

void CxLogCurve::DrawClient(CDC* pDC)
{
    DrawClientParts(pDC, true, true);
}

void CxLogCurve::DrawClientParts(CDC* pDC, bool fill, bool drawLine)
{
    CWellLog* log = GetLog();
    if (!log) return;
    const int col = log->GetCvi(GetName());
    if (col < 0) return;
    int first = 0;
    int last = 0;
    int yFirst = 0;
    int yLast = 0;
    if (!GetDrawRangeInClipBox(pDC, first, last, &yFirst, &yLast)) return;

    CLine line(pDC, m_pen);
    const int n = last - first + 1;
    if (n < 2) return;

    // one pass over the column serves the fill's gaps and the line's runs
    const std::vector<bool> missing = MissingRows(*log, col, first, last);

    std::vector<POINT> partner;
    int partnerCol = -1;
    const bool filled = fill && m_bFill && GetFillPartner(first, last, yFirst, yLast, partner, &partnerCol);
    // A long log drawn small needs no list of all its points: they are
    // mapped a piece at a time as the fill and the line need them. A log of
    // up to kHeldRows rows that is both filled and drawn keeps them, to be
    // mapped once for both.
    std::vector<POINT> pts;
    if (filled && drawLine && n <= kHeldRows) {
        pts.resize(static_cast<size_t>(n));
        GetCurve(col, pts.data(), n, first, last);
    }
    const auto points = [&](int from, int count, POINT* out) {
        if (pts.empty())
            GetCurve(col, out, count, first + from, first + from + count - 1);
        else
            std::copy_n(pts.data() + from, count, out);
    };
    if (filled) {
        // Like the line, the fill leaves a gap where either line has a
        // missing sample, instead of a band out to the plot's edge.
        std::vector<bool> partnerMissing;
        if (partnerCol >= 0) partnerMissing = MissingRows(*log, partnerCol, first, last);
        const std::vector<bool>* missing2 = partnerCol >= 0 ? &partnerMissing : nullptr;
        const COLORREF* crossover = m_bFillCross ? &m_clrFillCross : nullptr;
        const int count2 = static_cast<int>(partner.size());
        if (pts.empty())
            Fill2CurvesByRows(pDC, &m_brush, points, n, partner.data(), count2, m_bPattern, m_colorMap,
                              m_rcClient, &missing, missing2, crossover);
        else
            Fill2Curves(pDC, &m_brush, pts.data(), n, partner.data(), count2, m_bPattern, m_colorMap,
                        m_rcClient, &missing, missing2, crossover);
    }
    partner = {};

    if (!drawLine) return;

    // Rows that share a device row add nothing but their extremes, so a
    // long log drawn small keeps only those; the device row of each point
    // comes from the DC's own mapping. A missing sample breaks the line
    // rather than pulling it to the left edge.
    const int passes = m_pen.style == PS_SOLID ? 1 : kStyledPasses;
    constexpr int kPiece = 4096;
    POINT mapped[kPiece];
    POINT device[kPiece];
    std::vector<POINT> kept;
    for (int begin = 0; begin < n;) {
        if (missing[static_cast<size_t>(begin)]) {
            ++begin;
            continue;
        }
        int end = begin + 1;
        while (end < n && !missing[static_cast<size_t>(end)])
            ++end;
        kept.clear();
        DeviceRowReducer reducer(kept, passes);
        for (int at = begin; at < end; at += kPiece) {
            const int count = std::min(kPiece, end - at);
            points(at, count, mapped);
            std::copy_n(mapped, count, device);
            pDC->LPtoDP(device, count);
            for (int i = 0; i < count; ++i)
                reducer.Add(mapped[i], device[i].y);
        }
        reducer.Finish();
        line.MoveTo(kept.front());
        for (size_t i = 1; i < kept.size(); ++i)
            line.LineTo(kept[i]);
        begin = end;
    }
}

bool CxLogCurve::ReadValue(const CPoint& span, CurveReading& out)
{
    CWellLog* log = GetLog();
    if (!log) return false;
    const float d1 = static_cast<float>(YToDepth(span.x));
    const float d2 = static_cast<float>(YToDepth(span.y));
    const bool byDepth = m_pMgr->IsDrawByDepth();
    const int i1 = byDepth ? log->GetIndexOfDepth(d1) : log->GetIndexOfTime(d1);
    const int i2 = byDepth ? log->GetIndexOfDepth(d2) : log->GetIndexOfTime(d2);
    if (i1 < 0 || i2 < 0 || i1 > i2) return false;
    const int col = log->GetCvi(GetName());
    if (col < 0) return false;

    // the mean of the samples that are there; with none there is no value,
    // which the curve still reads as such rather than leaving the readout
    double sum = 0;
    int present = 0;
    for (int i = i1; i <= i2; ++i) {
        const float v = log->GetRow(i)[col + 3];
        if (IsLogNull(v)) continue;
        sum += v;
        ++present;
    }
    out.missing = present == 0;
    out.name = GetName();
    // the log's own unit is the data's; the curve's field stands in for it
    const std::string& unit = log->GetChannel(col).unit;
    out.unit = unit.empty() ? m_strUnit : CString(unit.c_str());
    out.value = present == 0 ? 0.0 : static_cast<float>(sum / present);
    out.first = RowPosition(log->GetRow(i1));
    out.last = RowPosition(log->GetRow(i2));
    return true;
}

bool CxLogCurve::GetValueAt(CPoint& span, CString& text)
{
    CurveReading reading;
    if (!ReadValue(span, reading) || reading.missing) return false;
    const char* name = reading.name;
    const double mean = reading.value;
    if (!text.IsEmpty()) {
        text.AppendFormat(" %s=%g", name, mean);
        return true;
    }
    const double s = reading.first;
    const double e = reading.last;
    const char* axis = m_pMgr->IsDrawByDepth() ? "depth" : "time";
    if (s == e)
        text.Format("%s=%g %s=%g", axis, s, name, mean);
    else
        text.Format("s%s=%g e%s=%g %s=%g", axis, s, axis, e, name, mean);
    return true;
}
