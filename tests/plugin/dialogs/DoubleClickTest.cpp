// A double click in the plot window opens the selected element's dialog
// through the module's editor, and OK repaints the plot.

#include "DialogTestSupport.h"

#include "plugin/dialogs/CxDLogCurve.h"
#include "plugin/dialogs/CxDLogDepth.h"
#include "plugin/dialogs/CxDLogTrack.h"
#include "plugin/dialogs/DialogIds.h"

#include "plugin/CTelvanView.h"
#include "view/HostCommands.h"
#include "view/ModuleApi.h"

#include "plot/CxLogCurve.h"
#include "plot/CxLogDepth.h"
#include "plot/CxLogDrawMgr2.h"
#include "plot/CxLogTrack.h"
#include "plot/PropertyEditor.h"

namespace {

// Drives a real double click in a shown view through to the modal dialog it opens. Each test
// selects an element, queues a driver with WhenModal and then double-clicks. The click does not
// return until the dialog has closed, so the checks after it see the finished result. SetUp builds
// one track with a curve and a depth track and lays them out, because the tests aim their clicks
// by the m_rcHead rectangles. The property editor is shared by the whole process, so it is put
// back after each test.
class DoubleClickTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Read before TelvanModuleInit replaces the editor; read afterwards, TearDown would put
        // the module's own editor back.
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
        // OnPrepareDC has to come before LPtoDP, since it gives the DC the view's current mapping.
        // The conversion runs anew on each call, so a click after a layout change still lands
        // right. pt is a copy, so the caller's point stays as it was.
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
    // Queued before the double click: the zero timer fires inside the dialog's own event loop, and
    // DoubleClick would otherwise block with nobody to close the dialog. Capturing opened by
    // reference is fine because it outlives that call.
    WhenModal<CxDLogTrack>([&opened](CxDLogTrack& d) {
        ++opened;
        TypeInto(d.Controls().Control(IDC_SCALE), "250");
        Click(d.Controls().Control(IDOK));
    });
    const CRect head = track->m_rcHead;
    // 20 units in from the left edge and 3 above the top edge, so the point lies outside the
    // header rectangle itself.
    DoubleClick(CPoint(head.left + 20, head.top - 3));
    EXPECT_EQ(opened, 1);
    EXPECT_FLOAT_EQ(view.m_drawMgr.m_fScale, 250.0f);
    EXPECT_GT(view.InvalidateCount(), 0) << "the plot repaints after OK";
    EXPECT_FALSE(view.m_drawMgr.IsUpdateViewSize()) << "the view took the new size";
}

TEST_F(DoubleClickTest, TheGridDialogsWidthAndScaleAreOneStepThatUndoTakesBack)
{
    // A second track to the right shows that a new width also moves its neighbours.
    CxLogTrack* next = view.m_drawMgr.NewTrack(nullptr);
    next->SetWidth(100);
    view.m_drawMgr.PositObjs();
    view.SetViewSize();
    // Comes after the setup changes, so that IsModified tells only of the dialog's change and
    // undoing that one step leads back to the saved state.
    view.MarkSaved();
    const int width = track->GetWidth();
    view.m_drawMgr.Select(track);
    WhenModal<CxDLogTrack>([](CxDLogTrack& d) {
        TypeInto(d.Controls().Control(IDC_TRACKWIDTH), "220");
        TypeInto(d.Controls().Control(IDC_SCALE), "250");
        Click(d.Controls().Control(IDOK));
    });
    // A copy taken before the click, so the expected position of the next track, head.left + 220,
    // rests on the old layout.
    const CRect head = track->m_rcHead;
    DoubleClick(CPoint(head.left + 20, head.top - 3));
    EXPECT_EQ(view.m_drawMgr.GetTrack(0)->GetWidth(), 220);
    EXPECT_EQ(view.m_drawMgr.GetTrack(1)->m_rcHead.left, head.left + 220) << "the next track moves over";
    EXPECT_FLOAT_EQ(view.m_drawMgr.m_fScale, 250.0f);
    EXPECT_EQ(view.m_undoMgr.UndoCount(), 1);
    EXPECT_TRUE(view.IsModified());

    ASSERT_TRUE(view.SendCommand(ID_EDIT_UNDO));
    // The track is looked up by index, so the check does not depend on the old pointer outliving
    // the undo.
    EXPECT_EQ(view.m_drawMgr.GetTrack(0)->GetWidth(), width);
    EXPECT_FLOAT_EQ(view.m_drawMgr.m_fScale, 500.0f);
    EXPECT_FALSE(view.IsModified());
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
    // Reset after Select, so that only repaints from the double click onwards are counted.
    view.ResetInvalidateCount();
    DoubleClick(depth->m_rcHead.CenterPoint());
    EXPECT_EQ(depths, 1);
    EXPECT_EQ(view.InvalidateCount(), 0) << "Cancel changes nothing to repaint";
}

