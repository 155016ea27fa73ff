// The program's own layout of a log: which curve goes where, on what scale
// and in what colour, and the plot it builds through the plug-in.
#include "TestSupport.h"

#include "app/AutoLayout.h"
#include "app/CommandLine.h"
#include "app/ViewOpener.h"
#include "app/WellDocument.h"

#include "host/welllog/CWellLog.h"
#include "plot/CxLogCurve.h"
#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogTrack.h"
#include "view/CVornView.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// An input column described by its two extremes, which Fill turns into its only samples.
struct Column {
    const char* name;
    const char* unit;
    float lo; ///< the column's samples run from lo to hi
    float hi;
};

// Makes a table of two rows. Each starts with three fixed values, 1000, 1000, 0 and then 1001,
// 1001, 0, and goes on with one value per named column: lo in the first row, hi in the second.
// With a single column a row has four values and the table eight.
void Fill(CWellLog& log, const std::vector<Column>& columns)
{
    WellLogData data;
    for (const Column& c : columns)
        data.columns.push_back({c.name, c.unit, ""});
    for (int r = 0; r < 2; ++r) {
        for (float v : {1000.0f + r, 1000.0f + r, 0.0f})
            data.table.push_back(v);
        for (const Column& c : columns)
            data.table.push_back(r == 0 ? c.lo : c.hi);
    }
    // Has to agree with the two passes of the loop above, which wrote the values row by row.
    data.rowCount = 2;
    log.SetTable(std::move(data));
}

struct Planned {
    const char* name;
    LayoutTrack track;
    float left;
    float right;
    COLORREF color;
    int style;
};

// Red goes into the low byte, as COLORREF has it: Rgb(0, 140, 0) is 0x008C00.
constexpr COLORREF Rgb(int r, int g, int b)
{
    return static_cast<COLORREF>(r | (g << 8) | (b << 16));
}

