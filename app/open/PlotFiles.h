#pragma once
/// @file PlotFiles.h

#include "app/options/Options.h"

#include "view/ModuleApi.h"

#include <QByteArray>
#include <QString>

class CVDFile;
class CVornView;
class QLibrary;

/// The plot-file entry points of the loaded plug-in, resolved by name: the
/// stored forms of a plot live in the plug-in, which the program does not
/// link. An entry point the plug-in lacks fails with a message naming the
/// plug-in and the entry point.
class PlotFiles {
public:
    /// No plug-in: every call fails.
    PlotFiles() = default;
    /// The entry points of a loaded plug-in.
    explicit PlotFiles(QLibrary& library);

    /// Reads a plot or template file into a view's plot node, which keeps its
    /// log and depth window.
    bool LoadInto(CVDFile* plot, const QString& path, QString& error) const;
    /// Reads a plot or template file into a plot view, which shows a plot of
    /// tracks or a curve set as the file holds and keeps its log and depth
    /// window.
    bool LoadIntoView(CVornView& view, const QString& path, QString& error) const;
    /// Writes the plot file in to out in form, atomically.
    bool Convert(const QString& in, const QString& out, PlotForm form, QString& error) const;
    /// The plot file in in form (XML or binary, not Other) as bytes.
    bool ConvertToBytes(const QString& in, PlotForm form, QByteArray& bytes, QString& error) const;
    /// The tree of a plot file as indented text.
    bool Describe(const QString& path, QString& text, QString& error) const;
    /// Fits a view's plot to its log (TelvanFitPart bits); remark gets what
    /// was changed for the user. A plug-in without the entry point fits nothing.
    bool FitToLog(CVDFile* plot, int parts, QString& remark, QString& error) const;
    /// Binds a view's plot's curves to its log, leaving out those the log
    /// lacks, and counts what was found into binding; remark as FitToLog's.
    /// A plug-in without the entry point fits the curves and counts nothing.
    bool BindToLog(CVDFile* plot, TelvanBinding& binding, QString& remark, QString& error) const;
    /// Replaces a view's plot with the plug-in's automatic layout of its log:
    /// its main plot, or with full every curve.
    bool AutoLayout(CVDFile* plot, QString& error, bool full = false) const;
    /// The template a new plot view reads; empty when the plug-in does not say.
    QString DefaultTemplatePath() const;
    /// Writes a view's plot node to path in form (XML, otherwise binary),
    /// atomically: a failed save keeps what path held.
    bool SavePlot(CVDFile* plot, const QString& path, PlotForm form, QString& error) const;
    /// The same, and the XML form remembers logFile, the file the plot's log
    /// was read from. A plug-in that cannot remember it saves the plot alone.
    bool SavePlot(CVDFile* plot, const QString& path, PlotForm form, const QString& logFile,
                  QString& error) const;
    /// Whether path holds a plot file rather than a log (isPlot), and the log
    /// file it remembers as a path to open (empty when none). False with the
    /// cause for a plot file that cannot be read.
    bool PlotLog(const QString& path, bool& isPlot, QString& logFile, QString& error) const;

private:
    bool Have(const void* entry, const char* symbol, QString& error) const;

    QString m_plugin;
    TelvanLoadPlotIntoFn m_loadInto = nullptr;
    TelvanLoadPlotIntoViewFn m_loadIntoView = nullptr;
    TelvanConvertPlotFileFn m_convert = nullptr;
    TelvanConvertPlotToBytesFn m_convertToBytes = nullptr;
    TelvanDescribePlotFileFn m_describe = nullptr;
    TelvanDefaultTemplatePathFn m_defaultTemplatePath = nullptr;
    TelvanSavePlotFileFn m_savePlot = nullptr;
    TelvanSavePlotWithLogFn m_savePlotWithLog = nullptr;
    TelvanPlotFileLogFn m_plotLog = nullptr;
    TelvanFitPlotToLogFn m_fitToLog = nullptr;
    TelvanAutoLayoutFn m_autoLayout = nullptr;
    TelvanBindPlotToLogFn m_bindToLog = nullptr;
    TelvanAutoLayoutOfFn m_autoLayoutOf = nullptr;
};
