// The families of service-company curves: suffixes, run and tool prefixes,
// telling units and descriptions, the matrix of a porosity, and the ranking
// of a family's columns that binding and layout take the best of.
#include "plot/CurveFamilies.h"
#include "plot/CxLogCurve.h"
#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogTrack.h"
#include "plot/TemplateBinding.h"

#include "tests/plot/ServiceLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CurveIdentity, ServiceCompanyNamesUnitsAndDescriptionsGiveFamilyAndMatrix)
{
    struct Case {
        const char* mnemonic;
        const char* unit;
        const char* description;
        const char* family; ///< empty: none
        const char* matrix;
    };
    const Case cases[] = {
        // suffixes, and the matrix a suffix names
        {"NPHI_LIM", "V/V", "", "neutron", "lime"},
        {"NPHI_SAN", "V/V", "", "neutron", "sand"},
        {"DPHI_SAN", "V/V", "", "density_porosity", "sand"},
        {"NPHI_DOL", "V/V", "", "neutron", "dolomite"},
        {"RHOB_despiked", "G/CC", "", "density", ""},
        {"Sonic_despiked", "US/F", "", "sonic", ""},
        {"GR_corr", "GAPI", "", "gamma", ""},
        // names of a matrix
        {"NPHS", "V/V", "", "neutron", "sand"},
        {"NPHL", "V/V", "", "neutron", "lime"},
        {"NPHD", "V/V", "", "neutron", "dolomite"},
        {"NPHI", "V/V", "", "neutron", ""},
        {"DLIM", "V/V", "", "density_porosity", "lime"},
        // the Kansas tool prefixes
        {"DLDN", "G/CC", "", "density", ""},
        {"NCNPL", "PU", "", "neutron", "lime"},
        {"ACTC", "US/F", "", "sonic", ""},
        {"IDSP", "MVOLT", "", "sp", ""},
        {"DLCL", "IN", "", "caliper", ""},
        {"IDGR", "GAPI", "", "gamma", ""},
        {"GSGR", "GAPI", "", "gamma", ""},
        // medium is IM, deep ID; a mud resistivity is neither
        {"IDIM", "OHMM", "", "medium_resistivity", ""},
        {"IDID", "OHMM", "", "deep_resistivity", ""},
        {"RMUD", "OHMM", "", "mud_resistivity", ""},
        {"RM", "OHMM", "", "mud_resistivity", ""},
        {"AMF", "OHMM", "", "mud_resistivity", ""},
        {"RM_HRLT", "OHMM", "", "mud_resistivity", ""},
        // the unit alone, where it tells
        {"XT1", "us/ft", "", "sonic", ""},
        {"XT2", "US/M", "", "sonic", ""},
        {"XD", "kg/m3", "", "density", ""},
        {"XN", "PU", "", "neutron", ""},
        {"XS", "MV", "", "sp", ""},
        {"XR", "OHMM", "", "resistivity", ""},
        {"XG", "GAPI", "", "gamma", ""},
        // the description, and its matrix
        {"N1", "V/V", "Neutron Porosity Sand", "neutron", "sand"},
        {"N2", "V/V", "Neu Por Lime", "neutron", "lime"},
        {"D1", "V/V", "Density Porosity", "density_porosity", ""},
        {"RB", "", "Bulk Density", "density", ""},
        // a family's name in another dimension's unit stays unknown, whatever the unit tells
        {"ILD", "G/C3", "", "", ""},
        {"NPHI", "CPS", "Neutron porosity", "", ""},
        {"QQ", "", "", "", ""},
    };
    for (const Case& c : cases) {
        const CurveIdentity id = IdentifyCurve(c.mnemonic, c.unit, c.description);
        EXPECT_EQ(id.family ? id.family->name : std::string(), c.family) << c.mnemonic << " ." << c.unit;
        EXPECT_EQ(id.matrix, c.matrix) << c.mnemonic << " ." << c.unit;
        // the X names, and ACTC, whose TC is nobody's stem, are told by their unit alone
        const bool unitAlone = c.mnemonic[0] == 'X' || std::string(c.mnemonic) == "ACTC";
        EXPECT_EQ(id.byUnit, unitAlone) << c.mnemonic << " ." << c.unit;
    }
    EXPECT_EQ(ShownUnit("(NONE)"), "");
    EXPECT_EQ(ShownUnit("none"), "");
    EXPECT_EQ(ShownUnit("OHMM"), "OHMM");
}

