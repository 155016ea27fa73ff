#include "tests/app/TestSupport.h"

#include "app/render/RenderJob.h"

#include "host/archive/AtomicFile.h"
#include "host/archive/CFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <future>
#include <string>

namespace {

// Every entry, pipes and dangling links too.
QStringList AllEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

class WriteAtomically : public ::testing::Test {
protected:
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
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QString error;
    EXPECT_FALSE(RenderJob::WriteAtomically(path, "new", error));
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(error.startsWith(path + QStringLiteral(": cannot write: "))) << error.toStdString();
    EXPECT_EQ(ReadFile(path), QByteArray("old"));
}

TEST_F(WriteAtomically, AFailedWriteNamesTheFileNotTheOneBesideIt)
{
    const QString path = dir.filePath(QStringLiteral("plot.tplt"));
    ASSERT_TRUE(WriteFile(path, "old"));
    std::string error;
    const QByteArray name = QFile::encodeName(path);
    EXPECT_FALSE(WriteFileAtomically(
        name.constData(), [](CFile& file) { file.Seek(-1, CFile::begin); }, &error));
    EXPECT_EQ(error, name.toStdString() + ": not saved: cannot seek in: Invalid argument");
    EXPECT_EQ(ReadFile(path), QByteArray("old"));
    EXPECT_EQ(Entries(dir.path()).size(), 1);
}

// Pipes and devices are written as they stand: renaming a file over them
// would destroy the pipe (or, as root, the device) and feed nothing.
TEST_F(WriteAtomically, APipeOrADeviceIsWrittenInPlace)
{
    QString error;
    ASSERT_TRUE(RenderJob::WriteAtomically(QStringLiteral("/dev/null"), "content", error)) << error.toStdString();
    struct stat st {};
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));

    const QString fifo = dir.filePath(QStringLiteral("plot.svg"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    auto reader = std::async(std::launch::async, [&] {
        QFile f(fifo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    });
    ASSERT_TRUE(RenderJob::WriteAtomically(fifo, "streamed", error)) << error.toStdString();
    EXPECT_EQ(reader.get(), QByteArray("streamed"));
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(AllEntries(dir.path()).size(), 1);
}

TEST_F(WriteAtomically, ALinkIsFollowedAndADanglingOneRefused)
{
    const QString real = dir.filePath(QStringLiteral("real.png"));
    ASSERT_TRUE(WriteFile(real, "old"));
    const QString link = dir.filePath(QStringLiteral("link.png"));
    ASSERT_TRUE(QFile::link(real, link));
    QString error;
    ASSERT_TRUE(RenderJob::WriteAtomically(link, "new", error)) << error.toStdString();
    EXPECT_EQ(ReadFile(real), QByteArray("new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());

    const QString dangling = dir.filePath(QStringLiteral("dangling.png"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone/x.png")), dangling));
    EXPECT_FALSE(RenderJob::WriteAtomically(dangling, "new", error));
    EXPECT_EQ(error, dangling + QStringLiteral(": cannot write: it is a symbolic link to a file that does not exist"));
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
    EXPECT_EQ(AllEntries(dir.path()).size(), 3);
}

} // namespace
