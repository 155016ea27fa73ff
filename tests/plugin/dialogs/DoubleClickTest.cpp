// A double click in the plot window opens the selected element's dialog
// through the module's editor, and OK repaints the plot.

#include "DialogTestSupport.h"

#include "plugin/dialogs/CxDLogCurve.h"
#include "plugin/dialogs/CxDLogDepth.h"
#include "plugin/dialogs/CxDLogTrack.h"
#include "plugin/dialogs/DialogIds.h"

#include "plugin/CTelvanView.h"
#include "view/ModuleApi.h"

#include "plot/CxLogCurve.h"
#include "plot/CxLogDepth.h"
#include "plot/CxLogTrack.h"
#include "plot/PropertyEditor.h"

namespace {

class DoubleClickTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = GetPropertyEditor();
        ASSERT_EQ(TelvanModuleInit(), 1);
        ASSERT_NE(GetPropertyEditor(), nullptr) << "the module installs its editor at start-up";
        track = view.m_drawMgr.NewTrack(nullptr);
        curve = dynamic_cast<CxLogCurve*>(track->CreateFileA("GR", nullptr, CxLogCurve::classCxLogCurve));
        depth = dynamic_cast<CxLogDepth*>(track->CreateFileA("DEPTH", nullptr, CxLogDepth::classCxLogDepth));
        view.m_drawMgr.PositObjs();
        view.resize(900, 700);
        view.show();
        view.SetViewSize();
    }
    void TearDown() override { SetPropertyEditor(previous); }

    /// The window pixel of a plot point.
    QPoint Device(CPoint pt)
    {
        auto dc = view.GetClientDC();
        view.OnPrepareDC(dc.get());
        dc->GetAttribDC()->LPtoDP(&pt);
        return {pt.x, pt.y};
    }
    void DoubleClick(CPoint pt) { QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, Device(pt)); }

    IPropertyEditor* previous = nullptr;
    CTelvanView view;
    CxLogTrack* track = nullptr;
    CxLogCurve* curve = nullptr;
    CxLogDepth* depth = nullptr;
};

} // namespace

TEST_F(DoubleClickTest, TheBandAboveASelectedTracksHeaderOpensTheGridDialog)
{
    view.m_drawMgr.Select(track);
    view.ResetInvalidateCount();
    int opened = 0;
    WhenModal<CxDLogTrack>([&opened](CxDLogTrack& d) {
        ++opened;
        TypeInto(d.Controls().Control(IDC_SCALE), "250");
        Click(d.Controls().Control(IDOK));
    });
    const CRect head = track->m_rcHead;
    DoubleClick(CPoint(head.left + 20, head.top - 3));
    EXPECT_EQ(opened, 1);
    EXPECT_FLOAT_EQ(view.m_drawMgr.m_fScale, 250.0f);
    EXPECT_GT(view.InvalidateCount(), 0) << "the plot repaints after OK";
    EXPECT_FALSE(view.m_drawMgr.IsUpdateViewSize()) << "the view took the new size";
}

TEST_F(DoubleClickTest, ASelectedCurvesOrDepthTracksHeaderOpensItsOwnDialog)
{
    view.m_drawMgr.Select(curve);
    int curves = 0;
    WhenModal<CxDLogCurve>([&curves](CxDLogCurve& d) {
        ++curves;
        TypeInto(d.Controls().Control(IDC_ALIAS), "Gamma");
        Click(d.Controls().Control(IDOK));
    });
    view.ResetInvalidateCount();
    DoubleClick(curve->m_rcHead.CenterPoint());
    EXPECT_EQ(curves, 1);
    EXPECT_EQ(curve->m_strAlias.str(), "Gamma");
    EXPECT_GT(view.InvalidateCount(), 0);

    view.m_drawMgr.Select(static_cast<CxLogCurve*>(depth));
    int depths = 0;
    WhenModal<CxDLogDepth>([&depths](CxDLogDepth& d) {
        ++depths;
        Click(d.Controls().Control(IDCANCEL));
    });
    view.ResetInvalidateCount();
    DoubleClick(depth->m_rcHead.CenterPoint());
    EXPECT_EQ(depths, 1);
    EXPECT_EQ(view.InvalidateCount(), 0) << "Cancel changes nothing to repaint";
}
