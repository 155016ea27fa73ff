// The curve-family table, the binding of a template's curves to a log by
// family with unit conversion, the choice of depth grids for a scale, and
// a time-indexed log drawn by time.
#include "plot/PlotFitting.h"
#include "plot/CurveFamilies.h"
#include "plot/CxLogCurve.h"
#include "plot/CxLogDepth.h"
#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogTrack.h"
#include "plot/TemplateBinding.h"

#include "host/welllog/CWellLog.h"
#include "platform/CDC.h"
#include "platform/RecordingBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// The table is checked by its reader's own list of complaints, so a malformed family line fails
// here by its text instead of turning up as a curve that finds no family.
TEST(CurveFamilyTable, EveryLineOfTheTableReads)
{
    // The streamed message is evaluated only when the check fails, and then the list holds at
    // least one entry, so front() is never called on an empty list.
    EXPECT_TRUE(CurveFamilyTableErrors().empty()) << CurveFamilyTableErrors().front();
    EXPECT_GT(CurveFamilies().size(), 15u);
}

// Mnemonic and unit together tell the family; the names of the issue's
// logs among them.
TEST(CurveFamilyTable, MnemonicAndUnitGiveTheFamilyAndItsScale)
{
    struct Case {
        const char* mnemonic;
        const char* unit;
        const char* family; ///< empty: none
    };
    // The rows pair with each other: "gr:2" shows that case and a suffix do not matter, XYZ
    // reaches the resistivity family through its unit alone, and NPHI appears with two porosity
    // units that pass and with a count rate that finds nothing.
    const Case cases[] = {
        {"GR", "GAPI", "gamma"},
        {"GAMN", "GAPI", "gamma"},
        {"gr:2", "API", "gamma"},
        {"SP", "MV", "sp"},
        {"HCAL", "IN", "caliper"},
        {"CALX", "MM", "caliper"},
        {"CALI", "MM", "caliper"},
        {"BS", "IN", "bitsize"},
        {"RILD", "OHMM", "deep_resistivity"},
        {"ILM", "OHMM", "medium_resistivity"},
        {"SFLU", "OHMM", "shallow_resistivity"},
        {"RXOZ", "OHMM", "micro_resistivity"},
        {"RT90", "OHMM", "array_resistivity"},
        {"AT10", "OHMM", "shallow_resistivity"},
        {"RT", "OHMM", "deep_resistivity"},
        {"PR", "OHM/M", "resistivity"},
        {"XYZ", "OHM.M", "resistivity"},
        {"RHOZ", "G/C3", "density"},
        {"RHOB", "K/M3", "density"},
        {"DRHO", "G/C3", "density_correction"},
        {"NPOR", "PU", "neutron"},
        {"NPHI", "V/V", "neutron"},
        {"NPHL", "%", "neutron"},
        {"DPHI", "V/V", "density_porosity"},
        {"DT", "US/M", "sonic"},
        {"PEF", "B/E", "pe"},
        {"TENS", "LBF", "tension"},
        {"POTA", "%", "spectral_gamma"},
        {"NEUT", "CPS", "count_rate"},
        // a unit of another dimension: a porosity name read in counts is no porosity
        {"NPHI", "CPS", ""},
        {"COND", "MS/M", ""},
        {"YME", "PA", ""},
        // a resistivity name in a unit that is no resistivity
        {"ILD", "G/C3", ""},
    };
    for (const Case& c : cases) {
        const CurveFamily* f = FamilyOf(c.mnemonic, c.unit);
        // A null family becomes the empty string, so the rows that expect none go through the same
        // comparison as the rest.
        EXPECT_EQ(f ? f->name : std::string(), c.family) << c.mnemonic << " ." << c.unit;
    }
    const CurveFamily* gamma = FamilyNamed("gamma");
    ASSERT_NE(gamma, nullptr);
    EXPECT_EQ(gamma->track, FamilyTrack::Correlation);
    EXPECT_EQ(gamma->left, 0.0f);
    EXPECT_EQ(gamma->right, 150.0f);
    EXPECT_TRUE(FamilyNamed("deep_resistivity")->logarithmic);
    EXPECT_EQ(FamilyNamed("neutron")->track, FamilyTrack::Porosity);
    EXPECT_EQ(FamilyNamed("tension")->track, FamilyTrack::Other);
    EXPECT_TRUE(FamilyNamed("tension")->fromData);
}

