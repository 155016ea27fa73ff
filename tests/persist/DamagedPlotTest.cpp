// Damaged and hostile stored plots: every read ends in CArchiveException with
// a message that says where, and the plot read into stays as it was.
#include "PlotSamples.h"

#include "persist/PlotFile.h"

#include "host/archive/CArchive.h"
#include "host/archive/CMemFile.h"
#include "host/archive/CVDArchive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

// The bytes go out as they are, without the length that << puts before a CString. Frame writes the
// lengths itself, and the tests can then falsify them.
void Raw(CArchive& ar, const std::string& bytes)
{
    ar.Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

/// A node frame assembled by hand.
std::string Frame(const std::string& cls, const std::string& record, const std::string& storage = "",
                  const std::vector<std::string>& children = {}, WORD version = 0)
{
    // The order is class name, a second text left empty, version, record, storage and children.
    // Record and storage have their size in bytes before them, the children their number. The
    // sizes come from the arguments and are right at first, so a test that needs a wrong one
    // overwrites it afterwards.
    return Bytes([&](CArchive& ar) {
        ar << CString(cls) << CString("") << version << static_cast<DWORD>(record.size());
        Raw(ar, record);
        ar << static_cast<DWORD>(storage.size());
        Raw(ar, storage);
        ar << static_cast<DWORD>(children.size());
        for (const std::string& c : children)
            Raw(ar, c);
    });
}

std::string ManagerRecord()
{
    CxLogDrawMgr plot;
    // While this object exists the members go to the node's storage, so the record holds the
    // manager's own fields only. It must be alive when RecordOf runs.
    CVDArchive::Storage storage(&plot);
    return RecordOf(plot);
}

/// A plot whose only track holds one child given as a frame.
std::string PlotWithChild(const std::string& child)
{
    CxLogTrack track;
    // The disk with the track goes into the manager's storage, not into its children, while the
    // track is a child of the disk and the tested frame a child of the track. The frames around it
    // are valid, so the reader gets as far as the child before it meets the damage.
    const std::string tracks = Frame("CVDisk", "", "", {Frame("CxLogTrack", RecordOf(track), "", {child})});
    return Frame("CxLogDrawMgr", ManagerRecord(), tracks, {}, 0x0101);
}

// The callback changes the curve before it is stored. It may be left out, and the test before the
// call is needed because calling an empty std::function throws.
std::string CurveRecord(const std::function<void(CxLogCurve&)>& set = {})
{
    CxLogCurve curve;
    if (set) set(curve);
    return RecordOf(curve);
}

/// A plot in use, and the bytes that show it is unchanged.
struct Target {
    // The snapshot is taken in the constructor, before a test can pass the plot to a read.
    Target()
    {
        BuildSamplePlot(plot);
        before = WritePlot(plot, PlotFileFormat::Binary);
    }
    void ExpectUnchanged()
    {
        EXPECT_EQ(WritePlot(plot, PlotFileFormat::Binary), before) << "the plot is as it was";
    }
    CxLogDrawMgr plot;
    std::string before;
};

// A read passes only if it throws CArchiveException, names the file and contains the given words.
// The plot is built anew for each call, so one case cannot hide a change made by another. An
// exception of another type is not caught and fails the test.
void ExpectDamage(const std::string& bytes, PlotFileFormat format, const std::string& says)
{
    Target target;
    try {
        ReadPlot(bytes, format, target.plot, "damaged.tplt");
        ADD_FAILURE() << "read without an error";
    } catch (const CArchiveException& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("damaged.tplt"), std::string::npos) << what;
        EXPECT_NE(what.find(says), std::string::npos) << what;
    }
    target.ExpectUnchanged();
}

// Each prefix of a valid plot is read, from zero bytes to one byte short of the whole. The message
// must give an offset, and the same plot takes the failed reads until the final check.
TEST(DamagedBinaryPlot, CutAnywhereIsAnErrorAndThePlotStays)
{
    CxLogDrawMgr source;
    BuildSamplePlot(source);
    const std::string whole = WritePlot(source, PlotFileFormat::Binary);
    Target target;
    for (size_t n = 0; n < whole.size(); ++n) {
        try {
            ReadPlot(std::string_view(whole).substr(0, n), PlotFileFormat::Binary, target.plot, "cut.tplt");
            ADD_FAILURE() << "cut at " << n << " read without an error";
        } catch (const CArchiveException& e) {
            ASSERT_NE(std::string(e.what()).find("offset"), std::string::npos) << e.what();
        }
    }
    target.ExpectUnchanged();
}

