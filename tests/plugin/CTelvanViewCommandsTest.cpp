// The plot view's commands as the user gives them: adding and deleting,
// the default templates, and undo and redo of every kind of change, each
// checked against the plot's stored form.
#include "ViewFixture.h"

#include "host/welllog/CWellLog.h"
#include "plugin/res/ModuleMenu.h"
#include "view/HostCommands.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <functional>

namespace {

using CommandsTest = ViewTest;

// True only when the view both answers for the command and leaves it enabled. CCmdUI carries the
// enabled state back, so a command the view does not know counts as disabled too.
bool Enabled(CTelvanView& view, UINT id)
{
    CCmdUI state(id);
    return view.QueryCommand(id, state) && state.m_bEnabled;
}

// BuildPlot gives two tracks 150 wide, from x 10 to 160 and from 160 to 310. A new track put
// between them takes x 160, and the old second track moves on to 310.
TEST_F(CommandsTest, AddingATrackGoesInFrontOfTheSelectionOrAtTheRightEnd)
{
    BuildPlot();
    FakeEditor editor(true);
    CxLogTrack* first = Track(0);
    CxLogTrack* second = Track(1);

    // a curve of the second track selected: the new track goes to its left
    Press({235, 50});
    ASSERT_EQ(view.m_drawMgr.GetSelCurve(), Curve(1, 0));
    ASSERT_TRUE(view.SendCommand(ID_TVN_NEW_TRACK));
    ASSERT_EQ(view.m_drawMgr.GetTrackCount(), 3);
    EXPECT_EQ(Track(0), first);
    EXPECT_EQ(Track(2), second);
    EXPECT_EQ(editor.tracks, 1) << "the grid dialog opened";
    EXPECT_EQ(Track(1)->m_nValueScaleNum, 7);
    EXPECT_EQ(Track(1)->m_rcHead.left, 160);
    EXPECT_EQ(second->m_rcHead.left, 310) << "laid out again";
    // The selected curve is the same object as before; its index goes from (1, 0) to (2, 0)
    // because a track was put in front of its own.
    EXPECT_EQ(view.m_drawMgr.GetSelCurve(), Curve(2, 0)) << "the new track is not selected";

    // nothing selected: at the right end
    Press({580, 380});
    ASSERT_EQ(view.m_drawMgr.GetSelCurve(), nullptr);
    ASSERT_TRUE(view.SendCommand(ID_TVN_NEW_TRACK));
    ASSERT_EQ(view.m_drawMgr.GetTrackCount(), 4);
    EXPECT_EQ(Track(2), second);
    EXPECT_EQ(Track(3)->m_rcHead.left, second->m_rcHead.right);
}

TEST_F(CommandsTest, CancellingANewTracksDialogTakesTheTrackAwayAgain)
{
    BuildPlot();
    const std::string before = Form();
    // The first pass has a fake editor that answers cancel, the second has none. The pointer is
    // local to the loop body, so the first editor is gone before the second pass starts.
    for (bool installed : {true, false}) {
        // with no dialogs at all the answer is a cancel too
        std::unique_ptr<FakeEditor> editor = installed ? std::make_unique<FakeEditor>(false) : nullptr;
        // True here means the command was handled, not that a track was added; the checks below
        // tell the difference.
        ASSERT_TRUE(view.SendCommand(ID_TVN_NEW_TRACK));
        EXPECT_EQ(view.m_drawMgr.GetTrackCount(), 2);
        EXPECT_EQ(Form(), before);
        EXPECT_FALSE(view.m_undoMgr.CanUndo()) << "nothing changed, nothing to undo";
        EXPECT_FALSE(view.IsModified());
    }
}

TEST_F(CommandsTest, NewCurvesAndDepthTracksAreNamedC1AndStayOnCancel)
{
    BuildPlot();
    FakeEditor editor(false);
    Press({85, 30});
    struct Case {
        UINT command;
        const char* className;
    };
    // Both passes add to the first track, and the count is read again in each, so the second
    // object goes after the first. Both are called C1: a name already present in the track is
    // taken again.
    for (const Case& c : {Case{ID_TVN_NEW_CURVE, "CxLogCurve"}, Case{ID_TVN_NEW_DEPTH, "CxLogDepth"}}) {
        SCOPED_TRACE(c.className);
        const int count = Track(0)->GetCurveCount();
        ASSERT_TRUE(view.SendCommand(c.command));
        ASSERT_EQ(Track(0)->GetCurveCount(), count + 1);
        // The count from before the command is the index of the object appended by it.
        CxLogCurve* added = Curve(0, count);
        EXPECT_STREQ(added->GetName(), "C1");
        EXPECT_STREQ(added->GetClass()->GetName(), c.className);
        EXPECT_EQ(added->m_pTrack, Track(0)) << "linked to its track";
        // appended last, so its stripe tops the track's header stack
        EXPECT_EQ(added->m_rcHead.top, Track(0)->m_rcHead.top);
    }
    // The dialogs did open once each, so the objects stayed in spite of a cancel and not for want
    // of a question. A new track behaves the other way and is removed on cancel.
    EXPECT_EQ(editor.curves, 1);
    EXPECT_EQ(editor.depths, 1);
    EXPECT_TRUE(view.IsModified());

    Press({580, 380});
    EXPECT_FALSE(Enabled(view, ID_TVN_NEW_CURVE));
    const std::string before = Form();
    // Calls the method directly, past the disabled command, because it must refuse by itself when
    // no track is selected: it returns false and the stored form stays as it was.
    EXPECT_FALSE(view.NewCurveObj("CxLogCurve")) << "without a track to hold it";
    EXPECT_EQ(Form(), before);
}

TEST_F(CommandsTest, DeletingACurveLeavesItsTrackWhichAsksForLessHeader)
{
    BuildPlot();
    FakeEditor editor(true);
    // Where the press lands in the header decides what is selected: y 30 is in the band at the
    // very top and selects the track, while y 50 is in the stripe and selects the curve.
    Press({85, 30});
    ASSERT_TRUE(view.SendCommand(ID_TVN_NEW_CURVE)); // a second stripe: 40 + 20
    ASSERT_EQ(Track(0)->m_rcHead.Height(), 60);
    Press({85, 50}); // the lower stripe, GR's
    ASSERT_EQ(view.m_drawMgr.GetSelCurve(), Curve(0, 0));
    // The command deletes the selected curve when there is one and the whole track when the track
    // itself is selected, so the press above decides what goes.
    ASSERT_TRUE(view.SendCommand(ID_TVN_DELETE_TRACK));
    ASSERT_EQ(view.m_drawMgr.GetTrackCount(), 2);
    ASSERT_EQ(Track(0)->GetCurveCount(), 1);
    EXPECT_STREQ(Curve(0, 0)->GetName(), "C1");
    EXPECT_EQ(view.m_drawMgr.GetSelCurve(), nullptr);
    // The header band is as high as the tallest stack of any track. C1 alone needs 20 and the
    // second track's curve 40, so the band shrinks from 60 to 40.
    EXPECT_EQ(Track(0)->m_rcHead.Height(), 40) << "the second track's stripe is the tallest now";
    EXPECT_FALSE(Enabled(view, ID_TVN_DELETE_TRACK));
}

TEST_F(CommandsTest, CommandStatesFollowTheSelectionAndTheHistory)
{
    BuildPlot();
    struct Case {
        UINT id;
        bool none;
        bool selected;
    };
    // Undo and redo are expected off in both columns: selecting is not a recorded change, so the
    // history stays empty until the delete further down.
    const Case cases[] = {
        {ID_TVN_NEW_TRACK, true, true},     {ID_TVN_NEW_CURVE, false, true},
        {ID_TVN_NEW_DEPTH, false, true},    {ID_TVN_DELETE_TRACK, false, true},
        {ID_TVN_SAVE_TEMPLATE, true, true}, {ID_TVN_SAVE_TEMPLATE_PROJECT, true, true},
        {ID_EDIT_UNDO, false, false},       {ID_EDIT_REDO, false, false},
        {ID_VIEW_WHOLELOG, true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Enabled(view, c.id), c.none) << c.id << " with nothing selected";
    Press({85, 30});
    for (const Case& c : cases)
        EXPECT_EQ(Enabled(view, c.id), c.selected) << c.id << " with a track selected";
    // A selected curve is checked against the same column as a selected track, since the commands
    // must not tell the two apart.
    Press({85, 50});
    ASSERT_NE(view.m_drawMgr.GetSelCurve(), nullptr);
    for (const Case& c : cases)
        EXPECT_EQ(Enabled(view, c.id), c.selected) << c.id << " with a curve selected";

    ASSERT_TRUE(view.SendCommand(ID_TVN_DELETE_TRACK));
    EXPECT_TRUE(Enabled(view, ID_EDIT_UNDO));
    ASSERT_TRUE(view.SendCommand(ID_EDIT_UNDO));
    // The delete was the one step in the history, so undoing it leaves nothing to undo and one
    // step to redo.
    EXPECT_FALSE(Enabled(view, ID_EDIT_UNDO));
    EXPECT_TRUE(Enabled(view, ID_EDIT_REDO));
}

TEST_F(CommandsTest, TheDefaultTemplateSavedTwiceIsWhatTheNextViewStartsFrom)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // the folder is made when it is missing
    view.templatePath = (dir.path() + QStringLiteral("/Defaults/WellLog.tplt")).toUtf8().constData();
    BuildPlot();
    ASSERT_TRUE(view.SendCommand(ID_TVN_SAVE_TEMPLATE));
    ASSERT_TRUE(QFile::exists(QString::fromUtf8(view.templatePath.c_str())));
    Press({85, 30});
    ASSERT_TRUE(view.SendCommand(ID_TVN_DELETE_TRACK));
    // The second save writes over the first with one track fewer, so the view opened below shows
    // which of the two saves it read.
    ASSERT_TRUE(view.SendCommand(ID_TVN_SAVE_TEMPLATE));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(QDir(dir.path() + QStringLiteral("/Defaults")).entryList(QDir::Files),
              QStringList{QStringLiteral("WellLog.tplt")})
        << "written in place, nothing left beside it";

    TestView next;
    next.templatePath = view.templatePath;
    ASSERT_TRUE(next.OnOpenView(1, nullptr, nullptr));
    ASSERT_EQ(next.m_drawMgr.GetTrackCount(), 1);
    // RHOB comes first only if the second save was read: in the first save GR's track was still in
    // front of it.
    EXPECT_STREQ(next.m_drawMgr.GetTrack(0)->GetCurve(0)->GetName(), "RHOB");
}

TEST_F(CommandsTest, ATemplateThatCannotBeWrittenIsReportedAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    BuildPlot();
    // the project file's place is taken by a folder: the save must fail
    const QString blocked = dir.path() + QStringLiteral("/Defaults/WellLog.tplt");
    ASSERT_TRUE(QDir().mkpath(blocked));
    view.projectPath = blocked.toUtf8().constData();
    // The command counts as handled even though the save fails; the failure arrives through the
    // error list instead.
    ASSERT_TRUE(view.SendCommand(ID_TVN_SAVE_TEMPLATE_PROJECT));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("WellLog.tplt"), std::string::npos) << errors[0];
    EXPECT_TRUE(QFileInfo(blocked).isDir());

