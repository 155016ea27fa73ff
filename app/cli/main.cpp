#include "CommandLine.h"
#include "app/open/OpenTarget.h"
#include "app/open/PluginLoader.h"
#include "app/open/ViewOpener.h"
#include "app/open/WellDocument.h"
#include "app/render/RenderJob.h"
#include "app/window/MainWindow.h"
#include "app/window/ProgramTranslations.h"
#include "app/window/RecentFiles.h"

#include "host/welllog/WellLogInfo.h"
#include "platform/ControlText.h"
#include "view/CVornView.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHashFunctions>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <future>
#include <system_error>
#include <thread>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

void Print(FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// A message of the program, on a line of its own. Any message may quote a
// file (a name, a unit, a class): its control characters are escaped, so
// that none reaches the terminal and a NUL does not end the line early.
void Say(const QString& message)
{
    const std::string text = EscapeControls(message.toStdString());
    Print(stderr, QStringLiteral("telvan: ") + QString::fromStdString(text) + QLatin1Char('\n'));
}

int Fail(const QString& message)
{
    Say(message);
    return kExitFailure;
}

// Text for a pipe or a file: a write that fails is reported, so that a
// cut-off listing does not pass for a whole one.
int PrintResult(const QByteArray& text)
{
    if (std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout) !=
            static_cast<size_t>(text.size()) ||
        std::fflush(stdout) != 0)
        return Fail(QStringLiteral("cannot write to standard output: ") +
                    QString::fromLocal8Bit(std::strerror(errno)));
    return 0;
}

// Remarks are advice on a plot that was made: a run that fails shows its
// warnings and its error only.
void PrintNotes(const OpenNotes& notes, bool withRemarks = true)
{
    for (const QString& w : notes.warnings)
        Say(QStringLiteral("warning: ") + w);
    if (!withRemarks) return;
    for (const QString& r : notes.remarks)
        Say(r);
}

// Set while a headless render's platform starts: Qt's remarks on the
// environment then (a missing XDG_RUNTIME_DIR, say) are not the user's.
std::atomic<bool> s_quietStart{false};

// What Qt has to say, in the program's form: a line each, warnings marked
// as the program's own are.
void SayQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (s_quietStart && type != QtCriticalMsg && type != QtFatalMsg) return;
    const QString kind = type == QtWarningMsg ? QStringLiteral("warning: ") : QString();
    for (const QString& line : message.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        Say(kind + line);
}

bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool LoadPlugin(PluginLoader& plugin, QString& error)
{
    return plugin.Load(PluginLoader::CandidatePaths(QCoreApplication::applicationDirPath()), error);
}

/// A log read, or the reason it could not be.
struct ReadLog {
    std::unique_ptr<WellDocument> document;
    QString error;
};

ReadLog ReadDocument(const QString& path, int run)
{
    ReadLog read;
    read.document = WellDocument::Load(path, read.error, run);
    return read;
}

// The file is read before the plug-in is loaded, so that a bad file is
// reported as such whatever the state of the installation. A read begun
// already is waited for.
std::unique_ptr<WellDocument> LoadDocument(const Options& options, PluginLoader& plugin, QString& error,
                                           std::future<ReadLog>* begun = nullptr)
{
    ReadLog read = begun && begun->valid() ? begun->get() : ReadDocument(options.input, options.run);
    auto document = std::move(read.document);
    error = read.error;
    if (!document) return nullptr;
    for (const LoadMessage& w : document->Warnings())
        Say(QStringLiteral("warning: ") + QString::fromStdString(w.Format()));
    if (!LoadPlugin(plugin, error)) return nullptr;
    return document;
}

bool IsStandardOutput(const QString& output)
{
    return output == QLatin1String("-");
}

// Binary output on a terminal would only garble it.
QString BinaryToTerminal(const QString& output, const char* what, const char* textForm)
{
    if (!IsStandardOutput(output) || !::isatty(STDOUT_FILENO)) return {};
    return QString("standard output is a terminal: will not write %1 to it (redirect it to a file or a pipe, "
                   "or use --format %2)")
        .arg(QLatin1String(what), QLatin1String(textForm));
}

