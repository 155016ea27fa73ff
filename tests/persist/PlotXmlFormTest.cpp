// The XML vocabulary: which elements and attributes each class writes, in
// which order, and how reading treats what is missing.
#include "PlotSamples.h"

#include "persist/PlotFile.h"

#include "host/archive/CXmlArchive.h"
#include "host/archive/NodeArchive.h"

#include <pugixml.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Writes the plot as XML once, at construction, so later changes to the plot don't appear. The
// nodes handed out are handles into doc and are valid only while this object lives.
struct Doc {
    explicit Doc(CxLogDrawMgr& plot) : text(WritePlot(plot, PlotFileFormat::Xml))
    {
        // EXPECT rather than ASSERT, because gtest's fatal assertions return from the function and
        // can't be used in a constructor.
        EXPECT_TRUE(doc.load_string(text.c_str())) << text;
    }
    /// The <node> element of a node's name.
    pugi::xml_node Node(const char* name) const
    {
        // The search is depth first and returns the first match, so a name should be unique in the
        // plot. Without a match the node is empty, and asking it for children or attributes gives
        // empty results, not a crash.
        return doc.find_node([&](pugi::xml_node n) {
            return std::string(n.name()) == "node" && std::string(n.attribute("name").value()) == name;
        });
    }
    std::string text;
    pugi::xml_document doc;
};

// Lists direct children only, in document order and with repeats kept; text and comments are
// skipped.
Names Elements(pugi::xml_node node)
{
    Names out;
    for (pugi::xml_node c : node.children())
        if (c.type() == pugi::node_element) out.push_back(c.name());
    return out;
}

// Order is kept, so comparing the list with an expected one catches a moved attribute as well as
// an extra or lost one.
Names Attributes(pugi::xml_node element)
{
    Names out;
    for (pugi::xml_attribute a : element.attributes())
        out.push_back(a.name());
    return out;
}

TEST(XmlForm, EachClassWritesItsElementsAndAttributesInTheOrderOfItsTable)
{
    CxLogDrawMgr plot;
    BuildSamplePlot(plot);
    const Doc d(plot);
    const pugi::xml_node mgr = d.doc.child("node");
    EXPECT_EQ(Elements(mgr), (Names{"rect", "title", "grid", "node"}));
    EXPECT_EQ(Attributes(mgr.child("title")),
              (Names{"name", "height", "font", "color", "drawTitle", "fillHead"}));
    EXPECT_EQ(Attributes(mgr.child("grid")), (Names{"scale", "grid1", "grid2", "grid3", "startPlotDepth",
                                                    "endPlotDepth", "drawBound", "drawGrid"}));
    EXPECT_STREQ(mgr.child("node").attribute("name").value(), "tracks");

    // child() returns the first match, so this is the sample's first track; the path runs through
    // the "tracks" disk and its children element.
    const pugi::xml_node track = mgr.child("node").child("children").child("node");
    EXPECT_EQ(Elements(track), (Names{"header", "client", "children"}));
    EXPECT_EQ(Attributes(track.child("header")), (Names{"rect", "drawHead"}));
    EXPECT_EQ(Attributes(track.child("client")),
              (Names{"rect", "valueScaleNum", "Log10LeftScale", "Log10RightScale", "drawLogScale",
                     "drawLine1", "drawLine2", "drawLine3", "drawScaleLine", "drawBound", "drawGrid"}));

    const pugi::xml_node gr = d.Node("GR");
    // pen and brush follow the specified elements, so a plot kept as XML keeps its line styles
    EXPECT_EQ(Elements(gr), (Names{"header", "curve", "scale", "fill", "colormap", "pen", "brush"}));
    EXPECT_EQ(Attributes(gr.child("header")),
              (Names{"rect", "client", "alias", "unit", "fontColor", "font"}));
    // nullData is present only because the sample gives GR a null value other than the default.
    EXPECT_EQ(Attributes(gr.child("curve")), (Names{"nullData", "bcut"}));
    EXPECT_EQ(Attributes(gr.child("scale")), (Names{"right", "reft", "color", "font"}));
    // The attribute that carries m_fLeft is spelled "reft" in the XML; the sample's GR holds -0.5
    // there.
    EXPECT_STREQ(gr.child("scale").attribute("reft").value(), "-0.5");
    EXPECT_EQ(Attributes(gr.child("fill")), (Names{"bfill", "curve", "bpattern"}));

    EXPECT_EQ(Elements(d.Node("MD")), (Names{"header", "type"}));
    EXPECT_EQ(Attributes(d.Node("MD").child("type")), (Names{"bdepth", "btime", "textloc"}));
}

