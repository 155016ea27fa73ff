#pragma once
/// @file CArchive.h

#include "CArchiveException.h"
#include "CFile.h"

#include "platform/CString.h"
#include "platform/LogFont.h"
#include "platform/WinTypes.h"

#include <cstdint>
#include <string>
#include <vector>

/// A buffered binary archive over a CFile: numbers little-endian, strings
/// with a length prefix in code page 936, RECT as 16 bytes and LOGFONT as its 60 bytes.
///
/// Reading past the end of the data, and data that cannot be right (a length
/// longer than what is left, text that is not code page 936), raise
/// CArchiveException naming the file and the offset.
class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

    /// A buffer passed in is not used: the archive always keeps a buffer of
    /// its own of bufferSize bytes.
    CArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
    /// Flushes a storing archive unless it was closed or aborted; a failure
    /// there is lost, so callers that must know call Close.
    virtual ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return (m_nMode & load) != 0; }
    bool IsStoring() const { return !IsLoading(); }
    CFile* GetFile() const { return m_pFile; }

    /// Storing: writes what is buffered. Loading: gives unread buffered
    /// bytes back to the file, so that it stands just after what was read.
    void Close();
    /// Detaches from the file without writing.
    void Abort();
    void Flush();

    /// Up to count bytes; fewer only at the end of the data.
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);
    /// Exactly count bytes, or CArchiveException at the end of the data.
    void ReadExact(void* buffer, UINT count);

    /// Where the archive stands, as an offset in the outermost file.
    std::uint64_t GetPosition() const;
    /// Bytes left to read.
    std::uint64_t GetRemaining() const;
    /// Raises unless at least bytes are left: a stored length is checked
    /// against the data before anything of that size is allocated.
    void CheckAvailable(std::uint64_t bytes, const char* what) const;

    /// The name and base offset that messages use; an archive over a part
    /// of a file reports offsets in the whole file.
    void SetContext(const std::string& name, std::uint64_t baseOffset);
    const std::string& GetName() const { return m_strName; }
    [[noreturn]] void Fail(CArchiveException::Cause cause, const std::string& detail) const;

    CArchive& operator<<(BYTE v);
    CArchive& operator<<(char v) { return *this << static_cast<BYTE>(v); }
    CArchive& operator<<(signed char v) { return *this << static_cast<BYTE>(v); }
    CArchive& operator<<(WORD v);
    CArchive& operator<<(short v) { return *this << static_cast<WORD>(v); }
    CArchive& operator<<(DWORD v);
    CArchive& operator<<(int v) { return *this << static_cast<DWORD>(v); }
    CArchive& operator<<(std::uint64_t v);
    CArchive& operator<<(std::int64_t v) { return *this << static_cast<std::uint64_t>(v); }
    CArchive& operator<<(float v);
    CArchive& operator<<(double v);
    /// A flag has no width of its own; the record says which to write.
    CArchive& operator<<(bool) = delete;

    CArchive& operator>>(BYTE& v);
    CArchive& operator>>(char& v);
    CArchive& operator>>(signed char& v);
    CArchive& operator>>(WORD& v);
    CArchive& operator>>(short& v);
    CArchive& operator>>(DWORD& v);
    CArchive& operator>>(int& v);
    CArchive& operator>>(std::uint64_t& v);
    CArchive& operator>>(std::int64_t& v);
    CArchive& operator>>(float& v);
    CArchive& operator>>(double& v);
    CArchive& operator>>(bool&) = delete;

    /// Text that code page 936 cannot hold is written in the Unicode form,
    /// which readers accept too.
    void WriteString(const CString& s);
    void ReadString(CString& s);

private:
    void FillBuffer();
    std::uint64_t ReadStringLength(bool& wide);
    void WriteStringLength(std::uint64_t length);

    CFile* m_pFile;
    UINT m_nMode;
    std::vector<BYTE> m_buf;
    std::size_t m_cur = 0;     // next byte to read, or bytes waiting to be written
    std::size_t m_max = 0;     // loading: end of the valid bytes in the buffer
    std::uint64_t m_done = 0;  // bytes read or written through the archive
    std::uint64_t m_start = 0; // the file's position when the archive began
    std::uint64_t m_base = 0;
    std::string m_strName;
};

CArchive& operator<<(CArchive& ar, const CString& s);
CArchive& operator>>(CArchive& ar, CString& s);
CArchive& operator<<(CArchive& ar, const RECT& r);
CArchive& operator>>(CArchive& ar, RECT& r);
/// The 60 bytes as they lie in memory; a face name read without its NUL is
/// cut to keep one.
CArchive& operator<<(CArchive& ar, const LOGFONT& lf);
CArchive& operator>>(CArchive& ar, LOGFONT& lf);
