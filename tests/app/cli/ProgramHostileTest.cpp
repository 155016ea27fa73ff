// The program against hostile input and outputs that are not regular files:
// header text that would be markup, control characters, pipes and devices as
// outputs and templates, plots too large for any device, reproducible PDF.
#include "tests/app/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <future>
#include <set>
#include <string>

namespace {

// A header whose every text tries to end the markup it lands in, or to
// drive the terminal it is shown on.
constexpr const char* kHostileWell = "</title><script>alert(1)</script><title>\x1b[31m\x07 & \"q\"";

QByteArray HostileLas()
{
    QByteArray las = SmallLas(kHostileWell);
    // a curve and a unit of the same kind
    las.replace(" GR  .GAPI                 : GAMMA RAY\n", " GR  .<b>\x1b                : GAMMA RAY\n"
                                                            " X<i>&.u\x07                 : odd\n");
    las.replace(" 1000.0  50.0\n", " 1000.0  50.0 1\n");
    las.replace(" 1000.5  55.0\n", " 1000.5  55.0 2\n");
    las.replace(" 1001.0  60.0\n", " 1001.0  60.0 3\n");
    las.replace(" 1001.5  65.0\n", " 1001.5  65.0 4\n");
    las.replace(" 1002.0  70.0\n", " 1002.0  70.0 5\n");
    return las;
}

class ProgramHostile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QFileInfo(ProgramPath()).isExecutable()); }
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QTemporaryDir dir;
};

// The elements and attributes QSvgGenerator writes; anything else came from
// the input.
const std::set<std::string> kSvgElements = {"svg",   "title",    "desc",    "defs",  "g",
                                            "path",  "polyline", "polygon", "rect",  "text",
                                            "image", "line",     "ellipse", "circle"};

void ExpectOnlyOurMarkup(const pugi::xml_node& node)
{
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        EXPECT_TRUE(kSvgElements.count(child.name())) << "element <" << child.name() << ">";
        for (const pugi::xml_attribute& a : child.attributes())
            EXPECT_FALSE(std::string(a.name()).starts_with("on")) << "attribute " << a.name();
        ExpectOnlyOurMarkup(child);
    }
}

// What stderr may hold besides errors: a few remarks of ours on the plot,
// never a library's warnings nor any of the output itself.
bool OnlyOurRemarks(const RunResult& run)
{
    const QStringList lines = run.ErrLines();
    return lines.size() < 8 && std::all_of(lines.begin(), lines.end(), [](const QString& line) {
               return line.startsWith(QStringLiteral("telvan: "));
           });
}

TEST_F(ProgramHostile, HeaderTextStaysTextInTheSvg)
{
    // the file name, the template's title and the log's header all reach
    // the drawing or its metadata
    const QString las = Path("w<&>.las");
    ASSERT_TRUE(WriteFile(las, HostileLas()));
    const QString plot = Path("plot.xml");
    ASSERT_TRUE(WriteFile(plot, SmallPlotXml("GR", "&lt;script&gt;x&lt;/script&gt;")));
    for (const QStringList& extra : {QStringList{QStringLiteral("--layout"), QStringLiteral("auto")},
                                     QStringList{QStringLiteral("--template"), plot}}) {
        const QString out = Path("plot.svg");
        const RunResult run =
            RunTelvan(QStringList{QStringLiteral("render"), las, QStringLiteral("-o"), out} + extra);
        ASSERT_EQ(run.exitCode, 0) << run;
        const QByteArray svg = ReadFile(out);
        pugi::xml_document doc;
        const pugi::xml_parse_result parsed =
            doc.load_buffer(svg.constData(), static_cast<size_t>(svg.size()));
        ASSERT_TRUE(parsed) << parsed.description() << " at " << parsed.offset;
        ASSERT_STREQ(doc.document_element().name(), "svg");
        ExpectOnlyOurMarkup(doc);
        const std::string title = doc.document_element().child("title").child_value();
        EXPECT_NE(title.find("<script>"), std::string::npos) << "the title is kept, as text: " << title;
    }
}

