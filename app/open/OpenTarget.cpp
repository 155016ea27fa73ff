/*
 * Turns the path a user gives into an OpenTarget by asking PlotFiles::PlotLog whether it is a plot
 * and which log it names. A plot whose log is unnamed or not found still returns true, with log
 * empty and both messages filled in, so a caller has to look at log as well as the result. Only a
 * failure of PlotLog returns false.
 */
#include "OpenTarget.h"

#include "PlotFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

bool ResolveOpenTarget(const QString& path, const PlotFiles& files, OpenTarget& target, QString& error)
{
    // Cleared before anything can fail, so a reused target keeps nothing of an earlier path.
    target = OpenTarget();
    bool isPlot = false;
    QString log;
    if (!files.PlotLog(path, isPlot, log, error)) return false;
    if (!isPlot) {
        target.log = path;
        return true;
    }
    target.plot = path;
    const QString plot = QDir::toNativeSeparators(path);
    if (log.isEmpty()) {
        target.missingLog =
            QCoreApplication::translate("OpenTarget",
                                        "%1: the plot does not say which log it shows (it was saved without "
                                        "one, or in the binary form), so its layout is shown without a log; "
                                        "open a log with File › Open… and it is laid out by this plot")
                .arg(plot);
        target.missingLogForCommand =
            QString("%1: the plot does not say which log it shows (it was saved without one, or in the "
                    "binary form); give the log, with the plot as its template: LOG.las --template %1")
                .arg(plot);
        return true;
    }
    target.remembered = log;
    // A folder of that name counts as not found too; remembered is already set by then, so the
    // caller still learns which path was tried.
    if (!QFileInfo(log).isFile()) {
        target.missingLog =
            QCoreApplication::translate("OpenTarget",
                                        "%1: its log %2 was not found, so its layout is shown without a log; "
                                        "open the log with File › Open… and it is laid out by this plot")
                .arg(plot, QDir::toNativeSeparators(log));
        target.missingLogForCommand =
            QString("%1: its log %2 was not found; give the log, with the plot as its template: LOG.las "
                    "--template %1")
                .arg(plot, QDir::toNativeSeparators(log));
        return true;
    }
    target.log = log;
    return true;
}
