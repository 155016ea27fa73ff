// The automatic layout of logs in the shape of service companies' files:
// which curves make the main plot, the density's neutron, the resistivity
// scale under spikes, array sets, pens, copies and empty curves.
#include "plot/AutoLayout.h"

#include "plot/CxLogCurve.h"
#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogTrack.h"

#include "tests/plot/ServiceLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Names = std::vector<std::vector<std::string>>;

class ServiceLayout : public ::testing::Test {
protected:
    void Read(const std::vector<ServiceCurve>& curves, int rows = 200, const std::string& parameters = {})
    {
        std::string error;
        ASSERT_TRUE(ReadServiceLog(log, curves, rows, parameters, &error)) << error;
    }
    /// The curve names of each track, the depth track as "depth".
    Names Lay(LayoutExtent extent = LayoutExtent::Main)
    {
        mgr = std::make_unique<CxLogDrawMgr>();
        mgr->Attach(&log);
        mgr->UpdatePlotDepth();
        std::string error;
        EXPECT_TRUE(BuildAutoLayout(mgr.get(), error, extent)) << error;
        Names names;
        for (int t = 0; t < mgr->m_tracks.GetFileCount(); ++t) {
            names.emplace_back();
            for (int i = 0; i < Track(t)->GetFileCount(); ++i) {
                const std::string name = Track(t)->GetFileAt(i)->GetName();
                names.back().push_back(Track(t)->GetFileAt(i)->IsKindOf("CxLogDepth") ? "depth" : name);
            }
        }
        return names;
    }
    CxLogTrack* Track(int t) { return static_cast<CxLogTrack*>(mgr->m_tracks.GetFileAt(t)); }
    CxLogCurve* Curve(int t, int i) { return static_cast<CxLogCurve*>(Track(t)->GetFileAt(i)); }
    void TearDown() override
    {
        if (mgr) mgr->Attach(static_cast<CWellLog*>(nullptr));
    }

    CWellLog log;
    std::unique_ptr<CxLogDrawMgr> mgr;
};

// A Kansas log: tool-prefixed names, an empty GSGR, a mud resistivity,
// three neutrons and a density porosity.
std::vector<ServiceCurve> KansasCurves()
{
    return {{"GSGR", "GAPI", "Gamma Ray", Empty()},
            {"IDGR", "GAPI", "Gamma Ray", Wander(20, 120)},
            {"IDSP", "MVOLT", "SP", Wander(-60, -10)},
            {"DLCL", "IN", "Caliper", Wander(7.8, 9)},
            {"RMUD", "OHMM", "Mud Resistivity", Wander(0.5, 0.6)},
            {"IDIM", "OHMM", "Medium Induction", Wander(2, 40)},
            {"IDID", "OHMM", "Deep Induction", Wander(2, 50)},
            {"NPHS", "V/V", "Neutron Porosity Sand", Wander(0.05, 0.3)},
            {"NPHL", "V/V", "Neu Por Lime", Wander(0.08, 0.33)},
            {"NPHD", "V/V", "Neutron Porosity Dolomite", Wander(0.1, 0.36)},
            {"DLDN", "G/CC", "Bulk Density", Wander(2.2, 2.7)},
            {"DPHI_SAN", "V/V", "Density Porosity Sand", Wander(0.0, 0.25)},
            {"ACTC", "US/F", "Sonic", Wander(58, 76)}};
}

TEST_F(ServiceLayout, AKansasLogGetsTheMainTracksAndDensityWithTheLimestoneNeutron)
{
    Read(KansasCurves());
    ASSERT_EQ(Lay(),
              (Names{{"IDGR", "IDSP", "DLCL"}, {"depth"}, {"IDID", "IDIM"}, {"DLDN", "NPHL"}, {"ACTC"}}));
    // the gamma ray's shading goes to the curve with data, the density's to the limestone neutron
    EXPECT_STREQ(Curve(0, 0)->m_strFillCurve, "@Left");
    EXPECT_TRUE(Curve(0, 0)->m_bFill);
    EXPECT_TRUE(Curve(3, 0)->m_bFill);
    EXPECT_STREQ(Curve(3, 0)->m_strFillCurve, "NPHL");
    // family scales, the porosity and sonic reversed
    EXPECT_EQ(Curve(3, 1)->m_fLeft, 0.45f);
    EXPECT_EQ(Curve(3, 1)->m_fRight, -0.15f);
    EXPECT_EQ(Curve(4, 0)->m_fLeft, 140.0f);
    EXPECT_EQ(Curve(4, 0)->m_fRight, 40.0f);
    EXPECT_EQ(Curve(0, 1)->m_fLeft, -100.0f);

    // the full layout adds the rest, the empty GSGR nowhere, the mud resistivity in a narrow track
    const Names full = Lay(LayoutExtent::Full);
    ASSERT_EQ(full.size(), 7u);
    EXPECT_EQ(full[5], (std::vector<std::string>{"NPHS", "NPHD", "DPHI_SAN"}));
    EXPECT_EQ(full[6], (std::vector<std::string>{"RMUD"}));
    EXPECT_LT(Track(6)->m_rcHead.Width(), Track(5)->m_rcHead.Width());
    EXPECT_TRUE(Track(6)->m_bDrawLogScale);
    for (const auto& track : full)
        for (const std::string& name : track)
            EXPECT_NE(name, "GSGR");
    // only the main porosity track shades density against neutron
    for (int i = 0; i < Track(5)->GetFileCount(); ++i)
        EXPECT_FALSE(Curve(5, i)->m_bFill) << Curve(5, i)->GetName();
}

