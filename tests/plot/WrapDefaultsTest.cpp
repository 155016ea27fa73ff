// Where a curve's wrap-around scale is on without being asked for: the
// automatic layout's curves and a template's curves bound to a column by
// their family; a curve that finds its column by name keeps its setting.
#include "plot/AutoLayout.h"
#include "plot/CxLogCurve.h"
#include "plot/CxLogDepth.h"
#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogTrack.h"
#include "plot/TemplateBinding.h"

#include "tests/plot/LogColumns.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WrapDefaults, TheAutomaticLayoutsCurvesWrapAndItsDepthTrackHasNone)
{
    CWellLog log;
    Fill(log, {{"GR", "GAPI", 10, 190},
               {"ILD", "OHMM", 1, 50},
               {"RHOB", "G/C3", 1.6f, 2.6f},
               {"DT", "US/F", 60, 150}});
    CxLogDrawMgr mgr;
    mgr.Attach(&log);
    std::string error;
    ASSERT_TRUE(BuildAutoLayout(&mgr, error)) << error;
    int curves = 0;
    for (int t = 0; t < mgr.GetTrackCount(); ++t)
        for (int c = 0; c < mgr.GetTrack(t)->GetCurveCount(); ++c) {
            CxLogCurve* curve = mgr.GetTrack(t)->GetCurve(c);
            const bool depth = dynamic_cast<CxLogDepth*>(curve) != nullptr;
            EXPECT_EQ(curve->m_bWrap, !depth) << curve->GetName();
            curves += depth ? 0 : 1;
        }
    EXPECT_EQ(curves, 4);
}

TEST(WrapDefaults, ATemplateCurveBoundByItsFamilyWrapsOneFoundByNameKeepsItsSetting)
{
    CWellLog log;
    Fill(log, {{"GR", "GAPI", 10, 190}, {"RHOZ", "G/C3", 1.6f, 2.6f}});
    CxLogDrawMgr mgr;
    mgr.Attach(&log);
    CxLogTrack* track = mgr.NewTrack(nullptr);
    auto* gr = dynamic_cast<CxLogCurve*>(track->CreateFileA("GR", nullptr, CxLogCurve::classCxLogCurve));
    auto* rhob = dynamic_cast<CxLogCurve*>(track->CreateFileA("RHOB", nullptr, CxLogCurve::classCxLogCurve));
    ASSERT_TRUE(gr && rhob);
    gr->m_fRight = 150;
    rhob->m_strUnit = "G/C3";
    rhob->m_fLeft = 1.95f;
    rhob->m_fRight = 2.95f;
    mgr.PositObjs();
    BindCurvesToLog(mgr);
    EXPECT_STREQ(rhob->GetName(), "RHOZ");
    EXPECT_TRUE(rhob->m_bWrap);
    EXPECT_FALSE(gr->m_bWrap) << "a stored plot's curve found by name draws as it did";
}

} // namespace
