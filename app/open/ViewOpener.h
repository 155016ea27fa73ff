#pragma once
/// @file ViewOpener.h
/// Opening a plot view on a document, the same way for the window and for
/// headless rendering. The view is reached only through the host view's
/// interface and the view registry.

#include "app/options/Options.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <string>

class CVornView;
class PlotAccess;
class PlotFiles;
class WellDocument;
struct TelvanBinding;

/// The registered name of the plot view class.
inline constexpr const char* kPlotViewClass = "CTelvanView";

/// What opening a view noted without failing, each line naming the file
/// and the cause, without the program's prefix.
struct OpenNotes {
    QStringList warnings; ///< something damaged was skipped, or guessed at
    QStringList remarks;  ///< a choice the program made in the user's stead
    /// A remark that advises an option of the command line, in the window's
    /// words (the menu item that does the same, translated), by its place
    /// in remarks.
    std::map<qsizetype, QString> windowWords;

    /// Adds a remark that the window says in words of its own.
    void Remark(const QString& commandLine, const QString& window);
    /// The remarks as the window says them.
    QStringList WindowRemarks() const;
};

/// A new plot view opened on the document's well log; null with the cause
/// when the class is not registered or the view refuses the log. A default
/// template that cannot be read is a warning: the view opens without it and
/// gets the auto layout. A plot without a title takes the well's name.
std::unique_ptr<CVornView> OpenPlotView(WellDocument& doc, const PlotFiles& files, OpenNotes& notes,
                                        QString& error);

/// A new plot view showing the layout of a plot file without a log (a saved
/// plot whose log cannot be found): its tracks, scales and depth window, and
/// no data. Null with the cause when the class is not registered or the file
/// cannot be read.
std::unique_ptr<CVornView> OpenLayoutView(const QString& plotFile, const PlotFiles& files, QString& error);

/// The template, the depth window, the scale, the layout and the zoom of
/// the options, in that order. The template's curves are bound to the log,
/// and those the log lacks left out. With a template, --layout auto applies
/// only when the template names none of the log's curves or finds little
/// of it (TemplateFindsLittle); the default template gives way to the
/// automatic layout on the same terms without being asked. Either is
/// remarked, and so is a template given without --layout auto that finds
/// little.
bool ApplyViewOptions(CVornView& view, const Options& options, const PlotFiles& files, OpenNotes& notes,
                      QString& error);

/// Whether a paper ratio can be put on the plot: not on a plot drawn by
/// time; a depth in a unit of no known length is taken as metres, with a
/// warning, which a run that fails still shows.
bool RatioApplies(const PlotAccess& plot, const std::string& indexUnit, OpenNotes& notes, QString& error);

/// Whether the depth window fits the plot at a stored scale: no taller
/// than kMaxPlotHeight logical units, which is what a page or an image can
/// hold; false with the cause, naming the ratio n.
bool RatioHeightFits(const PlotAccess& plot, double scale, double n, QString& error);

/// When the depth (or time) window start to end misses the log of the
/// view's plot altogether, a remark that says so with the log's range;
/// empty otherwise.
QString WindowOutsideLog(CVornView& view, double start, double end);

/// Whether a template bound to a log shows little of it: fewer than half of
/// its curves found a column that holds samples. A plot without curves
/// shows nothing to judge.
bool TemplateFindsLittle(const TelvanBinding& binding);

/// The view's name as text.
QString ViewName(CVornView& view);