TEST(CurveFamilyTable, UnitsConvertWithinADimensionOnly)
{
    struct Case {
        const char* from;
        const char* to;
        bool ok;
        double factor;
    };
    // Only the first element names its type, because the element type of the list is deduced from
    // it; the plain braces after it then convert to Case.
    for (const Case c : {Case{"V/V", "PU", true, 100},
                         {"PU", "V/V", true, 0.01},
                         {"G/C3", "KG/M3", true, 1000},
                         {"in", "mm", true, 25.4},
                         {"US/F", "US/M", true, 3.28084},
                         {"M", "FT", true, 3.28084},
                         {"V/V", "MM", false, 1},
                         {"FURLONG", "M", false, 1}}) {
        // Starts at 0 so that the two refused pairs, which expect 1, prove that UnitFactor writes
        // the factor even when it returns false.
        double factor = 0;
        EXPECT_EQ(UnitFactor(c.from, c.to, factor), c.ok) << c.from << " to " << c.to;
        // The tolerance is tight enough to pin the rounded factor 3.28084: the quotient 1 / 0.3048
        // is about 3.2808399, some 1e-7 away, and would fail.
        EXPECT_NEAR(factor, c.factor, 1e-9) << c.from << " to " << c.to;
    }
}

/// A log built in code: depth rows from 1000 every 0.5, the named columns.
void BuildLog(CWellLog& log, const std::vector<std::pair<const char*, const char*>>& columns, int rows = 21,
              bool byTime = false, const std::vector<float>& bases = {})
{
    WellLogData data;
    data.header.indexMnemonic = byTime ? "ETIM" : "DEPT";
    data.header.indexUnit = byTime ? "S" : "M";
    data.header.indexIsTime = byTime;
    for (const auto& [name, unit] : columns)
        data.columns.push_back({name, unit, ""});
    // Read once the columns are in, since the loop below writes up to row[2 + columns.size()]: the
    // stride must cover three leading slots and then the columns.
    const size_t stride = static_cast<size_t>(data.Stride());
    data.table.assign(static_cast<size_t>(rows) * stride, 0.0f);
    for (int i = 0; i < rows; ++i) {
        float* row = &data.table[static_cast<size_t>(i) * stride];
        // Slot 0 holds time and slot 1 depth, and the one that is not the index is null
        // throughout. 200 time rows end at 199 * 0.3 = 59.7; 21 depth rows end at 1000 + 20 * 0.5
        // = 1010. Slot 2 keeps the zero from assign.
        row[0] = byTime ? static_cast<float>(i) * 0.3f : LOG_NULL_VALUE;
        row[1] = byTime ? LOG_NULL_VALUE : 1000.0f + static_cast<float>(i) * 0.5f;
        // A column with a base creeps up from it by 0.01 a row, so 101 over 21 rows runs to 101.2
        // and stays inside a narrow range. Without a base, the first column counts up from 10, the
        // second from 20.
        for (size_t c = 0; c < columns.size(); ++c)
            row[3 + c] = c < bases.size() ? bases[c] + 0.01f * static_cast<float>(i)
                                          : static_cast<float>(10 * (c + 1) + i);
    }
    data.rowCount = rows;
    log.SetTable(std::move(data));
}

