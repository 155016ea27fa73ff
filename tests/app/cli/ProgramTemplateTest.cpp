// The program's plot files end to end: render and view with --template, the
// template commands, and a damaged default template, through the built
// binary and the plug-in it loads.
#include "tests/app/TestSupport.h"

#include "app/cli/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/time.h>

#include <ctime>
#include <ostream>
#include <utility>

namespace {

// The colour in which the tests look for the small plot's curve. Neither it nor the green below
// may be used by other parts of the drawings in the columns where the tests expect a count of
// zero.
const QColor kRed(255, 0, 0);
const QColor kGammaRayGreen(0, 140, 0); // the auto layout's gamma ray

// The template of the build tree. The tests read and convert it in place but do not write to it;
// those that need a damaged one work on a copy of the program.
QString DefaultTemplate()
{
    return BinaryDir() + QStringLiteral("/Defaults/WellLog.tplt");
}

// Gives each test its own temporary folder holding just plot.xml. Tests that compare or count the
// folder's entries rely on that start, so a file added in SetUp changes their expected numbers.
class ProgramTemplate : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program and its default template are checked before any run, so an incomplete build
        // fails here with the path and not later as an odd exit code.
        ASSERT_TRUE(QFileInfo(ProgramPath()).isExecutable()) << ProgramPath().toStdString();
        ASSERT_TRUE(QFileInfo(DefaultTemplate()).isFile()) << DefaultTemplate().toStdString();
        ASSERT_TRUE(dir.isValid());
        plotXml = Path("plot.xml");
        ASSERT_TRUE(WriteFile(plotXml, SmallPlotXml("GR")));
    }

    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    /// Runs telvan; it must succeed without a word.
    ::testing::AssertionResult Quiet(const QStringList& args)
    {
        // Any text on stderr fails the run, even with exit code 0, so a test that expects a
        // warning has to call RunTelvan itself. Stdout is not looked at. The failure carries the
        // whole run for the test log.
        const RunResult run = RunTelvan(args);
        if (!run.finished || run.exitCode != 0 || !run.err.isEmpty())
            return ::testing::AssertionFailure() << run;
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult Convert(const QString& in, const QString& out)
    {
        return Quiet({QStringLiteral("template"), QStringLiteral("convert"), in, out});
    }
    ::testing::AssertionResult Render(const QString& out, const QStringList& extra)
    {
        // The extra arguments go after the output, so a test passes just the options it is about;
        // the input is the bundled example log.
        return Quiet(QStringList{QStringLiteral("render"), ExamplePath(), QStringLiteral("-o"), out} + extra);
    }

    // QTemporaryDir deletes the folder with everything in it when the fixture goes, which is why
    // no test cleans up after itself.
    QTemporaryDir dir;
    QString plotXml;
};

// Compares a complete XML plot with the binary it was written from, byte for byte, and then the
// hand-written partial plot by size and colour only, since the settings it leaves out may be
// filled in differently.
TEST_F(ProgramTemplate, RenderDrawsAnXmlOrABinaryTemplateAlike)
{
    // the hand-written plot leaves settings out, which a plot read into keeps;
    // its binary form holds them all, and so does the XML written from that
    const QString binary = Path("plot.tplt");
    const QString complete = Path("complete.xml");
    // The order matters: the complete XML is written from the binary form, not from plot.xml, so
    // that both hold the same settings.
    ASSERT_TRUE(Convert(plotXml, binary));
    ASSERT_TRUE(Convert(binary, complete));
    // Were the "binary" really XML, the comparison below would pass without testing a second form.
    ASSERT_FALSE(ReadFile(binary).startsWith('<')) << "not the binary form";

    const QString fromXml = Path("xml.png");
    const QString fromBinary = Path("binary.png");
    ASSERT_TRUE(Render(fromXml, {QStringLiteral("--template"), complete}));
    ASSERT_TRUE(Render(fromBinary, {QStringLiteral("--template"), binary}));
    EXPECT_EQ(ReadFile(fromXml), ReadFile(fromBinary));

    const QString fromPartial = Path("partial.png");
    ASSERT_TRUE(Render(fromPartial, {QStringLiteral("--template"), plotXml}));
    // The same choices as on the command line, set by hand, let ExpectedTotal work out the image
    // size without the program. A test that adds an option to the run has to set it here as well.
    Options o;
    o.command = Command::Render;
    o.input = ExamplePath();
    o.templatePath = plotXml;
    const QImage partial(fromPartial);
    EXPECT_EQ(CSize(partial.width(), partial.height()), ExpectedTotal(o));
    o.templatePath = binary;
    const QImage image(fromBinary);
    // Needed before the sizes and pixels are used: a PNG that does not load gives a null image
    // with size 0 by 0.
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(CSize(image.width(), image.height()), ExpectedTotal(o));
    // the template's one curve in its 300-unit track from x 10, nothing red beyond
    for (const QImage& drawn : {image, partial}) {
        // The track covers columns 10 to 309, as 10 + 300 = 310 is where the second range starts.
        // The threshold of 1000 only tells a drawn curve from a few stray pixels; the second count
        // must be exactly zero.
        EXPECT_GT(PixelsIn(drawn, 10, 310, kRed), 1000);
        EXPECT_EQ(PixelsIn(drawn, 310, drawn.width(), kRed), 0);
    }
}