TEST_F(ProgramHostile, InfoShowsControlCharactersEscaped)
{
    const QString las = Path("w.las");
    ASSERT_TRUE(WriteFile(las, HostileLas()));
    const RunResult run = RunTelvan({QStringLiteral("info"), las});
    ASSERT_EQ(run.exitCode, 0) << run;
    EXPECT_FALSE(run.out.contains('\x1b')) << run;
    EXPECT_FALSE(run.out.contains('\x07')) << run;
    EXPECT_TRUE(run.out.contains(
        "Well              </title><script>alert(1)</script><title>\\x1B[31m\\x07 & \"q\"\n"))
        << run;
    EXPECT_TRUE(run.out.contains("  GR    <b>\\x1B")) << run;
}

bool HasControls(const QByteArray& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\n') || u == 0x7F;
    });
}

struct QuotingCase {
    const char* name;
    QStringList args;   ///< %1 is the folder
    const char* quoted; ///< what the message or listing says
    bool listing;       ///< on stdout rather than in a message on stderr
};

// A remark on a mnemonic, a warning on the depth unit, an error on a class
// name and a listing of a template's titles all quote the file as the log's
// header is quoted: control characters escaped, the line whole however many
// NULs.
TEST_F(ProgramHostile, MessagesQuoteTheFileWithItsControlsEscaped)
{
    QByteArray las = SmallLas("HERON-2");
    // a gamma ray that the template's GR finds by its unit, and a depth unit
    // of no known length
    las.replace(" GR  .GAPI ", " \x1b[41mGR\x1b[0m.GAPI ");
    las.replace(" DEPT.M    ", " DEPT.\x1b[7mM ");
    ASSERT_TRUE(WriteFile(Path("w.las"), las));
    ASSERT_TRUE(WriteFile(Path("plot.xml"), SmallPlotXml("GR", "\x1b]0;owned\x07")));
    const RunResult convert = RunTelvan(
        {QStringLiteral("template"), QStringLiteral("convert"), Path("plot.xml"), Path("plot.tplt")});
    ASSERT_EQ(convert.exitCode, 0) << convert;
    // the binary form keeps any byte in a class name: a track's class with
    // an escape and a NUL, of the same length
    QByteArray binary = ReadFile(Path("plot.tplt"));
    const qsizetype track = binary.indexOf("CxLogTrack");
    ASSERT_GE(track, 0);
    binary.replace(track, 10, QByteArray("\x1b[1m\0Track", 10));
    ASSERT_TRUE(WriteFile(Path("bad.tplt"), binary));

    const QuotingCase cases[] = {
        {"a_mnemonic_in_the_binding_remark",
         {"render", "%1/w.las", "-o", "%1/x.png", "--template", "%1/plot.xml"},
         "bound GR to \\x1B[41mGR\\x1B[0m",
         false},
        {"the_depth_unit_in_the_ratio_warning",
         {"render", "%1/w.las", "-o", "%1/x.png", "--ratio", "1:200"},
         "the depth unit '\\x1B[7mM' is no unit of length the program knows",
         false},
        {"a_class_name_in_a_template_error",
         {"render", "%1/w.las", "-o", "%1/x.png", "--template", "%1/bad.tplt"},
         "unknown class \"\\x1B[1m\\x00Track\"",
         false},
        {"a_class_name_in_a_conversion_error",
         {"template", "convert", "%1/bad.tplt", "%1/bad.xml"},
         "unknown class \"\\x1B[1m\\x00Track\"",
         false},
        {"a_title_in_the_listing", {"template", "show", "%1/plot.xml"}, "title \"\\x1B]0;owned\\x07\"", true},
    };
    const QString d = dir.path();
    for (const QuotingCase& c : cases) {
        QStringList args;
        for (const QString& a : c.args)
            args << QString(a).replace(QStringLiteral("%1"), d);
        const RunResult run = RunTelvan(args);
        ASSERT_TRUE(run.finished) << c.name;
        const QByteArray& text = c.listing ? run.out : run.err;
        EXPECT_TRUE(text.contains(c.quoted)) << c.name << ": " << run;
        EXPECT_FALSE(HasControls(run.err)) << c.name << ": " << run;
        if (c.listing) {
            EXPECT_FALSE(HasControls(run.out)) << c.name << ": " << run;
        }
        // every message is a whole line
        EXPECT_TRUE(run.err.isEmpty() || run.err.endsWith('\n')) << c.name << ": " << run;
        for (const QString& line : run.ErrLines())
            EXPECT_TRUE(line.startsWith(QStringLiteral("telvan: "))) << c.name << ": " << line.toStdString();
    }
}

