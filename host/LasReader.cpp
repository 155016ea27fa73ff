/*
 * Turns the text of a LAS well log into header fields, a channel list and one flat float table of
 * rows in rising index order, or into an error with a file name and line. ReadFile loads a regular
 * file and passes it to ReadText, which makes a single pass over the trimmed lines in Read.
 * Section lines steer that pass: header lines go to HeaderParser, and at ~A the header is finished
 * and a DataParser is built from its channels, so ~C has to come before ~A. Both parsers write
 * into one LasResult, where tolerated oddities become warnings and a false return ends the read.
 */
#include "LasReader.h"

#include "LogNull.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace {

// ---------------------------------------------------------------------------
// Lines

/// Splits text into lines ending in LF, CRLF or CR, after an optional UTF-8
/// byte-order mark. Line numbers are 1-based.
class LineReader {
public:
    explicit LineReader(std::string_view text) : m_text(text)
    {
        if (m_text.substr(0, 3) == "\xEF\xBB\xBF") m_text.remove_prefix(3);
    }

    bool Next(std::string_view& line, int& number)
    {
        if (m_pos >= m_text.size()) return false;
        const size_t start = m_pos;
        const size_t end = std::min(Find('\n', m_nextLf), Find('\r', m_nextCr));
        line = m_text.substr(start, end - start);
        m_pos = end;
        if (m_pos < m_text.size()) {
            // CRLF is stepped over as one line end; stopping after the CR would produce an extra
            // empty line and shift the later line numbers.
            if (m_text[m_pos] == '\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '\n') ++m_pos;
            ++m_pos;
        }
        number = ++m_number;
        return true;
    }

private:
    // The next position of c at or after m_pos. Each kind of line end is
    // searched for once over the whole text, so a file that uses only one
    // kind costs no rescans of the other.
    size_t Find(char c, size_t& cached)
    {
        // A cached position holds until m_pos has passed it. "Not found" is stored as the text
        // size, which m_pos never exceeds, so a missing kind of line end is searched for only
        // once.
        if (cached == std::string_view::npos || cached < m_pos) {
            const void* p = std::memchr(m_text.data() + m_pos, c, m_text.size() - m_pos);
            cached = p ? static_cast<size_t>(static_cast<const char*>(p) - m_text.data()) : m_text.size();
        }
        return cached;
    }

    std::string_view m_text;
    size_t m_pos = 0;
    int m_number = 0;
    size_t m_nextLf = std::string_view::npos; ///< npos until searched
    size_t m_nextCr = std::string_view::npos;
};

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

char Upper(char c)
{
    // Only ASCII letters change, whatever the locale; the bytes of multi-byte UTF-8 characters
    // pass through untouched.
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Upper(a[i]) != Upper(b[i])) return false;
    return true;
}

bool IsOneOf(std::string_view s, std::initializer_list<std::string_view> names)
{
    return std::any_of(names.begin(), names.end(), [&](std::string_view n) { return EqualsNoCase(s, n); });
}

bool IsDepthName(std::string_view s)
{
    return IsOneOf(s, {"DEPT", "DEPTH", "MD", "DEP"});
}
bool IsTimeName(std::string_view s)
{
    return IsOneOf(s, {"TIME", "TWT", "ETIM"});
}

/// A number as LAS writes it; the whole token must be used.
bool ParseNumber(std::string_view tok, double& v)
{
    // std::from_chars accepts a leading minus but not a plus, so the plus is dropped first.
    if (!tok.empty() && tok.front() == '+') tok.remove_prefix(1);
    if (tok.empty()) return false;
    const char* end = tok.data() + tok.size();
    const auto r = std::from_chars(tok.data(), end, v, std::chars_format::general);
    // Requiring the pointer to reach the end refuses tokens that merely begin with a number:
    // "12:30" stops at the colon and is not read as 12.
    return r.ec == std::errc() && r.ptr == end;
}

// ---------------------------------------------------------------------------
// Sections and header lines

enum class Section { None, Version, Well, Curve, Parameter, Other, Ascii, Unknown };

/// The section a "~" line opens, by the first letter after the "~".
Section SectionOf(std::string_view line)
{
    if (line.size() < 2) return Section::Unknown;
    // One letter decides, in either case, so "~A", "~ascii" and "~A DEPT GR" all open the data
    // section.
    switch (Upper(line[1])) {
    case 'V':
        return Section::Version;
    case 'W':
        return Section::Well;
    case 'C':
        return Section::Curve;
    case 'P':
        return Section::Parameter;
    case 'O':
        return Section::Other;
    case 'A':
        return Section::Ascii;
    default:
        return Section::Unknown;
    }
}