// An effective porosity in PU ahead of the neutron is a neutron by its unit
// alone: the named neutron is the one the density is paired with.
TEST_F(ServiceLayout, ACurveOfTheUnitAloneGivesWayToOneNamedSo)
{
    Read({{"PHIE", "PU", "", Wander(5, 25)},
          {"RHOB", "G/CC", "", Wander(2.2, 2.6)},
          {"CNC", "PU", "", Wander(8, 30)}});
    const Names tracks = Lay();
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(tracks[1], (std::vector<std::string>{"RHOB", "CNC"}));
}

TEST_F(ServiceLayout, TheHeadersMatrixChoosesTheDensitysNeutron)
{
    for (const auto& [parameters, neutron] :
         {std::pair<std::string, const char*>{" MATR. SAND : matrix", "NPHS"},
          {" DMA.G/C3 2.87 : matrix density", "NPHD"},
          {"", "NPHL"}}) {
        Read(KansasCurves(), 50, parameters);
        const Names tracks = Lay();
        ASSERT_EQ(tracks.size(), 5u);
        EXPECT_EQ(tracks[3], (std::vector<std::string>{"DLDN", neutron})) << parameters;
        EXPECT_STREQ(Curve(3, 0)->m_strFillCurve, neutron) << parameters;
    }
}

// An LLD of 0.5 ... 100 ohm.m with a spike of 2353 and casing readings of
// 1e5 keeps 0.2 ... 2000; a log most of which lies above 2000 gets a decade more.
TEST_F(ServiceLayout, ASpikeDoesNotStretchTheResistivityScale)
{
    struct Case {
        std::function<double(int)> sample;
        float right;
    };
    const Case cases[] = {
        {[](int r) { return r == 50    ? 2353.0
                            : r == 120 ? 1e5
                                       : 0.5 + r * 0.5; }, 2000.0f},
        {[](int r) { return r < 100 ? 3000.0 + r : 5.0; }, 20000.0f},
        {[](int r) { return 100000.0 + r; }, 200000.0f},
    };
    for (const Case& c : cases) {
        Read({{"LLD", "OHMM", "Deep Laterolog", c.sample},
              {"LLS", "OHMM", "Shallow Laterolog", Wander(1, 50)}});
        ASSERT_EQ(Lay().size(), 2u);
        EXPECT_TRUE(Track(1)->m_bDrawLogScale);
        EXPECT_EQ(Track(1)->m_fLog10LeftScale, 0.2f);
        EXPECT_EQ(Track(1)->m_fLog10RightScale, c.right);
    }
}

// Array induction alone: the five depths of investigation share the main
// resistivity track, each in a colour of one ramp; RT10 ... RT90 beside a
// deep laterolog keep together in the full layout, and so does NMR[1..5].
TEST_F(ServiceLayout, ArraySetsStayTogetherWithDistinctPens)
{
    Read({{"AF10", "OHMM", "", Wander(1, 10)},
          {"AF20", "OHMM", "", Wander(1, 11)},
          {"AF30", "OHMM", "", Wander(1, 12)},
          {"AF60", "OHMM", "", Wander(1, 13)},
          {"AF90", "OHMM", "", Wander(1, 14)}});
    ASSERT_EQ(Lay(), (Names{{"depth"}, {"AF10", "AF20", "AF30", "AF60", "AF90"}}));
    std::set<COLORREF> colours;
    for (int i = 0; i < 5; ++i)
        colours.insert(Curve(1, i)->m_pen.color);
    EXPECT_EQ(colours.size(), 5u);

    std::vector<ServiceCurve> curves = {{"GR", "GAPI", "", Wander(10, 100)},
                                        {"LLD", "OHMM", "", Wander(1, 90)}};
    for (const char* name : {"RT10", "RT20", "RT30", "RT60", "RT90"})
        curves.push_back({name, "OHMM", "", Wander(1, 20 + static_cast<double>(curves.size()))});
    curves.push_back({"MLL", "OHMM", "", Wander(1, 9)});
    for (int i = 1; i <= 5; ++i)
        curves.push_back({"NMR[" + std::to_string(i) + "]", "V/V", "", Wander(0.01 * i, 0.1 * i)});
    Read(curves);
    const Names full = Lay(LayoutExtent::Full);
    ASSERT_EQ(full.size(), 5u);
    EXPECT_EQ(full[2], (std::vector<std::string>{"LLD", "MLL"}));
    EXPECT_EQ(full[3], (std::vector<std::string>{"RT10", "RT20", "RT30", "RT60", "RT90"}));
    EXPECT_EQ(full[4], (std::vector<std::string>{"NMR[1]", "NMR[2]", "NMR[3]", "NMR[4]", "NMR[5]"}));
}