// Window, height and zoom are given together with a template. The size must be the one worked out
// from all of them, and must differ from the one the same options give without the template.
TEST_F(ProgramTemplate, OptionsApplyOnTopOfTheTemplate)
{
    const QStringList window{QStringLiteral("--start"), QStringLiteral("1600"),     QStringLiteral("--end"),
                             QStringLiteral("1700"),    QStringLiteral("--height"), QStringLiteral("500"),
                             QStringLiteral("--zoom"),  QStringLiteral("150")};
    const QString out = Path("window.png");
    ASSERT_TRUE(Render(out, QStringList{QStringLiteral("--template"), plotXml} + window));
    Options o;
    o.command = Command::Render;
    o.input = ExamplePath();
    o.templatePath = plotXml;
    o.hasDepthWindow = true;
    o.start = 1600;
    o.end = 1700;
    o.height = 500;
    o.zoom = 150;
    const QImage image(out);
    EXPECT_EQ(CSize(image.width(), image.height()), ExpectedTotal(o));
    // Only the template changes in these options, so a different size can come from nothing else.
    // Without this check a program that ignored --template could pass if the two sizes happened to
    // agree.
    o.templatePath.clear();
    EXPECT_NE(ExpectedTotal(o), CSize(image.width(), image.height())) << "the template made no difference";
}