/// MNEM.UNIT VALUE : DESCRIPTION. The mnemonic ends at the first ".", the
/// unit at the first blank after it, the description starts after the last
/// ":" (so values may hold colons, as times do).
bool ParseHeaderLine(std::string_view line, WellLogItem& item)
{
    const size_t dot = line.find('.');
    if (dot == std::string_view::npos) return false;
    const size_t colon = line.rfind(':');
    // With the last colon before the first dot, the dot belongs to free text and not to a
    // mnemonic, as in "Remark: see p. 3".
    if (colon != std::string_view::npos && colon < dot) return false;
    const size_t valueEnd = colon == std::string_view::npos ? line.size() : colon;

    // The scan stops at the colon as well as at a blank, so a unit cannot run into the
    // description. "STRT.M 1500.0 : Start depth" gives STRT, M, 1500.0 and "Start depth"; a blank
    // right after the dot leaves the unit empty.
    size_t unitEnd = dot + 1;
    while (unitEnd < valueEnd && !IsSpace(line[unitEnd]))
        ++unitEnd;

    item.mnemonic = std::string(Trim(line.substr(0, dot)));
    item.unit = std::string(line.substr(dot + 1, unitEnd - dot - 1));
    item.value = std::string(Trim(line.substr(unitEnd, valueEnd - unitEnd)));
    item.description =
        colon == std::string_view::npos ? std::string() : std::string(Trim(line.substr(colon + 1)));
    return true;
}

/// How often something was tolerated, and where it first happened.
struct Tally {
    int count = 0;
    int firstLine = 0;
    void Note(int line, int n = 1)
    {
        if (count == 0) firstLine = line;
        count += n;
    }
};

// ---------------------------------------------------------------------------
// The header sections

/// Gathers ~V, ~W, ~C, ~P and ~O into the header and the channel list.
class HeaderParser {
public:
    HeaderParser(LasResult& result, const std::string& name) : m_result(result), m_name(name) {}

    /// False (with the error set) when the line makes the file unreadable.
    bool Line(Section section, std::string_view line, int number)
    {
        if (section == Section::Other || section == Section::Unknown) {
            // Text of unrecognised sections is kept together with that of ~O. Read has already
            // trimmed the line and dropped blank and "#" lines, so this is not a verbatim copy.
            m_result.data.header.otherText.append(line);
            m_result.data.header.otherText += '\n';
            return true;
        }
        WellLogItem item;
        if (!ParseHeaderLine(line, item)) {
            m_badLines.Note(number);
            return true;
        }
        switch (section) {
        case Section::Version:
            return Version(std::move(item), number);
        case Section::Well:
            Well(std::move(item), number);
            return true;
        case Section::Curve:
            // The order of these lines is the meaning of the data columns: the first channel
            // becomes the index, and the others match the values after it.
            m_channels.push_back(
                {std::move(item.mnemonic), std::move(item.unit), std::move(item.description)});
            return true;
        case Section::Parameter:
            m_result.data.header.parameters.push_back(std::move(item));
            return true;
        default:
            return true;
        }
    }

    /// Items of ~W read before ~V's VERS could say the file is 1.2 are
    /// settled here, once the header is complete.
    void Finish()
    {
        WellLogHeader& h = m_result.data.header;
        if (h.version.empty()) h.version = "2.0";
        // rfind with position 0 can match only at the start, so "1.20" counts as 1.2 while "2.1.0"
        // does not. Version tests for "3" in the same way.
        const bool v12 = h.version.rfind("1.", 0) == 0;
        // Runs over the stored items in file order, so when a mnemonic is repeated the last one
        // wins.
        for (const WellLogItem& item : h.wellItems) {
            // LAS 1.2 puts the well's information on the description side.
            const std::string& text = v12 ? item.description : item.value;
            const std::string m = UpperCopy(item.mnemonic);
            if (m == "COMP")
                h.company = text;
            else if (m == "WELL")
                h.well = text;
            else if (m == "FLD")
                h.field = text;
            else if (m == "LOC")
                h.location = text;
            else if (m == "SRVC")
                h.serviceCompany = text;
            else if (m == "DATE")
                h.date = text;
            else if (m == "UWI")
                h.uwi = text;
            else if (m == "API")
                h.api = text;
        }
        if (m_badLines.count > 0)
            Warn(m_badLines.firstLine, Counted(m_badLines.count, "header line", "header lines") +
                                           " without a \".\" after the mnemonic skipped");
        // Must happen before Read passes the channels to DataParser, which takes its own copy of
        // the names.
        MakeMnemonicsUnique();
    }

