#include "LasReader.h"

#include "LasAscii.h"
#include "LasDataParser.h"
#include "LasFileText.h"
#include "LasHeader.h"
#include "LasIndex.h"
#include "LasLineReader.h"
#include "LasMessages.h"
#include "LasNumber.h"
#include "LasParallel.h"
#include "LasRuns.h"
#include "LasText.h"
#include "host/welllog/ClockTime.h"
#include "host/welllog/DepthUnit.h"
#include "host/welllog/LogNull.h"
#include "host/welllog/NumberText.h"
#include "platform/ControlText.h"
#include "platform/HugePages.h"
#include "platform/Parallel.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <thread>

namespace {

using namespace LasAscii;

bool IsDepthName(std::string_view s)
{
    return OneOfNoCase(s, {"DEPT", "DEPTH", "MD", "DEP", "DMEA"});
}
bool IsTimeName(std::string_view s)
{
    return OneOfNoCase(s, {"TIME", "ETIM", "ETIME", "TWT", "TWTT", "OWT"});
}
bool IsTimeUnit(std::string_view u)
{
    return OneOfNoCase(u, {"S",     "SEC",    "SECS",     "SECOND",  "SECONDS", "MS",  "MSEC", "US",
                           "MIN",   "MINS",   "MINUTE",   "MINUTES", "H",       "HR",  "HRS",  "HOUR",
                           "HOURS", "HHMMSS", "HH:MM:SS", "HH:MM",   "DAY",     "DAYS"});
}
bool IsDepthUnit(std::string_view u)
{
    return DepthUnitOf(u) != nullptr;
}

/// The shortest decimal that reads back as f, as a double ("12.05", not
/// 12.050000190734863).
double Tidy(float f)
{
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, f);
    double d = f;
    std::from_chars(buf, r.ptr, d);
    return d;
}

struct HeaderLine {
    LasSection section;
    std::string_view text;
    int number;
    bool title;
    int titleIndex; ///< of the section's title in the list of header sections
};

/// A "~" line that opens a header section.
struct SectionTitle {
    LasSection section;
    std::string_view text;
    int line;
};

struct DataSection {
    std::string_view title;
    int titleLine = 0;
    std::string_view block; ///< its text, unless it is read in windows
    bool windowed = false;  ///< read from the file a window at a time
    bool atEnd = false;     ///< it runs to the end of the file
    int firstLine = 0;
    size_t sectionsBefore = 0; ///< the header sections before it
};

/// The end of the section whose lines begin at start: the next "~" line or
/// the end of the text. A long data section is searched by several threads.
size_t SectionEnd(std::string_view text, size_t start, int threads)
{
    constexpr size_t kPerThread = 16u << 20;
    const size_t length = text.size() - std::min(start, text.size());
    const size_t parts = LasParts(length, kPerThread, threads);
    std::vector<size_t> found(parts, std::string_view::npos);
    ParallelFor(parts, static_cast<int>(parts), [&](size_t i) {
        found[i] = LasDataParser::SectionStart(text, start, start + length * i / parts,
                                               start + length * (i + 1) / parts);
    });
    for (size_t f : found)
        if (f != std::string_view::npos) return f;
    return text.size();
}

/// The name of a section as its title writes it: "~A", "~ASCII", "~Log_Data".
std::string_view SectionName(std::string_view title)
{
    size_t end = 1;
    while (end < title.size() && !IsBlank(title[end]) && title[end] != '|')
        ++end;
    return title.substr(0, end);
}

/// The name of a section as a message quotes it.
std::string SectionLabel(std::string_view title)
{
    return ShortQuote(SectionName(title));
}

/// A "~" line with words after a bare "~": "~ DEPTH GR", a line of column
/// titles that opens a section of its own.
bool IsTitledBareTilde(std::string_view title)
{
    return SectionName(title) == "~" && !Trim(title.substr(1)).empty();
}

/// The first value of a data line: up to a blank or a comma.
std::string_view FirstValue(std::string_view line)
{
    line = Trim(line);
    size_t end = 0;
    while (end < line.size() && !IsBlank(line[end]) && line[end] != ',')
        ++end;
    return line.substr(0, end);
}

