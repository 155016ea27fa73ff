// The "Grid Properties" dialog driven through its real widgets, opened by
// the track's OnProperties through the module's editor.

#include "DialogTestSupport.h"

#include "plugin/dialogs/CxDLogTrack.h"
#include "plugin/dialogs/DialogIds.h"
#include "plugin/dialogs/DialogPropertyEditor.h"
#include "plugin/dialogs/DialogTemplate.h"
#include "plugin/dialogs/NumberFields.h"

#include "host/welllog/CWellLog.h"

#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogTrack.h"
#include "plot/PropertyEditor.h"

#include <QLineEdit>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// Tests the grid dialog in two ways. Open goes through the track's OnProperties and the installed
// editor, to show what OK and Cancel do to the plot; other tests build CxDLogTrack directly, fill
// its members and show it without a modal loop, to watch messages, marks and focus while it stays
// open. The fixture holds a plot of one track 150 wide whose modified and view-size flags start
// cleared, so a raised flag comes from the dialog. Tests that loop over cases through Open call
// Fresh first, so that no case inherits the edits of the one before.
class TrackDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = SetPropertyEditor(&editor);
        Fresh();
    }
    /// A new plot of one track at the defaults.
    void Fresh()
    {
        // Replaces the whole plot, so track must be fetched again right after; a pointer kept from
        // before belongs to the old plot.
        plot = std::make_unique<CxLogDrawMgr>();
        track = plot->NewTrack(nullptr);
        track->SetWidth(150);
        plot->PositObjs();
        // Both flags are cleared last, after the width and the layout, so that building the plot
        // cannot be mistaken for a change made by the dialog.
        plot->SetModified(false);
        plot->UpdateViewSize(false);
    }
    // The installed editor is a member of this fixture, so it has to be taken out before the
    // fixture is destroyed, or the global pointer would dangle.
    void TearDown() override { SetPropertyEditor(previous); }

    /// Opens the dialog, lets drive work on it and returns OnProperties' answer.
    bool Open(std::function<void(CxDLogTrack&)> drive)
    {
        // The driver must be queued first, since OnProperties returns only once the dialog has
        // closed. A driver that presses neither button gets the dialog rejected, which makes the
        // answer false.
        WhenModal<CxDLogTrack>(std::move(drive));
        return track->OnProperties();
    }

    DialogPropertyEditor editor;
    IPropertyEditor* previous = nullptr;
    std::unique_ptr<CxLogDrawMgr> plot;
    CxLogTrack* track = nullptr;
    CxLogDrawMgr& Mgr() { return *plot; }
};

void PressOk(CxDLogTrack& d)
{
    Click(d.Controls().Control(IDOK));
}

} // namespace