    std::vector<WellLogChannel>& Channels() { return m_channels; }

private:
    static std::string UpperCopy(std::string s)
    {
        for (char& c : s)
            c = Upper(c);
        return s;
    }

    static std::string Counted(int n, const char* one, const char* many)
    {
        return n == 1 ? std::string("1 ") + one : std::to_string(n) + " " + many;
    }

    void Warn(int line, std::string text) { m_result.warnings.push_back({m_name, line, std::move(text)}); }
    bool Fail(int line, std::string text)
    {
        m_result.error = {m_name, line, std::move(text)};
        return false;
    }

    bool Version(WellLogItem item, int number)
    {
        WellLogHeader& h = m_result.data.header;
        if (EqualsNoCase(item.mnemonic, "VERS")) {
            h.version = item.value;
            if (h.version.rfind("3", 0) == 0) return Fail(number, "LAS 3.0 files are not supported");
        } else if (EqualsNoCase(item.mnemonic, "WRAP")) {
            h.wrapped = EqualsNoCase(item.value, "YES");
            if (h.wrapped) return Fail(number, "wrapped data (WRAP YES) is not supported");
        }
        return true;
    }

    void Well(WellLogItem item, int number)
    {
        WellLogHeader& h = m_result.data.header;
        const std::string m = UpperCopy(item.mnemonic);
        double v = 0;
        if (m == "STRT" || m == "STOP" || m == "STEP" || m == "NULL") {
            // A bad number costs only a warning: the header field keeps the value it had, and the
            // item itself is still stored in wellItems below.
            if (!ParseNumber(item.value, v)) {
                Warn(number, m + " value \"" + item.value + "\" is not a number; ignored");
            } else if (m == "STRT") {
                h.start = v;
            } else if (m == "STOP") {
                h.stop = v;
            } else if (m == "STEP") {
                h.step = v;
            } else {
                h.nullValue = v;
                h.hasNull = true;
            }
        }
        h.wellItems.push_back(std::move(item));
    }

    // Columns are looked up by name, so each needs its own: repeats become
    // NAME:1, NAME:2 ... and a missing name UNKNOWN.
    void MakeMnemonicsUnique()
    {
        // Counting all names first lets the first of several repeats get a number too: GR, GR, DT
        // become GR:1, GR:2, DT. The comparison is case-sensitive, so GR and gr count as different
        // names.
        std::map<std::string, int> seen;
        for (WellLogChannel& c : m_channels) {
            if (c.mnemonic.empty()) c.mnemonic = "UNKNOWN";
            ++seen[c.mnemonic];
        }
        std::map<std::string, int> numbered;
        for (WellLogChannel& c : m_channels)
            if (seen[c.mnemonic] > 1) {
                const int n = ++numbered[c.mnemonic];
                c.mnemonic += ':' + std::to_string(n);
            }
    }

    // Held by reference, like the name below, so both must outlive the parser; Read keeps them
    // alive for its whole run.
    LasResult& m_result;
    const std::string& m_name;
    std::vector<WellLogChannel> m_channels;
    Tally m_badLines;
};

// ---------------------------------------------------------------------------
// The data section

/// Reads ~A rows into the row table: time, depth, 0, then the values after
/// the index, missing samples as LOG_NULL_VALUE.
class DataParser {
public:
    // Needs at least one channel, because the first is taken as the index; Read checks this before
    // building the parser. The remaining channels are moved into the result's columns, so m_width
    // stays one larger than the number of columns.
    DataParser(LasResult& result, const std::string& name, std::vector<WellLogChannel> channels,
               size_t textSize)
        : m_result(result), m_name(name), m_width(channels.size()), m_padLimit(textSize)
    {
        WellLogData& d = m_result.data;
        WellLogHeader& h = d.header;
        h.indexMnemonic = channels.front().mnemonic;
        h.indexUnit = channels.front().unit;
        h.indexIsTime = IsTimeName(h.indexMnemonic);
        d.columns.assign(std::make_move_iterator(channels.begin() + 1),
                         std::make_move_iterator(channels.end()));
        d.rowCount = 0;
        d.table.clear();
        // Element 0 or 1 (whichever the index does not fill) from a channel.
        for (size_t c = 0; c < d.columns.size() && m_otherAxis < 0; ++c)
            if (h.indexIsTime ? IsDepthName(d.columns[c].mnemonic) : IsTimeName(d.columns[c].mnemonic))
                m_otherAxis = static_cast<int>(c);
        // Copied once here, so a NULL item affects the samples only if its ~W section came before
        // ~A.
        m_null = h.nullValue;
        m_values.reserve(m_width);
    }

