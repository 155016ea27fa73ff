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

int LogHeading::Height() const
{
    if (m_content.Empty()) return 0;
    const int cols = Columns();
    const int lines =
        static_cast<int>((m_content.rows.size() + static_cast<size_t>(cols) - 1) / static_cast<size_t>(cols));
    return (m_content.title.empty() ? 0 : kTitleHeight) + lines * kRowHeight + 1 + kGap;
}

void LogHeading::Draw(CDC& dc, POINT origin) const
{
    if (m_content.Empty()) return;
    const int height = Height() - kGap;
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
    int labelWidth = 0;
    for (const HeadingRow& row : m_content.rows)
        labelWidth = std::max(
            labelWidth,
            static_cast<int>(dc.GetTextExtent(row.label.c_str(), static_cast<int>(row.label.size())).cx));
    labelWidth = std::min(labelWidth + 2 * kPad, cell / 2);

    for (size_t i = 0; i < m_content.rows.size(); ++i) {
        const HeadingRow& row = m_content.rows[i];
        const int col = static_cast<int>(i % static_cast<size_t>(cols));
        const int top = y + static_cast<int>(i / static_cast<size_t>(cols)) * kRowHeight;
        const int left = frame.left + col * cell;
        const int right = col == cols - 1 ? frame.right : left + cell;
        dc.FillSolidRect(left + 1, top + 1, labelWidth - 1, kRowHeight - 1, kLabelFill);
        dc.SetTextColor(kLabelText);
        dc.TextOut(left + kPad, top + 2, Fitted(dc, row.label, labelWidth - 2 * kPad).c_str(), -1);
        dc.SetTextColor(0);
        dc.TextOut(left + labelWidth + kPad, top + 2,
                   Fitted(dc, row.value, right - left - labelWidth - 2 * kPad).c_str(), -1);
        // the rule under the row, and the cell's dividers
        dc.MoveTo(left, top + kRowHeight);
        dc.LineTo(right, top + kRowHeight);
        dc.MoveTo(left + labelWidth, top);
        dc.LineTo(left + labelWidth, top + kRowHeight);
        if (col > 0) {
            dc.MoveTo(left, top);
            dc.LineTo(left, top + kRowHeight);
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
