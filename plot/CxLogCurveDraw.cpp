// The curve's drawing: its head band, its line (after the fill) and the
// readout of its value under the mouse.
#include "CxLogCurve.h"

#include "CurveRuns.h"
#include "CurveWrap.h"
#include "CxLogTrack.h"
#include "HeadBackup.h"
#include "HeadUnit.h"
#include "LogFill.h"
#include "TextFit.h"

#include "host/draw/CFontEx.h"
#include "host/draw/CLine.h"
#include "host/draw/CPenEx.h"
#include "host/welllog/CWellLog.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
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

// Keeps the backup lines of a curve, each reduced to the device's rows as
// the curve's own line is, to be drawn after it in their own pen.
class BackupSink {
public:
    explicit BackupSink(int passes) : m_passes(passes) {}
    void Begin(int)
    {
        m_lines.emplace_back();
        m_reducer.emplace(m_lines.back(), m_passes);
    }
    void Point(const POINT& p, int row) { m_reducer->Add(p, row); }
    void End() { m_reducer->Finish(); }
    const std::vector<std::vector<POINT>>& Lines() const { return m_lines; }

private:
    int m_passes;
    // the reducer of a line appends to the last list, taken anew at each Begin
    std::vector<std::vector<POINT>> m_lines;
    std::optional<DeviceRowReducer> m_reducer;
};