// The columns come in another order than the plans, so comparing by index checks the sorting as
// well: main curves, resistivity, porosity, then the rest. The lower-case dt and the suffixed
// RHOB:1 must still be recognised.
TEST(AutoLayoutPlan, FamiliesByMnemonicWithTheirScalesAndColours)
{
    CWellLog log;
    Fill(log, {{"XYZ", "", 5.03f, 148.3f},
               {"TWT", "MS", 1363.6f, 2100.4f},
               {"dt", "US/F", 60, 120},
               {"GR", "GAPI", 10, 140},
               {"SP", "MV", -40, -10},
               {"CALI", "IN", 8, 12},
               {"ILD", "OHMM", 1, 50},
               {"SFLU", "OHMM", 1, 50},
               {"ILM", "OHMM", 1, 50},
               {"RHOB:1", "G/C3", 2.1f, 2.6f},
               {"NPHI", "V/V", 0.05f, 0.4f},
               {"PEF", "B/E", 2, 5},
               {"SGR", "GAPI", 10, 140}});
    // Resistivity curves expect 0 for both ends, since their scale is set on the logarithmic track
    // and not on the curve. Pairs such as 140 and 40 run backwards, with the larger value on the
    // left.
    const Planned expected[] = {
        {"GR", LayoutTrack::Main, 0, 150, Rgb(0, 140, 0), PS_SOLID},
        // a second gamma ray is told apart by its dashes
        {"SGR", LayoutTrack::Main, 0, 150, Rgb(0, 140, 0), PS_DASH},
        {"SP", LayoutTrack::Main, -100, 0, Rgb(0, 0, 255), PS_SOLID},
        {"CALI", LayoutTrack::Main, 6, 16, Rgb(0, 0, 0), PS_DASH},
        {"ILD", LayoutTrack::Resistivity, 0, 0, Rgb(220, 0, 0), PS_SOLID},
        {"ILM", LayoutTrack::Resistivity, 0, 0, Rgb(255, 128, 0), PS_SOLID},
        {"SFLU", LayoutTrack::Resistivity, 0, 0, Rgb(0, 0, 255), PS_DASH},
        {"RHOB:1", LayoutTrack::Porosity, 1.95f, 2.95f, Rgb(220, 0, 0), PS_SOLID},
        {"NPHI", LayoutTrack::Porosity, 0.45f, -0.15f, Rgb(0, 0, 255), PS_DASH},
        {"dt", LayoutTrack::Porosity, 140, 40, Rgb(200, 0, 200), PS_SOLID},
        {"PEF", LayoutTrack::Porosity, 0, 10, Rgb(0, 0, 0), PS_DASHDOT},
        // the rest, on the rounding of its data range; the time channel is left out
        {"XYZ", LayoutTrack::Other, 5.03f, 149, Rgb(0, 0, 160), PS_SOLID},
    };
    // The argument true plans by depth, which drops TWT: thirteen columns go in and twelve plans
    // come out.
    const std::vector<CurvePlan> plans = PlanAutoLayout(log, true);
    // Fatal on a mismatch, because the loop below indexes expected by the number of plans.
    ASSERT_EQ(plans.size(), std::size(expected));
    for (size_t i = 0; i < plans.size(); ++i) {
        const Planned& e = expected[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(plans[i].name, e.name);
        EXPECT_EQ(plans[i].track, e.track);
        EXPECT_FLOAT_EQ(plans[i].left, e.left);
        EXPECT_FLOAT_EQ(plans[i].right, e.right);
        EXPECT_EQ(plans[i].pen.color, e.color);
        EXPECT_EQ(plans[i].pen.style, e.style);
    }
}

// Each log holds a single column, so nothing but its own name, unit and samples can decide the
// scale. Where the unit is empty, the size of the samples has to tell fractions from percent and
// g/cm3 from kg/m3.
TEST(AutoLayoutPlan, UnitsAndDataChooseBetweenTheFamilysScales)
{
    struct Case {
        Column column;
        float left;
        float right;
    };
    // The sonic scale in US/M is the 140 to 40 of US/F times 3.2808: 459.3 and 131.2, which become
    // 460 and 130 at two significant digits. An SP of 20 to 60 has its middle at 40, hence -10 to
    // 90; one of -190 to 10 is wider than 100 mV and keeps its own range.
    const Case cases[] = {
        {{"NPHI", "%", 5, 35}, 45, -15},
        {{"TNPH", "", 5, 35}, 45, -15}, // no unit, but no fraction reaches 1.5
        {{"DT", "US/M", 200, 400}, 460, 130},
        {{"RHOB", "KG/M3", 2100, 2600}, 1950, 2950},
        {{"RHOB", "K/M3", 2100, 2600}, 1950, 2950},
        {{"DEN", "", 2100, 2600}, 1950, 2950}, // no unit, but no g/cm3 reaches 100
        {{"RHOB", "G/C3", 2.1f, 2.6f}, 1.95f, 2.95f},
        // an SP that lies off -100 ... 0 gets 100 mV round its middle
        {{"SP", "MV", 20, 60}, -10, 90},
        {{"SP", "MV", -190, 10}, -190, 10},
    };
    for (const Case& c : cases) {
        // A fresh log for each case keeps a column or range of the case before out of the plan.
        CWellLog log;
        Fill(log, {c.column});
        const std::vector<CurvePlan> plans = PlanAutoLayout(log, true);
        ASSERT_EQ(plans.size(), 1u);
        EXPECT_FLOAT_EQ(plans[0].left, c.left) << c.column.name << " " << c.column.unit;
        EXPECT_FLOAT_EQ(plans[0].right, c.right) << c.column.name << " " << c.column.unit;
    }
}

TEST(AutoLayoutPlan, ByTimeTheTimeChannelIsACurveAndAnEmptyColumnStillShows)
{
    CWellLog log;
    Fill(log, {{"TWT", "MS", 1000, 1200}});
    // Fatal, because the next check reads element 0.
    ASSERT_EQ(PlanAutoLayout(log, false).size(), 1u);
    EXPECT_EQ(PlanAutoLayout(log, false)[0].track, LayoutTrack::Other);
    EXPECT_TRUE(PlanAutoLayout(log, true).empty());

    // Both samples are null, so there is no range to round, and the plan falls back to exactly 0
    // to 1. The new table replaces the one with TWT.
    Fill(log, {{"ODD", "", LOG_NULL_VALUE, LOG_NULL_VALUE}});
    const std::vector<CurvePlan> plans = PlanAutoLayout(log, true);
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(plans[0].left, 0.0f);
    EXPECT_EQ(plans[0].right, 1.0f);
}

TEST(AutoLayoutBuild, OnlyATrackManagerWithALogIsLaidOut)
{
    std::string error;
    EXPECT_FALSE(BuildAutoLayout(nullptr, error));
    CVDFile plain;
    // A plain node is refused by its type, with a text for the user, and AsTrackManager answers
    // null for the same node.
    EXPECT_FALSE(BuildAutoLayout(&plain, error));
    EXPECT_EQ(error, "the plot is not a track plot");
    EXPECT_EQ(AsTrackManager(&plain), nullptr);
}

// ---- through the plug-in ----

/// The names of a track's children and whether they are curves or depth tracks.
std::vector<std::string> Children(CVDFile* track)
{
    std::vector<std::string> names;
    for (int i = 0; i < track->GetFileCount(); ++i) {
        CVDFile* child = track->GetFileAt(i);
        // The class name decides because a depth track is a CxLogCurve too, so a cast to that type
        // would not tell the two apart.
        const bool depth = std::strcmp(child->GetClass()->GetName(), "CxLogDepth") == 0;
        names.push_back(depth ? std::string("depth") : std::string(child->GetName()));
    }
    return names;
}

class AutoLayoutView : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so the tests may use doc and view
    // without checking them. The plug-in has to be loaded first, as opening the view takes its
    // plot files.
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(EnsurePluginLoaded(error)) << error.toStdString();
        doc = WellDocument::Load(ExamplePath(), error);
        ASSERT_TRUE(doc) << error.toStdString();
        view = OpenPlotView(*doc, LoadedPlotFiles(), notes, error);
        ASSERT_TRUE(view) << error.toStdString();
        options.input = ExamplePath();
        options.layout = Layout::Auto;
    }
    // Asks the view afresh at each call, so it follows a plot node that ApplyViewOptions may have
    // replaced.
    CxLogDrawMgr* Manager() { return AsTrackManager(view->GetPlotNode()); }
    // The cast is unchecked: the index must be below the track count, which the tests assert where
    // the layout decides it.
    CxLogTrack* Track(int i) { return static_cast<CxLogTrack*>(Manager()->m_tracks.GetFileAt(i)); }

    // Members are destroyed in reverse order, so the view goes before the document it was opened
    // on.
    std::unique_ptr<WellDocument> doc;
    std::unique_ptr<CVornView> view;
    Options options;
    OpenNotes notes;
};

