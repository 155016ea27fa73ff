#pragma once
/// @file ModuleApi.h
/// The entry points the plug-in exports to hosts that do not link it. A
/// host resolves them by name from the loaded library (the k...Symbol
/// constants) and calls them through the ...Fn pointer types. None of them
/// lets an exception out: each answers false with a message naming the file,
/// the place and the cause.

#include <string>

class CVDFile;
class CVornView;

#define TELVAN_MODULE_API __attribute__((visibility("default")))

/// The stored form a conversion writes.
enum TelvanPlotForm : int {
    TelvanPlotOtherForm = 0, ///< the form the input is not in
    TelvanPlotBinary = 1,
    TelvanPlotXml = 2,
};

/// What TelvanFitPlotToLog fits; the parts may be or-ed together.
enum TelvanFitPart : int {
    TelvanFitCurves = 1,   ///< bind the curves to the log's columns by family, converting units;
                           ///< those that find none are left out
    TelvanFitGrids = 2,    ///< give grids that do not read at the plot's scale fitting steps
    TelvanChooseGrids = 4, ///< choose the grid steps for the scale whatever they were, silently
};

/// What binding a plot's curves to its log found (TelvanBindPlotToLog), for
/// a host that decides whether the plot is worth showing.
struct TelvanBinding {
    int curves = 0;      ///< the plot's curves before, depth tracks aside
    int found = 0;       ///< those that found a column of the log
    int withSamples = 0; ///< of those, the ones whose column holds a sample
};

/// How much of a log TelvanAutoLayoutOf lays out.
enum TelvanLayoutExtent : int {
    TelvanLayoutMain = 0, ///< the main plot: correlation, depth, resistivity, porosity, sonic and PE
    TelvanLayoutFull = 1, ///< every curve, the rest in further tracks
};

extern "C" {

/// Called by the host once the module is loaded and the application object
/// exists; 1 when the module is ready.
TELVAN_MODULE_API int TelvanModuleInit();

/// Reads a plot or template file, binary or XML (told apart by content),
/// into plot, which must be a plot manager (class CxLogDrawMgr) or a curve
/// set (CxLogDrawMgr2) of the file's own class, and lays it out. The plot
/// keeps its attached log and, while it has one, its depth window. On
/// failure the plot is as it was.
TELVAN_MODULE_API bool TelvanLoadPlotInto(CVDFile* plot, const char* path, std::string* error);

/// Reads a plot or template file into a plot view of this module, which
/// shows a plot of tracks or a curve set as the file holds, keeping its log
/// and depth window. On failure the view is as it was.
TELVAN_MODULE_API bool TelvanLoadPlotIntoView(CVornView* view, const char* path, std::string* error);
/// Fits the plot (a plot manager with a log) to its log, by the parts asked
/// for, and lays it out. remark gets one sentence on what was changed for
/// the user, or stays empty. False, with the cause, for a plot that is not a
/// plot manager.
TELVAN_MODULE_API bool TelvanFitPlotToLog(CVDFile* plot, int parts, std::string* remark, std::string* error);

/// Binds the curves of the plot (a plot manager with a log) to the log's
/// columns as TelvanFitCurves does, leaving out those that find none, lays
/// it out and counts into binding what was found. remark as for
/// TelvanFitPlotToLog. A curve set is left as it is and counts nothing.
TELVAN_MODULE_API bool TelvanBindPlotToLog(CVDFile* plot, TelvanBinding* binding, std::string* remark,
                                           std::string* error);

/// Replaces the tracks of the plot (a plot manager with a log) with the
/// automatic layout of its log: the curves by family into their tracks and
/// scales, depth grids chosen for the plot's scale, titled after the well,
/// and laid out. False, with the cause, for a plot that is not a plot
/// manager or has no log; the plot is then as it was.
TELVAN_MODULE_API bool TelvanAutoLayout(CVDFile* plot, std::string* error);

/// TelvanAutoLayout with the extent of the layout: TelvanLayoutMain, the
/// main plot of the usual tracks, as TelvanAutoLayout builds, or
/// TelvanLayoutFull, every curve of the log.
TELVAN_MODULE_API bool TelvanAutoLayoutOf(CVDFile* plot, int extent, std::string* error);

/// Reads a plot file of either form and writes it to out in form,
/// atomically: on failure out is as it was and nothing is left beside it.
TELVAN_MODULE_API bool TelvanConvertPlotFile(const char* in, const char* out, int form, std::string* error);

/// Reads a plot file of either form and gives it in form (binary or XML) as
/// bytes, for a host that writes them itself: to standard output, say.
TELVAN_MODULE_API bool TelvanConvertPlotToBytes(const char* in, int form, std::string* bytes,
                                                std::string* error);

/// The tree of a plot file of either form as indented text, one node a line.
TELVAN_MODULE_API bool TelvanDescribePlotFile(const char* path, std::string* text, std::string* error);

/// The template a new plot view reads when it opens; empty when the
/// plug-in's folder cannot be found.
TELVAN_MODULE_API const char* TelvanDefaultTemplatePath();

/// Writes plot, which must be a plot manager, to path in form (binary or
/// XML), atomically: on failure path is as it was.
TELVAN_MODULE_API bool TelvanSavePlotFile(CVDFile* plot, const char* path, int form, std::string* error);

/// As TelvanSavePlotFile, and the XML form remembers logFile, the file the
/// plot's log was read from (relative to path's folder when it lies there or
/// below), so that opening the plot file can open its log too. The binary
/// form has no place for it. An empty logFile remembers none.
TELVAN_MODULE_API bool TelvanSavePlotWithLog(CVDFile* plot, const char* path, int form, const char* logFile,
                                             std::string* error);

/// Whether path holds a plot (*isPlot), and the log file it remembers, as a
/// path to open (empty when it remembers none: the binary form, a plot saved
/// without its log). False, with the cause, for a plot file that cannot be
/// read; a file that cannot be opened is no plot.
TELVAN_MODULE_API bool TelvanPlotFileLog(const char* path, int* isPlot, std::string* logFile,
                                         std::string* error);
}

