// The log file a saved plot remembers: how its path is stored and found
// again, that the XML form carries it and reads plots without it, and that
// the binary form and templates stay byte for byte what they were.
#include "PlotSamples.h"

#include "persist/PlotFile.h"
#include "persist/PlotLogFile.h"

#include <pugixml.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(StoredLogFile, IsRelativeBesideOrBelowThePlotAndAbsoluteElsewhere)
{
    // The choice is made on the normalised path. "/data/well/../other/log.las" begins with the
    // plot's folder as text, but it becomes "/data/other/log.las", lies outside and is stored
    // absolute.
    const struct {
        const char* plot;
        const char* log;
        const char* stored;
    } cases[] = {
        {"/data/well/plot.xml", "/data/well/log.las", "log.las"},
        {"/data/well/plot.xml", "/data/well/runs/2/log.las", "runs/2/log.las"},
        {"/data/well/plot.xml", "/data/log.las", "/data/log.las"},
        {"/data/well/plot.xml", "/data/other/log.las", "/data/other/log.las"},
        // a path that only seems to lie below the plot's folder
        {"/data/well/plot.xml", "/data/well/../other/log.las", "/data/other/log.las"},
        {"/data/well/plot.xml", "/data/well/./log.las", "log.las"},
        {"/data/well/plot.xml", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LogFileAsStored(c.plot, c.log), c.stored) << c.plot << " " << c.log;
        // and found again from the plot's folder
        if (*c.log) {
            // Resolving gives back the normalised path and not the original spelling, so
            // "/data/well/./log.las" returns as "/data/well/log.las". lexically_normal works on
            // the text alone, so none of these files has to exist.
            EXPECT_EQ(ResolveStoredLogFile(c.plot, c.stored), std::filesystem::path(c.log).lexically_normal())
                << c.stored;
        }
    }
    // No log must stay no log: an empty text may not turn into the plot's folder.
    EXPECT_EQ(ResolveStoredLogFile("/data/well/plot.xml", ""), "");
}

TEST(StoredLogFile, MovesWithThePlotWhenItIsWrittenElsewhere)
{
    // From /data/well/plot.xml, "runs/log.las" means /data/well/runs/log.las. Each row expresses
    // that same file from the new place: still relative in /data/well, just "log.las" inside runs,
    // and absolute from /elsewhere.
    const struct {
        const char* to;
        const char* stored;
    } cases[] = {
        {"/data/well/copy.xml", "runs/log.las"},
        {"/data/well/runs/copy.xml", "log.las"},
        {"/elsewhere/copy.xml", "/data/well/runs/log.las"},
    };
    for (const auto& c : cases) {
        CxLogDrawMgr plot;
        plot.m_strLogFile = "runs/log.las";
        MoveStoredLogFile(plot, "/data/well/plot.xml", c.to);
        EXPECT_EQ(plot.m_strLogFile.str(), c.stored) << c.to;
    }
}

// The "logFile" element of the manager's node, or null.
pugi::xml_node LogFileElement(pugi::xml_document& doc, const std::string& xml)
{
    // The returned node is only a handle into doc, so the caller has to own the document and keep
    // it alive. Loading again discards the previous content, which makes earlier nodes invalid. On
    // text without a "node" root the chain of child calls ends in a null node.
    doc.load_string(xml.c_str());
    return doc.child("node").child(kLogFileElement);
}

