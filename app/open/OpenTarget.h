#pragma once
/// @file OpenTarget.h

#include <QString>

class PlotFiles;

/// What a file given to be opened stands for: a well log, or a saved plot
/// that remembers its log, which is then opened with the plot as its
/// layout.
struct OpenTarget {
    QString log;  ///< the well log to read; empty when the plot's is not to be had
    QString plot; ///< the plot file the log was reached from; empty for a log
    /// The log the plot names, found or not, as a path to open; empty when
    /// it names none.
    QString remembered;
    /// Why a plot's log cannot be opened, naming the plot, the log and what
    /// to do in the window (in the user's language); empty otherwise.
    QString missingLog;
    /// The same for a command that opens no window (render), in its terms.
    QString missingLogForCommand;

    bool IsPlot() const { return !plot.isEmpty(); }
};

/// path as the window and the commands open it: a log as it is; a plot file
/// stands for the log it remembers, resolved from the plot's folder. A plot
/// whose log is missing, or that remembers none, has an empty log and says
/// why in missingLog: the window then shows the layout alone, and lays out
/// the log opened next by it. False with the cause for a plot file that cannot be
/// read.
bool ResolveOpenTarget(const QString& path, const PlotFiles& files, OpenTarget& target, QString& error);
