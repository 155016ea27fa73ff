/*
 * Moves numbers, texts, rectangles and fonts between memory and a CFile through one buffer, in a
 * fixed little-endian layout. The stream operators funnel into Write when storing and ReadExact,
 * then Read, when loading; a failure surfaces as an exception carrying a name and a position. The
 * two directions share the buffer but use its indexes differently: storing fills it up to m_cur,
 * while loading consumes from m_cur to m_max. Stored data reaches the file when the buffer
 * overflows, on Flush, on Close or on destruction, so Close has to be called to learn whether the
 * last write worked.
 */
#include "CArchive.h"

#include "platform/CodePage.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <optional>

namespace {

// Keeps the buffer from being empty when bufferSize is zero or negative; FillBuffer would then
// read nothing and Read would take that for the end of the data.
constexpr std::size_t kMinBuffer = 64;

// Puts the lowest byte first: 0x1234 with n = 2 becomes 34 12. Bytes of v above n are dropped.
void PutLE(BYTE* p, std::uint64_t v, int n)
{
    for (int i = 0; i < n; ++i)
        p[i] = static_cast<BYTE>(v >> (8 * i));
}

std::uint64_t GetLE(const BYTE* p, int n)
{
    std::uint64_t v = 0;
    // The byte is widened before the shift because a BYTE promotes to int, which is too narrow for
    // the shifts of up to 56 bits that n = 8 needs.
    for (int i = 0; i < n; ++i)
        v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    return v;
}

} // namespace

CArchive::CArchive(CFile* file, UINT mode, int bufferSize, void*)
    : m_pFile(file), m_nMode(mode),
      m_buf(std::max<std::size_t>(kMinBuffer, bufferSize > 0 ? static_cast<std::size_t>(bufferSize) : 0))
{
    if (!m_pFile)
        throw CArchiveException(CArchiveException::genericException, "", 0, "an archive needs a file");
    m_strName = m_pFile->GetFilePath();
    try {
        // The file may already be partly read or written, so its position is kept to make
        // GetPosition report offsets in the file and not in the archive.
        m_start = m_pFile->GetPosition();
    } catch (const CFileException&) {
        m_start = 0; // a stream without positions: offsets count from here
    }
}

CArchive::~CArchive()
{
    if (!m_pFile) return;
    try {
        // Exceptions from Flush are swallowed here because one leaving a destructor ends the
        // program. After Close or Abort the file pointer is null and this point is not reached.
        if (IsStoring() && !(m_nMode & bNoFlushOnDelete)) Flush();
    } catch (...) {
        // a destructor cannot report; Close is the way to see the failure
    }
    m_pFile = nullptr;
}

void CArchive::Close()
{
    if (!m_pFile) return;
    if (IsStoring()) {
        // If this throws, the archive stays attached to the file, but Flush has already emptied
        // the buffer, so the destructor does not write the same bytes again.
        Flush();
    } else if (m_max > m_cur) {
        // The file is ahead of the caller by what was buffered but not consumed. With 512 bytes
        // buffered and 100 used, it moves back 412, so whoever uses the file next starts right
        // after the last value read.
        const auto unread = static_cast<std::int64_t>(m_max - m_cur);
        try {
            m_pFile->Seek(-unread, CFile::current);
        } catch (const CFileException&) {
            // a file that cannot seek keeps its position after the buffer
        }
        m_cur = m_max = 0;
    }
    m_pFile = nullptr;
}

// Lets go of the file without flushing, so stored bytes still in the buffer are lost. The
// destructor then finds no file and does nothing.
void CArchive::Abort()
{
    m_pFile = nullptr;
    m_cur = m_max = 0;
}

void CArchive::Flush()
{
    if (!m_pFile || !IsStoring() || m_cur == 0) return;
    const std::size_t n = m_cur;
    // Reset before the write, so that a write that throws is not repeated by a later Flush with
    // bytes that may be partly in the file.
    m_cur = 0;
    m_pFile->Write(m_buf.data(), static_cast<UINT>(n));
}

// Reports the position reached so far. ReadExact and the last check in ReadString throw directly
// instead, because they must report where the item began.
void CArchive::Fail(CArchiveException::Cause cause, const std::string& detail) const
{
    throw CArchiveException(cause, m_strName, GetPosition(), detail);
}

// Changes what errors and GetPosition report, not where the file is read or written. The base
// suits data that is itself embedded in something larger.
void CArchive::SetContext(const std::string& name, std::uint64_t baseOffset)
{
    m_strName = name;
    m_base = baseOffset;
}