// One curve name for the small plot, and whether --layout auto is then expected to take over from
// it.
struct AutoCase {
    const char* name;
    const char* curve;
    bool automatic;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; otherwise it
// would dump the struct's bytes, pointers included.
void PrintTo(const AutoCase& c, std::ostream* os)
{
    *os << c.name;
}

// Joins the fixture's folder and helpers with a parameter. Deriving from TestWithParam as well
// would bring in a second testing::Test base.
class ProgramTemplateAuto : public ProgramTemplate, public ::testing::WithParamInterface<AutoCase> {};

// Gives --template and --layout auto together, then renders with just the option that should have
// won and expects the same file. GR is in the log, so the template stays; XYZ is not, so the
// automatic layout is used and said to be.
TEST_P(ProgramTemplateAuto, AutoLayoutOnlyForATemplateThatNamesNoneOfTheCurves)
{
    const AutoCase& c = GetParam();
    const QString plot = Path("curves.xml");
    ASSERT_TRUE(WriteFile(plot, SmallPlotXml(c.curve)));
    const QString both = Path("both.png");
    // Run directly and not through Render, because the automatic case is meant to write a remark
    // on stderr, which Quiet would refuse.
    const RunResult run =
        RunTelvan({QStringLiteral("render"), ExamplePath(), QStringLiteral("-o"), both,
                   QStringLiteral("--template"), plot, QStringLiteral("--layout"), QStringLiteral("auto")});
    ASSERT_EQ(run.exitCode, 0) << run;

    const QString reference = Path("reference.png");
    if (c.automatic) {
        // The whole of stderr is compared, line end included, so a second remark would fail the
        // test too.
        EXPECT_EQ(run.err, (QStringLiteral("telvan: ") + plot +
                            QStringLiteral(": names none of the log's curves; using the automatic layout\n"))
                               .toUtf8());
        // The reference run asks for the automatic layout alone and must be silent, which shows
        // that the remark comes from the template that was passed over.
        ASSERT_TRUE(Render(reference, {QStringLiteral("--layout"), QStringLiteral("auto")}));
    } else {
        EXPECT_TRUE(run.err.isEmpty()) << run;
        ASSERT_TRUE(Render(reference, {QStringLiteral("--template"), plot}));
    }
    EXPECT_EQ(ReadFile(both), ReadFile(reference));
}

// The name generator gives readable test names. GoogleTest takes only letters, digits and
// underscores there, so the case names have no spaces.
INSTANTIATE_TEST_SUITE_P(Program, ProgramTemplateAuto,
                         ::testing::Values(AutoCase{"template_names_a_curve", "GR", false},
                                           AutoCase{"template_names_none", "XYZ", true}),
                         [](const ::testing::TestParamInfo<AutoCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ProgramTemplate, ConvertRoundTripsKeepEveryByte)
{
    // binary to XML and back gives the default template byte for byte, and
    // the XML written from that copy is the same text again
    const QString xml = Path("default.xml");
    const QString binary = Path("default.tplt");
    const QString again = Path("again.xml");
    // A chain in which each conversion reads the file the one before it wrote; a failure at one
    // step ends the test, as the later steps would have no input.
    ASSERT_TRUE(Convert(DefaultTemplate(), xml));
    ASSERT_TRUE(Convert(xml, binary));
    ASSERT_TRUE(Convert(binary, again));
    EXPECT_TRUE(ReadFile(xml).startsWith("<?xml"));
    // Equal bytes here mean that the XML form carries everything the binary default holds. A
    // setting lost on the way through XML would show up as a difference in the file.
    EXPECT_EQ(ReadFile(binary), ReadFile(DefaultTemplate()));
    EXPECT_EQ(ReadFile(again), ReadFile(xml));

    // a hand-written XML plot: the XML written from its binary form survives
    // another round through the binary form
    const QString plotBinary = Path("plot.plt");
    // The hand-written plot.xml is not compared with plot2.xml: it leaves settings out that the
    // written one spells out. The text is expected to be stable only from the first written XML
    // on.
    const QString plotXml2 = Path("plot2.xml");
    const QString plotBinary2 = Path("plot2.plt");
    const QString plotXml3 = Path("plot3.xml");
    ASSERT_TRUE(Convert(plotXml, plotBinary));
    ASSERT_TRUE(Convert(plotBinary, plotXml2));
    ASSERT_TRUE(Convert(plotXml2, plotBinary2));
    ASSERT_TRUE(Convert(plotBinary2, plotXml3));
    EXPECT_EQ(ReadFile(plotXml3), ReadFile(plotXml2));
    EXPECT_EQ(ReadFile(plotBinary2), ReadFile(plotBinary));
    // One file from SetUp, three from the default template (default.xml, default.tplt, again.xml)
    // and four from the plot (plot.plt, plot2.xml, plot2.plt, plot3.xml) make 8. A temporary file
    // left by a conversion would raise the count.
    EXPECT_EQ(Entries(dir.path()).size(), 8) << Entries(dir.path()).join(' ').toStdString();
}

TEST_F(ProgramTemplate, ConvertWritesTheFormTheExtensionNamesElseTheOtherOne)
{
    const QString binary = Path("plot.tplt");
    ASSERT_TRUE(Convert(plotXml, binary));
    // The input's form matters only when the extension says nothing: plot.xml to d.bak gives
    // binary, and plot.tplt to e.bak, or to f with no extension, gives XML. With .xml, .tplt or
    // .plt the extension decides even if the form stays the same, as in a.XML and g.tplt. a.XML
    // also shows that case is ignored.
    struct Case {
        QString in;
        const char* out;
        bool xml;
    } cases[] = {
        {plotXml, "a.XML", true},  {plotXml, "b.tplt", false}, {plotXml, "c.plt", false},
        {plotXml, "d.bak", false}, {binary, "e.bak", true},    {binary, "f", true},
        {binary, "g.tplt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        const QString out = Path(c.out);
        ASSERT_TRUE(Convert(c.in, out));
        // The XML declaration at the start is what tells the two forms apart; the false cases need
        // only its absence.
        EXPECT_EQ(ReadFile(out).startsWith("<?xml"), c.xml);
    }
}

// "-" is standard output, never a file of that name; the form is named, and
// the bytes are those a file of that form gets.
TEST_F(ProgramTemplate, ConvertToADashWritesStandardOutputInTheFormNamed)
{
    const QString binary = Path("plot.tplt");
    const QString xml = Path("plot2.xml");
    // plot2.xml is made from the binary, so it is the complete XML. The hand-written plot.xml
    // would not do as the reference, because the program does not copy an XML input but writes it
    // anew.
    ASSERT_TRUE(Convert(plotXml, binary));
    ASSERT_TRUE(Convert(binary, xml));
    // A file named "-" may already lie in the working directory, so the test compares before and
    // after and does not insist on its absence.
    const bool dashBefore = QFileInfo::exists(QStringLiteral("-"));
    for (const auto& [form, same] :
         {std::pair{"tplt", binary}, std::pair{"xml", xml}, std::pair{"XML", xml}}) {
        SCOPED_TRACE(form);
        // Both input forms must give the same bytes for a named output form: the form of the input
        // has no say once --format is given.
        for (const QString& in : {plotXml, binary}) {
            const RunResult run =
                RunTelvan({QStringLiteral("template"), QStringLiteral("convert"), in, QStringLiteral("-"),
                           QStringLiteral("--format"), QString::fromUtf8(form)});
            ASSERT_EQ(run.exitCode, 0) << run;
            EXPECT_TRUE(run.err.isEmpty()) << run;
            // Compared with == inside EXPECT_TRUE so that a failure prints the first 64 bytes and
            // not two whole files, one of them binary.
            EXPECT_TRUE(run.out == ReadFile(same)) << run.out.left(64).toStdString();
        }
    }
    EXPECT_EQ(QFileInfo::exists(QStringLiteral("-")), dashBefore) << "a file named - was written";
    // The three are plot.xml, plot.tplt and plot2.xml, so writing to standard output left nothing
    // in the folder of the input.
    EXPECT_EQ(Entries(dir.path()).size(), 3) << Entries(dir.path()).join(' ').toStdString();

    // With "-" there is no extension to go by. Leaving out --format is answered as a usage error,
    // exit code 2, and not by falling back on the form the input does not have.
    const RunResult unnamed =
        RunTelvan({QStringLiteral("template"), QStringLiteral("convert"), plotXml, QStringLiteral("-")});
    EXPECT_EQ(unnamed.exitCode, 2) << unnamed;
    EXPECT_TRUE(unnamed.out.isEmpty()) << unnamed;
    EXPECT_EQ(QFileInfo::exists(QStringLiteral("-")), dashBefore) << "a file named - was written";
}

// A write killed before its rename leaves its new file beside the target;
// the next render or conversion to that target removes it.
TEST_F(ProgramTemplate, TheNextWriteRemovesWhatAKilledWriteLeftBeside)
{
    // One leftover for each command: the first belongs to x.png, written by render, the second to
    // t.tplt, written by convert. Each name is a dot, the target's name, and a suffix.
    const QStringList left = {Path(".x.png.telvan-AbC123"), Path(".t.tplt.telvan-xYz789")};
    for (const QString& file : left) {
        ASSERT_TRUE(WriteFile(file, "cut short"));
        // utimes takes the access time and then the modification time. Both are set 600 seconds
        // back, so the files look ten minutes old and not like those of a write still going on.
        const struct timeval past[2] = {{::time(nullptr) - 600, 0}, {::time(nullptr) - 600, 0}};
        ASSERT_EQ(::utimes(QFile::encodeName(file).constData(), past), 0);
    }
    // These two writes do the clearing, each for its own target; nothing else in the test removes
    // the leftovers.
    ASSERT_TRUE(Render(Path("x.png"), {}));
    ASSERT_TRUE(Convert(plotXml, Path("t.tplt")));
    QStringList all = Entries(dir.path());
    // Sorting makes the comparison independent of the order in which the folder is listed. The
    // exact list requires both the leftovers to be gone and the new outputs to be there.
    all.sort();
    EXPECT_EQ(all.join(' ').toStdString(), "plot.xml t.tplt x.png");
}

// Reads the tree back from the printed text: the indentation tells which curve belongs to which
// track, and the order of lines is the order of tracks and curves.
TEST_F(ProgramTemplate, ShowListsTheTracksAndTheirCurves)
{
    const RunResult run = RunTelvan({QStringLiteral("template"), QStringLiteral("show"), DefaultTemplate()});
    ASSERT_EQ(run.exitCode, 0) << run;
    EXPECT_TRUE(run.err.isEmpty()) << run;
    const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("CxLogDrawMgr"))) << lines[0].toStdString();

    // each track, then its curves one level deeper
    const QRegularExpression track(QStringLiteral("^(\\s+)CxLogTrack\\b"));
    // The third group is the name up to the colon, such as GR in "CxLogCurve GR:". Lines that
    // match neither expression are passed over without failing.
    const QRegularExpression node(QStringLiteral("^(\\s+)(CxLogCurve|CxLogDepth) (\\S+):"));
    QList<QStringList> tracks;
    // Set by the first track line. Until then the list is empty, and the assertion in the loop
    // stops a curve that comes before any track, where tracks.last() would have nothing to return.
    int trackIndent = -1;
    for (const QString& line : lines) {
        if (const auto m = track.match(line); m.hasMatch()) {
            trackIndent = static_cast<int>(m.capturedLength(1));
            tracks.append(QStringList());
        } else if (const auto m2 = node.match(line); m2.hasMatch()) {
            ASSERT_FALSE(tracks.isEmpty()) << line.toStdString();
            // One level is two spaces: a track indented by 2 has its curves at 4.
            EXPECT_EQ(m2.capturedLength(1), trackIndent + 2) << line.toStdString();
            tracks.last() << m2.captured(3);
        }
    }
    // One list for each track, left to right; the depth scale stands in a track of its own. A
    // change to the default template's curves has to be made here too.
    const QList<QStringList> expected{
        {"GR", "CALI", "SP"}, {"DEPTH"}, {"ILD", "ILM", "SFLU"}, {"RHOB", "NPHI", "DT", "PEF"}};
    EXPECT_EQ(tracks, expected);

    // the XML form of the same plot shows the same tree
    const QString xml = Path("default.xml");
    ASSERT_TRUE(Convert(DefaultTemplate(), xml));
    const RunResult fromXml = RunTelvan({QStringLiteral("template"), QStringLiteral("show"), xml});
    ASSERT_EQ(fromXml.exitCode, 0) << fromXml;
    EXPECT_EQ(fromXml.out, run.out);
}

// Takes one example plot through show, convert and render, so that a fault in reading its curve
// set shows up in the text, the bytes or the picture.
TEST_F(ProgramTemplate, TheCurveSetExampleShowsConvertsAndRendersInBothForms)
{
    const QString example = SourceDir() + QStringLiteral("/examples/curveset.plot.xml");
    const RunResult shown = RunTelvan({QStringLiteral("template"), QStringLiteral("show"), example});
    ASSERT_EQ(shown.exitCode, 0) << shown;
    const QStringList lines = QString::fromUtf8(shown.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // An assertion and not an expectation, since lines up to index 3 are read below.
    ASSERT_EQ(lines.size(), 7) << shown;
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("CxLogDrawMgr2: title \"KESTREL-1 curve set\"")))
        << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("  CVDisk CurveSet"));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("    CxLogCurve GR:"))) << lines[3].toStdString();
    // The corners show how header and client fit: both run from x 70 to 270, 200 wide; the
    // header's 30 rows end at 90, the client starts at 91 and is 1000 high.
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("header (70,60)-(270,90), client (70,91)-(270,1091)")))
        << lines[3].toStdString();

    const QString binary = Path("set.tplt");
    const QString xml = Path("set.xml");
    ASSERT_TRUE(Convert(example, binary));
    ASSERT_TRUE(Convert(binary, xml));
    ASSERT_FALSE(ReadFile(binary).startsWith('<')) << "not the binary form";
    const QString again = Path("again.tplt");
    // The chain is example to binary, to XML, to binary again. The two binaries are compared, as
    // the example's own text need not be what the program would write.
    ASSERT_TRUE(Convert(xml, again));
    EXPECT_EQ(ReadFile(again), ReadFile(binary)) << "every byte survives the round trip";
    const RunResult fromBinary = RunTelvan({QStringLiteral("template"), QStringLiteral("show"), binary});
    EXPECT_EQ(fromBinary.out, shown.out) << fromBinary;

    const QString fromXmlPng = Path("xml.png");
    const QString fromBinaryPng = Path("binary.png");
    const QString defaultPng = Path("default.png");
    ASSERT_TRUE(Render(fromXmlPng, {QStringLiteral("--template"), xml}));
    ASSERT_TRUE(Render(fromBinaryPng, {QStringLiteral("--template"), binary}));
    // Drawn without a template, for contrast: if the program passed over the curve set, both
    // template renders would still agree with each other but would also equal this one.
    ASSERT_TRUE(Render(defaultPng, {}));
    EXPECT_EQ(ReadFile(fromXmlPng), ReadFile(fromBinaryPng));
    EXPECT_NE(ReadFile(fromXmlPng), ReadFile(defaultPng));
    const QImage image(fromXmlPng);
    ASSERT_FALSE(image.isNull());
    // sized to the members: the set is 470 wide and its clients end at 1091
    EXPECT_EQ(image.width(), 470 + 20);
    EXPECT_EQ(image.height(), 1091 + 30);
    EXPECT_EQ(image.pixelColor(240, 20), QColor(100, 200, 255)) << "the title band";
}

