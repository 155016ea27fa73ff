#include "LogHeading.h"

#include "host/draw/IniFont.h"
#include "host/welllog/DepthUnit.h"
#include "host/welllog/NumberText.h"
#include "host/welllog/WellLogData.h"
#include "platform/CDC.h"
#include "platform/GdiObjects.h"

#include <QCoreApplication>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace {

std::string Upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string Trimmed(const std::string& s)
{
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// A value that stands for "nothing written": blank, a word for none, or
// the null value, which some files put in a header field as well as in the
// data.
bool IsPlaceholder(const WellLogHeader& h, const std::string& written)
{
    const std::string v = Upper(Trimmed(written));
    if (v.empty() || v == "NONE" || v == "N/A" || v == "NULL") return true;
    double number = 0;
    const char* end = v.data() + v.size();
    const auto r = std::from_chars(v.data() + (v[0] == '+' ? 1 : 0), end, number);
    if (r.ec != std::errc() || r.ptr != end) return false;
    const auto same = [&](double null) { return std::fabs(number - null) <= 1e-9 * std::fabs(null); };
    return same(-999.25) || same(h.nullValue);
}

// An item of the well or parameter section by any of its mnemonics: the
// fields print them in either section.
const WellLogItem* Item(const WellLogHeader& h, std::initializer_list<const char*> mnemonics)
{
    for (const char* m : mnemonics)
        for (const auto* section : {&h.wellItems, &h.parameters})
            for (const WellLogItem& item : *section)
                if (Upper(Trimmed(item.mnemonic)) == m && !IsPlaceholder(h, item.value)) return &item;
    return nullptr;
}

// Trailing zeros of a fixed-point text go, and its point with them: a
// header writes "123.00000" where it means 123.
std::string WithoutTrailingZeros(std::string text)
{
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text;
}

std::string Fixed(double v, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return WithoutTrailingZeros(text);
}

// A measured value at most six significant digits, but never fewer than its
// whole part: "9.000001" is 9 and "0.550" is 0.55, while 1234567 stays whole.
std::string Number(double v)
{
    if (!std::isfinite(v)) return ShortestText(v);
    const int digits = v == 0 ? 1 : static_cast<int>(std::floor(std::log10(std::fabs(v)))) + 1;
    return Fixed(v, std::clamp(6 - digits, 0, 12));
}

// The decimals that the log's step is written with, at most four: the
// interval is given to the precision its samples have. -1 for a log
// without a regular step.
int StepDecimals(double step)
{
    step = std::fabs(step);
    if (!std::isfinite(step) || step == 0) return -1;
    double scaled = step;
    for (int d = 0; d < 4; ++d, scaled *= 10)
        if (std::fabs(scaled - std::round(scaled)) < 1e-3) return d;
    return 4;
}

std::string Depth(double v, int decimals)
{
    return decimals < 0 ? Number(v) : Fixed(v, decimals);
}

// A parameter as the heading prints it: a number tidied, anything else
// (a word, "8 1/2", a date) as written; then its unit.
std::string Measured(const WellLogItem* item)
{
    if (!item) return {};
    std::string value = Trimmed(item->value);
    double number = 0;
    const char* end = value.data() + value.size();
    const auto r = std::from_chars(value.data() + (value[0] == '+' ? 1 : 0), end, number);
    if (r.ec == std::errc() && r.ptr == end) value = Number(number);
    const std::string unit = Trimmed(item->unit);
    return value + (unit.empty() ? "" : " " + unit);
}

// An identifier or a text (a run number, a latitude written in degrees and
// minutes) stays as the header writes it.
std::string WithUnit(const WellLogItem* item)
{
    if (!item) return {};
    const std::string unit = Trimmed(item->unit);
    return Trimmed(item->value) + (unit.empty() ? "" : " " + unit);
}

// "0.55 OHMM @ 22 DEGC": a mud resistivity is read at its sample temperature
std::string AtTemperature(const WellLogHeader& h, const char* value, const char* temperature)
{
    std::string text = Measured(Item(h, {value}));
    const std::string at = Measured(Item(h, {temperature}));
    if (!text.empty() && !at.empty()) text += " @ " + at;
    return text;
}

// The depth unit as the header writes it, with the symbol the page's
// footer writes beside it where the two differ more than in letter case:
// ".1IN (0.1 in)", but "M" alone.
std::string IndexUnitText(const std::string& lasUnit)
{
    const std::string unit = Trimmed(lasUnit);
    const DepthUnit* known = DepthUnitOf(unit);
    if (!known || Upper(unit) == Upper(std::string(known->symbol))) return unit;
    return unit + " (" + std::string(known->symbol) + ")";
}

// label is one of the heading's texts, given in the user's language; a
// placeholder is no value, and its row is left out
void Add(std::vector<HeadingRow>& rows, const WellLogHeader& h, const char* label, const std::string& value)
{
    if (IsPlaceholder(h, value)) return;
    rows.push_back({QCoreApplication::translate("LogHeading", label).toStdString(), Trimmed(value)});
}

LOGFONT HeadingFont(int height, bool bold)
{
    LOGFONT lf;
    INIFONT(lf);
    lf.lfHeight = -height;
    lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    return lf;
}

int Extent(CDC& dc, const std::string& text)
{
    return dc.GetTextExtent(text.c_str(), static_cast<int>(text.size())).cx;
}

// The length of the UTF-8 character that starts at i.
size_t CharAt(const std::string& text, size_t i)
{
    size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

// text in lines that fit width in the DC's current font: broken at spaces,
// and a word wider than the width between its characters; nothing is left
// out but the spaces a line breaks at
std::vector<std::string> Wrapped(CDC& dc, const std::string& whole, int width)
{
    // never more than the DC draws of a text, so that a header value of
    // megabytes is laid out in a bounded number of steps
    size_t keep = std::min(whole.size(), CDC::kMaxDrawnText);
    while (keep > 0 && keep < whole.size() && (static_cast<unsigned char>(whole[keep]) & 0xC0) == 0x80)
        --keep;
    const std::string text = whole.substr(0, keep);
    if (Extent(dc, text) <= width) return {text};
    std::vector<std::string> lines;
    std::string line;
    size_t i = 0;
    while (i < text.size()) {
        // the next word with the spaces before it
        size_t end = i;
        while (end < text.size() && text[end] == ' ')
            ++end;
        while (end < text.size() && text[end] != ' ')
            end += CharAt(text, end);
        const std::string word = text.substr(i, end - i);
        if (Extent(dc, line + word) <= width) {
            line += word;
            i = end;
            continue;
        }
        if (!line.empty()) {
            lines.push_back(line);
            line.clear();
            while (i < text.size() && text[i] == ' ')
                ++i;
            continue;
        }
        // a word wider than the line alone: as many characters as fit, at
        // least one
        size_t j = i;
        while (j < end) {
            const size_t n = CharAt(text, j);
            if (j > i && Extent(dc, text.substr(i, j + n - i)) > width) break;
            j += n;
        }
        lines.push_back(text.substr(i, j - i));
        i = j;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

constexpr int kNarrow = 420; // below this width the pairs go one to a line
constexpr int kPad = 4;
constexpr COLORREF kLabelFill = 0x00F0F0F0;
constexpr COLORREF kLabelText = 0x00505050;

} // namespace

HeadingContent HeadingOf(const WellLogHeader& h)
{
    HeadingContent c;
    c.title = IsPlaceholder(h, h.well) ? std::string() : Trimmed(h.well);
    const auto add = [&](const char* label, const std::string& value) { Add(c.rows, h, label, value); };
    add(QT_TRANSLATE_NOOP("LogHeading", "Company"), h.company);
    add(QT_TRANSLATE_NOOP("LogHeading", "Field"), h.field);
    add(QT_TRANSLATE_NOOP("LogHeading", "Location"), h.location);
    add(QT_TRANSLATE_NOOP("LogHeading", "County"), WithUnit(Item(h, {"CNTY"})));
    const std::string province =
        IsPlaceholder(h, h.province) ? WithUnit(Item(h, {"STAT", "PROV"})) : h.province;
    add(QT_TRANSLATE_NOOP("LogHeading", "Province / state"), province);
    const std::string country = IsPlaceholder(h, h.country) ? WithUnit(Item(h, {"CTRY", "NATI"})) : h.country;
    add(QT_TRANSLATE_NOOP("LogHeading", "Country"), country);
    add(QT_TRANSLATE_NOOP("LogHeading", "Latitude"), WithUnit(Item(h, {"LATI", "LAT"})));
    add(QT_TRANSLATE_NOOP("LogHeading", "Longitude"), WithUnit(Item(h, {"LONG", "LON"})));
    add(QT_TRANSLATE_NOOP("LogHeading", "Service company"), h.serviceCompany);
    add(QT_TRANSLATE_NOOP("LogHeading", "Date"), h.date);
    add(QT_TRANSLATE_NOOP("LogHeading", "Run number"), WithUnit(Item(h, {"RUN"})));
    add(QT_TRANSLATE_NOOP("LogHeading", "UWI"), h.uwi);
    add(QT_TRANSLATE_NOOP("LogHeading", "API"), h.api);
    add(QT_TRANSLATE_NOOP("LogHeading", "Elevation KB"), Measured(Item(h, {"EKB", "KB"})));
    add(QT_TRANSLATE_NOOP("LogHeading", "Elevation DF"), Measured(Item(h, {"EDF"})));
    add(QT_TRANSLATE_NOOP("LogHeading", "Elevation GL"), Measured(Item(h, {"EGL", "GL"})));
    add(QT_TRANSLATE_NOOP("LogHeading", "Permanent datum"), WithUnit(Item(h, {"PDAT"})));
    add(QT_TRANSLATE_NOOP("LogHeading", "Elevation of permanent datum"), Measured(Item(h, {"EPD"})));
    add(QT_TRANSLATE_NOOP("LogHeading", "Above permanent datum"), Measured(Item(h, {"APD"})));
    add(QT_TRANSLATE_NOOP("LogHeading", "Log measured from"), WithUnit(Item(h, {"LMF"})));
    add(QT_TRANSLATE_NOOP("LogHeading", "Drilling measured from"), WithUnit(Item(h, {"DMF"})));
    add(QT_TRANSLATE_NOOP("LogHeading", "Depth reference"), WithUnit(Item(h, {"DREF"})));
    add(QT_TRANSLATE_NOOP("LogHeading", "Elevation of depth reference"), Measured(Item(h, {"EREF"})));
    if (!Trimmed(h.indexMnemonic).empty() || h.start != h.stop) {
        // top to bottom, also for a log recorded upwards
        const int decimals = StepDecimals(h.step);
        const std::string unit = IndexUnitText(h.indexUnit);
        std::string range = Depth(std::min(h.start, h.stop), decimals) + " to " +
                            Depth(std::max(h.start, h.stop), decimals) + (unit.empty() ? "" : " " + unit);
        const std::string index = Trimmed(h.indexMnemonic);
        if (!index.empty()) range = index + " " + range;
        add(QT_TRANSLATE_NOOP("LogHeading", "Index"), range);
    }
    add(QT_TRANSLATE_NOOP("LogHeading", "Total depth, driller"), Measured(Item(h, {"TDD"})));
    add(QT_TRANSLATE_NOOP("LogHeading", "Total depth, logger"), Measured(Item(h, {"TDL"})));
    add(QT_TRANSLATE_NOOP("LogHeading", "Casing size"), Measured(Item(h, {"CSGS"})));
    add(QT_TRANSLATE_NOOP("LogHeading", "Casing depth, driller"), Measured(Item(h, {"CSGD"})));
    add(QT_TRANSLATE_NOOP("LogHeading", "Casing depth, logger"), Measured(Item(h, {"CSGL"})));
    add(QT_TRANSLATE_NOOP("LogHeading", "Bit size"), Measured(Item(h, {"BS", "BIT"})));
    add(QT_TRANSLATE_NOOP("LogHeading", "Mud type"), WithUnit(Item(h, {"MUD", "DFT", "MUDT"})));
    add(QT_TRANSLATE_NOOP("LogHeading", "Mud density"), Measured(Item(h, {"DFD", "MUDD", "MDWT"})));
    add(QT_TRANSLATE_NOOP("LogHeading", "Mud resistivity"), AtTemperature(h, "RM", "RMT"));
    add(QT_TRANSLATE_NOOP("LogHeading", "Mud filtrate resistivity"), AtTemperature(h, "RMF", "RMFT"));
    add(QT_TRANSLATE_NOOP("LogHeading", "Mud cake resistivity"), AtTemperature(h, "RMC", "RMCT"));
    add(QT_TRANSLATE_NOOP("LogHeading", "Bottom-hole temperature"), Measured(Item(h, {"BHT"})));
    add(QT_TRANSLATE_NOOP("LogHeading", "Maximum recorded temperature"), Measured(Item(h, {"TMAX", "MRT"})));
    return c;
}

int LogHeading::Columns() const
{
    return m_width < kNarrow ? 1 : 2;
}

LogHeading::Lines LogHeading::LayOut(CDC& dc) const
{
    Lines lines;
    if (!m_content.title.empty()) {
        CFont font;
        const LOGFONT lf = HeadingFont(15, true);
        font.CreateFontIndirect(&lf);
        CFont* old = dc.SelectObject(&font);
        lines.title = Wrapped(dc, m_content.title, m_width - 2 * kPad);
        dc.SelectObject(old);
    }
    CFont font;
    const LOGFONT lf = HeadingFont(11, false);
    font.CreateFontIndirect(&lf);
    CFont* oldFont = dc.SelectObject(&font);
    const int cols = Columns();
    const int cell = m_width / cols;
    for (const HeadingRow& row : m_content.rows)
        lines.labelWidth = std::max(lines.labelWidth, Extent(dc, row.label));
    lines.labelWidth = std::min(lines.labelWidth + 2 * kPad, cell / 2);
    for (size_t i = 0; i < m_content.rows.size(); ++i) {
        const int col = static_cast<int>(i % static_cast<size_t>(cols));
        const int right = col == cols - 1 ? m_width : (col + 1) * cell;
        lines.labels.push_back(Wrapped(dc, m_content.rows[i].label, lines.labelWidth - 2 * kPad));
        lines.values.push_back(
            Wrapped(dc, m_content.rows[i].value, right - col * cell - lines.labelWidth - 2 * kPad));
    }
    dc.SelectObject(oldFont);
    return lines;
}

std::vector<int> LogHeading::RowLines(const Lines& lines) const
{
    const auto cols = static_cast<size_t>(Columns());
    std::vector<int> rows((lines.values.size() + cols - 1) / cols, 1);
    for (size_t i = 0; i < lines.values.size(); ++i)
        rows[i / cols] = std::max({rows[i / cols], static_cast<int>(lines.values[i].size()),
                                   static_cast<int>(lines.labels[i].size())});
    return rows;
}

int LogHeading::TitleHeight(const Lines& lines) const
{
    if (lines.title.empty()) return 0;
    return kTitleHeight + (static_cast<int>(lines.title.size()) - 1) * kTitleLine;
}

int LogHeading::Height(const Lines& lines) const
{
    if (m_content.Empty()) return 0;
    int rows = 0;
    for (int n : RowLines(lines))
        rows += n;
    return TitleHeight(lines) + rows * kRowHeight + 1 + kGap;
}

int LogHeading::Height(CDC& dc) const
{
    if (m_content.Empty()) return 0;
    return Height(LayOut(dc));
}

void LogHeading::Draw(CDC& dc, POINT origin) const
{
    if (m_content.Empty()) return;
    const Lines lines = LayOut(dc);
    const std::vector<int> rowLines = RowLines(lines);
    // the frame's bottom is the rule under the last line of cells, one
    // pen width inside the height
    const int height = Height(lines) - kGap - 1;
    const CRect frame(origin.x, origin.y, origin.x + m_width, origin.y + height);
    dc.SetBkMode(TRANSPARENT);
    const UINT oldAlign = dc.SetTextAlign(TA_LEFT | TA_TOP);
    CPen pen(PS_SOLID, 1, 0);
    CPen* oldPen = dc.SelectObject(&pen);

    int y = frame.top;
    if (!lines.title.empty()) {
        CFont font;
        const LOGFONT lf = HeadingFont(15, true);
        font.CreateFontIndirect(&lf);
        CFont* old = dc.SelectObject(&font);
        dc.SetTextColor(0);
        dc.SetTextAlign(TA_CENTER | TA_TOP);
        int lineTop = y + 4;
        for (const std::string& line : lines.title) {
            dc.TextOut(frame.left + m_width / 2, lineTop, line.c_str(), -1);
            lineTop += kTitleLine;
        }
        dc.SetTextAlign(TA_LEFT | TA_TOP);
        dc.SelectObject(old);
        y += TitleHeight(lines);
        dc.MoveTo(frame.left, y);
        dc.LineTo(frame.right, y);
    }

    CFont font;
    const LOGFONT lf = HeadingFont(11, false);
    font.CreateFontIndirect(&lf);
    CFont* oldFont = dc.SelectObject(&font);
    const auto cols = static_cast<size_t>(Columns());
    const int cell = m_width / static_cast<int>(cols);
    const int labelWidth = lines.labelWidth;

    // every cell of the last line is framed, the ones past the last row too,
    // so that no rule or divider stops half-way
    int rowTop = y;
    for (size_t i = 0; i < rowLines.size() * cols; ++i) {
        const int col = static_cast<int>(i % cols);
        if (col == 0 && i > 0) rowTop += rowLines[i / cols - 1] * kRowHeight;
        const int top = rowTop;
        const int rowHeight = rowLines[i / cols] * kRowHeight;
        const int left = frame.left + col * cell;
        const int right = col == static_cast<int>(cols) - 1 ? frame.right : left + cell;
        if (i < m_content.rows.size()) {
            dc.FillSolidRect(left + 1, top + 1, labelWidth - 1, rowHeight - 1, kLabelFill);
            dc.SetTextColor(kLabelText);
            int lineTop = top + 2;
            for (const std::string& line : lines.labels[i]) {
                dc.TextOut(left + kPad, lineTop, line.c_str(), -1);
                lineTop += kRowHeight;
            }
            dc.SetTextColor(0);
            lineTop = top + 2;
            for (const std::string& line : lines.values[i]) {
                dc.TextOut(left + labelWidth + kPad, lineTop, line.c_str(), -1);
                lineTop += kRowHeight;
            }
            dc.MoveTo(left + labelWidth, top);
            dc.LineTo(left + labelWidth, top + rowHeight);
        }
        // the rule under the cell, but for the last line, whose rule is the
        // frame's; and the divider at its left
        if (i / cols + 1 < rowLines.size()) {
            dc.MoveTo(left, top + rowHeight);
            dc.LineTo(right, top + rowHeight);
        }
        if (col > 0) {
            dc.MoveTo(left, top);
            dc.LineTo(left, top + rowHeight);
        }
    }
    dc.SelectObject(oldFont);

    // the frame last, over the cells' fills
    dc.MoveTo(frame.left, frame.top);
    dc.LineTo(frame.right, frame.top);
    dc.LineTo(frame.right, frame.bottom);
    dc.LineTo(frame.left, frame.bottom);
    dc.LineTo(frame.left, frame.top);
    dc.SelectObject(oldPen);
    dc.SetTextAlign(oldAlign);
}
