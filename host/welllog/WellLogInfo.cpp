/*
 * Collects what a loaded log holds into a plain record, then lays that record out as aligned text.
 * WellLogFactsOf is the step that reads the log; FormatWellLogInfo works from the record it
 * returns, takes the header labels from WellLogFactLabel and appends line after line to one
 * string. The record keeps the file's text unescaped, so the finished string is escaped once, as a
 * whole, before it is returned.
 */
#include "WellLogInfo.h"

#include "ClockTime.h"
#include "LogNull.h"
#include "NumberText.h"
#include "platform/ControlText.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Values start at column 18: "Well" gets 14 blanks, and a label of 17 characters or more gets one.
// The count headings written out in FormatWellLogInfo carry their own blanks to the same column,
// so a change of width here must be made there too.
void Label(std::string& out, const char* label, const std::string& value)
{
    if (value.empty()) return;
    out += label;
    const size_t length = std::char_traits<char>::length(label);
    out.append(length < 17 ? 18 - length : 1, ' ');
    out += value;
    out += '\n';
}

// A column is as wide as its widest entry up to these many characters;
// longer names are cut in the table and given in full once below it, so
// that one long name cannot widen every row.
constexpr size_t kNameColumn = 24;
constexpr size_t kUnitColumn = 12;

/// Characters (UTF-8 code points) in s: what a terminal gives a column.
size_t Characters(std::string_view s)
{
    // UTF-8 continuation bytes have 10 as their top two bits and are skipped, so a two-byte letter
    // counts once.
    return static_cast<size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Text that already fills the width still gets one blank, so neighbouring columns never touch.
std::string Padded(const std::string& s, size_t width)
{
    const size_t length = Characters(s);
    return length >= width ? s + ' ' : s + std::string(width - length, ' ');
}

} // namespace

WellLogFacts WellLogFactsOf(const CWellLog& log)
{
    using Line = WellLogFacts::Line;
    const WellLogHeader& h = log.GetHeader();
    WellLogFacts facts;
    // Drops empty values, so absent header items take no line. The index line bypasses it and is
    // listed even when its mnemonic and unit are empty.
    const auto add = [&facts](Line line, const std::string& value) {
        if (!value.empty()) facts.header.push_back({line, value});
    };
    facts.wrapped = h.wrapped;
    facts.indexIsTime = h.indexIsTime;
    // The clock flag counts only for a time index; otherwise depths would be printed as hours and
    // minutes.
    facts.timeIsClock = h.timeIsClock && h.indexIsTime;
    facts.indexUnitRead = h.indexUnitRead;
    facts.runs = h.runs;
    facts.run = h.run;
    // A wrapped log without a version still needs this line, because FormatWellLogInfo hangs "
    // (wrapped)" on it. Without either, no version line is made.
    if (h.version.empty() && h.wrapped)
        facts.header.push_back({Line::LasVersion, ""});
    else
        add(Line::LasVersion, h.version);
    add(Line::Well, h.well);
    add(Line::Company, h.company);
    add(Line::Field, h.field);
    add(Line::Location, h.location);
    add(Line::Province, h.province);
    add(Line::Country, h.country);
    add(Line::Uwi, h.uwi);
    add(Line::Api, h.api);
    add(Line::ServiceCompany, h.serviceCompany);
    add(Line::Date, h.date);
    // The blank is part of the unit, so a log without one gets "1500" and not "1500 ".
    const std::string unit = h.indexUnit.empty() ? "" : " " + h.indexUnit;
    facts.header.push_back({Line::Index, h.indexMnemonic + unit});
    if (facts.timeIsClock) {
        // kept as seconds from midnight, shown as the clock reads
        add(Line::Start, ClockText(h.start));
        add(Line::Stop, ClockText(h.stop));
        add(Line::Step, ShortestText(h.step) + " s");
    } else {
        add(Line::Start, ShortestText(h.start) + unit);
        add(Line::Stop, ShortestText(h.stop) + unit);
        add(Line::Step, ShortestText(h.step) + unit);
    }
    add(Line::Null, ShortestText(h.nullValue));
    add(Line::Rows, std::to_string(log.GetRowCount()));

    // A log without its ranges yet is measured here, so that asking
    // leaves the log as it was.
    std::vector<float> min, max;
    // The vectors are filled only in this case; the loop below must pick its source by the same
    // HasMMX test, or it would index empty vectors.
    if (!log.HasMMX()) log.ComputeMMX(min, max);
    for (int c = 0; c < log.GetColumnCount(); ++c) {
        const WellLogChannel& ch = log.GetChannel(c);
        const size_t i = static_cast<size_t>(c);
        WellLogFacts::Curve curve{ch.mnemonic, ch.unit, ch.description};
        curve.min = log.HasMMX() ? log.GetMin(c) : min[i];
        curve.max = log.HasMMX() ? log.GetMax(c) : max[i];
        // A missing-sample minimum marks the curve as having no samples, and the test has to be
        // made on the bits as IsLogNull does.
        curve.hasSamples = !IsLogNull(curve.min);
        facts.curves.push_back(std::move(curve));
    }
    facts.parameters = h.parameters;
    // the sections kept as they were written (~O, custom sections, LAS 3.0
    // data sets other than the log): their titles, with their sizes
    size_t at = 0;
    // A line starting with "~" opens a section and each later line, blank ones too, adds one to
    // its size; lines ahead of the first title are not counted. "~O", "a" and an empty line, each
    // with its line end, give "~O" with 2 lines: the last line end puts at on the text's size,
    // which ends the loop without counting an extra line.
    while (at < h.otherText.size()) {
        size_t end = h.otherText.find('\n', at);
        if (end == std::string::npos) end = h.otherText.size();
        const std::string_view line(h.otherText.data() + at, end - at);
        if (!line.empty() && line.front() == '~')
            facts.otherSections.push_back({std::string(line), 0});
        else if (!facts.otherSections.empty())
            ++facts.otherSections.back().lines;
        at = end + 1;
    }
    for (const LoadMessage& w : log.GetWarnings())
        facts.warnings.push_back(w.Format());
    return facts;
}

