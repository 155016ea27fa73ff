#include "ViewOpener.h"

#include "PlotFiles.h"
#include "WellDocument.h"

#include "host/welllog/CWellLog.h"
#include "host/welllog/DepthRatio.h"
#include "platform/ControlText.h"
#include "view/CVornOpenViewp.h"
#include "view/CVornView.h"
#include "view/CVornViewClass.h"
#include "view/HostCommands.h"
#include "view/PlotAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

namespace {

// The view's plot when it lays itself out from its scale, which is what the
// program's scale, ratio and fitting apply to; null otherwise.
PlotAccess* LaidOutPlot(CVornView& view)
{
    PlotAccess* plot = view.Plot();
    return plot && plot->LaysOut() ? plot : nullptr;
}

// A text of the log, such as its depth unit, as a message quotes it.
QString FileText(const std::string& text)
{
    return QString::fromStdString(EscapeControls(text));
}

// The archive's messages name the file already.
QString InFile(const QString& path, const char* what)
{
    const QString cause = QString::fromUtf8(what);
    if (path.isEmpty() || cause.startsWith(path)) return cause;
    return path + QStringLiteral(": ") + cause;
}

// The template a view opens with, as the plug-in chooses it: the project's,
// "Defaults/WellLog.tplt" beside the log, when it can be read, else the
// global one. A message about the template read names that file.
QString OpeningTemplate(const QString& logPath, const PlotFiles& files)
{
    const QString project =
        QDir::cleanPath(QFileInfo(logPath).path() + QStringLiteral("/Defaults/WellLog.tplt"));
    const QFileInfo info(project);
    return info.isFile() && info.isReadable() ? project : files.DefaultTemplatePath();
}

// A text of the window's own, in the user's language; the texts are marked
// where they are written, so that the translation tools find them.
QString WindowText(const char* text)
{
    return QCoreApplication::translate("ViewOpener", text);
}

} // namespace

void OpenNotes::Remark(const QString& commandLine, const QString& window)
{
    windowWords[remarks.size()] = window;
    remarks << commandLine;
}

QStringList OpenNotes::WindowRemarks() const
{
    QStringList said = remarks;
    for (const auto& [at, words] : windowWords)
        if (at < said.size()) said[at] = words;
    return said;
}

namespace {

std::unique_ptr<CVornView> CreatePlotView(QString& error)
{
    const CVornViewClass* cls = CVornViewClass::FromName(kPlotViewClass);
    if (!cls) {
        error = QString("the plot view class %1 is not registered").arg(kPlotViewClass);
        return nullptr;
    }
    std::unique_ptr<CVornView> view(cls->CreateObject());
    if (!view) error = QString("cannot create the plot view %1").arg(kPlotViewClass);
    return view;
}

} // namespace

std::unique_ptr<CVornView> OpenLayoutView(const QString& plotFile, const PlotFiles& files, QString& error)
{
    std::unique_ptr<CVornView> view = CreatePlotView(error);
    if (!view) return nullptr;
    // opened on no log: the plot file then replaces whatever it started with
    CVornOpenViewp none;
    try {
        view->OnOpenView(0, &none, nullptr);
    } catch (const std::exception& e) {
        error = InFile(plotFile, e.what());
        return nullptr;
    }
    if (!files.LoadIntoView(*view, plotFile, error)) return nullptr;
    view->PlotChanged();
    return view;
}

std::unique_ptr<CVornView> OpenPlotView(WellDocument& doc, const PlotFiles& files, OpenNotes& notes,
                                        QString& error)
{
    std::unique_ptr<CVornView> view = CreatePlotView(error);
    if (!view) return nullptr;
    CVornOpenViewp param;
    param.m_objects.push_back(doc.Log());
    bool opened = false;
    bool withoutTemplate = false;
    try {
        opened = view->OnOpenView(1, &param, nullptr);
    } catch (const std::exception& e) {
        notes.warnings << InFile(OpeningTemplate(doc.Path(), files), e.what()) +
                              QStringLiteral("; the plot is laid out automatically");
        withoutTemplate = true;
    }
    if (withoutTemplate) {
        // opened again without the template, so that the log is still shown
        try {
            opened = view->OnOpenView(0, &param, nullptr);
        } catch (const std::exception& e) {
            error = InFile(doc.Path(), e.what());
            return nullptr;
        }
        QString cause;
        if (opened && files.AutoLayout(view->GetPlotNode(), cause)) view->PlotChanged();
    }
    if (!opened) {
        error = QString("%1: the plot view cannot show this log").arg(doc.Path());
        return nullptr;
    }
    if (view->Plot() && view->Plot()->TitleAfterWell()) view->PlotChanged();
    return view;
}

