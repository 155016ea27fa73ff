/*
 * Turns the lines of a log file's header sections into the well's header fields and its list of
 * channels. A title line is classified first; the lines below it are then split into items and
 * filed by section, while the text of sections with no known meaning is kept as it stands.
 * Settings from the version section steer how later lines are split, so lines must be passed in
 * file order. What depends on the whole header waits for Finish, which has to follow the last
 * line: it fills defaults, picks the well's details out of the stored items, renames repeated
 * channels and reports what was tallied on the way.
 */
#include "LasHeader.h"

#include "LasAscii.h"
#include "LasHeaderLine.h"
#include "LasNumber.h"
#include "host/welllog/DepthUnit.h"
#include "platform/ControlText.h"

#include <map>

namespace {

using namespace LasAscii;

/// What LAS 1.2 files write on the value side of the ~W information items.
bool IsLas12Label(const std::string& mnemonic, std::string_view value)
{
    // The keys are upper case, so the mnemonic has to be passed in upper case; the value is
    // compared whole but in any case. "Field" under FLD is a label, "Field 7" is not.
    static const std::map<std::string, std::vector<std::string_view>> labels = {
        {"COMP", {"COMPANY"}},
        {"WELL", {"WELL", "WELL NAME"}},
        {"FLD", {"FIELD"}},
        {"LOC", {"LOCATION"}},
        {"PROV", {"PROVINCE"}},
        {"SRVC", {"SERVICE COMPANY"}},
        {"DATE", {"LOG DATE", "DATE"}},
        {"UWI", {"UNIQUE WELL ID", "UWI"}},
        {"API", {"API NUMBER", "API"}},
        {"CTRY", {"COUNTRY"}},
        {"STAT", {"STATE"}},
        {"CNTY", {"COUNTY"}},
    };
    const auto it = labels.find(mnemonic);
    if (it == labels.end()) return false;
    for (std::string_view label : it->second)
        if (EqualsNoCase(value, label)) return true;
    return false;
}

} // namespace

LasSection LasHeader::Classify(std::string_view title)
{
    // The first character is dropped unchecked as the "~". An empty title must not be cut at 1,
    // past its end; it becomes an empty name and so Custom.
    const std::string_view name = Trim(title.substr(title.empty() ? 0 : 1), IsSpaceOrTab);
    size_t end = 0;
    while (end < name.size() && !IsSpaceOrTab(name[end]) && name[end] != '|')
        ++end;
    std::string upper = Upper(name.substr(0, end));
    // An index is no part of the name: "~Log_Data[1]" is looked up as "LOG_DATA".
    if (const size_t bracket = upper.find('['); bracket != std::string::npos) upper.resize(bracket);
    if (upper.empty()) return LasSection::Custom;

    // These names have to be settled before the search below, which would take the "_DATA" in
    // "LOG_DATA" for another data set and answer Custom.
    if (upper.rfind("LOG_", 0) == 0) {
        const std::string_view rest = std::string_view(upper).substr(4);
        if (rest.rfind("DEFINITION", 0) == 0) return LasSection::Curve;
        if (rest.rfind("DATA", 0) == 0) return LasSection::Data;
        if (rest.rfind("PARAMETER", 0) == 0) return LasSection::Parameter;
        return LasSection::Custom;
    }
    // LAS 3.0 data sets other than the log, their names qualified or not
    // ("~Core_Data", "~Phase_Data_RMDATA").
    for (std::string_view part : {"_DEFINITION", "_DATA", "_PARAMETER"})
        for (size_t at = upper.find(part); at != std::string::npos; at = upper.find(part, at + 1))
            if (at + part.size() == upper.size() || upper[at + part.size()] == '_') return LasSection::Custom;
    // From here the first letter alone decides, so "~A" and "~ASCII" are both Data. "~Core_Data"
    // would come out as Curve had the loop above not caught it.
    switch (upper.front()) {
    case 'V':
        return LasSection::Version;
    case 'W':
        return LasSection::Well;
    case 'C':
        return LasSection::Curve;
    case 'P':
        return LasSection::Parameter;
    case 'O':
        return LasSection::Other;
    case 'A':
        return LasSection::Data;
    default:
        return LasSection::Custom;
    }
}