// A changed byte may still make a valid plot, such as another colour or letter, so both a success
// and a CArchiveException are accepted. Anything else, such as a crash or another exception, ends
// the test as a failure.
TEST(DamagedBinaryPlot, AnyByteChangedReadsOrFailsCleanly)
{
    CxLogDrawMgr source;
    BuildSamplePlot(source);
    const std::string whole = WritePlot(source, PlotFileFormat::Binary);
    for (size_t i = 0; i < whole.size(); ++i) {
        // 0xFF turns over all eight bits and 0x80 the top one alone. A length byte of 12 becomes
        // 243 with the first and 140 with the second.
        for (unsigned char flip : {0xFFu, 0x80u}) {
            std::string bytes = whole;
            bytes[i] = static_cast<char>(bytes[i] ^ flip);
            // A read that succeeds fills the plot, so each try gets a new one.
            CxLogDrawMgr plot;
            try {
                ReadPlot(bytes, PlotFileFormat::Binary, plot);
            } catch (const CArchiveException&) {
            }
        }
    }
}

TEST(DamagedBinaryPlot, HostileFramesAreNamedErrors)
{
    const std::string fine = CurveRecord();
    std::string leftOver = fine + "junk";
    std::string badText = CurveRecord([](CxLogCurve& c) { c.m_strAlias = "ab"; });
    badText[32 + 1] = '\x81'; // a lead byte with nothing after it
    badText[32 + 2] = '\x20';
    std::string manyPegs = fine;
    PutU32(manyPegs, manyPegs.size() - 4 - 8 * CxLogCurve().m_colorMap.Pegs().size(), 0x7FFFFFFF);
    std::string badStyle = fine;
    PutU32(badStyle, 32 + 3 + 16 + 8, 9);
    std::string bigTile = fine;
    bigTile[32 + 3 + 16 + 8 + 17] = '\x2C'; // width 300
    bigTile[32 + 3 + 16 + 8 + 18] = '\x01';
    bigTile[32 + 3 + 16 + 8 + 19] = '\x2C';
    bigTile[32 + 3 + 16 + 8 + 20] = '\x01';

    std::string deep = Frame("CVDFile", "");
    for (int i = 0; i < 80; ++i)
        deep = Frame("CVDFile", "", "", {deep});

    const std::string hugeName = Bytes([](CArchive& ar) {
        ar << BYTE{0xFF} << WORD{0xFFFF} << DWORD{0xFFFFFFF0u};
        Raw(ar, "CxLogDrawMgr");
    });
    const std::string hugeWide = Bytes([](CArchive& ar) {
        ar << BYTE{0xFF} << WORD{0xFFFE} << BYTE{0xFF} << WORD{0xFFFF} << DWORD{0x7FFFFFFFu};
    });
    std::string hugeRecord = Frame("CxLogDrawMgr", ManagerRecord());
    PutU32(hugeRecord, 1 + 12 + 1 + 2, 0xFFFFFFFFu);
    std::string hugeCount = Frame("CxLogDrawMgr", ManagerRecord(), Frame("CVDisk", ""), {}, 0x0101);
    PutU32(hugeCount, hugeCount.size() - 4, 0xFFFFFFFFu);
    const std::string trailing = WritePlot(*std::make_unique<CxLogDrawMgr>(), PlotFileFormat::Binary) + "x";

    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    };
    const Case cases[] = {
        {"an empty file", "", "the data ends"},
        {"a class name longer than the file", hugeName, "runs past the end"},
        {"a Unicode text longer than the file", hugeWide, "runs past the end"},
        {"a record longer than the file", hugeRecord, "runs past the end"},
        {"more children than the file can hold", hugeCount, "children cannot fit"},
        {"an unknown class at the top", Frame("CxLogBogus", ""), "unknown class \"CxLogBogus\""},
        {"a node of another class at the top", Frame("CxLogTrack", RecordOf(*std::make_unique<CxLogTrack>())),
         "is a CxLogTrack, not a CxLogDrawMgr"},
        {"an unknown class below", PlotWithChild(Frame("CxLogBogus", fine)), "unknown class \"CxLogBogus\""},
        {"a record with bytes left over", PlotWithChild(Frame("CxLogCurve", leftOver)),
         "4 bytes that its class does not read"},
        {"a record cut short", PlotWithChild(Frame("CxLogCurve", fine.substr(0, 40))), "the data ends"},
        {"text that is not code page 936", PlotWithChild(Frame("CxLogCurve", badText)),
         "not valid code page 936"},
        {"a colour map with more pegs than bytes", PlotWithChild(Frame("CxLogCurve", manyPegs)),
         "a colour map of"},
        {"a brush style that does not exist", PlotWithChild(Frame("CxLogCurve", badStyle)), "brush style 9"},
        {"a brush tile too large", PlotWithChild(Frame("CxLogCurve", bigTile)), "300 x 300"},
        {"storage that nothing reads", PlotWithChild(Frame("CxLogCurve", fine, "xyz")),
         "storage has 3 bytes"},
        // a curve holds nodes of any class, so a nest can grow below it
        {"nodes nested too deep", PlotWithChild(Frame("CxLogCurve", fine, "", {deep})),
         "nested more than 64 deep"},
        {"bytes after the plot", trailing, "1 bytes follow the plot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectDamage(c.bytes, PlotFileFormat::Binary, c.says);
    }
}

