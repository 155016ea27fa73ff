// A template bound to logs in the shape of service-company files: the curve
// with samples is taken before an empty one of its family, and curves the
// log lacks are left out of the plot with the tracks they empty.
#include "plot/TemplateBinding.h"
#include "plot/CxLogCurve.h"
#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogTrack.h"

#include "host/welllog/CWellLog.h"
#include "host/welllog/las/LasReader.h"
#include "persist/PlotFile.h"

#include "tests/plot/KansasLas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

void ReadLog(CWellLog& log, const std::string& text)
{
    LasResult read = LasReader::ReadText(text, "rose.las");
    ASSERT_TRUE(read.ok) << read.error.Format();
    log.SetTable(std::move(read.data));
}

// The names of a plot's curves and depth tracks, track by track.
std::vector<std::vector<std::string>> CurveNames(const CxLogDrawMgr& mgr)
{
    std::vector<std::vector<std::string>> tracks;
    for (int t = 0; t < mgr.GetTrackCount(); ++t) {
        tracks.emplace_back();
        for (int i = 0; i < mgr.GetTrack(t)->GetFileCount(); ++i)
            tracks.back().push_back(mgr.GetTrack(t)->GetFileAt(i)->GetName());
    }
    return tracks;
}

using Names = std::vector<std::vector<std::string>>;

// The source of the default template, which the build compiles into the
// binary one that a new view reads.
std::string DefaultTemplateSource()
{
    const char* root = std::getenv("TELVAN_SOURCE_DIR");
    return std::string(root ? root : ".") + "/plugin/res/WellLog.template.xml";
}

const std::vector<const char*> kGamma = {"61.2", "84.7", "102.3"};

struct DataCase {
    const char* name;
    std::vector<LasCurve> columns;
    const char* bound; ///< the column the template's GR takes
    int withSamples;
};

void PrintTo(const DataCase& c, std::ostream* os)
{
    *os << c.name;
}

class BindToTheCurveWithData : public ::testing::TestWithParam<DataCase> {};

// GR of a template on a log whose gamma rays are named by their tools:
// the spectral tool's GSGR heads the list but was never run.
TEST_P(BindToTheCurveWithData, AFamilysCandidateWithSamplesComesBeforeAnEmptyOne)
{
    const DataCase& c = GetParam();
    CWellLog log;
    ReadLog(log, KansasLas(c.columns));
    if (HasFatalFailure()) return;
    CxLogDrawMgr mgr;
    mgr.Attach(&log);
    auto* gr = dynamic_cast<CxLogCurve*>(
        mgr.NewTrack(nullptr)->CreateFileA("GR", nullptr, CxLogCurve::classCxLogCurve));
    gr->m_strAlias = "GR";
    gr->m_strUnit = "GAPI";
    mgr.PositObjs();

    const BindingReport report = BindCurvesToLog(mgr);
    EXPECT_STREQ(gr->GetName(), c.bound);
    EXPECT_EQ(report.curves, 1);
    EXPECT_EQ(report.found, 1);
    EXPECT_EQ(report.withSamples, c.withSamples);
}

INSTANTIATE_TEST_SUITE_P(
    TemplateBinding, BindToTheCurveWithData,
    ::testing::Values(
        DataCase{"an_empty_spectral_gamma_listed_first",
                 {LasCurve{"GSGR", "GAPI", "Spectral Gamma Ray", {}}, {"IDGR", "GAPI", "Gamma Ray", kGamma}},
                 "IDGR",
                 1},
        DataCase{"its_own_name_without_samples",
                 {LasCurve{"GR", "GAPI", "Gamma Ray", {}}, {"IDGR", "GAPI", "Gamma Ray", kGamma}},
                 "IDGR",
                 1},
        DataCase{"its_own_name_with_samples",
                 {LasCurve{"IDGR", "GAPI", "Gamma Ray", kGamma}, {"GR", "GAPI", "Gamma Ray", kGamma}},
                 "GR",
                 1},
        DataCase{"only_empty_candidates",
                 {LasCurve{"GSGR", "GAPI", "Spectral Gamma Ray", {}}, {"NGR", "GAPI", "Natural Gamma", {}}},
                 "GSGR",
                 0}),
    [](const ::testing::TestParamInfo<DataCase>& info) { return std::string(info.param.name); });