// The widest pen a template can hold is wider than Qt draws: drawn as wide
// as it can be, without a word from Qt.
TEST_F(ProgramHostile, APenTooWideForQtDrawsWithoutQtsWarnings)
{
    ASSERT_TRUE(WriteFile(Path("w.las"), SmallLas("HERON-2")));
    QByteArray plot = SmallPlotXml("GR");
    plot.replace("width=\"3\"", "width=\"65535\"");
    ASSERT_TRUE(WriteFile(Path("wide.xml"), plot));
    for (const char* out : {"x.png", "x.svg", "x.pdf"}) {
        const RunResult run = RunTelvan({QStringLiteral("render"), Path("w.las"), QStringLiteral("-o"),
                                         Path(out), QStringLiteral("--template"), Path("wide.xml")});
        ASSERT_EQ(run.exitCode, 0) << out << ": " << run;
        EXPECT_FALSE(run.err.contains("QPen")) << out << ": " << run;
        EXPECT_TRUE(OnlyOurRemarks(run)) << out << ": " << run;
    }
}

// What Qt itself has to say reaches the user in the program's form: here,
// that the platform the environment names does not exist.
TEST_F(ProgramHostile, QtsOwnMessagesComeInTheProgramsForm)
{
    ASSERT_TRUE(WriteFile(Path("w.las"), SmallLas("HERON-2")));
    for (const QStringList& args :
         {QStringList{QStringLiteral("render"), Path("w.las"), QStringLiteral("-o"), Path("x.png")},
          QStringList{QStringLiteral("view"), Path("w.las")}}) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("nonesuch"));
        process.setProcessEnvironment(env);
        process.start(ProgramPath(), args);
        ASSERT_TRUE(process.waitForFinished(120000));
        EXPECT_NE(process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, 0);
        const QStringList lines =
            QString::fromUtf8(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty()) << args[0].toStdString();
        EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("platform plugin")))
            << lines.join(QLatin1Char('\n')).toStdString();
        for (const QString& line : lines)
            EXPECT_TRUE(line.startsWith(QStringLiteral("telvan: ")))
                << args[0].toStdString() << ": " << line.toStdString();
    }
}

TEST_F(ProgramHostile, StandardOutputTakesTheImage)
{
    const QString las = Path("w.las");
    ASSERT_TRUE(WriteFile(las, SmallLas("HERON-2")));
    for (const char* format : {"png", "svg", "pdf"}) {
        const RunResult run =
            RunTelvan({QStringLiteral("render"), las, QStringLiteral("-o"), QStringLiteral("-"),
                       QStringLiteral("--format"), QString::fromUtf8(format)});
        ASSERT_EQ(run.exitCode, 0) << run;
        EXPECT_TRUE(OnlyOurRemarks(run)) << run;
        const QByteArray magic = std::string(format) == "png"   ? QByteArray("\x89PNG\r\n")
                                 : std::string(format) == "svg" ? QByteArray("<?xml")
                                                                : QByteArray("%PDF-");
        EXPECT_TRUE(run.out.startsWith(magic)) << format << ": " << run.out.left(16).toStdString();
    }
    // /dev/stdout is the same stream, and is never replaced by a file
    const RunResult run =
        RunTelvan({QStringLiteral("render"), las, QStringLiteral("-o"), QStringLiteral("/dev/stdout"),
                   QStringLiteral("--format"), QStringLiteral("png")});
    ASSERT_EQ(run.exitCode, 0) << run;
    EXPECT_TRUE(run.out.startsWith("\x89PNG\r\n")) << run;
    EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/stdout")).isFile());
}

