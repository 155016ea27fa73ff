// 'telvan layout' through the built program: the plot file it writes is
// the plot render draws, the XML form remembers the log, and it refuses
// as the other outputs do; and the default template that finds little of
// a log gives way to the automatic layout there as in a render.
#include "tests/app/TestSupport.h"

#include "app/open/PlotFiles.h"

#include "tests/plot/KansasLas.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString DefaultTemplate()
{
    return BinaryDir() + QStringLiteral("/Defaults/WellLog.tplt");
}

class ProgramLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // the log beside the plots, so that the XML form stores it relative
        log = Path("KESTREL-1.las");
        ASSERT_TRUE(QFile::copy(ExamplePath(), log));
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    QTemporaryDir dir;
    QString log;
};

// Each plot written, rendered by itself and given as the template, draws
// what render draws of the log with the same options.
TEST_F(ProgramLayout, ThePlotWrittenIsThePlotRenderDraws)
{
    const QString lithology = SourceDir() + QStringLiteral("/examples/lithology.template.xml");
    const struct {
        const char* what;
        const char* plot;
        QStringList options;
    } cases[] = {
        {"default template to xml", "default.xml", {}},
        {"automatic layout to xml", "auto.xml", {QStringLiteral("--layout"), QStringLiteral("auto")}},
        {"a template given to a binary template", "litho.tplt", {QStringLiteral("--template"), lithology}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString plot = Path(c.plot);
        const RunResult layout =
            RunTelvan(QStringList{QStringLiteral("layout"), log, QStringLiteral("-o"), plot} + c.options);
        ASSERT_EQ(layout.exitCode, 0) << layout;
        const QString expected = Path("expected.png");
        const RunResult render =
            RunTelvan(QStringList{QStringLiteral("render"), log, QStringLiteral("-o"), expected} + c.options);
        ASSERT_EQ(render.exitCode, 0) << render;
        EXPECT_EQ(layout.ErrLines(), render.ErrLines()) << "the same remarks on the same plot";

        const QString byTemplate = Path("by-template.png");
        ASSERT_EQ(RunTelvan({QStringLiteral("render"), log, QStringLiteral("-o"), byTemplate,
                             QStringLiteral("--template"), plot})
                      .exitCode,
                  0);
        EXPECT_EQ(ReadFile(byTemplate), ReadFile(expected));

        const RunResult show = RunTelvan({QStringLiteral("template"), QStringLiteral("show"), plot});
        EXPECT_EQ(show.exitCode, 0) << show;
        EXPECT_TRUE(show.out.startsWith("CxLogDrawMgr: title \"KESTREL-1\"")) << show;
    }

    // the XML form names the log, beside it, and so opens it by itself, as
    // 'view' and File › Open do
    EXPECT_TRUE(ReadFile(Path("default.xml")).contains("<logFile>KESTREL-1.las</logFile>"));
    QString error;
    ASSERT_TRUE(EnsurePluginLoaded(error)) << error.toStdString();
    bool isPlot = false;
    QString remembered;
    ASSERT_TRUE(LoadedPlotFiles().PlotLog(Path("auto.xml"), isPlot, remembered, error))
        << error.toStdString();
    EXPECT_TRUE(isPlot);
    EXPECT_EQ(QFileInfo(remembered).canonicalFilePath(), QFileInfo(log).canonicalFilePath());
    const QString byPlot = Path("by-plot.png");
    ASSERT_EQ(RunTelvan({QStringLiteral("render"), Path("auto.xml"), QStringLiteral("-o"), byPlot}).exitCode,
              0);
    const QString automatic = Path("automatic.png");
    ASSERT_EQ(RunTelvan({QStringLiteral("render"), log, QStringLiteral("-o"), automatic,
                         QStringLiteral("--layout"), QStringLiteral("auto")})
                  .exitCode,
              0);
    EXPECT_EQ(ReadFile(byPlot), ReadFile(automatic));
}

TEST_F(ProgramLayout, StandardOutputTakesTheFormNamedAndTheLogsWholePath)
{
    const RunResult xml = RunTelvan({QStringLiteral("layout"), log, QStringLiteral("-o"), QStringLiteral("-"),
                                     QStringLiteral("--format"), QStringLiteral("xml")});
    ASSERT_EQ(xml.exitCode, 0) << xml;
    EXPECT_TRUE(xml.out.startsWith("<?xml")) << xml;
    EXPECT_TRUE(xml.out.contains("<logFile>" + QFileInfo(log).absoluteFilePath().toUtf8() + "</logFile>"))
        << "standard output has no folder to be relative to";
    EXPECT_TRUE(Entries(dir.path()) == QStringList{QStringLiteral("KESTREL-1.las")}) << "nothing left beside";

    // a pipe takes the binary form; the file written from it is the same
    const RunResult binary =
        RunTelvan({QStringLiteral("layout"), log, QStringLiteral("-o"), QStringLiteral("-"),
                   QStringLiteral("--format"), QStringLiteral("tplt")});
    ASSERT_EQ(binary.exitCode, 0) << binary;
    const QString file = Path("plot.tplt");
    ASSERT_EQ(RunTelvan({QStringLiteral("layout"), log, QStringLiteral("-o"), file}).exitCode, 0);
    EXPECT_FALSE(binary.out.startsWith('<'));
    EXPECT_EQ(binary.out, ReadFile(file));
}

TEST_F(ProgramLayout, RefusesAsTheOtherOutputsDoAndKeepsWhatWasThere)
{
    const QString kept = Path("kept.xml");
    ASSERT_TRUE(WriteFile(kept, "precious"));
    const QString bad = Path("notes.las");
    ASSERT_TRUE(WriteFile(bad, "not a log\n"));
    const struct {
        const char* what;
        QStringList args;
        int exitCode;
        QString starts; ///< the message, after "telvan: "
    } cases[] = {
        {"a log that cannot be read", {bad, QStringLiteral("-o"), kept}, 1, bad + QStringLiteral(":1: ")},
        {"over the log",
         {log, QStringLiteral("-o"), log, QStringLiteral("--format"), QStringLiteral("xml")},
         1,
         log + QStringLiteral(": will not write over the well log being read")},
        {"over the template",
         {log, QStringLiteral("-o"), kept, QStringLiteral("--template"), kept},
         1,
         kept + QStringLiteral(": will not write over the template being read")},
        {"into a folder that is not there",
         {log, QStringLiteral("-o"), Path("gone/plot.xml")},
         1,
         Path("gone/plot.xml")},
        {"an image's extension",
         {log, QStringLiteral("-o"), Path("plot.png")},
         1,
         Path("plot.png") + QStringLiteral(": cannot tell the form")},
        {"a drawing option",
         {log, QStringLiteral("-o"), kept, QStringLiteral("--zoom"), QStringLiteral("50")},
         2,
         QStringLiteral("--zoom is not for 'layout'")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RunResult run = RunTelvan(QStringList{QStringLiteral("layout")} + c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run;
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("telvan: ").toUtf8() + c.starts.toUtf8())) << run;
        EXPECT_EQ(ReadFile(kept), QByteArray("precious"));
    }
    EXPECT_FALSE(QFileInfo::exists(Path("plot.png")));
}

// A log of three of the default template's ten curves: the plot written,
// like the one drawn, is the automatic layout, and the note says so; the
// default template itself is as it was.
TEST_F(ProgramLayout, TheDefaultTemplateThatFindsLittleGivesWayAndStaysAsItWas)
{
    const std::vector<const char*> values = {"61.2", "84.7", "102.3"};
    const QString few = Path("rose.las");
    ASSERT_TRUE(
        WriteFile(few, QByteArray::fromStdString(KansasLas({{"GR", "GAPI", "Gamma Ray", values},
                                                            {"ILD", "OHMM", "Deep Induction", values},
                                                            {"NPHI", "V/V", "Neutron Porosity", values},
                                                            {"TENS", "LBF", "Cable Tension", values}}))));
    const QByteArray before = ReadFile(DefaultTemplate());
    ASSERT_FALSE(before.isEmpty());

    const QString plot = Path("rose.xml");
    const RunResult run = RunTelvan({QStringLiteral("layout"), few, QStringLiteral("-o"), plot});
    ASSERT_EQ(run.exitCode, 0) << run;
    EXPECT_TRUE(run.ErrLines().contains(
        QStringLiteral(
            "telvan: %1: finds samples for only 3 of its 10 curves in the log; using the automatic "
            "layout (give it as --template to keep it)")
            .arg(DefaultTemplate())))
        << run;
    const QString automatic = Path("automatic.xml");
    ASSERT_EQ(RunTelvan({QStringLiteral("layout"), few, QStringLiteral("-o"), automatic,
                         QStringLiteral("--layout"), QStringLiteral("auto")})
                  .exitCode,
              0);
    EXPECT_EQ(ReadFile(plot), ReadFile(automatic));

    // given as a template it is kept, without the curves the log lacks
    const RunResult kept = RunTelvan({QStringLiteral("layout"), few, QStringLiteral("-o"), plot,
                                      QStringLiteral("--template"), DefaultTemplate()});
    ASSERT_EQ(kept.exitCode, 0) << kept;
    const RunResult show = RunTelvan({QStringLiteral("template"), QStringLiteral("show"), plot});
    for (const char* gone : {"CALI", "SP", "ILM", "SFLU", "RHOB", "DT", "PEF"})
        EXPECT_FALSE(show.out.contains(QByteArray("CxLogCurve ") + gone + ":")) << gone << "\n" << show;
    EXPECT_TRUE(show.out.contains("CxLogCurve NPHI:")) << show;
    EXPECT_EQ(ReadFile(DefaultTemplate()), before) << "the template on disk is not the plot bound";
}

} // namespace