CxLogCurve* AddCurve(CxLogTrack* track, const char* name, const char* unit, float left, float right)
{
    auto* curve = dynamic_cast<CxLogCurve*>(track->CreateFileA(name, nullptr, CxLogCurve::classCxLogCurve));
    // The title starts out equal to the name, which is the condition under which binding is
    // expected to rename it along with the curve.
    curve->m_strAlias = name;
    curve->m_strUnit = unit;
    curve->m_fLeft = left;
    curve->m_fRight = right;
    return curve;
}

// The default template's names on a log from another service company, with
// its neutron in percent and its caliper in millimetres.
TEST(TemplateBinding, CurvesFindTheirFamilyAndScalesTakeTheLogsUnits)
{
    CWellLog log;
    // The bases put the samples on the template's scales once those are in the log's units, such
    // as 220 mm between 6 and 16 in, so the remark below has no clause about scaling to samples.
    BuildLog(log, {{"GAMN", "GAPI"}, {"RILD", "OHMM"}, {"NPOR", "PU"}, {"RHOZ", "G/C3"}, {"HCAL", "MM"}}, 21,
             false, {60, 20, 25, 2.4f, 220});
    CxLogDrawMgr mgr;
    mgr.Attach(&log);
    CxLogTrack* t1 = mgr.NewTrack(nullptr);
    CxLogCurve* gr = AddCurve(t1, "GR", "GAPI", 0, 150);
    CxLogCurve* cali = AddCurve(t1, "CALI", "IN", 6, 16);
    // No pointer is kept to this curve, since binding is expected to take it out of the track.
    AddCurve(t1, "SP", "MV", -80, 20);
    CxLogTrack* t2 = mgr.NewTrack(nullptr);
    t2->m_bDrawLogScale = true;
    CxLogCurve* ild = AddCurve(t2, "ILD", "OHMM", 0.2f, 2000);
    CxLogTrack* t3 = mgr.NewTrack(nullptr);
    CxLogCurve* rhob = AddCurve(t3, "RHOB", "G/C3", 1.95f, 2.95f);
    CxLogCurve* nphi = AddCurve(t3, "NPHI", "V/V", 0.45f, -0.15f);
    rhob->m_bFill = true;
    rhob->m_strFillCurve = "NPHI";
    mgr.PositObjs();

    const BindingReport report = BindCurvesToLog(mgr);
    EXPECT_STREQ(gr->GetName(), "GAMN");
    EXPECT_STREQ(gr->m_strAlias, "GAMN") << "a title that was the name follows it";
    EXPECT_STREQ(cali->GetName(), "HCAL");
    // Both ends are converted and then rounded: 6 * 25.4 = 152.4 gives 150 and 16 * 25.4 = 406.4
    // gives 410.
    EXPECT_FLOAT_EQ(cali->m_fLeft, 150.0f) << "6 in is 152.4 mm, to two digits";
    EXPECT_FLOAT_EQ(cali->m_fRight, 410.0f);
    EXPECT_STREQ(cali->m_strUnit, "MM");
    // The pointers taken before binding are compared with what the track still holds, so a found
    // curve must be renamed in place, not replaced by a new one.
    ASSERT_EQ(t1->GetFileCount(), 2) << "SP finds nothing of its family and is left out";
    EXPECT_EQ(t1->GetFileAt(0), gr);
    EXPECT_EQ(t1->GetFileAt(1), cali);
    EXPECT_STREQ(ild->GetName(), "RILD");
    EXPECT_STREQ(rhob->GetName(), "RHOZ");
    EXPECT_FLOAT_EQ(rhob->m_fLeft, 1.95f) << "the same unit keeps its scale";
    EXPECT_STREQ(nphi->GetName(), "NPOR");
    // The factor of 100 applies to each end separately, so a scale that runs backwards, 0.45 to
    // -0.15, still does so as 45 to -15.
    EXPECT_FLOAT_EQ(nphi->m_fLeft, 45.0f);
    EXPECT_FLOAT_EQ(nphi->m_fRight, -15.0f);
    EXPECT_STREQ(rhob->m_strFillCurve, "NPOR") << "the fill follows its partner";

    EXPECT_EQ(report.curves, 6);
    EXPECT_EQ(report.found, 5);
    EXPECT_EQ(report.withSamples, 5);
    // The bound clause goes from the template's name to the log's, in template order, while the
    // converted clause already uses the new names. RHOB and ILD are absent from the latter because
    // their units did not change.
    EXPECT_EQ(
        report.Remark(),
        "bound GR to GAMN, CALI to HCAL, ILD to RILD, RHOB to RHOZ and NPHI to NPOR; converted the scale of "
        "HCAL from IN to MM and NPOR from V/V to PU; left out SP, which the log does not have");

    // a cased-hole caliper lies off the open-hole scale: it gets one from its samples
    CWellLog cased;
    // Both columns miss their template scales: the caliper runs from 101 to 101.2, below 150, and
    // the resistivity starts at 50500, above 2000.
    BuildLog(cased, {{"CALI", "MM"}, {"PR", "OHM/M"}}, 21, false, {101, 50500});
    CxLogDrawMgr plot;
    plot.Attach(&cased);
    CxLogCurve* caliper = AddCurve(plot.NewTrack(nullptr), "CALI", "MM", 150, 410);
    CxLogTrack* resistivity = plot.NewTrack(nullptr);
    resistivity->m_bDrawLogScale = true;
    // On a logarithmic track the limits sit on the track as well as on the curve, and the check
    // after binding reads the track's.
    resistivity->m_fLog10LeftScale = 0.2f;
    resistivity->m_fLog10RightScale = 2000;
    AddCurve(resistivity, "ILD", "OHMM", 0.2f, 2000);
    plot.PositObjs();
    // ILD accepts PR although the family test above puts PR in the general resistivity family.
    // CALI keeps its name and so is missing from the bound clause. The right end of 2000 grows by
    // whole decades: 20000 would still fall short of 50500.
    EXPECT_EQ(
        BindCurvesToLog(plot).Remark(),
        "bound ILD to PR; scaled to their samples, which lay off the template's scale, CALI to 101 ... 101.2 "
        "and PR to 0.2 ... 200000");
    EXPECT_FLOAT_EQ(caliper->m_fLeft, 101.0f);
    EXPECT_FLOAT_EQ(resistivity->m_fLog10RightScale, 200000.0f);

    // bound once, a second pass finds every curve and changes nothing
    const BindingReport again = BindCurvesToLog(mgr);
    EXPECT_TRUE(again.bound.empty());
    EXPECT_TRUE(again.converted.empty());
    // Catches a conversion applied twice, which would turn 45 into 4500.
    EXPECT_FLOAT_EQ(nphi->m_fLeft, 45.0f);
}