void LasHeader::Title(LasSection section, std::string_view title, int number)
{
    // Lines are numbered from 1, so line 0 stands for a section not seen yet.
    if (section == LasSection::Version && m_versionLine == 0) m_versionLine = number;
    // With several ~W sections the first title line is the one kept for warnings.
    if (section == LasSection::Well && m_wellLine == 0) m_wellLine = number;
    if (section == LasSection::Other || section == LasSection::Custom) {
        m_h.otherText += m_text.String(title);
        m_h.otherText += '\n';
    }
}

void LasHeader::Line(LasSection section, std::string_view line, int number)
{
    // Free text goes in before any parsing, so a line without a dot or colon is not counted as bad
    // here.
    if (section == LasSection::Other || section == LasSection::Custom) {
        m_h.otherText += m_text.String(line);
        m_h.otherText += '\n';
        return;
    }
    WellLogItem item;
    // Depends on m_las3, which a VERS item sets: curve lines that come before it are split without
    // the LAS 3.0 format and association.
    if (!LasHeaderLine::Parse(line, m_las3, item)) {
        m_badLines.Note(number);
        return;
    }
    // The line is split first and its fields converted after, so the grammar works on the raw
    // bytes.
    item = Converted(std::move(item));
    switch (section) {
    case LasSection::Version:
        Version(std::move(item), number);
        break;
    case LasSection::Well:
        Well(std::move(item), number);
        break;
    case LasSection::Curve:
        // A nameless curve still takes its place in the list; leaving it out would shift the index
        // of each channel after it.
        if (item.mnemonic.empty()) {
            item.mnemonic = "UNKNOWN";
            m_unnamed.Note(number);
        }
        m_channels.push_back({std::move(item.mnemonic), std::move(item.unit), std::move(item.description),
                              std::move(item.value), std::move(item.format)});
        // Grows in step with m_channels, so that ChannelLine(i) gives the line of channel i.
        m_channelLines.push_back(number);
        break;
    case LasSection::Parameter:
        m_h.parameters.push_back(std::move(item));
        break;
    default:
        break;
    }
}

WellLogItem LasHeader::Converted(WellLogItem item) const
{
    if (!m_text.IsWindows1252()) return item;
    for (std::string* s :
         {&item.mnemonic, &item.unit, &item.value, &item.description, &item.format, &item.association})
        *s = m_text.String(*s);
    return item;
}

void LasHeader::Version(WellLogItem item, int number)
{
    const std::string m = Upper(item.mnemonic);
    const std::string v = Upper(item.value);
    if (m == "VERS") {
        m_sawVers = true;
        m_h.version = item.value;
        double n = 0;
        // "3.0" passes on its first character; the number is read only for other spellings, and
        // counts from 3 up to but not including 4.
        m_las3 = v.rfind('3', 0) == 0 || (LasNumber::ReadHeader(v, n) && n >= 3 && n < 4);
        if (!v.empty() && v.front() != '1' && v.front() != '2' && !m_las3)
            m_messages.Warn(number,
                            "unknown LAS version \"" + ShortQuote(item.value) + "\"; read as LAS 2.0");
    } else if (m == "WRAP") {
        m_sawWrap = true;
        // The first letter decides, so "Y" wraps too, though anything but a full YES or NO also
        // draws the warning.
        m_h.wrapped = v.rfind("Y", 0) == 0;
        if (v != "YES" && v != "NO")
            m_messages.Warn(number, "WRAP \"" + ShortQuote(item.value) +
                                        "\" is neither YES nor NO; read as " + (m_h.wrapped ? "YES" : "NO"));
    } else if (m == "DLM") {
        // Set before the value is looked at: DelimiterGiven() tells that a DLM item was present,
        // not that its value was understood.
        m_delimiterGiven = true;
        if (v == "TAB")
            m_delimiter = LasDelimiter::Tab;
        else if (v == "COMMA")
            m_delimiter = LasDelimiter::Comma;
        else if (v == "SPACE" || v == "BLANK" || v.empty())
            m_delimiter = LasDelimiter::Space;
        else
            m_messages.Warn(number, "DLM \"" + ShortQuote(item.value) +
                                        "\" is not SPACE, TAB or COMMA; read as SPACE");
    }
    // Moved only now, since the warnings above still quote item.value. Items of any other mnemonic
    // are kept as well.
    m_h.versionItems.push_back(std::move(item));
}

