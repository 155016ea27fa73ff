#include "CxLogDepth.h"

#include "CxLogTrack.h"
#include "ManagerCommon.h"
#include "PropertyEditor.h"
#include "TextFit.h"

#include "host/draw/CFontEx.h"
#include "host/draw/CPenEx.h"
#include "host/welllog/CWellLog.h"
#include "host/welllog/ClockTime.h"

#include "platform/IntRange.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

const char* const CxLogDepth::classCxLogDepth = "CxLogDepth";
CVDClassInfo CxLogDepth::sClassInfo(CxLogDepth::classCxLogDepth, &CxLogDepth::CreateObject,
                                    &CxLogDepth::GetBaseClass);

CVDFile* CxLogDepth::CreateObject()
{
    return new (std::nothrow) CxLogDepth;
}
CVDClassInfo* CxLogDepth::GetBaseClass()
{
    return &CxLogCurve::sClassInfo;
}
CVDClassInfo* CxLogDepth::GetClass()
{
    return &sClassInfo;
}

CxLogDepth::CxLogDepth()
{
    m_strAlias = "DEPTH";
    // the title reads downwards, a quarter turn clockwise
    m_lfHead.lfEscapement = -900;
    m_bHasCurve = false;
}

CxLogDepth::~CxLogDepth() = default;

bool CxLogDepth::OnProperties()
{
    IPropertyEditor* editor = GetPropertyEditor();
    return editor && editor->EditDepth(*this);
}

namespace {

int Half(long long a, long long b, long long c = 0)
{
    return ClampToInt((a + b + c) / 2);
}

/// Text height for vertical centring, in the selected font.
int HHHH(CDC* pDC)
{
    return std::abs(pDC->GetTextExtent("HHHH", 4).cy);
}

std::string Format(const char* format, double a)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, a);
    return buf;
}

/// Room kept clear between a number and the frame or a tick: the four
/// units of a numbered tick and one more.
constexpr int kLabelInset = 5;

/// Room kept between the title and the edges of its band.
constexpr int kTitleInset = 2;

/// Device rows beyond the visible ones within which a depth label is
/// still looked for: more than a label of any font a page can hold.
constexpr long long kMaxLabelReachRows = 8192;

void Tick(CDC* pDC, int x0, int x1, int y)
{
    pDC->MoveTo(x0, y);
    pDC->LineTo(x1, y);
}

/// The ticks of one step, v0, v0 + g, ... up to e with the sum kept in
/// single precision. No ticks for a step that is not a positive number, or
/// one finer than the device rows of the visible range can show; the walk
/// also ends where adding the step no longer moves the sum.
class TickWalk {
public:
    TickWalk(float start, float end, float step, double visibleSpan, long long visibleRows)
        : m_end(end), m_step(step)
    {
        if (!(step > 0.0f) || !std::isfinite(step)) return;
        // no span, no ticks: they would all fall on one row, as many as the
        // window holds steps
        if (!(visibleSpan > 0.0) || !(visibleSpan / step <= static_cast<double>(visibleRows) + 1.0)) return;
        m_v = static_cast<float>(std::ceil(static_cast<double>(start) / step) * step);
        m_on = std::isfinite(m_v);
    }
    /// Jumps over the ticks before depth when there are very many: a window
    /// far longer than the visible rows would otherwise be walked tick by
    /// tick from its start. Nearer, the walk keeps its own sums.
    void SkipTo(double depth)
    {
        if (!m_on || !((depth - m_v) / m_step > plotmgr::kStepsWorthJumping)) return;
        const double v = std::floor(depth / m_step) * m_step;
        // past the end there is nothing left to walk
        if (!(v <= m_end)) {
            m_on = false;
            return;
        }
        if (v > m_v) m_v = static_cast<float>(v);
    }
    bool Next(float& v)
    {
        if (!m_on || !(m_v <= m_end)) return false;
        v = m_v;
        const float next = m_v + m_step;
        m_on = next > m_v;
        m_v = next;
        return true;
    }

private:
    float m_end;
    float m_step;
    float m_v = 0.0f;
    bool m_on = false;
};

} // namespace