/// Names for a message: the first few, and how many more.
std::string Listed(const std::vector<std::string>& names)
{
    constexpr size_t kNamed = 5;
    std::string out;
    for (size_t i = 0; i < names.size() && i < kNamed; ++i)
        out += (i == 0 ? "" : ", ") + names[i];
    if (names.size() > kNamed) out += " and " + std::to_string(names.size() - kNamed) + " more";
    return out;
}

/// A section as a message places it: the ~Tops_Data section (line 30), or
/// the section that line 30 opens with a bare "~".
std::string SectionPlace(std::string_view title, int line)
{
    if (SectionName(title) == "~")
        return "the section that line " + std::to_string(line) + " opens with a bare \"~\"";
    return "the " + SectionLabel(title) + " section (line " + std::to_string(line) + ")";
}

/// A file to be read a window at a time.
struct FileWindows {
    int fd = -1;
    size_t size = 0;
    size_t window = 0;
    size_t head = 0; ///< the bytes first read for the header
};

class Reader {
public:
    Reader(std::string_view raw, const std::string& name, int threads, int run)
        : m_raw(raw), m_messages(name), m_threads(threads), m_run(run)
    {
    }
    Reader(const FileWindows& file, const std::string& name, int threads, int run)
        : Reader(std::string_view(), name, threads, run)
    {
        m_file.emplace(file.fd, file.size, file.window, threads, m_messages);
        m_headBytes = file.head;
    }

    /// True when a file read a window at a time has a header longer than
    /// its first window: it is to be read whole.
    bool NeedsWhole() const { return m_needsWhole; }

    LasResult Run()
    {
        if (Read()) {
            m_result.ok = true;
        } else {
            m_result.ok = false;
            m_result.error = m_messages.Error();
            m_result.data = WellLogData{};
        }
        m_result.warnings = m_messages.TakeWarnings();
        return std::move(m_result);
    }

private:
    bool Read()
    {
        if (m_file) {
            if (!m_file->ReadHead(m_headBytes)) return false;
            m_raw = m_file->Head();
        }
        if (!LasText::Decode(m_raw, m_converted, m_text, m_messages)) return false;
        if (!Scan() || !ChooseRun()) return false;
        ChooseEncoding();
        LasHeader header(m_result.data.header, m_messages, m_strings);
        for (const HeaderLine& l : m_lines) {
            if (l.titleIndex >= 0 && m_skipped[static_cast<size_t>(l.titleIndex)]) continue;
            if (l.title)
                header.Title(l.section, l.text, l.number);
            else
                header.Line(l.section, l.text, l.number);
        }
        header.Finish();
        if (!m_data) return HeaderOnly(header);
        return Data(header);
    }

    // Finds the sections; header lines are kept as views, each data section
    // (one a run) as the stretch of text it spans.
    bool Scan()
    {
        LasLineReader lines(m_text);
        // the text lines reads: the file's, or after a data section read in
        // windows the rest of the file
        std::string_view text = m_text;
        std::optional<LasSection> current;
        std::string_view raw;
        int number = 0;
        while (lines.Next(raw, number)) {
            m_lastLine = number;
            const std::string_view line = Trim(raw);
            if (line.empty() || line.front() == '#') continue;
            if (line.front() != '~') {
                if (!current)
                    return m_messages.Fail(number, "not a LAS file: it does not start with a ~ section");
                m_lines.push_back({*current, line, number, false, static_cast<int>(m_sections.size()) - 1});
                continue;
            }
            const bool afterData = current == LasSection::Data;
            current = LasHeader::Classify(line);
            m_lastTitle = {line, number};
            // a line of column titles written into the data ends the
            // section there: what follows would be lost as text
            if (afterData && IsTitledBareTilde(line))
                return m_messages.Fail(number, "a line inside the " + SectionLabel(m_datas.back().title) +
                                                   " data starts with \"~\" (\"" + ShortQuote(line) +
                                                   "\"), which opens a new section, so the rows after it "
                                                   "would not be read: make it a comment with \"#\"");
            if (*current == LasSection::Custom) m_kept.push_back({line, number});
            if (*current != LasSection::Data) {
                m_sections.push_back({*current, line, number});
                m_lines.push_back({*current, line, number, true, static_cast<int>(m_sections.size()) - 1});
                continue;
            }
            DataSection d;
            d.title = line;
            d.titleLine = number;
            d.firstLine = number + 1;
            d.sectionsBefore = m_sections.size();
            const size_t start = lines.Pos();
            if (m_file && m_datas.empty()) {
                // The first data section is read from the file in windows;
                // the sections after it are read whole and numbered on
                // from its lines.
                const size_t bom = static_cast<size_t>(m_text.data() - m_raw.data());
                if (!m_file->Survey(bom + start)) return false;
                d.windowed = true;
                d.atEnd = m_file->RunsToEnd();
                m_datas.push_back(d);
                if (d.atEnd) break;
                if (!m_file->ReadTail(m_tail)) return false;
                text = m_tail;
                lines = LasLineReader(m_tail);
                lines.Seek(0, d.firstLine + m_file->Lines());
                continue;
            }
            const size_t end = SectionEnd(text, start, m_threads);
            d.block = text.substr(start, end - start);
            d.atEnd = end >= text.size();
            m_datas.push_back(d);
            if (d.atEnd) break;
            lines.Seek(end, d.firstLine + LasLineReader::CountLines(d.block));
        }
        if (m_file && m_datas.empty() && !m_file->HeadIsWhole()) {
            m_needsWhole = true;
            return m_messages.Fail(0, "the header is longer than a window");
        }
        if (!current) return m_messages.Fail(0, "not a LAS file: it has no ~ sections");
        m_endsWithLineEnd = lines.EndsWithLineEnd();
        return true;
    }