void LasHeader::Well(WellLogItem item, int number)
{
    const std::string m = Upper(item.mnemonic);
    if (m == "STRT" || m == "STOP" || m == "STEP" || m == "NULL") {
        double v = 0;
        // A value that cannot be read leaves the header field and its line number untouched, but
        // the item is still stored below.
        if (!LasNumber::ReadHeader(item.value, v)) {
            m_messages.Warn(number, m + " value \"" + ShortQuote(item.value) + "\" is not a number; ignored");
        } else if (m == "STRT") {
            m_h.start = v;
            m_startLine = number;
            // Kept as written for CheckRangeUnits, because STOP may not have been read yet.
            m_startUnit = item.unit;
        } else if (m == "STOP") {
            m_h.stop = v;
            m_stopLine = number;
            m_stopUnit = item.unit;
        } else if (m == "STEP") {
            m_h.step = v;
            m_stepLine = number;
        } else {
            m_h.nullValue = v;
            m_h.hasNull = true;
        }
    }
    m_h.wellItems.push_back(std::move(item));
}

void LasHeader::Finish()
{
    // A missing ~V section gets this one warning; those about missing WRAP and VERS items are
    // given only when the section exists.
    if (m_versionLine == 0) {
        m_messages.Warn(0, "no ~V section: read as LAS 2.0, one line per index value");
    } else {
        if (!m_sawWrap && !m_las3)
            m_messages.Warn(m_versionLine,
                            "no WRAP item in the ~V section: one line per index value assumed");
    }
    // Checked here rather than in Version because WRAP and VERS can come in either order.
    if (m_h.wrapped && m_las3) {
        m_messages.Warn(m_versionLine, "LAS 3.0 does not wrap data lines; WRAP YES ignored");
        m_h.wrapped = false;
    }
    if (m_wellLine == 0)
        m_messages.Warn(0, "no ~W section: the well's name, range and null value are unknown");
    else if (!m_h.hasNull)
        m_messages.Warn(m_wellLine, "no NULL item in the ~W section: -999.25 assumed");

    // Must run before the version is relied on: without a VERS item, this call is what fills
    // m_h.version.
    WellInformation();
    if (m_badLines.count > 0)
        m_messages.Warn(m_badLines.firstLine,
                        LasMessages::Counted(m_badLines.count, "header line", "header lines") +
                            " with neither a \".\" after the mnemonic nor a \":\" skipped");
    if (m_unnamed.count > 0)
        m_messages.Warn(m_unnamed.firstLine, LasMessages::Counted(m_unnamed.count, "curve", "curves") +
                                                 " without a mnemonic named UNKNOWN");
    MakeMnemonicsUnique();
    CheckRangeUnits();
}

// A range that starts in metres and stops in feet is no range: the depths
// are read in the index curve's unit, and the header's ends are not
// trusted to agree with them.
void LasHeader::CheckRangeUnits()
{
    const std::string_view start = Trim(m_startUnit), stop = Trim(m_stopUnit);
    // A missing unit is no disagreement, nor is "M" against "m".
    if (start.empty() || stop.empty() || EqualsNoCase(start, stop)) return;
    // Two spellings of one unit yield the same pointer. The null test matters: two different
    // unknown units would both give null and pass as equal.
    const DepthUnit* a = DepthUnitOf(start);
    if (a && a == DepthUnitOf(stop)) return;
    std::string warning =
        "the units of STRT (" + ShortQuote(start) + ") and STOP (" + ShortQuote(stop) + ") disagree";
    if (!m_channels.empty())
        warning +=
            m_channels.front().unit.empty()
                ? std::string("; the index curve ") + ShortQuote(m_channels.front().mnemonic) + " has no unit"
                : "; the depths are read in the index curve's unit, " + ShortQuote(m_channels.front().unit);
    m_messages.Warn(m_stopLine, warning);
}

