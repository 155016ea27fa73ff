#include "LasDataParser.h"

#include "LasAscii.h"
#include "LasFloat.h"
#include "LasLineReader.h"
#include "LasNumber.h"
#include "LasParallel.h"
#include "host/welllog/LogNull.h"
#include "platform/HugePages.h"
#include "platform/Parallel.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

using namespace LasAscii;

// Below this many bytes a section is read by one thread: starting threads
// would cost more than they save.
constexpr size_t kMinChunkBytes = 256 * 1024;
constexpr size_t kMaxColumns = 65536;

/// Past the line end at p (LF, CR or CRLF), counting it.
const char* SkipLineEnd(const char* p, const char* end, int& lines)
{
    if (p < end) {
        if (*p == '\r' && p + 1 < end && p[1] == '\n') ++p;
        ++p;
    }
    ++lines;
    return p;
}

const char* ToLineEnd(const char* p, const char* end)
{
    while (p < end && !IsLineEnd(*p))
        ++p;
    return p;
}

/// One field: a number, a missing value or text, and where it lies.
struct Field {
    std::string_view text;
    LasNumber::Kind kind = LasNumber::Kind::Null;
    double value = 0;
    bool clock = false; ///< read from hh:mm[:ss]
};

template <LasDelimiter D> bool IsSeparator(char c)
{
    if constexpr (D == LasDelimiter::Space)
        return IsBlank(c) || IsLineEnd(c);
    else if constexpr (D == LasDelimiter::Tab)
        return c == '\t' || IsLineEnd(c) || c == ' ';
    else
        return c == ',' || IsLineEnd(c) || IsBlank(c);
}

/// The end of a field that did not read as a number: at the next separator,
/// or past a closing quote.
template <LasDelimiter D> const char* FieldEnd(const char* p, const char* end)
{
    if (*p == '"') {
        const char* q = p + 1;
        while (q < end && *q != '"' && !IsLineEnd(*q))
            ++q;
        return q < end && *q == '"' ? q + 1 : q;
    }
    if constexpr (D == LasDelimiter::Space) {
        while (p < end && !IsBlank(*p) && !IsLineEnd(*p))
            ++p;
    } else {
        constexpr char sep = D == LasDelimiter::Tab ? '\t' : ',';
        while (p < end && *p != sep && !IsLineEnd(*p))
            ++p;
    }
    return p;
}

/// Calls onField for each field of the line that starts at p (p is not
/// blank and not a line end); returns where the line's end is.
template <LasDelimiter D, class F>
const char* ForEachField(const char* p, const char* end, bool decimalComma, F&& onField)
{
    constexpr char sep = D == LasDelimiter::Tab ? '\t' : ',';
    bool afterSeparator = false;
    while (true) {
        if constexpr (D != LasDelimiter::Space) {
            while (p < end && *p == ' ')
                ++p;
            if constexpr (D == LasDelimiter::Comma)
                while (p < end && *p == '\t')
                    ++p;
            if (p == end || IsLineEnd(*p)) {
                if (afterSeparator)
                    onField(Field{{}, LasNumber::Kind::Null, 0}); // "1,2," ends in a missing value
                return p;
            }
            if (*p == sep) {
                onField(Field{{}, LasNumber::Kind::Null, 0});
                ++p;
                afterSeparator = true;
                continue;
            }
        }
        Field f;
        const char* start = p;
        const char* q = nullptr;
        if (*p != '+') {
            const char* r = LasReadDouble(p, end, f.value);
            if (r && (r == end || IsSeparator<D>(*r))) {
                q = r;
                f.kind = std::isfinite(f.value) ? LasNumber::Kind::Number : LasNumber::Kind::Null;
            }
        }
        if (!q) {
            q = FieldEnd<D>(p, end);
            std::string_view text = Trim(std::string_view(start, static_cast<size_t>(q - start)));
            if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
                f.kind = LasNumber::Kind::Text;
            } else {
                f.kind = LasNumber::Read(text, decimalComma, f.value);
                f.clock = f.kind == LasNumber::Kind::Number && text.find(':') != std::string_view::npos;
            }
        }
        f.text = std::string_view(start, static_cast<size_t>(q - start));
        onField(f);
        p = q;
        if constexpr (D == LasDelimiter::Space) {
            while (p < end && IsBlank(*p))
                ++p;
            if (p == end || IsLineEnd(*p)) return p;
        } else {
            while (p < end && (*p == ' ' || (D == LasDelimiter::Comma && IsBlank(*p))))
                ++p;
            if (p == end || IsLineEnd(*p)) return p;
            if (*p == sep) {
                ++p;
                afterSeparator = true;
            } else {
                // Text after a value inside one field: the field is text.
                const char* fieldEnd = FieldEnd<D>(p, end);
                p = fieldEnd;
                afterSeparator = false;
                if (p < end && *p == sep) {
                    ++p;
                    afterSeparator = true;
                }
            }
        }
    }
}

} // namespace

