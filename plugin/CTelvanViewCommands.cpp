// The plot view's commands: adding and deleting tracks, curves and depth
// tracks, saving the default templates, undo and redo, the whole log; and
// the one path every change to the plot takes, which records it for undo.
#include "CTelvanView.h"

#include "host/tree/PathFunctions.h"
#include "host/welllog/CWellLog.h"
#include "persist/PlotFile.h"
#include "plot/CxLogCurve.h"
#include "plot/CxLogDepth.h"
#include "plot/CxLogTrack.h"
#include "plugin/res/ModuleMenu.h"

#include <exception>
#include <string>

namespace {

/// One change to the plot: its stored form and selection before and after.
class PlotEditStep : public CUndoStep {
public:
    PlotEditStep(CTelvanView& view, std::string what, PlotSnapshot before, PlotSnapshot after)
        : m_view(view), m_what(std::move(what)), m_before(std::move(before)), m_after(std::move(after))
    {
    }
    void Undo() override { m_view.RestoreSnapshot(m_before); }
    void Redo() override { m_view.RestoreSnapshot(m_after); }
    std::string Describe() const override { return m_what; }

private:
    CTelvanView& m_view;
    std::string m_what;
    PlotSnapshot m_before;
    PlotSnapshot m_after;
};

/// Counts a change under way for as long as it lives.
class EditDepth {
public:
    explicit EditDepth(int& depth) : m_depth(depth) { ++m_depth; }
    ~EditDepth() { --m_depth; }
    EditDepth(const EditDepth&) = delete;
    EditDepth& operator=(const EditDepth&) = delete;

private:
    int& m_depth;
};

constexpr const char* kTemplateName = "/WellLog.tplt";

} // namespace

// ---- the one path of every change ----

bool CTelvanView::EditPlot(const char* what, const std::function<bool()>& change)
{
    // a change inside a change (a command while a dialog or a drag runs)
    // would pull the plot from under the outer one
    if (m_nEditDepth > 0) return false;
    // the plot shown before and after: a change may put a curve set in the
    // plot's place or take it away
    PlotSnapshot before = ShownSnapshot();
    if (m_currentForm.empty()) m_currentForm = before.bytes;
    bool answered = false;
    {
        EditDepth depth(m_nEditDepth);
        answered = change();
    }
    PlotSnapshot after = ShownSnapshot();
    if (!after.SameForm(before)) {
        m_currentForm = after.bytes;
        m_undoMgr.Add(
            std::make_unique<PlotEditStep>(*this, what ? what : "", std::move(before), std::move(after)));
    }
    MarkShownModified();
    NotifyStateChanged();
    return answered;
}

PlotSnapshot CTelvanView::ShownSnapshot()
{
    return WithPlot([](auto& plot) { return TakePlotSnapshot(plot); });
}

void CTelvanView::MarkShownModified()
{
    const bool modified = IsModified();
    WithPlot([modified](auto& plot) { plot.SetModified(modified); });
}

bool CTelvanView::IsModified() const
{
    return m_currentForm != m_savedForm;
}

void CTelvanView::MarkSaved()
{
    m_savedForm = ShownSnapshot().bytes;
    m_currentForm = m_savedForm;
    WithPlot([](auto& plot) { plot.SetModified(false); });
    NotifyStateChanged();
}

void CTelvanView::ClearHistory()
{
    m_undoMgr.Clear();
    NotifyStateChanged();
}

void CTelvanView::RestoreSnapshot(const PlotSnapshot& snapshot)
{
    try {
        if (!snapshot.curveSet) {
            RestorePlotSnapshot(m_drawMgr, snapshot);
            m_pCurveSet.reset();
        } else if (m_pCurveSet) {
            RestorePlotSnapshot(*m_pCurveSet, snapshot);
        } else {
            // the step put a curve set in the plot's place: back it comes,
            // over the view's log as the plot of tracks has it
            auto set = NewCurveSet();
            set->Attach(m_drawMgr.m_pLog);
            RestorePlotSnapshot(*set, snapshot);
            m_pCurveSet = std::move(set);
        }
    } catch (const std::exception& e) {
        // our own bytes: a failure here is a fault, but the plot stays as it was
        ReportError(e.what());
        return;
    }
    m_currentForm = snapshot.bytes;
    MarkShownModified();
    SetViewSize();
    WithPlot([](auto& plot) { plot.UpdateViewSize(false); });
    Invalidate(FALSE);
}