// Four gamma rays, a lone caliper and two calipers: the correlation track
// keeps GR, SP and CALI together; the rest go to a track whose pens differ.
TEST_F(ServiceLayout, ALoneCaliperStaysWithTheGammaRayAndPensDifferWithinATrack)
{
    Read({{"GR", "GAPI", "", Wander(10, 100)},
          {"CGR", "GAPI", "", Wander(10, 90)},
          {"SGR", "GAPI", "", Wander(10, 110)},
          {"ECGR", "GAPI", "", Wander(10, 95)},
          {"HSGR", "GAPI", "", Wander(10, 105)},
          {"SP", "MV", "", Wander(-50, -10)},
          {"CALI", "IN", "", Wander(8, 10)}});
    ASSERT_EQ(Lay(), (Names{{"GR", "SP", "CALI"}, {"depth"}}));
    const Names full = Lay(LayoutExtent::Full);
    ASSERT_EQ(full.size(), 3u);
    EXPECT_EQ(full[2], (std::vector<std::string>{"CGR", "SGR", "ECGR", "HSGR"}));
    for (int t = 0; t < 3; ++t) {
        std::set<std::pair<COLORREF, int>> pens;
        for (int i = 0; i < Track(t)->GetFileCount(); ++i)
            pens.insert({Curve(t, i)->m_pen.color, Curve(t, i)->m_pen.style});
        EXPECT_EQ(pens.size(), static_cast<size_t>(Track(t)->GetFileCount())) << "track " << t;
    }
}

// Wellington's NPHL repeats NPHI and DLIM repeats DPHI sample for sample;
// the copies are left out, and so are curves without a sample.
TEST_F(ServiceLayout, CopiesAndEmptyCurvesAreLeftOut)
{
    Read({{"NPHI", "V/V", "", Wander(0.05, 0.3)},
          {"NPHL", "V/V", "", Wander(0.05, 0.3)},
          {"DPHI", "V/V", "", Wander(0.0, 0.2)},
          {"DLIM", "V/V", "", Wander(0.0, 0.2)},
          {"RHOB", "G/CC", "", Wander(2.2, 2.6)},
          {"XEMPTY", "", "", Empty()},
          {"GR", "GAPI", "", Empty()}});
    std::vector<std::string> planned;
    for (const CurvePlan& p : PlanAutoLayout(log, true))
        planned.push_back(p.name);
    EXPECT_EQ(planned, (std::vector<std::string>{"RHOB", "NPHI", "DPHI"}));
}

TEST_F(ServiceLayout, UnitsAndScaleEndsReadCleanlyAndAConstantKeepsItsFamilysScale)
{
    Read({{"CALI", "IN", "", [](int r) { return r % 2 ? 4.39 : 4.404; }},
          {"XNEG", "(NONE)", "", [](int r) { return -1 + 0.95 * r / 199.0; }},
          {"XRAW", "NONE", "", Wander(0, 1)}});
    const std::vector<CurvePlan> plans = PlanAutoLayout(log, true);
    ASSERT_EQ(plans.size(), 3u);
    EXPECT_EQ(plans[0].name, "CALI");
    EXPECT_EQ(plans[0].left, 6.0f);
    EXPECT_EQ(plans[0].right, 16.0f);
    EXPECT_EQ(plans[1].title, "XNEG");
    EXPECT_EQ(plans[1].unit, "");
    EXPECT_EQ(plans[1].right, 0.0f);
    EXPECT_FALSE(std::signbit(plans[1].right)) << "a scale end of -0";
    EXPECT_EQ(plans[2].title, "XRAW");
}

} // namespace