    /// "~Log_Data[1] at line 40, ~Log_Data[2] at line 60".
    std::string RunList() const
    {
        std::vector<std::string> places;
        for (const DataSection& d : m_datas)
            places.push_back(SectionLabel(d.title) + " at line " + std::to_string(d.titleLine));
        return Listed(places);
    }

    /// The curve section that a data section takes its curves from: the one
    /// it names after "|", else the last one before it; -1 for none.
    int DefinitionOf(const DataSection& d) const
    {
        const std::string_view named = LasRuns::Association(d.title);
        if (!named.empty())
            for (size_t i = 0; i < m_sections.size(); ++i)
                if (m_sections[i].section == LasSection::Curve &&
                    EqualsNoCase(LasRuns::Name(m_sections[i].text), named))
                    return static_cast<int>(i);
        for (size_t i = d.sectionsBefore; i-- > 0;)
            if (m_sections[i].section == LasSection::Curve) return static_cast<int>(i);
        return -1;
    }

    // A file that logged the well more than once holds a data section for
    // each run: one is read, with its own curve definition and the
    // parameters numbered for it, and the others are listed.
    bool ChooseRun()
    {
        m_skipped.assign(m_sections.size(), false);
        if (m_datas.empty()) return true;
        const size_t runs = m_datas.size();
        if (m_run > 0 && static_cast<size_t>(m_run) > runs)
            return m_messages.Fail(0, "there is no run " + std::to_string(m_run) + ": the file holds " +
                                          (runs == 1 ? "one run, " : std::to_string(runs) + " runs, ") +
                                          RunList());
        const size_t chosen = m_run > 0 ? static_cast<size_t>(m_run) - 1 : 0;
        m_data = &m_datas[chosen];
        if (runs == 1) return true;

        const int definition = DefinitionOf(*m_data);
        const int number = LasRuns::Number(m_data->title);
        for (size_t i = 0; i < m_sections.size(); ++i) {
            const SectionTitle& t = m_sections[i];
            const int theirs = LasRuns::Number(t.text);
            m_skipped[i] =
                (t.section == LasSection::Curve && static_cast<int>(i) != definition) ||
                (t.section == LasSection::Parameter && theirs != 0 && number != 0 && theirs != number);
        }
        WellLogHeader& h = m_result.data.header;
        for (const DataSection& d : m_datas) {
            WellLogRun run;
            run.title = m_strings.String(SectionName(d.title));
            run.line = d.titleLine;
            const int theirs = DefinitionOf(d);
            for (const HeaderLine& l : m_lines)
                run.curves += !l.title && l.titleIndex == theirs;
            const std::string_view firstLine = d.windowed ? m_file->FirstDataLine() : d.block;
            const std::vector<std::string_view> first =
                LasDataParser::FirstLineTokens(firstLine, LasDelimiter::Space);
            const std::string_view last = d.windowed ? std::string_view() : LasRuns::LastDataLine(d.block);
            run.hasRange = !first.empty() && !last.empty() &&
                           LasNumber::ReadHeader(FirstValue(first.front()), run.first) &&
                           LasNumber::ReadHeader(FirstValue(last), run.last);
            h.runs.push_back(std::move(run));
        }
        h.run = static_cast<int>(chosen) + 1;
        if (m_run == 0)
            m_messages.Warn(m_data->titleLine, "the file holds " + std::to_string(runs) + " runs (" +
                                                   RunList() + "): run 1 is read; --run N reads another");
        return true;
    }

