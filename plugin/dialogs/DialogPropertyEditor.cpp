/*
 * Moves settings between the plot's elements and their properties dialogs. Each edit function
 * fills a dialog on the stack from the element, runs it modally and copies the members back only
 * after OK, so Cancel leaves the element untouched. Flags travel as 0 or 1 and return as a
 * comparison with 0. A setting added to a dialog needs a line on both sides of DoModal. The
 * installer hands one shared editor to the plot code.
 */
#include "DialogPropertyEditor.h"

#include "CxDLogCurve.h"
#include "CxDLogDepth.h"
#include "CxDLogTrack.h"
#include "DataExchange.h"
#include "DialogIds.h"

#include "host/welllog/CWellLog.h"
#include "plot/CxLogCurve.h"
#include "plot/CxLogDepth.h"
#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogTrack.h"

#include <QApplication>

namespace {

/// The window a dialog opens over: the one the user is working in.
QWidget* DialogParent()
{
    // Null when no window of the application is active; the dialog then opens without a parent.
    return QApplication::activeWindow();
}

} // namespace

// The depth scale and the three grid intervals belong to the draw manager, not to the track, so
// changing them here changes them for the manager as a whole. Without a manager the dialog keeps
// its own initial values for them, and they are not written back.
bool DialogPropertyEditor::EditTrack(CxLogTrack& track)
{
    CxDLogTrack dlg(DialogParent());
    dlg.m_bDrawLine1 = track.m_bDrawLine1 ? 1 : 0;
    dlg.m_bDrawLine2 = track.m_bDrawLine2 ? 1 : 0;
    dlg.m_bDrawLine3 = track.m_bDrawLine3 ? 1 : 0;
    dlg.m_bDrawScaleLine = track.m_bDrawScaleLine ? 1 : 0;
    dlg.m_nValueScaleNum = track.m_nValueScaleNum;
    dlg.m_fLog10LeftScale = track.m_fLog10LeftScale;
    dlg.m_fLog10RightScale = track.m_fLog10RightScale;
    dlg.m_nLogScale = track.m_bDrawLogScale ? 1 : 0;
    dlg.m_nWidth = track.GetWidth();
    if (CxLogDrawMgr* mgr = track.m_pMgr) {
        dlg.m_fScale = mgr->m_fScale;
        dlg.m_fGrid1 = mgr->m_fGrid1;
        dlg.m_fGrid2 = mgr->m_fGrid2;
        dlg.m_fGrid3 = mgr->m_fGrid3;
        // the stored scale is also shown as the ratio it gives on paper
        dlg.m_bPaperRatio = mgr->IsDrawByDepth() ? 1 : 0;
        // The unit is left at the dialog's initial value when no log is attached.
        if (const CWellLog* log = mgr->GetLog()) dlg.m_strIndexUnit = log->GetHeader().indexUnit;
    }
    if (dlg.DoModal() != IDOK) return false;

    track.m_bDrawLine1 = dlg.m_bDrawLine1 != 0;
    track.m_bDrawLine2 = dlg.m_bDrawLine2 != 0;
    track.m_bDrawLine3 = dlg.m_bDrawLine3 != 0;
    track.m_bDrawScaleLine = dlg.m_bDrawScaleLine != 0;
    track.m_bDrawLogScale = dlg.m_nLogScale != 0;
    // The count is cut to 16 bits: 65537 would be stored as 1.
    track.m_nValueScaleNum = LowWord(dlg.m_nValueScaleNum);
    track.m_fLog10LeftScale = dlg.m_fLog10LeftScale;
    track.m_fLog10RightScale = dlg.m_fLog10RightScale;
    // the layout that follows moves the tracks to the right of it
    if (dlg.m_nWidth != track.GetWidth()) track.SetWidth(dlg.m_nWidth);
    // the track lays the plot out again and marks it modified
    if (CxLogDrawMgr* mgr = track.m_pMgr) {
        // The manager's members are set last, after any change of width, and before the caller
        // learns of the edit through the result true.
        mgr->m_fScale = dlg.m_fScale;
        mgr->m_fGrid1 = dlg.m_fGrid1;
        mgr->m_fGrid2 = dlg.m_fGrid2;
        mgr->m_fGrid3 = dlg.m_fGrid3;
    }
    return true;
}