std::uint64_t CArchive::GetPosition() const
{
    // m_done counts bytes handed over by or to the caller, so bytes merely buffered do not shift
    // the result.
    return m_base + m_start + m_done;
}

std::uint64_t CArchive::GetRemaining() const
{
    if (!m_pFile || IsStoring()) return 0;
    const std::uint64_t length = m_pFile->GetLength();
    const std::uint64_t at = m_pFile->GetPosition();
    // Adds the unread buffer to what the file still holds. For a 1000-byte file read up to 512
    // with 100 bytes consumed, that is 412 + 488 = 900. A position past the end counts as nothing
    // left instead of wrapping around.
    return (m_max - m_cur) + (length > at ? length - at : 0);
}

// Meant to run before memory is allocated for a length taken from the data. It applies to loading:
// when storing, GetRemaining gives 0 and any nonzero size fails.
void CArchive::CheckAvailable(std::uint64_t bytes, const char* what) const
{
    const std::uint64_t left = GetRemaining();
    if (bytes > left)
        Fail(CArchiveException::badSchema, std::string(what) + " of " + std::to_string(bytes) +
                                               " bytes runs past the end of the data (" +
                                               std::to_string(left) + " bytes left)");
}

void CArchive::FillBuffer()
{
    m_cur = 0;
    // Overwrites the buffer, so it may be called only when m_cur has reached m_max. A result of 0
    // means the end of the data.
    m_max = m_pFile->Read(m_buf.data(), static_cast<UINT>(m_buf.size()));
}

UINT CArchive::Read(void* buffer, UINT count)
{
    if (!m_pFile) Fail(CArchiveException::genericException, "the archive is closed");
    if (IsStoring()) Fail(CArchiveException::writeOnly, "the archive is storing, not loading");
    auto* out = static_cast<BYTE*>(buffer);
    UINT done = 0;
    while (done < count) {
        if (m_cur == m_max) {
            const UINT want = count - done;
            // The buffer is empty at this point, so bypassing it keeps the bytes in order. The
            // result of this one read is final, even when it is short.
            if (want >= m_buf.size()) {
                // a large block goes straight from the file
                const UINT n = m_pFile->Read(out + done, want);
                done += n;
                m_done += n;
                break;
            }
            FillBuffer();
            if (m_max == 0) break;
        }
        const std::size_t n = std::min<std::size_t>(count - done, m_max - m_cur);
        std::memcpy(out + done, m_buf.data() + m_cur, n);
        m_cur += n;
        done += static_cast<UINT>(n);
        m_done += n;
    }
    return done;
}

void CArchive::ReadExact(void* buffer, UINT count)
{
    // Taken before reading, so the error names the start of the field and not the point where the
    // data ran out.
    const std::uint64_t at = GetPosition();
    const UINT got = Read(buffer, count);
    if (got != count)
        throw CArchiveException(CArchiveException::endOfFile, m_strName, at,
                                "the data ends " + std::to_string(got) + " bytes into a field of " +
                                    std::to_string(count) + " bytes");
}

void CArchive::Write(const void* buffer, UINT count)
{
    if (!m_pFile) Fail(CArchiveException::genericException, "the archive is closed");
    if (IsLoading()) Fail(CArchiveException::readOnly, "the archive is loading, not storing");
    const auto* in = static_cast<const BYTE*>(buffer);
    // With a 64-byte buffer holding 60, a write of 10 first flushes the 60 and then lands at the
    // start. The flush must also precede a direct write, or the older bytes would end up behind
    // the newer ones. An exact fit stays buffered until the next write or flush.
    if (m_cur + count > m_buf.size()) {
        Flush();
        if (count >= m_buf.size()) {
            m_pFile->Write(in, count);
            m_done += count;
            return;
        }
    }
    std::memcpy(m_buf.data() + m_cur, in, count);
    m_cur += count;
    m_done += count;
}

// ---- numbers, little-endian whatever the machine ----

CArchive& CArchive::operator<<(BYTE v)
{
    Write(&v, 1);
    return *this;
}
CArchive& CArchive::operator<<(WORD v)
{
    BYTE b[2];
    PutLE(b, v, 2);
    Write(b, 2);
    return *this;
}
CArchive& CArchive::operator<<(DWORD v)
{
    BYTE b[4];
    PutLE(b, v, 4);
    Write(b, 4);
    return *this;
}
CArchive& CArchive::operator<<(std::uint64_t v)
{
    BYTE b[8];
    PutLE(b, v, 8);
    Write(b, 8);
    return *this;
}
CArchive& CArchive::operator<<(float v)
{
    // Stores the bit pattern, so the value comes back exactly, including infinities and NaNs.
    return *this << std::bit_cast<DWORD>(v);
}
CArchive& CArchive::operator<<(double v)
{
    return *this << std::bit_cast<std::uint64_t>(v);
}