TEST_F(AutoLayoutView, TheExampleGetsFourTracksWithTheDepthScaleSecond)
{
    // Taken before the layout is applied, to show at the end that the view was resized.
    const CSize before = view->GetTotalSize();
    QString error;
    ASSERT_TRUE(ApplyViewOptions(*view, options, LoadedPlotFiles(), notes, error)) << error.toStdString();
    CxLogDrawMgr* mgr = Manager();
    ASSERT_NE(mgr, nullptr);
    EXPECT_STREQ(mgr->m_strTitle, "KESTREL-1");
    ASSERT_EQ(mgr->m_tracks.GetFileCount(), 4);
    using Names = std::vector<std::string>;
    EXPECT_EQ(Children(Track(0)), (Names{"GR", "SP", "CALI"}));
    EXPECT_EQ(Children(Track(1)), (Names{"depth"}));
    EXPECT_EQ(Children(Track(2)), (Names{"ILD", "ILM", "SFLU"}));
    EXPECT_EQ(Children(Track(3)), (Names{"RHOB", "NPHI", "DT", "PEF"}));

    const int widths[] = {180, 60, 180, 180};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Track(i)->m_rcHead.Width(), widths[i]) << i;
    EXPECT_TRUE(Track(2)->m_bDrawLogScale);
    EXPECT_EQ(Track(2)->m_fLog10LeftScale, 0.2f);
    EXPECT_EQ(Track(2)->m_fLog10RightScale, 2000.0f);
    EXPECT_FALSE(Track(0)->m_bDrawLogScale);
    // the depth title runs the full head high
    EXPECT_EQ(static_cast<CxLogCurve*>(Track(1)->GetFileAt(0))->m_rcHead, Track(1)->m_rcHead);
    EXPECT_NE(view->GetTotalSize(), before) << "the view was not sized to the new plot";
}

