// The "Depth Properties" dialog driven through its real widgets, opened by
// the depth track's OnProperties through the module's editor.

#include "DialogTestSupport.h"

#include "plugin/dialogs/CxDLogDepth.h"
#include "plugin/dialogs/DialogIds.h"
#include "plugin/dialogs/DialogPropertyEditor.h"

#include "plot/CxLogDepth.h"
#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogTrack.h"
#include "plot/PropertyEditor.h"

#include <functional>

namespace {

// Gives each test a fresh track holding one depth object, with the dialog editor installed as the
// current property editor, so that OnProperties opens the real dialog.
class DepthDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The call hands back the editor that was set before, which TearDown needs.
        previous = SetPropertyEditor(&editor);
        track = mgr.NewTrack(nullptr);
        depth = dynamic_cast<CxLogDepth*>(track->CreateFileA("DEPTH", nullptr, CxLogDepth::classCxLogDepth));
        mgr.PositObjs();
    }
    // The installed editor is a member of this fixture, so the earlier one must be put back before
    // the fixture is destroyed, or the setting would point at a dead object.
    void TearDown() override { SetPropertyEditor(previous); }

    // The drive must be registered before OnProperties opens the dialog, and it has to end with a
    // click on OK or Cancel. The result is true after OK and false after Cancel.
    bool Open(std::function<void(CxDLogDepth&)> drive)
    {
        WhenModal<CxDLogDepth>(std::move(drive));
        return depth->OnProperties();
    }
    /// The texts the sample shows now.
    static std::vector<std::string> SampleTexts(CxDLogDepth& d)
    {
        // Painting goes to a recorder instead of the screen. The texts keep their drawing order,
        // so front() is the first number drawn.
        Recorder r;
        d.OnPaint(r.dc, d.m_stPreview->ClientRect());
        std::vector<std::string> out;
        for (const DCRecord& rec : r.rec->Primitives())
            if (rec.kind == DCRecord::Kind::Text) out.push_back(rec.text);
        return out;
    }

    DialogPropertyEditor editor;
    IPropertyEditor* previous = nullptr;
    CxLogDrawMgr mgr;
    CxLogTrack* track = nullptr;
    CxLogDepth* depth = nullptr;
};

} // namespace

TEST_F(DepthDialogTest, PlacementRadiosFollowBothScalersAndTheStoredPlacement)
{
    // Set before Open, since the dialog takes its first state from the track. Placement 3 is the
    // top and bottom radio, which shows as checked even while it is disabled.
    depth->m_nTextLoc = 3;
    depth->m_bDepth = true;
    depth->m_bTime = false;
    const bool ok = Open([](CxDLogDepth& d) {
        const DialogBuilder& c = d.Controls();
        EXPECT_TRUE(c.IsChecked(IDC_ALIGNTOPBOTTOM));
        EXPECT_FALSE(c.IsChecked(IDC_ALIGNCENTER) || c.IsChecked(IDC_ALIGNLEFTRIGHT));
        for (int id : {IDC_ALIGNCENTER, IDC_ALIGNLEFTRIGHT, IDC_ALIGNTOPBOTTOM})
            EXPECT_FALSE(c.IsEnabled(id)) << "one scaler: no placement";
        EXPECT_EQ(SampleTexts(d).front(), "50") << "the depth scaler alone";

        Click(c.Control(IDC_TIMESCALER));
        for (int id : {IDC_ALIGNCENTER, IDC_ALIGNLEFTRIGHT, IDC_ALIGNTOPBOTTOM})
            EXPECT_TRUE(c.IsEnabled(id));
        const auto texts = SampleTexts(d);
        // The comparison below takes the first four elements, so the size has to be checked first.
        ASSERT_GE(texts.size(), 4u);
        EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 4),
                  (std::vector<std::string>{"50", "10.0", "100", "20.0"}))
            << "top and bottom";
        // Centred placement joins both numbers into one text, so the first is now "50-10.0" where
        // it was "50".
        Click(c.Control(IDC_ALIGNCENTER));
        EXPECT_FALSE(c.IsChecked(IDC_ALIGNTOPBOTTOM));
        EXPECT_EQ(SampleTexts(d).front(), "50-10.0");
        Click(c.Control(IDOK));
    });
    ASSERT_TRUE(ok);
    // The clicks are stored by OK: the time scaler is on, and the centre radio is kept as
    // placement 1.
    EXPECT_TRUE(depth->m_bTime);
    EXPECT_EQ(depth->m_nTextLoc, 1);
}

TEST_F(DepthDialogTest, BothScalersOffLeaveTheEdgesAndAreStored)
{
    const bool ok = Open([](CxDLogDepth& d) {
        // One click is enough to have both off, because a new depth track starts with the depth
        // scaler on and the time scaler off.
        Click(d.Controls().Control(IDC_DEPTHSCALER));
        Recorder r;
        d.OnPaint(r.dc, d.m_stPreview->ClientRect());
        EXPECT_EQ(r.Briefs().size(), 3u) << "the ground and the two edge lines";
        TypeInto(d.Controls().Control(IDC_DEPTHALIAS), "MD");
        EXPECT_NE(d.m_wndHeadFont.m_strSample.str(), "MD") << "the title picker shows the title as it opened";
        Click(d.Controls().Control(IDOK));
    });
    ASSERT_TRUE(ok);
    EXPECT_FALSE(depth->m_bDepth);
    EXPECT_FALSE(depth->m_bTime);
    EXPECT_EQ(depth->m_strAlias.str(), "MD");
}

TEST_F(DepthDialogTest, CancelLeavesTheDepthTrackAlone)
{
    const bool ok = Open([](CxDLogDepth& d) {
        // Both edits are made before Cancel, so the checks below would catch either one reaching
        // the track. "DEPTH" is the name given in SetUp.
        TypeInto(d.Controls().Control(IDC_DEPTHALIAS), "TVD");
        Click(d.Controls().Control(IDC_TIMESCALER));
        Click(d.Controls().Control(IDCANCEL));
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(depth->m_strAlias.str(), "DEPTH");
    EXPECT_FALSE(depth->m_bTime);
}
