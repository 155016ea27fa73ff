#include "LasHeaderLine.h"

#include "LasAscii.h"

namespace {

using LasAscii::IsDigit;
using LasAscii::IsSpace;

// The grammar takes line ends for blanks (IsSpace, not IsBlank): its
// functions are also given text that was not split into lines.
std::string_view TrimSpace(std::string_view s)
{
    return LasAscii::Trim(s, IsSpace);
}

bool IsAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// True when s (from its first non-blank) has a tab or two blanks in a row:
/// the gap that separates a mnemonic from what follows it.
bool HasGap(std::string_view s)
{
    s = TrimSpace(s);
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\t') return true;
        if (IsSpace(s[i]) && i + 1 < s.size() && IsSpace(s[i + 1])) return true;
    }
    return false;
}

/// A dot followed by something other than a blank: a unit already began.
bool HasUnitDot(std::string_view s)
{
    for (size_t i = 0; i + 1 < s.size(); ++i)
        if (s[i] == '.' && !IsSpace(s[i + 1])) return true;
    return false;
}

/// A colon that ends the unit ("DEPT.M: depth"); one inside it ("hh:mm") does not.
bool EndsUnit(std::string_view s, size_t i)
{
    return i + 1 == s.size() || IsSpace(s[i + 1]);
}

void SplitLas3Description(WellLogItem& item)
{
    std::string_view d = item.description;
    const size_t bar = d.rfind('|');
    if (bar != std::string_view::npos) {
        item.association = std::string(TrimSpace(d.substr(bar + 1)));
        d = TrimSpace(d.substr(0, bar));
    }
    if (!d.empty() && d.back() == '}') {
        const size_t open = d.rfind('{');
        if (open != std::string_view::npos) {
            item.format = std::string(TrimSpace(d.substr(open + 1, d.size() - open - 2)));
            d = TrimSpace(d.substr(0, open));
        }
    }
    item.description = std::string(d);
}

} // namespace

size_t LasHeaderLine::UnitDot(std::string_view line)
{
    const size_t d1 = line.find('.');
    if (d1 == std::string_view::npos) return d1;

    // "Cond..MS/M" and "I. Res..OHM-M" end their mnemonic with a dot;
    // "DEPT ..1IN" and "DEPT..1IN" have a unit that starts with one.
    const size_t d2 = line.find("..");
    if (d2 != std::string_view::npos && d2 > 0) {
        const std::string_view before = line.substr(0, d2);
        if (!TrimSpace(before).empty() && !HasUnitDot(before) && !HasGap(before)) {
            const bool unitStartsWithDot =
                IsSpace(before.back()) || (d2 + 2 < line.size() && IsDigit(line[d2 + 2]));
            return unitStartsWithDot ? d2 : d2 + 1;
        }
    }

    // "ROP.5.FT": a number between two dots right after the mnemonic
    // belongs to it. "PEAK .dB.mW" is a unit with a dot.
    if (d1 > 0 && !IsSpace(line[d1 - 1])) {
        size_t end = d1 + 1;
        while (end < line.size() && IsDigit(line[end]))
            ++end;
        if (end > d1 + 1 && end + 1 < line.size() && line[end] == '.' && IsAlpha(line[end + 1])) return end;
    }
    return d1;
}

size_t LasHeaderLine::DescriptionColon(std::string_view rest)
{
    // The last colon that has description text after it; one in a time
    // ("10:30") or an address ("http://") is part of the value.
    size_t lastWithText = std::string_view::npos, last = std::string_view::npos;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] != ':') continue;
        const bool inTime = i > 0 && IsDigit(rest[i - 1]) && i + 1 < rest.size() && IsDigit(rest[i + 1]);
        const bool inPath = i + 1 < rest.size() && (rest[i + 1] == '/' || rest[i + 1] == '\\');
        if (inTime || inPath) continue;
        last = i;
        if (!TrimSpace(rest.substr(i + 1)).empty()) lastWithText = i;
    }
    return lastWithText != std::string_view::npos ? lastWithText : last;
}

bool LasHeaderLine::Parse(std::string_view line, bool las3, WellLogItem& item)
{
    line = TrimSpace(line);
    item = WellLogItem{};
    const size_t colonAnywhere = DescriptionColon(line);
    size_t dot = UnitDot(line);
    // A dot after the description colon is in the description: the unit is missing.
    if (dot != std::string_view::npos && colonAnywhere != std::string_view::npos && dot > colonAnywhere &&
        line.substr(0, colonAnywhere).find('.') == std::string_view::npos)
        dot = std::string_view::npos;

    std::string_view rest;
    if (dot == std::string_view::npos) {
        if (colonAnywhere == std::string_view::npos) return false;
        // "DEPT : depth" or "DEPT [m] : depth": no dot before the unit.
        std::string_view head = TrimSpace(line.substr(0, colonAnywhere));
        size_t end = 0;
        while (end < head.size() && !IsSpace(head[end]))
            ++end;
        item.mnemonic = std::string(head.substr(0, end));
        std::string_view after = TrimSpace(head.substr(end));
        if (!after.empty() && after.front() == '[') {
            const size_t close = after.find(']');
            if (close != std::string_view::npos) {
                item.unit = std::string(after.substr(1, close - 1));
                after = TrimSpace(after.substr(close + 1));
            }
        }
        item.value = std::string(after);
        item.description = std::string(TrimSpace(line.substr(colonAnywhere + 1)));
    } else {
        item.mnemonic = std::string(TrimSpace(line.substr(0, dot)));
        size_t p = dot + 1;
        if (p < line.size() && line[p] == '[') {
            const size_t close = line.find(']', p);
            if (close != std::string_view::npos) {
                item.unit = std::string(line.substr(p + 1, close - p - 1));
                p = close + 1;
            }
        }
        if (item.unit.empty()) {
            const size_t start = p;
            while (p < line.size() && !IsSpace(line[p]) && !(line[p] == ':' && EndsUnit(line, p)))
                ++p;
            item.unit = std::string(line.substr(start, p - start));
        }
        rest = line.substr(p);
        size_t colon = DescriptionColon(rest);
        if (colon == std::string_view::npos && TrimSpace(rest).empty()) {
            // "DEPT.M:DEPTH": the colon went into the unit.
            const size_t inUnit = item.unit.rfind(':');
            if (inUnit != std::string::npos) {
                item.description = item.unit.substr(inUnit + 1);
                item.unit.resize(inUnit);
            }
        }
        item.value = std::string(TrimSpace(rest.substr(0, colon)));
        if (colon != std::string_view::npos)
            item.description = std::string(TrimSpace(rest.substr(colon + 1)));
    }
    if (las3) SplitLas3Description(item);
    return true;
}