    // Header text that is not UTF-8 is taken as Windows-1252, the code page
    // that field software on Windows writes.
    void ChooseEncoding()
    {
        for (const HeaderLine& l : m_lines) {
            if (!LasText::IsUtf8(l.text)) {
                m_strings.SetWindows1252();
                m_messages.Warn(l.number, "the header is not UTF-8: read as Windows-1252");
                return;
            }
        }
    }

    // A file without a data section is told what it holds instead: where
    // it ends and the sections kept as text, where its data may be. A last
    // line without a line end may be where the file was cut, or only how
    // it was written: the message says so rather than guess.
    bool HeaderOnly(LasHeader& header)
    {
        const std::string none = header.Las3() ? "no ~Log_Data or ~A section" : "no ~A section";
        // data rows under a line of column titles that begins "~ DEPTH":
        // the line was meant to open the data, which only "~A" does
        for (size_t i = 0; i < m_sections.size(); ++i) {
            const SectionTitle& t = m_sections[i];
            if (t.section != LasSection::Custom || !IsTitledBareTilde(t.text)) continue;
            const auto first = std::find_if(m_lines.begin(), m_lines.end(), [&](const HeaderLine& l) {
                return !l.title && l.titleIndex == static_cast<int>(i);
            });
            double v = 0;
            if (first == m_lines.end() || !LasNumber::ReadHeader(FirstValue(first->text), v)) continue;
            return m_messages.Fail(t.line, none + ": line " + std::to_string(t.line) + " (\"" +
                                               ShortQuote(t.text) +
                                               "\") holds column titles after a bare \"~\", so the data rows "
                                               "under it are no data section; a data section begins \"~A\"");
        }
        std::string kept;
        if (!m_kept.empty()) {
            std::vector<std::string> places;
            for (const auto& [title, line] : m_kept)
                places.push_back(SectionName(title) == "~"
                                     ? "a bare \"~\" (line " + std::to_string(line) + ")"
                                     : SectionLabel(title) + " (line " + std::to_string(line) + ")");
            kept = "; kept as text, not read as data: " + Listed(places);
        }
        if (!m_endsWithLineEnd)
            return m_messages.Fail(m_lastLine, none + ", and the file ends without a line end in " +
                                                   SectionPlace(m_lastTitle.first, m_lastTitle.second) +
                                                   ": it may have been cut short" + kept);
        if (header.Channels().empty())
            return m_messages.Fail(m_lastLine, none + " and no curves to read" + kept);
        UseChannels(header.Channels());
        m_messages.Warn(m_lastLine, none + ": a header without data, the log has no rows" + kept);
        return true;
    }

    void UseChannels(std::vector<WellLogChannel>& channels)
    {
        WellLogData& d = m_result.data;
        WellLogHeader& h = d.header;
        h.indexMnemonic = channels.front().mnemonic;
        h.indexUnit = channels.front().unit;
        h.indexIsTime = IsTimeUnit(h.indexUnit) || (!IsDepthUnit(h.indexUnit) && IsTimeName(h.indexMnemonic));
        d.columns.assign(std::make_move_iterator(channels.begin() + 1),
                         std::make_move_iterator(channels.end()));
    }