TEST_F(TrackDialogTest, OpensOnTheDefaultsWithTheLinearChoiceAndItsPreview)
{
    const bool ok = Open([](CxDLogTrack& d) {
        const DialogBuilder& c = d.Controls();
        EXPECT_TRUE(c.IsChecked(IDC_LINEAR));
        EXPECT_FALSE(c.IsChecked(IDC_LOG10));
        EXPECT_TRUE(c.IsChecked(IDC_DRAWLINE3));
        EXPECT_FALSE(c.IsChecked(IDC_DRAWLINE1));
        EXPECT_TRUE(c.IsChecked(IDC_DRAWSCALELINE));
        EXPECT_EQ(c.Text(IDC_SCALENUM), "5");
        EXPECT_EQ(c.Text(IDC_SCALE), "500");
        EXPECT_EQ(c.Text(IDC_LEFTSCALE), "2");
        EXPECT_EQ(c.Text(IDC_RIGHTSCALE), "2000");
        EXPECT_TRUE(c.IsEnabled(IDC_DRAWSCALELINE) && c.IsEnabled(IDC_SCALENUM));
        EXPECT_FALSE(c.IsEnabled(IDC_LEFTSCALE) || c.IsEnabled(IDC_RIGHTSCALE));

        // Paints the preview on a new recorder at each call, so the counts never add up over
        // calls. It returns the number of black lines and the heights of the horizontal green
        // ones, in drawing order; slanted or vertical green lines are left out.
        const auto preview = [&] {
            Recorder r;
            d.OnPaint(r.dc, d.m_stPreview->ClientRect());
            int black = 0;
            std::vector<int> green;
            for (const DCRecord& rec : r.rec->Primitives()) {
                if (rec.kind != DCRecord::Kind::Polyline) continue;
                if (rec.pen.color == 0) ++black;
                if (rec.pen.color == 0x008000 && rec.points[0].y == rec.points[1].y)
                    green.push_back(rec.points[0].y);
            }
            return std::pair{black, green};
        };
        const auto [black, green] = preview();
        // The count field holds 5, and five divisions have four boundaries between them.
        EXPECT_EQ(black, 4);
        // Must be an ASSERT, as the lines below index into green.
        ASSERT_GE(green.size(), 3u);
        EXPECT_EQ(green[0], 3) << "depth 1000 at the top";
        // The second line lies 42 - 3 = 39 rows below the first.
        EXPECT_EQ(green[1], 42) << "10 depth units at 1:500";

        Click(c.Control(IDC_LOG10));
        EXPECT_FALSE(c.IsEnabled(IDC_DRAWSCALELINE) || c.IsEnabled(IDC_SCALENUM));
        EXPECT_TRUE(c.IsEnabled(IDC_LEFTSCALE) && c.IsEnabled(IDC_RIGHTSCALE));
        EXPECT_EQ(preview().first, 4) << "the preview keeps the linear divisions";
        Click(c.Control(IDCANCEL));
    });
    EXPECT_FALSE(ok);
    EXPECT_FALSE(track->m_bDrawLogScale) << "Cancel changes nothing";
}