TEST_F(AutoLayoutView, GammaRayIsShadedFromTheLeftAndDensityAgainstNeutron)
{
    QString error;
    ASSERT_TRUE(ApplyViewOptions(*view, options, LoadedPlotFiles(), notes, error)) << error.toStdString();
    ASSERT_EQ(Manager()->m_tracks.GetFileCount(), 4);
    // Fits the depth track as well as curves, but checks neither index nor type, so the count of
    // tracks is asserted first.
    auto curve = [&](int track, int i) { return static_cast<CxLogCurve*>(Track(track)->GetFileAt(i)); };

    CxLogCurve* gr = curve(0, 0);
    ASSERT_STREQ(gr->GetName(), "GR");
    EXPECT_TRUE(gr->m_bFill);
    EXPECT_FALSE(gr->m_bPattern);
    EXPECT_STREQ(gr->m_strFillCurve, "@Left");
    // A freshly initialised map serves as the reference: the number of pegs and the colours at
    // both ends must agree with it.
    CColorMap sandShale;
    sandShale.InitPegs(CColorMap::SandShale);
    EXPECT_EQ(gr->m_colorMap.Pegs().size(), sandShale.Pegs().size());
    EXPECT_EQ(gr->m_colorMap.GetRGB(0.0), sandShale.GetRGB(0.0));
    EXPECT_EQ(gr->m_colorMap.GetRGB(1.0), sandShale.GetRGB(1.0));

    // the density is drawn first, so it carries the fill against the neutron
    CxLogCurve* rhob = curve(3, 0);
    ASSERT_STREQ(rhob->GetName(), "RHOB");
    EXPECT_TRUE(rhob->m_bFill);
    EXPECT_STREQ(rhob->m_strFillCurve, "NPHI");
    // Only one curve of the density and neutron pair carries the fill, so the neutron has none of
    // its own.
    for (int i : {1, 2, 3})
        EXPECT_FALSE(curve(3, i)->m_bFill) << curve(3, i)->GetName();
    for (int i : {1, 2})
        EXPECT_FALSE(curve(0, i)->m_bFill) << curve(0, i)->GetName();
}

TEST_F(AutoLayoutView, ScaleAndHeightSetTheDepthScale)
{
    QString error;
    options.scale = 132.3;
    ASSERT_TRUE(ApplyViewOptions(*view, options, LoadedPlotFiles(), notes, error)) << error.toStdString();
    EXPECT_EQ(Manager()->m_fScale, 132.3f);
    // at 1:500 the 5 m lines are far enough apart, the 1 m lines not
    EXPECT_FALSE(Track(0)->m_bDrawLine1);
    EXPECT_TRUE(Track(0)->m_bDrawLine2);
    EXPECT_TRUE(Track(0)->m_bDrawLine3);

    // A scale of 0 leaves the depth scale to the height. With Layout::None the tracks built by the
    // first call stay, and only their size changes.
    options.scale = 0;
    options.height = 2000;
    options.layout = Layout::None;
    ASSERT_TRUE(ApplyViewOptions(*view, options, LoadedPlotFiles(), notes, error)) << error.toStdString();
    // The tolerance of one unit allows for rounding to whole coordinates.
    EXPECT_NEAR(Track(0)->m_rcClient.Height(), 2000, 1);
    EXPECT_EQ(view->GetTotalSize().cy, Track(0)->m_rcClient.bottom + 30) << "sized with its margin";
}

} // namespace