/// Why a render must not start, or nothing.
QString RenderRefusal(const Options& options)
{
    if (options.format != OutputFormat::Svg) {
        const QString refusal =
            BinaryToTerminal(options.output, options.format == OutputFormat::Png ? "a PNG" : "a PDF", "svg");
        if (!refusal.isEmpty()) return refusal;
    }
    // "-" is standard output, never a file of that name
    const bool toFile = !IsStandardOutput(options.output);
    if (toFile && RenderJob::SameFile(options.output, options.input))
        return options.output + QStringLiteral(": will not write over the well log being read");
    if (toFile && RenderJob::SameFile(options.output, options.templatePath))
        return options.output + QStringLiteral(": will not write over the template being read");
    return {};
}

// A saved plot given in place of a log stands for the log it remembers,
// laid out by the plot; options are changed to say so. False, with the
// cause (which log, and what to do), when the plot's log is not to be had.
bool OpenPlotsLog(Options& options, PluginLoader& plugin, OpenTarget& target, QString& error,
                  bool window = true)
{
    // without the plug-in nothing can tell; the log reader then speaks
    QString pluginError;
    if (!LoadPlugin(plugin, pluginError)) return true;
    if (!ResolveOpenTarget(options.input, plugin.Files(), target, error)) return false;
    if (!target.IsPlot()) return true;
    if (target.log.isEmpty()) {
        error = window ? target.missingLog : target.missingLogForCommand;
        return false;
    }
    options.input = target.log;
    // a template given as well lays the log out instead, and the plot file
    // is then no file that Save would write over
    if (options.templatePath.isEmpty())
        options.templatePath = target.plot;
    else
        target.plot.clear();
    return true;
}

int Render(const Options& asked, std::future<ReadLog>& begun)
{
    if (const QString refusal = RenderRefusal(asked); !refusal.isEmpty()) return Fail(refusal);
    Options options = asked;
    {
        // a saved plot renders its log with its layout; the read begun took
        // the plot for a log, and is not waited for
        PluginLoader probe;
        OpenTarget target;
        QString cause;
        if (!OpenPlotsLog(options, probe, target, cause, false)) return Fail(cause);
        if (options.input != asked.input) {
            if (begun.valid()) begun.wait();
            begun = std::future<ReadLog>();
            if (const QString refusal = RenderRefusal(options); !refusal.isEmpty()) return Fail(refusal);
        }
    }
    // The system's fonts are looked up while the log is read: each takes a
    // while, and nothing needs the fonts before the plot is laid out.
    std::jthread fonts([] { QFontDatabase::families(); });
    PluginLoader plugin;
    QString error;
    auto document = LoadDocument(options, plugin, error, &begun);
    if (!document) return Fail(error);
    fonts.join();
    OpenNotes notes;
    std::unique_ptr<CVornView> view = OpenPlotView(*document, plugin.Files(), notes, error);
    const bool ready = view && ApplyViewOptions(*view, options, plugin.Files(), notes, error);
    if (!ready) {
        PrintNotes(notes, false);
        return Fail(error);
    }
    RenderJob job(*view, options.format, options.print);
    if (!job.WriteTo(options.output, error)) {
        PrintNotes(notes, false);
        return Fail(error);
    }
    PrintNotes(notes);
    for (const QString& r : job.Remarks())
        Say(options.output + QStringLiteral(": ") + r);
    return 0;
}

// The plot bytes a layout writes to standard output: saved through the
// plug-in, as a file would be, into a folder of its own, and read back.
bool LayoutBytes(CVornView& view, const PluginLoader& plugin, const Options& options, const QString& log,
                 QByteArray& bytes, QString& error)
{
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        error = QStringLiteral("cannot make a folder for the plot to write to standard output: ") +
                folder.errorString();
        return false;
    }
    const QString path = folder.filePath(options.plotForm == PlotForm::Xml ? QStringLiteral("plot.xml")
                                                                           : QStringLiteral("plot.tplt"));
    if (!plugin.Files().SavePlot(view.GetPlotNode(), path, options.plotForm, log, error)) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    bytes = file.readAll();
    return true;
}

