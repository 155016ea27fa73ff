/*
 * Checks which library the plug-in loader settles on and how it words a failure. A list of
 * candidate paths goes into Load, and the outcome is read from the returned flag, the error text
 * and LoadedPath. The test of the built plug-in goes through EnsurePluginLoaded, whose loader is
 * shared by the process, while the failure tests make loaders of their own.
 */
#include "TestSupport.h"

#include "app/PluginLoader.h"

#include "view/CVornViewClass.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

TEST(PluginLoader, LooksBesideTheBuildTreeThenTheInstalledLayout)
{
    EXPECT_EQ(PluginLoader::CandidatePaths(QStringLiteral("/opt/x/bin")),
              QStringList({QStringLiteral("/opt/x/plugins/libtelvan_welllog.so"),
                           QStringLiteral("/opt/x/lib/telvan/plugins/libtelvan_welllog.so")}));
}

TEST(PluginLoader, TheBuiltPlugInRegistersThePlotView)
{
    QString error;
    ASSERT_TRUE(EnsurePluginLoaded(error)) << error.toStdString();
    const CVornViewClass* cls = CVornViewClass::FromName("CTelvanView");
    // ASSERT ends the test on null, because the next check dereferences cls.
    ASSERT_NE(cls, nullptr);
    EXPECT_STREQ(cls->GetBaseName(), "CVornView");
}

TEST(PluginLoader, TakesTheFirstCandidateThatExists)
{
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.so"));
    // The real library stands last in the list, so a loader that moved on after the broken file
    // would succeed. absent.so is never created and has to be passed over without being named.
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
    // A null array leaves the path missing, whereas an empty one that is not null would create an
    // empty file.
    if (!c.content.isNull()) {
        ASSERT_TRUE(WriteFile(path, c.content));
    }

    PluginLoader loader;
    QString error;
    EXPECT_FALSE(loader.Load({path}, error));
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_TRUE(error.contains(QLatin1String(c.causeFragment))) << error.toStdString();
    // EnsurePluginLoaded takes a non-empty path as success, so a failed Load must leave none
    // behind.
    EXPECT_TRUE(loader.LoadedPath().isEmpty());
}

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

} // namespace
