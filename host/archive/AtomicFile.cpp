#include "AtomicFile.h"

#include "CFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

bool Fail(std::string* error, const std::string& message)
{
    if (error) *error = message;
    return false;
}

std::string Reason(const std::string& path, const char* what, int err)
{
    return path + ": cannot " + what + ": " + std::strerror(err);
}

/// "path: not saved: cause", the cause without a second copy of the name.
std::string NotSaved(const std::string& path, std::string cause)
{
    const std::string prefix = path + ": ";
    if (cause.starts_with(prefix)) cause.erase(0, prefix.size());
    return prefix + "not saved: " + cause;
}

/// The permissions a newly created file would get (mkstemp gives 0600).
mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The new file beside a target is ".NAME.telvan-XXXXXX": hidden, and plainly
// ours, so that one left by a write that was killed is told from the user's
// files and removed at the next write to the same target.
constexpr std::string_view kTempMark = ".telvan-";
constexpr size_t kTempUnique = 6; // the XXXXXX that mkostemp fills

std::string TempPrefix(const std::string& target)
{
    return "." + std::filesystem::path(target).filename().string() + std::string(kTempMark);
}

/// The name mkostemp completes for a new file beside target.
std::string TempTemplate(const std::string& target)
{
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    return (folder / (TempPrefix(target) + std::string(kTempUnique, 'X'))).string();
}

bool IsTempOf(const std::string& name, const std::string& prefix)
{
    if (name.size() != prefix.size() + kTempUnique || !name.starts_with(prefix)) return false;
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

// When this process began, near enough: the library is loaded as it starts.
const timespec kProcessStart = [] {
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return t;
}();

bool Before(const timespec& a, const timespec& b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

/// Removes the new files of earlier writes to target that were never
/// renamed (the writer was killed): regular files of ours, last written
/// before this process began, and not locked by a write still going on.
void RemoveStaleTemps(const std::string& target)
{
    const std::string prefix = TempPrefix(target);
    std::filesystem::path folder = std::filesystem::path(target).parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (!IsTempOf(it->path().filename().string(), prefix)) continue;
        const std::string path = it->path().string();
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
            !Before(st.st_mtim, kProcessStart))
            continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat opened {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && opened.st_ino == st.st_ino &&
            opened.st_dev == st.st_dev)
            ::unlink(path.c_str());
        ::close(fd);
    }
}

/// A descriptor closed with its owner; its lock goes with it.
class OpenFd {
public:
    explicit OpenFd(int fd) : m_fd(fd) {}
    ~OpenFd()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    OpenFd(const OpenFd&) = delete;
    OpenFd& operator=(const OpenFd&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

void SyncFolder(const std::string& path)
{
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // the rename is durable once the folder is; a failure here loses nothing
    ::fsync(fd);
    ::close(fd);
}

/// Where the bytes of path live: a symbolic link is followed, so that saving
/// through it replaces the file it points to instead of the link.
std::string FinalTarget(const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) return path;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
    return ec || resolved.empty() ? path : resolved.string();
}

enum class Kind { New, Regular, InPlace, RegularInPlace, Dangling, Folder };

/// What a save to path has to do. A regular file reached through links is
/// replaced only when the resolved name leads to that same file: a link
/// such as /dev/stdout resolves to something like "pipe:[1234]", or to a
/// file since deleted, and renaming over either would miss the stream.
Kind KindOf(const std::string& path, std::string& target)
{
    target = path;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        struct stat link {};
        return errno == ENOENT && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) ? Kind::Dangling
                                                                                             : Kind::New;
    }
    if (S_ISDIR(st.st_mode)) return Kind::Folder;
    if (!S_ISREG(st.st_mode)) return Kind::InPlace;
    target = FinalTarget(path);
    struct stat resolved {};
    if (target != path && (::stat(target.c_str(), &resolved) != 0 || resolved.st_dev != st.st_dev ||
                           resolved.st_ino != st.st_ino))
        return Kind::RegularInPlace;
    return Kind::Regular;
}

/// The writer's bytes streamed into what is at path, which is opened as it
/// stands: nothing is renamed or removed. A regular file so reached is
/// emptied first, so that none of its old bytes are left after the new.
bool WriteInPlace(const std::string& path, bool regular, const std::function<void(CFile&)>& writer,
                  std::string* error)
{
    CFile file;
    try {
        std::string openError;
        const UINT flags = regular ? CFile::modeWrite | CFile::modeCreate : CFile::modeWrite;
        if (!file.Open(path.c_str(), flags, &openError)) throw std::runtime_error(openError);
        writer(file);
        file.Close();
    } catch (const std::exception& e) {
        file.Abort();
        return Fail(error, NotSaved(path, e.what()));
    }
    return true;
}

} // namespace

bool WriteFileAtomically(const char* path, const std::function<void(CFile&)>& writer, std::string* error)
{
    const std::string named = path ? path : "";
    if (named.empty()) return Fail(error, "no file name given");
    std::string target;
    const Kind kind = KindOf(named, target);
    switch (kind) {
    case Kind::Dangling:
        return Fail(error, named + ": cannot write: it is a symbolic link to a file that does not exist");
    case Kind::Folder:
        return Fail(error, Reason(named, "write", EISDIR));
    case Kind::InPlace:
    case Kind::RegularInPlace:
        return WriteInPlace(named, kind == Kind::RegularInPlace, writer, error);
    case Kind::New:
    case Kind::Regular:
        break;
    }
    // a file replaced keeps its permissions; a new one gets the usual ones
    struct stat old {};
    const mode_t mode =
        ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 07777) : NewFileMode();
    RemoveStaleTemps(target);
    std::string temp = TempTemplate(target);
    const OpenFd fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.Get() < 0) return Fail(error, Reason(named, "write", errno));
    // held until the file is renamed or removed: the mark of a write going
    // on, which the clean-up of another process leaves alone
    ::flock(fd.Get(), LOCK_EX | LOCK_NB);
    ::fchmod(fd.Get(), mode);

    CFile file;
    try {
        if (!file.Open(temp.c_str(), CFile::modeWrite | CFile::modeCreate))
            throw std::runtime_error(Reason(named, "write", errno));
        // the new file beside path is only ours; what fails is the save of path
        file.SetFilePath(named.c_str());
        writer(file);
        file.Flush();
        file.Close();
    } catch (const std::exception& e) {
        file.Abort();
        ::unlink(temp.c_str());
        return Fail(error, NotSaved(named, e.what()));
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return Fail(error, Reason(named, "replace", err));
    }
    SyncFolder(target);
    return true;
}
