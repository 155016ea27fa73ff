#pragma once
/// @file PlotSnapshot.h

#include <string>

class CxLogDrawMgr;
class CxLogDrawMgr2;

/// A plot as it stood at one moment: its binary stored form and where its
/// selection was. Restoring one gives back the same stored form, and the
/// selection when the element it named is there.
struct PlotSnapshot {
    std::string bytes;
    bool curveSet = false; ///< the form is a curve set's, not a plot of tracks'
    int selTrack = -1;     ///< index of the selected track, or of the selected curve's track
    /// index of the selected curve in its track (in a curve set, among the
    /// set's members), -1 for the track itself
    int selCurve = -1;

    bool SameForm(const PlotSnapshot& other) const { return bytes == other.bytes; }
};

/// The plot's binary form and selection.
PlotSnapshot TakePlotSnapshot(CxLogDrawMgr& mgr);
PlotSnapshot TakePlotSnapshot(CxLogDrawMgr2& set);
/// Reads the snapshot's form back into mgr, which keeps its log, selects
/// what the snapshot selected when it is there, and lays the plot out.
/// Raises CArchiveException when the bytes are damaged, leaving mgr as it was.
void RestorePlotSnapshot(CxLogDrawMgr& mgr, const PlotSnapshot& snapshot);
/// The same for a curve set, from a snapshot of a curve set.
void RestorePlotSnapshot(CxLogDrawMgr2& set, const PlotSnapshot& snapshot);
