#pragma once
/// @file TestSupport.h
/// Paths and fixtures shared by the program's tests.

#include "platform/CSize.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <ostream>

class CVornView;
class CxLogDrawMgr;
class PlotFiles;
class WellDocument;
class QColor;
class QAction;
class QImage;
class QMainWindow;
struct Options;

/// The build tree (TELVAN_BINARY_DIR) and the source tree (TELVAN_SOURCE_DIR).
QString BinaryDir();
QString SourceDir();
/// The built program and the bundled example well.
QString ProgramPath();
QString ExamplePath();

/// A small LAS 2.0 log of five rows; well is the WELL item's value.
QByteArray SmallLas(const char* well);

/// A plot in the XML form: a track 300 units wide holding one curve named
/// curve (0 to 150, a pure red pen three units wide), then a depth track
/// 80 wide; title is the plot's title and its depth window 1000 to 1100.
/// Nothing else is given, so the rest keeps what the plot it is read into
/// held.
QByteArray SmallPlotXml(const char* curve, const char* title = "");

bool WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);
/// What a folder holds, hidden entries too, without "." and "..".
QStringList Entries(const QString& folder);

/// Pixels of a colour in the columns [x0, x1) of the image, from row yTop down.
int PixelsIn(const QImage& image, int x0, int x1, const QColor& colour, int yTop = 0);
/// One page of a PDF at dpi, through the system's rasteriser (pdftoppm),
/// written into folder; a null image when there is no rasteriser or it fails.
QImage RasterisePdf(const QString& path, const QString& folder, int dpi, int page = 1);

/// The window's action with this text; a test failure and a spare action
/// when there is none.
QAction* ActionOf(QMainWindow& window, const char* text);
/// Whether the action is enabled as its menu shows it when opened.
bool EnabledOnShow(QMainWindow& window, const char* text);

/// Loads the plot plug-in from the build tree once for the process; false
/// with the cause in error.
bool EnsurePluginLoaded(QString& error);
/// The plot-file entry points of that plug-in (loading it first).
const PlotFiles& LoadedPlotFiles();
/// The scroll size the plot view opens at in this process, for the file
/// and the view options of options, as the program would open it; negative
/// when the plug-in, the file or the options fail.
CSize ExpectedTotal(const Options& options);

/// The plot of tracks a view shows, for the tests that look inside it (the
/// tests link the plug-in, so its classes are known here); null when the
/// view shows another kind.
CxLogDrawMgr* TracksOf(CVornView* view);

/// The example well in a plot view, laid out as `render` lays it out: by the
/// template of that name under examples/ (or at that absolute path) or,
/// with none, automatically; at
/// the zoom, the height (0: the program's own) and, when start < end, the
/// depth window. The document outlives the view that shows it.
struct ExampleView {
    std::unique_ptr<WellDocument> doc;
    std::unique_ptr<CVornView> view;
    ExampleView();
    ExampleView(ExampleView&&) noexcept;
    ~ExampleView();
};
/// False, with the cause in error, when the plug-in, the file or the
/// options fail.
bool OpenExampleView(ExampleView& out, const char* templateFile, int zoom, int height, double start,
                     double end, QString& error);

/// How a run of the program ended.
struct RunResult {
    bool finished = false;
    int exitCode = -1; ///< -1 when it crashed or was killed
    QByteArray out;
    QByteArray err;
    QStringList ErrLines() const;
};
std::ostream& operator<<(std::ostream& os, const RunResult& r);

/// Runs a program as on a machine without a display: no platform chosen, no
/// X or Wayland; killed after two minutes. Its locale is LANG=lang alone
/// (none when null), whatever the tests run under, so that the texts it
/// writes do not depend on the tester's language.
RunResult RunProgram(const QString& program, const QStringList& args, const char* lang = "C.UTF-8");
/// RunProgram on the built telvan.
RunResult RunTelvan(const QStringList& args, const char* lang = "C.UTF-8");

inline void PrintTo(const CSize& s, std::ostream* os)
{
    *os << s.cx << " x " << s.cy;
}