CArchive& CArchive::operator>>(BYTE& v)
{
    ReadExact(&v, 1);
    return *this;
}
CArchive& CArchive::operator>>(char& v)
{
    BYTE b;
    *this >> b;
    v = static_cast<char>(b);
    return *this;
}
CArchive& CArchive::operator>>(signed char& v)
{
    BYTE b;
    *this >> b;
    v = static_cast<signed char>(b);
    return *this;
}
CArchive& CArchive::operator>>(WORD& v)
{
    BYTE b[2];
    ReadExact(b, 2);
    v = static_cast<WORD>(GetLE(b, 2));
    return *this;
}
CArchive& CArchive::operator>>(short& v)
{
    // Goes through the unsigned type and converts back, so FE FF gives -2. The local also leaves v
    // untouched when the read throws.
    WORD w;
    *this >> w;
    v = static_cast<short>(w);
    return *this;
}
CArchive& CArchive::operator>>(DWORD& v)
{
    BYTE b[4];
    ReadExact(b, 4);
    v = static_cast<DWORD>(GetLE(b, 4));
    return *this;
}
CArchive& CArchive::operator>>(int& v)
{
    DWORD d;
    *this >> d;
    v = static_cast<int>(d);
    return *this;
}
CArchive& CArchive::operator>>(std::uint64_t& v)
{
    BYTE b[8];
    ReadExact(b, 8);
    v = GetLE(b, 8);
    return *this;
}
CArchive& CArchive::operator>>(std::int64_t& v)
{
    std::uint64_t u;
    *this >> u;
    v = static_cast<std::int64_t>(u);
    return *this;
}
CArchive& CArchive::operator>>(float& v)
{
    DWORD d;
    *this >> d;
    v = std::bit_cast<float>(d);
    return *this;
}
CArchive& CArchive::operator>>(double& v)
{
    std::uint64_t u;
    *this >> u;
    v = std::bit_cast<double>(u);
    return *this;
}

// ---- strings ----
//
// The length prefix: one byte below 255; else 0xFF and 16 bits below 0xFFFE;
// else 0xFF, 0xFFFF and 32 bits (0xFFFE in the 16 bits marks the Unicode
// form, so a length of 0xFFFE itself takes 32 bits).

void CArchive::WriteStringLength(std::uint64_t length)
{
    // A length of 200 becomes C8, 300 becomes FF 2C 01, and 65534 becomes FF FF FF FE FF 00 00.
    if (length < 0xFF) {
        *this << static_cast<BYTE>(length);
    } else if (length < 0xFFFE) {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(length);
    } else if (length < 0xFFFFFFFFu) {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(length);
    } else {
        Fail(CArchiveException::genericException,
             "a text of " + std::to_string(length) + " bytes is too long to store");
    }
}

std::uint64_t CArchive::ReadStringLength(bool& wide)
{
    wide = false;
    BYTE b;
    *this >> b;
    if (b < 0xFF) return b;
    WORD w;
    *this >> w;
    if (w == 0xFFFE) {
        // After the marker a complete length starts over from its one-byte form: FF FE FF 03 means
        // three UTF-16 units.
        wide = true;
        *this >> b;
        if (b < 0xFF) return b;
        *this >> w;
    }
    if (w < 0xFFFF) return w;
    DWORD d;
    *this >> d;
    // All ones in 32 bits announces a 64-bit length. WriteStringLength does not produce this form,
    // and ReadString refuses values that need it.
    if (d < 0xFFFFFFFFu) return d;
    std::uint64_t q;
    *this >> q;
    return q;
}

void CArchive::WriteString(const CString& s)
{
    // Code page 936 is tried first, and UTF-16 is used just for texts it cannot hold. The length
    // counts bytes here but 16-bit units in the Unicode form, where a surrogate pair counts as
    // two.
    if (auto cp936 = Utf8ToCp936(s.str())) {
        WriteStringLength(cp936->size());
        Write(cp936->data(), static_cast<UINT>(cp936->size()));
        return;
    }
    // every valid UTF-8 text fits in UTF-16, so only invalid text fails here
    const auto utf16 = ConvertEncoding("UTF-16LE", "UTF-8", s.str());
    if (!utf16) Fail(CArchiveException::genericException, "a text to store is not valid UTF-8");
    *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFE);
    WriteStringLength(utf16->size() / 2);
    Write(utf16->data(), static_cast<UINT>(utf16->size()));
}