struct LasDataParser::Chunk {
    std::string_view text;
    float* out = nullptr;               ///< where this chunk's rows go
    size_t capacity = 0;                ///< rows that fit there
    std::vector<float>* grow = nullptr; ///< set when the table grows as rows come
    size_t dataLines = 0;
    bool decimalComma = false;
    int lines = 0;
    size_t padded = 0;
    size_t padLimit = 0;
    bool open = false; ///< the text ends without a line end
    LasTally wrongCount, texts, noIndex, runOn, clock;
    std::vector<std::pair<size_t, int>> breaks;
    IndexStats index;
    int lastRowLine = 0;
    size_t lastRowGot = 0;
    bool lastRowShort = false;
    bool failed = false;
    int failLine = 0;
    std::string failText;
};

namespace {

/// Rows of a stretch of data lines, with what was tolerated on the way.
class ChunkReader {
public:
    ChunkReader(const LasDataParser::Setup& s, bool decimalComma, LasDataParser::Chunk& c)
        : m_s(s), m_c(c), m_decimalComma(decimalComma), m_stride(s.width + 2), m_null(s.nullValue),
          m_nullTolerance(s.nullValue != 0 ? 1e-6 * std::fabs(s.nullValue) : 0),
          m_indexSlot(s.timeIndex ? 0 : 1)
    {
        m_isText.assign(s.width, 0);
        for (size_t k = 1; k < s.width && k - 1 < s.textColumns.size(); ++k)
            m_isText[k] = s.textColumns[k - 1] ? 1 : 0;
    }

    void Run()
    {
        switch (m_s.delimiter) {
        case LasDelimiter::Space:
            Lines<LasDelimiter::Space>();
            break;
        case LasDelimiter::Tab:
            Lines<LasDelimiter::Tab>();
            break;
        case LasDelimiter::Comma:
            Lines<LasDelimiter::Comma>();
            break;
        }
    }

private:
    float Sample(const Field& f) const
    {
        return f.kind == LasNumber::Kind::Number ? Sample(f.value) : LOG_NULL_VALUE;
    }
    float Sample(double v) const
    {
        if (std::fabs(v - m_null) <= m_nullTolerance) return LOG_NULL_VALUE;
        if ((v <= -999.0 || v == 9999.25) && LasNumber::IsConventionalNull(v)) return LOG_NULL_VALUE;
        if (!(std::fabs(v) <= FLT_MAX)) return LOG_NULL_VALUE; // NaN, INF, beyond a float
        return static_cast<float>(v);
    }

    // The common line, blank-separated numbers only, read without the
    // general field machinery; false leaves the line to it.
    bool PlainRow(const char*& p, const char* end, float* row, size_t& got) const
    {
        const size_t width = m_s.width;
        const char* q = p;
        size_t k = 0;
        while (true) {
            double v;
            const char* r = LasReadDouble(q, end, v);
            if (!r || (r < end && !(*r == ' ' || *r == '\t' || *r == '\n' || *r == '\r'))) return false;
            if (k < width) row[k == 0 ? m_indexSlot : k + 2] = Sample(v);
            ++k;
            q = r;
            while (q < end && (*q == ' ' || *q == '\t'))
                ++q;
            if (q == end || *q == '\n' || *q == '\r') break;
        }
        got = k;
        p = q;
        return true;
    }

    size_t Slot(size_t k) const { return k == 0 ? m_indexSlot : k + 2; }

    float* RowSlot()
    {
        if (m_c.grow) {
            std::vector<float>& t = *m_c.grow;
            const size_t rows = m_c.index.rows;
            if ((rows + 1) * m_stride > t.size())
                t.resize(std::max(t.size() + t.size() / 2, (rows + 16) * m_stride));
            return t.data() + rows * m_stride;
        }
        // The count of data lines bounds the rows; this holds unless the
        // text changed under us.
        if (m_c.index.rows >= m_c.capacity) return nullptr;
        return m_c.out + m_c.index.rows * m_stride;
    }

