/*
 * Turns one token into a number, a missing value or text by trying readings from strict to loose:
 * a plain number, a comma decimal, a null spelling, then a clock time. Each reading must use up
 * the whole token, so one with trailing characters falls through to the next. RunOnPieces stands
 * apart and only counts the numbers in a token, without reading them.
 */
#include "LasNumber.h"

#include "LasAscii.h"
#include "LasFloat.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

using namespace LasAscii;

bool ParseWhole(std::string_view t, double& v)
{
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return false;
    const char* end = t.data() + t.size();
    return LasReadDouble(t.data(), end, v) == end;
}

bool ParseWithComma(std::string_view t, double& v)
{
    char buf[64];
    // The copy lives in a fixed buffer, so a token of 64 characters or more is refused.
    if (t.size() >= sizeof buf) return false;
    std::memcpy(buf, t.data(), t.size());
    for (size_t i = 0; i < t.size(); ++i)
        if (buf[i] == ',') buf[i] = '.';
    return ParseWhole(std::string_view(buf, t.size()), v);
}

} // namespace

LasNumber::Kind LasNumber::Read(std::string_view token, bool decimalComma, double& v)
{
    // IsCommaDecimal must come first: ParseWithComma turns every comma into a dot, and the check
    // ensures there is just one.
    if (ParseWhole(token, v) || (decimalComma && IsCommaDecimal(token) && ParseWithComma(token, v)))
        return std::isfinite(v) ? Kind::Number : Kind::Null;
    if (IsNullSpelling(token)) return Kind::Null;
    if (ReadClock(token, v)) return Kind::Number;
    return Kind::Text;
}

bool LasNumber::IsNullSpelling(std::string_view t)
{
    if (t.empty()) return true;
    if (t.find_first_not_of('-') == std::string_view::npos) return true; // "-", "--", "---"
    // Dropping the sign lets "-1.#IND" match the entry "1.#IND".
    if (t.front() == '+' || t.front() == '-') t.remove_prefix(1);
    return OneOfNoCase(t, {"ERR", "ERROR", "(NULL)", "NULL", "NAN", "INF", "INFINITY", "1.#IND", "1.#INF",
                           "1.#QNAN", "1.#SNAN", "#N/A", "N/A"});
}

// Sets seconds only on success. "10:30" gives 10 * 60 + 30 = 630 minutes, then 37800 seconds;
// "01:02:03.5" gives 3723.5.
bool LasNumber::ReadClock(std::string_view t, double& seconds)
{
    size_t i = 0;
    int hours = 0;
    while (i < t.size() && i < 3 && IsDigit(t[i]))
        hours = hours * 10 + (t[i++] - '0');
    if (i == 0) return false;
    double total = hours;
    int fields = 1;
    while (fields < 3 && i + 2 < t.size() && t[i] == ':' && IsDigit(t[i + 1]) && IsDigit(t[i + 2])) {
        const int part = (t[i + 1] - '0') * 10 + (t[i + 2] - '0');
        // Hours may run to 999, but minutes and seconds must stay below 60.
        if (part >= 60) return false;
        total = total * 60 + part;
        ++fields;
        i += 3;
    }
    if (fields == 1) return false;
    // A fraction is read only after seconds and needs a character behind the dot; otherwise the
    // dot is left over and the token fails below.
    if (fields == 3 && i + 1 < t.size() && t[i] == '.') {
        double scale = 0.1;
        for (++i; i < t.size() && IsDigit(t[i]); ++i, scale /= 10)
            total += (t[i] - '0') * scale;
    }
    if (i != t.size()) return false;
    seconds = fields == 2 ? total * 60 : total; // hh:mm or hh:mm:ss
    return true;
}

int LasNumber::RunOnPieces(std::string_view t)
{
    if (t.empty()) return 1;
    int pieces = 0, dots = 0;
    bool digits = false;
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '+' || c == '-') {
            if (i == 0) continue;
            if (!digits && t[i - 1] != '.') return 1; // "--5", "1e-5" are not runs
            // Between signs, each dot counts as one number: "7.020101130.188" has two dots, so two
            // pieces. "7.330-19508.961" closes one piece at the sign and adds another at the end.
            pieces += dots > 1 ? dots : 1;
            dots = 0;
            digits = false;
        } else if (c == '.') {
            ++dots;
        } else if (IsDigit(c)) {
            digits = true;
        } else {
            return 1;
        }
    }
    // A trailing sign, as in "12-", leaves no digits after it, so the token is no run.
    if (!digits) return 1;
    pieces += dots > 1 ? dots : 1;
    return pieces;
}

bool LasNumber::ReadHeader(std::string_view s, double& v)
{
    s = Trim(s, IsSpaceOrTab);
    if (ParseWhole(s, v)) return std::isfinite(v);
    return IsCommaDecimal(s) && ParseWithComma(s, v) && std::isfinite(v);
}

bool LasNumber::IsCommaDecimal(std::string_view t)
{
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const size_t intStart = i;
    while (i < t.size() && IsDigit(t[i]))
        ++i;
    if (i == t.size() || t[i] != ',') return false;
    const bool intDigits = i > intStart;
    // Digits may be missing before the comma but not after it: ",5" passes, "5," does not.
    const size_t fracStart = ++i;
    while (i < t.size() && IsDigit(t[i]))
        ++i;
    if (i == fracStart && !intDigits) return false;
    if (i == fracStart) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const size_t expStart = i;
        while (i < t.size() && IsDigit(t[i]))
            ++i;
        if (i == expStart) return false;
    }
    // A second comma stops the scan early, so "1,5,2" is refused.
    return i == t.size();
}
