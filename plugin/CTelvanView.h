#pragma once
/// @file CTelvanView.h

#include "plugin/ManagerAccess.h"
#include "view/CVornView.h"

#include "host/tree/CUndoMgr.h"
#include "persist/PlotSnapshot.h"
#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogDrawMgr2.h"

#include <chrono>
#include <memory>
#include <string>

#include <optional>

class CWellLog;

/// The plot view: one plot manager, filled from the default template, shown
/// with zoom, double-buffered on screen and straight onto a printer. A plot
/// file that holds a curve set puts one in the plot's place.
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
    /// The plot shown: the curve set when the view holds one, otherwise the
    /// plot of tracks.
    CVDFile* GetPlotNode() override;
    PlotAccess* Plot() override { return &m_plotAccess; }
    bool SetDepthWindow(double start, double end) override;
    void PlotChanged() override;

    // Mouse (CTelvanViewMouse.cpp).
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    int FrozenHeight() override;
    /// The hook for a double click on empty space: nothing to set; true.
    bool SetParamters();
    /// The live readout at a logical point of the plot: the depth (or time)
    /// under it and the values of the track there; empty off the tracks'
    /// client areas.
    CString ReadoutAt(CPoint logical);
    /// What the status bar was last given, and the last span read out.
    const CString& StatusText() const { return m_strStatus; }
    const CString& SpanReadout() const { return m_strSpanReadout; }
    /// The logical y of the cursor line, when one is shown.
    std::optional<int> CursorLine() const { return m_nCursorY; }

    // Commands of the context menu (CTelvanViewCommands.cpp).
    void OnNewTrack();
    void OntvnNewCurve();
    void OntvnNewDepth();
    bool NewCurveObj(const char* className);
    /// Deletes the selected track or curve, or a set's selected member.
    void OnDeleteTrack();
    /// The selection's properties dialog, as a double click on it opens.
    void OnProperties();
    void OnUpdateProperties(CCmdUI* pCmdUI);
    void OnSaveTemplate();
    void OnSaveTemplateProject();
    void OnUpdateSaveTemplateProj(CCmdUI* pCmdUI);
    void OnUpdateDeleteTrack(CCmdUI* pCmdUI);
    void OnUpdateNewTrack(CCmdUI* pCmdUI);
    void OnUpdatetvnNewCurve(CCmdUI* pCmdUI);
    void OnUpdatetvnNewDepth(CCmdUI* pCmdUI);
    void OnEditUndo();
    void OnEditRedo();
    void OnUpdateEditUndo(CCmdUI* pCmdUI);
    void OnUpdateEditRedo(CCmdUI* pCmdUI);
    /// View › Whole Log: the depth window becomes the log's whole range.
    void OnPlotWellDepthRange();
    /// Shows the context menu at the cursor: the plot's, or for a curve set
    /// what a set supports.
    void ShowContextMenu();

    // The one path of every change to the plot (CTelvanViewCommands.cpp):
    // a snapshot before and after, one undo step when they differ.
    bool EditPlot(const char* what, const std::function<bool()>& change) override;
    bool IsModified() const override;
    void MarkSaved() override;
    void ClearHistory() override;
    /// Puts the plot back as a snapshot had it, lays it out and repaints. A
    /// snapshot of a curve set shows one, one of a plot of tracks the view's
    /// own plot.
    void RestoreSnapshot(const PlotSnapshot& snapshot);
    /// What the next undo would take back; empty when nothing.
    CString UndoName() const;
    CString RedoName() const;

    /// Sizes the scroll area to the plot at the current zoom.
    void SetViewSize();
    /// Reads a plot or template file of either kind: a curve set replaces
    /// the plot shown, a plot of tracks fills the view's own. The plot keeps
    /// the view's log and depth window; on failure nothing changes.
    bool LoadPlotFile(const char* path, std::string* error);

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
    /// Where Save Default Template writes the template, and where the view
    /// reads it when it opens without a project template; the module's
    /// default.
    virtual CString TemplatePath() const { return DefaultTemplatePath(); }
    /// The project default template: "Defaults/WellLog.tplt" beside the
    /// view's document (the log's file); empty without one. Opening reads
    /// it first when it is there.
    virtual CString ProjectTemplatePath() const;

    CWellLog* m_pLog = nullptr;
    CxLogDrawMgr m_drawMgr;
    /// The curve set shown instead of m_drawMgr, when a plot file held one.
    std::unique_ptr<CxLogDrawMgr2> m_pCurveSet;
    CUndoMgr m_undoMgr;
    int m_nZoom = 100;
    /// What a host knows of the plot shown, over m_drawMgr and m_pCurveSet.
    ManagerAccess m_plotAccess{m_drawMgr, m_pCurveSet};

private:
    /// Calls f with the plot shown; both managers answer the view's calls.
    template <class F> decltype(auto) WithPlot(F&& f)
    {
        if (m_pCurveSet) return f(*m_pCurveSet);
        return f(m_drawMgr);
    }
    /// A curve set to show in the plot's place, with the view's settings,
    /// which the plot of tracks keeps.
    std::unique_ptr<CxLogDrawMgr2> NewCurveSet() const
    {
        auto set = std::make_unique<CxLogDrawMgr2>();
        set->m_bCurveUnits = m_drawMgr.m_bCurveUnits;
        return set;
    }

protected:
    void OnDrawFeedback(CDC* pDC) override;
    bool OnDrawLayer(CDC* pDC, const PaintLayer& layer) override;

private:
    /// The track the add commands insert at: the selected track, or the
    /// track of the selected curve, or none.
    CxLogTrack* InsertionPoint() const;
    /// Writes the manager as a template at path, creating its folder;
    /// a failure is shown and leaves any file there as it was.
    bool SaveTemplateTo(const CString& path);
    /// The client DC prepared for point and point in logical units.
    std::unique_ptr<CDC> PreparedDC(CPoint point, CPoint& logical);
    /// Sizes the scroll area when the manager asks for it, then repaints.
    void AfterChange();
    void ShowCursorLine(std::optional<int> y);
    /// Shows text in the status line and keeps it there from the readout
    /// for kStatusNoteTime.
    void ShowStatusNote(const CString& text);
    bool StatusHeld() const;
    static constexpr std::chrono::seconds kStatusNoteTime{4};
    /// Whether the plot shown has a selection (a track, a curve, a member).
    bool HasSelection() const;
    /// Reads a default template when the view opens: a plot of tracks into
    /// the view's own plot, a curve set into a set shown in its place; false
    /// when there is none at path or it cannot be read.
    bool ReadOpeningTemplate(const CString& path);
    /// The plot shown, as a snapshot.
    PlotSnapshot ShownSnapshot();
    /// Gives the plot shown the modified mark that IsModified answers.
    void MarkShownModified();
    void ReadSpan(CDC* dc, CPoint pt);

    CString m_strStatus;
    /// Until when a note of the view (a template saved) keeps the status
    /// line from the readout, so that moving the pointer does not wipe it
    /// before it is read.
    std::chrono::steady_clock::time_point m_statusHeldUntil{};
    CString m_strSpanReadout;
    std::optional<int> m_nCursorY;
    /// The stored form as last opened or saved, and as it stands after the
    /// last change that went through EditPlot, undo or redo.
    std::string m_savedForm;
    std::string m_currentForm;
    int m_nEditDepth = 0;
};
