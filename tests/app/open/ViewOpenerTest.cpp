// A default template that cannot be read, the project's beside the log or
// the global one: the view opens without it, and the warning names the file
// that is broken.
#include "tests/app/TestSupport.h"

#include "app/open/PlotFiles.h"
#include "app/open/ViewOpener.h"
#include "app/open/WellDocument.h"

#include "view/CVornView.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(OpeningTemplate, ABrokenProjectTemplateIsNamedAloneInTheWarning)
{
    QString error;
    ASSERT_TRUE(EnsurePluginLoaded(error)) << error.toStdString();
    const QString global = LoadedPlotFiles().DefaultTemplatePath();
    ASSERT_FALSE(global.isEmpty());
    const QByteArray cut = ReadFile(global).left(40);
    ASSERT_EQ(cut.size(), 40);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString log = dir.filePath(QStringLiteral("heron.las"));
    ASSERT_TRUE(WriteFile(log, SmallLas("HERON-2")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Defaults")));
    const QString project = dir.filePath(QStringLiteral("Defaults/WellLog.tplt"));
    ASSERT_TRUE(WriteFile(project, cut));

    auto doc = WellDocument::Load(log, error);
    ASSERT_TRUE(doc) << error.toStdString();
    OpenNotes notes;
    auto view = OpenPlotView(*doc, LoadedPlotFiles(), notes, error);
    ASSERT_TRUE(view) << error.toStdString();
    ASSERT_EQ(notes.warnings.size(), 1);
    const QString warning = notes.warnings.front();
    EXPECT_TRUE(warning.startsWith(project + QStringLiteral(" "))) << warning.toStdString();
    EXPECT_FALSE(warning.contains(global)) << "the global template is sound: " << warning.toStdString();
}

} // namespace
