#include "CTelvanView.h"
#include "view/HostCommands.h"

#include "plot/PlotFitting.h"

#include "host/draw/CMemDC.h"
#include "host/tree/PathFunctions.h"
#include "host/welllog/CWellLog.h"
#include "persist/PlotFile.h"
#include "platform/IntRange.h"
#include "plugin/res/ModuleMenu.h"
#include "plugin/res/ModuleStrings.h"

#include <algorithm>
#include <exception>
#include <iterator>

namespace {

constexpr int kZoomMin = 10;
constexpr int kZoomMax = 800;
constexpr int kZoomStep = 10;
constexpr int kZoomDefault = 100;
// 96 logical units to the inch at 100 percent, on any device
constexpr int kUnitsPerInchAtZoom100 = 9600;

// room beyond the plot's right and bottom edges, in device pixels
constexpr int kMarginX = 20;
constexpr int kMarginY = 30;
// a scroll area this small or smaller has no position worth keeping
constexpr int kKeepScrollAbove = 100;

} // namespace

CTelvanView::CTelvanView()
{
    m_strName = LoadModuleString(IDS_WELLLOG);
    // the title and header bands stay in view while the log scrolls
    SetFreezeTop(true);
}

CTelvanView::~CTelvanView() = default;

CVornView* CTelvanView::CreateObject()
{
    return new CTelvanView;
}

CString CTelvanView::DefaultTemplatePath()
{
    CString folder;
    if (!GetModulePathOf("../Defaults", folder)) return {};
    return folder + "/WellLog.tplt";
}

bool CTelvanView::OnOpenView(int first, CVornOpenViewp* param, CVornView* /*other*/)
{
    CWellLog* log = param && param->GetCount() > 0 ? dynamic_cast<CWellLog*>(param->GetAt(0)) : nullptr;
    if (first) {
        // the project's template, beside the log, before the global one; a
        // template that cannot be opened is skipped without a word: the
        // manager refuses an empty path, a missing file and a folder alike
        if (log) m_pLog = log;
        if (!log || !ReadOpeningTemplate(ProjectTemplatePath())) ReadOpeningTemplate(TemplatePath());
    }
    if (!param || param->GetCount() == 0) return true;

    m_pLog = log;
    if (!m_pLog) return false;

    // A log filed as a data item under a folder is named after that folder
    // (the well); a log inside another data item is not.
    CString prefix;
    const CVDFile* parent = m_pLog->GetParent();
    if (m_pLog->IsDataItem() && parent && !parent->IsDataItem()) prefix = parent->GetName();

    m_drawMgr.Attach(m_pLog);
    // a log the host has read already is not read again: a big file would
    // take as long a second time, and its warnings were given the first time
    if (!m_pLog->IsLoaded()) m_pLog->LoadData();
    m_drawMgr.UpdatePlotDepth();
    // a log indexed by time is drawn by time, at a scale of its own
    MatchPlotToIndex(m_drawMgr);
    WithPlot([this](auto& plot) {
        plot.Attach(m_pLog);
        plot.UpdatePlotDepth();
        plot.PositObjs();
    });
    SetViewSize();

    const CString label = LoadModuleString(IDS_WELLLOG);
    m_strName = prefix.IsEmpty() ? label : FormatModuleString(IDS_VIEWNAME, prefix, label);

    if (!first) Invalidate(FALSE);
    return true;
}

bool CTelvanView::ReadOpeningTemplate(const CString& path)
{
    if (path.IsEmpty()) return false;
    // a set saved as a default template opens as a set, in the plot's place
    std::string bytes;
    try {
        bytes = ReadPlotFileBytes(path);
    } catch (const std::exception&) {
        return false;
    }
    if (StoredPlotClass(bytes, DetectPlotFormat(bytes)) != CxLogDrawMgr2::classCxLogDrawMgr2)
        return m_drawMgr.LoadTemplate(path);
    auto set = NewCurveSet();
    if (!set->LoadTemplate(path)) return false;
    m_pCurveSet = std::move(set);
    return true;
}

void CTelvanView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    CVornView::OnPrepareDC(pDC, pInfo);
    if (!pDC) return;
    pDC->SetMapMode(MM_ANISOTROPIC);
    const CDC* attrib = pDC->GetAttribDC();
    pDC->SetViewportExt(attrib->GetDeviceCaps(LOGPIXELSX), attrib->GetDeviceCaps(LOGPIXELSY));
    const int units = kUnitsPerInchAtZoom100 / std::max(1, m_nZoom);
    pDC->SetWindowExt(units, units);
}