    bool Data(LasHeader& header)
    {
        const DataSection& ds = *m_data;
        const std::string_view block = ds.block;
        const std::string_view firstData = ds.windowed ? m_file->FirstDataLine() : block;
        WellLogData& d = m_result.data;

        LasDelimiter delimiter = header.Delimiter();
        // DLM is LAS 3.0's; a 2.0 file that says TAB is read with blanks,
        // which tabs are.
        if (delimiter == LasDelimiter::Tab && !header.Las3()) delimiter = LasDelimiter::Space;

        std::vector<WellLogChannel>& channels = header.Channels();
        const std::vector<std::string_view> first = LasDataParser::FirstLineTokens(firstData, delimiter);
        if (channels.empty()) NameChannelsFromData(ds, first.size(), channels);
        if (channels.empty()) return m_messages.Fail(ds.titleLine, NoRows(ds));
        if (!header.DelimiterGiven() && delimiter == LasDelimiter::Space && first.size() != channels.size() &&
            !std::any_of(first.begin(), first.end(), LasNumber::IsCommaDecimal)) {
            const auto commas = LasDataParser::FirstLineTokens(firstData, LasDelimiter::Comma);
            if (commas.size() == channels.size() && commas.size() > 1) {
                delimiter = LasDelimiter::Comma;
                m_messages.Warn(ds.firstLine, "the data is separated by commas, though no DLM item says so");
            }
        }

        LasDataParser::Setup s;
        s.width = channels.size();
        s.delimiter = delimiter;
        s.findDecimalComma = delimiter != LasDelimiter::Comma;
        s.wrapped = header.Wrapped();
        s.nullValue = d.header.nullValue;
        s.threads = m_threads;
        s.atEndOfFile = ds.atEnd;
        std::vector<std::string> textChannels;
        for (size_t c = 1; c < channels.size(); ++c) {
            const std::string& f = channels[c].format;
            const bool text = header.Las3() && !f.empty() && (f.front() == 'S' || f.front() == 's');
            s.textColumns.push_back(text);
            if (text) textChannels.push_back(ShortQuote(channels[c].mnemonic));
        }
        if (!textChannels.empty())
            m_messages.Warn(ds.titleLine,
                            "text channels (" + Listed(textChannels) + ") are kept as missing samples");
        UseChannels(channels);
        s.timeIndex = d.header.indexIsTime;
        for (size_t c = 0; c < d.columns.size() && s.otherAxis < 0; ++c)
            if (s.timeIndex ? IsDepthName(d.columns[c].mnemonic) : IsTimeName(d.columns[c].mnemonic))
                s.otherAxis = static_cast<int>(c);

        const int otherAxis = s.otherAxis;
        LasDataParser parser(std::move(s), m_messages);
        if (!(ds.windowed ? parser.Parse(*m_file, ds.firstLine, d) : parser.Parse(block, ds.firstLine, d)))
            return false;
        if (parser.DecimalComma())
            m_messages.Warn(ds.titleLine, "the data writes its decimals with a comma: \"1,5\" reads as 1.5");
        if (d.rowCount == 0) return m_messages.Fail(ds.titleLine, NoRows(ds));
        LasDataParser::IndexStats index = parser.Index();
        LasIndex::KeepInFeet(d, index);
        // the time, from the index or a channel, as a time of day
        const bool timeFromIndex = d.header.indexIsTime;
        const size_t timeColumn = timeFromIndex ? 0 : static_cast<size_t>(otherAxis) + 1;
        const std::string& timeUnit = timeFromIndex    ? d.header.indexUnit
                                      : otherAxis >= 0 ? d.columns[static_cast<size_t>(otherAxis)].unit
                                                       : std::string();
        if (IsClockUnit(timeUnit)) {
            const std::vector<std::string_view> values = LasDataParser::FirstLineTokens(firstData, delimiter);
            const bool colonForm =
                timeColumn < values.size() && values[timeColumn].find(':') != std::string_view::npos;
            LasIndex::KeepClockTimes(d, index, parser, m_messages, colonForm, header.ChannelLine(timeColumn));
        }
        CheckRange(header, index);
        Order(parser, index);
        return true;
    }

    static std::string NoRows(const DataSection& ds)
    {
        return "the " + SectionLabel(ds.title) + " section holds no data rows";
    }

    // Without a ~C section the columns are named from the ~A line when it
    // names as many as the data has, else UNKNOWN:1, UNKNOWN:2 ...
    void NameChannelsFromData(const DataSection& ds, size_t width, std::vector<WellLogChannel>& channels)
    {
        if (width == 0) return;
        std::vector<std::string> titles;
        std::string_view rest = ds.title.substr(std::min(ds.title.size(), SectionName(ds.title).size()));
        while (!(rest = Trim(rest)).empty()) {
            size_t end = 0;
            while (end < rest.size() && !IsBlank(rest[end]))
                ++end;
            titles.emplace_back(rest.substr(0, end));
            rest.remove_prefix(end);
        }
        const bool named = titles.size() == width;
        for (size_t c = 0; c < width; ++c)
            channels.push_back(
                {named ? m_strings.String(titles[c]) : "UNKNOWN:" + std::to_string(c + 1), "", ""});
        m_messages.Warn(ds.titleLine,
                        "no curves are listed in a ~C section: " +
                            std::string(named ? "named from the " + SectionLabel(ds.title) + " line"
                                              : "named UNKNOWN:1 to UNKNOWN:" + std::to_string(width)));
    }

