// The automatic layout as the program reaches it: through the plug-in's entry
// point, on a view opened on a log, with the program's options.
#include "tests/app/TestSupport.h"

#include "app/cli/CommandLine.h"
#include "app/open/PlotFiles.h"
#include "app/open/ViewOpener.h"
#include "app/open/WellDocument.h"

#include "host/welllog/CWellLog.h"
#include "plot/CxLogCurve.h"
#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogTrack.h"
#include "view/CVornView.h"

#include "tests/plot/LogColumns.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// ---- through the plug-in ----

/// The names of a track's children and whether they are curves or depth tracks.
std::vector<std::string> Children(CVDFile* track)
{
    std::vector<std::string> names;
    for (int i = 0; i < track->GetFileCount(); ++i) {
        CVDFile* child = track->GetFileAt(i);
        const bool depth = std::strcmp(child->GetClass()->GetName(), "CxLogDepth") == 0;
        names.push_back(depth ? std::string("depth") : std::string(child->GetName()));
    }
    return names;
}

class AutoLayoutView : public ::testing::Test {
protected:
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
    CxLogDrawMgr* Manager() { return TracksOf(view.get()); }
    CxLogTrack* Track(int i) { return static_cast<CxLogTrack*>(Manager()->m_tracks.GetFileAt(i)); }

    std::unique_ptr<WellDocument> doc;
    std::unique_ptr<CVornView> view;
    Options options;
    OpenNotes notes;
};

TEST_F(AutoLayoutView, TheExampleGetsFiveTracksWithTheDepthScaleSecond)
{
    const CSize before = view->GetTotalSize();
    QString error;
    ASSERT_TRUE(ApplyViewOptions(*view, options, LoadedPlotFiles(), notes, error)) << error.toStdString();
    CxLogDrawMgr* mgr = Manager();
    ASSERT_NE(mgr, nullptr);
    EXPECT_STREQ(mgr->m_strTitle, "KESTREL-1");
    ASSERT_EQ(mgr->m_tracks.GetFileCount(), 5);
    using Names = std::vector<std::string>;
    EXPECT_EQ(Children(Track(0)), (Names{"GR", "SP", "CALI"}));
    EXPECT_EQ(Children(Track(1)), (Names{"depth"}));
    EXPECT_EQ(Children(Track(2)), (Names{"ILD", "ILM", "SFLU"}));
    EXPECT_EQ(Children(Track(3)), (Names{"RHOB", "NPHI"}));
    EXPECT_EQ(Children(Track(4)), (Names{"DT", "PEF"}));

    const int widths[] = {180, 60, 180, 180, 180};
    for (int i = 0; i < 5; ++i)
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
    ASSERT_EQ(Manager()->m_tracks.GetFileCount(), 5);
    auto curve = [&](int track, int i) { return static_cast<CxLogCurve*>(Track(track)->GetFileAt(i)); };

    CxLogCurve* gr = curve(0, 0);
    ASSERT_STREQ(gr->GetName(), "GR");
    EXPECT_TRUE(gr->m_bFill);
    EXPECT_FALSE(gr->m_bPattern);
    EXPECT_STREQ(gr->m_strFillCurve, "@Left");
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
    EXPECT_FALSE(curve(3, 1)->m_bFill) << curve(3, 1)->GetName();
    for (int i : {0, 1})
        EXPECT_FALSE(curve(4, i)->m_bFill) << curve(4, i)->GetName();
    for (int i : {1, 2})
        EXPECT_FALSE(curve(0, i)->m_bFill) << curve(0, i)->GetName();
}

TEST_F(AutoLayoutView, ScaleAndHeightSetTheDepthScale)
{
    QString error;
    options.scale = 132.3;
    ASSERT_TRUE(ApplyViewOptions(*view, options, LoadedPlotFiles(), notes, error)) << error.toStdString();
    EXPECT_EQ(Manager()->m_fScale, 132.3f);
    // 7.6 units to the metre: numbered lines every 10 m (76 units), the
    // 5 m and 1 m lines between them far enough apart to draw
    EXPECT_EQ(Manager()->m_fGrid3, 10.0f);
    EXPECT_EQ(Manager()->m_fGrid2, 5.0f);
    EXPECT_EQ(Manager()->m_fGrid1, 1.0f);
    EXPECT_TRUE(Track(0)->m_bDrawLine1);
    EXPECT_TRUE(Track(0)->m_bDrawLine2);
    EXPECT_TRUE(Track(0)->m_bDrawLine3);

    options.scale = 0;
    options.height = 2000;
    options.layout = Layout::None;
    ASSERT_TRUE(ApplyViewOptions(*view, options, LoadedPlotFiles(), notes, error)) << error.toStdString();
    EXPECT_NEAR(Track(0)->m_rcClient.Height(), 2000, 1);
    EXPECT_EQ(view->GetTotalSize().cy, Track(0)->m_rcClient.bottom + 30) << "sized with its margin";
}

} // namespace

