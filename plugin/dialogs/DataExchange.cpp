/*
 * Converts between the text of dialog fields and numbers, and words the message for a field that
 * does not read. The Scan functions take a number from the front of the text and ignore what
 * follows; the whole-field readers accept nothing but blanks around it. On failure each of them
 * returns false and leaves the caller's value untouched.
 */
#include "DataExchange.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool IsBlank(char c)
{
    // isspace is undefined for negative values, which bytes of UTF-8 text are where char is
    // signed.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

} // namespace

bool ScanInt(const char* text, int& value)
{
    if (!text) return false;
    const char* p = text;
    while (IsBlank(*p))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
    // digits accumulate modulo 2^32, as the run-time's conversion does, so a
    // long number is cut rather than undefined
    std::uint32_t acc = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p)
        acc = acc * 10u + static_cast<std::uint32_t>(*p - '0');
    if (negative) acc = 0u - acc;
    // "-1" accumulates 1 and is negated to 4294967295, which becomes -1; "4294967297" wraps round
    // to 1.
    value = static_cast<int>(acc);
    return true;
}

bool ScanFloat(const char* text, float& value)
{
    if (!text) return false;
    // strtof takes the same longest prefix as "%f" and, unlike sscanf, is
    // defined for numbers beyond the float range (they become infinite)
    char* end = nullptr;
    const float v = std::strtof(text, &end);
    // An end that has not moved means no number was found; "12abc" moves it by two and gives 12.
    if (end == text) return false;
    value = v;
    return true;
}

bool ParseWholeFloat(const char* text, float& value)
{
    if (!text) return false;
    const char* p = text;
    while (IsBlank(*p))
        ++p;
    if (!*p) return false;
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    if (end == p) return false;
    while (IsBlank(*end))
        ++end;
    if (*end) return false;
    value = static_cast<float>(v);
    return true;
}

std::string FloatText(float value)
{
    char buf[64];
    // Six significant digits hide the float's rounding: 0.1f shows as 0.1, while 1234567 shows as
    // 1.23457e+06.
    std::snprintf(buf, sizeof buf, "%.6g", static_cast<double>(value));
    return buf;
}

std::string IntText(int value)
{
    return std::to_string(value);
}

short LowWord(int value)
{
    // Keeps the low 16 bits as a signed number: 70000 gives 4464 and 40000 gives -25536.
    return static_cast<short>(static_cast<std::uint16_t>(static_cast<unsigned>(value) & 0xFFFFu));
}

CString StripLeadingBlanks(const CString& text)
{
    const std::string& s = text.str();
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    return CString(s.substr(i));
}

bool ReadFloatField(const char* text, float& value)
{
    // "inf", "nan" and numbers beyond the float range read, but are no
    // value a field can mean
    float v = 0;
    if (!ParseWholeFloat(text, v) || !std::isfinite(v)) return false;
    value = v;
    return true;
}

bool ReadIntField(const char* text, int& value)
{
    if (!text) return false;
    const char* p = text;
    while (IsBlank(*p))
        ++p;
    const char* digits = p;
    if (*digits == '+' || *digits == '-') ++digits;
    const char* end = digits;
    while (std::isdigit(static_cast<unsigned char>(*end)))
        ++end;
    if (end == digits) return false;
    for (const char* q = end; *q; ++q)
        if (!IsBlank(*q)) return false;
    // The scan starts at p, not digits, to keep the sign. "12.5" and "12a" have already been
    // refused above.
    return ScanInt(p, value);
}

std::string FieldName(const char* label)
{
    std::string name;
    for (const char* p = label ? label : ""; *p; ++p) {
        if (IsBlank(*p)) {
            // A run of blanks becomes one space, and leading ones are dropped.
            if (!name.empty() && name.back() != ' ') name += ' ';
        } else {
            name += *p;
        }
    }
    const auto trimEnd = [&name](const char* tail) {
        const size_t n = std::char_traits<char>::length(tail);
        if (name.size() >= n && name.compare(name.size() - n, n, tail) == 0) name.erase(name.size() - n);
    };
    // The colon must go first, or the " 1" before it would not be at the end: "Grid  1:" becomes
    // "Grid 1:", then "Grid 1", then "Grid". "Grid 11" stays whole.
    trimEnd(":");
    trimEnd(" 1");
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

std::string EnterNumberMessage(bool english, const std::string& field)
{
    return english ? "\"" + field + "\": please enter a number." : "“" + field + "”：请输入一个数字。";
}