// A plot file that cannot be read, given to each command that reads one.
struct DamageCase {
    const char* name;
    const char* file;
    QByteArray content; ///< null: not created
};

void PrintTo(const DamageCase& c, std::ostream* os)
{
    *os << c.name;
}

// Integer halving, so 11 bytes keep 5. The start stays intact, and a reader gets well into the
// plot before the bytes run out.
QByteArray CutShort(const QByteArray& bytes)
{
    return bytes.left(bytes.size() / 2);
}

class ProgramTemplateDamaged : public ProgramTemplate, public ::testing::WithParamInterface<DamageCase> {};

// Runs four commands on the same bad plot. Each must exit with 1, say one line that begins with
// the file's path, keep stdout empty and leave the folder and its files as they were.
TEST_P(ProgramTemplateDamaged, OneLineNamingTheFileExitOneAndNothingWritten)
{
    const DamageCase& c = GetParam();
    const QString bad = Path(c.file);
    // Tests isNull and not isEmpty, because only a null array means that the file is to be
    // missing.
    if (!c.content.isNull()) {
        ASSERT_TRUE(WriteFile(bad, c.content));
    }
    const QString existing = Path("existing.xml");
    ASSERT_TRUE(WriteFile(existing, "precious"));
    // Taken after the bad file and existing.xml are written, so that any later difference is due
    // to the commands. The commands share the folder, so each is checked against the same list.
    const QStringList before = Entries(dir.path());

    // The third command aims at a file that already exists: a failed conversion must leave its
    // content alone, which the list of entries by itself could not show.
    const struct {
        const char* what;
        QStringList args;
    } commands[] = {
        {"render",
         {QStringLiteral("render"), ExamplePath(), QStringLiteral("-o"), Path("out.png"),
          QStringLiteral("--template"), bad}},
        {"convert", {QStringLiteral("template"), QStringLiteral("convert"), bad, Path("out.xml")}},
        {"convert over a file", {QStringLiteral("template"), QStringLiteral("convert"), bad, existing}},
        {"show", {QStringLiteral("template"), QStringLiteral("show"), bad}},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.what);
        const RunResult run = RunTelvan(command.args);
        ASSERT_TRUE(run.finished) << run;
        EXPECT_EQ(run.exitCode, 1) << run;
        const QStringList lines = run.ErrLines();
        ASSERT_EQ(lines.size(), 1) << run;
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("telvan: ") + bad)) << run;
        // "telvan: " takes 8 characters before the path, so this asks for more than 8 after it,
        // enough for a colon and some words.
        EXPECT_GT(lines[0].size(), bad.size() + 16) << "no cause: " << run;
        EXPECT_TRUE(run.out.isEmpty()) << run;
        EXPECT_EQ(Entries(dir.path()), before) << "something was written";
        EXPECT_EQ(ReadFile(existing), QByteArray("precious"));
        if (!c.content.isNull()) {
            EXPECT_EQ(ReadFile(bad), c.content) << "the input changed";
        }
    }
}