// The plot that render would draw of the log, as a plot file: the XML form
// remembers the log, by its absolute path, so that opening the plot opens
// it too (relative when the plot lies beside it or above).
int WriteLayout(const Options& asked)
{
    const bool toStandardOutput = IsStandardOutput(asked.output);
    if (toStandardOutput && asked.plotForm == PlotForm::Binary) {
        const QString refusal = BinaryToTerminal(asked.output, "a binary template", "xml");
        if (!refusal.isEmpty()) return Fail(refusal);
    }
    Options options = asked;
    PluginLoader plugin;
    QString error;
    OpenTarget target;
    if (!OpenPlotsLog(options, plugin, target, error, false)) return Fail(error);
    if (!toStandardOutput && RenderJob::SameFile(options.output, options.input))
        return Fail(options.output + QStringLiteral(": will not write over the well log being read"));
    if (!toStandardOutput && RenderJob::SameFile(options.output, options.templatePath))
        return Fail(options.output + QStringLiteral(": will not write over the template being read"));
    auto document = LoadDocument(options, plugin, error);
    if (!document) return Fail(error);
    OpenNotes notes;
    std::unique_ptr<CVornView> view = OpenPlotView(*document, plugin.Files(), notes, error);
    if (!view || !ApplyViewOptions(*view, options, plugin.Files(), notes, error)) {
        PrintNotes(notes, false);
        return Fail(error);
    }
    const QString log = QFileInfo(document->Path()).absoluteFilePath();
    if (toStandardOutput) {
        QByteArray bytes;
        if (!LayoutBytes(*view, plugin, options, log, bytes, error)) {
            PrintNotes(notes, false);
            return Fail(error);
        }
        PrintNotes(notes);
        return PrintResult(bytes);
    }
    if (!plugin.Files().SavePlot(view->GetPlotNode(), options.output, options.plotForm, log, error)) {
        PrintNotes(notes, false);
        return Fail(error);
    }
    PrintNotes(notes);
    return 0;
}

int View(const Options& asked)
{
    PluginLoader plugin;
    QString error;
    Options options = asked;
    OpenTarget target;
    std::unique_ptr<WellDocument> document;
    if (OpenPlotsLog(options, plugin, target, error)) document = LoadDocument(options, plugin, error);
    if (!document) {
        Say(error);
        // the window says why too, and File › Open can take another file;
        // without the plug-in there is no window to speak of
        QString pluginError;
        if (!LoadPlugin(plugin, pluginError)) return kExitFailure;
    }
    MainWindow window(plugin.Files());
    bool shown = false;
    if (document) {
        shown = window.ShowDocument(std::move(document), options, error);
        if (shown) {
            PrintNotes(window.Notes());
            window.SetPlotFile(target.plot);
            RecentFiles::Add(asked.input);
        } else {
            Say(error);
        }
    }
    // a saved plot whose log is missing: its layout alone, and the window
    // says which log and what to do (the message is said above too)
    const bool layoutAlone =
        !document && target.IsPlot() && target.log.isEmpty() && window.OpenFile(asked.input, asked, error);
    if (!shown && !layoutAlone) window.ReportOpenFailure(error);
    window.resize(window.FittingSize());
    window.show();
    // once the window is up, so that the box has it to sit on
    QTimer::singleShot(0, &window, &MainWindow::ShowWarnings);
    const int code = QApplication::exec();
    // the file asked for was never shown, whatever was opened after; a
    // plot shown without its log was not shown whole
    return shown ? code : kExitFailure;
}

