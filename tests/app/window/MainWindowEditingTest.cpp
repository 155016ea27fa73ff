// The window's editing: the Edit menu and its states and keys, the title's
// modified mark, undo through the menu, saving the plot, applying a
// template, the status line, the readout panel and the question on closing.
#include "tests/app/window/WindowFixture.h"

#include "app/open/ViewOpener.h"
#include "app/window/MainWindow.h"

#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogDrawMgr2.h"
#include "view/CVornView.h"
#include "view/HostCommands.h"
#include "view/PlotAccess.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture object for each test, so edits, saved files and the undo state
// of one test don't reach the next.
class WindowEditing : public WindowOfAWell {
protected:
    // Stays void because ASSERT_TRUE leaves its function with a plain return. It opens with
    // default options, so the plot comes from no named template.
    void Open()
    {
        QString error;
        ASSERT_TRUE(window.OpenFile(heron, Options(), error)) << error.toStdString();
    }

    // The text is given as the menu writes it, with the mnemonic's & and any ellipsis.
    QAction* Action(const char* text) { return ActionOf(window, text); }
    // the state the menu shows when opened
    bool EnabledOnShow(const char* text) { return ::EnabledOnShow(window, text); }
};

TEST_F(WindowEditing, TheEditMenuFollowsTheViewsStateRules)
{
    const char* items[] = {"&Undo",
                           "&Redo",
                           "Add &Track…",
                           "Add &Curve…",
                           "Add De&pth Track…",
                           "&Delete",
                           "Save as &Default Template",
                           "Save as &Project Default Template",
                           "&Whole Log"};
    // Has to run before Open(), while the window still has no view.
    for (const char* item : items)
        EXPECT_FALSE(EnabledOnShow(item)) << item << " without a view";

    Open();
    struct Case {
        const char* item;
        bool enabled;
    };
    // An open plot alone isn't enough for every item: adding a curve or a depth track and deleting
    // stay off, and with no edit made yet there is nothing to undo or redo.
    const Case opened[] = {{"&Undo", false},
                           {"&Redo", false},
                           {"Add &Track…", true},
                           {"Add &Curve…", false},
                           {"Add De&pth Track…", false},
                           {"&Delete", false},
                           {"Save as &Default Template", true},
                           {"Save as &Project Default Template", true},
                           {"&Whole Log", true}};
    for (const Case& c : opened)
        EXPECT_EQ(EnabledOnShow(c.item), c.enabled) << c.item;

    Retitle("Changed");
    // Reads isEnabled() directly. Going through EnabledOnShow would bring in the opening of the
    // menu and could hide a state that was not updated by the change itself.
    EXPECT_TRUE(Action("&Undo")->isEnabled()) << "the state follows a change without opening the menu";
    Action("&Undo")->trigger();
    EXPECT_STREQ(Plot()->GetTitle(), "HERON-2");
    EXPECT_FALSE(Action("&Undo")->isEnabled());
    EXPECT_TRUE(Action("&Redo")->isEnabled());
}

