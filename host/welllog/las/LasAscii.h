#pragma once
/// @file LasAscii.h
/// Character tests, trimming and case-blind comparison on string views, for
/// the log reader. Log files are read byte by byte whatever their code page,
/// so these look at ASCII only and never at the locale.

#include "platform/CString.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

namespace LasAscii {

/// What separates values on a line: space, tab, vertical tab, form feed.
constexpr bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}
constexpr bool IsLineEnd(char c)
{
    return c == '\n' || c == '\r';
}
/// A blank or a line end (the C locale's isspace): the header-line grammar's
/// blanks.
constexpr bool IsSpace(char c)
{
    return IsBlank(c) || IsLineEnd(c);
}
/// Only space and tab: what a header number or a section title may be
/// padded with. Anything else around one (a vertical tab, a form feed) is
/// part of it, so such a value does not read as a number and such a title
/// names no known section.
constexpr bool IsSpaceOrTab(char c)
{
    return c == ' ' || c == '\t';
}
constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr char Upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
inline std::string Upper(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = Upper(c);
    return out;
}

/// s without the characters at either end for which blank is true.
inline std::string_view Trim(std::string_view s, bool (*blank)(char) = IsBlank)
{
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

inline bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return EqualNoCaseAscii(a, b);
}
inline bool OneOfNoCase(std::string_view s, std::initializer_list<std::string_view> names)
{
    return std::any_of(names.begin(), names.end(), [&](std::string_view n) { return EqualsNoCase(s, n); });
}

} // namespace LasAscii