    template <LasDelimiter D> void Lines()
    {
        const char* p = m_c.text.data();
        const char* const end = p + m_c.text.size();
        std::vector<Field> wrapped;
        while (p < end && !m_c.failed) {
            while (p < end && IsBlank(*p))
                ++p;
            if (p == end) break;
            if (IsLineEnd(*p)) {
                p = SkipLineEnd(p, end, m_c.lines);
                continue;
            }
            if (*p == '#') {
                p = SkipLineEnd(ToLineEnd(p, end), end, m_c.lines);
                continue;
            }
            const int line = m_c.lines;
            if (m_s.wrapped) {
                if (wrapped.empty()) m_recordLine = line;
                // Values past a record's width are only counted: a garbage
                // line cannot grow memory.
                p = ForEachField<D>(p, end, m_decimalComma, [&](const Field& f) {
                    if (wrapped.size() < m_s.width)
                        wrapped.push_back(f);
                    else
                        ++m_extra;
                });
                if (wrapped.size() >= m_s.width) Record(wrapped);
            } else {
                p = Row<D>(p, end, line);
            }
            p = SkipLineEnd(p, end, m_c.lines);
        }
        // A last record that its lines left short is padded like a short row.
        if (!wrapped.empty() && !m_c.failed) Record(wrapped);
    }

    template <LasDelimiter D> const char* Row(const char* p, const char* end, int line)
    {
        float* row = RowSlot();
        if (!row) {
            m_c.failed = true;
            m_c.failLine = line;
            m_c.failText = "the data changed while it was read";
            return ToLineEnd(p, end);
        }
        const char* const lineStart = p;
        size_t got = 0;
        if constexpr (D == LasDelimiter::Space) {
            if (!m_decimalComma && PlainRow(p, end, row, got)) {
                EndRow(row, got, line);
                return p;
            }
        }
        int textHere = 0, clockHere = 0;
        bool anyText = false;
        const size_t width = m_s.width;
        const char* lineEnd = ForEachField<D>(p, end, m_decimalComma, [&](const Field& f) {
            if (got < width) {
                row[Slot(got)] = Sample(f);
                if (f.kind == LasNumber::Kind::Text) {
                    anyText = true;
                    if (!m_isText[got]) ++textHere;
                } else if (f.clock) {
                    ++clockHere;
                }
            }
            ++got;
        });
        if (got < width && anyText && D == LasDelimiter::Space)
            got = RunOns<D>(lineStart, end, row, line, textHere);
        if (textHere > 0) m_c.texts.Note(line, textHere);
        if (clockHere > 0) m_c.clock.Note(line, clockHere);
        EndRow(row, got, line);
        return lineEnd;
    }

    // Values that ran into each other ("7.020101130.188") stand for as many
    // missing samples as they hold numbers, as far as the row is short of
    // values, so that the columns after them stay in place.
    template <LasDelimiter D>
    size_t RunOns(const char* p, const char* end, float* row, int line, int& textHere)
    {
        std::vector<Field> fields;
        ForEachField<D>(p, end, m_decimalComma, [&](const Field& f) { fields.push_back(f); });
        size_t missing = m_s.width > fields.size() ? m_s.width - fields.size() : 0;
        size_t k = 0;
        int runOns = 0;
        textHere = 0;
        for (const Field& f : fields) {
            size_t n = 1;
            if (f.kind == LasNumber::Kind::Text && missing > 0) {
                const size_t pieces = static_cast<size_t>(LasNumber::RunOnPieces(f.text));
                if (pieces > 1) {
                    n = std::min(pieces, missing + 1);
                    missing -= n - 1;
                    runOns += static_cast<int>(n);
                }
            }
            for (size_t i = 0; i < n; ++i, ++k) {
                if (k >= m_s.width) continue;
                row[Slot(k)] = n > 1 ? LOG_NULL_VALUE : Sample(f);
                if (n == 1 && f.kind == LasNumber::Kind::Text && !m_isText[k]) ++textHere;
            }
        }
        if (runOns > 0) m_c.runOn.Note(line, runOns);
        return k;
    }

