#pragma once
/// @file CFile.h

#include "CFileException.h"

#include "platform/CString.h"
#include "platform/WinTypes.h"

#include <cstdint>
#include <string>

/// A file on disk, opened for reading or created for writing, with the class
/// usual open flags. The operations are virtual so that a memory file
/// (CMemFile) or a test's file can stand in. Errors raise CFileException.
class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareDenyNone = 0x0040,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeBinary = 0x8000,
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile() = default;
    /// Opens at once; raises CFileException when it cannot.
    CFile(const char* path, UINT flags);
    /// Closes, ignoring errors: call Close to see them.
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    /// False when the file cannot be opened; the reason goes to *error.
    virtual bool Open(const char* path, UINT flags, std::string* error = nullptr);
    /// Up to count bytes; fewer only at the end of the file.
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    /// Hands written data to the system and waits until it is on the disk.
    virtual void Flush();
    virtual void Close();
    /// Closes without raising.
    virtual void Abort();
    virtual std::uint64_t GetLength() const;
    virtual std::uint64_t GetPosition() const;
    virtual std::uint64_t Seek(std::int64_t offset, SeekPosition from);
    virtual bool IsOpen() const { return m_fd >= 0; }

    const char* GetFilePath() const { return m_strPath; }
    void SetFilePath(const char* path) { m_strPath = path; }

private:
    [[noreturn]] void Fail(const char* operation, int osError) const;

    int m_fd = -1;
    CString m_strPath;
};