TEST_F(DoubleClickTest, OKInAShownCurveSetsMemberDialogIsOneStepThatUndoTakesBack)
{
    view.m_pCurveSet = std::make_unique<CxLogDrawMgr2>();
    CxLogCurve* member = view.m_pCurveSet->NewCurve(nullptr);
    member->SetName("SP");
    // Nothing lays this curve set out here, so its rectangles are set by hand. The double click
    // aims at the header's centre, (85, 50).
    member->m_rcHead = CRect(10, 30, 160, 70);
    member->m_rcClient = CRect(10, 71, 160, 600);
    view.SetViewSize();
    view.MarkSaved();
    view.m_pCurveSet->Select(member);

    // Finds the curve again on each call, so it can be used on both sides of an undo.
    const auto alias = [this] { return view.m_pCurveSet->GetCurveAt(0)->m_strAlias.str(); };
    const std::string before = alias();
    WhenModal<CxDLogCurve>([](CxDLogCurve& d) {
        TypeInto(d.Controls().Control(IDC_ALIAS), "Potential");
        Click(d.Controls().Control(IDOK));
    });
    DoubleClick(member->m_rcHead.CenterPoint());
    ASSERT_EQ(alias(), "Potential");
    EXPECT_EQ(view.m_undoMgr.UndoCount(), 1);
    EXPECT_STREQ(view.UndoName(), "Properties");
    EXPECT_TRUE(view.IsModified());

    ASSERT_TRUE(view.SendCommand(ID_EDIT_UNDO));
    EXPECT_EQ(alias(), before);
    EXPECT_FALSE(view.IsModified());

    // Cancel leaves nothing to undo
    view.m_pCurveSet->Select(view.m_pCurveSet->GetCurveAt(0));
    WhenModal<CxDLogCurve>([](CxDLogCurve& d) {
        TypeInto(d.Controls().Control(IDC_ALIAS), "Lost");
        Click(d.Controls().Control(IDCANCEL));
    });
    DoubleClick(view.m_pCurveSet->GetCurveAt(0)->m_rcHead.CenterPoint());
    EXPECT_EQ(alias(), before);
    // The undo above took back the only step, so a count of 0 shows that Cancel recorded none.
    EXPECT_EQ(view.m_undoMgr.UndoCount(), 0);
    EXPECT_TRUE(view.m_undoMgr.CanRedo()) << "a change that changed nothing keeps what could be redone";
}

// The wrap-around checkbox is stored with the rest of the curve, so ticking
// it is a change of the plot: with another field one step, alone one too.
TEST_F(DoubleClickTest, TheWrapAroundCheckboxIsOneStepWithTheRestThatUndoTakesBack)
{
    view.MarkSaved();
    // Fetches the curve anew each time, as the checks run before and after an undo.
    const auto gr = [this] { return view.m_drawMgr.GetTrack(0)->GetCurve(0); };
    view.m_drawMgr.Select(gr());
    WhenModal<CxDLogCurve>([](CxDLogCurve& d) {
        EXPECT_FALSE(d.Controls().IsChecked(IDC_WRAP));
        Click(d.Controls().Control(IDC_WRAP));
        TypeInto(d.Controls().Control(IDC_ALIAS), "Gamma");
        Click(d.Controls().Control(IDOK));
    });
    DoubleClick(gr()->m_rcHead.CenterPoint());
    ASSERT_TRUE(gr()->m_bWrap);
    EXPECT_EQ(gr()->m_strAlias.str(), "Gamma");
    EXPECT_EQ(view.m_undoMgr.UndoCount(), 1);
    ASSERT_TRUE(view.SendCommand(ID_EDIT_UNDO));
    EXPECT_FALSE(gr()->m_bWrap);
    EXPECT_NE(gr()->m_strAlias.str(), "Gamma");
    EXPECT_FALSE(view.IsModified());

    // The undo left the box off and the undo count at 0, so this round starts clean and a count of
    // 1 can only come from the checkbox.
    view.m_drawMgr.Select(gr());
    WhenModal<CxDLogCurve>([](CxDLogCurve& d) {
        Click(d.Controls().Control(IDC_WRAP));
        Click(d.Controls().Control(IDOK));
    });
    DoubleClick(gr()->m_rcHead.CenterPoint());
    EXPECT_TRUE(gr()->m_bWrap);
    EXPECT_EQ(view.m_undoMgr.UndoCount(), 1) << "the checkbox alone is a change";

    // shown ticked, and unticked it is kept off
    view.m_drawMgr.Select(gr());
    WhenModal<CxDLogCurve>([](CxDLogCurve& d) {
        EXPECT_TRUE(d.Controls().IsChecked(IDC_WRAP));
        Click(d.Controls().Control(IDC_WRAP));
        Click(d.Controls().Control(IDOK));
    });
    DoubleClick(gr()->m_rcHead.CenterPoint());
    EXPECT_FALSE(gr()->m_bWrap);
}