CString CTelvanView::UndoName() const
{
    return m_undoMgr.CanUndo() ? CString(m_undoMgr.UndoName().c_str()) : CString();
}

CString CTelvanView::RedoName() const
{
    return m_undoMgr.CanRedo() ? CString(m_undoMgr.RedoName().c_str()) : CString();
}

void CTelvanView::AfterChange()
{
    WithPlot([this](auto& plot) {
        if (!plot.IsUpdateViewSize()) return;
        SetViewSize();
        plot.UpdateViewSize(false);
    });
    Invalidate(FALSE);
}

// ---- adding and deleting ----

CxLogTrack* CTelvanView::InsertionPoint() const
{
    if (CxLogTrack* track = m_drawMgr.GetSelTrack()) return track;
    if (CxLogCurve* curve = m_drawMgr.GetSelCurve()) return dynamic_cast<CxLogTrack*>(curve->GetParent());
    return nullptr;
}

void CTelvanView::OnNewTrack()
{
    EditPlot("Add Track", [this] {
        CxLogTrack* track = m_drawMgr.NewTrack(InsertionPoint());
        if (!track) return false;
        m_drawMgr.UpdateMgr();
        m_drawMgr.PositObjs();
        // seen behind its dialog
        SetViewSize();
        Invalidate(FALSE);
        if (!track->OnProperties()) {
            track->DeleteFileA();
            m_drawMgr.PositObjs();
            SetViewSize();
        }
        return true;
    });
    Invalidate(FALSE);
}

void CTelvanView::OntvnNewCurve()
{
    NewCurveObj(CxLogCurve::classCxLogCurve);
}

void CTelvanView::OntvnNewDepth()
{
    NewCurveObj(CxLogDepth::classCxLogDepth);
}

bool CTelvanView::NewCurveObj(const char* className)
{
    CxLogTrack* track = InsertionPoint();
    if (!track) return false;
    const bool depth = className && CString(className) == CxLogDepth::classCxLogDepth;
    return EditPlot(depth ? "Add Depth Track" : "Add Curve", [&] {
        auto* curve = dynamic_cast<CxLogCurve*>(track->CreateFileA("C1", nullptr, className));
        if (!curve) return false;
        m_drawMgr.UpdateMgr();
        // the curve stays whatever the dialog answers
        curve->OnProperties();
        m_drawMgr.PositObjs();
        SetViewSize();
        Invalidate(FALSE);
        return true;
    });
}

bool CTelvanView::HasSelection() const
{
    if (m_pCurveSet) return m_pCurveSet->GetSelCurve() != nullptr;
    return m_drawMgr.GetSelTrack() || m_drawMgr.GetSelCurve();
}

void CTelvanView::OnDeleteTrack()
{
    EditPlot("Delete", [this] {
        if (m_pCurveSet) {
            CxLogCurve* member = m_pCurveSet->GetSelCurve();
            if (!member) return false;
            m_pCurveSet->Select(nullptr);
            member->DeleteFileA();
            SetViewSize();
            return true;
        }
        if (CxLogTrack* track = m_drawMgr.GetSelTrack()) {
            m_drawMgr.Select(static_cast<CxLogTrack*>(nullptr));
            track->DeleteFileA();
        } else if (CxLogCurve* curve = m_drawMgr.GetSelCurve()) {
            m_drawMgr.Select(static_cast<CxLogCurve*>(nullptr));
            curve->DeleteFileA();
        } else {
            return false;
        }
        m_drawMgr.PositObjs();
        SetViewSize();
        return true;
    });
    Invalidate(FALSE);
}

void CTelvanView::OnUpdateNewTrack(CCmdUI* /*pCmdUI*/) {}

void CTelvanView::OnUpdateDeleteTrack(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(HasSelection());
}