    /// False (with the error set) when the rows can no longer be kept.
    bool Line(std::string_view line, int number)
    {
        m_values.clear();
        size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && IsSpace(line[i]))
                ++i;
            if (i >= line.size()) break;
            const size_t start = i;
            while (i < line.size() && !IsSpace(line[i]))
                ++i;
            // Extra values are not kept: a garbage line cannot grow memory.
            if (m_values.size() < m_width)
                m_values.push_back(Sample(line.substr(start, i - start), number));
            else
                ++m_extra;
        }
        if (m_values.empty()) return true;

        // Counts the values on the line, including those not kept. With a width of 4, a line of 6
        // values stores 4 and sets m_extra to 2, so got is 6.
        const size_t got = m_values.size() + m_extra;
        m_extra = 0;
        // Describes the latest row only, since a row with the right count clears it again. A short
        // row in the middle of the data is therefore padded and warned about, while a short last
        // row makes Finish fail as a cut-off file.
        m_lastShort = got != m_width ? std::optional<std::pair<int, size_t>>({number, got}) : std::nullopt;
        if (got != m_width) m_wrongCount.Note(number);
        // Padding costs memory the file did not pay for: a long ~C list over
        // one-value rows must not multiply the file's size.
        m_padded += m_width - m_values.size();
        if (m_padded > m_padLimit)
            return Fail(number, "too many data rows with fewer than " + std::to_string(m_width) + " values");
        m_values.resize(m_width, LOG_NULL_VALUE);

        const float index = m_values[0];
        // A row without a usable index has no place in the order, and a NaN would break the
        // comparisons in Order. It is dropped whole, without an entry in m_lines.
        if (IsLogNull(index) || !std::isfinite(index)) {
            m_noIndex.Note(number);
            return true;
        }
        WellLogData& d = m_result.data;
        // The + 1 skips the index, which m_values holds at 0 but the columns leave out.
        const float other =
            m_otherAxis >= 0 ? m_values[static_cast<size_t>(m_otherAxis) + 1] : LOG_NULL_VALUE;
        const bool timeIndex = d.header.indexIsTime;
        // Time always goes first and depth second, whichever is the index. With channels DEPT, GR,
        // TWT the line "1500 85 1363" is stored as 1363, 1500, 0, 85, 1363: the other axis is
        // copied to the front and also stays in its own column.
        d.table.push_back(timeIndex ? index : other);
        d.table.push_back(timeIndex ? other : index);
        d.table.push_back(0.0f);
        d.table.insert(d.table.end(), m_values.begin() + 1, m_values.end());
        // Runs parallel to the table rows as read, so Order can name a source line; it is not
        // rearranged along with them.
        m_lines.push_back(number);
        ++d.rowCount;
        return true;
    }

    /// False (with the error set) when the data cannot be used.
    bool Finish(int sectionLine)
    {
        // Checked ahead of the warnings because it rejects the data outright.
        if (m_lastShort) {
            return Fail(m_lastShort->first, "truncated data row: " + std::to_string(m_lastShort->second) +
                                                " of " + std::to_string(m_width) + " values");
        }
        if (m_wrongCount.count > 0)
            Warn(m_wrongCount.firstLine,
                 std::to_string(m_wrongCount.count) + " data row(s) without " + std::to_string(m_width) +
                     " values: short rows padded with missing samples, extra values ignored");
        if (m_text.count > 0)
            Warn(m_text.firstLine, std::to_string(m_text.count) + " non-numeric sample(s) read as missing");
        if (m_noIndex.count > 0)
            Warn(m_noIndex.firstLine,
                 std::to_string(m_noIndex.count) + " data row(s) without an index value dropped");
        // Also reached when there were data lines but each was dropped for lack of an index, so
        // the error points at the ~A line.
        if (m_result.data.rowCount == 0) return Fail(sectionLine, "the ~A section holds no data rows");
        Order();
        return true;
    }