// The arguments are evaluated when GoogleTest registers the tests, before any SetUp runs, so the
// default template must be readable by then. The garbage holds a zero byte and so needs its
// length, 11, given; without it the array would end there.
INSTANTIATE_TEST_SUITE_P(
    Program, ProgramTemplateDamaged,
    ::testing::Values(DamageCase{"missing", "absent.tplt", QByteArray()},
                      DamageCase{"garbage", "noise.tplt", QByteArray("\x03\x99garbage\x00\x01", 11)},
                      DamageCase{"cut_short_binary", "cut.tplt", CutShort(ReadFile(DefaultTemplate()))},
                      DamageCase{"cut_short_xml", "cut.xml", CutShort(SmallPlotXml("GR"))},
                      DamageCase{"bytes_after_the_plot", "long.tplt", ReadFile(DefaultTemplate()) + "x"},
                      DamageCase{"text", "notes.xml", QByteArray("these are my notes\n")}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// Each case gives convert an output it must refuse. Besides the message, the test checks that
// plot.xml is unchanged and still alone in the folder.
TEST_F(ProgramTemplate, ConvertRefusesItsInputAsOutputAndNamesAMissingFolder)
{
    const QByteArray original = ReadFile(plotXml);
    // The second case spells the same file with "/./", so comparing the paths as text would not
    // catch it. The message repeats the path as it was given, not a tidied one. For a folder as
    // output only the start of the message is fixed.
    struct Case {
        const char* what;
        QString out;
        QString named;
        const char* cause;
    } cases[] = {
        {"same file", plotXml, plotXml, ": will not write over the plot being read"},
        {"same file by another path", dir.path() + QStringLiteral("/./plot.xml"),
         dir.path() + QStringLiteral("/./plot.xml"), ": will not write over the plot being read"},
        {"missing folder", Path("no/such/out.tplt"), Path("no/such/out.tplt"), ": cannot write: "},
        {"a folder", dir.path(), dir.path(), ": "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RunResult run =
            RunTelvan({QStringLiteral("template"), QStringLiteral("convert"), plotXml, c.out});
        EXPECT_EQ(run.exitCode, 1) << run;
        ASSERT_EQ(run.ErrLines().size(), 1) << run;
        EXPECT_TRUE(
            run.ErrLines()[0].startsWith(QStringLiteral("telvan: ") + c.named + QLatin1String(c.cause)))
            << run;
        EXPECT_EQ(ReadFile(plotXml), original);
        // Comparing with the one-entry list also shows that no part of the missing folder's path
        // was created.
        EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("plot.xml")});
    }
}

TEST_F(ProgramTemplate, RenderRefusesToWriteOverTheTemplate)
{
    // The plot is XML under a .png name, so the same path can serve as both the template and an
    // image output; with .xml the run could fail over the output format instead.
    const QString plot = Path("plot.png");
    ASSERT_TRUE(WriteFile(plot, SmallPlotXml("GR")));
    const RunResult run = RunTelvan({QStringLiteral("render"), ExamplePath(), QStringLiteral("-o"), plot,
                                     QStringLiteral("--template"), plot});
    EXPECT_EQ(run.exitCode, 1) << run;
    EXPECT_EQ(run.err, (QStringLiteral("telvan: ") + plot +
                        QStringLiteral(": will not write over the template being read\n"))
                           .toUtf8());
    EXPECT_EQ(ReadFile(plot), SmallPlotXml("GR"));
}

// The built program, its libraries and its plug-in copied beside a default
// template of the test's choosing; the copy finds its libraries by RPATH.
QString CopyProgramTree(const QString& root, const QByteArray& defaultTemplate)
{
    // The folders must come first, because QFile::copy does not create them. It also refuses to
    // replace an existing file, so the root should be a fresh folder.
    for (const char* folder : {"bin", "lib", "plugins", "Defaults"})
        if (!QDir(root).mkpath(QString::fromUtf8(folder))) return QString();
    struct Item {
        QString from;
        QString to;
    };
    std::vector<Item> items{{ProgramPath(), root + QStringLiteral("/bin/telvan")}};
    for (const char* folder : {"lib", "plugins"}) {
        const QDir source(BinaryDir() + QLatin1Char('/') + QString::fromUtf8(folder));
        // The pattern also takes versioned names such as libx.so.1. QFile::copy follows a symbolic
        // link, so a linked name becomes a full file and works without its target.
        for (const QString& name : source.entryList({QStringLiteral("*.so*")}, QDir::Files))
            items.push_back({source.filePath(name),
                             root + QLatin1Char('/') + QString::fromUtf8(folder) + QLatin1Char('/') + name});
    }
    // QFile::copy takes the permissions along, so the copied program can still be executed.
    for (const Item& item : items)
        if (!QFile::copy(item.from, item.to)) return QString();
    if (!WriteFile(root + QStringLiteral("/Defaults/WellLog.tplt"), defaultTemplate)) return QString();
    return root + QStringLiteral("/bin/telvan");
}

// Has no need of the ProgramTemplate fixture, as each test runs its own copy of the program. Of
// the DamageCase only the content and the name count; the content always becomes
// Defaults/WellLog.tplt in the copy.
class DamagedDefaultTemplate : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedDefaultTemplate, AWarningNamingItAndTheLogIsStillDrawn)
{
    const DamageCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString program = CopyProgramTree(dir.filePath(QStringLiteral("tree")), c.content);
    ASSERT_FALSE(program.isEmpty()) << "cannot copy the program";
    // The warning is expected to name the file by its cleaned path, without "." or ".." parts, so
    // the comparison starts from that form.
    const QString defaults = QDir::cleanPath(dir.filePath(QStringLiteral("tree/Defaults/WellLog.tplt")));
    const QString out = dir.filePath(QStringLiteral("out.png"));

