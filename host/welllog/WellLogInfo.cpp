#include "WellLogInfo.h"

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

void Line(std::string& out, const char* label, const std::string& value)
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
    return static_cast<size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Padded(const std::string& s, size_t width)
{
    const size_t length = Characters(s);
    return length >= width ? s + ' ' : s + std::string(width - length, ' ');
}

} // namespace

std::string FormatWellLogInfo(const CWellLog& log)
{
    const WellLogHeader& h = log.GetHeader();
    std::string out;
    Line(out, "LAS version", h.version + (h.wrapped ? " (wrapped)" : ""));
    Line(out, "Well", h.well);
    Line(out, "Company", h.company);
    Line(out, "Field", h.field);
    Line(out, "Location", h.location);
    Line(out, "Province", h.province);
    Line(out, "Country", h.country);
    Line(out, "UWI", h.uwi);
    Line(out, "API", h.api);
    Line(out, "Service company", h.serviceCompany);
    Line(out, "Date", h.date);
    const std::string unit = h.indexUnit.empty() ? "" : " " + h.indexUnit;
    Line(out, "Index", h.indexMnemonic + unit + (h.indexIsTime ? " (time)" : " (depth)"));
    Line(out, "Start", ShortestText(h.start) + unit);
    Line(out, "Stop", ShortestText(h.stop) + unit);
    Line(out, "Step", ShortestText(h.step) + unit);
    Line(out, "Null", ShortestText(h.nullValue));
    Line(out, "Rows", std::to_string(log.GetRowCount()));

    // A log without its ranges yet is measured here, so that formatting
    // leaves the log as it was.
    std::vector<float> min, max;
    if (!log.HasMMX()) log.ComputeMMX(min, max);

    out += "Curves            " + std::to_string(log.GetColumnCount()) + "\n";
    size_t nameWidth = 4, unitWidth = 4;
    for (int c = 0; c < log.GetColumnCount(); ++c) {
        nameWidth = std::max(nameWidth, std::min(Characters(log.GetChannel(c).mnemonic), kNameColumn + 1));
        unitWidth = std::max(unitWidth, std::min(Characters(log.GetChannel(c).unit), kUnitColumn + 1));
    }
    std::string inFull;
    int cut = 0;
    for (int c = 0; c < log.GetColumnCount(); ++c) {
        const WellLogChannel& ch = log.GetChannel(c);
        const size_t i = static_cast<size_t>(c);
        const float lo = log.HasMMX() ? log.GetMin(c) : min[i], hi = log.HasMMX() ? log.GetMax(c) : max[i];
        const std::string range = IsLogNull(lo) ? "no samples" : ShortestText(lo) + " to " + ShortestText(hi);
        const std::string name = ShortQuote(ch.mnemonic, kNameColumn),
                          unitText = ShortQuote(ch.unit, kUnitColumn);
        out += "  " + Padded(name, nameWidth + 1) + Padded(unitText, unitWidth + 1) + Padded(range, 28);
        out += ch.description;
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
        out += '\n';
        if (name.size() != ch.mnemonic.size()) {
            inFull += "  " + Padded(name, nameWidth + 1) + "mnemonic " + ch.mnemonic + '\n';
            ++cut;
        }
        if (unitText.size() != ch.unit.size()) {
            inFull += "  " + Padded(name, nameWidth + 1) + "unit " + ch.unit + '\n';
            ++cut;
        }
    }
    if (cut > 0) out += "Cut short above   " + std::to_string(cut) + "\n" + inFull;
    if (!h.parameters.empty()) {
        out += "Parameters        " + std::to_string(h.parameters.size()) + "\n";
        for (const WellLogItem& p : h.parameters) {
            std::string line = "  " + p.mnemonic + (p.unit.empty() ? "" : "." + p.unit);
            if (!p.value.empty()) line += " " + p.value;
            if (!p.description.empty()) line += " : " + p.description;
            out += line + '\n';
        }
    }
    // the sections kept as they were written (~O, custom sections, LAS 3.0
    // data sets other than the log): their titles, with their sizes
    std::vector<std::pair<std::string, int>> kept;
    size_t at = 0;
    while (at < h.otherText.size()) {
        size_t end = h.otherText.find('\n', at);
        if (end == std::string::npos) end = h.otherText.size();
        const std::string_view line(h.otherText.data() + at, end - at);
        if (!line.empty() && line.front() == '~')
            kept.emplace_back(std::string(line), 0);
        else if (!kept.empty())
            ++kept.back().second;
        at = end + 1;
    }
    if (!kept.empty()) {
        out += "Other sections    " + std::to_string(kept.size()) + "\n";
        for (const auto& [title, lines] : kept)
            out += "  " + title + " (" + std::to_string(lines) + (lines == 1 ? " line)\n" : " lines)\n");
    }
    const auto& warnings = log.GetWarnings();
    out += "Warnings          " + std::to_string(warnings.size()) + "\n";
    for (const LoadMessage& w : warnings)
        out += "  " + w.Format() + "\n";
    // header values are the file's: shown, never obeyed by the terminal
    return EscapeControls(out, '\n');
}