void LasHeader::WellInformation()
{
    // LAS 1.2 puts the well's information on the description side. A file
    // that does not say its version is read by the same rule when its ~W
    // items carry 1.2's labels ("WELL. WELL : name").
    bool v12 = m_h.version.rfind("1", 0) == 0;
    // One label is enough to make the whole section 1.2.
    if (!m_sawVers) {
        for (const WellLogItem& item : m_h.wellItems)
            if (IsLas12Label(Upper(item.mnemonic), item.value)) v12 = true;
        m_h.version = v12 ? "1.2" : "2.0";
        if (m_versionLine != 0)
            m_messages.Warn(m_versionLine, "no VERS item in the ~V section: read as LAS " + m_h.version);
    }
    for (const WellLogItem& item : m_h.wellItems) {
        // A 1.2 file written the 2.0 way leaves the description empty; a
        // label on the value side ("UWI. UNIQUE WELL ID:") is no value.
        const std::string m = Upper(item.mnemonic);
        // In a 1.2 file "FLD. FIELD : NORTH" gives NORTH from the description, and "FLD. NORTH :"
        // gives it from the value. "FLD. FIELD :" takes the empty description, so the label never
        // becomes the field's name.
        const bool fromDescription = v12 && (!item.description.empty() || IsLas12Label(m, item.value));
        const std::string& text = fromDescription ? item.description : item.value;
        if (m == "COMP")
            m_h.company = text;
        else if (m == "WELL")
            m_h.well = text;
        else if (m == "FLD")
            m_h.field = text;
        else if (m == "LOC")
            m_h.location = text;
        else if (m == "SRVC")
            m_h.serviceCompany = text;
        else if (m == "DATE")
            m_h.date = text;
        else if (m == "UWI")
            m_h.uwi = text;
        else if (m == "API")
            m_h.api = text;
        else if (m == "PROV" || (m == "STAT" && m_h.province.empty()))
            m_h.province = text;
        else if (m == "CTRY")
            m_h.country = text;
    }
}

// Columns are looked up by name, so each needs its own: repeats become
// NAME:1, NAME:2 ...
void LasHeader::MakeMnemonicsUnique()
{
    // Counts the names as the file gives them, with case significant, and must be complete before
    // the first renaming, since it also tells which names are taken.
    std::map<std::string, int> seen;
    std::map<std::string, int> secondLine;
    for (size_t i = 0; i < m_channels.size(); ++i) {
        const int n = ++seen[m_channels[i].mnemonic];
        if (n == 2) secondLine[m_channels[i].mnemonic] = ChannelLine(i);
    }
    std::map<std::string, int> numbered;
    for (WellLogChannel& c : m_channels) {
        if (seen[c.mnemonic] < 2) continue;
        // A copy, because c.mnemonic changes below while the numbering goes on under the original
        // name.
        const std::string base = c.mnemonic;
        const int n = ++numbered[base];
        // With GR, GR and GR:1 in the file, the first GR becomes "GR:1", finds that taken and ends
        // as "GR:1_"; the second becomes "GR:2", and the file's own GR:1 stays.
        c.mnemonic += ':' + std::to_string(n);
        // A renamed channel must not take the name of another one.
        while (seen.count(c.mnemonic))
            c.mnemonic += '_';
    }
    // UNKNOWN is passed over because Finish has already reported the curves without a mnemonic.
    for (const auto& [name, line] : secondLine)
        if (name != "UNKNOWN") {
            const std::string quoted = ShortQuote(name);
            m_messages.Warn(line, "mnemonic " + quoted + " appears " + std::to_string(seen[name]) +
                                      " times: named " + quoted + ":1 to " + quoted + ":" +
                                      std::to_string(seen[name]));
        }
}