// The bounds are the special case: for a logarithmic curve they come from the track and are not
// written anywhere on OK, while a linear curve's go back to the curve itself.
bool DialogPropertyEditor::EditCurve(CxLogCurve& curve)
{
    CxDLogCurve dlg(DialogParent());
    dlg.m_strName = curve.GetName();
    dlg.m_strAlias = curve.m_strAlias;
    // Taken once before the dialog opens; the same flag decides after OK whether the bounds are
    // written back.
    dlg.m_bLog = curve.IsLog();
    // a logarithmic track's curves show, and keep, the track's bounds
    if (dlg.m_bLog) {
        // Reads through m_pTrack without a test, so IsLog must be true only for a curve that has a
        // track.
        dlg.m_fLeft = curve.m_pTrack->m_fLog10LeftScale;
        dlg.m_fRight = curve.m_pTrack->m_fLog10RightScale;
    } else {
        dlg.m_fLeft = curve.m_fLeft;
        dlg.m_fRight = curve.m_fRight;
    }
    dlg.m_wndHeadFont.m_lf = curve.m_lfHead;
    dlg.m_wndHeadFont.m_clr = curve.m_clrHead;
    dlg.m_wndScaleFont.m_lf = curve.m_lfScale;
    dlg.m_wndScaleFont.m_clr = curve.m_clrScale;
    dlg.m_pen = curve.m_pen;
    dlg.m_wndFill.m_brush = curve.m_brush;
    dlg.m_bFill = curve.m_bFill ? 1 : 0;
    dlg.m_bWrap = curve.m_bWrap ? 1 : 0;
    dlg.m_strFillCurve = curve.m_strFillCurve;
    dlg.m_bPattern = curve.m_bPattern ? 1 : 0;
    dlg.m_wndColorMap.m_colorMap = curve.m_colorMap;
    // The log is asked for only when the curve has a manager; otherwise the dialog's pointer keeps
    // its initial value.
    if (curve.m_pMgr) dlg.m_pLog = curve.GetLog();
    if (dlg.DoModal() != IDOK) return false;

    curve.SetName(dlg.m_strName);
    curve.m_strAlias = dlg.m_strAlias;
    if (!dlg.m_bLog) {
        curve.m_fLeft = dlg.m_fLeft;
        curve.m_fRight = dlg.m_fRight;
    }
    curve.m_lfHead = dlg.m_wndHeadFont.m_lf;
    curve.m_clrHead = dlg.m_wndHeadFont.m_clr;
    curve.m_lfScale = dlg.m_wndScaleFont.m_lf;
    curve.m_clrScale = dlg.m_wndScaleFont.m_clr;
    curve.m_pen = dlg.m_pen;
    curve.m_brush = dlg.m_wndFill.m_brush;
    curve.m_bFill = dlg.m_bFill != 0;
    curve.m_bWrap = dlg.m_bWrap != 0;
    curve.m_strFillCurve = dlg.m_strFillCurve;
    curve.m_bPattern = dlg.m_bPattern != 0;
    // the curve marks the plot modified
    curve.m_colorMap = dlg.m_wndColorMap.m_colorMap;
    return true;
}

// All the settings live in the element itself, so no manager is involved and every member read
// before DoModal is written back after OK.
bool DialogPropertyEditor::EditDepth(CxLogDepth& depth)
{
    CxDLogDepth dlg(DialogParent());
    dlg.m_wndHeadFont.m_clr = depth.m_clrHead;
    dlg.m_wndHeadFont.m_lf = depth.m_lfHead;
    dlg.m_strAlias = depth.m_strAlias;
    dlg.m_wndScaleFont.m_clr = depth.m_clrScale;
    dlg.m_wndScaleFont.m_lf = depth.m_lfScale;
    dlg.m_bDepth = depth.m_bDepth ? 1 : 0;
    dlg.m_bTime = depth.m_bTime ? 1 : 0;
    dlg.m_nTextLoc = depth.m_nTextLoc;
    if (dlg.DoModal() != IDOK) return false;

    depth.m_clrHead = dlg.m_wndHeadFont.m_clr;
    depth.m_lfHead = dlg.m_wndHeadFont.m_lf;
    depth.m_clrScale = dlg.m_wndScaleFont.m_clr;
    depth.m_lfScale = dlg.m_wndScaleFont.m_lf;
    depth.m_strAlias = dlg.m_strAlias;
    depth.m_bDepth = dlg.m_bDepth != 0;
    depth.m_bTime = dlg.m_bTime != 0;
    // The member is a signed char, so only the low byte is kept: 1 to 3 pass unchanged, while 255
    // would become -1.
    depth.m_nTextLoc = static_cast<signed char>(dlg.m_nTextLoc & 0xFF);
    return true;
}

// The static local is built on the first call and lives until the program ends, so the pointer
// handed over stays valid. Later calls pass the same address again.
void InstallDialogPropertyEditor()
{
    static DialogPropertyEditor editor;
    SetPropertyEditor(&editor);
}