void CTelvanView::OnProperties()
{
    const bool changed = EditPlot("Properties", [this] {
        if (m_pCurveSet) {
            CxLogCurve* member = m_pCurveSet->GetSelCurve();
            return member && member->OnProperties();
        }
        if (CxLogTrack* track = m_drawMgr.GetSelTrack()) return track->OnProperties();
        if (CxLogCurve* curve = m_drawMgr.GetSelCurve()) return curve->OnProperties();
        return false;
    });
    if (!changed) return;
    WithPlot([](auto& plot) { plot.PositObjs(); });
    SetViewSize();
    Invalidate(FALSE);
}

void CTelvanView::OnUpdateProperties(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(HasSelection());
}

void CTelvanView::OnUpdatetvnNewCurve(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_drawMgr.GetSelTrack() || m_drawMgr.GetSelCurve());
}

void CTelvanView::OnUpdatetvnNewDepth(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_drawMgr.GetSelTrack() || m_drawMgr.GetSelCurve());
}

// ---- templates ----

CString CTelvanView::ProjectTemplatePath() const
{
    const char* document = m_pLog ? m_pLog->GetSourcePath() : nullptr;
    if (!document || !*document) return {};
    CString folder;
    CString defaults;
    if (!GetPath(document, folder) || !GetAbsPathName(folder, "Defaults", defaults)) return {};
    return defaults + kTemplateName;
}

bool CTelvanView::SaveTemplateTo(const CString& path)
{
    if (path.IsEmpty()) {
        ReportError("The template has no place to go: the plot shows no file.");
        return false;
    }
    CString folder;
    // a folder that cannot be made shows as the file's failure below
    if (GetPath(path, folder)) MakeDir(folder);
    std::string error;
    // written beside and renamed over: a failed save keeps the old template
    const bool saved = m_pCurveSet ? SavePlotFile(*m_pCurveSet, path, PlotFileFormat::Binary, &error)
                                   : SaveTemplateAtomically(m_drawMgr, path, &error);
    if (!saved) {
        ReportError(error.c_str());
        return false;
    }
    // the file is all the user sees of a save, so the status line names it
    CString note;
    note.Format("Template saved to %s", path.c_str());
    ShowStatusNote(note);
    return true;
}

void CTelvanView::OnSaveTemplate()
{
    SaveTemplateTo(TemplatePath());
}

void CTelvanView::OnSaveTemplateProject()
{
    SaveTemplateTo(ProjectTemplatePath());
}

void CTelvanView::OnUpdateSaveTemplateProj(CCmdUI* /*pCmdUI*/) {}

// ---- undo and redo ----

void CTelvanView::OnEditUndo()
{
    m_undoMgr.Undo(1);
    MarkShownModified();
    Invalidate(FALSE);
    NotifyStateChanged();
}

void CTelvanView::OnEditRedo()
{
    m_undoMgr.Redo(1);
    MarkShownModified();
    Invalidate(FALSE);
    NotifyStateChanged();
}

void CTelvanView::OnUpdateEditUndo(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_undoMgr.CanUndo());
}

void CTelvanView::OnUpdateEditRedo(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_undoMgr.CanRedo());
}

// ---- the whole log ----

void CTelvanView::OnPlotWellDepthRange()
{
    if (!m_pLog) return;
    EditPlot("Whole Log", [this] {
        try {
            if (!m_pLog->IsLoaded()) m_pLog->LoadData();
            // the range the plot runs by: depth, or time for a plot by time
            float start = 0;
            float end = 0;
            const bool byDepth = WithPlot([](auto& plot) { return plot.IsDrawByDepth(); });
            const bool found = byDepth ? m_pLog->GetDepthRange(start, end) : m_pLog->GetTimeRange(start, end);
            if (!found) return false;
            WithPlot([&](auto& plot) {
                plot.m_fStartPlotDepth = start;
                plot.m_fEndPlotDepth = end;
                plot.PositObjs();
            });
        } catch (const std::exception&) {
            // a log that cannot be read leaves the window as it was
            return false;
        }
        return true;
    });
    SetViewSize();
    Invalidate(FALSE);
}
