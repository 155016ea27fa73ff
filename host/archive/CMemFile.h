#pragma once
/// @file CMemFile.h

#include "CFile.h"

#include <cstddef>
#include <vector>

/// A file in memory: an empty one that grows as it is written, or a
/// read-only view of bytes that the caller keeps alive.
class CMemFile : public CFile {
public:
    /// An empty file, open for reading and writing.
    explicit CMemFile(const char* name = "");
    /// Reads the bytes in place; they must outlive the file.
    CMemFile(const BYTE* data, std::size_t size, const char* name = "");

    bool Open(const char* path, UINT flags, std::string* error = nullptr) override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    void Flush() override {}
    void Close() override { m_bOpen = false; }
    void Abort() override { m_bOpen = false; }
    std::uint64_t GetLength() const override { return m_size; }
    std::uint64_t GetPosition() const override { return m_pos; }
    std::uint64_t Seek(std::int64_t offset, SeekPosition from) override;
    bool IsOpen() const override { return m_bOpen; }

    /// What has been written (a growing file only).
    const std::vector<BYTE>& GetData() const { return m_owned; }
    std::vector<BYTE> Detach();

private:
    std::vector<BYTE> m_owned;
    const BYTE* m_view = nullptr;
    std::size_t m_size = 0;
    std::size_t m_pos = 0;
    bool m_bOpen = true;
};