void CTelvanView::OnDraw(CDC* pDC)
{
    if (!pDC) return;
    // On screen, the plot is drawn into a buffer of the window's own pixels
    // with the zoom's mapping, so that text is shaped at its size there, and
    // copied back as it is; a printer is drawn on directly, as the buffer
    // hands it through.
    CMemDC buffer(pDC);
    WithPlot([&buffer](auto& plot) {
        plot.DrawHead(buffer.Get());
        plot.DrawClient(buffer.Get());
    });
    // a set frames nothing of itself; the window shows its selection as a
    // plot of tracks shows a selected curve (a printer is given none)
    if (m_pCurveSet) m_pCurveSet->DrawSelection(buffer.Get());
}

bool CTelvanView::OnDrawLayer(CDC* pDC, const PaintLayer& layer)
{
    // The layers are laid one over another after painting, which only an
    // image nothing shows meanwhile allows, and only the track plot is cut.
    if (!pDC || !pDC->IsOffscreenImage() || m_pCurveSet) return false;
    const bool muted = pDC->IsMuted();
    pDC->SetMuted(muted || !layer.first);
    // on such an image the buffer draws directly, after laying the ground
    CMemDC buffer(pDC);
    m_drawMgr.DrawHead(buffer.Get());
    pDC->SetMuted(muted);
    m_drawMgr.DrawClientLayer(buffer.Get(), layer);
    return true;
}

BOOL CTelvanView::OnEraseBkgnd(CDC* /*pDC*/)
{
    return TRUE;
}

void CTelvanView::SetViewSize()
{
    // A plot without tracks still shows its title band, so it sizes to that.
    CRect plot;
    CRect client;
    CRect head;
    WithPlot([&](auto& shown) {
        if (shown.GetClientRect(client) && shown.GetHeadRect(head))
            plot.UnionRect(client, head);
        else
            shown.GetTitleRect(plot);
    });

    auto dc = GetClientDC();
    OnPrepareDC(dc.get());
    dc->LPtoDP(&plot);
    // The prepared DC carries the scroll offset; the total must not shrink by
    // it, or a scrolled view would lose the far end of the plot.
    const CPoint scrolled = GetScrollPosition();
    // in 64 bits: a plot far longer than a device can hold is pinned to the
    // largest size, which the renderers refuse, rather than wrapping round
    const CSize total(ClampToInt(static_cast<long long>(plot.right) + scrolled.x + kMarginX),
                      ClampToInt(static_cast<long long>(plot.bottom) + scrolled.y + kMarginY));
    const CSize current = GetTotalSize();
    if (total == current) return;
    if (current.cx > kKeepScrollAbove && current.cy > kKeepScrollAbove) {
        const CPoint pos = GetScrollPosition();
        SetScrollSizes(MM_TEXT, total);
        ScrollToPosition(pos);
    } else {
        SetScrollSizes(MM_TEXT, total);
    }
}