namespace {

// Whether a scale worked out in double is one the plot can keep in its
// float: judged before the conversion, which past a float's range is
// undefined.
bool IsFloatScale(double scale)
{
    return scale >= std::numeric_limits<float>::min() && scale <= std::numeric_limits<float>::max();
}

// Brings the view from 100 percent to zoom (a multiple of 10 from 10 to
// 800) by sending the zoom commands, as the menus would.
bool ApplyZoom(CVornView& view, int zoom, QString& error)
{
    // The view keeps its zoom to itself; starting from 100 percent makes the
    // number of steps known.
    bool ok = view.SendCommand(ID_VIEW_ZOOM);
    for (int z = 100; ok && z < zoom; z += 10)
        ok = view.SendCommand(ID_VIEW_ZOOMIN);
    for (int z = 100; ok && z > zoom; z -= 10)
        ok = view.SendCommand(ID_VIEW_ZOOMOUT);
    if (!ok) error = QStringLiteral("the plot view does not handle the zoom commands");
    return ok;
}

// The scale of the options (--scale, or the one --height asks for) on the
// view's plot; nothing when neither is given.
bool ApplyScale(CVornView& view, const Options& options, QString& error)
{
    if (options.scale <= 0 && options.height <= 0) return true;
    PlotAccess* plot = LaidOutPlot(view);
    const char* option = options.scale > 0 ? "--scale" : "--height";
    if (!plot) {
        error = QString("the plot has no depth scale for %1").arg(QLatin1String(option));
        return false;
    }
    double scale = options.scale;
    if (options.height > 0) {
        const double span = static_cast<double>(plot->EndDepth()) - plot->StartDepth();
        if (!(span > 0)) {
            error = QStringLiteral("the depth window has no height to fit with --height");
            return false;
        }
        scale = plot->ScaleForHeight(options.height);
        // the plot keeps its scale as a float, which a window too short
        // or too long for one would round to nothing or overflow
        if (!IsFloatScale(scale)) {
            error = QString("the depth window of %1 has no depth scale a plot can keep for --height %2")
                        .arg(span)
                        .arg(options.height);
            return false;
        }
    }
    plot->SetScale(static_cast<float>(scale));
    view.PlotChanged();
    return true;
}

// The --ratio of the options. A render holds it at its zoom, so that the
// layout fits its depth grid to the scale of the paper (the output sets it
// again for its own drawing); a window holds it at actual size, as
// View › Depth Scale does.
bool ApplyRatio(CVornView& view, const Options& options, OpenNotes& notes, QString& error)
{
    if (!(options.print.ratio > 0)) return true;
    PlotAccess* plot = LaidOutPlot(view);
    if (!plot) {
        error = QStringLiteral("the plot has no depth scale for --ratio");
        return false;
    }
    const std::string las = plot->Log() ? plot->Log()->GetHeader().indexUnit : std::string();
    OpenNotes unit;
    if (!RatioApplies(*plot, las, unit, error)) return false;
    for (const QString& w : unit.warnings)
        notes.warnings << options.input + QStringLiteral(": ") + w;
    const double magnification = options.command == Command::Render ? options.zoom / 100.0 : 1.0;
    const double scale = StoredScaleForRatio(options.print.ratio, RatioUnitOf(las), magnification);
    if (!RatioHeightFits(*plot, scale, options.print.ratio, error)) return false;
    plot->SetScale(static_cast<float>(scale));
    view.PlotChanged();
    return true;
}

// Units of height that one unit of depth takes at a stored scale, which is
// depth units per 1000 units of height (DepthRatio.h).
double DepthUnitHeight(double scale)
{
    return 1000.0 / scale;
}

// Why the plot's own scale can draw no depth window, or nothing: not a
// positive number, or so fine that one unit of depth would be taller than a
// height can be counted. No plot was made at such a scale: its file is
// damaged. Judged on the scale alone, before any height is worked out from
// it, since a long window at a sound scale is drawn at one that fits.
QString ScaleRefusal(double scale)
{
    const QString use = QStringLiteral("; give one with --scale, --height or --ratio");
    if (!(scale > 0) || !std::isfinite(scale))
        return QString("the depth scale %1 is not a finite positive number").arg(scale) + use;
    const double perUnit = DepthUnitHeight(scale);
    if (perUnit <= std::numeric_limits<int>::max()) return {};
    return QString("the depth scale %1 is too fine to draw at: one unit of depth would be %2 units high, "
                   "more than the %3 a plot can count")
               .arg(scale)
               .arg(perUnit, 0, 'g', 3)
               .arg(std::numeric_limits<int>::max()) +
           use;
}

// A height for a message: whole units, or in powers of ten past what a
// whole number can hold.
QString HeightText(double height)
{
    constexpr double kWhole = 1e15;
    if (std::fabs(height) < kWhole) return QString::number(static_cast<qlonglong>(std::llround(height)));
    return QString::number(height, 'g', 3);
}

// A window that the plot's scale would draw only a few units high (a short
// log, a short --start/--end) is drawn at the round scale that gives it
// room, and one that would be taller than an image can be (a log indexed in
// tenths of an inch) at the round scale that fits; nothing when the user
// chose the scale. The remark says what was done. A scale that cannot draw
// the window at all is refused, with the cause in error.
bool FitShortWindow(CVornView& view, const Options& options, QString& remark, QString& error)
{
    constexpr double kLeastHeight = 300.0;
    constexpr double kMostHeight = 30000.0;
    PlotAccess* plot = LaidOutPlot(view);
    if (!plot || options.scale > 0 || options.height > 0 || options.print.ratio > 0) return true;
    error = ScaleRefusal(plot->Scale());
    if (!error.isEmpty()) return false;
    const double span = std::fabs(static_cast<double>(plot->EndDepth()) - plot->StartDepth());
    const double height = std::fabs(plot->WindowHeight(plot->Scale()));
    if (!(span > 0) || !std::isfinite(span) || (height >= kLeastHeight && height <= kMostHeight)) return true;
    // the 1, 2 or 5 x 10^n nearest the limit on the side that keeps within
    // it: the scale at which the window is the limit's height
    const double limit = std::fabs(plot->WindowHeight(height < kLeastHeight ? kLeastHeight : kMostHeight));
    const double decade = std::pow(10.0, std::floor(std::log10(limit)));
    double scale = decade;
    if (height < kLeastHeight) {
        for (double m : {2.0, 5.0})
            if (m * decade <= limit) scale = m * decade;
    } else {
        for (double m : {10.0, 5.0, 2.0, 1.0})
            if (m * decade >= limit) scale = m * decade;
    }
    // a window of depths too close for a float to tell apart has no round
    // scale a plot could keep; it stays at its own
    if (!IsFloatScale(scale)) return true;
    const float old = plot->Scale();
    plot->SetScale(static_cast<float>(scale));
    view.PlotChanged();
    remark = QString("the window of %1 would be %2 units high at scale %3; it is drawn at scale %4")
                 .arg(span)
                 .arg(HeightText(height))
                 .arg(static_cast<double>(old))
                 .arg(scale);
    return true;
}

// The layout of the options: with auto, tracks built from the log's curves
// replace those the view opened with.
bool ApplyLayout(CVornView& view, const Options& options, const PlotFiles& files, QString& error)
{
    if (options.layout == Layout::None) return true;
    QString cause;
    if (!files.AutoLayout(view.GetPlotNode(), cause, options.fullLayout)) {
        error = QString("cannot build the auto layout: %1").arg(cause);
        return false;
    }
    view.PlotChanged();
    return true;
}

// The --template of the options read into the view's plot, which keeps its
// log and depth window; nothing without one.
bool ApplyTemplate(CVornView& view, const Options& options, const PlotFiles& files, QString& error)
{
    if (options.templatePath.isEmpty()) return true;
    if (!files.LoadIntoView(view, options.templatePath, error)) return false;
    if (view.Plot()) view.Plot()->TitleAfterWell();
    view.PlotChanged();
    return true;
}

// What a template found of the log, as the notes say it: none of the log's
// curves, or how few of its own have samples.
QString FoundOfTheLog(const TelvanBinding& binding, bool namesNone)
{
    if (namesNone) return QStringLiteral("names none of the log's curves");
    if (binding.withSamples == 0) return QStringLiteral("finds no samples for any of its curves in the log");
    return QString("finds samples for only %1 of its %2 curves in the log")
        .arg(binding.withSamples)
        .arg(binding.curves);
}

// The note on a default template put aside for the automatic layout, as the
// window says it.
QString FewFoundInWindow(const TelvanBinding& binding, const QString& plotFile)
{
    if (binding.withSamples == 0)
        return WindowText(
                   QT_TRANSLATE_NOOP("ViewOpener",
                                     "%1: finds no samples for any of its curves in the log; using the "
                                     "automatic layout (File › Apply Template keeps it)"))
            .arg(plotFile);
    return WindowText(
               QT_TRANSLATE_NOOP("ViewOpener",
                                 "%1: finds samples for only %2 of its %3 curves in the log; using the "
                                 "automatic layout (File › Apply Template keeps it)"))
        .arg(plotFile, QString::number(binding.withSamples), QString::number(binding.curves));
}

// The advice on a template that shows little of the log, as the window
// says it.
QString SuggestionInWindow(const TelvanBinding& binding, bool namesNone, const QString& plotFile)
{
    if (namesNone)
        return plotFile + WindowText(QT_TRANSLATE_NOOP("ViewOpener",
                                                       ": names none of the log's curves; View › Automatic "
                                                       "Layout lays the plot out from them"));
    if (binding.withSamples == 0)
        return WindowText(QT_TRANSLATE_NOOP("ViewOpener",
                                            "%1: finds no samples for any of its curves in the log; View › "
                                            "Automatic Layout lays the plot out from the log's curves"))
            .arg(plotFile);
    return WindowText(QT_TRANSLATE_NOOP("ViewOpener",
                                        "%1: finds samples for only %2 of its %3 curves in the log; View › "
                                        "Automatic Layout lays the plot out from the log's curves"))
        .arg(plotFile, QString::number(binding.withSamples), QString::number(binding.curves));
}

} // namespace