private:
    float Sample(std::string_view tok, int number)
    {
        double v = 0;
        if (!ParseNumber(tok, v)) {
            m_text.Note(number);
            return LOG_NULL_VALUE;
        }
        // The relative tolerance lets a null written with slightly different digits match. For
        // -999.25 it is about 0.001, so -999.2501 is read as missing and -999.26 is not. A null of
        // 0 matches only exactly, and the test is made in double, before rounding to float.
        if (v == m_null || (m_null != 0 && std::fabs(v - m_null) <= 1e-6 * std::fabs(m_null)))
            return LOG_NULL_VALUE;
        return static_cast<float>(v);
    }

    float IndexOf(int row) const
    {
        const WellLogData& d = m_result.data;
        // Relies on Stride() being the number of floats Line appends per row: the three leading
        // elements plus one per column.
        return d.table[static_cast<size_t>(row) * static_cast<size_t>(d.Stride()) +
                       (d.header.indexIsTime ? 0 : 1)];
    }

    // Rows come out by increasing index: a file written upwards is turned
    // round, anything else out of order is sorted (stably, so rows with the
    // same index keep their order).
    void Order()
    {
        WellLogData& d = m_result.data;
        const int n = d.rowCount;
        bool rising = true, falling = true;
        int firstBreak = 0;
        for (int r = 1; r < n; ++r) {
            const float a = IndexOf(r - 1), b = IndexOf(r);
            if (b < a) rising = false;
            if (b > a) falling = false;
            // Marks the row at which the last possible direction is lost. For 5, 4, 6 the index is
            // still falling at the second row, so the line of the third is reported.
            if (!rising && !falling && firstBreak == 0) firstBreak = m_lines[static_cast<size_t>(r)];
        }
        // A single row or equal indices throughout leave both flags true, and this return then
        // keeps the table as it is.
        if (rising) return;
        const size_t stride = static_cast<size_t>(d.Stride());
        std::vector<int> order(static_cast<size_t>(n));
        // Row numbers are rearranged first, so each row's floats are copied just once, and IndexOf
        // can go on reading the untouched table while the sort runs.
        std::iota(order.begin(), order.end(), 0);
        if (falling) {
            std::reverse(order.begin(), order.end());
        } else {
            Warn(firstBreak, "the index is not monotonic; rows sorted by index");
            std::stable_sort(order.begin(), order.end(),
                             [&](int a, int b) { return IndexOf(a) < IndexOf(b); });
        }
        std::vector<float> sorted(d.table.size());
        // order[r] is the source row for output row r. Writing into a second buffer keeps rows
        // that are still to be copied from being overwritten, at the cost of holding the table
        // twice for a moment.
        for (size_t r = 0; r < order.size(); ++r)
            std::copy_n(d.table.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(order[r]) * stride),
                        stride, sorted.begin() + static_cast<std::ptrdiff_t>(r * stride));
        d.table.swap(sorted);
    }

    void Warn(int line, std::string text) { m_result.warnings.push_back({m_name, line, std::move(text)}); }
    bool Fail(int line, std::string text)
    {
        m_result.error = {m_name, line, std::move(text)};
        return false;
    }

    LasResult& m_result;
    const std::string& m_name;
    size_t m_width; ///< values per row, index included
    size_t m_padLimit;
    size_t m_padded = 0;
    int m_otherAxis = -1;
    double m_null = -999.25;
    std::vector<float> m_values;
    size_t m_extra = 0;
    std::vector<int> m_lines; ///< source line of each row, for messages
    std::optional<std::pair<int, size_t>> m_lastShort;
    Tally m_wrongCount;
    Tally m_text;
    Tally m_noIndex;
};

// ---------------------------------------------------------------------------

LasResult Fail(const std::string& name, int line, std::string text)
{
    // Starts from a fresh result, so the header and warnings gathered so far are left out. The
    // parsers' own Fail writes into the shared result and keeps them.
    LasResult r;
    r.error = {name, line, std::move(text)};
    return r;
}