    // without a document there is no project folder to save into
    view.projectPath.Empty();
    ASSERT_TRUE(view.SendCommand(ID_TVN_SAVE_TEMPLATE_PROJECT));
    // The list is not cleared in between, so two entries mean this save added one of its own.
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(CommandsTest, TheProjectTemplateGoesToDefaultsBesideTheDocument)
{
    CWellLog log;
    // The path is only taken apart to find the folder; the log is not loaded here.
    log.SetSourcePath("/data/wells/KESTREL-1.las");
    view.m_pLog = &log;
    EXPECT_STREQ(view.ProjectTemplatePath(), "/data/wells/Defaults/WellLog.tplt");
    // The log is a local and is destroyed before the fixture's view, so the view must let go of it
    // first.
    view.m_pLog = nullptr;
}

TEST_F(CommandsTest, ALogBesideAProjectTemplateOpensWithItAndOthersWithTheGlobalOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The run needs TELVAN_SOURCE_DIR to name the source tree, as the well is copied from its
    // examples folder.
    const QString well =
        QString::fromUtf8(std::getenv("TELVAN_SOURCE_DIR")) + QStringLiteral("/examples/KESTREL-1.las");
    // the project: a folder with the log and, once saved, Defaults beside it
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/project")));
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/elsewhere")));
    const QString inProject = dir.path() + QStringLiteral("/project/KESTREL-1.las");
    const QString outside = dir.path() + QStringLiteral("/elsewhere/KESTREL-1.las");
    ASSERT_TRUE(QFile::copy(well, inProject));
    ASSERT_TRUE(QFile::copy(well, outside));
    CWellLog shown;
    shown.SetSourcePath(inProject.toUtf8().constData());
    view.m_pLog = &shown;
    view.templatePath = (dir.path() + QStringLiteral("/global/WellLog.tplt")).toUtf8().constData();

    // two tracks for the project, one for everyone else; each save says where it went
    BuildPlot();
    ASSERT_TRUE(view.SendCommand(ID_TVN_SAVE_TEMPLATE_PROJECT));
    const CString project = view.ProjectTemplatePath();
    ASSERT_STREQ(project,
                 (dir.path() + QStringLiteral("/project/Defaults/WellLog.tplt")).toUtf8().constData());
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), std::string("Template saved to ") + project.c_str());
    MoveTo({85, 200});
    EXPECT_EQ(messages.back(), std::string("Template saved to ") + project.c_str())
        << "the readout under the pointer leaves the note to be read";
    Press({85, 30});
    // Taking one track away makes the two templates differ: the project's holds two tracks and the
    // global one holds one, so the track count tells which was used.
    ASSERT_TRUE(view.SendCommand(ID_TVN_DELETE_TRACK));
    ASSERT_TRUE(view.SendCommand(ID_TVN_SAVE_TEMPLATE));
    EXPECT_EQ(messages.back(), std::string("Template saved to ") + view.templatePath.c_str());
    EXPECT_EQ(view.StatusText(), messages.back().c_str());
    EXPECT_TRUE(errors.empty());
    view.m_pLog = nullptr;

    struct Case {
        const QString& log;
        int tracks;
    };
    for (const Case& c : {Case{inProject, 2}, Case{outside, 1}}) {
        CWellLog log;
        log.SetSourcePath(c.log.toUtf8().constData());
        // Declared after the log, so it is destroyed before it and never outlives the log it
        // shows.
        TestView next;
        next.templatePath = view.templatePath;
        CVornOpenViewp param;
        param.m_objects = {&log};
        ASSERT_TRUE(next.OnOpenView(1, &param, nullptr)) << c.log.toStdString();
        EXPECT_EQ(next.m_drawMgr.GetTrackCount(), c.tracks) << c.log.toStdString();
    }
}