    // The data wins over a header range that disagrees with it; both are
    // compared in file order, before the rows are put in index order.
    void CheckRange(const LasHeader& header, const LasDataParser::IndexStats& index)
    {
        WellLogHeader& h = m_result.data.header;
        const size_t n = index.rows;
        const double first = Tidy(index.first), last = Tidy(index.last);
        double step = 0;
        bool uniform = n >= 2;
        if (n >= 2) {
            step = (last - first) / static_cast<double>(n - 1);
            const double tol = std::fabs(step) * 1e-3 + 1e-6 * std::max(std::fabs(first), std::fabs(last));
            uniform = index.maxStep - step <= tol && step - index.minStep <= tol;
            if (uniform) step = Tidy(static_cast<float>(step));
        }
        const double tol = std::fabs(step) * 1e-3 + 1e-5 * std::max({1.0, std::fabs(first), std::fabs(last)});

        std::string missing;
        // the ~W range of a file of several runs is the well's, not the run's
        const bool runs = m_datas.size() > 1;
        auto check = [&](const char* name, int line, double& value, double data, const char* what) {
            if (line == 0) {
                missing += missing.empty() ? name : std::string(", ") + name;
                value = data;
            } else if (runs) {
                value = data;
            } else if (std::fabs(value - data) > tol) {
                m_messages.Warn(line, std::string(name) + " " + ShortestText(value) +
                                          " disagrees with the data, whose " + what + " is " +
                                          ShortestText(data) + "; the data's is used");
                value = data;
            }
        };
        check("STRT", header.StartLine(), h.start, first, "first index");
        check("STOP", header.StopLine(), h.stop, last, "last index");
        if (n >= 2) {
            if (!uniform) {
                if (header.StepLine() != 0 && h.step != 0 && !runs)
                    m_messages.Warn(header.StepLine(),
                                    "STEP " + ShortestText(h.step) +
                                        " disagrees with the data, whose spacing is irregular; "
                                        "STEP 0 is used");
                h.step = 0;
            } else {
                check("STEP", header.StepLine(), h.step, step, "spacing");
            }
        }
        if (!missing.empty() && header.HasWellSection())
            m_messages.Warn(0, "no " + missing + " in the ~W section: taken from the data");
    }

    // Rows come out by increasing index: a log written upwards is turned
    // round, anything else out of order is sorted (stably, so that rows with
    // the same index keep their order). Both work in place: a copy of the
    // table would double the memory a load needs.
    void Order(const LasDataParser& parser, const LasDataParser::IndexStats& stats)
    {
        if (stats.rows < 2 || stats.minStep >= 0) return;
        WellLogData& d = m_result.data;
        const size_t e = d.header.indexIsTime ? 0 : 1;
        const size_t n = static_cast<size_t>(d.rowCount);
        const size_t stride = static_cast<size_t>(d.Stride());
        float* t = d.table.data();
        if (stats.maxStep <= 0) {
            for (size_t i = 0, j = n - 1; i < j; ++i, --j)
                std::swap_ranges(t + i * stride, t + (i + 1) * stride, t + j * stride);
            return;
        }
        auto index = [&](size_t r) { return t[r * stride + e]; };
        // The first row that breaks the direction the log set out in.
        size_t firstBreak = 1;
        for (bool rising = true, falling = true; firstBreak < n; ++firstBreak) {
            const float a = index(firstBreak - 1), b = index(firstBreak);
            rising &= b >= a;
            falling &= b <= a;
            if (!rising && !falling) break;
        }
        m_messages.Warn(parser.LineOfRow(firstBreak), "the index is not monotonic; rows sorted by index");
        std::vector<unsigned> order(n);
        std::iota(order.begin(), order.end(), 0u);
        std::stable_sort(order.begin(), order.end(),
                         [&](unsigned a, unsigned b) { return index(a) < index(b); });
        // Row i of the result is row order[i]: follow each cycle once.
        std::vector<float> held(stride);
        for (size_t i = 0; i < n; ++i) {
            if (order[i] == i) continue;
            std::copy_n(t + i * stride, stride, held.begin());
            size_t at = i;
            while (order[at] != i) {
                const size_t from = order[at];
                std::copy_n(t + from * stride, stride, t + at * stride);
                order[at] = static_cast<unsigned>(at);
                at = from;
            }
            std::copy_n(held.begin(), stride, t + at * stride);
            order[at] = static_cast<unsigned>(at);
        }
    }

