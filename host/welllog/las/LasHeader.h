#pragma once
/// @file LasHeader.h

#include "LasMessages.h"
#include "LasText.h"
#include "host/welllog/WellLogData.h"

#include <string>
#include <string_view>
#include <vector>

/// What a "~" line opens. LAS 3.0's ~Log_Definition is a Curve section and
/// ~Log_Data a Data section; its other data sets are Custom.
enum class LasSection { Version, Well, Curve, Parameter, Other, Data, Custom };

/// How the values of a data line are separated.
enum class LasDelimiter { Space, Tab, Comma };

/// Builds the header and the channel list from the header sections: the
/// LAS 1.2 and 2.0 rules, LAS 3.0's ~Version items, and sensible defaults
/// (with a warning) for what a file leaves out.
class LasHeader {
public:
    LasHeader(WellLogHeader& header, LasMessages& messages, const LasText& text)
        : m_h(header), m_messages(messages), m_text(text)
    {
    }

    /// The kind of section a "~" line opens, in any case and abbreviated.
    static LasSection Classify(std::string_view title);

    /// A section begins; its title line is kept for Other and Custom ones.
    void Title(LasSection section, std::string_view title, int number);
    /// A line of the current section that is neither blank nor a comment.
    void Line(LasSection section, std::string_view line, int number);
    /// Settles what needs the whole header: the version's rules for ~W,
    /// defaults, and unique mnemonics.
    void Finish();

    bool Las3() const { return m_las3; }
    bool HasWellSection() const { return m_wellLine != 0; }
    bool Wrapped() const { return m_h.wrapped; }
    bool DelimiterGiven() const { return m_delimiterGiven; }
    LasDelimiter Delimiter() const { return m_delimiter; }
    std::vector<WellLogChannel>& Channels() { return m_channels; }
    int ChannelLine(size_t i) const { return i < m_channelLines.size() ? m_channelLines[i] : 0; }

    // Where STRT, STOP and STEP were given (0 when they were not).
    int StartLine() const { return m_startLine; }
    int StopLine() const { return m_stopLine; }
    int StepLine() const { return m_stepLine; }

private:
    void Version(WellLogItem item, int number);
    void Well(WellLogItem item, int number);
    void WellInformation();
    void MakeMnemonicsUnique();
    void CheckRangeUnits();
    WellLogItem Converted(WellLogItem item) const;

    WellLogHeader& m_h;
    LasMessages& m_messages;
    const LasText& m_text;
    std::vector<WellLogChannel> m_channels;
    std::vector<int> m_channelLines;
    bool m_las3 = false;
    bool m_sawVers = false, m_sawWrap = false;
    int m_versionLine = 0, m_wellLine = 0; ///< title lines of ~V and ~W; 0 when there is none
    bool m_delimiterGiven = false;
    LasDelimiter m_delimiter = LasDelimiter::Space;
    int m_startLine = 0, m_stopLine = 0, m_stepLine = 0;
    std::string m_startUnit, m_stopUnit; ///< as STRT and STOP write them
    LasTally m_badLines;
    LasTally m_unnamed;
};