    void EndRow(float* row, size_t got, int line)
    {
        const size_t width = m_s.width;
        m_c.lastRowLine = line;
        m_c.lastRowGot = got;
        m_c.lastRowShort = got < width;
        if (got != width) m_c.wrongCount.Note(line);
        if (got < width) {
            // Padding costs memory the file did not pay for: a long ~C list
            // over one-value rows must not multiply the file's size.
            m_c.padded += width - got;
            if (m_c.padded > m_c.padLimit) {
                m_c.failed = true;
                m_c.failLine = line;
                m_c.failText = "too many data rows with fewer than " + std::to_string(width) + " values";
                return;
            }
            for (size_t k = got; k < width; ++k)
                row[Slot(k)] = LOG_NULL_VALUE;
        }
        const float index = row[Slot(0)];
        if (IsLogNull(index) || !std::isfinite(index)) {
            m_c.noIndex.Note(line);
            return;
        }
        const size_t other = m_s.timeIndex ? 1 : 0;
        row[other] = m_s.otherAxis >= 0 ? row[static_cast<size_t>(m_s.otherAxis) + 3] : LOG_NULL_VALUE;
        row[2] = 0.0f;
        // index.rows is the count of rows kept so far, and grows here.
        if (m_c.index.rows == 0 || line != m_previousLine + 1 || m_s.wrapped)
            m_c.breaks.push_back({m_c.index.rows, line});
        m_previousLine = line;
        m_c.index.Add(row[m_indexSlot]);
    }

    // WRAP YES: the index starts a line, and its values follow on as many
    // lines as they take.
    void Record(std::vector<Field>& fields)
    {
        float* row = RowSlot();
        if (!row) return;
        int textHere = 0, clockHere = 0;
        for (size_t k = 0; k < fields.size() && k < m_s.width; ++k) {
            row[Slot(k)] = Sample(fields[k]);
            if (fields[k].kind == LasNumber::Kind::Text && !m_isText[k]) ++textHere;
            if (fields[k].clock) ++clockHere;
        }
        if (textHere > 0) m_c.texts.Note(m_recordLine, textHere);
        if (clockHere > 0) m_c.clock.Note(m_recordLine, clockHere);
        const size_t got = fields.size() + m_extra;
        fields.clear();
        m_extra = 0;
        EndRow(row, got, m_recordLine);
    }

    const LasDataParser::Setup& m_s;
    LasDataParser::Chunk& m_c;
    bool m_decimalComma;
    size_t m_stride;
    double m_null;
    double m_nullTolerance;
    size_t m_indexSlot;
    std::vector<char> m_isText;
    int m_previousLine = -2;
    int m_recordLine = 0;
    size_t m_extra = 0;
};

/// How many lines of text hold data (are neither blank nor comments), and
/// with lines set, how many lines it has (a last one without its line end
/// counted), in the same pass.
size_t CountDataLines(std::string_view text, int* lines = nullptr)
{
    if (text.empty()) return 0;
    size_t n = 0, all = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool lfOnly = !std::memchr(p, '\r', text.size());
    while (p < end) {
        ++all;
        while (p < end && IsBlank(*p))
            ++p;
        if (p == end) break;
        if (!IsLineEnd(*p) && *p != '#') ++n;
        if (lfOnly) {
            const void* nl = std::memchr(p, '\n', static_cast<size_t>(end - p));
            p = nl ? static_cast<const char*>(nl) + 1 : end;
        } else {
            int unused = 0;
            p = SkipLineEnd(ToLineEnd(p, end), end, unused);
        }
    }
    if (lines) *lines = static_cast<int>(all);
    return n;
}

/// Splits text into up to n stretches of whole lines.
std::vector<std::string_view> SplitAtLines(std::string_view text, size_t n)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 1; i <= n && start < text.size(); ++i) {
        size_t cut = i == n ? text.size() : std::max(start, text.size() * i / n);
        while (cut < text.size() && !IsLineEnd(text[cut]))
            ++cut;
        if (cut < text.size()) {
            if (text[cut] == '\r' && cut + 1 < text.size() && text[cut + 1] == '\n') ++cut;
            ++cut;
        }
        parts.push_back(text.substr(start, cut - start));
        start = cut;
    }
    return parts;
}

} // namespace

