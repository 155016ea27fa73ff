// The plot view's mouse and wheel: clicks handed to the plot manager in
// logical units, the context menu, the live readout with its cursor line,
// the rubber band of a span readout, and the zoom about the pointer.
#include "CTelvanView.h"

#include "host/draw/CPenEx.h"
#include "host/welllog/CWellLog.h"
#include "host/welllog/ClockTime.h"
#include "platform/ControlText.h"
#include "plugin/res/ModuleMenu.h"
#include "plugin/res/ModuleStrings.h"

#include <algorithm>
#include <cstdio>

namespace {

// the cursor line: thin and blue, so that it reads apart from the curves
constexpr COLORREF kCursorColor = RGB(0, 90, 200);

/// "GR=45.5 API": a curve's name, its value and its unit, as the file
/// gives them but without a control character; "RHOB=—" where the log has
/// no sample, never the figure that stands in for a missing one.
CString ValueText(const CurveReading& reading)
{
    CString text;
    const std::string name = EscapeControls(reading.name.c_str());
    if (reading.missing) {
        text.Format("%s=\u2014", name.c_str());
        return text;
    }
    text.Format("%s=%g", name.c_str(), reading.value);
    if (!reading.unit.IsEmpty()) text += " " + CString(EscapeControls(reading.unit.c_str()));
    return text;
}

/// A place on the plot's axis as the readout gives it: a time of day as the
/// clock reads, anything else as a number of the given format.
template <typename Plot> CString AxisText(Plot& plot, double at, const char* format)
{
    const CWellLog* log = plot.GetLog();
    CString text;
    if (!plot.IsDrawByDepth() && log && log->GetHeader().timeIsClock)
        text = ClockText(at).c_str();
    else
        text.Format(format, at);
    return text;
}

/// The undo step of a press that dragged; a drag that changed nothing
/// records no step, so its name is never seen.
const char* PressDragName(CxLogDrawMgr::PressDrag drag)
{
    switch (drag) {
    case CxLogDrawMgr::PressDrag::MoveTrack:
        return "Move Track";
    case CxLogDrawMgr::PressDrag::MoveCurve:
        return "Move Curve";
    default:
        return "Resize";
    }
}

} // namespace

std::unique_ptr<CDC> CTelvanView::PreparedDC(CPoint point, CPoint& logical)
{
    auto dc = GetClientDC();
    PrepareDCAt(dc.get(), point);
    logical = point;
    dc->GetAttribDC()->DPtoLP(&logical);
    return dc;
}

void CTelvanView::OnLButtonDown(UINT flags, CPoint point)
{
    CPoint pt;
    auto dc = PreparedDC(point, pt);
    if (flags & MK_SHIFT) {
        ReadSpan(dc.get(), pt);
        return;
    }
    bool repaint = false;
    // a drag of an edge or a header changes the plot; a click only selects,
    // which the edit path finds leaves the stored form as it was. The step
    // is named once the drag has told what it did.
    char name[16] = "Resize";
    EditPlot(name, [&] {
        repaint = WithPlot([&](auto& plot) { return plot.OnLDown(dc.get(), pt); });
        if (!m_pCurveSet) std::snprintf(name, sizeof name, "%s", PressDragName(m_drawMgr.LastPressDrag()));
        return repaint;
    });
    if (!repaint) return;
    AfterChange();
}

void CTelvanView::OnLButtonDblClk(UINT /*flags*/, CPoint point)
{
    CPoint pt;
    auto dc = PreparedDC(point, pt);
    if (HasSelection()) {
        const bool handled = EditPlot(
            "Properties", [&] { return WithPlot([&](auto& plot) { return plot.OnLDClik(dc.get(), pt); }); });
        if (!handled) return;
        AfterChange();
        return;
    }
    if (SetParamters()) Invalidate(FALSE);
}

bool CTelvanView::SetParamters()
{
    return true;
}

void CTelvanView::OnRButtonDown(UINT /*flags*/, CPoint point)
{
    CPoint pt;
    auto dc = PreparedDC(point, pt);
    if (WithPlot([&](auto& plot) { return plot.OnRDown(dc.get(), pt); })) {
        Invalidate(FALSE);
        return;
    }
    dc.reset();
    ShowContextMenu();
}

void CTelvanView::ShowContextMenu()
{
    std::vector<PopupItem> items;
    for (const ModuleMenuItem& item : LoadModuleMenu(m_pCurveSet ? IDR_CURVESET_MENU : IDR_WELLLOG_MENU))
        items.push_back({item.id, item.text});
    TrackPopupMenu(items, GetCursorPos());
}

// ---- live readout ----