// extents are taken as lengths whatever way the mapping turns them
CSize TextLength(CDC* pDC, const CString& s)
{
    const CSize e = pDC->GetTextExtent(s);
    return CSize(std::abs(e.cx), std::abs(e.cy));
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
    const int unitTop = DrawHeadUnit(pDC, font, text, rightText, title);
    if (m_bWrap) {
        // under the title, the highest of the scale line and the unit's own line
        const int scaleTop =
            h.bottom - 5 -
            static_cast<int>(std::max(TextLength(pDC, text).cy, TextLength(pDC, rightText).cy));
        DrawHeadBackup(pDC, font, title, std::min(scaleTop, unitTop));
    }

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

int CxLogCurve::DrawHeadUnit(CDC* pDC, CFontEx& font, const CString& left, const CString& right,
                             const CString& title)
{
    const CString unit = HeadUnit();
    if (unit.IsEmpty() || TitleShowsUnit(title.c_str(), unit.c_str())) return INT_MAX;
    const CRect& h = m_rcHead;
    const auto extent = [&](const CString& s) { return TextLength(pDC, s); };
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
    if (!place.drawn) return INT_MAX;
    // in the scale's font and colour, which are still selected
    pDC->SetTextAlign(TA_BOTTOM | TA_CENTER);
    pDC->TextOut(place.at.x, place.at.y, unit);
    return place.at.y == room.scaleBottom ? INT_MAX : place.at.y - static_cast<int>(size.cy);
}

void CxLogCurve::DrawHeadBackup(CDC* pDC, CFontEx& font, const CString& title, int lowerTop)
{
    const bool log = IsLog();
    const double left = log ? m_pTrack->m_fLog10LeftScale : m_fLeft;
    const double right = log ? m_pTrack->m_fLog10RightScale : m_fRight;
    const BackupRange range = BackupRangeOf(left, right, log, BackupSide());
    const CString from(BackupNumber(range.left).c_str());
    const CString to(BackupNumber(range.right).c_str());
    const CRect& h = m_rcHead;
    HeadBackupRoom room;
    room.head = h;
    room.lowerTop = lowerTop;
    font.SetFont(m_lfHead);
    const CSize titleSize = TextLength(pDC, title);
    font.SetFont(m_lfScale);
    const int centre = h.left + (h.right - h.left) / 2;
    room.titleTop = h.top + 3;
    room.titleBottom = h.top + 3 + titleSize.cy;
    room.titleLeft = centre - (titleSize.cx + 1) / 2;
    room.titleRight = centre + (titleSize.cx + 1) / 2;
    const CSize fromSize = TextLength(pDC, from);
    const CSize toSize = TextLength(pDC, to);
    const HeadBackupPlace place = PlaceHeadBackup(room, fromSize, toSize);
    if (!place.drawn) return;
    pDC->SetTextAlign(TA_TOP);
    pDC->TextOut(place.left.x, place.left.y, from);
    pDC->SetTextAlign(TA_TOP | TA_RIGHT);
    pDC->TextOut(place.right.x, place.right.y, to);
    if (!place.ownLine) return;
    // on its own line a sample of the backup pen joins the two ends
    const int gap = std::max<int>(2, static_cast<int>(fromSize.cy) / 3) + 1;
    const int x0 = place.left.x + static_cast<int>(fromSize.cx) + gap;
    const int x1 = place.right.x - static_cast<int>(toSize.cx) - gap;
    if (x1 <= x0) return;
    const int y = place.left.y + static_cast<int>(std::max(fromSize.cy, toSize.cy)) / 2;
    CPenEx pen(pDC, CLR_NOPEN);
    pen.SetPen(BackupPen(m_pen));
    pDC->MoveTo(x0, y);
    pDC->LineTo(x1, y);
}

int CxLogCurve::BackupSide()
{
    const bool logScale = IsLog();
    const float left = logScale ? m_pTrack->m_fLog10LeftScale : m_fLeft;
    const float right = logScale ? m_pTrack->m_fLog10RightScale : m_fRight;
    const bool rising = right >= left;
    CWellLog* log = GetLog();
    const int col = log ? log->GetCvi(GetName()) : -1;
    const int rows = log ? log->GetRowCount() : 0;
    // Values are compared with the ends rather than mapped; a long log is
    // looked at in a few thousand rows spread evenly over it, which is
    // enough to tell the way it runs off the scale.
    constexpr int kLooked = 8192;
    const int step = std::max(1, rows / kLooked);
    long long past = 0; // samples past the right edge less those past the left
    for (int j = 0; col >= 0 && j < rows; j += step) {
        const float v = log->GetRow(j)[col + 3];
        // a logarithmic scale draws what has no logarithm at its left edge
        if (IsLogNull(v) || (logScale && !(v > 0.0f))) continue;
        if (rising ? v > right : v < right) ++past;
        if (rising ? v < left : v > left) --past;
    }
    if (past != 0) return past < 0 ? -1 : 1;
    // with none off the scale, the side of its larger end: gamma ray or
    // caliper run high, a reversed sonic past its slow end
    return rising ? 1 : -1;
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
    // The backup lines are traced in the same pass, from the points as they
    // lie before the band holds them: only a point held at an edge can lie
    // past it, so only those rows are mapped again.
    const SPen backupPen = BackupPen(m_pen);
    BackupSink sink(backupPen.style == PS_SOLID ? 1 : kStyledPasses);
    const int bandLeft = m_rcClient.left;
    const int bandRight = m_rcClient.right;
    BackupTracer<BackupSink> tracer(bandLeft, bandRight - bandLeft, sink);
    const ValueMap map = Map();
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
            if (!m_bWrap) continue;
            int onBand = -1; // the last point on the band not yet given
            for (int i = 0; i < count; ++i) {
                POINT p = mapped[i];
                if (p.x > bandLeft && p.x < bandRight) {
                    if (!tracer.Open()) {
                        onBand = i;
                        continue;
                    }
                } else {
                    if (onBand >= 0) tracer.Add(mapped[onBand], device[onBand].y);
                    p.x = map.ToListPixel(log->GetRow(first + at + i)[col + 3]);
                }
                onBand = -1;
                tracer.Add(p, device[i].y);
            }
            if (onBand >= 0) tracer.Add(mapped[onBand], device[onBand].y);
        }
        if (m_bWrap) tracer.Gap();
        reducer.Finish();
        line.MoveTo(kept.front());
        for (size_t i = 1; i < kept.size(); ++i)
            line.LineTo(kept[i]);
        begin = end;
    }
    if (!m_bWrap) return;
    tracer.Finish();
    // the curve's own line is drawn in its pen before the backup's is taken
    line.Flush();
    CLine backup(pDC, backupPen);
    for (const std::vector<POINT>& l : sink.Lines()) {
        if (l.size() < 2) continue;
        backup.MoveTo(l.front());
        for (size_t i = 1; i < l.size(); ++i)
            backup.LineTo(l[i]);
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