bool ApplyViewOptions(CVornView& view, const Options& options, const PlotFiles& files, OpenNotes& notes,
                      QString& error)
{
    if (!ApplyTemplate(view, options, files, error)) return false;
    Options applied = options;
    // the template a note names: the one given, or the one the view opened with
    const QString plotFile = !options.templatePath.isEmpty() ? options.templatePath
                             : options.input.isEmpty()       ? files.DefaultTemplatePath()
                                                             : OpeningTemplate(options.input, files);
    // the template's curves find the log's columns by family before anyone
    // asks whether it names them; the automatic layout in place of the
    // default template throws its curves away, so they are not fitted
    QString remark;
    const bool replaced = options.layout == Layout::Auto && options.templatePath.isEmpty();
    TelvanBinding binding;
    if (!replaced && !files.BindToLog(view.GetPlotNode(), binding, remark, error)) return false;
    const QString bindingRemark = remark.isEmpty() ? QString() : plotFile + QStringLiteral(": ") + remark;
    const bool namesNone = !view.Plot() || view.Plot()->CurvesOfTheLog() == 0;
    const bool little = !namesNone && TemplateFindsLittle(binding);
    // nothing to lay out instead without curves in the log
    const bool logHasCurves = view.Plot() && view.Plot()->CurvesInTheLog() > 0;
    if (!options.templatePath.isEmpty() && options.layout == Layout::Auto) {
        if (!namesNone && !little)
            applied.layout = Layout::None;
        else
            notes.remarks << plotFile + QStringLiteral(": ") + FoundOfTheLog(binding, namesNone) +
                                 QStringLiteral("; using the automatic layout");
    }
    // the default template was nobody's choice for this log: when it would
    // show little of it, the log's own curves are laid out instead
    if (options.templatePath.isEmpty() && !replaced && logHasCurves && (namesNone || little)) {
        applied.layout = Layout::Auto;
        if (namesNone)
            notes.remarks << plotFile + QStringLiteral(": names none of the log's curves; using the "
                                                       "automatic layout");
        else
            notes.Remark(
                plotFile + QStringLiteral(": ") + FoundOfTheLog(binding, false) +
                    QStringLiteral("; using the automatic layout (give it as --template to keep it)"),
                FewFoundInWindow(binding, plotFile));
    }
    // the plot would show the template's empty scales and none of the data;
    // said only once the rest has worked, so that it never comes before an
    // error as if it were the cause
    const bool suggestAuto = applied.layout == Layout::None && (namesNone || little) && logHasCurves;

    // what the template did with its curves matters only when it is shown
    if (applied.layout == Layout::None && !bindingRemark.isEmpty()) notes.remarks << bindingRemark;

    if (applied.hasDepthWindow && !view.SetDepthWindow(applied.start, applied.end)) {
        error = QString("%1: the plot has no depth axis for --start and --end").arg(applied.input);
        return false;
    }
    if (applied.hasDepthWindow) {
        const QString outside = WindowOutsideLog(view, applied.start, applied.end);
        const QString said = applied.input + QStringLiteral(": ") + outside;
        if (!outside.isEmpty())
            notes.Remark(said, said + WindowText(QT_TRANSLATE_NOOP(
                                          "ViewOpener", "; View › Whole Log shows the whole log")));
    }
    QString shortLog;
    if (!FitShortWindow(view, applied, shortLog, error)) {
        // the scale is the plot file's
        error = plotFile + QStringLiteral(": ") + error;
        return false;
    }
    if (!shortLog.isEmpty()) notes.remarks << applied.input + QStringLiteral(": ") + shortLog;
    // the layout fits its depth grid to the scale, so the scale comes first
    if (!ApplyScale(view, applied, error) || !ApplyRatio(view, applied, notes, error) ||
        !ApplyLayout(view, applied, files, error)) {
        error = applied.input + QStringLiteral(": ") + error;
        return false;
    }
    // grids that would overprint or show no numbered line at the scale now
    // in use get steps that read; the automatic layout chooses its own
    const int grids = applied.layout == Layout::Auto ? TelvanChooseGrids : TelvanFitGrids;
    if (!files.FitToLog(view.GetPlotNode(), grids, remark, error)) return false;
    if (!remark.isEmpty())
        notes.remarks << (applied.layout == Layout::Auto ? applied.input : plotFile) + QStringLiteral(": ") +
                             remark;
    if (PlotAccess* plot = view.Plot()) plot->SetCurveUnits(applied.curveUnits);
    view.PlotChanged();
    if (applied.zoom != 100 && !ApplyZoom(view, applied.zoom, error)) {
        error = applied.input + QStringLiteral(": ") + error;
        return false;
    }
    if (suggestAuto) {
        notes.Remark(plotFile + QStringLiteral(": ") + FoundOfTheLog(binding, namesNone) +
                         (namesNone ? QStringLiteral("; use --layout auto to lay the plot out from them")
                                    : QStringLiteral("; use --layout auto to lay the plot out from the log's "
                                                     "curves")),
                     SuggestionInWindow(binding, namesNone, plotFile));
    }
    return true;
}