TEST(StoredLogFile, TheXmlFormCarriesItAndReadsPlotsWithoutIt)
{
    CxLogDrawMgr source;
    BuildSamplePlot(source);
    // The ampersand and angle brackets have to be escaped in the file, so this name shows that
    // both ways of reading it undo the escaping.
    source.m_strLogFile = "runs/log & notes <1>.las";
    const std::string xml = WritePlot(source, PlotFileFormat::Xml);
    pugi::xml_document doc;
    EXPECT_STREQ(LogFileElement(doc, xml).child_value(), "runs/log & notes <1>.las");
    // Gets the path from the saved text alone, without building a plot.
    EXPECT_EQ(StoredLogFile(xml, PlotFileFormat::Xml), "runs/log & notes <1>.las");

    CxLogDrawMgr copy;
    ReadPlot(xml, PlotFileFormat::Xml, copy);
    EXPECT_EQ(copy.m_strLogFile.str(), source.m_strLogFile.str());
    ExpectSamePlot(source, copy, true);

    // a plot saved before: no element, the same plot, and no log file, even
    // read into a manager that remembered one
    CxLogDrawMgr plain;
    BuildSamplePlot(plain);
    const std::string old = WritePlot(plain, PlotFileFormat::Xml);
    EXPECT_FALSE(LogFileElement(doc, old));
    EXPECT_EQ(StoredLogFile(old, PlotFileFormat::Xml), "");
    // copy still holds the path from the first read, so this passes only if reading clears it when
    // the element is absent.
    ReadPlot(old, PlotFileFormat::Xml, copy);
    EXPECT_EQ(copy.m_strLogFile.str(), "");
    ExpectSamePlot(plain, copy, true);

    // a curve set carries it alike
    CxLogDrawMgr2 set;
    BuildSampleCurveSet(set);
    set.m_strLogFile = "/abs/log.las";
    CxLogDrawMgr2 setCopy;
    ReadPlot(WritePlot(set, PlotFileFormat::Xml), PlotFileFormat::Xml, setCopy);
    EXPECT_EQ(setCopy.m_strLogFile.str(), "/abs/log.las");
}

TEST(StoredLogFile, TheBinaryFormAndTemplatesStayByteForByte)
{
    CxLogDrawMgr plain;
    BuildSamplePlot(plain);
    CxLogDrawMgr remembering;
    BuildSamplePlot(remembering);
    remembering.m_strLogFile = "log.las";
    const std::string binary = WritePlot(plain, PlotFileFormat::Binary);
    // The two plots differ only in the remembered log file, so equal bytes prove that the binary
    // form leaves it out.
    EXPECT_EQ(WritePlot(remembering, PlotFileFormat::Binary), binary);
    EXPECT_EQ(Bytes([&](CArchive& ar) { remembering.Template(ar); }),
              Bytes([&](CArchive& ar) { plain.Template(ar); }));
    EXPECT_EQ(StoredLogFile(binary, PlotFileFormat::Binary), "");

    CxLogDrawMgr2 set;
    BuildSampleCurveSet(set);
    const std::string setBinary = WritePlot(set, PlotFileFormat::Binary);
    // The same set is written before and after the change, so this member is the only thing that
    // could alter the bytes.
    set.m_strLogFile = "log.las";
    EXPECT_EQ(WritePlot(set, PlotFileFormat::Binary), setBinary);
}

TEST(StoredLogFile, APlotFileIsToldFromALogByItsFirstBytes)
{
    CxLogDrawMgr plot;
    BuildSamplePlot(plot);
    CxLogDrawMgr2 set;
    BuildSampleCurveSet(set);
    // A binary plot starts with its class name as a length byte and the text. "CxLogDrawMgr" has
    // 12 characters, so the row with length 11 (0x0B) is refused although the letters match. That
    // literal is split because the C after \x0B would be read as another hex digit.
    const struct {
        const char* what;
        // The UTF-16 rows pass an explicit length of 6, since their zero bytes would otherwise end
        // the string early. The big-endian XML row also has a space before the "<", so leading
        // white space must be accepted.
        std::string head;
        bool plot;
    } cases[] = {
        {"XML", "<?xml version=\"1.0\"?>\n<node", true},
        {"XML after a byte-order mark", "\xEF\xBB\xBF<node", true},
        {"binary plot", WritePlot(plot, PlotFileFormat::Binary).substr(0, 64), true},
        {"binary curve set", WritePlot(set, PlotFileFormat::Binary).substr(0, 64), true},
        {"XML in UTF-16", std::string("\xFF\xFE<\0n\0", 6), true},
        {"XML in UTF-16, big-endian", std::string("\xFE\xFF\0 \0<", 6), true},
        {"LAS", "~Version Information\n VERS. 2.0 :\n", false},
        {"LAS in UTF-16", std::string("\xFF\xFE~\0V\0", 6), false},
        {"LAS in UTF-16, big-endian", std::string("\xFE\xFF\0~\0V", 6), false},
        {"LAS in UTF-8 with a mark", "\xEF\xBB\xBF~V", false},
        {"LAS with a comment first", "# made by hand\n~V\n", false},
        {"a class name of another length", std::string("\x0B") + "CxLogDrawMgr", false},
        {"empty", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LooksLikePlotFile(c.head), c.plot) << c.what;
}

} // namespace