TEST_F(TrackDialogTest, TypedFieldsReachTheTrackAndTheManagerOnOk)
{
    // check gets both the manager and the track because the fields end up in different places: the
    // intervals in the manager, the count and the bounds in the track.
    struct Case {
        const char* what;
        int field;
        const char* text;
        std::function<void(const CxLogDrawMgr&, const CxLogTrack&)> check;
    };
    // The count is stored in 16 bits: 65541 is 65536 + 5, so 5 remains. The blanks around 2.5 are
    // dropped and do not make it a bad number.
    const Case cases[] = {
        {"an interval with blanks around it", IDC_GRID2, " 2.5 ",
         [](const CxLogDrawMgr& m, const CxLogTrack&) { EXPECT_FLOAT_EQ(m.m_fGrid2, 2.5f); }},
        {"count 0", IDC_SCALENUM, "0",
         [](const CxLogDrawMgr&, const CxLogTrack& t) { EXPECT_EQ(t.m_nValueScaleNum, 0); }},
        {"count 2^16 + 5", IDC_SCALENUM, "65541",
         [](const CxLogDrawMgr&, const CxLogTrack& t) { EXPECT_EQ(t.m_nValueScaleNum, 5); }},
        {"a bound", IDC_RIGHTSCALE, "1000",
         [](const CxLogDrawMgr&, const CxLogTrack& t) { EXPECT_FLOAT_EQ(t.m_fLog10RightScale, 1000.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        const bool ok = Open([&c](CxDLogTrack& d) {
            // the bounds are typed with the logarithmic choice, which enables them
            if (c.field == IDC_RIGHTSCALE) Click(d.Controls().Control(IDC_LOG10));
            TypeInto(d.Controls().Control(c.field), QString::fromUtf8(c.text));
            // Painted before OK, so this also shows that the preview follows the text as it is
            // typed and does not wait for the values to be applied.
            if (c.field == IDC_SCALENUM && std::string(c.text) == "0") {
                Recorder r;
                d.OnPaint(r.dc, d.m_stPreview->ClientRect());
                EXPECT_TRUE(r.Briefs().empty()) << "a count of 0 blanks the whole preview";
            }
            PressOk(d);
        });
        EXPECT_TRUE(ok);
        c.check(Mgr(), *track);
    }
}

TEST_F(TrackDialogTest, CancelAfterEditingLeavesTrackAndManagerAlone)
{
    const bool ok = Open([](CxDLogTrack& d) {
        TypeInto(d.Controls().Control(IDC_SCALE), "250");
        TypeInto(d.Controls().Control(IDC_GRID3), "20");
        Click(d.Controls().Control(IDC_DRAWLINE1));
        Recorder r;
        // The preview draws from the dialog's own values. That is why it can show the edits while
        // the plot stays as it was.
        d.OnPaint(r.dc, d.m_stPreview->ClientRect());
        EXPECT_FALSE(r.Briefs().empty()) << "the preview showed the edits";
        Click(d.Controls().Control(IDCANCEL));
    });
    EXPECT_FALSE(ok);
    EXPECT_FLOAT_EQ(Mgr().m_fScale, 500.0f);
    EXPECT_FLOAT_EQ(Mgr().m_fGrid3, 10.0f);
    EXPECT_FALSE(track->m_bDrawLine1);
    EXPECT_FALSE(Mgr().IsModified());
}

TEST_F(TrackDialogTest, OkLaysThePlotOutAgainAtTheNewScaleAndMarksItModified)
{
    // Kept as a number because OK lays the track out again and changes m_rcClient. Going from 500
    // to 250 gives 500 / 250 = 2 times the height.
    const int before = track->m_rcClient.Height();
    const bool ok = Open([](CxDLogTrack& d) {
        TypeInto(d.Controls().Control(IDC_SCALE), "250");
        PressOk(d);
    });
    ASSERT_TRUE(ok);
    EXPECT_FLOAT_EQ(Mgr().m_fScale, 250.0f);
    EXPECT_EQ(track->m_rcClient.Height(), 2 * before) << "half the scale, twice the height";
    EXPECT_TRUE(Mgr().IsModified());
    // No view is attached here to take up the new size, so the flag stays raised for the test to
    // see.
    EXPECT_TRUE(Mgr().IsUpdateViewSize());
}

TEST_F(TrackDialogTest, DegenerateValuesAreAcceptedAndThePlotStillPaints)
{
    struct Case {
        int field;
        const char* text;
    };
    // 1e-30 differs from 0 in that it is a positive interval which a plain check for zero lets
    // through, yet stepping by it would take practically forever to cross the plot.
    const Case cases[] = {
        {IDC_SCALE, "0"},     {IDC_SCALE, "-5"},    {IDC_GRID1, "0"},
        {IDC_GRID1, "1e-30"}, {IDC_GRID3, "1e-30"}, {IDC_SCALENUM, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Fresh();
        // The minor lines are off by default; without this the IDC_GRID1 cases would never use
        // their interval when the plot is painted.
        track->m_bDrawLine1 = true;
        const bool ok = Open([&c](CxDLogTrack& d) {
            TypeInto(d.Controls().Control(c.field), QString::fromUtf8(c.text));
            Recorder r;
            // Nothing is checked on this recorder: the point is that painting the preview with
            // such a value comes to an end.
            d.OnPaint(r.dc, d.m_stPreview->ClientRect());
            PressOk(d);
        });
        ASSERT_TRUE(ok);
        Recorder r;
        Mgr().DrawHead(&r.dc);
        Mgr().DrawClient(&r.dc);
        EXPECT_LT(r.rec->Primitives().size(), 5000u) << "the paint ends with a bounded drawing";
    }
}

// A field that is not a number is named and marked, OK keeps the dialog
// open and takes the focus there, typing elsewhere stays where it is typed,
// and nothing of the bad text reaches the plot.
TEST_F(TrackDialogTest, ABadNumberIsNamedAndMarkedAndOkWaitsForIt)
{
    struct Case {
        int field;
        const char* text;
        const char* message;
    };
    // Some of these would pass a looser reading: 5.5 is a number but the count takes whole ones
    // only, 12x and 1e3x begin with a number, and inf is accepted by many parsers. An empty field
    // is refused as well.
    const Case cases[] = {
        {IDC_SCALE, "12x", "\"Depth Scale\": please enter a number."},
        {IDC_GRID1, "abc", "\"Minor Grid Line Interval\": please enter a number."},
        {IDC_GRID3, "", "\"Major Grid Line Interval\": please enter a number."},
        {IDC_SCALENUM, "5.5", "\"Number of Ticklines\": please enter a number."},
        {IDC_RIGHTSCALE, "1e3x", "\"Right Scale\": please enter a number."},
        {IDC_SCALE, "inf", "\"Depth Scale\": please enter a number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Built directly, without a plot behind it, so the members are set by hand before show,
        // and the refused OK can be watched while the dialog stays open.
        CxDLogTrack d(nullptr, DialogLanguage::English);
        d.m_fScale = 500;
        d.m_fGrid1 = 1;
        d.m_fGrid2 = 5;
        d.m_fGrid3 = 10;
        d.m_nValueScaleNum = 5;
        d.m_fLog10LeftScale = 2;
        d.m_fLog10RightScale = 2000;
        // The right bound can be edited only under the logarithmic choice, so that case opens with
        // it already chosen.
        d.m_nLogScale = c.field == IDC_RIGHTSCALE ? 1 : 0;
        d.show();
        d.activateWindow();
        // Qt sends focus-in and focus-out events only within the active window, and this test
        // depends on how the fields react to them.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        const DialogBuilder& ctl = d.Controls();
        QWidget* bad = ctl.Control(c.field);
        TypeInto(bad, QString::fromUtf8(c.text));
        EXPECT_TRUE(NumberFields::IsMarked(bad)) << "marked as it is typed";
        EXPECT_EQ(d.Message().toStdString(), c.message);

        // typing in another field goes on there
        QWidget* other = ctl.Control(IDC_GRID2);
        // TypeInto moves the focus here first, so the bad field gets a real focus-out and would
        // have its chance to grab the focus back.
        TypeInto(other, "2.5");
        EXPECT_EQ(ctl.Text(IDC_GRID2), "2.5");
        EXPECT_EQ(d.focusWidget(), other) << "the bad field does not take the focus back";
        EXPECT_EQ(ctl.Text(c.field).toStdString(), c.text);

        Click(ctl.Control(IDOK));
        EXPECT_TRUE(d.isVisible()) << "OK waits for a number";
        EXPECT_EQ(d.focusWidget(), bad) << "a refused OK shows the field to mend";
        EXPECT_EQ(d.Message().toStdString(), c.message);

        // Taken after the refused OK. In the cases that spoil another field, the scale must come
        // through the second OK unchanged.
        const float before = d.m_fScale;
        TypeInto(bad, c.field == IDC_SCALENUM ? "7" : "250");
        EXPECT_FALSE(NumberFields::IsMarked(bad));
        EXPECT_TRUE(d.Message().isEmpty());
        Click(ctl.Control(IDOK));
        EXPECT_FALSE(d.isVisible());
        // The interval typed while another field was bad is not lost: the OK that finally succeeds
        // brings it along.
        EXPECT_FLOAT_EQ(d.m_fGrid2, 2.5f);
        EXPECT_FLOAT_EQ(d.m_fScale, c.field == IDC_SCALE ? 250.0f : before);
    }
}

TEST_F(TrackDialogTest, ABadNumberIsNamedInTheChineseFormToo)
{
    CxDLogTrack d(nullptr, DialogLanguage::Chinese);
    d.m_fScale = 500;
    d.m_fGrid1 = 1;
    d.m_nValueScaleNum = 5;
    d.show();
    TypeInto(d.Controls().Control(IDC_SCALE), "12x");
    EXPECT_EQ(d.Message().toStdString(), "“深度比例”：请输入一个数字。");
    // The scale is mended before the interval is spoiled, so the next message can only be about
    // the interval.
    TypeInto(d.Controls().Control(IDC_SCALE), "200");
    TypeInto(d.Controls().Control(IDC_GRID1), "x");
    EXPECT_EQ(d.Message().toStdString(), "“细线 间隔”：请输入一个数字。");
}

TEST_F(TrackDialogTest, TheWidthFieldShowsTheTracksWidthAndOkAppliesIt)
{
    // Gives the new width a neighbour to push aside.
    CxLogTrack* next = plot->NewTrack(nullptr);
    next->SetWidth(100);
    plot->PositObjs();
    const bool ok = Open([](CxDLogTrack& d) {
        EXPECT_EQ(d.Controls().Text(IDC_TRACKWIDTH), "150");
        TypeInto(d.Controls().Control(IDC_TRACKWIDTH), " 210 ");
        PressOk(d);
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(track->GetWidth(), 210);
    EXPECT_EQ(next->m_rcHead.left, track->m_rcHead.right) << "the plot is laid out again";
    EXPECT_TRUE(Mgr().IsModified());

    // Opens again on the same plot without Fresh, so the width to be kept is the 210 just applied.
    const bool cancelled = Open([](CxDLogTrack& d) {
        TypeInto(d.Controls().Control(IDC_TRACKWIDTH), "300");
        Click(d.Controls().Control(IDCANCEL));
    });
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(track->GetWidth(), 210) << "Cancel keeps the width";
}

TEST_F(TrackDialogTest, AWidthThatIsNoNumberOrTooNarrowKeepsTheDialogOpen)
{
    struct Case {
        DialogLanguage language;
        const char* text;
        const char* message;
        bool marked; ///< not a number: marked as it is typed
    };
    // Two kinds of refusal: text that is no number is marked while typing, whereas a whole number
    // below 10 is left unmarked and is refused only when OK is pressed.
    const Case cases[] = {
        {DialogLanguage::English, "12x", "\"Track Width\": please enter a number.", true},
        {DialogLanguage::English, "", "\"Track Width\": please enter a number.", true},
        {DialogLanguage::English, "9", "\"Track Width\": please enter a width of at least 10.", false},
        {DialogLanguage::English, "-150", "\"Track Width\": please enter a width of at least 10.", false},
        {DialogLanguage::Chinese, "abc", "“道宽”：请输入一个数字。", true},
        {DialogLanguage::Chinese, "0", "“道宽”：请输入不小于 10 的宽度。", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CxDLogTrack d(nullptr, c.language);
        d.m_fScale = 500;
        d.m_fGrid1 = 1;
        d.m_fGrid2 = 5;
        d.m_fGrid3 = 10;
        d.m_nValueScaleNum = 5;
        d.m_nLogScale = 0;
        d.m_nWidth = 150;
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QWidget* field = d.Controls().Control(IDC_TRACKWIDTH);
        TypeInto(field, QString::fromUtf8(c.text));
        EXPECT_EQ(NumberFields::IsMarked(field), c.marked);
        Click(d.Controls().Control(IDOK));
        EXPECT_TRUE(d.isVisible()) << "OK waits for a width";
        EXPECT_EQ(d.Message().toStdString(), c.message);
        EXPECT_EQ(d.focusWidget(), field);
        // After a refused OK the member holds the number that was read, for example 9 or -150,
        // while unreadable text leaves the 150 it had. m_nWidth is therefore a valid width only
        // once the dialog has closed with OK.
        EXPECT_EQ(d.m_nWidth, c.marked ? 150 : std::atoi(c.text)) << "a number is read, not applied";

        // 10 is the smallest width that is accepted.
        TypeInto(field, "10");
        Click(d.Controls().Control(IDOK));
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.m_nWidth, 10);
    }
}

// Needs no plot and no editor, as it only reads the dialog templates; hence a plain TEST without
// the fixture.
TEST(TrackDialogWidth, TheFieldIsNamedByItsCaptionInBothForms)
{
    for (const auto& [language, name] :
         {std::pair{DialogLanguage::English, "Track Width"}, std::pair{DialogLanguage::Chinese, "道宽"}}) {
        const DialogTemplate& t = TrackDialogTemplate(language);
        const ControlTemplate* caption = t.CaptionOf(IDC_TRACKWIDTH);
        ASSERT_NE(caption, nullptr);
        EXPECT_STREQ(caption->text, name);
        // the field stands between the logarithmic bounds and OK, in the tab order too
        const ControlTemplate* field = t.Find(IDC_TRACKWIDTH);
        ASSERT_NE(field, nullptr);
        EXPECT_GT(field->y, t.Find(IDC_RIGHTSCALE)->y);
        // Compares the field's bottom edge, y + cy, with the top of OK, so the two may not overlap
        // either.
        EXPECT_LT(field->y + field->cy, t.Find(IDOK)->y);
    }
    EXPECT_TRUE(TrackWidthAccepted(10));
    EXPECT_FALSE(TrackWidthAccepted(9));
}

// The depth scale is kept and shown as the plot stores it; beside it stands
// the ratio it gives on paper, the figure View › Depth Scale uses, so the
// two read as one scale.
TEST_F(TrackDialogTest, TheDepthScaleShowsTheRatioItGivesOnPaper)
{
    struct Case {
        const char* unit;
        const char* typed; ///< null: the stored scale as it opens
        const char* ratio; ///< empty: none is shown
    };
    // For metres the ratio is the stored scale times about 3.7795: 200 gives 755.91 and 52.916667
    // gives 200. For feet the factor is that times 0.3048, about 1.152, so 208.33333 gives 240. An
    // empty unit counts as metres. A scale of 0 or one that cannot be read yields no ratio.
    const Case cases[] = {
        {"M", nullptr, "1:755.91"},
        {"M", "52.916667", "1:200"},
        {"FT", "208.33333", "1:240"},
        {"", "264.58333", "1:1000"},
        {"M", "0", ""},
        {"M", "12x", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + (c.typed ? c.typed : "-"));
        Fresh();
        CWellLog log;
        WellLogData data;
        data.header.indexUnit = c.unit;
        log.SetTable(std::move(data));
        Mgr().Attach(&log);
        Mgr().m_fScale = 200;
        const bool ok = Open([&c](CxDLogTrack& d) {
            EXPECT_EQ(d.Controls().Text(IDC_SCALE), "200") << "the field keeps the stored figure";
            if (c.typed) TypeInto(d.Controls().Control(IDC_SCALE), QString::fromUtf8(c.typed));
            const std::string ratio = c.ratio;
            // The editor opens the dialog in the current language, so the expected wording depends
            // on it, unlike in the tests that pass a language themselves.
            const std::string shown = ratio.empty() ? ""
                                      : CurrentDialogLanguage() == DialogLanguage::English
                                          ? "prints at " + ratio
                                          : "纸上 " + ratio;
            EXPECT_EQ(d.PaperRatio().toStdString(), shown);
            Click(d.Controls().Control(IDCANCEL));
        });
        EXPECT_FALSE(ok);
        // log dies at the end of this pass while the plot lives on until the next Fresh, so it has
        // to be detached here.
        Mgr().Attach(static_cast<CWellLog*>(nullptr));
    }

    // a plot drawn by time has no ratio on paper
    Fresh();
    Mgr().m_dwFlags &= ~1u;
    const bool ok = Open([](CxDLogTrack& d) {
        EXPECT_TRUE(d.PaperRatio().isEmpty());
        Click(d.Controls().Control(IDCANCEL));
    });
    EXPECT_FALSE(ok);
}

// The two scale choices are one group in either form: choosing one clears
// the other and enables its own fields.
TEST_F(TrackDialogTest, TheScaleChoicesAreOneGroupInBothLanguages)
{
    for (const DialogLanguage language : {DialogLanguage::English, DialogLanguage::Chinese}) {
        SCOPED_TRACE(language == DialogLanguage::English ? "English" : "Chinese");
        CxDLogTrack d(nullptr, language);
        d.m_nLogScale = 0;
        d.show();
        const DialogBuilder& c = d.Controls();
        Click(c.Control(IDC_LOG10));
        EXPECT_TRUE(c.IsChecked(IDC_LOG10));
        EXPECT_FALSE(c.IsChecked(IDC_LINEAR));
        EXPECT_TRUE(c.IsEnabled(IDC_LEFTSCALE) && c.IsEnabled(IDC_RIGHTSCALE));
        Click(c.Control(IDC_LINEAR));
        EXPECT_FALSE(c.IsChecked(IDC_LOG10));
        EXPECT_TRUE(c.IsEnabled(IDC_SCALENUM));
        // Carries the state of the widgets back into the members. The linear choice was clicked
        // last, so the result is 0 again although the logarithmic one was chosen in between.
        EXPECT_TRUE(d.UpdateData(true));
        EXPECT_EQ(d.m_nLogScale, 0);
    }
}
