/*
 * Checks, in a real temporary folder, that writing a file either puts the whole new content in
 * place or leaves what was there untouched. Most tests go through RenderJob::WriteAtomically;
 * those that need to act or fail in the middle of a write call WriteFileAtomically, whose callback
 * runs while the new file stands beside the target. After a write the tests look at the content,
 * the error text and the folder's listing, since a stray file left behind is a failure as well.
 * Pipes, devices, symbolic links and remains of killed writes have tests of their own.
 */
#include "tests/app/TestSupport.h"

#include "app/render/RenderJob.h"

#include "host/archive/AtomicFile.h"
#include "host/archive/CFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <ctime>
#include <future>
#include <string>

namespace {

// Every entry, pipes and dangling links too.
QStringList AllEntries(const QString& folder)
{
    // QDir::System brings in the pipes and dangling links, and QDir::Hidden the names that start
    // with a dot, as those of the new files do. Without "." and ".." the size of the list is the
    // number of real entries.
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

class WriteAtomically : public ::testing::Test {
protected:
    // GoogleTest builds the fixture anew for each test, so every test starts with an empty folder,
    // which is removed with its content afterwards.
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
    // The old content is much longer than the new, so a write over it that did not cut the file
    // short would leave a tail of x's.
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
    // Not even the first missing level, "no", may have been created.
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
    // The file itself stays writable, but nothing can be created in the folder or renamed within
    // it. The old content must therefore survive: the write may not fall back to overwriting the
    // file in place.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QString error;
    EXPECT_FALSE(RenderJob::WriteAtomically(path, "new", error));
    // QTemporaryDir needs the write permission back to delete the file. A failed EXPECT above does
    // not leave the test, so this line is still reached.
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
    // Seeking to before the start of a file fails with EINVAL, which makes the write fail after
    // the new file was opened. The message must carry the target's name, as the user never chose
    // the other one.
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
    ASSERT_TRUE(RenderJob::WriteAtomically(QStringLiteral("/dev/null"), "content", error))
        << error.toStdString();
    // Succeeding is not enough: run as root, a rename could have put an ordinary file where the
    // device was.
    struct stat st {};
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));

