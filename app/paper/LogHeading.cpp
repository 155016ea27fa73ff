#include "LogHeading.h"

#include "host/draw/IniFont.h"
#include "host/welllog/DepthUnit.h"
#include "host/welllog/WellLogData.h"
#include "platform/CDC.h"
#include "platform/GdiObjects.h"

#include <QCoreApplication>

#include <algorithm>
#include <cctype>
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

// An item of the well or parameter section by any of its mnemonics: the
// fields print them in either section.
const WellLogItem* Item(const WellLogHeader& h, std::initializer_list<const char*> mnemonics)
{
    for (const char* m : mnemonics)
        for (const auto* section : {&h.wellItems, &h.parameters})
            for (const WellLogItem& item : *section)
                if (Upper(Trimmed(item.mnemonic)) == m && !Trimmed(item.value).empty()) return &item;
    return nullptr;
}

std::string WithUnit(const WellLogItem* item)
{
    if (!item) return {};
    const std::string unit = Trimmed(item->unit);
    return Trimmed(item->value) + (unit.empty() ? "" : " " + unit);
}

// "0.550 OHMM @ 22.0 DEGC": a mud resistivity is read at its sample temperature
std::string AtTemperature(const WellLogHeader& h, const char* value, const char* temperature)
{
    std::string text = WithUnit(Item(h, {value}));
    const std::string at = WithUnit(Item(h, {temperature}));
    if (!text.empty() && !at.empty()) text += " @ " + at;
    return text;
}

std::string Number(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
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

// label is one of the heading's texts, given in the user's language
void Add(std::vector<HeadingRow>& rows, const char* label, const std::string& value)
{
    const std::string v = Trimmed(value);
    if (!v.empty()) rows.push_back({QCoreApplication::translate("LogHeading", label).toStdString(), v});
}

LOGFONT HeadingFont(int height, bool bold)
{
    LOGFONT lf;
    INIFONT(lf);
    lf.lfHeight = -height;
    lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    return lf;
}

// text cut with an ellipsis to fit width in the DC's current font
std::string Fitted(CDC& dc, const std::string& text, int width)
{
    if (dc.GetTextExtent(text.c_str(), static_cast<int>(text.size())).cx <= width) return text;
    // never more than the DC draws of a text, so that a header value of
    // megabytes is cut in a bounded number of steps
    size_t keep = std::min(text.size(), CDC::kMaxDrawnText);
    while (keep > 0 && keep < text.size() && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80)
        --keep;
    std::string cut = text.substr(0, keep);
    while (!cut.empty()) {
        // back to the start of a UTF-8 character
        do
            cut.pop_back();
        while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80);
        const std::string shown = cut + "\xE2\x80\xA6";
        if (dc.GetTextExtent(shown.c_str(), static_cast<int>(shown.size())).cx <= width) return shown;
    }
    return {};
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
    c.title = Trimmed(h.well);
    auto& r = c.rows;
    Add(r, QT_TRANSLATE_NOOP("LogHeading", "Company"), h.company);
    Add(r, QT_TRANSLATE_NOOP("LogHeading", "Field"), h.field);
    Add(r, QT_TRANSLATE_NOOP("LogHeading", "Location"), h.location);
    std::string province = h.province;
    if (Trimmed(province).empty()) province = WithUnit(Item(h, {"STAT", "PROV"}));
    Add(r, QT_TRANSLATE_NOOP("LogHeading", "Province / state"), province);
    std::string country = h.country;
    if (Trimmed(country).empty()) country = WithUnit(Item(h, {"CTRY", "NATI"}));
    Add(r, QT_TRANSLATE_NOOP("LogHeading", "Country"), country);
    Add(r, QT_TRANSLATE_NOOP("LogHeading", "Service company"), h.serviceCompany);
    Add(r, QT_TRANSLATE_NOOP("LogHeading", "Date"), h.date);
    Add(r, QT_TRANSLATE_NOOP("LogHeading", "UWI"), h.uwi);
    Add(r, QT_TRANSLATE_NOOP("LogHeading", "API"), h.api);
    Add(r, QT_TRANSLATE_NOOP("LogHeading", "Elevation KB"), WithUnit(Item(h, {"EKB"})));
    Add(r, QT_TRANSLATE_NOOP("LogHeading", "Elevation DF"), WithUnit(Item(h, {"EDF"})));
    Add(r, QT_TRANSLATE_NOOP("LogHeading", "Elevation GL"), WithUnit(Item(h, {"EGL"})));
    Add(r, QT_TRANSLATE_NOOP("LogHeading", "Permanent datum"), WithUnit(Item(h, {"PDAT"})));
    Add(r, QT_TRANSLATE_NOOP("LogHeading", "Log measured from"), WithUnit(Item(h, {"LMF"})));
    Add(r, QT_TRANSLATE_NOOP("LogHeading", "Drilling measured from"), WithUnit(Item(h, {"DMF"})));
    if (!Trimmed(h.indexMnemonic).empty() || h.start != h.stop) {
        const std::string unit = IndexUnitText(h.indexUnit);
        std::string range = Number(h.start) + " to " + Number(h.stop) + (unit.empty() ? "" : " " + unit);
        const std::string index = Trimmed(h.indexMnemonic);
        if (!index.empty()) range = index + " " + range;
        Add(r, QT_TRANSLATE_NOOP("LogHeading", "Index"), range);
    }
    Add(r, QT_TRANSLATE_NOOP("LogHeading", "Bit size"), WithUnit(Item(h, {"BS", "BIT"})));
    Add(r, QT_TRANSLATE_NOOP("LogHeading", "Mud type"), WithUnit(Item(h, {"MUD", "DFT", "MUDT"})));
    Add(r, QT_TRANSLATE_NOOP("LogHeading", "Mud density"), WithUnit(Item(h, {"DFD", "MUDD", "MDWT"})));
    Add(r, QT_TRANSLATE_NOOP("LogHeading", "Mud resistivity"), AtTemperature(h, "RM", "RMT"));
    Add(r, QT_TRANSLATE_NOOP("LogHeading", "Mud filtrate resistivity"), AtTemperature(h, "RMF", "RMFT"));
    Add(r, QT_TRANSLATE_NOOP("LogHeading", "Mud cake resistivity"), AtTemperature(h, "RMC", "RMCT"));
    Add(r, QT_TRANSLATE_NOOP("LogHeading", "Bottom-hole temperature"), WithUnit(Item(h, {"BHT", "MRT"})));
    return c;
}