// Two curves that differ only in the null value: one untouched, one set to -999.25. Both are
// checked in the text and again after reading back.
TEST(XmlForm, TheNullValueIsLeftOutAtItsDefaultAndKeptOtherwise)
{
    CxLogDrawMgr plot;
    CxLogTrack* t = plot.NewTrack(nullptr);
    t->CreateFileA("DEFAULT", nullptr, CxLogCurve::classCxLogCurve);
    auto* set = dynamic_cast<CxLogCurve*>(t->CreateFileA("SET", nullptr, CxLogCurve::classCxLogCurve));
    set->m_fNullData = -999.25f;
    const Doc d(plot);
    EXPECT_EQ(Attributes(d.Node("DEFAULT").child("curve")), Names{"bcut"});
    EXPECT_STREQ(d.Node("SET").child("curve").attribute("nullData").value(), "-999.25");

    CxLogDrawMgr copy;
    ReadPlot(d.text, PlotFileFormat::Xml, copy);
    // With the attribute missing, the copy keeps the null value a new curve starts with, which
    // IsLogNull must recognise.
    EXPECT_TRUE(IsLogNull(CurveAt(copy, 0, 0)->m_fNullData));
    // Exact comparison is fine here, since -999.25 has an exact binary value.
    EXPECT_EQ(CurveAt(copy, 0, 1)->m_fNullData, -999.25f);
}

TEST(XmlForm, ADepthTrackWritesOnlyItsHeaderAndTypeWhateverItsFill)
{
    CxLogDrawMgr plot;
    auto* depth = dynamic_cast<CxLogDepth*>(
        plot.NewTrack(nullptr)->CreateFileA("D", nullptr, CxLogDepth::classCxLogDepth));
    // With this pair of switches a plain curve would write its colour map, so the depth track has
    // the strongest reason to write more than its two elements.
    depth->m_bFill = true;
    depth->m_bPattern = false;
    const Doc d(plot);
    EXPECT_EQ(Elements(d.Node("D")), (Names{"header", "type"}));
}

TEST(XmlForm, TheColourMapIsWrittenOnlyForAColourFillOneLevelDeeper)
{
    struct Case {
        bool fill, pattern, colormap;
    };
    // Covers the four combinations of the two switches; only fill without pattern expects the
    // element.
    for (const Case& c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false},
                          Case{false, true, false}}) {
        SCOPED_TRACE("fill " + std::to_string(c.fill) + " pattern " + std::to_string(c.pattern));
        CxLogDrawMgr plot;
        auto* curve = dynamic_cast<CxLogCurve*>(
            plot.NewTrack(nullptr)->CreateFileA("C", nullptr, CxLogCurve::classCxLogCurve));
        curve->m_bFill = c.fill;
        curve->m_bPattern = c.pattern;
        // Set in all four cases. In the three that don't write it, the copy must end up with a new
        // curve's map and not this one.
        curve->m_colorMap.InitPegs(CColorMap::Rainbow);
        const Doc d(plot);
        const pugi::xml_node map = d.Node("C").child("colormap");
        ASSERT_EQ(static_cast<bool>(map), c.colormap);
        CxLogDrawMgr copy;
        ReadPlot(d.text, PlotFileFormat::Xml, copy);
        // without the element the map keeps the one a new curve has
        EXPECT_TRUE(CurveAt(copy, 0, 0)->m_colorMap ==
                    (c.colormap ? curve->m_colorMap : CxLogCurve().m_colorMap));
        // Without the element the list below would be empty, and front() must not be called on an
        // empty vector.
        if (!map) continue;
        const Names inside = Elements(map);
        EXPECT_EQ(inside.front(), "range");
        EXPECT_EQ(static_cast<size_t>(std::count(inside.begin(), inside.end(), "peg")),
                  curve->m_colorMap.Pegs().size());
        // printed one indentation step deeper than the curve's own elements
        const size_t fill = d.text.find("<fill");
        const size_t peg = d.text.find("<peg");
        // Counts the characters between the preceding line break and the tag: a break at 100 and a
        // tag at 105 give 4. The plot has a single curve, so the first <fill and <peg in the text
        // are its own.
        const auto indent = [&](size_t at) { return at - d.text.rfind('\n', at) - 1; };
        // One step is two characters, so a <fill> indented by 10 needs its <peg> at 12.
        EXPECT_EQ(indent(peg), indent(fill) + 2);
    }
}