    const QString fifo = dir.filePath(QStringLiteral("plot.svg"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Opening a pipe for writing waits until someone opens it for reading, so the reader needs a
    // thread of its own. Its readAll ends when the writer closes the pipe.
    auto reader = std::async(std::launch::async, [&] {
        QFile f(fifo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    });
    ASSERT_TRUE(RenderJob::WriteAtomically(fifo, "streamed", error)) << error.toStdString();
    EXPECT_EQ(reader.get(), QByteArray("streamed"));
    // lstat looks at the entry itself, so a link put in the pipe's place would not pass for it.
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
    // Read through the real name: had the link been replaced by a file, the old content would
    // still be here.
    EXPECT_EQ(ReadFile(real), QByteArray("new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());

    const QString dangling = dir.filePath(QStringLiteral("dangling.png"));
    // The folder "gone" does not exist either, so the link leads nowhere. The error names the
    // link, as the caller gave it, and not its target.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone/x.png")), dangling));
    EXPECT_FALSE(RenderJob::WriteAtomically(dangling, "new", error));
    EXPECT_EQ(error, dangling + QStringLiteral(
                                    ": cannot write: it is a symbolic link to a file that does not exist"));
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
    // The three entries are the real file and the two links; a new file left by the refused write
    // would make a fourth.
    EXPECT_EQ(AllEntries(dir.path()).size(), 3);
}

// The new file beside the target is hidden and named as ours, so that one
// left by a killed write is known for what it is.
TEST_F(WriteAtomically, TheNewFileBesideTheTargetIsRecognisablyOurs)
{
    const QString path = dir.filePath(QStringLiteral("plot.png"));
    const QByteArray name = QFile::encodeName(path);
    QStringList during;
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(
        name.constData(),
        [&](CFile& file) {
            // Listed from within the write, when the target does not exist yet, so the single
            // entry is the new file.
            during = AllEntries(dir.path());
            file.Write("x", 1);
        },
        &error))
        << error;
    ASSERT_EQ(during.size(), 1) << during.join(' ').toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\.plot\\.png\\.telvan-[A-Za-z0-9]{6}$"))
                    .match(during[0])
                    .hasMatch())
        << during[0].toStdString();
    EXPECT_EQ(AllEntries(dir.path()), QStringList{QStringLiteral("plot.png")});
}

// A write killed on the way leaves its new file; the next write to the same
// target removes it, and nothing that may be another's or still in use.
TEST_F(WriteAtomically, TheNextWriteRemovesWhatAKilledWriteLeft)
{
    const QString path = dir.filePath(QStringLiteral("plot.png"));
    // Makes a leftover and returns its path. It checks with EXPECT because ASSERT needs a function
    // that returns void.
    const auto make = [&](const char* name, bool old) {
        const QString file = dir.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(WriteFile(file, "left"));
        if (old) {
            // last written an hour before this process began
            const struct timeval past[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
            EXPECT_EQ(::utimes(QFile::encodeName(file).constData(), past), 0);
        }
        return file;
    };
    // The one file that must go: it has this target's name and a six-character ending, is old, and
    // nobody holds it locked. Its path is not kept, so it is missing from the expected list.
    make(".plot.png.telvan-AbC123", true);
    // The order matters, as entries 0, 1 and 2 are picked by index below. The first three have
    // well-formed names, so that only their age, lock or owner can save them.
    const QStringList kept = {
        make(".plot.png.telvan-Fresh1", false), // written since this process began: maybe a write going on
        make(".plot.png.telvan-Locked", true),  // a write going on holds it locked
        make(".plot.png.telvan-Other1", true),  // another user's
        make(".plot.svg.telvan-AbC123", true),  // another target's
        make(".plot.png.telvan-AbC12", true),   // not a name of ours
        make("plot.png.AbC123", true),          // nor this
        make("plot.png.telvan-AbC123", true),   // nor this
    };
    // A folder and a link whose names fit the pattern must stay too, since neither is a regular
    // file a write could have left.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral(".plot.png.telvan-Folder")));
    ASSERT_TRUE(QFile::link(kept[0], dir.filePath(QStringLiteral(".plot.png.telvan-Linked"))));
    // Only root can give a file to another user. Otherwise that file is removed and left out of
    // the expected list, as it would be an ordinary leftover of our own.
    const bool root = ::geteuid() == 0;
    if (root) {
        EXPECT_EQ(::chown(QFile::encodeName(kept[2]).constData(), 65534, 65534), 0);
    } else {
        QFile::remove(kept[2]);
    }
    // A flock lock belongs to the opening of the file, not to the process, so the cleanup meets it
    // even though it runs in this same process. The descriptor must stay open until the write is
    // over, because closing it drops the lock.
    const int held = ::open(QFile::encodeName(kept[1]).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    QString error;
    ASSERT_TRUE(RenderJob::WriteAtomically(path, "new", error)) << error.toStdString();
    ::close(held);
    QStringList expected = {QStringLiteral("plot.png"), QStringLiteral(".plot.png.telvan-Folder"),
                            QStringLiteral(".plot.png.telvan-Linked")};
    for (const QString& file : kept)
        if (root || file != kept[2]) expected << QFileInfo(file).fileName();
    // Both lists are sorted because the folder's order is not the one the expected names were
    // added in; joined into one string, a mismatch shows all the names.
    QStringList all = AllEntries(dir.path());
    all.sort();
    expected.sort();
    EXPECT_EQ(all.join(' ').toStdString(), expected.join(' ').toStdString());
    EXPECT_EQ(ReadFile(path), QByteArray("new"));
}

} // namespace