using TelvanModuleInitFn = decltype(&TelvanModuleInit);
using TelvanLoadPlotIntoFn = decltype(&TelvanLoadPlotInto);
using TelvanLoadPlotIntoViewFn = decltype(&TelvanLoadPlotIntoView);
using TelvanConvertPlotFileFn = decltype(&TelvanConvertPlotFile);
using TelvanConvertPlotToBytesFn = decltype(&TelvanConvertPlotToBytes);
using TelvanDescribePlotFileFn = decltype(&TelvanDescribePlotFile);
using TelvanDefaultTemplatePathFn = decltype(&TelvanDefaultTemplatePath);
using TelvanSavePlotFileFn = decltype(&TelvanSavePlotFile);
using TelvanSavePlotWithLogFn = decltype(&TelvanSavePlotWithLog);
using TelvanPlotFileLogFn = decltype(&TelvanPlotFileLog);
using TelvanFitPlotToLogFn = decltype(&TelvanFitPlotToLog);
using TelvanAutoLayoutFn = decltype(&TelvanAutoLayout);
using TelvanBindPlotToLogFn = decltype(&TelvanBindPlotToLog);
using TelvanAutoLayoutOfFn = decltype(&TelvanAutoLayoutOf);

inline constexpr const char* kTelvanModuleInitSymbol = "TelvanModuleInit";
inline constexpr const char* kTelvanLoadPlotIntoSymbol = "TelvanLoadPlotInto";
inline constexpr const char* kTelvanLoadPlotIntoViewSymbol = "TelvanLoadPlotIntoView";
inline constexpr const char* kTelvanConvertPlotFileSymbol = "TelvanConvertPlotFile";
inline constexpr const char* kTelvanConvertPlotToBytesSymbol = "TelvanConvertPlotToBytes";
inline constexpr const char* kTelvanDescribePlotFileSymbol = "TelvanDescribePlotFile";
inline constexpr const char* kTelvanDefaultTemplatePathSymbol = "TelvanDefaultTemplatePath";
inline constexpr const char* kTelvanSavePlotFileSymbol = "TelvanSavePlotFile";
inline constexpr const char* kTelvanSavePlotWithLogSymbol = "TelvanSavePlotWithLog";
inline constexpr const char* kTelvanPlotFileLogSymbol = "TelvanPlotFileLog";
inline constexpr const char* kTelvanFitPlotToLogSymbol = "TelvanFitPlotToLog";
inline constexpr const char* kTelvanAutoLayoutSymbol = "TelvanAutoLayout";
inline constexpr const char* kTelvanBindPlotToLogSymbol = "TelvanBindPlotToLog";
inline constexpr const char* kTelvanAutoLayoutOfSymbol = "TelvanAutoLayoutOf";
