#pragma once
/// @file ControlText.h
/// Text from a file as a terminal is to show it: the one rule for every
/// message and listing that quotes what a file holds.

#include <string>
#include <string_view>

/// Text for a terminal: control characters (C0, DEL and, in UTF-8, C1)
/// shown as \xHH or \u00HH, so that a header cannot move the cursor, ring
/// the bell or change colours, nor a NUL cut the message short; keep (a
/// line end, say) passes through. Text so escaped has no control character
/// left, so escaping it again changes nothing.
inline std::string EscapeControls(std::string_view s, char keep = '\0')
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const auto u = static_cast<unsigned char>(s[i]);
        if ((u < 0x20 || u == 0x7F) && (keep == '\0' || s[i] != keep)) {
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else if (u == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(s[i + 1]) <= 0x9F) {
            const auto c1 = static_cast<unsigned char>(s[++i]);
            out += "\\u00";
            out += kHex[c1 >> 4];
            out += kHex[c1 & 15];
        } else {
            out += s[i];
        }
    }
    return out;
}

/// At most `limit` characters of s, cut with "…" when there are more, so
/// that a message quoting a value of the file stays a line however long
/// the value is. Characters are counted as UTF-8 code points and a cut
/// never splits one; the text is not escaped (EscapeControls does that).
inline std::string ShortQuote(std::string_view s, size_t limit = 40)
{
    size_t at = 0, characters = 0;
    while (at < s.size()) {
        if (characters == limit) return std::string(s.substr(0, at)) + "\u2026";
        ++at;
        while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80)
            ++at;
        ++characters;
    }
    return std::string(s);
}