TEST(CurveIdentity, TheHeadersMatrixByNameOrGrainDensity)
{
    struct Case {
        const char* parameters;
        const char* matrix;
    };
    for (const Case c : {Case{" MATR. SAND : neutron matrix", "sand"},
                         {" MATR. LIME : neutron matrix", "lime"},
                         {" DMA.G/C3 2.71 : matrix density", "lime"},
                         {" DMA.K/M3 2870 : matrix density", "dolomite"},
                         {" BHT.DEGC 35 : bottom hole temperature", ""}}) {
        CWellLog log;
        ASSERT_TRUE(ReadServiceLog(log, {{"GR", "GAPI", "", Wander(10, 100)}}, 5, c.parameters));
        EXPECT_EQ(LogMatrix(log), c.matrix) << c.parameters;
    }
}

// The Kansas shape: an empty GSGR before the IDGR that has data, and three
// neutrons of which the limestone one is wanted.
TEST(CurveIdentity, AFamilysColumnsRankWithDataFirstThenOnTheMatrix)
{
    CWellLog log;
    ASSERT_TRUE(ReadServiceLog(log,
                               {{"GSGR", "GAPI", "", Empty()},
                                {"IDGR", "GAPI", "", Wander(20, 120)},
                                {"NPHS", "V/V", "", Wander(0.1, 0.3)},
                                {"NPHI", "V/V", "", Wander(0.1, 0.3)},
                                {"NPHL", "V/V", "", Wander(0.1, 0.3)},
                                {"NPHD", "V/V", "", Empty()}},
                               20));
    EXPECT_EQ(RankFamilyColumns(log, *FamilyNamed("gamma")), (std::vector<int>{1, 0}));
    EXPECT_EQ(RankFamilyColumns(log, *FamilyNamed("neutron"), "lime"), (std::vector<int>{4, 3, 2, 5}));
    EXPECT_EQ(RankFamilyColumns(log, *FamilyNamed("neutron"), "sand"), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(RankFamilyColumns(log, *FamilyNamed("neutron")), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_TRUE(RankFamilyColumns(log, *FamilyNamed("sonic")).empty());
}

// A template's deep and medium induction on a Kansas log whose first
// resistivity is the mud's: IDID is deep, IDIM medium, RMUD neither.
TEST(CurveIdentity, TemplateResistivitiesFindTheToolsNotTheMud)
{
    CWellLog log;
    ASSERT_TRUE(ReadServiceLog(log,
                               {{"RMUD", "OHMM", "", Wander(0.5, 0.6)},
                                {"IDIM", "OHMM", "", Wander(2, 40)},
                                {"IDID", "OHMM", "", Wander(2, 50)}},
                               20));
    CxLogDrawMgr mgr;
    mgr.Attach(&log);
    CxLogTrack* track = mgr.NewTrack(nullptr);
    track->m_bDrawLogScale = true;
    std::vector<CxLogCurve*> curves;
    for (const char* name : {"ILD", "ILM"}) {
        auto* curve =
            dynamic_cast<CxLogCurve*>(track->CreateFileA(name, nullptr, CxLogCurve::classCxLogCurve));
        ASSERT_NE(curve, nullptr);
        curve->m_strUnit = "OHMM";
        curves.push_back(curve);
    }
    BindCurvesToLog(mgr);
    EXPECT_STREQ(curves[0]->GetName(), "IDID");
    EXPECT_STREQ(curves[1]->GetName(), "IDIM");
    mgr.Attach(static_cast<CWellLog*>(nullptr));
}

} // namespace