TEST_F(WindowEditing, CommandsHaveTheirStandardKeys)
{
    struct Case {
        const char* item;
        QKeySequence key;
    };
    const Case cases[] = {
        {"&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"&Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        {"Zoom &In", QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {"Zoom &Out", QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        {"&Actual Size", QKeySequence(Qt::CTRL | Qt::Key_0)},
        {"&Delete", QKeySequence(QKeySequence::Delete)},
        {"&Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"Save Plot &As…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
    };
    // Looks for the key among the item's shortcuts instead of comparing the whole list, so an item
    // may have further keys.
    for (const Case& c : cases)
        EXPECT_TRUE(Action(c.item)->shortcuts().contains(c.key)) << c.item;
}

TEST_F(WindowEditing, TheTitleMarksUnsavedChangesUntilThePlotIsSavedOrUndone)
{
    Open();
    // The whole title is kept, so that the undo below is held to restoring it exactly and not just
    // to dropping the asterisk.
    const QString clean = window.windowTitle();
    EXPECT_TRUE(clean.startsWith(QStringLiteral("HERON-2"))) << clean.toStdString();
    EXPECT_FALSE(clean.contains(QLatin1Char('*')));

    Retitle("Changed");
    // The mark comes directly after the view's name and before the dash.
    EXPECT_EQ(window.windowTitle(), ViewName(*window.View()) + QStringLiteral("* — telvan"));
    Action("&Undo")->trigger();
    EXPECT_EQ(window.windowTitle(), clean);

    // Redo makes the plot modified again. After the undo the title has no asterisk, so without
    // this step the checks below would pass even if saving cleared nothing.
    Action("&Redo")->trigger();
    QString error;
    ASSERT_TRUE(window.SavePlotAs(dir.filePath(QStringLiteral("plot.xml")), error)) << error.toStdString();
    EXPECT_FALSE(window.windowTitle().contains(QLatin1Char('*')));
    EXPECT_FALSE(window.View()->IsModified());
}

TEST_F(WindowEditing, SavePlotAsWritesXmlOrBinaryByTheNameAndNeverOverTheLog)
{
    Open();
    QString error;
    // The capitals are deliberate input: the extension has to select XML whatever its case.
    const QString xml = dir.filePath(QStringLiteral("plot.XML"));
    const QString binary = dir.filePath(QStringLiteral("plot.tplt"));
    ASSERT_TRUE(window.SavePlotAs(xml, error)) << error.toStdString();
    ASSERT_TRUE(window.SavePlotAs(binary, error)) << error.toStdString();
    EXPECT_TRUE(ReadFile(xml).trimmed().startsWith("<")) << "XML";
    EXPECT_FALSE(ReadFile(binary).startsWith("<")) << "binary";

    // both read back into another window as the same plot
    for (const QString& file : {xml, binary}) {
        // A separate window reads the file through the ordinary opening path, so nothing held by
        // the first window can stand in for what was written.
        MainWindow other{LoadedPlotFiles()};
        Options options;
        options.templatePath = file;
        ASSERT_TRUE(other.OpenFile(heron, options, error)) << error.toStdString();
        // The comparison is by number of tracks, against the plot still open in the first window.
        EXPECT_EQ(TracksOf(other.View())->GetTrackCount(), Plot()->GetTrackCount());
    }

    // Taken before the refused save, so that the log can be compared byte for byte afterwards.
    const QByteArray log = ReadFile(heron);
    EXPECT_FALSE(window.SavePlotAs(heron, error));
    EXPECT_TRUE(error.contains(QLatin1String("will not write over the well log"))) << error.toStdString();
    EXPECT_EQ(ReadFile(heron), log);
    // The folder "absent" is not created by this test, so the write has nowhere to go, and the
    // error has to name the path.
    EXPECT_FALSE(window.SavePlotAs(dir.filePath(QStringLiteral("absent/plot.xml")), error));
    EXPECT_TRUE(error.contains(QLatin1String("absent/plot.xml"))) << error.toStdString();
}

TEST_F(WindowEditing, ApplyingATemplateIsAStepThatCanBeUndoneAndADamagedOneChangesNothing)
{
    Open();
    // A title other than the well's shows whether undo brings back the title along with the
    // tracks.
    Retitle("Mine");
    const int tracks = Plot()->GetTrackCount();
    const QString plot = dir.filePath(QStringLiteral("other.xml"));
    ASSERT_TRUE(WriteFile(plot, SmallPlotXml("GR")));
    QString error;
    ASSERT_TRUE(window.ApplyTemplateFile(plot, error)) << error.toStdString();
    EXPECT_EQ(Plot()->GetTrackCount(), 2);
    EXPECT_STREQ(Plot()->GetTitle(), "HERON-2") << "as --template: a plot without a title takes the well's";
    Action("&Undo")->trigger();
    EXPECT_EQ(Plot()->GetTrackCount(), tracks);
    EXPECT_STREQ(Plot()->GetTitle(), "Mine");

    // Comes after the undo on purpose: there is now a step to redo, and its survival shows that
    // the failed template recorded nothing.
    ASSERT_TRUE(WriteFile(plot, "damaged"));
    EXPECT_FALSE(window.ApplyTemplateFile(plot, error));
    EXPECT_TRUE(error.startsWith(plot)) << error.toStdString();
    EXPECT_EQ(Plot()->GetTrackCount(), tracks);
    EXPECT_STREQ(Plot()->GetTitle(), "Mine");
    // a step recorded would have dropped what can be redone
    EXPECT_TRUE(Action("&Redo")->isEnabled()) << "a failed template records nothing";
}

// View › Automatic Layout goes through the view's one edit path: one step,
// undone to the plot as it was and redone to the same layout.
TEST_F(WindowEditing, TheAutomaticLayoutIsAStepThatCanBeUndoneAndRedone)
{
    Open();
    const QString plot = dir.filePath(QStringLiteral("other.xml"));
    ASSERT_TRUE(WriteFile(plot, SmallPlotXml("XYZ")));
    QString error;
    ASSERT_TRUE(window.ApplyTemplateFile(plot, error)) << error.toStdString();
    Retitle("Mine");
    const int tracks = Plot()->GetTrackCount();
    // The template names only XYZ, which the log lacks, so the count starts at 0 and any curve
    // found later was placed by the layout.
    ASSERT_EQ(window.View()->Plot()->CurvesOfTheLog(), 0);

    Action("Automatic &Layout")->trigger();
    // Kept to compare with the plot after redo, as the number of tracks the layout makes is not
    // fixed here.
    const int laidOut = Plot()->GetTrackCount();
    EXPECT_EQ(window.View()->Plot()->CurvesOfTheLog(), window.View()->Plot()->CurvesInTheLog());
    EXPECT_STREQ(Plot()->GetTitle(), "HERON-2") << "the layout is titled after the well";
    EXPECT_FALSE(Action("&Redo")->isEnabled());

    // One trigger must bring back tracks, curves and title together. A layout recorded as several
    // steps would be only partly undone here.
    Action("&Undo")->trigger();
    EXPECT_EQ(Plot()->GetTrackCount(), tracks);
    EXPECT_EQ(window.View()->Plot()->CurvesOfTheLog(), 0);
    EXPECT_STREQ(Plot()->GetTitle(), "Mine");
    Action("&Redo")->trigger();
    EXPECT_EQ(Plot()->GetTrackCount(), laidOut);
    EXPECT_EQ(window.View()->Plot()->CurvesOfTheLog(), window.View()->Plot()->CurvesInTheLog());
}

TEST_F(WindowEditing, TheStatusLineAndTheReadoutPanelShowWhatTheViewGives)
{
    Open();
    // The narrow literal carries multi-byte characters, so the check also fails if the view's text
    // is not decoded as UTF-8 on its way to the status bar.
    window.View()->SetMessageText("深度 1000.50    depth=1000.5 GR=45");
    EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("深度 1000.50    depth=1000.5 GR=45"));

    EXPECT_FALSE(window.ReadoutShown());
    // In Qt a child widget doesn't count as visible until its window is shown.
    window.show();
    window.View()->ShowReadoutPanel("sdepth=1000\nedepth=1001\nGR=45");
    EXPECT_TRUE(window.ReadoutShown());
    EXPECT_EQ(window.ReadoutText(), QStringLiteral("sdepth=1000\nedepth=1001\nGR=45"));
    QPushButton* copy = nullptr;
    for (QPushButton* b : window.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("&Copy")) copy = b;
    // Stops the test before a null button would be clicked.
    ASSERT_NE(copy, nullptr);
    copy->click();
    EXPECT_EQ(QApplication::clipboard()->text(), window.ReadoutText());
}

TEST_F(WindowEditing, AProjectTemplateIsConfirmedWithItsPathAndOpensTheNextLogOfTheFolder)
{
    Open();
    const int opened = Plot()->GetTrackCount();
    // a plot of its own: one track more than the global template gives
    window.View()->EditPlot("Track", [&] { return Plot()->NewTrack(nullptr) != nullptr; });
    ASSERT_TRUE(window.View()->SendCommand(ID_TVN_SAVE_TEMPLATE_PROJECT));
    const QString saved = dir.filePath(QStringLiteral("Defaults/WellLog.tplt"));
    ASSERT_TRUE(QFile::exists(saved));
    // Only the end of the message is compared, which leaves its wording free but requires the full
    // path.
    EXPECT_TRUE(window.statusBar()->currentMessage().endsWith(saved))
        << window.statusBar()->currentMessage().toStdString();

    // another log of the folder opens with it, in a window of its own
    const QString egret = dir.filePath(QStringLiteral("egret.las"));
    ASSERT_TRUE(WriteFile(egret, SmallLas("EGRET-1")));
    MainWindow next{LoadedPlotFiles()};
    QString error;
    ASSERT_TRUE(next.OpenFile(egret, Options(), error)) << error.toStdString();
    CxLogDrawMgr* plot = TracksOf(next.View());
    ASSERT_NE(plot, nullptr);
    // Opened without the project template, the log would give the same count as before, so the
    // extra track proves which template was used.
    EXPECT_EQ(plot->GetTrackCount(), opened + 1);
}

TEST_F(WindowEditing, ACurveSetsMemberIsDeletedFromTheEditMenuAsAStepThatMarksTheTitle)
{
    Options options;
    options.templatePath = SourceDir() + QStringLiteral("/examples/curveset.plot.xml");
    QString error;
    ASSERT_TRUE(window.OpenFile(heron, options, error)) << error.toStdString();
    // The cast gives null when the node is of another type. The pointer is used again after Delete
    // and Undo, so the test relies on both changing this same object.
    auto* set = dynamic_cast<CxLogDrawMgr2*>(window.View()->GetPlotNode());
    ASSERT_NE(set, nullptr) << "the set is shown in the plot's place";
    const QString clean = window.windowTitle();
    EXPECT_FALSE(EnabledOnShow("&Delete")) << "nothing is selected";
    EXPECT_TRUE(EnabledOnShow("Save as &Default Template"));
    EXPECT_FALSE(EnabledOnShow("Add &Track…")) << "a set has no tracks";

    EXPECT_FALSE(EnabledOnShow("Propert&ies…"));
    // Index 1 is the second of five members. Selecting it turns on both Properties and Delete,
    // which were off before; deleting it leaves 4, and undo returns to 5.
    set->Select(set->GetCurveAt(1));
    EXPECT_TRUE(EnabledOnShow("Propert&ies…")) << "the member's dialog";
    ASSERT_TRUE(EnabledOnShow("&Delete"));
    Action("&Delete")->trigger();
    EXPECT_EQ(set->GetCurveCount(), 4);
    EXPECT_EQ(window.windowTitle(), ViewName(*window.View()) + QStringLiteral("* — telvan"));
    ASSERT_TRUE(Action("&Undo")->isEnabled());
    Action("&Undo")->trigger();
    EXPECT_EQ(set->GetCurveCount(), 5);
    EXPECT_EQ(window.windowTitle(), clean);
    EXPECT_TRUE(Action("&Redo")->isEnabled());
}

TEST_F(WindowEditing, ClosingWithChangesAsksAndCancelKeepsTheWindow)
{
    Open();
    window.show();
    // No answer is prepared here, so a question box would be left waiting with nobody to close it.
    EXPECT_TRUE(window.MaybeSave()) << "nothing to ask without changes";
    Retitle("Changed");
    // The answer has to be arranged before close(), which doesn't return until the question is
    // settled.
    AnswerNextBox(QMessageBox::Cancel);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    // Cancel left the change in place, so the second close asks again and needs an answer of its
    // own.
    AnswerNextBox(QMessageBox::Discard);
    EXPECT_TRUE(window.close());
}

} // namespace