bool RatioApplies(const PlotAccess& plot, const std::string& indexUnit, OpenNotes& notes, QString& error)
{
    if (plot.IsDrawByTime()) {
        error = QStringLiteral("the plot is drawn by time; a paper ratio needs a depth");
        return false;
    }
    // a warning, not a remark: when the ratio then fails, or the output
    // it makes, the guess is the likeliest cause and must be read with it
    if (!DepthUnitOf(indexUnit))
        notes.warnings << (indexUnit.empty()
                               ? QStringLiteral("the depth has no unit")
                               : QString("the depth unit '%1' is no unit of length the program knows")
                                     .arg(FileText(ShortQuote(indexUnit)))) +
                              QStringLiteral("; the ratio takes it as metres");
    return true;
}

bool RatioHeightFits(const PlotAccess& plot, double scale, double n, QString& error)
{
    const double height = plot.WindowHeight(scale);
    if (std::isfinite(height) && height <= kMaxPlotHeight) return true;
    error = QString("at %1 the depth window would be %2 units high, more than the %3 a plot can be; "
                    "take a larger ratio or a shorter depth window")
                .arg(QString::fromStdString(RatioText(n)))
                .arg(HeightText(height))
                .arg(kMaxPlotHeight);
    return false;
}

QString WindowOutsideLog(CVornView& view, double start, double end)
{
    const PlotAccess* plot = LaidOutPlot(view);
    const CWellLog* log = plot ? plot->Log() : nullptr;
    if (!log || log->GetRowCount() == 0) return {};
    float first = 0;
    float last = 0;
    const bool byTime = plot->IsDrawByTime();
    if (!(byTime ? log->GetTimeRange(first, last) : log->GetDepthRange(first, last))) return {};
    const double lo = std::min(start, end);
    const double hi = std::max(start, end);
    if (hi >= std::min(first, last) && lo <= std::max(first, last)) return {};
    const QString unit = FileText(log->GetHeader().indexUnit);
    return QString(
               "the %1 window %2 to %3 lies outside the log, which runs from %4 to %5%6; the plot is empty")
        .arg(byTime ? QStringLiteral("time") : QStringLiteral("depth"))
        .arg(start)
        .arg(end)
        .arg(static_cast<double>(first))
        .arg(static_cast<double>(last))
        .arg(unit.isEmpty() ? QString() : QLatin1Char(' ') + unit);
}

bool TemplateFindsLittle(const TelvanBinding& binding)
{
    return binding.curves > 0 && binding.withSamples * 2 < binding.curves;
}

QString ViewName(CVornView& view)
{
    return QString::fromUtf8(view.GetName());
}
