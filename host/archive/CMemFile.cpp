/*
 * Gives the CFile interface over bytes in memory, with m_pos as the one position for both reading
 * and writing. A non-null m_view selects the read-only view; otherwise the bytes are in m_owned,
 * which Write enlarges. Seek keeps m_pos between 0 and m_size, so a write cannot leave a gap.
 */
#include "CMemFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

CMemFile::CMemFile(const char* name)
{
    SetFilePath(name);
}

CMemFile::CMemFile(const BYTE* data, std::size_t size, const char* name) : m_view(data), m_size(size)
{
    SetFilePath(name);
}

bool CMemFile::Open(const char*, UINT, std::string* error)
{
    if (error) *error = "a memory file cannot open a path";
    return false;
}

UINT CMemFile::Read(void* buffer, UINT count)
{
    if (!m_bOpen) throw CFileException(GetFilePath(), "read", EBADF);
    // Clamped to what is left: with 10 bytes and m_pos at 8, asking for 4 gives 2, and at the end
    // 0.
    const std::size_t n = std::min<std::size_t>(count, m_size - std::min(m_pos, m_size));
    if (n == 0) return 0;
    const BYTE* base = m_view ? m_view : m_owned.data();
    std::memcpy(buffer, base + m_pos, n);
    m_pos += n;
    return static_cast<UINT>(n);
}

void CMemFile::Write(const void* buffer, UINT count)
{
    if (!m_bOpen) throw CFileException(GetFilePath(), "write", EBADF);
    if (m_view) throw CFileException(GetFilePath(), "write", EROFS);
    if (count == 0) return;
    if (m_pos + count > m_owned.size()) m_owned.resize(m_pos + count);
    std::memcpy(m_owned.data() + m_pos, buffer, count);
    m_pos += count;
    m_size = m_owned.size();
}

std::uint64_t CMemFile::Seek(std::int64_t offset, SeekPosition from)
{
    const std::int64_t base = from == begin     ? 0
                              : from == current ? static_cast<std::int64_t>(m_pos)
                                                : static_cast<std::int64_t>(m_size);
    const std::int64_t at = base + offset;
    if (at < 0 || at > static_cast<std::int64_t>(m_size))
        throw CFileException(GetFilePath(), "seek in", EINVAL);
    m_pos = static_cast<std::size_t>(at);
    return m_pos;
}

std::vector<BYTE> CMemFile::Detach()
{
    std::vector<BYTE> out = std::move(m_owned);
    // A moved-from vector has unspecified contents, so it is emptied to match the zeroed size and
    // position.
    m_owned.clear();
    m_size = m_pos = 0;
    return out;
}