bool LasDataParser::Parse(std::string_view block, int firstLine, WellLogData& data)
{
    // Wrapped records may span lines, so a cut between lines could split one.
    std::vector<Chunk> chunks(LasParts(block.size(), kMinChunkBytes, m_setup.wrapped ? 1 : m_setup.threads));
    const std::vector<std::string_view> parts = SplitAtLines(block, chunks.size());
    chunks.resize(std::max<size_t>(1, parts.size()));
    for (size_t i = 0; i < chunks.size(); ++i) {
        chunks[i].text = i < parts.size() ? parts[i] : std::string_view();
        chunks[i].open = !chunks[i].text.empty() && !IsLineEnd(chunks[i].text.back());
        chunks[i].padLimit = block.size();
    }

    // a chunk a thread: there are no more chunks than threads
    auto runAll = [&](auto&& work) {
        ParallelFor(chunks.size(), static_cast<int>(chunks.size()), [&](size_t i) { work(chunks[i]); });
    };

    // The rows are counted first so that the table is allocated once, at
    // its size, and each thread writes its own rows in place.
    data.table.clear();
    bool exact = !m_setup.wrapped;
    const bool findComma = m_setup.findDecimalComma;
    if (exact) {
        runAll([findComma](Chunk& c) {
            c.dataLines = CountDataLines(c.text);
            c.decimalComma = findComma && UsesDecimalComma(c.text);
        });
        m_decimalComma =
            std::any_of(chunks.begin(), chunks.end(), [](const Chunk& c) { return c.decimalComma; });
        size_t lines = 0;
        for (const Chunk& c : chunks)
            lines += c.dataLines;
        exact = Prepare(chunks, block.size(), lines, data);
    }
    if (!exact) {
        if (m_setup.wrapped) m_decimalComma = findComma && UsesDecimalComma(block);
        Chunk one;
        one.text = block;
        one.open = !block.empty() && !IsLineEnd(block.back());
        one.padLimit = block.size();
        one.grow = &data.table;
        chunks.clear();
        chunks.push_back(std::move(one));
    }
    runAll([this](Chunk& c) { ChunkReader(m_setup, m_decimalComma, c).Run(); });
    Merge(chunks, firstLine, data);
    return !m_messages.Failed();
}

bool LasDataParser::Parse(LasDataWindows& source, int firstLine, WellLogData& data)
{
    const std::vector<LasDataWindows::Window>& windows = source.Windows();
    size_t lines = 0, count = 0;
    bool comma = false;
    for (const LasDataWindows::Window& w : windows)
        for (const LasDataWindows::Part& p : w.parts) {
            lines += p.dataLines;
            comma = comma || p.decimalComma;
            ++count;
        }
    data.table.clear();
    std::vector<Chunk> chunks(count);
    for (size_t k = 0; k < count; ++k)
        chunks[k].padLimit = source.Bytes();
    for (size_t k = 0; const LasDataWindows::Window& w : windows)
        for (const LasDataWindows::Part& p : w.parts)
            chunks[k++].dataLines = p.dataLines;
    if (count == 0 || m_setup.wrapped || !Prepare(chunks, source.Bytes(), lines, data)) {
        // Wrapped records may run on across windows, and rows too short to
        // count on are read one by one: both take the section whole.
        std::string whole;
        if (!source.ReadAll(whole)) return false;
        return Parse(whole, firstLine, data);
    }
    m_decimalComma = m_setup.findDecimalComma && comma;
    size_t first = 0;
    for (size_t w = 0; w < windows.size(); ++w) {
        std::string_view text;
        if (!source.Read(w, text)) return false;
        const std::vector<LasDataWindows::Part>& parts = windows[w].parts;
        for (size_t i = 0, at = 0; i < parts.size(); at += parts[i].bytes, ++i) {
            Chunk& c = chunks[first + i];
            c.text = text.substr(std::min(at, text.size()), parts[i].bytes);
            c.open = !c.text.empty() && !IsLineEnd(c.text.back());
        }
        ParallelFor(parts.size(), m_setup.threads,
                    [&](size_t i) { ChunkReader(m_setup, m_decimalComma, chunks[first + i]).Run(); });
        bool failed = false;
        for (size_t i = 0; i < parts.size(); ++i) {
            chunks[first + i].text = {}; // the window's memory is read into next
            failed = failed || chunks[first + i].failed;
        }
        first += parts.size();
        if (failed) break;
    }
    Merge(chunks, firstLine, data);
    return !m_messages.Failed();
}