// ---- undo and redo ----

struct ChangeCase {
    // Does three jobs: the undo name the view must report, the label of the case, and, without its
    // spaces, the test's name.
    const char* what;
    // Runs before the first snapshot and must leave the plot unmodified, which the test asserts.
    std::function<void(ViewTest&)> prepare; ///< selection and the like, not recorded
    std::function<void(ViewTest&)> change;  ///< the user's change
};

// Runs one row of the case table per test. The table's functions take a ViewTest because
// ChangeCase has to be defined before this class, which is parameterized by it; they cast back to
// UndoTest, which is what the test passes them.
class UndoTest : public ViewTest, public ::testing::WithParamInterface<ChangeCase> {
public:
    // the protected helpers, for the case table
    using ViewTest::Form;
    using ViewTest::PostMove;
    using ViewTest::PostRelease;
    using ViewTest::Press;
    using ViewTest::PressForDrag;
    using ViewTest::view;
};

TEST_P(UndoTest, UndoRestoresTheStoredFormAndTheSelectionAndRedoReplaysIt)
{
    BuildPlot();
    FakeEditor editor(true);
    GetParam().prepare(*this);
    const std::string before = Form();
    CxLogTrack* selTrackBefore = view.m_drawMgr.GetSelTrack();
    // Kept as a position, so the check after undo does not depend on getting the same track object
    // back. It is -1 when no track is selected, and the check is then skipped.
    const int selTrackIndex = selTrackBefore ? view.m_drawMgr.m_tracks.IndexOf(selTrackBefore) : -1;
    ASSERT_FALSE(view.IsModified());

    GetParam().change(*this);
    const std::string after = Form();
    ASSERT_NE(after, before) << "the change changed the plot";
    EXPECT_TRUE(view.IsModified());
    // One user action must be one step, even a drag made of several mouse events.
    ASSERT_EQ(view.m_undoMgr.UndoCount(), 1);
    EXPECT_STREQ(view.UndoName(), GetParam().what);

    ASSERT_TRUE(view.SendCommand(ID_EDIT_UNDO));
    EXPECT_EQ(Form(), before);
    EXPECT_FALSE(view.IsModified()) << "back to what was saved";
    if (selTrackIndex >= 0) {
        EXPECT_EQ(view.m_drawMgr.GetSelTrack(), view.m_drawMgr.GetTrack(selTrackIndex));
        // Without this, two null pointers would satisfy the comparison above.
        EXPECT_NE(view.m_drawMgr.GetSelTrack(), nullptr);
    }

    ASSERT_TRUE(view.SendCommand(ID_EDIT_REDO));
    EXPECT_EQ(Form(), after);
    EXPECT_TRUE(view.IsModified());
    EXPECT_FALSE(view.m_undoMgr.CanRedo());
}

