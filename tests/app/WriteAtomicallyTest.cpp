/*
 * Checks that WriteAtomically either puts the whole new content at the path or returns false with
 * a cause and leaves what was there. Outside the read-only case the tests list the folder
 * afterwards, hidden entries included, so a stray helper file would show as an extra entry.
 */
#include "TestSupport.h"

#include "app/RenderJob.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

class WriteAtomically : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so each starts with an empty folder of its own.
    QTemporaryDir dir;
};

TEST_F(WriteAtomically, WritesANewFileAndLeavesNothingElse)
{
    const QString path = dir.filePath(QStringLiteral("plot.png"));
    QString error;
    ASSERT_TRUE(RenderJob::WriteAtomically(path, "content", error)) << error.toStdString();
    EXPECT_EQ(ReadFile(path), QByteArray("content"));
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("plot.png")});
    // an ordinary new file, not a private temporary one
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::ReadGroup);
}

TEST_F(WriteAtomically, ReplacesAnExistingFileWhole)
{
    const QString path = dir.filePath(QStringLiteral("plot.svg"));
    // The old content is longer than the new, 4096 bytes against 3, so a remainder of it would
    // show.
    ASSERT_TRUE(WriteFile(path, QByteArray(4096, 'x')));
    QString error;
    ASSERT_TRUE(RenderJob::WriteAtomically(path, "new", error)) << error.toStdString();
    EXPECT_EQ(ReadFile(path), QByteArray("new"));
    EXPECT_EQ(Entries(dir.path()).size(), 1);
}

TEST_F(WriteAtomically, AMissingFolderIsNamed)
{
    const QString folder = dir.filePath(QStringLiteral("no/such"));
    const QString path = folder + QStringLiteral("/plot.pdf");
    QString error;
    EXPECT_FALSE(RenderJob::WriteAtomically(path, "content", error));
    EXPECT_EQ(error, path + QStringLiteral(": cannot write: the folder ") + folder +
                         QStringLiteral(" does not exist"));
    // The missing parent folders must not be created on the way to the error.
    EXPECT_TRUE(Entries(dir.path()).isEmpty());
}

TEST_F(WriteAtomically, AFolderInTheWayIsLeftAlone)
{
    const QString path = dir.filePath(QStringLiteral("plot.png"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("plot.png")));
    QString error;
    EXPECT_FALSE(RenderJob::WriteAtomically(path, "content", error));
    EXPECT_EQ(error, path + QStringLiteral(": cannot write: it is a folder"));
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(Entries(dir.path()).size(), 1);
}

TEST_F(WriteAtomically, AReadOnlyFolderKeepsItsFile)
{
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    const QString path = dir.filePath(QStringLiteral("plot.png"));
    ASSERT_TRUE(WriteFile(path, "old"));
    // Without write permission no entry can be added or renamed in the folder; execute stays so
    // that the file inside can be reached.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QString error;
    EXPECT_FALSE(RenderJob::WriteAtomically(path, "new", error));
    // Write permission comes back before the remaining checks, so the temporary folder can be
    // removed even if one fails.
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(error.startsWith(path + QStringLiteral(": cannot write: "))) << error.toStdString();
    EXPECT_EQ(ReadFile(path), QByteArray("old"));
}

} // namespace