TEST(XmlForm, MissingElementsAndAttributesKeepWhatTheFieldsHeld)
{
    // Written by hand to leave out parts the writer would produce: the first track has no client
    // element, and the second has a client with one attribute.
    const char* text = R"(<node class="CxLogDrawMgr">
        <title name="only the name" />
        <node class="CVDisk" name="tracks"><children>
          <node class="CxLogTrack"><header drawHead="false" /></node>
          <node class="CxLogTrack">
            <client valueScaleNum="9" />
            <children><node class="CxLogCurve" name="GR"><fill bfill="true" /></node></children>
          </node>
        </children></node>
      </node>)";
    CxLogDrawMgr plot;
    // Set before reading, so that a reader which resets the manager first would be noticed.
    plot.m_nTitleHeight = 55;
    plot.m_rect = CRect(1, 2, 3, 4);
    ReadPlot(text, PlotFileFormat::Xml, plot);
    EXPECT_EQ(plot.m_strTitle, "only the name");
    EXPECT_EQ(plot.m_nTitleHeight, 55) << "a manager in use keeps what the data lacks";
    EXPECT_TRUE(plot.m_rect.EqualRect(CRect(1, 2, 3, 4)));

    ASSERT_EQ(plot.GetTrackCount(), 2);
    const CxLogTrack defaults;
    CxLogTrack* noClient = plot.GetTrack(0);
    EXPECT_FALSE(noClient->m_bDrawHead);
    // The track was created by the reader, so what its fields held are the values of a new track:
    // five divisions and the third line on.
    EXPECT_EQ(noClient->m_nValueScaleNum, 5);
    EXPECT_TRUE(noClient->m_bDrawLine3);
    EXPECT_TRUE(noClient->m_rcClient.EqualRect(defaults.m_rcClient));
    EXPECT_EQ(plot.GetTrack(1)->m_nValueScaleNum, 9);

    CxLogCurve* gr = CurveAt(plot, 1, 0);
    // A newly made curve is the yardstick for the fields the text doesn't mention.
    const CxLogCurve fresh;
    EXPECT_TRUE(gr->m_bFill);
    EXPECT_EQ(gr->m_fRight, fresh.m_fRight);
    EXPECT_TRUE(gr->m_colorMap == fresh.m_colorMap) << "no colormap element: the map stays";
    EXPECT_TRUE(gr->m_brush == fresh.m_brush);
}

TEST(XmlForm, TheRectangleWrittenAsRectIsReadBack)
{
    CxLogDrawMgr plot;
    // The negative edge checks that the sign survives the text form.
    plot.m_rect = CRect(-5, 7, 321, 654);
    const Doc d(plot);
    EXPECT_TRUE(d.doc.child("node").child("rect"));
    CxLogDrawMgr copy;
    ReadPlot(d.text, PlotFileFormat::Xml, copy);
    EXPECT_TRUE(copy.m_rect.EqualRect(plot.m_rect));
}

/// A track that notes the archive's indentation level when it is written.
class LevelSpyTrack : public CxLogTrack {
public:
    static CVDClassInfo sInfo;
    CVDClassInfo* GetClass() override { return &sInfo; }
    bool Serialize(CXmlArchive& ar) override
    {
        // Read before the base class writes, so this is the level the track was entered with.
        level = ar.GetHeaddSpace();
        return CxLogTrack::Serialize(ar);
    }
    // Stays at -1 if the track is never written, which the test below would then report.
    int level = -1;
};
// Registers the name, a factory and the base class. The base is given through a function, so its
// info is reached only when that function is called.
CVDClassInfo LevelSpyTrack::sInfo(
    "LevelSpyTrack", [] { return static_cast<CVDFile*>(new LevelSpyTrack); },
    [] { return &CxLogTrack::sClassInfo; });

TEST(XmlForm, TheManagerRaisesTheIndentationAroundItsTracksAndLowersItAfter)
{
    CxLogDrawMgr plot;
    // The plot takes ownership; the raw pointer stays usable because plot outlives the checks
    // below.
    auto* spy = static_cast<LevelSpyTrack*>(plot.m_tracks.AddFile(std::make_unique<LevelSpyTrack>()));
    CXmlArchive ar(CXmlArchive::store);
    // Starting at 3 and not at 0 shows that the levels are counted from the current one, 3 + 1 + 1
    // = 5, and that the old level is restored, not reset to zero.
    ar.SetHeaddSpace(3);
    ar << plot;
    // one step for the manager's tracks disk, one for the disk's children
    EXPECT_EQ(spy->level, 5);
    EXPECT_EQ(ar.GetHeaddSpace(), 3);
}

} // namespace