    std::string_view m_raw;
    LasMessages m_messages;
    int m_threads;
    std::optional<LasFileText> m_file; ///< set when the file is read a window at a time
    std::string m_tail;                ///< the text after the data, when it is
    size_t m_headBytes = 0;
    bool m_needsWhole = false;
    std::string m_converted;
    std::string_view m_text;
    LasText m_strings;
    std::vector<HeaderLine> m_lines;
    int m_run;                            ///< the run asked for, from 1; 0 for the first
    std::vector<SectionTitle> m_sections; ///< the header sections' titles, in file order
    std::vector<bool> m_skipped;          ///< by section: the definitions and parameters of other runs
    std::vector<DataSection> m_datas;     ///< every data section, one a run
    const DataSection* m_data = nullptr;  ///< the run read
    std::pair<std::string_view, int> m_lastTitle;         ///< the last section's title and its line
    std::vector<std::pair<std::string_view, int>> m_kept; ///< the sections kept as text, other than ~O
    int m_lastLine = 0;
    bool m_endsWithLineEnd = true;
    LasResult m_result;
};

// What LasText::Detect looks at, and more.
constexpr size_t kHeadBytes = 4096;
// The text a large file is read in at a time: enough to keep every thread
// busy on its own part, little beside the table it becomes (see ReadFile).
constexpr size_t kWindowBytes = 64u << 20;

/// The machine's memory in bytes; 0 when it cannot be told.
unsigned long long MachineMemory()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long page = ::sysconf(_SC_PAGESIZE);
    return pages > 0 && page > 0
               ? static_cast<unsigned long long>(pages) * static_cast<unsigned long long>(page)
               : 0;
}

/// "21474836480 bytes (20.0 GB)".
std::string SizeText(unsigned long long bytes)
{
    char gb[32];
    std::snprintf(gb, sizeof gb, "%.1f GB", static_cast<double>(bytes) / 1e9);
    return std::to_string(bytes) + " bytes (" + gb + ")";
}

LasResult Fail(const std::string& name, int line, std::string text)
{
    LasResult r;
    r.error = {name, line, std::move(text)};
    return r;
}

/// Reads text, or with file set the file a window at a time; whole is set
/// when the file is to be read whole instead.
LasResult Read(std::string_view text, const std::string& name, int threads, int run,
               const FileWindows* file = nullptr, bool* whole = nullptr)
{
    try {
        if (file) {
            Reader reader(*file, name, threads, run);
            LasResult r = reader.Run();
            *whole = reader.NeedsWhole();
            return r;
        }
        return Reader(text, name, threads, run).Run();
    } catch (const std::bad_alloc&) {
        return Fail(name, 0, "not enough memory to read the file");
    } catch (const std::length_error&) {
        return Fail(name, 0, "not enough memory to read the file");
    } catch (const std::system_error& e) {
        return Fail(name, 0, std::string("cannot read the file: ") + e.what());
    }
}

} // namespace

int LasThreads(const LasReadOptions& options)
{
    // A count asked for is capped so that a mistaken option cannot start
    // hundreds of threads; none asked for means one per core this process
    // may run on, up to sixteen.
    constexpr int kMaxThreads = 16;
    if (options.threads > 0) return std::min(options.threads, kMaxThreads);
    return std::clamp(UsableCores(), 1, kMaxThreads);
}

LasResult LasReader::ReadText(std::string_view text, const std::string& name, const LasReadOptions& options)
{
    return Read(text, name, LasThreads(options), options.run);
}

