/*
 * Gives the tests their paths, small input files, a loaded plug-in, opened views and runs of the
 * program as a child process. Opening a view takes a fixed order: the plug-in through one loader
 * kept for the process, the document, a view on that document, then the options. The view helpers
 * report failure through what they return and leave the assertion to the test.
 */
#include "TestSupport.h"

#include "app/cli/CommandLine.h"
#include "app/open/PluginLoader.h"
#include "app/open/ViewOpener.h"
#include "app/open/WellDocument.h"

#include "view/CVornView.h"

#include "plot/CxLogDrawMgr.h"

#include <QAction>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <gtest/gtest.h>

// The test helper sets these; the trees this binary was built for stand in
// when it is run by hand.
QString BinaryDir()
{
    // The compiled-in path serves when the variable is unset; one set to nothing gives an empty
    // path.
    return qEnvironmentVariable("TELVAN_BINARY_DIR", QStringLiteral(TELVAN_TEST_BINARY_DIR));
}

QString SourceDir()
{
    return qEnvironmentVariable("TELVAN_SOURCE_DIR", QStringLiteral(TELVAN_TEST_SOURCE_DIR));
}

QString ProgramPath()
{
    return BinaryDir() + QStringLiteral("/bin/telvan");
}

QString ExamplePath()
{
    return SourceDir() + QStringLiteral("/examples/KESTREL-1.las");
}

QByteArray SmallLas(const char* well)
{
    // Header and rows must agree: (1002 - 1000) / 0.5 + 1 = 5 rows.
    return QByteArray("~Version Information\n"
                      " VERS.                 2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n"
                      " WRAP.                  NO : ONE LINE PER DEPTH STEP\n"
                      "~Well Information\n"
                      " STRT.M             1000.0 : START DEPTH\n"
                      " STOP.M             1002.0 : STOP DEPTH\n"
                      " STEP.M                0.5 : STEP\n"
                      " NULL.             -999.25 : NULL VALUE\n"
                      " WELL.    ") +
           well +
           QByteArray(" : WELL\n"
                      "~Curve Information\n"
                      " DEPT.M                    : DEPTH\n"
                      " GR  .GAPI                 : GAMMA RAY\n"
                      "~ASCII\n"
                      " 1000.0  50.0\n"
                      " 1000.5  55.0\n"
                      " 1001.0  60.0\n"
                      " 1001.5  65.0\n"
                      " 1002.0  70.0\n");
}

QByteArray SmallPlotXml(const char* curve, const char* title)
{
    // curve and title are pasted into attributes as they are, so a quote or ampersand must come
    // already escaped for XML.
    return QByteArray("<?xml version=\"1.0\"?>\n"
                      "<node class=\"CxLogDrawMgr\" name=\"\" version=\"257\">\n"
                      "  <title name=\"") +
           title +
           QByteArray("\" />\n"
                      "  <grid startPlotDepth=\"1000\" endPlotDepth=\"1100\" />\n"
                      "  <node class=\"CVDisk\" name=\"tracks\">\n"
                      "    <children>\n"
                      "      <node class=\"CxLogTrack\" name=\"\">\n"
                      "        <header rect=\"0,0,300,30\" />\n"
                      "        <children>\n"
                      "          <node class=\"CxLogCurve\" name=\"") +
           curve +
           QByteArray("\">\n"
                      "            <header rect=\"0,0,300,30\" />\n"
                      "            <scale reft=\"0\" right=\"150\" />\n"
                      "            <pen style=\"0\" width=\"3\" color=\"0x000000FF\" />\n"
                      "          </node>\n"
                      "        </children>\n"
                      "      </node>\n"
                      "      <node class=\"CxLogTrack\" name=\"\">\n"
                      "        <header rect=\"0,0,80,30\" />\n"
                      "        <children>\n"
                      "          <node class=\"CxLogDepth\" name=\"DEPTH\" />\n"
                      "        </children>\n"
                      "      </node>\n"
                      "    </children>\n"
                      "  </node>\n"
                      "</node>\n");
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // WriteOnly truncates, so nothing of a longer old file remains; a short write counts as
    // failure.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Entries(const QString& folder)
{
    // Hidden makes a left-over temporary file with a leading dot show up in a test's count.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

int PixelsIn(const QImage& image, int x0, int x1, const QColor& colour, int yTop)
{
    int n = 0;
    // The match is exact, alpha included, so blended edge pixels do not count. x1 may lie beyond
    // the right edge, but x0 and yTop must not be negative.
    for (int y = yTop; y < image.height(); ++y)
        for (int x = x0; x < x1 && x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour ? 1 : 0;
    return n;
}

QImage RasterisePdf(const QString& path, const QString& folder, int dpi, int page)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty()) return QImage();
    const QString prefix = folder + QStringLiteral("/pdf-page") + QString::number(page);
    QProcess p;
    // The same page is first and last, and -singlefile keeps the tool from adding a page number,
    // so the image is prefix plus .png.
    p.start(tool, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(page),
                   QStringLiteral("-l"), QString::number(page), QStringLiteral("-png"),
                   QStringLiteral("-singlefile"), path, prefix});
    // This is also false when the tool cannot start; after a time-out the destructor of p kills
    // it.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QImage();
    return QImage(prefix + QStringLiteral(".png"));
}

