// Where the attached well log is stored, in both forms, and how reading
// attaches it again.
#include "PlotSamples.h"

#include "persist/PlotFile.h"

#include "host/tree/CVDisk.h"
#include "host/welllog/CWellLog.h"

#include <pugixml.hpp>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <optional>

namespace {

/// A log that is the root of its tree yet reports a disk: its path is "/".
class RootLog : public CWellLog {
public:
    CVDisk* GetDisk() override { return disk; }
    CVDisk* disk = nullptr;
};

/// A disk with a well folder holding a log, and a plot on the same disk.
struct Tree {
    Tree()
    {
        well = root.CreateFileA("well", nullptr, CVDFile::classCVDFile);
        log = dynamic_cast<CWellLog*>(well->CreateFileA("log", nullptr, CWellLog::classCWellLog));
        plot =
            dynamic_cast<CxLogDrawMgr*>(root.CreateFileA("plot", nullptr, CxLogDrawMgr::classCxLogDrawMgr));
    }
    CVDisk root;
    CVDFile* well;
    CWellLog* log;
    CxLogDrawMgr* plot;
};

/// The "log" element, or null when there is none.
std::optional<std::string> LogElement(const std::string& xml)
{
    pugi::xml_document doc;
    doc.load_string(xml.c_str());
    const pugi::xml_node log = doc.child("node").child("log");
    if (!log) return std::nullopt;
    return std::string(log.child_value());
}

/// The path at the start of the manager's binary record: after the frame's
/// class, name and version and the record's length (short strings: a
/// length byte, then the bytes).
std::string BinaryPath(const std::string& bytes)
{
    size_t at = 0;
    const auto text = [&] {
        const size_t n = static_cast<unsigned char>(bytes.at(at));
        const std::string s = bytes.substr(at + 1, n);
        at += 1 + n;
        return s;
    };
    EXPECT_EQ(text(), CxLogDrawMgr::classCxLogDrawMgr);
    text();
    at += 2 + 4;
    return text();
}

TEST(LogPath, IsStoredOnlyForALogOnThePlotsOwnDisk)
{
    struct Case {
        const char* what;
        std::function<void(Tree&, CVDisk& other, RootLog& rootLog)> attach;
        std::optional<std::string> element;
        std::string binary;
    };
    const Case cases[] = {
        {"no log", [](Tree&, CVDisk&, RootLog&) {}, std::nullopt, ""},
        {"a log on the same disk", [](Tree& t, CVDisk&, RootLog&) { t.plot->Attach(t.log); }, "/well/log",
         "/well/log"},
        {"a log on another disk",
         [](Tree& t, CVDisk& other, RootLog&) {
             t.plot->Attach(
                 dynamic_cast<CWellLog*>(other.CreateFileA("elsewhere", nullptr, CWellLog::classCWellLog)));
         },
         std::nullopt, ""},
        {"a log whose path is the root",
         [](Tree& t, CVDisk&, RootLog& r) {
             r.disk = &t.root;
             t.plot->Attach(&r);
         },
         "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tree tree;
        CVDisk other;
        RootLog rootLog;
        c.attach(tree, other, rootLog);
        EXPECT_EQ(LogElement(WritePlot(*tree.plot, PlotFileFormat::Xml)), c.element);
        EXPECT_EQ(BinaryPath(WritePlot(*tree.plot, PlotFileFormat::Binary)), c.binary);
    }
}

TEST(LogPath, ReadingAttachesTheLogFoundFromThePlotsPlaceInTheTree)
{
    for (PlotFileFormat format : {PlotFileFormat::Binary, PlotFileFormat::Xml}) {
        Tree tree;
        tree.plot->Attach(tree.log);
        const std::string stored = WritePlot(*tree.plot, format);

        Tree other;
        ASSERT_EQ(other.plot->GetLog(), nullptr);
        ReadPlot(stored, format, *other.plot);
        EXPECT_EQ(other.plot->GetLog(), other.log) << "the same path in the tree it is read into";
    }
}

TEST(LogPath, APathThatFindsNoLogIsWrittenBackUntilALogIsAttached)
{
    for (PlotFileFormat from : {PlotFileFormat::Binary, PlotFileFormat::Xml}) {
        Tree tree;
        tree.plot->Attach(tree.log);
        // a plot file read on its own, as converting it does: no tree to find the log in
        CxLogDrawMgr alone;
        ReadPlot(WritePlot(*tree.plot, from), from, alone);
        ASSERT_EQ(alone.GetLog(), nullptr);
        EXPECT_EQ(LogElement(WritePlot(alone, PlotFileFormat::Xml)), "/well/log");
        EXPECT_EQ(BinaryPath(WritePlot(alone, PlotFileFormat::Binary)), "/well/log");

        // read where the path names a log, the log is attached and no path is kept
        Tree other;
        ReadPlot(WritePlot(alone, from), from, *other.plot);
        EXPECT_EQ(other.plot->GetLog(), other.log);
        EXPECT_TRUE(other.plot->m_strStoredLog.IsEmpty());

        // an attached log stores its own path
        CVDisk elsewhere;
        alone.Attach(dynamic_cast<CWellLog*>(elsewhere.CreateFileA("x", nullptr, CWellLog::classCWellLog)));
        EXPECT_EQ(LogElement(WritePlot(alone, PlotFileFormat::Xml)), std::nullopt);
    }
}

TEST(LogPath, APathThatNamesNoLogKeepsTheLogAttached)
{
    const char* texts[] = {
        R"(<node class="CxLogDrawMgr"><log>/no/such/log</log><node class="CVDisk" name="tracks" /></node>)",
        R"(<node class="CxLogDrawMgr"><log>/well</log><node class="CVDisk" name="tracks" /></node>)",
        R"(<node class="CxLogDrawMgr"><log>/</log><node class="CVDisk" name="tracks" /></node>)",
        R"(<node class="CxLogDrawMgr"><log /><node class="CVDisk" name="tracks" /></node>)",
        R"(<node class="CxLogDrawMgr"><node class="CVDisk" name="tracks" /></node>)",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Tree tree;
        tree.plot->Attach(tree.log);
        ReadPlot(text, PlotFileFormat::Xml, *tree.plot);
        EXPECT_EQ(tree.plot->GetLog(), tree.log);
    }
}

} // namespace