LasResult LasReader::ReadFile(const std::string& path, const LasReadOptions& options)
{
    // Non-blocking so that a FIFO or device cannot stall the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Fail(path, 0, std::string("cannot open the file: ") + std::strerror(errno));
    // closed on every way out, the early ones included
    const std::unique_ptr<const int, void (*)(const int*)> closer(&fd, [](const int* f) { ::close(*f); });
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        return Fail(path, 0, std::string("cannot read the file: ") + std::strerror(errno));
    }
    if (!S_ISREG(st.st_mode)) {
        return Fail(path, 0,
                    S_ISDIR(st.st_mode) ? "cannot read the file: it is a folder"
                                        : "cannot read the file: not a regular file");
    }
    const size_t size = static_cast<size_t>(st.st_size);
    const unsigned long long limit = options.maxFileBytes > 0 ? options.maxFileBytes : MachineMemory();
    if (limit > 0 && static_cast<unsigned long long>(st.st_size) > limit)
        return Fail(path, 0,
                    "the file is too large to read: " +
                        SizeText(static_cast<unsigned long long>(st.st_size)) + ", more than " +
                        (options.maxFileBytes > 0 ? SizeText(limit)
                                                  : "this machine's memory (" + SizeText(limit) + ")"));
    // The first kilobytes tell a file that is no text at all, before a
    // buffer for the whole of it is made.
    LasText::Kind kind = LasText::Kind::Utf8;
    {
        char head[kHeadBytes];
        size_t got = 0;
        while (got < std::min(size, sizeof head)) {
            const ssize_t n =
                ::pread(fd, head + got, std::min(size, sizeof head) - got, static_cast<off_t>(got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        kind = LasText::Detect(std::string_view(head, got));
        if (kind == LasText::Kind::Binary || kind == LasText::Kind::LiDAR)
            return Read(std::string_view(head, got), path, 1, options.run);
    }
    // A file larger than four windows is read a window at a time: the load
    // holds the table it becomes and a window or two, never the whole text.
    // A smaller one is read whole, which is quicker on few cores and holds
    // no more than those windows would.
    const int threads = LasThreads(options);
    const size_t window = options.windowBytes > 0 ? options.windowBytes : kWindowBytes;
    // The header is looked for in its first megabyte, then in a window;
    // one longer than that is read with the rest, whole.
    if (kind == LasText::Kind::Utf8 && size / 4 > window) {
        for (const size_t head : {std::min<size_t>(window, 1u << 20), window}) {
            const FileWindows file{fd, size, window, head};
            bool whole = false;
            LasResult r = Read(std::string_view(), path, threads, options.run, &file, &whole);
            if (!whole) return r;
        }
    }
    // The text is read once into a buffer that is not zeroed first; it is
    // the only copy of the file the load holds. A large file is read by
    // several threads at once, each into its own part of the buffer.
    std::unique_ptr<char[]> text;
    size_t got = 0;
    try {
        text = std::make_unique_for_overwrite<char[]>(size + 1);
        AdviseHugePages(text.get(), size + 1);
        if (LasReadParts(fd, text.get(), 0, size, threads)) {
            got = size;
            // One byte more would mean the file grew since fstat.
            char extra = 0;
            if (::pread(fd, &extra, 1, static_cast<off_t>(size)) != 0) got = std::string::npos;
        } else {
            got = std::string::npos;
        }
        if (got == std::string::npos) {
            // The file changed under us, or a read failed: read it again,
            // start to end, as it is now.
            got = 0;
            size_t capacity = size + 1;
            if (::lseek(fd, 0, SEEK_SET) != 0)
                return Fail(path, 0, std::string("cannot read the file: ") + std::strerror(errno));
            while (true) {
                if (got == capacity) {
                    const size_t bigger = capacity + capacity / 2 + 65536;
                    auto grown = std::make_unique_for_overwrite<char[]>(bigger);
                    std::memcpy(grown.get(), text.get(), got);
                    text = std::move(grown);
                    capacity = bigger;
                }
                const ssize_t n = ::read(fd, text.get() + got, capacity - got);
                if (n < 0) {
                    if (errno == EINTR) continue;
                    return Fail(path, 0, std::string("cannot read the file: ") + std::strerror(errno));
                }
                if (n == 0) break;
                got += static_cast<size_t>(n);
            }
        }
    } catch (const std::bad_alloc&) {
        return Fail(path, 0, "not enough memory to read the file");
    } catch (const std::system_error& e) {
        return Fail(path, 0, std::string("cannot read the file: ") + e.what());
    }
    return Read(std::string_view(text.get(), got), path, threads, options.run);
}
