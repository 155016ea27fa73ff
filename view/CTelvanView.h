#pragma once
/// @file CTelvanView.h

#include "CVornView.h"

#include "host/tree/CUndoMgr.h"
#include "plot/CxLogDrawMgr.h"

class CWellLog;

/// The plot view: one plot manager, filled from the default template, shown
/// with zoom, double-buffered on screen and straight onto a printer.
class CTelvanView : public CVornView {
public:
    CTelvanView();
    ~CTelvanView() override;

    static const CVornViewClass& ClassRecord();
    static CVornView* CreateObject();

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pInfo) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnDraw(CDC* pDC) override;
    bool OnOpenView(int first, CVornOpenViewp* param, CVornView* other) override;
    BOOL OnEraseBkgnd(CDC* pDC) override;
    CVDFile* GetPlotNode() override { return &m_drawMgr; }
    bool SetDepthWindow(double start, double end) override;
    void PlotChanged() override;
    void OnLButtonDown(UINT flags, CPoint point) override;

    /// Sizes the scroll area to the plot at the current zoom.
    void SetViewSize();

    // Zoom commands and their state handlers.
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom();
    void OnUpdateZoomIn(CCmdUI* pCmdUI);
    void OnUpdateZoomOut(CCmdUI* pCmdUI);
    void OnUpdateZoom(CCmdUI* pCmdUI);

    /// The module's default template: "../Defaults/WellLog.tplt" from the
    /// plug-in's folder.
    static CString DefaultTemplatePath();
    /// Where this view reads its template when it opens; the module's default.
    virtual CString TemplatePath() const { return DefaultTemplatePath(); }

    CWellLog* m_pLog = nullptr;
    CxLogDrawMgr m_drawMgr;
    CUndoMgr m_undoMgr;
    int m_nZoom = 100;
};