TEST(TemplateBinding, AColumnIsBoundOnceAndATemplateThatFindsNothingSaysNothing)
{
    CWellLog log;
    BuildLog(log, {{"GAMN", "GAPI"}});
    CxLogDrawMgr mgr;
    mgr.Attach(&log);
    CxLogTrack* t = mgr.NewTrack(nullptr);
    CxLogCurve* a = AddCurve(t, "GR", "GAPI", 0, 150);
    // Competes with GR for the log's single gamma column; GR stands first in the track and takes
    // it.
    AddCurve(t, "SGR", "GAPI", 0, 150);
    const BindingReport report = BindCurvesToLog(mgr);
    EXPECT_STREQ(a->GetName(), "GAMN");
    // the second gamma ray finds no column left, so it is not drawn at all
    ASSERT_EQ(t->GetCurveCount(), 1);
    EXPECT_EQ(t->GetCurve(0), a);
    // The report gives the template's name for a curve left out, as there is no column to name it
    // after.
    EXPECT_EQ(report.missing, std::vector<std::string>{"SGR"});

    CWellLog other;
    // Neither the mnemonic nor the unit leads to a family, so the template's only curve stays
    // unbound, and the remark is expected to be empty instead of listing it as left out.
    BuildLog(other, {{"XYZ", "ABC"}});
    CxLogDrawMgr none;
    none.Attach(&other);
    AddCurve(none.NewTrack(nullptr), "GR", "GAPI", 0, 150);
    EXPECT_EQ(BindCurvesToLog(none).Remark(), "") << "the program says the template names none";
}

