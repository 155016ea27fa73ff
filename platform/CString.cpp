/*
 * Formats, compares, trims, slices and searches the byte string held in m_s. Both ways of
 * formatting use one helper that returns a finished string, and the trims without an argument pass
 * the whitespace set to the overloads that do the erasing. Positions and lengths count bytes, so a
 * slice can cut a multi-byte UTF-8 character in two. Slice arguments out of range are clamped,
 * while a search start out of range gives -1.
 */
#include "CString.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kWhitespace = " \t\r\n\v\f";

// UTF-8 lead and continuation bytes lie outside A to Z and pass unchanged, so folding cannot
// damage a multi-byte character.
char FoldAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
char UpperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

int Sign(int v)
{
    return (v > 0) - (v < 0);
}

std::string VFormat(const char* fmt, va_list args)
{
    if (!fmt) return {};
    char small[256];
    va_list again;
    // The first vsnprintf uses up args, so the second pass for long text needs its own copy. Each
    // return below has to end that copy.
    va_copy(again, args);
    const int n = std::vsnprintf(small, sizeof small, fmt, args);
    if (n < 0) {
        va_end(again);
        return {};
    }
    // n leaves out the terminator: 255 characters still fit in small, while 256 need the second
    // pass.
    if (static_cast<size_t>(n) < sizeof small) {
        va_end(again);
        return std::string(small, static_cast<size_t>(n));
    }
    std::string out(static_cast<size_t>(n), '\0');
    std::vsnprintf(out.data(), out.size() + 1, fmt, again);
    va_end(again);
    return out;
}

} // namespace

void CString::Format(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    FormatV(fmt, args);
    va_end(args);
}

void CString::FormatV(const char* fmt, va_list args)
{
    // The new text is complete before m_s changes, so an argument may point into this same string,
    // as in s.Format("%s!", s.c_str()).
    m_s = VFormat(fmt, args);
}

void CString::AppendFormat(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    m_s += VFormat(fmt, args);
    va_end(args);
}

int CString::Compare(const char* s) const
{
    return Sign(std::strcmp(m_s.c_str(), s ? s : ""));
}

// Bytes compare as unsigned, so non-ASCII text sorts after ASCII whatever the sign of char.
// Letters fold to lower case, which puts "_" (0x5F) before "A" (folded to 0x61).
int CString::CompareNoCase(const char* s) const
{
    const unsigned char* a = reinterpret_cast<const unsigned char*>(m_s.c_str());
    const unsigned char* b = reinterpret_cast<const unsigned char*>(s ? s : "");
    for (;; ++a, ++b) {
        const auto ca = static_cast<unsigned char>(FoldAscii(static_cast<char>(*a)));
        const auto cb = static_cast<unsigned char>(FoldAscii(static_cast<char>(*b)));
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
}

bool EqualNoCaseAscii(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    return true;
}

CString& CString::Trim()
{
    return TrimRight().TrimLeft();
}
CString& CString::Trim(const char* chars)
{
    return TrimRight(chars).TrimLeft(chars);
}
CString& CString::TrimLeft()
{
    return TrimLeft(kWhitespace);
}
CString& CString::TrimRight()
{
    return TrimRight(kWhitespace);
}

CString& CString::TrimLeft(const char* chars)
{
    const size_t first = m_s.find_first_not_of(chars ? chars : "");
    m_s.erase(0, first == std::string::npos ? m_s.size() : first);
    return *this;
}

CString& CString::TrimRight(const char* chars)
{
    const size_t last = m_s.find_last_not_of(chars ? chars : "");
    m_s.erase(last == std::string::npos ? 0 : last + 1);
    return *this;
}

CString& CString::MakeUpper()
{
    std::transform(m_s.begin(), m_s.end(), m_s.begin(), UpperAscii);
    return *this;
}

CString& CString::MakeLower()
{
    std::transform(m_s.begin(), m_s.end(), m_s.begin(), FoldAscii);
    return *this;
}

CString CString::Left(int n) const
{
    return Mid(0, n);
}

CString CString::Right(int n) const
{
    const int len = GetLength();
    const int count = std::clamp(n, 0, len);
    return CString(m_s.substr(static_cast<size_t>(len - count)));
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int n) const
{
    const long long len = GetLength();
    const long long start = std::clamp<long long>(first, 0, len);
    // Limiting the count to what is left keeps the slice inside the text: Mid(3, 10) on "abcde"
    // gives start 3, count 2 and "de".
    const long long count = std::clamp<long long>(n, 0, len - start);
    return CString(m_s.substr(static_cast<size_t>(start), static_cast<size_t>(count)));
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || start > GetLength()) return -1;
    const size_t i = m_s.find(ch, static_cast<size_t>(start));
    return i == std::string::npos ? -1 : static_cast<int>(i);
}

int CString::Find(const char* sub, int start) const
{
    if (!sub || start < 0 || start > GetLength()) return -1;
    const size_t i = m_s.find(sub, static_cast<size_t>(start));
    return i == std::string::npos ? -1 : static_cast<int>(i);
}

int CString::ReverseFind(char ch) const
{
    const size_t i = m_s.rfind(ch);
    return i == std::string::npos ? -1 : static_cast<int>(i);
}

// The scan resumes after each match, so inserted text is not searched again: replacing "aa" by "b"
// in "aaa" gives "ba" and returns 1. m_s stays untouched until the end, so from and to may point
// into it.
int CString::Replace(const char* from, const char* to)
{
    if (!from || !*from) return 0;
    const std::string_view f(from);
    const std::string_view t(to ? to : "");
    std::string out;
    int count = 0;
    size_t pos = 0;
    for (size_t hit; (hit = m_s.find(f, pos)) != std::string::npos; pos = hit + f.size()) {
        out.append(m_s, pos, hit - pos);
        out.append(t);
        ++count;
    }
    if (count == 0) return 0;
    out.append(m_s, pos, std::string::npos);
    m_s = std::move(out);
    return count;
}

int CString::Replace(char from, char to)
{
    int count = 0;
    for (char& c : m_s) {
        if (c == from) {
            c = to;
            ++count;
        }
    }
    return count;
}