CString CTelvanView::ReadoutAt(CPoint logical)
{
    return WithPlot([&](auto& plot) -> CString {
        CRect client;
        if (!plot.GetClientRect(client) || !client.PtInRect(logical)) return {};
        // one depth, the pointer's, where the cursor line is; the values are
        // of the row nearest to it
        const double at = plot.HToDepth(logical.y - client.top);
        CString text =
            CString(LoadModuleString(plot.IsDrawByDepth() ? IDS_READOUT_DEPTH : IDS_READOUT_TIME).c_str()) +
            " " + AxisText(plot, at, "%.2f");
        for (const CurveReading& reading : plot.ReadValues(logical, nullptr))
            text += "    " + ValueText(reading);
        return text;
    });
}

void CTelvanView::OnMouseMove(UINT /*flags*/, CPoint point)
{
    CPoint pt;
    auto dc = PreparedDC(point, pt);
    const CString text = ReadoutAt(pt);
    ShowCursorLine(text.IsEmpty() ? std::nullopt : std::optional<int>(pt.y));
    if (StatusHeld()) return;
    if (text != m_strStatus) {
        m_strStatus = text;
        SetMessageText(text);
    }
}

void CTelvanView::OnMouseLeave()
{
    ShowCursorLine(std::nullopt);
    if (StatusHeld() || m_strStatus.IsEmpty()) return;
    m_strStatus.Empty();
    SetMessageText("");
}

void CTelvanView::ShowStatusNote(const CString& text)
{
    m_strStatus = text;
    SetMessageText(text);
    m_statusHeldUntil = std::chrono::steady_clock::now() + kStatusNoteTime;
}

bool CTelvanView::StatusHeld() const
{
    return std::chrono::steady_clock::now() < m_statusHeldUntil;
}

void CTelvanView::ShowCursorLine(std::optional<int> y)
{
    if (y == m_nCursorY) return;
    // only the rows of the old line and the new one are painted again
    auto dc = GetClientDC();
    OnPrepareDC(dc.get());
    const CRect window = GetClientRect();
    for (const std::optional<int>& at : {m_nCursorY, y}) {
        if (!at) continue;
        POINT p{0, *at};
        dc->LPtoDP(&p);
        InvalidateRect(CRect(window.left, p.y - 1, window.right, p.y + 2));
    }
    m_nCursorY = y;
}

void CTelvanView::OnDrawFeedback(CDC* pDC)
{
    if (!m_nCursorY || !pDC || pDC->IsPrinting()) return;
    CRect client;
    if (!WithPlot([&](auto& plot) { return plot.GetClientRect(client); })) return;
    CPenEx pen(pDC, kCursorColor, 0);
    pDC->MoveTo(client.left, *m_nCursorY);
    pDC->LineTo(client.right, *m_nCursorY);
}

void CTelvanView::ReadSpan(CDC* dc, CPoint pt)
{
    CPoint end;
    // the manager drags the rubber band while the button is down; a click
    // reads the point
    const bool span = WithPlot([&](auto& plot) { return plot.DragValueSpan(pt, dc, end); });
    const std::vector<CurveReading> readings =
        WithPlot([&](auto& plot) { return plot.ReadValues(pt, span ? &end : nullptr); });
    if (readings.empty()) return;
    // one value a line, so that it copies into a table
    const char* axis = WithPlot([](auto& plot) { return plot.IsDrawByDepth(); }) ? "depth" : "time";
    const CurveReading& first = readings.front();
    const CString from = WithPlot([&](auto& plot) { return AxisText(plot, first.first, "%g"); });
    const CString to = WithPlot([&](auto& plot) { return AxisText(plot, first.last, "%g"); });
    CString lines;
    if (first.first == first.last)
        lines = CString(axis) + "=" + from;
    else
        lines = CString("s") + axis + "=" + from + "\ne" + axis + "=" + to;
    for (const CurveReading& reading : readings)
        lines += "\n" + ValueText(reading);
    m_strSpanReadout = lines;
    ShowReadoutPanel(lines);
}

// ---- wheel ----

BOOL CTelvanView::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    if (!(flags & MK_CONTROL) || delta == 0) return FALSE;
    CPoint logical;
    const bool frozen = ActiveFrozenHeight() > 0 && point.y < ActiveFrozenHeight();
    PreparedDC(point, logical);
    const int before = m_nZoom;
    if (delta > 0)
        OnZoomIn();
    else
        OnZoomOut();
    if (m_nZoom == before) return TRUE;
    // the point under the pointer stays under it
    auto dc = GetClientDC();
    OnPrepareDC(dc.get());
    POINT now = logical;
    dc->LPtoDP(&now);
    const CPoint scroll = GetScrollPosition();
    ScrollToPosition(CPoint(scroll.x + now.x - point.x, frozen ? scroll.y : scroll.y + now.y - point.y));
    return TRUE;
}

int CTelvanView::FrozenHeight()
{
    CRect head;
    WithPlot([&](auto& plot) {
        if (!plot.GetHeadRect(head)) plot.GetTitleRect(head);
    });
    auto dc = GetClientDC();
    OnPrepareDC(dc.get());
    POINT bottom{head.left, head.bottom + 1};
    dc->LPtoDP(&bottom);
    // without the scroll offset: the band's height from the top of the window
    return bottom.y - dc->GetViewportOrg().y;
}