TEST(DepthGrids, NumberedLinesFortyToOneHundredTwentyApartAtAnyScale)
{
    for (float scale : {10.0f, 50.0f, 132.3f, 200.0f, 500.0f, 1000.0f, 2500.0f, 20000.0f, 0.5f}) {
        CxLogDrawMgr mgr;
        mgr.NewTrack(nullptr);
        mgr.m_fScale = scale;
        ChooseDepthGrids(mgr);
        // Drawing units per unit of depth: scale 200 gives 5, so a numbered line every 10 m stands
        // 50 units from the next.
        const double perUnit = 1000.0 / scale;
        const double numbered = mgr.m_fGrid3 * perUnit;
        // The lower bound gets a little slack because the step is a float and a spacing of exactly
        // the minimum may come out just under it.
        EXPECT_GE(numbered, kNumberedGridMin * (1 - 1e-6)) << scale;
        EXPECT_LE(numbered, kNumberedGridMax) << scale;
        EXPECT_GE(mgr.m_fGrid2 * perUnit, kMinorGridMin) << scale;
        const CxLogTrack* t = mgr.GetTrack(0);
        // The finest lines need room only where the track draws them; the chooser may switch them
        // off instead.
        if (t->m_bDrawLine1) {
            EXPECT_GE(mgr.m_fGrid1 * perUnit, kMinorGridMin) << scale;
        }
        // The chooser and the judge must agree, or a grid just chosen would be replaced again on
        // the next fit.
        EXPECT_TRUE(DepthGridsFit(mgr)) << scale;
        // whole steps of a 1, 2 or 5
        const double mantissa = mgr.m_fGrid3 / std::pow(10.0, std::floor(std::log10(mgr.m_fGrid3) + 1e-6));
        // Compared with a tolerance because a step such as 0.05 has no exact float value and its
        // mantissa comes out only close to 5.
        EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-4 || std::fabs(mantissa - 2) < 1e-4 ||
                    std::fabs(mantissa - 5) < 1e-4)
            << scale << ": " << mgr.m_fGrid3;
    }
}

TEST(DepthGrids, ATemplateThatFitsKeepsItsStepsAndOneThatOverprintsIsRemarked)
{
    CxLogDrawMgr mgr;
    CxLogTrack* t = mgr.NewTrack(nullptr);
    // Turns the finest lines on so that their step counts when the grid is judged.
    t->m_bDrawLine1 = true;
    mgr.m_fStartPlotDepth = 1000;
    mgr.m_fEndPlotDepth = 1500;
    mgr.m_fScale = 200; // 5 units to the metre
    std::string remark;
    // False means the steps were left alone: 10 m numbers stand 50 units apart here, within the
    // range that reads.
    EXPECT_FALSE(FitDepthGrids(mgr, &remark)) << remark;
    EXPECT_EQ(mgr.m_fGrid3, 10.0f);

    mgr.m_fScale = 2000; // half a unit to the metre: 1 m lines and 10 m numbers overprint
    EXPECT_TRUE(FitDepthGrids(mgr, &remark));
    EXPECT_EQ(remark,
              "the depth grid steps 1, 5 and 10 do not read at scale 2000; they are now 10, 50 and 100");
    EXPECT_TRUE(DepthGridsFit(mgr));

    // back at a large scale the 100 m numbers stand 1890 units apart, more
    // than a printed page: whole screens and pages would show no depth
    mgr.m_fScale = 52.916668f; // 1:200 in metres
    // At about 18.9 units to the metre, the new 5 m numbers stand some 94 units apart. The fit
    // therefore has to work in both directions, replacing steps that are too sparse as well as too
    // dense.
    EXPECT_TRUE(FitDepthGrids(mgr, &remark));
    EXPECT_EQ(remark,
              "the depth grid steps 10, 50 and 100 do not read at scale 52.9167; they are now 0.5, 1 and 5");
    EXPECT_LE(mgr.m_fGrid3 * 1000 / mgr.m_fScale, kNumberedSparse);
}

