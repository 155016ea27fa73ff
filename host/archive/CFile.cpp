/*
 * Wraps one POSIX file descriptor, held in m_fd, where -1 stands for closed. Open or the
 * constructor sets it, reads, writes and seeks share the descriptor's own position, and Close or
 * Abort gives it back. Interrupted opens, reads and writes are retried, and a short transfer is
 * continued from where it stopped. Failures are raised through Fail as CFileException with the
 * path, while Open returns false.
 */
#include "CFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CFile::CFile(const char* path, UINT flags)
{
    std::string error;
    // Open sets errno again after composing its message, so the cause can still be read here.
    if (!Open(path, flags, &error)) throw CFileException(path ? path : "", "open", errno ? errno : ENOENT);
}

CFile::~CFile()
{
    Abort();
}

bool CFile::Open(const char* path, UINT flags, std::string* error)
{
    // A second Open drops the file held before, even if the new open then fails.
    Abort();
    m_strPath = path ? path : "";
    int oflags = O_CLOEXEC;
    // modeRead is 0 and cannot be tested as a bit, so the two low bits are compared as a number:
    // 0x1001 gives 1, write-only, and its 0x1000 bit then adds create and truncate.
    switch (flags & 3u) {
    case modeWrite:
        oflags |= O_WRONLY;
        break;
    case modeReadWrite:
        oflags |= O_RDWR;
        break;
    default:
        oflags |= O_RDONLY;
        break;
    }
    if (flags & modeCreate) {
        oflags |= O_CREAT;
        if (!(flags & modeNoTruncate)) oflags |= O_TRUNC;
    }
    int fd;
    do {
        fd = ::open(m_strPath.c_str(), oflags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int err = errno;
        if (error) *error = CFileException(m_strPath.str(), "open", err).what();
        errno = err;
        return false;
    }
    // a folder opens for reading on Linux but reads fail later; say so now
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        if (error) *error = CFileException(m_strPath.str(), "open", EISDIR).what();
        errno = EISDIR;
        return false;
    }
    m_fd = fd;
    return true;
}

UINT CFile::Read(void* buffer, UINT count)
{
    if (m_fd < 0) Fail("read", EBADF);
    auto* out = static_cast<char*>(buffer);
    UINT done = 0;
    while (done < count) {
        const ssize_t n = ::read(m_fd, out + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("read", errno);
        }
        if (n == 0) break;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CFile::Write(const void* buffer, UINT count)
{
    if (m_fd < 0) Fail("write", EBADF);
    const auto* in = static_cast<const char*>(buffer);
    UINT done = 0;
    while (done < count) {
        const ssize_t n = ::write(m_fd, in + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("write", errno);
        }
        done += static_cast<UINT>(n);
    }
}

void CFile::Flush()
{
    if (m_fd < 0) return;
    // EINVAL comes from things that cannot be synced, such as a pipe, and is not treated as a
    // failure.
    if (::fsync(m_fd) != 0 && errno != EINVAL) Fail("flush", errno);
}

void CFile::Close()
{
    if (m_fd < 0) return;
    const int fd = m_fd;
    // Cleared before the close, so that a failure cannot lead the destructor to close the same
    // number twice.
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR) Fail("close", errno);
}

void CFile::Abort()
{
    if (m_fd < 0) return;
    ::close(m_fd);
    m_fd = -1;
}

std::uint64_t CFile::GetLength() const
{
    struct stat st {};
    // On a closed file no system call has run and errno would be stale, so EBADF is given instead.
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0) Fail("query the size of", m_fd < 0 ? EBADF : errno);
    return static_cast<std::uint64_t>(st.st_size);
}

std::uint64_t CFile::GetPosition() const
{
    const off_t at = m_fd < 0 ? -1 : ::lseek(m_fd, 0, SEEK_CUR);
    if (at < 0) Fail("query the position in", m_fd < 0 ? EBADF : errno);
    return static_cast<std::uint64_t>(at);
}

std::uint64_t CFile::Seek(std::int64_t offset, SeekPosition from)
{
    const int whence = from == begin ? SEEK_SET : from == current ? SEEK_CUR : SEEK_END;
    const off_t at = m_fd < 0 ? -1 : ::lseek(m_fd, static_cast<off_t>(offset), whence);
    if (at < 0) Fail("seek in", m_fd < 0 ? EBADF : errno);
    return static_cast<std::uint64_t>(at);
}

void CFile::Fail(const char* operation, int osError) const
{
    throw CFileException(m_strPath.str(), operation, osError);
}