// The cuts are three characters apart and stop before the root's closing tag, so the root element
// is never complete. Here the message must name the file, where the binary form gives an offset.
TEST(DamagedXmlPlot, CutAnywhereIsAnErrorAndThePlotStays)
{
    CxLogDrawMgr source;
    BuildSamplePlot(source);
    const std::string whole = WritePlot(source, PlotFileFormat::Xml);
    const size_t end = whole.rfind("</node>");
    Target target;
    for (size_t n = 0; n < end; n += 3) {
        try {
            ReadPlot(std::string_view(whole).substr(0, n), PlotFileFormat::Xml, target.plot, "cut.xml");
            ADD_FAILURE() << "cut at " << n << " read without an error";
        } catch (const CArchiveException& e) {
            ASSERT_NE(std::string(e.what()).find("cut.xml"), std::string::npos) << e.what();
        }
    }
    target.ExpectUnchanged();
}

// The result is the smallest plot that reaches the values under test, because a manager without
// its "tracks" disk is refused as well. The title text goes directly under the manager, the track
// content into its one track.
std::string Wrap(const std::string& trackContent, const std::string& title = "")
{
    return "<node class=\"CxLogDrawMgr\">" + title + "<node class=\"CVDisk\" name=\"tracks\"><children>" +
           "<node class=\"CxLogTrack\">" + trackContent + "</node></children></node></node>";
}

TEST(DamagedXmlPlot, MalformedOrHostileDocumentsAreNamedErrors)
{
    std::string deep = "<node class=\"CVDFile\" />";
    for (int i = 0; i < 80; ++i)
        deep = "<node class=\"CVDFile\"><children>" + deep + "</children></node>";
    const std::string curve = "<children><node class=\"CxLogCurve\" name=\"GR\">";
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {"no document", "", "not well-formed XML"},
        {"text that is not XML", "GR CALI SP", "not well-formed XML"},
        {"an element left open", "<node class=\"CxLogDrawMgr\">\n<rect>1,2,3,4</rect>\n", "(line "},
        {"mismatched tags", "<node class=\"CxLogDrawMgr\"></edon>", "not well-formed XML"},
        {"no node element", "<plot />", "no <node> element"},
        {"a node without a class", "<node />", "has no class"},
        {"an unknown class", "<node class=\"CxLogBogus\" />", "unknown class \"CxLogBogus\""},
        {"a node of another class", "<node class=\"CxLogTrack\" />", "is a CxLogTrack, not a CxLogDrawMgr"},
        {"no tracks disk", "<node class=\"CxLogDrawMgr\" />", "no <node> element for the CVDisk \"tracks\""},
        {"a height that is no number", Wrap("", "<title height=\"twenty\" />"),
         "\"height\" of <title> holds \"twenty\""},
        {"a rectangle of three numbers", Wrap("", "<rect>1,2,3</rect>"), "<rect> holds \"1,2,3\""},
        {"a flag that is no flag", Wrap("<client drawGrid=\"maybe\" />"), "not true or false"},
        {"a short out of range", Wrap("<client valueScaleNum=\"70000\" />"), "16 bits"},
        {"a colour out of range", Wrap(curve + "<header fontColor=\"0x1FFFFFFFF\" /></node></children>"),
         "unsigned 32-bit"},
        {"a font that is no font", Wrap(curve + "<header font=\"big\" /></node></children>"), "not a font"},
        {"a version out of range", "<node class=\"CxLogDrawMgr\" version=\"70000\" />",
         "not a 16-bit number"},
        {"an unknown child class", Wrap("<children><node class=\"CxLogBogus\" /></children>"),
         "unknown class \"CxLogBogus\""},
        {"a brush style that does not exist", Wrap(curve + "<brush style=\"plaid\" /></node></children>"),
         "\"plaid\""},
        {"brush bits that are not bits",
         Wrap(curve + "<brush width=\"2\" height=\"1\" bits=\"12\" /></node></children>"),
         "other than 0 and 1"},
        {"a colour map preset that does not exist",
         Wrap(curve +
              "<fill bfill=\"true\" /><colormap><preset name=\"Plaid\" /></colormap></node></children>"),
         "\"Plaid\""},
        {"nodes nested too deep", Wrap(curve + "<children>" + deep + "</children></node></children>"),
         "nested more than 64 deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectDamage(c.text, PlotFileFormat::Xml, c.says);
    }
}