TEST(TimeIndex, ATimeLogIsDrawnByTimeWithTimeNumbersAndADepthLogIsLeftAlone)
{
    CWellLog log;
    BuildLog(log, {{"BFR1", "OHMM"}}, 200, true); // 0 to 59.7 s
    CxLogDrawMgr mgr;
    CxLogTrack* t = mgr.NewTrack(nullptr);
    auto* depth = dynamic_cast<CxLogDepth*>(t->CreateFileA("DEPTH", nullptr, CxLogDepth::classCxLogDepth));
    ASSERT_NE(depth, nullptr);
    mgr.Attach(&log);
    // Sets the plot's range from the attached log before the match, which then has to move it to
    // the time axis.
    mgr.UpdatePlotDepth();
    EXPECT_TRUE(MatchPlotToIndex(mgr));
    EXPECT_TRUE(mgr.IsDrawByTime());
    // The title is built from the mnemonic and unit of the log's index, replacing the depth
    // track's own.
    EXPECT_STREQ(depth->m_strAlias, "ETIM (S)");
    EXPECT_TRUE(depth->m_bTime);
    EXPECT_FALSE(depth->m_bDepth);
    EXPECT_FLOAT_EQ(mgr.m_fStartPlotDepth, 0.0f);
    EXPECT_FLOAT_EQ(mgr.m_fEndPlotDepth, 59.7f);
    EXPECT_EQ(mgr.m_fScale, 100.0f) << "60 s in about a thousand units: 600 units";
    // The rectangle is far taller than the plot needs, so the height checked below must come from
    // the scale: 59.7 * 1000 / 100 = 597 units.
    mgr.m_rect = CRect(0, 0, 400, 2000);
    mgr.PositObjs();
    EXPECT_NEAR(t->m_rcClient.Height(), 597, 2);

    // the depth track numbers the time axis
    auto rec = std::make_shared<RecordingBackend>();
    CDC dc(rec);
    depth->DrawClient(&dc);
    std::vector<std::string> texts;
    for (const DCRecord& r : rec->Records())
        if (r.kind == DCRecord::Kind::Text) texts.push_back(r.text);
    ASSERT_FALSE(texts.empty()) << rec->Listing();
    EXPECT_EQ(texts.front(), "0");
    EXPECT_EQ(texts[1], std::to_string(static_cast<int>(mgr.m_fGrid3)));
    // One number for each whole step within the range, plus the one at zero: a step of 5, for
    // instance, gives floor(11.94) + 1 = 12 numbers, 0 to 55.
    EXPECT_EQ(texts.size(), static_cast<size_t>(std::floor(59.7 / mgr.m_fGrid3)) + 1);

    CWellLog byDepth;
    // The column is measured in milliseconds but the index is depth. Only the index may decide, so
    // the match must return false and leave the range ending at 1010.
    BuildLog(byDepth, {{"TWT", "MS"}});
    CxLogDrawMgr other;
    other.Attach(&byDepth);
    other.UpdatePlotDepth();
    EXPECT_FALSE(MatchPlotToIndex(other));
    EXPECT_TRUE(other.IsDrawByDepth());
    EXPECT_FLOAT_EQ(other.m_fEndPlotDepth, 1010.0f);
}

} // namespace