const ChangeCase kChanges[] = {
    {"Resize",
     [](ViewTest& t) {
         static_cast<UndoTest&>(t).Press({85, 30});
     },
     [](ViewTest& t) {
         auto& u = static_cast<UndoTest&>(t);
         // The move and the release are posted before the press so that they are already waiting
         // when the drag begins. The drag starts at x 158, beside the first track's right edge at
         // 160, and ends 40 further right.
         u.PostMove({178, 50});
         u.PostRelease({198, 50});
         u.PressForDrag({158, 50});
     }},
    {"Properties",
     [](ViewTest& t) {
         static_cast<UndoTest&>(t).Press({85, 50});
     },
     [](ViewTest& t) {
         QTest::mouseDClick(static_cast<UndoTest&>(t).view.viewport(), Qt::LeftButton, {}, QPoint(85, 50));
     }},
    {"Add Track", [](ViewTest&) {},
     [](ViewTest& t) { static_cast<UndoTest&>(t).view.SendCommand(ID_TVN_NEW_TRACK); }},
    {"Add Curve",
     [](ViewTest& t) {
         static_cast<UndoTest&>(t).Press({85, 30});
     },
     [](ViewTest& t) { static_cast<UndoTest&>(t).view.SendCommand(ID_TVN_NEW_CURVE); }},
    {"Add Depth Track",
     [](ViewTest& t) {
         static_cast<UndoTest&>(t).Press({235, 30});
     },
     [](ViewTest& t) { static_cast<UndoTest&>(t).view.SendCommand(ID_TVN_NEW_DEPTH); }},
    {"Delete",
     [](ViewTest& t) {
         // Selects the second track by its top band, so undo has to bring the track back and
         // select it again at index 1.
         static_cast<UndoTest&>(t).Press({235, 30});
     },
     [](ViewTest& t) { static_cast<UndoTest&>(t).view.SendCommand(ID_TVN_DELETE_TRACK); }},
    {"Apply Template", [](ViewTest&) {},
     [](ViewTest& t) {
         // what the window's Apply Template does: the host reads a plot into the node
         CTelvanView& v = static_cast<UndoTest&>(t).view;
         // A separate plot of one track with an SP curve, unlike the two tracks on show, so the
         // stored form is bound to differ.
         CxLogDrawMgr other;
         other.NewTrack(nullptr)->CreateFileA("SP", nullptr, CxLogCurve::classCxLogCurve);
         const std::string form = WritePlot(other, PlotFileFormat::Binary);
         v.EditPlot("Apply Template", [&] {
             ReadPlot(form, PlotFileFormat::Binary, v.m_drawMgr);
             // The layout is redone inside the edit, so it belongs to the same step as the plot
             // just read.
             v.m_drawMgr.PositObjs();
             return true;
         });
         v.PlotChanged();
     }},
};

