/*
 * Converts between variables and the text an XML archive stores for them. ToText and FromText each
 * dispatch on the pointer type held in m_ref, so one name-and-pointer pair serves both directions,
 * and the two visitors must stay in step for a value to read back. The parsing helpers build their
 * result in locals and assign the target only once the whole text has proved valid, which is how a
 * failed read leaves the variable as it was. Failure is reported by a false return, with a phrase
 * saying what was expected for the caller's message.
 */
#include "CXmlVar.h"

#include "platform/CodePage.h"

#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <limits>
#include <type_traits>

namespace {

// The view returned points into the caller's text, so it lives only as long as that text. Text
// made up wholly of blanks gives an empty view, which the number parsers refuse.
std::string_view Trim(std::string_view s)
{
    const char* ws = " \t\r\n";
    const size_t first = s.find_first_not_of(ws);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(ws) - first + 1);
}

/// A whole number within [lo, hi]; hexadecimal with 0x when hex is allowed.
bool ParseInteger(std::string_view text, long long lo, long long hi, bool hex, long long& out)
{
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    // More than two characters are required, so a bare "0x" stays decimal and fails at the "x".
    // The sign has already gone, so "-0x10" reads as -16.
    if (hex && s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    // A second sign, as in "+-5" or "0x-5", is refused here.
    if (s.empty() || s.front() == '+' || s.front() == '-') return false;
    unsigned long long magnitude = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude, base);
    // from_chars stops at the first character that is no digit, so the end must be compared as
    // well: "12a" converts to 12 but leaves "a" over.
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    // Keeps the conversion to a signed value and the negation below from overflowing.
    if (magnitude > static_cast<unsigned long long>(LLONG_MAX)) return false;
    const long long v = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

template <typename F> bool ParseFloating(std::string_view text, F& out)
{
    std::string_view s = Trim(text);
    // from_chars takes a leading minus but no plus, so the plus is dropped by hand.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    F v{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    out = v;
    return true;
}

// Called with the variable's own type, since the shortest form depends on it: the float 0.1f gives
// "0.1", but widened to double it would give "0.10000000149011612".
template <typename F> std::string FloatingText(F v)
{
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

bool ParseBool(std::string_view text, bool& out)
{
    // read as C text, which ends at a NUL
    std::string_view s = Trim(text);
    s = s.substr(0, s.find('\0'));
    for (const char* yes : {"true", "1", "yes"})
        if (EqualNoCaseAscii(s, yes)) return out = true, true;
    for (const char* no : {"false", "0", "no"})
        if (EqualNoCaseAscii(s, no)) return out = false, true;
    return false;
}

/// Splits off the text before the next comma.
std::string_view NextField(std::string_view& rest)
{
    // Without a comma the whole rest is the field and rest becomes empty, so "7" and "7," leave
    // the same state behind.
    const size_t comma = rest.find(',');
    const std::string_view field = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    return field;
}

bool ParseRect(std::string_view text, RECT& out)
{
    long long v[4];
    std::string_view rest = text;
    for (int i = 0; i < 4; ++i) {
        const size_t comma = rest.find(',');
        // A comma must follow each of the first three numbers and none the fourth: "1,2,3" fails
        // at i = 2, "1,2,3,4,5" at i = 3.
        if ((i < 3) != (comma != std::string_view::npos)) return false;
        if (!ParseInteger(rest.substr(0, comma), INT_MIN, INT_MAX, false, v[i])) return false;
        if (i < 3) rest.remove_prefix(comma + 1);
    }
    out = RECT{static_cast<LONG>(v[0]), static_cast<LONG>(v[1]), static_cast<LONG>(v[2]),
               static_cast<LONG>(v[3])};
    return true;
}

// The order of the fields here must match the two pointer tables in ParseFont, as the text carries
// no field names. Every number is followed by a comma, so the face starts after the thirteenth.
std::string FontText(const LOGFONT& lf)
{
    std::string s;
    for (long long v : {static_cast<long long>(lf.lfHeight), static_cast<long long>(lf.lfWidth),
                        static_cast<long long>(lf.lfEscapement), static_cast<long long>(lf.lfOrientation),
                        static_cast<long long>(lf.lfWeight)})
        s += std::to_string(v) + ",";
    for (BYTE b : {lf.lfItalic, lf.lfUnderline, lf.lfStrikeOut, lf.lfCharSet, lf.lfOutPrecision,
                   lf.lfClipPrecision, lf.lfQuality, lf.lfPitchAndFamily})
        s += std::to_string(b) + ",";
    return s + GetFaceNameUtf8(lf);
}

bool ParseFont(std::string_view text, LOGFONT& out)
{
    // each number may stand between spaces; the face is not trimmed, as a
    // face "MS " is not the face "MS"
    std::string_view rest = text;
    LOGFONT lf{};
    long long v = 0;
    LONG* longs[] = {&lf.lfHeight, &lf.lfWidth, &lf.lfEscapement, &lf.lfOrientation, &lf.lfWeight};
    for (LONG* field : longs) {
        // The empty test catches a text that ends early; an empty field between two commas is
        // refused by ParseInteger.
        if (rest.empty() || !ParseInteger(NextField(rest), INT_MIN, INT_MAX, false, v)) return false;
        *field = static_cast<LONG>(v);
    }
    BYTE* bytes[] = {&lf.lfItalic,       &lf.lfUnderline,     &lf.lfStrikeOut, &lf.lfCharSet,
                     &lf.lfOutPrecision, &lf.lfClipPrecision, &lf.lfQuality,   &lf.lfPitchAndFamily};
    for (BYTE* field : bytes) {
        // The 0 to 255 range means the cast to BYTE loses nothing.
        if (rest.empty() || !ParseInteger(NextField(rest), 0, 255, false, v)) return false;
        *field = static_cast<BYTE>(v);
    }
    // the face is the rest, commas and all; it must fit code page 936
    if (!SetFaceNameUtf8(lf, std::string(rest).c_str())) return false;
    out = lf;
    return true;
}

// The limits of T bound the value, so the narrowing cast is exact: for a short, "32767" is read
// and "32768" refused.
template <typename T> bool SetInteger(std::string_view text, T* target)
{
    long long v = 0;
    if (!ParseInteger(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), false, v))
        return false;
    *target = static_cast<T>(v);
    return true;
}

} // namespace

