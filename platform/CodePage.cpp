#include "CodePage.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace {

// glibc's CP936 is the Windows table (GBK plus the euro sign at 0x80).
constexpr const char* kCp936 = "CP936";

bool IsAscii(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

/// One conversion on its own descriptor: iconv_t keeps shift state and is not
/// safe to share between threads, and opening one is cheap next to drawing.
std::optional<std::string> ConvertEncoding(const char* to, const char* from, std::string_view in)
{
    if (in.empty()) return std::string();
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;

    std::string out(in.size() * 2 + 8, '\0');
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    size_t done = 0;
    bool ok = true;
    while (srcLeft > 0) {
        char* dst = out.data() + done;
        size_t dstLeft = out.size() - done;
        const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        done = out.size() - dstLeft;
        if (rc != static_cast<size_t>(-1)) continue;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        ok = false; // EILSEQ or EINVAL: a byte sequence the other side cannot hold
        break;
    }
    iconv_close(cd);
    if (!ok) return std::nullopt;
    out.resize(done);
    return out;
}

// Bytes below 0x80 are the same characters in CP936 and UTF-8, and most
// names and labels are nothing else, so they skip the converter.

std::optional<std::string> Cp936ToUtf8(std::string_view cp936)
{
    if (IsAscii(cp936)) return std::string(cp936);
    return ConvertEncoding("UTF-8", kCp936, cp936);
}

std::optional<std::string> Utf8ToCp936(std::string_view utf8)
{
    if (IsAscii(utf8)) return std::string(utf8);
    // the decoder turns down what IsValidUtf8 turns down, so no separate check
    return ConvertEncoding(kCp936, "UTF-8", utf8);
}

bool IsValidUtf8(std::string_view s)
{
    // glibc's decoder rejects overlong forms, surrogates and values past U+10FFFF
    return IsAscii(s) || ConvertEncoding("UTF-32LE", "UTF-8", s).has_value();
}