INSTANTIATE_TEST_SUITE_P(EachKindOfChange, UndoTest, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<ChangeCase>& info) {
                             std::string name = info.param.what;
                             // GoogleTest does not accept spaces in test names, so "Add Depth
                             // Track" becomes AddDepthTrack. Names must also stay distinct after
                             // this.
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(CommandsTest, AHundredStepsAreKeptAndANewChangeDropsWhatCouldBeRedone)
{
    BuildPlot();
    FakeEditor editor(true);
    // Entry 0 is the plot before any change and entry n the plot after n changes.
    std::vector<std::string> forms{Form()};
    for (int i = 0; i < 120; ++i) {
        view.EditPlot("Grid", [&] {
            Track(0)->m_nValueScaleNum = static_cast<short>(i + 1);
            return true;
        });
        forms.push_back(Form());
    }
    EXPECT_EQ(view.m_undoMgr.UndoCount(), 100);
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(view.SendCommand(ID_EDIT_UNDO));
    // Of 120 steps the oldest 20 were dropped to keep 100, so undoing all that is left stops at
    // 120 - 100 = 20 changes and not at the start.
    EXPECT_EQ(Form(), forms[20]);
    EXPECT_FALSE(Enabled(view, ID_EDIT_UNDO));

    view.SendCommand(ID_EDIT_REDO);
    EXPECT_EQ(Form(), forms[21]);
    // After 100 undos and one redo there are still 99 steps to redo; the new track discards them.
    view.SendCommand(ID_TVN_NEW_TRACK);
    EXPECT_FALSE(view.m_undoMgr.CanRedo());
}

TEST_F(CommandsTest, SavingMarksThePlotUnchangedAndUndoPastItChangesItAgain)
{
    BuildPlot();
    Press({235, 30});
    view.SendCommand(ID_TVN_DELETE_TRACK);
    EXPECT_TRUE(view.IsModified());
    EXPECT_TRUE(view.m_drawMgr.IsModified());
    // Moves the saved point to the plot without the track. The undo below therefore leads away
    // from what was saved, and the plot counts as modified although a step was taken back.
    view.MarkSaved();
    EXPECT_FALSE(view.IsModified());
    view.SendCommand(ID_EDIT_UNDO);
    EXPECT_TRUE(view.IsModified());
    EXPECT_GT(stateChanges, 0) << "the host heard of each change";
}

TEST_F(CommandsTest, NoOtherCommandRunsWhileAChangeIsUnderWay)
{
    BuildPlot();
    Press({235, 30});
    // Both start at values the checks below reject, so the test also fails if the edit function
    // never runs.
    int tracksInside = -1;
    bool enabledInside = true;
    view.EditPlot("Outer", [&] {
        view.SendCommand(ID_TVN_DELETE_TRACK);
        tracksInside = view.m_drawMgr.GetTrackCount();
        // The track is still selected, which would normally enable the command; the edit under way
        // is what turns it off.
        enabledInside = Enabled(view, ID_TVN_DELETE_TRACK);
        return true;
    });
    EXPECT_EQ(tracksInside, 2);
    EXPECT_FALSE(enabledInside);
    // Checked again after the edit has ended: the refused delete is dropped, not put off until
    // later.
    EXPECT_EQ(view.m_drawMgr.GetTrackCount(), 2);
}

TEST_F(CommandsTest, WholeLogShowsTheLogsRangeAsAStepThatCanBeUndone)
{
    CWellLog log;
    WellLogData data;
    data.rowCount = 3;
    // Three values to a row, the middle one being the depth: 1200, 1225 and 1250. There are no
    // curve columns, as the range needs none.
    data.table = {0, 1200, 0, 1, 1225, 0, 2, 1250, 0};
    log.SetTable(std::move(data));
    view.m_pLog = &log;
    view.m_drawMgr.Attach(&log);
    BuildPlot();
    view.m_drawMgr.m_fStartPlotDepth = 1210;
    view.m_drawMgr.m_fEndPlotDepth = 1220;
    // Setting the depths directly is not a recorded step, so the narrow range is declared the
    // saved state before the command runs.
    view.MarkSaved();
    ASSERT_TRUE(view.SendCommand(ID_VIEW_WHOLELOG));
    EXPECT_FLOAT_EQ(view.m_drawMgr.m_fStartPlotDepth, 1200);
    EXPECT_FLOAT_EQ(view.m_drawMgr.m_fEndPlotDepth, 1250);
    // The range of 1250 - 1200 = 50 comes out 100 high, two units for each unit of depth, so the
    // tracks were laid out again and not just given new limits.
    EXPECT_EQ(Track(0)->m_rcClient.Height(), 100);
    view.SendCommand(ID_EDIT_UNDO);
    EXPECT_FLOAT_EQ(view.m_drawMgr.m_fEndPlotDepth, 1220);
    // The draw manager and the view each hold the log, which is destroyed at the end of this body
    // while they live on, so both are cleared.
    view.m_drawMgr.Attach(static_cast<CWellLog*>(nullptr));
    view.m_pLog = nullptr;
}

} // namespace