bool CxLogDepth::SharesTrackWithCurves() const
{
    if (!m_pTrack) return false;
    for (int i = 0; i < m_pTrack->GetCurveCount(); ++i) {
        const CxLogCurve* child = m_pTrack->GetCurve(i);
        if (child && !dynamic_cast<const CxLogDepth*>(child)) return true;
    }
    return false;
}

void CxLogDepth::DrawHead(CDC* pDC)
{
    if (!pDC || !pDC->RectVisible(&m_rcHead)) return;
    CFontEx font(pDC, m_lfHead);
    pDC->SetTextColor(m_clrHead);
    const CRect& r = m_rcHead;
    // The title stays inside its band: turned, it must fit the band's
    // height, as a depth track given one row of a track's header does not;
    // level, it is set smaller when it is wider than the band.
    LOGFONT lf = m_lfHead;
    if (lf.lfEscapement != 0 && !m_strAlias.IsEmpty()) {
        const int along = std::abs(pDC->GetTextExtent(m_strAlias).cx);
        if (along > std::abs(r.Height()) - 2 * kTitleInset) {
            lf.lfEscapement = 0;
            lf.lfOrientation = 0;
            font.SetFont(lf);
        }
    }
    if (lf.lfEscapement == 0 && !m_strAlias.IsEmpty() &&
        std::abs(pDC->GetTextExtent(m_strAlias).cx) > std::abs(r.Width()) - 2 * kTitleInset) {
        lf = textfit::FontToFit(pDC, lf, m_strAlias, std::abs(r.Width()) - 2 * kTitleInset);
        font.SetFont(lf);
    }
    const int h = HHHH(pDC);
    const int escapement = lf.lfEscapement;
    // a turned title is centred across the band by moving its baseline half a height
    if (escapement != 0) {
        pDC->SetTextAlign(escapement > 0 ? TA_CENTER | TA_BOTTOM : TA_CENTER);
        pDC->TextOut(Half(r.left, r.right, h), Half(r.top, r.bottom), m_strAlias);
    } else {
        pDC->SetTextAlign(TA_CENTER | TA_BOTTOM);
        pDC->TextOut(Half(r.left, r.right), Half(r.top, r.bottom, h), m_strAlias);
    }
}