// Binary output to "-" when standard output is a terminal is refused before
// any work, and nothing reaches the terminal; text goes to it as asked.
TEST_F(ProgramHostile, BinaryIsNotWrittenToATerminal)
{
    ASSERT_TRUE(WriteFile(Path("w.las"), SmallLas("HERON-2")));
    ASSERT_TRUE(WriteFile(Path("plot.xml"), SmallPlotXml("GR")));
    struct Case {
        QStringList args;
        const char* refusal; ///< the message, or null when the text is written
    };
    const Case cases[] = {
        {{"render", Path("w.las"), "-o", "-", "--format", "png"},
         "telvan: standard output is a terminal: will not write a PNG to it (redirect it to a file or a "
         "pipe, "
         "or use --format svg)"},
        {{"render", Path("w.las"), "-o", "-", "--format", "pdf"},
         "telvan: standard output is a terminal: will not write a PDF to it (redirect it to a file or a "
         "pipe, "
         "or use --format svg)"},
        {{"template", "convert", Path("plot.xml"), "-", "--format", "tplt"},
         "telvan: standard output is a terminal: will not write a binary template to it (redirect it to a "
         "file "
         "or a pipe, or use --format xml)"},
        {{"template", "convert", Path("plot.xml"), "-", "--format", "xml"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(master, 0);
        ASSERT_EQ(::grantpt(master), 0);
        ASSERT_EQ(::unlockpt(master), 0);
        ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QLatin1String(name));
        process.setProcessEnvironment(env);
        process.setStandardOutputFile(QString::fromLocal8Bit(::ptsname(master)));
        process.start(ProgramPath(), c.args);
        // the terminal is read as the program writes, so that it never waits on a full one
        QByteArray shown;
        char buffer[4096];
        const auto drain = [&] {
            for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
                shown.append(buffer, n);
        };
        for (int waited = 0; !process.waitForFinished(50) && waited < 2400; ++waited)
            drain();
        drain();
        ::close(master);
        ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        if (c.refusal) {
            EXPECT_EQ(process.exitCode(), 1) << err.toStdString();
            EXPECT_EQ(err, QString::fromUtf8(c.refusal) + QLatin1Char('\n'));
            EXPECT_TRUE(shown.isEmpty()) << shown.size() << " bytes on the terminal";
        } else {
            EXPECT_EQ(process.exitCode(), 0) << err.toStdString();
            EXPECT_TRUE(shown.contains("<?xml")) << shown.left(64).toStdString();
        }
    }
}

TEST_F(ProgramHostile, APipeAsTheOutputIsWrittenInPlace)
{
    const QString las = Path("w.las");
    ASSERT_TRUE(WriteFile(las, SmallLas("HERON-2")));
    const QString fifo = Path("out.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // the reader opens the pipe as a viewer reading from it would
    auto reader = std::async(std::launch::async, [&] {
        QFile f(fifo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    });
    const RunResult run = RunTelvan({QStringLiteral("render"), las, QStringLiteral("-o"), fifo});
    ASSERT_EQ(run.exitCode, 0) << run;
    const QByteArray got = reader.get();
    EXPECT_TRUE(got.startsWith("\x89PNG\r\n")) << got.size() << " bytes";
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe was replaced";
    const QStringList all =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_EQ(all.size(), 2) << all.join(' ').toStdString();
}

TEST_F(ProgramHostile, ADanglingLinkIsRefused)
{
    const QString las = Path("w.las");
    ASSERT_TRUE(WriteFile(las, SmallLas("HERON-2")));
    const QString link = Path("out.png");
    ASSERT_TRUE(QFile::link(Path("gone/plot.png"), link));
    const RunResult run = RunTelvan({QStringLiteral("render"), las, QStringLiteral("-o"), link});
    EXPECT_EQ(run.exitCode, 1) << run;
    EXPECT_EQ(
        run.ErrLines(),
        QStringList{QStringLiteral("telvan: ") + link +
                    QStringLiteral(": cannot write: it is a symbolic link to a file that does not exist")});
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST_F(ProgramHostile, TemplatesThatAreNoRegularFileAreRefusedAtOnce)
{
    const QString las = Path("w.las");
    ASSERT_TRUE(WriteFile(las, SmallLas("HERON-2")));
    const QString fifo = Path("plot.tplt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& plot : {fifo, QStringLiteral("/dev/zero")}) {
        const QString cause = plot + QStringLiteral(": cannot read: not a regular file");
        const RunResult show = RunTelvan({QStringLiteral("template"), QStringLiteral("show"), plot});
        ASSERT_TRUE(show.finished);
        EXPECT_EQ(show.exitCode, 1) << show;
        EXPECT_EQ(show.ErrLines(), QStringList{QStringLiteral("telvan: ") + cause}) << show;
        const RunResult render = RunTelvan({QStringLiteral("render"), las, QStringLiteral("-o"),
                                            Path("x.png"), QStringLiteral("--template"), plot});
        ASSERT_TRUE(render.finished);
        EXPECT_EQ(render.exitCode, 1) << render;
        EXPECT_EQ(render.ErrLines(), QStringList{QStringLiteral("telvan: ") + cause}) << render;
    }
}

struct MessageCase {
    const char* name;
    QStringList args;   ///< %1 is the folder
    const char* expect; ///< a line of stderr, or how it starts; %1 the folder
    bool alone;         ///< the line is all of stderr
};

TEST_F(ProgramHostile, MessagesNameTheFileAndTheCause)
{
    const QString las = Path("w.las");
    ASSERT_TRUE(WriteFile(las, SmallLas("HERON-2")));
    const QString xyz = Path("xyz.xml");
    ASSERT_TRUE(WriteFile(xyz, SmallPlotXml("XYZ")));
    const QString d = dir.path();
    const MessageCase cases[] = {
        {"a_well_log_as_template",
         {"render", "%1/w.las", "-o", "%1/x.png", "--template", "%1/w.las"},
         "telvan: %1/w.las (offset 0): not a plot file: it holds text",
         true},
        {"a_well_log_as_plot_file",
         {"template", "show", "%1/w.las"},
         "telvan: %1/w.las (offset 0): not a plot file: it holds text",
         true},
        // the advice on --layout auto is for a plot that was made, not one
        // that failed for another reason
        {"no_advice_before_an_error",
         {"render", "%1/w.las", "-o", "%1/x.png", "--template", "%1/xyz.xml", "--scale", "1e-30"},
         "telvan: %1/x.png: the plot is too large to draw (",
         true},
        {"advice_once_the_plot_is_made",
         {"render", "%1/w.las", "-o", "%1/x.png", "--template", "%1/xyz.xml"},
         "telvan: %1/xyz.xml: names none of the log's curves; use --layout auto to lay the plot out from "
         "them",
         false},
    };
    for (const MessageCase& c : cases) {
        QStringList args;
        for (const QString& a : c.args)
            args << QString(a).replace(QStringLiteral("%1"), d);
        const RunResult run = RunTelvan(args);
        ASSERT_TRUE(run.finished) << c.name;
        const QString expect = QString::fromUtf8(c.expect).arg(d);
        const QStringList lines = run.ErrLines();
        if (c.alone) {
            ASSERT_EQ(lines.size(), 1) << c.name << ": " << run;
            EXPECT_TRUE(lines[0].startsWith(expect)) << c.name << ": " << run;
        } else {
            // other remarks on the plot may come with it, this one once
            EXPECT_EQ(lines.count(expect), 1) << c.name << ": " << run;
        }
    }
}

// Depths or scales that put the plot beyond 2^31 pixels: refused with the
// cause and exit 1, never a negative size or a wrapped coordinate (the
// sanitizer build runs these too).
TEST_F(ProgramHostile, APlotTooLargeForAnyDeviceIsRefused)
{
    const QString las = Path("w.las");
    ASSERT_TRUE(WriteFile(las, SmallLas("HERON-2")));
    QByteArray deepRows = SmallLas("HERON-2");
    deepRows.replace(" 1002.0  70.0\n", " 4294967296  70.0\n");
    const QString deep = Path("deep.las");
    ASSERT_TRUE(WriteFile(deep, deepRows));
    // each names its scale: a window left to the program is drawn at a
    // scale that fits it
    const QStringList cases[] = {
        {deep, QStringLiteral("--scale"), QStringLiteral("200")},
        {las, QStringLiteral("--start"), QStringLiteral("0"), QStringLiteral("--end"), QStringLiteral("1e9"),
         QStringLiteral("--scale"), QStringLiteral("200")},
        {las, QStringLiteral("--scale"), QStringLiteral("1e-30")},
    };
    for (const QStringList& c : cases) {
        for (const char* format : {"png", "pdf"}) {
            const QString out = Path("x.") + QString::fromUtf8(format);
            const RunResult run = RunTelvan(
                QStringList{QStringLiteral("render")} + c +
                QStringList{QStringLiteral("-o"), out, QStringLiteral("--layout"), QStringLiteral("auto")});
            ASSERT_TRUE(run.finished) << run;
            EXPECT_EQ(run.exitCode, 1) << c.join(' ').toStdString() << ": " << run;
            EXPECT_TRUE(run.err.contains(": the plot is too large to draw (")) << run;
            EXPECT_FALSE(QString::fromUtf8(run.err).contains(QRegularExpression(QStringLiteral("x -[0-9]"))))
                << "a negative size: " << run;
            EXPECT_FALSE(QFileInfo::exists(out));
        }
    }
    // fitted to a height, the deep log is drawn
    const RunResult fitted = RunTelvan({QStringLiteral("render"), deep, QStringLiteral("-o"), Path("fit.png"),
                                        QStringLiteral("--height"), QStringLiteral("1000")});
    EXPECT_EQ(fitted.exitCode, 0) << fitted;
    EXPECT_TRUE(QFileInfo(Path("fit.png")).size() > 0);
}

// A plot file's depth scale that can draw no window (not a positive
// number, or one unit of depth taller than a height can be counted) is
// refused with the file named, before a height is rounded from it; a window
// too tall at a sound scale is still drawn at one that fits, and said in
// figures that are the true ones.
TEST_F(ProgramHostile, ADepthScaleNoPlotCanBeDrawnAtIsRefused)
{
    ASSERT_TRUE(WriteFile(Path("w.las"), SmallLas("HERON-2")));
    const struct {
        const char* scale; ///< as the plot file holds it
        const char* cause;
    } refused[] = {
        {"2.29589e-38",
         "the depth scale 2.29589e-38 is too fine to draw at: one unit of depth would be 4.36e+40 "
         "units high, more than the 2147483647 a plot can count"},
        {"1e-7", "the depth scale 1e-07 is too fine to draw at"},
        {"0", "the depth scale 0 is not a finite positive number"},
        {"-5", "the depth scale -5 is not a finite positive number"},
        {"nan", "the depth scale nan is not a finite positive number"},
        {"inf", "the depth scale inf is not a finite positive number"},
    };
    // the template names the log's curve, or none of them, and the layout is
    // the template's or the automatic one
    for (const char* curve : {"GR", "XX"}) {
        for (const auto& c : refused) {
            const QString plot = Path("plot.xml");
            QByteArray xml = SmallPlotXml(curve);
            xml.replace("<grid ", QByteArray("<grid scale=\"") + c.scale + "\" ");
            ASSERT_TRUE(WriteFile(plot, xml));
            for (const bool automatic : {false, true}) {
                SCOPED_TRACE(std::string(curve) + " " + c.scale + (automatic ? " auto" : ""));
                QStringList args{QStringLiteral("render"), Path("w.las"), QStringLiteral("--template"), plot};
                args << QStringLiteral("-o") << Path("x.png");
                if (automatic) args << QStringLiteral("--layout") << QStringLiteral("auto");
                const RunResult run = RunTelvan(args);
                EXPECT_EQ(run.exitCode, 1) << run;
                ASSERT_FALSE(run.ErrLines().isEmpty()) << run;
                EXPECT_TRUE(run.ErrLines().constLast().startsWith(
                    QStringLiteral("telvan: ") + plot + QStringLiteral(": ") + QLatin1String(c.cause)))
                    << run;
                EXPECT_FALSE(QFileInfo::exists(Path("x.png")));
                // the user's own scale replaces it
                const RunResult scaled =
                    RunTelvan(args + QStringList{QStringLiteral("--scale"), QStringLiteral("50")});
                EXPECT_EQ(scaled.exitCode, 0) << scaled;
                QFile::remove(Path("x.png"));
            }
        }
    }

    // a window taller than a height can be counted at a fine but sound
    // scale (the float nearest 1e-5), and a log longer than a whole number
    // of units holds at the default template's
    QByteArray deepRows = SmallLas("HERON-2");
    deepRows.replace(" 1002.0  70.0\n", " 4294967296  70.0\n 1e30  75.0\n");
    ASSERT_TRUE(WriteFile(Path("deep.las"), deepRows));
    // and one whose every fitting scale is past a float's range
    QByteArray wideRows = SmallLas("HERON-2");
    wideRows.replace(" 1000.0  50.0\n", " -3e38  50.0\n").replace(" 1002.0  70.0\n", " 3e38  70.0\n");
    ASSERT_TRUE(WriteFile(Path("wide.las"), wideRows));
    ASSERT_TRUE(WriteFile(Path("fine.xml"),
                          QByteArray(SmallPlotXml("GR")).replace("<grid ", "<grid scale=\"1e-5\" ")));
    const struct {
        QStringList args;
        const char* remark;
    } drawn[] = {
        {{Path("w.las"), QStringLiteral("--template"), Path("fine.xml"), QStringLiteral("--start"),
          QStringLiteral("1000"), QStringLiteral("--end"), QStringLiteral("1100")},
         "the window of 100 would be 10000000253 units high at scale 1e-05; it is drawn at scale 5"},
        {{Path("deep.las")},
         "the window of 1e+30 would be 5e+30 units high at scale 200; it is drawn at scale 5e+28"},
        {{Path("wide.las")},
         "the window of 6e+38 would be 3e+39 units high at scale 200; it is drawn at scale 5e+37"},
    };
    for (const auto& c : drawn) {
        const RunResult run = RunTelvan(QStringList{QStringLiteral("render")} + c.args +
                                        QStringList{QStringLiteral("-o"), Path("y.png")});
        EXPECT_EQ(run.exitCode, 0) << run;
        EXPECT_TRUE(run.err.contains(c.remark)) << run;
        EXPECT_FALSE(run.err.contains("-9223372036854775808")) << run;
    }
    const RunResult fitted = RunTelvan({QStringLiteral("render"), Path("wide.las"), QStringLiteral("-o"),
                                        Path("y.png"), QStringLiteral("--height"), QStringLiteral("1")});
    EXPECT_EQ(fitted.exitCode, 1) << fitted;
    EXPECT_TRUE(
        fitted.err.contains("the depth window of 6e+38 has no depth scale a plot can keep for --height 1"))
        << fitted;
}

TEST_F(ProgramHostile, AVeryLongHeaderValueIsDrawnCut)
{
    const QString las = Path("long.las");
    ASSERT_TRUE(WriteFile(las, SmallLas(QByteArray(10 << 20, 'W').constData())));
    const RunResult run = RunTelvan({QStringLiteral("render"), las, QStringLiteral("-o"), Path("x.svg")});
    ASSERT_EQ(run.exitCode, 0) << run;
    // no flood of warnings from the text engine
    EXPECT_TRUE(OnlyOurRemarks(run)) << run.err.left(400).toStdString();
    const QByteArray svg = ReadFile(Path("x.svg"));
    EXPECT_LT(svg.size(), 1 << 20);
    EXPECT_TRUE(svg.contains(QByteArray(100, 'W') + "\xE2\x80\xA6")) << "cut with an ellipsis";
}

TEST_F(ProgramHostile, TwoPdfRunsGiveTheSameBytesUnderSourceDateEpoch)
{
    const QString las = Path("w.las");
    ASSERT_TRUE(WriteFile(las, HostileLas()));
    qputenv("SOURCE_DATE_EPOCH", "1700000000");
    QByteArray first;
    for (const char* name : {"a.pdf", "b.pdf"}) {
        const RunResult run = RunTelvan({QStringLiteral("render"), las, QStringLiteral("-o"), Path(name),
                                         QStringLiteral("--layout"), QStringLiteral("auto")});
        ASSERT_EQ(run.exitCode, 0) << run;
        const QByteArray pdf = ReadFile(Path(name));
        if (first.isEmpty()) {
            first = pdf;
            // a second apart at least, so that the clock would show
            QThread::sleep(1);
        } else {
            EXPECT_TRUE(pdf == first) << "the PDFs differ";
        }
    }
    qunsetenv("SOURCE_DATE_EPOCH");
    EXPECT_TRUE(first.contains("/CreationDate (D:20231114221320Z)"));
}

} // namespace
