/*
 * Brings the bytes of a log file to UTF-8 in two stages. Decode asks Detect for the encoding,
 * refuses binary content, and yields a view of the input or UTF-16 text converted into storage.
 * Eight-bit text passes through unchecked there, so single strings are tested by IsUtf8 and
 * converted by String, which merely copies until SetWindows1252 is called.
 */
#include "LasText.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

iconv_t Open(const char* to, const char* from)
{
    return iconv_open(to, from);
}
bool IsOpen(iconv_t cd)
{
    return cd != reinterpret_cast<iconv_t>(-1);
}

/// Converts all of in with cd, appending to out. Unconvertible input is
/// replaced by U+FFFD, skipping `unit` bytes; a cut character at the end is
/// dropped. Returns how many replacements and whether the end was cut.
struct Conversion {
    int replaced = 0;
    bool cut = false;
};
Conversion Convert(iconv_t cd, std::string_view in, size_t unit, std::string& out, size_t reserve)
{
    Conversion result;
    size_t used = out.size();
    out.resize(used + std::max<size_t>(reserve, 16));
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    while (srcLeft > 0) {
        // Taken afresh on each pass, since a resize may move the buffer; used counts the bytes
        // already written.
        char* dst = out.data() + used;
        size_t dstLeft = out.size() - used;
        const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        used = out.size() - dstLeft;
        if (rc != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) {
            // iconv has already moved src past what it converted, so the next pass resumes there;
            // a 16-byte buffer grows to 40.
            out.resize(out.size() + out.size() / 2 + 16);
        } else if (errno == EILSEQ) {
            if (out.size() - used < kReplacement.size()) out.resize(out.size() + 16);
            std::memcpy(out.data() + used, kReplacement.data(), kReplacement.size());
            used += kReplacement.size();
            // src stands at the bad input, so stepping over one unit guarantees progress; min
            // keeps srcLeft from wrapping below zero.
            const size_t skip = std::min(unit, srcLeft);
            src += skip;
            srcLeft -= skip;
            ++result.replaced;
        } else {
            result.cut = true;
            break;
        }
    }
    out.resize(used);
    return result;
}

} // namespace

LasText::Kind LasText::Detect(std::string_view raw)
{
    if (raw.substr(0, 4) == "LASF") return Kind::LiDAR;
    // Marks are tested before NULs are counted, since UTF-16 in a non-Latin script may hold few
    // NULs.
    if (raw.substr(0, 2) == "\xFF\xFE") return Kind::Utf16LE;
    if (raw.substr(0, 2) == "\xFE\xFF") return Kind::Utf16BE;
    // Unmarked UTF-16 of mostly ASCII text has a NUL in every other byte.
    const std::string_view head = raw.substr(0, 512);
    size_t evenNul = 0, oddNul = 0;
    for (size_t i = 0; i < head.size(); ++i)
        if (head[i] == '\0') ++(i % 2 == 0 ? evenNul : oddNul);
    const size_t pairs = head.size() / 2;
    if (evenNul + oddNul == 0) return Kind::Utf8;
    // ASCII in little-endian order has its NULs at odd offsets. A full head of 512 bytes, 256
    // pairs, needs at least 103 odd NULs and at most 12 even ones.
    if (pairs > 0 && oddNul * 10 >= pairs * 4 && evenNul * 20 <= pairs) return Kind::Utf16LE;
    if (pairs > 0 && evenNul * 10 >= pairs * 4 && oddNul * 20 <= pairs) return Kind::Utf16BE;
    return Kind::Binary;
}

bool LasText::Decode(std::string_view raw, std::string& storage, std::string_view& text,
                     LasMessages& messages)
{
    const Kind kind = Detect(raw);
    switch (kind) {
    case Kind::LiDAR:
        return messages.Fail(0, "a LiDAR point-cloud file (LASF), not a LAS well log");
    case Kind::Binary:
        return messages.Fail(0, "not a LAS file: it holds binary data");
    case Kind::Utf8:
        text = raw.substr(0, 3) == kUtf8Bom ? raw.substr(3) : raw;
        // DOS end-of-file marks and block padding are not part of the text.
        while (!text.empty() && (text.back() == '\x1A' || text.back() == '\0'))
            text.remove_suffix(1);
        return true;
    case Kind::Utf16LE:
    case Kind::Utf16BE:
        break;
    }
    const bool le = kind == Kind::Utf16LE;
    // With the byte order named explicitly, iconv would convert the mark as an ordinary character
    // and leave it at the start of the text.
    if (raw.substr(0, 2) == (le ? "\xFF\xFE" : "\xFE\xFF")) raw.remove_prefix(2);
    const iconv_t cd = Open("UTF-8", le ? "UTF-16LE" : "UTF-16BE");
    if (!IsOpen(cd))
        return messages.Fail(0, "cannot convert UTF-16 text: " + std::string(std::strerror(errno)));
    storage.clear();
    // ASCII text halves in size, so 1000 bytes fit the 564 reserved; other scripts may need more
    // and grow through E2BIG.
    const Conversion c = Convert(cd, raw, 2, storage, raw.size() / 2 + 64);
    iconv_close(cd);
    if (c.replaced > 0)
        messages.Warn(0, LasMessages::Counted(c.replaced, "character", "characters") +
                             " of the UTF-16 text could not be read and became U+FFFD");
    if (c.cut) messages.Warn(0, "the file ends in the middle of a UTF-16 character");
    text = storage;
    return true;
}

bool LasText::IsUtf8(std::string_view s)
{
    if (std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return true;
    // Converting UTF-8 to itself makes iconv reject malformed sequences; only the counts matter
    // and the output is thrown away.
    const iconv_t cd = Open("UTF-8", "UTF-8");
    if (!IsOpen(cd)) return true;
    std::string out;
    const Conversion c = Convert(cd, s, 1, out, s.size() + 16);
    iconv_close(cd);
    return c.replaced == 0 && !c.cut;
}

LasText::~LasText()
{
    if (m_iconv) iconv_close(static_cast<iconv_t>(m_iconv));
}

void LasText::SetWindows1252()
{
    if (m_windows1252) return;
    const iconv_t cd = Open("UTF-8", "WINDOWS-1252");
    // Set even when the open fails, so that String replaces bytes that are not ASCII instead of
    // passing them on unchanged.
    m_windows1252 = true;
    if (IsOpen(cd)) m_iconv = cd;
}

std::string LasText::String(std::string_view s) const
{
    if (!m_windows1252 ||
        std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(s);
    std::string out;
    if (!m_iconv) {
        // Without a converter the bytes that are not ASCII cannot be read.
        for (char c : s)
            out += static_cast<unsigned char>(c) < 0x80 ? std::string(1, c) : std::string(kReplacement);
        return out;
    }
    iconv(static_cast<iconv_t>(m_iconv), nullptr, nullptr, nullptr, nullptr);
    // A Windows-1252 byte becomes at most three bytes, as the euro sign 0x80 does, and so does
    // U+FFFD, so this reserve is enough without growing.
    Convert(static_cast<iconv_t>(m_iconv), s, 1, out, s.size() * 3 + 4);
    return out;
}