void CxLogDepth::DrawClient(CDC* pDC)
{
    if (!pDC || !m_pMgr) return;
    CWellLog* log = GetLog();
    if (!log || !pDC->RectVisible(&m_rcClient)) return;

    const CRect rc = m_rcClient;
    const bool byDepth = m_pMgr->IsDrawByDepth();
    const float s = m_pMgr->GetStartPlotDepth();
    const float e = m_pMgr->GetEndPlotDepth();
    const float minorStep = m_pMgr->GetGrid2();
    const float majorStep = m_pMgr->GetGrid3();

    CFontEx font(pDC, m_lfScale);
    const int saved = pDC->SaveDC();
    pDC->SetTextColor(m_clrScale);
    pDC->SetBkMode(TRANSPARENT);
    // within what the caller already clips, so nothing it left out is painted
    pDC->IntersectClipRect(&rc);
    const bool overCurves = SharesTrackWithCurves();
    if (!overCurves) {
        CBrush white(0xFFFFFF);
        pDC->FillRect(&rc, &white);
    }

    // the visible rows decide how fine the ticks may be and which are drawn
    CRect box;
    pDC->GetClipBox(&box);
    CRect deviceBox = box;
    pDC->GetAttribDC()->LPtoDP(&deviceBox);
    const long long rows = std::llabs(static_cast<long long>(deviceBox.bottom) - deviceBox.top);
    // a scale that is not positive puts every depth on the top row: there
    // is no span to place ticks in (they would all fall on that row)
    const float scale = m_pMgr->GetDepthScale();
    const double span =
        scale > 0.0f && std::isfinite(scale) ? std::fabs(YToDepth(box.bottom) - YToDepth(box.top)) : 0.0;

    const int h = HHHH(pDC);
    const int escapement = m_lfScale.lfEscapement;
    const int cx = escapement != 0 ? Half(rc.left, rc.right, h) : Half(rc.left, rc.right);
    const int yoff = escapement != 0 ? 0 : h / 2;
    pDC->SetTextAlign(escapement < 0 ? TA_CENTER : TA_CENTER | TA_BOTTOM);
    // A minor tick has no label: beyond its pen's few pixels it draws
    // nothing. With a label's reach a huge scale font would draw millions
    // of ticks that no one sees.
    const long long unitsPerRow =
        rows > 0 ? (std::llabs(static_cast<long long>(box.bottom) - box.top) + rows - 1) / rows : 1;
    const long long tickReach = 4 * std::max(unitsPerRow, 1LL) + 4;
    // A label lies within a text height of its tick, a turned one within its
    // length: ticks further off the visible rows would draw nothing. A
    // damaged file can give the scale a font of a billion units, which would
    // bring every label of the window within reach: labels are looked for no
    // further than a few pages of rows away, which no sensible font reaches.
    const long long labelReach = 2LL * h + 64LL * std::abs(pDC->GetTextExtent("0", 1).cx) + 8;
    const long long reach = std::min(labelReach, kMaxLabelReachRows * std::max(unitsPerRow, 1LL));
    auto below = [&](long long y) { return y > box.bottom + reach; };
    auto above = [&](long long y) { return y < box.top - reach; };

    // past the int range every depth is pinned to one height: a tick there
    // is not at its depth, and each further step would add one on that row
    auto pinned = [&](float v) { return m_pMgr->DepthToH(v) == INT_MAX; };

    const int left = rc.left;
    const int right = rc.right;
    const int mid = Half(left, right);
    const bool both = m_bDepth && m_bTime;
    const bool one = m_bDepth != m_bTime;
    const bool columns = both && m_nTextLoc == 2;
    const int lx = Half(left, mid);
    const int rx = Half(right, mid);
    if (columns) {
        pDC->MoveTo(mid, rc.top);
        pDC->LineTo(mid, rc.bottom);
    }

    const bool edgeMinors = one || (both && (m_nTextLoc == 1 || m_nTextLoc == 3));
    if (edgeMinors || columns) {
        TickWalk minors(s, e, minorStep, span, rows);
        minors.SkipTo(YToDepth(ClampToInt(box.top - tickReach)));
        for (float v = 0; minors.Next(v);) {
            if (pinned(v)) break;
            const int y = DepthToY(v);
            if (y < box.top - tickReach) continue;
            if (y > box.bottom + tickReach) break;
            if (columns) {
                Tick(pDC, mid, mid + 3, y);
                Tick(pDC, mid, mid - 3, y);
            } else {
                Tick(pDC, left, left + 3, y);
                Tick(pDC, right, right - 3, y);
            }
        }
    }

    {
        CPenEx pen(pDC, 0x000000, 2);
        if (overCurves) {
            pDC->SetBkMode(OPAQUE);
            pDC->SetBkColor(0xFFFFFF);
        }
        const bool level = escapement == 0;
        // A number is kept inside the client: the first and last ones, which
        // would sit half over the header or the margin, move inward off
        // their ticks, and one wider than its column is set smaller, clear
        // of the ticks and the frame.
        auto width = [&](const std::string& t) {
            return t.empty() ? 0 : std::abs(pDC->GetTextExtent(t.c_str(), static_cast<int>(t.size())).cx);
        };
        auto text = [&](int x, long long y, const std::string& t, int room) {
            if (t.empty()) return;
            if (level && room > 0 && width(t) > room) {
                CFontEx smaller(pDC, textfit::FontToFit(pDC, m_lfScale, t.c_str(), room));
                pDC->TextOut(x, ClampToInt(y), t.c_str(), static_cast<int>(t.size()));
                return;
            }
            pDC->TextOut(x, ClampToInt(y), t.c_str(), static_cast<int>(t.size()));
        };
        // the span a tick's numbers take up and down, from the tick
        // On a sheet of paper the clip's ends are where the paper is cut:
        // a number whose tick is on the sheet keeps inside it too, rather
        // than being cut in half at a page break.
        const bool sheet = pDC->HasSheetEdges();
        auto shiftFor = [&](long long y, long long up, long long down) {
            if (sheet && y >= box.top && y <= box.bottom)
                return textfit::ShiftInto(y - up, y + down, box.top, box.bottom);
            return textfit::ShiftInto(y - up, y + down, rc.top, rc.bottom);
        };
        auto spanOf = [&](long long y, const std::string& a, const std::string& b, bool stacked) {
            if (level) return stacked ? shiftFor(y, h, h) : shiftFor(y, h - yoff, yoff);
            const long long along = std::max(width(a), width(b));
            return shiftFor(y, along / 2, along - along / 2 + (stacked ? h : 0));
        };
        const int centreRoom = 2 * std::min(cx - left, right - cx) - 2 * kLabelInset;
        const int columnRoom = 2 * std::min(lx - left, mid - lx) - 2 * kLabelInset;
        const bool own = byDepth ? m_bDepth : m_bTime;
        // a time of day reads as the clock does, 12:30:45, not as seconds
        const bool clock = log->GetHeader().timeIsClock;
        TickWalk majors(s, e, majorStep, span, rows);
        majors.SkipTo(YToDepth(ClampToInt(box.top - reach)));
        for (float v = 0; (one || both) && majors.Next(v);) {
            if (pinned(v)) break;
            const int y = DepthToY(v);
            if (above(y)) continue;
            if (below(y)) break;

            // a tick outside the log has no second value, like a missing sample;
            // the user's scaler settings stay as they are
            const int row = byDepth ? log->GetIndexOfDepth(v) : log->GetIndexOfTime(v);
            bool hasOther = false;
            double other = 0;
            if (row >= 0 && row < log->GetRowCount()) {
                const float stored = log->GetRow(row)[byDepth ? 0 : 1];
                hasOther = !IsLogNull(stored);
                other = stored;
            }
            const std::string value = clock && !byDepth ? ClockText(v) : Format("%g", v);
            const std::string second = !hasOther          ? std::string()
                                       : clock && byDepth ? ClockText(other)
                                                          : Format("%.1f", other);

            if (one || m_nTextLoc == 1 || m_nTextLoc == 3) {
                Tick(pDC, left, left + 4, y);
                Tick(pDC, right, right - 4, y);
            }
            if (one) {
                // only the other axis' scaler on: outside the log there is nothing to show
                if (own || row >= 0)
                    text(cx, static_cast<long long>(y) + yoff + spanOf(y, value, {}, false), value,
                         centreRoom);
            } else if (m_nTextLoc == 1) {
                const std::string pair = hasOther ? value + "-" + second : value;
                text(cx, static_cast<long long>(y) + yoff + spanOf(y, pair, {}, false), pair, centreRoom);
            } else if (m_nTextLoc == 2) {
                Tick(pDC, mid, mid + 4, y);
                Tick(pDC, mid, mid - 4, y);
                const long long at = static_cast<long long>(y) + yoff + spanOf(y, value, second, false);
                text(lx, at, value, columnRoom);
                text(rx, at, second, columnRoom);
            } else if (m_nTextLoc == 3) {
                const long long shift = spanOf(y, value, second, true);
                text(cx, static_cast<long long>(y) + h + shift, value, centreRoom);
                text(cx, y + shift, second, centreRoom);
            }
        }
        pDC->RestoreDC(saved);
    }
}