int Info(const Options& options)
{
    QString error;
    const auto document = WellDocument::Load(options.input, error, options.run);
    if (!document) return Fail(error);
    const std::string text = FormatWellLogInfo(*document->Log());
    return PrintResult(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

int ConvertTemplate(const Options& options)
{
    PluginLoader plugin;
    QString error;
    if (IsStandardOutput(options.output)) {
        // the command line asks for the form: there is no extension to tell it by
        if (options.plotForm == PlotForm::Binary) {
            const QString refusal = BinaryToTerminal(options.output, "a binary template", "xml");
            if (!refusal.isEmpty()) return Fail(refusal);
        }
        QByteArray bytes;
        if (!LoadPlugin(plugin, error) ||
            !plugin.Files().ConvertToBytes(options.input, options.plotForm, bytes, error))
            return Fail(error);
        return PrintResult(bytes);
    }
    if (RenderJob::SameFile(options.output, options.input))
        return Fail(options.output + QStringLiteral(": will not write over the plot being read"));
    if (!LoadPlugin(plugin, error) ||
        !plugin.Files().Convert(options.input, options.output, options.plotForm, error))
        return Fail(error);
    return 0;
}

int ShowTemplate(const Options& options)
{
    PluginLoader plugin;
    QString error;
    QString text;
    if (!LoadPlugin(plugin, error) || !plugin.Files().Describe(options.input, text, error))
        return Fail(error);
    return PrintResult(text.toUtf8());
}

} // namespace

int main(int argc, char* argv[])
{
    // A reproducible build asks for the same bytes from the same input: the
    // PDF writer keeps its fonts in hashes, whose order follows the seed.
    if (RenderJob::SourceDateEpoch()) QHashSeed::setDeterministicGlobalSeed();
    qInstallMessageHandler(SayQtMessage);
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    const ParseResult parsed = ParseCommandLine(args);
    switch (parsed.status) {
    case ParseResult::Status::Help:
        Print(stdout, HelpText());
        return 0;
    case ParseResult::Status::Version:
        Print(stdout, VersionText());
        return 0;
    case ParseResult::Status::UsageError:
        Say(parsed.message);
        Print(stderr, UsageText() + QStringLiteral("Try 'telvan --help' for more.\n"));
        return kExitUsage;
    case ParseResult::Status::FileError:
        return Fail(parsed.message);
    case ParseResult::Status::Run:
        break;
    }
    const Options& options = parsed.options;
    switch (options.command) {
    case Command::Info:
        return Info(options);
    case Command::TemplateConvert:
    case Command::TemplateShow: {
        // the plug-in is found beside the program; nothing is drawn
        QCoreApplication app(argc, argv);
        return options.command == Command::TemplateConvert ? ConvertTemplate(options) : ShowTemplate(options);
    }
    case Command::View:
    case Command::Render:
    case Command::Layout:
        break;
    }

    const bool headless = options.command == Command::Render || options.command == Command::Layout;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (headless) {
            // a render draws into files only, and a layout draws nothing: no
            // display is needed or used
            qputenv("QT_QPA_PLATFORM", "offscreen");
        } else if (!HasDisplay()) {
            return Fail(
                QStringLiteral("cannot open a window: no display (set DISPLAY or use 'telvan render')"));
        }
    }

    // A render's threads each take big, short-lived buffers (a curve's
    // points, a band's layer); a malloc arena apiece would keep what each
    // used until the end. Two arenas hold less, and the threads seldom meet
    // in them: their allocations are few and large.
#ifdef __GLIBC__
    if (options.command == Command::Render) mallopt(M_ARENA_MAX, 2);
#endif
    // A render reads its log while Qt starts: neither needs the other.
    std::future<ReadLog> begun;
    if (options.command == Command::Render && RenderRefusal(options).isEmpty()) {
        try {
            begun = std::async(std::launch::async, ReadDocument, options.input, options.run);
        } catch (const std::system_error&) {
            // no thread to be had: the log is read when it is needed
        }
    }

    s_quietStart = headless;
    QApplication app(argc, argv);
    s_quietStart = false;
    QApplication::setApplicationName(QStringLiteral("telvan"));
    QApplication::setApplicationVersion(QStringLiteral(TELVAN_VERSION));
    // the window's texts and a heading's labels in the user's language
    InstallProgramTranslations();
    if (options.command == Command::Layout) return WriteLayout(options);
    return options.command == Command::Render ? Render(options, begun) : View(options);
}