// The longest label, "Service company", has 15 characters and so fits the value column that Label
// keeps. A new enumerator needs a case here, or its line is printed with no label.
const char* WellLogFactLabel(WellLogFacts::Line line)
{
    using Line = WellLogFacts::Line;
    switch (line) {
    case Line::LasVersion:
        return "LAS version";
    case Line::Well:
        return "Well";
    case Line::Company:
        return "Company";
    case Line::Field:
        return "Field";
    case Line::Location:
        return "Location";
    case Line::Province:
        return "Province";
    case Line::Country:
        return "Country";
    case Line::Uwi:
        return "UWI";
    case Line::Api:
        return "API";
    case Line::ServiceCompany:
        return "Service company";
    case Line::Date:
        return "Date";
    case Line::Index:
        return "Index";
    case Line::Start:
        return "Start";
    case Line::Stop:
        return "Stop";
    case Line::Step:
        return "Step";
    case Line::Null:
        return "Null";
    case Line::Rows:
        return "Rows";
    }
    return "";
}

std::string FormatWellLogInfo(const CWellLog& log)
{
    using Line = WellLogFacts::Line;
    const WellLogFacts facts = WellLogFactsOf(log);
    std::string out;
    for (const WellLogFacts::HeaderLine& h : facts.header) {
        std::string value = h.value;
        if (h.line == Line::LasVersion && facts.wrapped) value += " (wrapped)";
        if (h.line == Line::Index) {
            // The clock test comes first because a clock index is also a time index and would
            // otherwise read "(time)".
            value += facts.timeIsClock ? " (time of day)" : facts.indexIsTime ? " (time)" : " (depth)";
            if (!facts.indexUnitRead.empty()) value += ", written in " + facts.indexUnitRead;
        }
        Label(out, WellLogFactLabel(h.line), value);
    }

    out += "Curves            " + std::to_string(facts.curves.size()) + "\n";
    // Both widths must be known before the first row is written, hence two passes over the curves.
    // They start at 4 and stop one past the column limit: a mnemonic of 40 characters counts as
    // 25, and its column is then padded to 26.
    size_t nameWidth = 4, unitWidth = 4;
    for (const WellLogFacts::Curve& ch : facts.curves) {
        nameWidth = std::max(nameWidth, std::min(Characters(ch.mnemonic), kNameColumn + 1));
        unitWidth = std::max(unitWidth, std::min(Characters(ch.unit), kUnitColumn + 1));
    }
    std::string inFull;
    int cut = 0;
    for (const WellLogFacts::Curve& ch : facts.curves) {
        // Without this test a curve with no samples would show the missing-sample value as its
        // range.
        const std::string range =
            ch.hasSamples ? ShortestText(ch.min) + " to " + ShortestText(ch.max) : "no samples";
        const std::string name = ShortQuote(ch.mnemonic, kNameColumn),
                          unitText = ShortQuote(ch.unit, kUnitColumn);
        out += "  " + Padded(name, nameWidth + 1) + Padded(unitText, unitWidth + 1) + Padded(range, 28);
        out += ch.description;
        // A curve without a description would otherwise end in the padding of its range.
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
        out += '\n';
        // A changed byte length is the sign that the name was shortened. The full text is gathered
        // apart, under the shortened name so that it can be matched to its row, and a curve with
        // both name and unit cut counts twice.
        if (name.size() != ch.mnemonic.size()) {
            inFull += "  " + Padded(name, nameWidth + 1) + "mnemonic " + ch.mnemonic + '\n';
            ++cut;
        }
        if (unitText.size() != ch.unit.size()) {
            inFull += "  " + Padded(name, nameWidth + 1) + "unit " + ch.unit + '\n';
            ++cut;
        }
    }
    // The total is known only after the last curve, so the gathered lines are held back until
    // here.
    if (cut > 0) out += "Cut short above   " + std::to_string(cut) + "\n" + inFull;
    if (!facts.parameters.empty()) {
        out += "Parameters        " + std::to_string(facts.parameters.size()) + "\n";
        for (const WellLogItem& p : facts.parameters) {
            // Each part brings its own separator and goes with it when empty: BS, IN, 8.5 and "Bit
            // size" give "BS.IN 8.5 : Bit size", and a bare mnemonic stands alone.
            std::string line = "  " + p.mnemonic + (p.unit.empty() ? "" : "." + p.unit);
            if (!p.value.empty()) line += " " + p.value;
            if (!p.description.empty()) line += " : " + p.description;
            out += line + '\n';
        }
    }
    if (!facts.otherSections.empty()) {
        out += "Other sections    " + std::to_string(facts.otherSections.size()) + "\n";
        for (const WellLogFacts::Section& s : facts.otherSections)
            out +=
                "  " + s.title + " (" + std::to_string(s.lines) + (s.lines == 1 ? " line)\n" : " lines)\n");
    }
    // An empty list means the file has a single run, which needs no listing.
    if (!facts.runs.empty()) {
        out += "Runs              " + std::to_string(facts.runs.size()) + ", run " +
               std::to_string(facts.run) + " read\n";
        for (size_t i = 0; i < facts.runs.size(); ++i) {
            const WellLogRun& r = facts.runs[i];
            // Runs are numbered from 1 to agree with facts.run in the heading above.
            std::string line = "  " + Padded(std::to_string(i + 1), 3) +
                               Padded(ShortQuote(r.title, kNameColumn), 20) +
                               Padded("line " + std::to_string(r.line), 11) +
                               Padded(std::to_string(r.curves) + (r.curves == 1 ? " curve" : " curves"), 11);
            // first and last mean something only with hasRange set; without it the line ends after
            // the curve count and its padding is trimmed.
            if (r.hasRange) line += ShortestText(r.first) + " to " + ShortestText(r.last);
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            out += line + '\n';
        }
    }
    // Written even when the count is 0, unlike the optional lists above, so a load without
    // warnings says so.
    out += "Warnings          " + std::to_string(facts.warnings.size()) + "\n";
    for (const std::string& w : facts.warnings)
        out += "  " + w + "\n";
    // header values are the file's: shown, never obeyed by the terminal
    return EscapeControls(out, '\n');
}