// Makes the table for `lines` rows and points each chunk at its own; false
// when rows this short could only pass if most were padding, which the
// padding limit refuses: they are then read one by one to find where.
bool LasDataParser::Prepare(std::vector<Chunk>& chunks, size_t bytes, size_t lines, WellLogData& data)
{
    const size_t width = m_setup.width;
    const size_t stride = width + 2;
    if (lines * width > bytes + bytes / 2 + width) return false;
    data.table.reserve(lines * stride);
    AdviseHugePages(data.table.data(), lines * stride * sizeof(float));
    size_t row = 0;
    for (Chunk& c : chunks) {
        c.out = data.table.data() + row * stride;
        c.capacity = c.dataLines;
        row += c.dataLines;
    }
    // Each thread takes the first touch of its own rows, where the system
    // clears the pages; the table's own zeroing then runs over memory that
    // is already there.
    if (chunks.size() > 1)
        ParallelFor(chunks.size(), m_setup.threads, [&](size_t i) {
            std::memset(chunks[i].out, 0, chunks[i].capacity * stride * sizeof(float));
        });
    data.table.resize(lines * stride);
    return true;
}

std::vector<LasDataWindows::Part> LasDataParser::Survey(std::string_view window, int threads)
{
    // A few parts a thread, taken in turn: a thread held up on a busy
    // machine then delays only its part, not the whole window, as it would
    // with one part each.
    constexpr int kPartsPerThread = 4;
    const std::vector<std::string_view> texts =
        SplitAtLines(window, LasParts(window.size(), kMinChunkBytes, kPartsPerThread * std::max(threads, 1)));
    std::vector<LasDataWindows::Part> parts(texts.size());
    ParallelFor(texts.size(), threads, [&](size_t i) {
        parts[i].bytes = texts[i].size();
        parts[i].dataLines = CountDataLines(texts[i], &parts[i].lines);
        parts[i].decimalComma = UsesDecimalComma(texts[i]);
    });
    return parts;
}

size_t LasDataParser::SectionStart(std::string_view text, size_t start, size_t from, size_t to)
{
    size_t pos = from;
    while (pos < to) {
        const void* hit = std::memchr(text.data() + pos, '~', to - pos);
        if (!hit) break;
        const size_t at = static_cast<size_t>(static_cast<const char*>(hit) - text.data());
        size_t lineStart = at;
        while (lineStart > start && IsBlank(text[lineStart - 1]))
            --lineStart;
        if (lineStart == start || text[lineStart - 1] == '\n' || text[lineStart - 1] == '\r')
            return lineStart;
        pos = at + 1;
    }
    return std::string_view::npos;
}

void LasDataParser::Merge(std::vector<Chunk>& chunks, int firstLine, WellLogData& data)
{
    const size_t stride = m_setup.width + 2;
    LasTally wrongCount, texts, noIndex, runOn, clock;
    int lineBase = firstLine, lastBase = firstLine;
    size_t rows = 0;
    m_breaks.clear();
    m_index = IndexStats{};
    for (Chunk& c : chunks) {
        m_index.Add(c.index);
        if (c.failed) {
            m_messages.Fail(lineBase + c.failLine, c.failText);
            return;
        }
        auto shift = [&](LasTally t) {
            t.firstLine += lineBase;
            return t;
        };
        wrongCount.Add(shift(c.wrongCount));
        texts.Add(shift(c.texts));
        noIndex.Add(shift(c.noIndex));
        runOn.Add(shift(c.runOn));
        clock.Add(shift(c.clock));
        for (const auto& [row, line] : c.breaks)
            m_breaks.push_back({row + rows, line + lineBase});
        // Rows that were dropped leave room at the end of a chunk's stretch.
        const float* from = c.grow ? data.table.data() : c.out;
        float* to = data.table.data() + rows * stride;
        if (c.index.rows > 0 && from != to) std::memmove(to, from, c.index.rows * stride * sizeof(float));
        rows += c.index.rows;
        lastBase = lineBase;
        lineBase += c.lines;
    }
    data.table.resize(rows * stride);
    data.rowCount = static_cast<int>(rows);

    // A short last row on a line without its line end is where the file
    // was cut off.
    const Chunk& last = chunks.back();
    if (m_setup.atEndOfFile && last.open && last.lastRowShort) {
        m_messages.Fail(lastBase + last.lastRowLine,
                        "truncated data row: " + std::to_string(last.lastRowGot) + " of " +
                            std::to_string(m_setup.width) + " values");
        return;
    }
    const std::string w = std::to_string(m_setup.width);
    if (wrongCount.count > 0)
        m_messages.Warn(wrongCount.firstLine,
                        std::to_string(wrongCount.count) + " data row(s) without " + w +
                            " values: short rows padded with missing samples, extra values "
                            "ignored");
    if (texts.count > 0)
        m_messages.Warn(texts.firstLine,
                        std::to_string(texts.count) + " non-numeric sample(s) read as missing");
    if (runOn.count > 0)
        m_messages.Warn(runOn.firstLine,
                        std::to_string(runOn.count) +
                            " sample(s) written into each other (run-on numbers) read as missing");
    if (clock.count > 0)
        m_messages.Warn(clock.firstLine,
                        std::to_string(clock.count) + " clock time(s) hh:mm:ss read as seconds");
    if (noIndex.count > 0)
        m_messages.Warn(noIndex.firstLine,
                        std::to_string(noIndex.count) + " data row(s) without an index value dropped");
}