void CArchive::ReadString(CString& s)
{
    const std::uint64_t at = GetPosition();
    bool wide = false;
    const std::uint64_t units = ReadStringLength(wide);
    if (units > 0xFFFFFFFFu)
        Fail(CArchiveException::badSchema, "a text length of " + std::to_string(units) + " cannot be right");
    // Cannot overflow, since units fits in 32 bits by now. The doubled size may not fit, as with
    // 0x80000000 units, hence the second check before the cast to UINT.
    const std::uint64_t bytes = wide ? units * 2 : units;
    if (bytes > 0xFFFFFFFFu)
        Fail(CArchiveException::badSchema, "a text of " + std::to_string(bytes) + " bytes cannot be right");
    // Must come before the allocation, so that a damaged length cannot demand gigabytes for a
    // short file.
    CheckAvailable(bytes, "a text");
    std::string raw(static_cast<std::size_t>(bytes), '\0');
    ReadExact(raw.data(), static_cast<UINT>(bytes));
    const auto utf8 = wide ? ConvertEncoding("UTF-8", "UTF-16LE", raw) : Cp936ToUtf8(raw);
    if (!utf8)
        throw CArchiveException(CArchiveException::badSchema, m_strName, at,
                                wide ? "a stored text is not valid UTF-16"
                                     : "a stored text is not valid code page 936");
    s = CString(*utf8);
}

CArchive& operator<<(CArchive& ar, const CString& s)
{
    ar.WriteString(s);
    return ar;
}
CArchive& operator>>(CArchive& ar, CString& s)
{
    ar.ReadString(s);
    return ar;
}

CArchive& operator<<(CArchive& ar, const RECT& r)
{
    return ar << static_cast<int>(r.left) << static_cast<int>(r.top) << static_cast<int>(r.right)
              << static_cast<int>(r.bottom);
}
CArchive& operator>>(CArchive& ar, RECT& r)
{
    int v[4];
    ar >> v[0] >> v[1] >> v[2] >> v[3];
    // Assigned after all four reads, so a rectangle cut short by the end of the data leaves r
    // unchanged.
    r = RECT{v[0], v[1], v[2], v[3]};
    return ar;
}

CArchive& operator<<(CArchive& ar, const LOGFONT& lf)
{
    ar << static_cast<int>(lf.lfHeight) << static_cast<int>(lf.lfWidth) << static_cast<int>(lf.lfEscapement)
       << static_cast<int>(lf.lfOrientation) << static_cast<int>(lf.lfWeight);
    // This order is part of the stored layout: the loading operator expects these at offsets 20 to
    // 27, after five 4-byte numbers and before the face name.
    const BYTE bytes[8] = {lf.lfItalic,       lf.lfUnderline,     lf.lfStrikeOut, lf.lfCharSet,
                           lf.lfOutPrecision, lf.lfClipPrecision, lf.lfQuality,   lf.lfPitchAndFamily};
    ar.Write(bytes, sizeof bytes);
    // Writes the whole array, whatever the length of the name, so each font takes the same space.
    ar.Write(lf.lfFaceName, LF_FACESIZE);
    return ar;
}
CArchive& operator>>(CArchive& ar, LOGFONT& lf)
{
    // Relies on the structure having no padding, so that its size equals the 28 bytes of fields
    // plus LF_FACESIZE that the storing operator writes. Fields are decoded one by one to stay
    // independent of the machine's byte order.
    BYTE raw[sizeof(LOGFONT)];
    ar.ReadExact(raw, sizeof raw);
    LOGFONT out{};
    out.lfHeight = static_cast<LONG>(GetLE(raw, 4));
    out.lfWidth = static_cast<LONG>(GetLE(raw + 4, 4));
    out.lfEscapement = static_cast<LONG>(GetLE(raw + 8, 4));
    out.lfOrientation = static_cast<LONG>(GetLE(raw + 12, 4));
    out.lfWeight = static_cast<LONG>(GetLE(raw + 16, 4));
    out.lfItalic = raw[20];
    out.lfUnderline = raw[21];
    out.lfStrikeOut = raw[22];
    out.lfCharSet = raw[23];
    out.lfOutPrecision = raw[24];
    out.lfClipPrecision = raw[25];
    out.lfQuality = raw[26];
    out.lfPitchAndFamily = raw[27];
    std::memcpy(out.lfFaceName, raw + 28, LF_FACESIZE);
    // drawing treats the face as a C string
    out.lfFaceName[LF_FACESIZE - 1] = '\0';
    lf = out;
    return ar;
}