int LogHeading::Columns() const
{
    return m_width < kNarrow ? 1 : 2;
}

LogHeading::Lines LogHeading::LayOut(CDC& dc) const
{
    Lines lines;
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
        rows[i / cols] = std::max(rows[i / cols], static_cast<int>(lines.values[i].size()));
    return rows;
}

int LogHeading::Height(const Lines& lines) const
{
    if (m_content.Empty()) return 0;
    int rows = 0;
    for (int n : RowLines(lines))
        rows += n;
    return (m_content.title.empty() ? 0 : kTitleHeight) + rows * kRowHeight + 1 + kGap;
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
    const int height = Height(lines) - kGap;
    const CRect frame(origin.x, origin.y, origin.x + m_width, origin.y + height);
    dc.SetBkMode(TRANSPARENT);
    const UINT oldAlign = dc.SetTextAlign(TA_LEFT | TA_TOP);
    CPen pen(PS_SOLID, 1, 0);
    CPen* oldPen = dc.SelectObject(&pen);

    int y = frame.top;
    if (!m_content.title.empty()) {
        CFont font;
        const LOGFONT lf = HeadingFont(15, true);
        font.CreateFontIndirect(&lf);
        CFont* old = dc.SelectObject(&font);
        dc.SetTextColor(0);
        dc.SetTextAlign(TA_CENTER | TA_TOP);
        dc.TextOut(frame.left + m_width / 2, y + 4, Fitted(dc, m_content.title, m_width - 2 * kPad).c_str(),
                   -1);
        dc.SetTextAlign(TA_LEFT | TA_TOP);
        dc.SelectObject(old);
        y += kTitleHeight;
        dc.MoveTo(frame.left, y);
        dc.LineTo(frame.right, y);
    }

    CFont font;
    const LOGFONT lf = HeadingFont(11, false);
    font.CreateFontIndirect(&lf);
    CFont* oldFont = dc.SelectObject(&font);
    const int cols = Columns();
    const int cell = m_width / cols;
    const int labelWidth = lines.labelWidth;

    int rowTop = y;
    for (size_t i = 0; i < m_content.rows.size(); ++i) {
        const HeadingRow& row = m_content.rows[i];
        const int col = static_cast<int>(i % static_cast<size_t>(cols));
        if (col == 0 && i > 0) rowTop += rowLines[i / static_cast<size_t>(cols) - 1] * kRowHeight;
        const int top = rowTop;
        const int rowHeight = rowLines[i / static_cast<size_t>(cols)] * kRowHeight;
        const int left = frame.left + col * cell;
        const int right = col == cols - 1 ? frame.right : left + cell;
        dc.FillSolidRect(left + 1, top + 1, labelWidth - 1, rowHeight - 1, kLabelFill);
        dc.SetTextColor(kLabelText);
        dc.TextOut(left + kPad, top + 2, Fitted(dc, row.label, labelWidth - 2 * kPad).c_str(), -1);
        dc.SetTextColor(0);
        int lineTop = top + 2;
        for (const std::string& line : lines.values[i]) {
            dc.TextOut(left + labelWidth + kPad, lineTop, line.c_str(), -1);
            lineTop += kRowHeight;
        }
        // the rule under the row, and the cell's dividers
        dc.MoveTo(left, top + rowHeight);
        dc.LineTo(right, top + rowHeight);
        dc.MoveTo(left + labelWidth, top);
        dc.LineTo(left + labelWidth, top + rowHeight);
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
