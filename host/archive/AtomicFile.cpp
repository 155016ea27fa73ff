#include "AtomicFile.h"

#include "CFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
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

/// The permissions a newly created file would get (mkstemp gives 0600).
mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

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

} // namespace

bool WriteFileAtomically(const char* path, const std::function<void(CFile&)>& writer, std::string* error)
{
    const std::string named = path ? path : "";
    if (named.empty()) return Fail(error, "no file name given");
    const std::string target = FinalTarget(named);
    // a file replaced keeps its permissions; a new one gets the usual ones
    struct stat old {};
    const mode_t mode = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 07777)
                                                                                   : NewFileMode();
    std::string temp = target + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return Fail(error, Reason(named, "write", errno));
    ::fchmod(fd, mode);
    ::close(fd);

    CFile file;
    try {
        std::string openError;
        if (!file.Open(temp.c_str(), CFile::modeWrite | CFile::modeCreate, &openError))
            throw std::runtime_error(openError);
        writer(file);
        file.Flush();
        file.Close();
    } catch (const std::exception& e) {
        file.Abort();
        ::unlink(temp.c_str());
        return Fail(error, named + ": not saved: " + e.what());
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return Fail(error, Reason(named, "replace", err));
    }
    SyncFolder(target);
    return true;
}