void LasDataParser::IndexStats::Add(float index)
{
    if (rows == 0) {
        first = index;
    } else {
        const double step = static_cast<double>(index) - last;
        minStep = rows == 1 ? step : std::min(minStep, step);
        maxStep = rows == 1 ? step : std::max(maxStep, step);
    }
    last = index;
    ++rows;
}

void LasDataParser::IndexStats::Add(const IndexStats& next)
{
    if (next.rows == 0) return;
    if (rows == 0) {
        *this = next;
        return;
    }
    const double step = static_cast<double>(next.first) - last;
    minStep = rows == 1 ? step : std::min(minStep, step);
    maxStep = rows == 1 ? step : std::max(maxStep, step);
    if (next.rows > 1) {
        minStep = std::min(minStep, next.minStep);
        maxStep = std::max(maxStep, next.maxStep);
    }
    last = next.last;
    rows += next.rows;
}

int LasDataParser::LineOfRow(size_t row) const
{
    const auto it = std::upper_bound(m_breaks.begin(), m_breaks.end(), row,
                                     [](size_t r, const std::pair<size_t, int>& b) { return r < b.first; });
    if (it == m_breaks.begin()) return 0;
    const auto& b = *(it - 1);
    return b.second + static_cast<int>(row - b.first);
}

bool LasDataParser::UsesDecimalComma(std::string_view block)
{
    size_t pos = 0;
    while (pos < block.size()) {
        const void* hit = std::memchr(block.data() + pos, ',', block.size() - pos);
        if (!hit) return false;
        const size_t at = static_cast<size_t>(static_cast<const char*>(hit) - block.data());
        size_t start = at, end = at;
        while (start > 0 && !IsBlank(block[start - 1]) && !IsLineEnd(block[start - 1]))
            --start;
        while (end < block.size() && !IsBlank(block[end]) && !IsLineEnd(block[end]))
            ++end;
        if (LasNumber::IsCommaDecimal(block.substr(start, end - start))) return true;
        pos = end;
    }
    return false;
}

std::vector<std::string_view> LasDataParser::FirstLineTokens(std::string_view block, LasDelimiter delimiter)
{
    std::vector<std::string_view> tokens;
    const char* p = block.data();
    const char* const end = p + block.size();
    int lines = 0;
    while (p < end) {
        while (p < end && IsBlank(*p))
            ++p;
        if (p == end) break;
        if (IsLineEnd(*p) || *p == '#') {
            p = SkipLineEnd(ToLineEnd(p, end), end, lines);
            continue;
        }
        // A first line of a million values is garbage, not a million curves.
        auto add = [&](const Field& f) {
            if (tokens.size() < kMaxColumns) tokens.push_back(f.text);
        };
        switch (delimiter) {
        case LasDelimiter::Space:
            ForEachField<LasDelimiter::Space>(p, end, false, add);
            break;
        case LasDelimiter::Tab:
            ForEachField<LasDelimiter::Tab>(p, end, false, add);
            break;
        case LasDelimiter::Comma:
            ForEachField<LasDelimiter::Comma>(p, end, false, add);
            break;
        }
        break;
    }
    return tokens;
}