std::string CXmlVar::ToText() const
{
    struct Visitor {
        std::string operator()(int* v) const { return std::to_string(*v); }
        std::string operator()(short* v) const { return std::to_string(*v); }
        // Written as a number, not a character: 'A' gives "65", which SetInteger reads back.
        std::string operator()(char* v) const { return std::to_string(static_cast<int>(*v)); }
        std::string operator()(signed char* v) const { return std::to_string(static_cast<int>(*v)); }
        std::string operator()(bool* v) const { return *v ? "true" : "false"; }
        std::string operator()(float* v) const { return FloatingText(*v); }
        std::string operator()(double* v) const { return FloatingText(*v); }
        std::string operator()(DWORD* v) const
        {
            char buf[16];
            // Padded to eight digits, so 255 gives "0x000000FF"; with the terminating NUL that
            // takes 11 of the 16 bytes.
            std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(*v));
            return buf;
        }
        std::string operator()(RECT* r) const
        {
            return std::to_string(r->left) + "," + std::to_string(r->top) + "," + std::to_string(r->right) +
                   "," + std::to_string(r->bottom);
        }
        std::string operator()(LOGFONT* lf) const { return FontText(*lf); }
        std::string operator()(CString* s) const { return s->str(); }
    };
    return std::visit(Visitor{}, m_ref);
}

// Const because only the bound variable changes, not the binding.
bool CXmlVar::FromText(std::string_view text, std::string* expected) const
{
    struct Visitor {
        std::string_view text;
        std::string* expected;
        // Returns false so that it can end an "||" chain: it runs only when the parse failed, and
        // expected, which may be null, is untouched on success.
        bool Expect(const char* what) const
        {
            if (expected) *expected = what;
            return false;
        }
        bool operator()(int* v) const { return SetInteger(text, v) || Expect("a whole number"); }
        bool operator()(short* v) const { return SetInteger(text, v) || Expect("a whole number of 16 bits"); }
        bool operator()(char* v) const { return SetInteger(text, v) || Expect("a whole number of 8 bits"); }
        bool operator()(signed char* v) const
        {
            return SetInteger(text, v) || Expect("a whole number of 8 bits");
        }
        bool operator()(bool* v) const { return ParseBool(text, *v) || Expect("true or false"); }
        bool operator()(float* v) const { return ParseFloating(text, *v) || Expect("a number"); }
        bool operator()(double* v) const { return ParseFloating(text, *v) || Expect("a number"); }
        bool operator()(DWORD* v) const
        {
            long long n = 0;
            // Parsed as long long so that the full unsigned range fits. Hexadecimal is optional:
            // "255" and "0xFF" give the same value, and "-1" is refused.
            if (!ParseInteger(text, 0, 0xFFFFFFFFll, true, n)) return Expect("an unsigned 32-bit number");
            *v = static_cast<DWORD>(n);
            return true;
        }
        bool operator()(RECT* r) const
        {
            return ParseRect(text, *r) || Expect("four whole numbers: left,top,right,bottom");
        }
        bool operator()(LOGFONT* lf) const
        {
            return ParseFont(text, *lf) ||
                   Expect("a font: thirteen whole numbers and a face name in code page 936");
        }
        bool operator()(CString* s) const
        {
            // text in memory is UTF-8, and a template must be able to store it
            if (!IsValidUtf8(text)) return Expect("text in UTF-8");
            *s = CString(std::string(text));
            return true;
        }
    };
    return std::visit(Visitor{text, expected}, m_ref);
}
