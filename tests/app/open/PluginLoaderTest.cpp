/*
 * Tests how the plot plug-in is found and loaded, and how its entry points are reached through
 * PlotFiles. The loader tests pass candidate paths to a fresh PluginLoader and check the error
 * text, while the tests of the built plug-in go through the EnsurePluginLoaded and LoadedPlotFiles
 * helpers. Files made for a test live in a temporary folder; the real libraries are taken from
 * under BinaryDir(), so the build must have put them there first.
 */
#include "tests/app/TestSupport.h"

#include "app/open/PlotFiles.h"
#include "app/open/PluginLoader.h"

#include "view/CVornViewClass.h"

#include <QDir>
#include <QLibrary>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

TEST(PluginLoader, LooksBesideTheBuildTreeThenTheInstalledLayout)
{
    // Both paths hang off the parent of the given folder: /opt/x/bin leads to /opt/x/plugins and
    // /opt/x/lib. Comparing whole lists pins the order as well as the paths.
    EXPECT_EQ(PluginLoader::CandidatePaths(QStringLiteral("/opt/x/bin")),
              QStringList({QStringLiteral("/opt/x/plugins/libtelvan_welllog.so"),
                           QStringLiteral("/opt/x/lib/telvan/plugins/libtelvan_welllog.so")}));
}

TEST(PluginLoader, TheBuiltPlugInRegistersThePlotView)
{
    QString error;
    ASSERT_TRUE(EnsurePluginLoaded(error)) << error.toStdString();
    // The class is looked up by its name at run time, so the plug-in has to be loaded before this
    // line.
    const CVornViewClass* cls = CVornViewClass::FromName("CTelvanView");
    ASSERT_NE(cls, nullptr);
    EXPECT_STREQ(cls->GetBaseName(), "CVornView");
}

// A candidate that is absent is passed over, but one that exists and fails to load ends the
// search. Here absent.so is skipped, broken.so fails, and the good library behind it is not used:
// the load returns false and the error begins with the path of broken.so.
TEST(PluginLoader, TakesTheFirstCandidateThatExists)
{
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.so"));
    ASSERT_TRUE(WriteFile(broken, "not a library"));
    const QString real = BinaryDir() + QStringLiteral("/plugins/") + PluginLoader::FileName();
    PluginLoader loader;
    QString error;
    EXPECT_FALSE(loader.Load({dir.filePath(QStringLiteral("absent.so")), broken, real}, error));
    EXPECT_TRUE(error.startsWith(broken + QStringLiteral(": cannot load"))) << error.toStdString();
}

struct LoadFailure {
    const char* name;
    const char* file;   ///< the candidate, in a temporary folder
    QByteArray content; ///< null: not created
    const char* causeFragment;
};

// GoogleTest finds this overload by argument type and shows the case's name when it prints the
// parameter.
void PrintTo(const LoadFailure& c, std::ostream* os)
{
    *os << c.name;
}

class PluginLoaderErrors : public ::testing::TestWithParam<LoadFailure> {};

TEST_P(PluginLoaderErrors, NameThePathAndTheCause)
{
    const LoadFailure& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromUtf8(c.file));
    // Null and empty differ here: an empty but non-null array would still create a file, of zero
    // length.
    if (!c.content.isNull()) {
        ASSERT_TRUE(WriteFile(path, c.content));
    }

    PluginLoader loader;
    QString error;
    EXPECT_FALSE(loader.Load({path}, error));
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_TRUE(error.contains(QLatin1String(c.causeFragment))) << error.toStdString();
    // A failed load must not leave a path behind as if a library were loaded.
    EXPECT_TRUE(loader.LoadedPath().isEmpty());
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// keep to letters, digits and underscores, as not_a_library does.
INSTANTIATE_TEST_SUITE_P(
    PluginLoader, PluginLoaderErrors,
    ::testing::Values(LoadFailure{"missing", "libtelvan_welllog.so", QByteArray(),
                                  "cannot find the plot plug-in"},
                      LoadFailure{"not_a_library", "libtelvan_welllog.so", QByteArray("not an ELF file\n"),
                                  "cannot load the plot plug-in: "}),
    [](const ::testing::TestParamInfo<LoadFailure>& info) { return std::string(info.param.name); });

TEST(PluginLoader, ALibraryWithoutTheStartUpIsNotThePlugIn)
{
    // the host library is a real shared library with no module start-up
    const QString host = BinaryDir() + QStringLiteral("/lib/libtelvan_host.so");
    PluginLoader loader;
    QString error;
    EXPECT_FALSE(loader.Load({host}, error));
    EXPECT_TRUE(error.startsWith(host + QStringLiteral(": not a telvan plug-in"))) << error.toStdString();
}

TEST(PlotFiles, TheBuiltPlugInNamesItsDefaultTemplate)
{
    // The paths are compared as text, so the expected one is cleaned of any ".." or doubled
    // separators first.
    EXPECT_EQ(LoadedPlotFiles().DefaultTemplatePath(),
              QDir::cleanPath(BinaryDir() + QStringLiteral("/Defaults/WellLog.tplt")));
}

// Every entry point a plug-in lacks fails alike: naming the library and the
// entry point, with nothing read or written.
TEST(PlotFiles, APlugInWithoutTheEntryPointsSaysWhichIsMissing)
{
    QLibrary vorn(BinaryDir() + QStringLiteral("/lib/libtelvan_vorn.so"));
    ASSERT_TRUE(vorn.load()) << vorn.errorString().toStdString();
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.xml"));
    const QString in = BinaryDir() + QStringLiteral("/Defaults/WellLog.tplt");

    struct Case {
        PlotFiles files;
        QString cause;      ///< what every message starts with
        bool namesTheEntry; ///< and then the missing entry point
    } cases[] = {
        {PlotFiles(vorn), vorn.fileName() + QStringLiteral(": the plot plug-in has no "), true},
        {PlotFiles(), QStringLiteral("no plot plug-in is loaded"), false},
    };
    auto expectCause = [](const Case& c, const QString& error, const char* entry) {
        EXPECT_TRUE(error.startsWith(c.cause)) << error.toStdString();
        // Without a library the message is the same for each call, so the entry point is looked
        // for only in the case that has one.
        if (c.namesTheEntry) {
            EXPECT_TRUE(error.contains(QLatin1String(entry))) << error.toStdString();
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cause.toStdString());
        QString error;
        EXPECT_FALSE(c.files.Convert(in, out, PlotForm::Xml, error));
        expectCause(c, error, "TelvanConvertPlotFile");
        // A marker value shows that a failed Describe leaves the caller's text alone.
        QString text = QStringLiteral("untouched");
        EXPECT_FALSE(c.files.Describe(in, text, error));
        expectCause(c, error, "TelvanDescribePlotFile");
        EXPECT_EQ(text, QStringLiteral("untouched"));
        EXPECT_FALSE(c.files.LoadInto(nullptr, in, error));
        expectCause(c, error, "TelvanLoadPlotInto");
        EXPECT_TRUE(c.files.DefaultTemplatePath().isEmpty());
        // Both cases share this output path, so a file left by the first would fail the second
        // too.
        EXPECT_FALSE(QFileInfo::exists(out));
    }
}

} // namespace