// A stored rectangle the layout could not add to without passing the range
// of an int is refused, in either form, naming the field and its values.
TEST(DamagedPlot, RectanglesBeyondWhatAPlotCanHoldAreRefused)
{
    struct Case {
        const char* what;
        std::function<void(CxLogDrawMgr&)> damage;
        const char* says;
    };
    const auto track = [](CxLogDrawMgr& m) { return m.GetTrack(0); };
    const auto curve = [](CxLogDrawMgr& m) { return CurveAt(m, 0, 0); };
    const Case cases[] = {
        {"a track header of the whole int range",
         [&](CxLogDrawMgr& m) { track(m)->m_rcHead = CRect(0, 0, 2147483647, 2147483647); },
         "header rect (0, 0, 2147483647, 2147483647): a coordinate beyond what a plot can hold"},
        {"a track wider than a plot", [&](CxLogDrawMgr& m) { track(m)->m_rcHead = CRect(0, 0, 5000000, 30); },
         "header rect (0, 0, 5000000, 30): wider or taller than a plot can hold"},
        {"a curve stripe taller than a plot",
         [&](CxLogDrawMgr& m) { curve(m)->m_rcHead = CRect(0, -3000000, 100, 0); },
         "header rect (0, -3000000, 100, 0): wider or taller"},
        {"a track client far off",
         [&](CxLogDrawMgr& m) { track(m)->m_rcClient = CRect(0, 0, 100, -2147483647); },
         "client rect (0, 0, 100, -2147483647)"},
        {"a plot far off", [](CxLogDrawMgr& m) { m.m_rect = CRect(-2147483647, 0, 0, 0); }, "plot rect"},
    };
    for (const Case& c : cases) {
        for (PlotFileFormat form : {PlotFileFormat::Binary, PlotFileFormat::Xml}) {
            SCOPED_TRACE(std::string(c.what) + (form == PlotFileFormat::Xml ? " (XML)" : " (binary)"));
            CxLogDrawMgr plot;
            BuildSamplePlot(plot);
            ASSERT_GT(plot.GetTrackCount(), 0);
            ASSERT_GT(plot.GetTrack(0)->GetFileCount(), 0);
            c.damage(plot);
            ExpectDamage(WritePlot(plot, form), form, c.says);
        }
    }
}

/// The four bytes at at, least significant first.
std::uint32_t GetU32(const std::string& b, size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(b.at(at + static_cast<size_t>(i)));
    return v;
}