namespace {

// A depth window that misses the log draws an empty plot: the program says
// so, with the log's range, and a window that meets the log says nothing.
TEST_F(AutoLayoutView, ADepthWindowOutsideTheLogIsRemarkedWithTheLogsRange)
{
    struct Case {
        double start;
        double end;
        bool remarked;
    };
    for (const Case c :
         {Case{5000, 6000, true}, {100, 200, true}, {1900, 2500, false}, {1400, 1500, false}}) {
        notes = OpenNotes();
        options.hasDepthWindow = true;
        options.start = c.start;
        options.end = c.end;
        QString error;
        ASSERT_TRUE(ApplyViewOptions(*view, options, LoadedPlotFiles(), notes, error)) << error.toStdString();
        const QString expected =
            ExamplePath() + QString(": the depth window %1 to %2 lies outside the log, which "
                                    "runs from 1500 to 2000.02 M; the plot is empty")
                                .arg(c.start)
                                .arg(c.end);
        EXPECT_EQ(notes.remarks.contains(expected), c.remarked)
            << c.start << " to " << c.end << ": " << notes.remarks.join(QStringLiteral(" | ")).toStdString();
    }
}

} // namespace

namespace {

// Built through the plug-in in full: the main tracks first, at most four
// curves to a track but for an array set, which stays whole, the
// resistivity track a decade longer for the 5000 ohm.m sample.
TEST_F(AutoLayoutView, AThirtySevenCurveLogIsLaidOutMainTracksFirst)
{
    std::vector<Column> columns;
    for (const char* name : {"GR",   "SP",   "CALI", "BS",   "TENS", "HTEN", "RT10", "RT20", "RT30", "RT60",
                             "RT90", "RXOZ", "RT",   "RXO",  "NPHI", "NPHL", "NPHS", "DPHI", "DPHS", "RHOB",
                             "DRHO", "PEF",  "DT",   "DTS",  "SGR",  "CGR",  "POTA", "THOR", "URAN", "QRES",
                             "QF",   "ECGR", "TNPH", "HCAL", "SPHI", "XYZ",  "CONST"}) {
        const bool resistivity = std::strncmp(name, "RT", 2) == 0 || std::strncmp(name, "RX", 2) == 0;
        columns.push_back(
            {name, resistivity ? "OHMM" : "", 1, std::strcmp(name, "RT") == 0 ? 5000.0f : 2.0f});
    }
    CxLogDrawMgr* mgr = Manager();
    CWellLog log;
    Fill(log, columns, "DEPT", "M");
    mgr->Attach(&log);
    QString error;
    // the main plot: correlation, depth, resistivity, porosity, sonic and PE
    ASSERT_TRUE(LoadedPlotFiles().AutoLayout(mgr, error)) << error.toStdString();
    EXPECT_EQ(mgr->m_tracks.GetFileCount(), 5);
    ASSERT_TRUE(LoadedPlotFiles().AutoLayout(mgr, error, true)) << error.toStdString();
    std::vector<std::string> kinds;
    for (int i = 0; i < mgr->m_tracks.GetFileCount(); ++i) {
        CxLogTrack* t = Track(i);
        const std::vector<std::string> names = Children(t);
        EXPECT_LE(t->GetFileCount(), names.front() == "RT10" ? 5 : 4) << i;
        kinds.push_back(names.front());
    }
    // correlation (GR SP CALI BS), depth, resistivity, porosity, sonic; then
    // the other gamma rays and HCAL, the array set, and the others
    ASSERT_GE(kinds.size(), 8u);
    EXPECT_EQ(kinds[0], "GR");
    EXPECT_EQ(kinds[1], "depth");
    EXPECT_EQ(kinds[2], "RT") << "the deep resistivity first";
    EXPECT_TRUE(Track(2)->m_bDrawLogScale);
    EXPECT_EQ(Track(2)->m_fLog10LeftScale, 0.2f);
    EXPECT_EQ(Track(2)->m_fLog10RightScale, 20000.0f) << "a decade above 2000 for 5000 ohm.m";
    EXPECT_EQ(kinds[3], "RHOB");
    EXPECT_EQ(kinds[4], "DT");
    const auto rt10 = std::find(kinds.begin(), kinds.end(), "RT10");
    ASSERT_NE(rt10, kinds.end());
    EXPECT_TRUE(Track(static_cast<int>(rt10 - kinds.begin()))->m_bDrawLogScale)
        << "array resistivities are logarithmic";
    EXPECT_STREQ(static_cast<CxLogCurve*>(Track(1)->GetFileAt(0))->m_strAlias, "DEPT (M)");
    mgr->Attach(static_cast<CWellLog*>(nullptr));
}

} // namespace