BOOL CTelvanView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pInfo)
{
    struct Entry {
        UINT id;
        void (CTelvanView::*onCommand)();
        void (CTelvanView::*onUpdate)(CCmdUI*); ///< null: always enabled
        bool tracksOnly = false;                ///< edits the plot of tracks, not a curve set
    };
    // the view's message map
    static constexpr Entry kMap[] = {
        {ID_TVN_SAVE_TEMPLATE, &CTelvanView::OnSaveTemplate, nullptr},
        {ID_TVN_SAVE_TEMPLATE_PROJECT, &CTelvanView::OnSaveTemplateProject,
         &CTelvanView::OnUpdateSaveTemplateProj},
        {ID_TVN_DELETE_TRACK, &CTelvanView::OnDeleteTrack, &CTelvanView::OnUpdateDeleteTrack},
        {ID_TVN_PROPERTIES, &CTelvanView::OnProperties, &CTelvanView::OnUpdateProperties},
        {ID_TVN_NEW_TRACK, &CTelvanView::OnNewTrack, &CTelvanView::OnUpdateNewTrack, true},
        {ID_VIEW_ZOOMIN, &CTelvanView::OnZoomIn, &CTelvanView::OnUpdateZoomIn},
        {ID_VIEW_ZOOMOUT, &CTelvanView::OnZoomOut, &CTelvanView::OnUpdateZoomOut},
        {ID_VIEW_ZOOM, &CTelvanView::OnZoom, &CTelvanView::OnUpdateZoom},
        {ID_EDIT_UNDO, &CTelvanView::OnEditUndo, &CTelvanView::OnUpdateEditUndo},
        {ID_EDIT_REDO, &CTelvanView::OnEditRedo, &CTelvanView::OnUpdateEditRedo},
        {ID_TVN_NEW_CURVE, &CTelvanView::OntvnNewCurve, &CTelvanView::OnUpdatetvnNewCurve, true},
        {ID_TVN_NEW_DEPTH, &CTelvanView::OntvnNewDepth, &CTelvanView::OnUpdatetvnNewDepth, true},
        {ID_VIEW_WHOLELOG, &CTelvanView::OnPlotWellDepthRange, nullptr},
    };

    const auto entry =
        std::find_if(std::begin(kMap), std::end(kMap), [nID](const Entry& e) { return e.id == nID; });
    // a curve set shown in the plot's place has no tracks to add to: the
    // hidden plot of tracks must not change under it
    if (entry != std::end(kMap) && !(entry->tracksOnly && m_pCurveSet)) {
        if (nCode == CN_COMMAND && !pExtra) {
            // With handler information asked for, only say that a handler
            // exists. While a change is under way (a drag, a dialog) no
            // other command may change the plot under it.
            if (!pInfo && m_nEditDepth == 0) (this->*entry->onCommand)();
            return TRUE;
        }
        if (nCode == CN_UPDATE_COMMAND_UI && pExtra) {
            auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
            pCmdUI->m_bContinueRouting = false;
            if (entry->onUpdate) (this->*entry->onUpdate)(pCmdUI);
            if (m_nEditDepth > 0) pCmdUI->Enable(FALSE);
            if (!pCmdUI->m_bContinueRouting) return TRUE;
        }
    }
    if (CVornView::OnCmdMsg(nID, nCode, pExtra, pInfo)) return TRUE;
    return WithPlot([&](auto& plot) { return plot.OnCmdMsg(nID, nCode, pExtra, pInfo) ? TRUE : FALSE; });
}

void CTelvanView::OnZoomIn()
{
    if (m_nZoom >= kZoomMax) return;
    m_nZoom += kZoomStep;
    SetViewSize();
    Invalidate(FALSE);
}

void CTelvanView::OnZoomOut()
{
    if (m_nZoom <= kZoomMin) return;
    m_nZoom -= kZoomStep;
    SetViewSize();
    Invalidate(FALSE);
}

void CTelvanView::OnZoom()
{
    m_nZoom = kZoomDefault;
    SetViewSize();
    Invalidate(FALSE);
}

// The zoom commands are always available.
void CTelvanView::OnUpdateZoomIn(CCmdUI* /*pCmdUI*/) {}
void CTelvanView::OnUpdateZoomOut(CCmdUI* /*pCmdUI*/) {}
void CTelvanView::OnUpdateZoom(CCmdUI* /*pCmdUI*/) {}

bool CTelvanView::SetDepthWindow(double start, double end)
{
    WithPlot([&](auto& plot) {
        plot.m_fStartPlotDepth = static_cast<float>(start);
        plot.m_fEndPlotDepth = static_cast<float>(end);
        plot.PositObjs();
    });
    SetViewSize();
    Invalidate(FALSE);
    return true;
}

void CTelvanView::PlotChanged()
{
    SetViewSize();
    Invalidate(FALSE);
}

CVDFile* CTelvanView::GetPlotNode()
{
    return WithPlot([](auto& plot) -> CVDFile* { return &plot; });
}

bool CTelvanView::LoadPlotFile(const char* path, std::string* error)
{
    std::string bytes;
    try {
        bytes = ReadPlotFileBytes(path);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
    // the shown plot's log and window carry over to whichever kind comes
    CWellLog* log = WithPlot([](auto& plot) { return plot.m_pLog; });
    const float start = WithPlot([](auto& plot) { return plot.m_fStartPlotDepth; });
    const float end = WithPlot([](auto& plot) { return plot.m_fEndPlotDepth; });
    auto keep = [&](auto& plot) {
        plot.Attach(log);
        plot.m_fStartPlotDepth = start;
        plot.m_fEndPlotDepth = end;
    };
    if (StoredPlotClass(bytes, DetectPlotFormat(bytes)) == CxLogDrawMgr2::classCxLogDrawMgr2) {
        auto set = NewCurveSet();
        keep(*set);
        if (!LoadPlotFileKeepingLog(path, *set, error)) return false;
        m_pCurveSet = std::move(set);
    } else {
        if (m_pCurveSet) keep(m_drawMgr);
        if (!LoadPlotFileKeepingLog(path, m_drawMgr, error)) return false;
        m_pCurveSet.reset();
    }
    WithPlot([](auto& plot) { plot.PositObjs(); });
    SetViewSize();
    Invalidate(FALSE);
    return true;
}