/// Stored plot bytes with the nth node (from 1) of class from stored as one
/// of class to. The binary frames stay whole: every node below the top one
/// lies in the top node's storage, whose length is set to fit.
std::string SwapClass(std::string bytes, PlotFileFormat form, const std::string& from, int nth,
                      const std::string& to)
{
    const auto stored = [form](const std::string& cls) {
        return form == PlotFileFormat::Xml ? "class=\"" + cls + "\"" : static_cast<char>(cls.size()) + cls;
    };
    const std::string was = stored(from);
    const std::string now = stored(to);
    size_t at = 0;
    for (int i = 0; i < nth && at != std::string::npos; ++i)
        at = bytes.find(was, i == 0 ? 0 : at + 1);
    EXPECT_NE(at, std::string::npos) << "no node " << nth << " of class " << from;
    if (at == std::string::npos) return bytes;
    bytes.replace(at, was.size(), now);
    if (form == PlotFileFormat::Binary) {
        // the top frame: class, name, version, the record, then the storage's length
        size_t p = 1 + static_cast<unsigned char>(bytes[0]);
        p += 1 + static_cast<unsigned char>(bytes[p]) + 2;
        p += 4 + GetU32(bytes, p);
        PutU32(bytes, p, static_cast<std::uint32_t>(GetU32(bytes, p) + now.size() - was.size()));
    }
    return bytes;
}

// The program takes a plot's tracks as tracks and their children, and a
// curve set's members, as curves: a stored node of another class in such a
// place is refused where it is read, naming the file, the node's path, the
// class found and the class expected, so that no node is ever taken for a
// class it is not.
TEST(MistypedPlot, ANodeOfAClassItsContainerCannotHoldIsRefused)
{
    struct Case {
        bool curveSet;
        const char* from;
        int nth;
        const char* to;
        const char* path;
        const char* expected;
    };
    // the sample plot: tracks/#1 holds GR, CALI and the depth track MD; tracks/#2 is empty
    const Case cases[] = {
        {false, "CxLogTrack", 2, "CVDFile", "tracks/#2", "CxLogTrack"},
        {false, "CxLogTrack", 1, "CVDisk", "tracks/#1", "CxLogTrack"},
        {false, "CxLogTrack", 2, "CxLogCurve", "tracks/#2", "CxLogTrack"},
        {false, "CxLogTrack", 2, "CxLogDepth", "tracks/#2", "CxLogTrack"},
        {false, "CxLogTrack", 2, "CWellLog", "tracks/#2", "CxLogTrack"},
        {false, "CxLogTrack", 1, "CxLogDrawMgr2", "tracks/#1", "CxLogTrack"},
        {false, "CxLogCurve", 1, "CxLogTrack", "tracks/#1/GR#1", "CxLogCurve"},
        {false, "CxLogCurve", 2, "CVDFile", "tracks/#1/CALI#2", "CxLogCurve"},
        {false, "CxLogDepth", 1, "CWellLog", "tracks/#1/MD#3", "CxLogCurve"},
        {false, "CxLogDepth", 1, "CxLogDrawMgr", "tracks/#1/MD#3", "CxLogCurve"},
        {true, "CxLogCurve", 1, "CxLogTrack", "CurveSet/GR#1", "CxLogCurve"},
        {true, "CxLogCurve", 2, "CWellLog", "CurveSet/CALI#2", "CxLogCurve"},
        {true, "CxLogDepth", 1, "CVDisk", "CurveSet/MD#3", "CxLogCurve"},
    };
    for (const Case& c : cases) {
        for (PlotFileFormat form : {PlotFileFormat::Xml, PlotFileFormat::Binary}) {
            SCOPED_TRACE(std::string(c.to) + " for " + c.from + " " + std::to_string(c.nth) +
                         (c.curveSet ? " in a curve set" : "") +
                         (form == PlotFileFormat::Xml ? " (XML)" : " (binary)"));
            CxLogDrawMgr plot;
            CxLogDrawMgr2 set;
            BuildSamplePlot(plot);
            BuildSampleCurveSet(set);
            CVDFile& top = c.curveSet ? static_cast<CVDFile&>(set) : plot;
            const std::string bytes = SwapClass(WriteAnyPlot(top, form), form, c.from, c.nth, c.to);
            try {
                ReadAnyPlot(bytes, form, "mistyped.tplt");
                ADD_FAILURE() << "read without an error";
            } catch (const CArchiveException& e) {
                EXPECT_EQ(e.m_cause, CArchiveException::badClass) << e.what();
                const std::string says = std::string("the node \"") + c.path + "\" is of class \"" + c.to +
                                         "\" where a \"" + c.expected + "\" is expected";
                EXPECT_EQ(std::string(e.what()).rfind("mistyped.tplt (", 0), 0u) << e.what();
                EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << e.what();
            }
        }
    }
}

} // namespace