LasResult Read(std::string_view text, const std::string& name)
{
    if (text.substr(0, 4) == "LASF")
        return Fail(name, 0, "a LiDAR point-cloud file (LASF), not a LAS well log");
    // Besides the two byte-order marks, a zero among the first two bytes gives UTF-16 away:
    // without a mark, "~" is stored as 7E 00 or 00 7E.
    if (text.substr(0, 2) == "\xFF\xFE" || text.substr(0, 2) == "\xFE\xFF" ||
        (text.size() >= 2 && (text[0] == '\0' || text[1] == '\0')))
        return Fail(name, 0, "UTF-16 text is not supported; save the file as UTF-8");

    LasResult result;
    HeaderParser header(result, name);
    std::optional<DataParser> data;
    Section section = Section::None;
    bool sawVersion = false, sawCurve = false;
    int dataLine = 0, curveLine = 0;

    LineReader lines(text);
    std::string_view raw;
    int number = 0;
    while (lines.Next(raw, number)) {
        const std::string_view line = Trim(raw);
        // Applies in each section, so a "#" line between data rows is skipped and not counted as a
        // row.
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '~') {
            const Section next = SectionOf(line);
            if (section == Section::None && next != Section::Version)
                return Fail(name, number, "not a LAS file: the first section is not ~V");
            // A new section ends the data. Finish has to run before the reset, since it makes the
            // last checks and puts the rows in order; after the reset, lines go to the header
            // parser again.
            if (data && !data->Finish(dataLine)) return result;
            data.reset();
            section = next;
            sawVersion |= next == Section::Version;
            if (next == Section::Curve) {
                sawCurve = true;
                curveLine = number;
            }
            if (next == Section::Ascii) {
                // dataLine stays set after the data parser is gone, so a second ~A is caught even
                // with other sections in between.
                if (dataLine != 0) return Fail(name, number, "a second ~A section");
                dataLine = number;
                if (!sawCurve) return Fail(name, number, "no ~C section before the ~A section");
                // The order matters: Finish settles the names, the check rules out an empty list,
                // and only then may DataParser take the first channel as the index.
                header.Finish();
                if (header.Channels().empty())
                    return Fail(name, curveLine, "the ~C section lists no channels");
                data.emplace(result, name, header.Channels(), text.size());
            }
            continue;
        }
        if (section == Section::None)
            return Fail(name, number, "not a LAS file: it does not start with a ~V section");
        if (data) {
            if (!data->Line(line, number)) return result;
        } else if (!header.Line(section, line, number)) {
            return result;
        }
    }
    // Reached only when the text holds nothing but blank lines and comments, because other content
    // before a ~V line has already failed inside the loop.
    if (!sawVersion) return Fail(name, 0, "not a LAS file: no ~V section");
    if (!sawCurve) return Fail(name, 0, "no ~C section");
    if (!data && dataLine == 0) return Fail(name, 0, "no ~A section");
    // Data that runs to the end of the text has no following section line to close it, so it is
    // finished here.
    if (data && !data->Finish(dataLine)) return result;
    result.ok = true;
    return result;
}

} // namespace

LasResult LasReader::ReadText(std::string_view text, const std::string& name)
{
    // Table and strings grow with the input, so running out of memory is reported as an ordinary
    // error result and does not escape to the caller as an exception.
    try {
        return Read(text, name);
    } catch (const std::bad_alloc&) {
        return Fail(name, 0, "not enough memory to read the file");
    } catch (const std::length_error&) {
        return Fail(name, 0, "not enough memory to read the file");
    }
}

LasResult LasReader::ReadFile(const std::string& path)
{
    // Non-blocking so that a FIFO or device cannot stall the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Fail(path, 0, std::string("cannot open the file: ") + std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // Saved because close may change errno before the message is built.
        const int err = errno;
        ::close(fd);
        return Fail(path, 0, std::string("cannot read the file: ") + std::strerror(err));
    }
    // Checked on the open descriptor and not on the path, so the file tested is the very one that
    // is read.
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return Fail(path, 0,
                    S_ISDIR(st.st_mode) ? "cannot read the file: it is a folder"
                                        : "cannot read the file: not a regular file");
    }
    std::string text;
    try {
        text.resize(static_cast<size_t>(st.st_size));
        size_t got = 0;
        while (true) {
            // st_size is only a first guess, and a full buffer does not prove the end of the file.
            // A 100,000-byte file fills the buffer, which grows to 165,536, and the next read
            // returns 0. This also covers files that grow meanwhile or report size 0.
            if (got == text.size()) text.resize(got + 65536);
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0) {
                // A signal interrupted the call before it read anything, so it is simply repeated.
                if (errno == EINTR) continue;
                const int err = errno;
                ::close(fd);
                return Fail(path, 0, std::string("cannot read the file: ") + std::strerror(err));
            }
            if (n == 0) break;
            got += static_cast<size_t>(n);
        }
        // Cuts off the unused tail, whose zero bytes would otherwise be parsed as text.
        text.resize(got);
    } catch (const std::bad_alloc&) {
        ::close(fd);
        return Fail(path, 0, "not enough memory to read the file");
    }
    ::close(fd);
    return ReadText(text, path);
}