// A template's neutron on a log that gives it for three matrices, the sand
// one first: the density beside it is scaled for limestone, so the
// limestone neutron is the one that shows the crossover right.
TEST(TemplateBinding, ANeutronTakesTheLimestoneOneOfSeveralMatrices)
{
    const std::vector<const char*> porosity = {"0.21", "0.18", "0.24"};
    CWellLog log;
    ReadLog(log, KansasLas({{"NPHS", "V/V", "Neutron Porosity Sand", porosity},
                            {"NPHD", "V/V", "Neutron Porosity Dolomite", porosity},
                            {"NPHL", "V/V", "Neutron Porosity Lime", porosity}}));
    if (HasFatalFailure()) return;
    CxLogDrawMgr mgr;
    mgr.Attach(&log);
    auto* nphi = dynamic_cast<CxLogCurve*>(
        mgr.NewTrack(nullptr)->CreateFileA("NPHI", nullptr, CxLogCurve::classCxLogCurve));
    nphi->m_strUnit = "V/V";
    mgr.PositObjs();
    BindCurvesToLog(mgr);
    EXPECT_STREQ(nphi->GetName(), "NPHL");
}

// The default template, as the build makes it, on a log in the shape of
// the CWLS sample files, which have the resistivities, density, neutron and
// sonic but no gamma ray, caliper, SP or photoelectric factor.
TEST(TemplateBinding, CurvesTheLogLacksAreLeftOutWithTheTracksTheyEmpty)
{
    CxLogDrawMgr mgr;
    std::string error;
    ASSERT_TRUE(LoadPlotFile(DefaultTemplateSource().c_str(), mgr, &error)) << error;
    CWellLog log;
    const std::vector<const char*> values = {"123.45", "2550.0", "0.45"};
    ReadLog(log, KansasLas({{"DT", "US/M", "1  SONIC TRANSIT TIME", values},
                            {"RHOB", "K/M3", "2  BULK DENSITY", values},
                            {"NPHI", "V/V", "3  NEUTRON POROSITY", values},
                            {"SFLU", "OHMM", "4  RXO RESISTIVITY", values},
                            {"SFLA", "OHMM", "5  SHALLOW RESISTIVITY", values},
                            {"ILM", "OHMM", "6  MEDIUM RESISTIVITY", values},
                            {"ILD", "OHMM", "7  DEEP RESISTIVITY", values}}));
    mgr.Attach(&log);
    mgr.PositObjs();
    // the gamma ray, whose track is about to go, is the one selected
    mgr.Select(dynamic_cast<CxLogCurve*>(mgr.GetTrack(0)->GetFileAt(0)));

    const BindingReport report = BindCurvesToLog(mgr);
    EXPECT_EQ(CurveNames(mgr), (Names{{"DEPTH"}, {"ILD", "ILM", "SFLU"}, {"RHOB", "NPHI", "DT"}}));
    EXPECT_EQ(mgr.GetSelCurve(), nullptr);
    EXPECT_EQ(report.missing, (std::vector<std::string>{"GR", "CALI", "SP", "PEF"}));
    EXPECT_EQ(report.curves, 10);
    EXPECT_EQ(report.found, 6);
    EXPECT_EQ(report.withSamples, 6);
    EXPECT_NE(report.Remark().find("left out GR, CALI, SP and PEF, which the log does not have"),
              std::string::npos)
        << report.Remark();
}

// Stock headers over no data: the file lists the template's curves but
// logged only others, so that nothing bound has a sample to draw.
TEST(TemplateBinding, ColumnsOfNullsCountAsFoundWithoutSamples)
{
    CxLogDrawMgr mgr;
    std::string error;
    ASSERT_TRUE(LoadPlotFile(DefaultTemplateSource().c_str(), mgr, &error)) << error;
    CWellLog log;
    ReadLog(log, KansasLas({{"GR", "GAPI", "Gamma Ray", {}},
                            {"SP", "MV", "Spontaneous Potential", {}},
                            {"ILD", "OHMM", "Deep Induction", {}},
                            {"RHOB", "G/C3", "Bulk Density", {}},
                            {"CILD", "MMHO/M", "Deep Conductivity", {"120", "98.5", "143"}}}));
    mgr.Attach(&log);
    const BindingReport report = BindCurvesToLog(mgr);
    EXPECT_EQ(report.curves, 10);
    EXPECT_EQ(report.found, 4);
    EXPECT_EQ(report.withSamples, 0);
}

} // namespace
