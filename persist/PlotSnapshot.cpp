/*
 * Stores a plot's binary form together with the place of its selection, and later puts both back,
 * for a plot of tracks or for a curve set. The selection is held as indices rather than pointers,
 * so a restore reads the bytes first and looks the indices up in the plot that results. Layout and
 * view size come last, once content and selection are in place.
 */
#include "PlotSnapshot.h"

#include "PlotFile.h"

#include "plot/CxLogCurve.h"
#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogDrawMgr2.h"
#include "plot/CxLogTrack.h"

PlotSnapshot TakePlotSnapshot(CxLogDrawMgr& mgr)
{
    PlotSnapshot snapshot;
    snapshot.bytes = WritePlot(mgr, PlotFileFormat::Binary, "snapshot");
    for (int t = 0; t < mgr.GetTrackCount(); ++t) {
        CxLogTrack* track = mgr.GetTrack(t);
        if (!track) continue;
        // The track is tested before its curves. selCurve stays at -1 here, which the restore
        // takes to mean the track itself: with the track at index 2 selected, the pair is 2 and
        // -1.
        if (track == mgr.GetSelTrack()) {
            snapshot.selTrack = t;
            return snapshot;
        }
        for (int c = 0; c < track->GetCurveCount(); ++c) {
            if (track->GetCurve(c) && track->GetCurve(c) == mgr.GetSelCurve()) {
                snapshot.selTrack = t;
                snapshot.selCurve = c;
                return snapshot;
            }
        }
    }
    return snapshot;
}

void RestorePlotSnapshot(CxLogDrawMgr& mgr, const PlotSnapshot& snapshot)
{
    // the modified flag is the caller's: a restored plot may or may not be
    // the one last saved
    const bool modified = mgr.IsModified();
    // If this throws, nothing below runs, so the flag, selection and layout steps follow only a
    // complete read.
    ReadPlot(snapshot.bytes, PlotFileFormat::Binary, mgr, "snapshot");
    mgr.SetModified(modified);
    CxLogTrack* track = snapshot.selTrack >= 0 ? mgr.GetTrack(snapshot.selTrack) : nullptr;
    if (track && snapshot.selCurve < 0) {
        mgr.Select(track);
    } else if (track) {
        if (CxLogCurve* curve = track->GetCurve(snapshot.selCurve)) mgr.Select(curve);
    }
    mgr.PositObjs();
    mgr.UpdateViewSize(true);
}

PlotSnapshot TakePlotSnapshot(CxLogDrawMgr2& set)
{
    PlotSnapshot snapshot;
    snapshot.bytes = WritePlot(set, PlotFileFormat::Binary, "snapshot");
    snapshot.curveSet = true;
    for (int c = 0; c < set.GetCurveCount(); ++c) {
        if (set.GetCurveAt(c) && set.GetCurveAt(c) == set.GetSelCurve()) {
            snapshot.selCurve = c;
            break;
        }
    }
    return snapshot;
}

void RestorePlotSnapshot(CxLogDrawMgr2& set, const PlotSnapshot& snapshot)
{
    const bool modified = set.IsModified();
    ReadPlot(snapshot.bytes, PlotFileFormat::Binary, set, "snapshot");
    set.SetModified(modified);
    // Here selCurve alone decides, as a set has no tracks; -1 becomes a null argument.
    set.Select(snapshot.selCurve >= 0 ? set.GetCurveAt(snapshot.selCurve) : nullptr);
    set.PositObjs();
    set.UpdateViewSize(true);
}