    const RunResult run =
        RunProgram(program, {QStringLiteral("render"), ExamplePath(), QStringLiteral("-o"), out});
    ASSERT_TRUE(run.finished) << run;
    // A damaged default costs a warning and not the run; a damaged template given by the user ends
    // with exit code 1.
    EXPECT_EQ(run.exitCode, 0) << run;
    const QStringList lines = run.ErrLines();
    ASSERT_EQ(lines.size(), 1) << run;
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("telvan: warning: ") + defaults)) << run;
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("; the plot is laid out automatically"))) << run;
    EXPECT_TRUE(run.out.isEmpty()) << run;

    const QImage image(out);
    ASSERT_FALSE(image.isNull()) << "no image";
    // The green curve belongs to the automatic layout, so its pixels show both that the log was
    // drawn and which layout was used.
    EXPECT_GT(PixelsIn(image, 0, image.width(), kGammaRayGreen), 500) << "the log is not drawn";

    // a template given on the command line still replaces the automatic layout
    const QString plot = dir.filePath(QStringLiteral("plot.xml"));
    ASSERT_TRUE(WriteFile(plot, SmallPlotXml("GR")));
    const QString withTemplate = dir.filePath(QStringLiteral("template.png"));
    const RunResult second =
        RunProgram(program, {QStringLiteral("render"), ExamplePath(), QStringLiteral("-o"), withTemplate,
                             QStringLiteral("--template"), plot});
    EXPECT_EQ(second.exitCode, 0) << second;
    // The same warning comes again, word for word: the default is still read and reported when a
    // template is given.
    EXPECT_EQ(second.ErrLines(), lines);
    const QImage drawn(withTemplate);
    // Red in the template's track and no green anywhere mean that the template's layout was drawn,
    // not the automatic one beneath or beside it.
    EXPECT_GT(PixelsIn(drawn, 10, 310, kRed), 1000);
    EXPECT_EQ(PixelsIn(drawn, 0, drawn.width(), kGammaRayGreen), 0);
}

// Each content here is non-null, as the default template is to be present but unreadable. The XML
// case is well formed, so it has to be refused for what it holds and not by the XML parser.
INSTANTIATE_TEST_SUITE_P(
    Program, DamagedDefaultTemplate,
    ::testing::Values(DamageCase{"garbage", "", QByteArray("\x03\x99garbage\x00\x01", 11)},
                      DamageCase{"cut_short", "", CutShort(ReadFile(DefaultTemplate()))},
                      DamageCase{"xml_that_is_not_a_plot", "", QByteArray("<html><body>oops</body></html>")}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

} // namespace
