// A saved plot given to the built program in place of a log: render draws
// the log it remembers with its layout, as the log with the plot as its
// template; a missing log is named, with what to give instead.
#include "tests/app/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The small plot, remembering the log file stored.
QByteArray PlotRemembering(const QByteArray& stored)
{
    // SmallPlotXml's text is patched after the fact, so everything but the added logFile element
    // stays the plain small plot.
    QByteArray xml = SmallPlotXml("GR", "Remembered");
    // Finds the first "<node" and then the '>' that closes its start tag, so the element goes in
    // as that node's first child. This needs a start tag with no '>' inside an attribute value.
    const qsizetype top = xml.indexOf('>', xml.indexOf("<node"));
    xml.insert(top + 1, "\n  <logFile>" + stored + "</logFile>");
    return xml;
}

// Each case renders twice, once from the plot alone and once from the log with the plot as
// --template, and expects the same PNG bytes.
TEST(ProgramPlotFile, RenderOfAPlotDrawsItsLogWithItsLayout)
{
    QTemporaryDir dir;
    // Holds the plot of the absolute case, away from the log, so a search relative to the plot's
    // folder cannot find it.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(dir.isValid() && elsewhere.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("logs")));
    const QString log = dir.filePath(QStringLiteral("logs/heron.las"));
    ASSERT_TRUE(WriteFile(log, SmallLas("HERON-2")));

    const struct {
        const char* what;
        QString plot;
        QByteArray stored;
    } cases[] = {
        {"relative", dir.filePath(QStringLiteral("plot.xml")), "logs/heron.las"},
        {"absolute", elsewhere.filePath(QStringLiteral("plot.xml")),
         QFileInfo(log).absoluteFilePath().toUtf8()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // cases[0].plot stays on disk after the loop, and the --template check below uses it
        // again.
        ASSERT_TRUE(WriteFile(c.plot, PlotRemembering(c.stored)));
        const QString byPlot = dir.filePath(QStringLiteral("by-plot.png"));
        const QString byLog = dir.filePath(QStringLiteral("by-log.png"));
        const RunResult plotRun = RunTelvan({QStringLiteral("render"), c.plot, QStringLiteral("-o"), byPlot});
        EXPECT_EQ(plotRun.exitCode, 0) << plotRun;
        const RunResult logRun = RunTelvan({QStringLiteral("render"), log, QStringLiteral("-o"), byLog,
                                            QStringLiteral("--template"), c.plot});
        EXPECT_EQ(logRun.exitCode, 0) << logRun;
        EXPECT_EQ(plotRun.ErrLines(), logRun.ErrLines()) << "the same remarks on the same plot";
        // Two empty results would compare equal, so one of them is first shown to hold something.
        EXPECT_FALSE(ReadFile(byPlot).isEmpty());
        EXPECT_EQ(ReadFile(byPlot), ReadFile(byLog));
    }

    // a template given as well lays the plot's log out in its stead
    const QString other = SourceDir() + QStringLiteral("/examples/lithology.template.xml");
    const QString byPlot = dir.filePath(QStringLiteral("other-by-plot.png"));
    const QString byLog = dir.filePath(QStringLiteral("other-by-log.png"));
    EXPECT_EQ(RunTelvan({QStringLiteral("render"), cases[0].plot, QStringLiteral("-o"), byPlot,
                         QStringLiteral("--template"), other})
                  .exitCode,
              0);
    EXPECT_EQ(RunTelvan({QStringLiteral("render"), log, QStringLiteral("-o"), byLog,
                         QStringLiteral("--template"), other})
                  .exitCode,
              0);
    EXPECT_FALSE(ReadFile(byPlot).isEmpty());
    EXPECT_EQ(ReadFile(byPlot), ReadFile(byLog));
}

TEST(ProgramPlotFile, AMissingLogIsNamedWithWhatToGiveInstead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plot = dir.filePath(QStringLiteral("plot.xml"));
    ASSERT_TRUE(WriteFile(plot, PlotRemembering("gone.las")));
    const QString out = dir.filePath(QStringLiteral("out.png"));
    const RunResult run = RunTelvan({QStringLiteral("render"), plot, QStringLiteral("-o"), out});
    EXPECT_EQ(run.exitCode, 1) << run;
    const QStringList lines = run.ErrLines();
    // Stops the test here, since lines[0] is read next.
    ASSERT_EQ(lines.size(), 1) << run;
    // %1 stands twice and gets the plot both times. The two-argument arg() fills the markers in
    // one pass, so a percent sign in a path is not taken for a marker. The relative "gone.las" is
    // reported as resolved against the plot's folder.
    EXPECT_EQ(lines[0], QStringLiteral("telvan: %1: its log %2 was not found; give the log, with the plot as "
                                       "its template: LOG.las --template %1")
                            .arg(plot, dir.filePath(QStringLiteral("gone.las"))));
    EXPECT_FALSE(QFileInfo::exists(out));
}

} // namespace