namespace {

PluginLoader& TestPlugin(QString& error)
{
    // The statics make Load run once, and a failure is kept as well, not tried again. loader and
    // cause must be declared before loaded, whose initialiser uses both.
    static PluginLoader loader;
    static QString cause;
    static const bool loaded =
        loader.Load(PluginLoader::CandidatePaths(BinaryDir() + QStringLiteral("/bin")), cause);
    error = loaded ? QString() : cause;
    return loader;
}

} // namespace

bool EnsurePluginLoaded(QString& error)
{
    return !TestPlugin(error).LoadedPath().isEmpty();
}

const PlotFiles& LoadedPlotFiles()
{
    QString error;
    // The cause is dropped here, so a caller that has to report it calls EnsurePluginLoaded first.
    return TestPlugin(error).Files();
}

// Defined here because deleting through unique_ptr needs the complete WellDocument and CVornView,
// which the header merely declares.
ExampleView::ExampleView() = default;
ExampleView::ExampleView(ExampleView&&) noexcept = default;
ExampleView::~ExampleView()
{
    view.reset(); // before the document it shows
}

bool OpenExampleView(ExampleView& out, const char* templateFile, int zoom, int height, double start,
                     double end, QString& error)
{
    if (!EnsurePluginLoaded(error)) return false;
    // out should come in empty: this assignment frees an earlier document, which an earlier view
    // would still be showing.
    out.doc = WellDocument::Load(ExamplePath(), error);
    if (!out.doc) return false;
    OpenNotes notes;
    out.view = OpenPlotView(*out.doc, LoadedPlotFiles(), notes, error);
    if (!out.view) return false;
    Options options;
    options.command = Command::Render;
    options.input = ExamplePath();
    options.zoom = zoom;
    options.height = height;
    if (start < end) {
        options.hasDepthWindow = true;
        options.start = start;
        options.end = end;
    }
    if (templateFile && QDir::isAbsolutePath(QString::fromUtf8(templateFile)))
        options.templatePath = QString::fromUtf8(templateFile);
    else if (templateFile)
        options.templatePath = SourceDir() + QStringLiteral("/examples/") + QString::fromUtf8(templateFile);
    else
        options.layout = Layout::Auto;
    return ApplyViewOptions(*out.view, options, LoadedPlotFiles(), notes, error);
}

CSize ExpectedTotal(const Options& options)
{
    QString error;
    // Each stage has its own size, so a mismatch printed as -2 x -2 points to the document, -1 to
    // the plug-in and -3 to the view or its options.
    if (!EnsurePluginLoaded(error)) return CSize(-1, -1);
    auto doc = WellDocument::Load(options.input, error);
    if (!doc) return CSize(-2, -2);
    OpenNotes notes;
    // Declared after doc, view is destroyed before it on the way out.
    auto view = OpenPlotView(*doc, LoadedPlotFiles(), notes, error);
    if (!view || !ApplyViewOptions(*view, options, LoadedPlotFiles(), notes, error)) return CSize(-3, -3);
    return view->GetTotalSize();
}

QStringList RunResult::ErrLines() const
{
    // Skipping empty parts also drops the one after the final newline: "a\n\nb\n" gives two lines.
    return QString::fromUtf8(err).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

std::ostream& operator<<(std::ostream& os, const RunResult& r)
{
    return os << "exit " << r.exitCode << (r.finished ? "" : " (killed)")
              << "\nstdout: " << r.out.toStdString() << "\nstderr: " << r.err.toStdString();
}

RunResult RunProgram(const QString& program, const QStringList& args, const char* lang)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LANGUAGE, LC_ALL and LC_MESSAGES outrank LANG, so lang would have no effect if they stayed.
    for (const char* name :
         {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(name));
    if (lang) env.insert(QStringLiteral("LANG"), QString::fromLatin1(lang));
    process.setProcessEnvironment(env);
    process.start(program, args);
    RunResult run;
    // A program that could not be started gives false too, so look at finished before exitCode.
    run.finished = process.waitForFinished(120000);
    if (!run.finished) {
        process.kill();
        // The second wait lets the killed process end before its status and output are read.
        process.waitForFinished();
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

RunResult RunTelvan(const QStringList& args, const char* lang)
{
    return RunProgram(ProgramPath(), args, lang);
}

QAction* ActionOf(QMainWindow& window, const char* text)
{
    // The whole text is compared, mnemonic ampersand included: "Open" does not find "&Open".
    for (QAction* a : window.findChildren<QAction*>())
        if (a->text() == QString::fromUtf8(text)) return a;
    ADD_FAILURE() << "no action " << text;
    static QAction none;
    return &none;
}

bool EnabledOnShow(QMainWindow& window, const char* text)
{
    QAction* a = ActionOf(window, text);
    // Sending the signal by hand runs the handlers that update a menu's actions, without opening
    // the menu.
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>())
        if (menu->actions().contains(a)) emit menu->aboutToShow();
    return a->isEnabled();
}

CxLogDrawMgr* TracksOf(CVornView* view)
{
    // A view without a plot node gives null as well, since dynamic_cast passes null through.
    return view ? dynamic_cast<CxLogDrawMgr*>(view->GetPlotNode()) : nullptr;
}
