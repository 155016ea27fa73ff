// The window's commands: View › Depth Range and Whole Log as steps that can
// be undone, every shortcut given once, the tool bar of the menus' own
// actions, "…" on exactly the items that open a dialog, and the window
// without a log.
#include "tests/app/window/WindowFixture.h"

#include "app/window/DepthRangeDialog.h"
#include "app/window/MainWindow.h"

#include "view/CVornView.h"
#include "view/PlotAccess.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// Drives the main window through its actions, the Depth Range dialog, a key press and the tool
// bar's buttons, and reads the effect back from the plot's depths, the view's size and the
// window's title. Each test has its own window, which starts without a log, so Open has to run
// before Plot is used. Commands run through Action, and a command that opens a dialog needs
// WhenTheDialogOpens called beforehand. ItemsOf flattens the menus for the tests that compare them
// with the tool bar and with the table of ellipses.
class MainWindowCommandsTest : public WindowOfAWell {
protected:
    void Open()
    {
        QString error;
        // A failed ASSERT in a helper leaves the helper but not the test that called it, so the
        // test would go on with no log.
        ASSERT_TRUE(window.OpenFile(heron, Options(), error)) << error.toStdString();
    }
    // Dereferences the view's plot without a check, so a log must be open.
    const PlotAccess& Plot() { return *window.View()->Plot(); }
    QAction* Action(const char* text) { return ActionOf(window, text); }
    QToolBar* Toolbar() { return window.findChild<QToolBar*>(QStringLiteral("toolbar")); }

    /// Runs fill on the Depth Range dialog as soon as the action opens it.
    void WhenTheDialogOpens(std::function<void(DepthRangeDialog&)> fill)
    {
        // Queued before the action is triggered, because trigger does not return until the dialog
        // closes. The timer then fires in the dialog's own event loop, where fill can reach it.
        QTimer::singleShot(0, &window, [fill] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialog = dynamic_cast<DepthRangeDialog*>(w); dialog && dialog->isVisible()) {
                    // fill has to end with accept or reject; a dialog left open would keep trigger
                    // from returning and the test would hang.
                    fill(*dialog);
                    return;
                }
            // Reached when the event loop runs with no visible dialog of this type, so an action
            // that opens something else is reported.
            ADD_FAILURE() << "no Depth Range dialog";
        });
    }
};

// every item of a menu and its submenus, with the submenu's title before
std::vector<QAction*> ItemsOf(QMenu* menu)
{
    // The result is in menu order and depth first: an item comes before the items of its submenu,
    // to any depth.
    std::vector<QAction*> items;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        items.push_back(a);
        if (a->menu()) {
            const std::vector<QAction*> inner = ItemsOf(a->menu());
            items.insert(items.end(), inner.begin(), inner.end());
        }
    }
    return items;
}

} // namespace

TEST_F(MainWindowCommandsTest, ADepthRangeIsShownAsOneStepThatCanBeUndone)
{
    EXPECT_FALSE(EnabledOnShow(window, "Depth &Range…")) << "without a log";
    Open();
    ASSERT_TRUE(EnabledOnShow(window, "Depth &Range…"));
    EXPECT_FLOAT_EQ(Plot().StartDepth(), 1000);
    EXPECT_FLOAT_EQ(Plot().EndDepth(), 1002);
    // Kept so that the size can be compared twice: smaller after the range is set, and the same
    // again after Undo.
    const CSize whole = window.View()->GetTotalSize();

    // through the menu's dialog, as a user sets it
    WhenTheDialogOpens([](DepthRangeDialog& dialog) {
        dialog.StartField()->setText(QStringLiteral("1000.5"));
        dialog.EndField()->setText(QStringLiteral("1001.5"));
        dialog.accept();
    });
    Action("Depth &Range…")->trigger();
    // 1000.5 and 1001.5 are exact as floats, so storing the depths as floats loses nothing here.
    EXPECT_FLOAT_EQ(Plot().StartDepth(), 1000.5f);
    EXPECT_FLOAT_EQ(Plot().EndDepth(), 1001.5f);
    // The height is what shrinks: one unit of depth is shown instead of two.
    EXPECT_LT(window.View()->GetTotalSize().cy, whole.cy) << "the view is sized to the new window";
    EXPECT_TRUE(window.View()->IsModified()) << "the window is part of the stored plot";
    EXPECT_TRUE(window.windowTitle().contains(QLatin1Char('*'))) << window.windowTitle().toStdString();

    Action("&Undo")->trigger();
    EXPECT_FLOAT_EQ(Plot().StartDepth(), 1000);
    EXPECT_FLOAT_EQ(Plot().EndDepth(), 1002);
    // Undoing the one step also takes the modified state back, so the view counts as unchanged
    // again.
    EXPECT_FALSE(window.View()->IsModified());
    EXPECT_EQ(window.View()->GetTotalSize(), whole);
    Action("&Redo")->trigger();
    EXPECT_FLOAT_EQ(Plot().StartDepth(), 1000.5f);

    // Cancel changes nothing and records nothing
    WhenTheDialogOpens([](DepthRangeDialog& dialog) {
        dialog.StartField()->setText(QStringLiteral("1001"));
        dialog.reject();
    });
    Action("Depth &Range…")->trigger();
    EXPECT_FLOAT_EQ(Plot().StartDepth(), 1000.5f);
    // The range now starts at 1000.5. Had the cancelled dialog recorded a step, this Undo would
    // take that one back and the start would stay at 1000.5 instead of returning to 1000.
    Action("&Undo")->trigger();
    EXPECT_FLOAT_EQ(Plot().StartDepth(), 1000) << "the step undone is the range's";

    // the dialog starts from the window shown and the log's range
    WhenTheDialogOpens([](DepthRangeDialog& dialog) {
        // The Undo above restored the window 1000 to 1002, so the fields must show that and not
        // the text typed into the cancelled dialog.
        EXPECT_EQ(dialog.StartField()->text(), QStringLiteral("1000"));
        EXPECT_EQ(dialog.EndField()->text(), QStringLiteral("1002"));
        dialog.reject();
    });
    Action("Depth &Range…")->trigger();
}

TEST_F(MainWindowCommandsTest, WholeLogHasAKeyThatClosesNothingAndNoTwoActionsShareAKey)
{
    const QKeySequence wholeLog = Action("&Whole Log")->shortcut();
    ASSERT_FALSE(wholeLog.isEmpty());
    // Qt gives a list here because a platform can bind several keys to Close; each of them is
    // compared.
    for (const QKeySequence& close : QKeySequence::keyBindings(QKeySequence::Close))
        EXPECT_NE(wholeLog.toString(), close.toString())
            << "Whole Log takes the key that closes a window elsewhere";
    // Named on its own because the platform's list for Close need not contain Ctrl+Shift+W.
    EXPECT_NE(wholeLog.toString(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W).toString());

    std::map<QString, QString> owner;
    for (QAction* a : window.findChildren<QAction*>()) {
        // shortcuts() also gives an action's further keys, which shortcut() alone would miss.
        for (const QKeySequence& key : a->shortcuts()) {
            const QString name = key.toString(QKeySequence::PortableText);
            // emplace does not overwrite: if the key is already in the map, fresh is false and at
            // points to the first owner, so the message can name both actions.
            const auto [at, fresh] = owner.emplace(name, a->text());
            EXPECT_TRUE(fresh) << name.toStdString() << " is the key of both " << at->second.toStdString()
                               << " and " << a->text().toStdString();
        }
    }

    // the key reaches the command: the whole log back after a range
    Open();
    QString error;
    // Narrows the range first, since a key that did nothing would otherwise pass: the plot would
    // show 1000 to 1002 anyway.
    ASSERT_TRUE(window.SetDepthRange(1000.5, 1001, error)) << error.toStdString();
    window.show();
    QApplication::setActiveWindow(&window);
    // Shortcuts are delivered to the active window, so the key must not be sent before activation
    // has taken place.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The key is written out as Ctrl+L and not taken from the action, so a changed shortcut has to
    // be changed here too.
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(Plot().StartDepth(), 1000);
    EXPECT_FLOAT_EQ(Plot().EndDepth(), 1002);
}

TEST_F(MainWindowCommandsTest, TheToolbarHoldsTheMenusOwnActionsAndFollowsTheirStates)
{
    QToolBar* bar = Toolbar();
    ASSERT_NE(bar, nullptr);
    std::vector<QAction*> inMenus;
    // findChildren can also return submenus whose items ItemsOf has already gathered from their
    // parent. Repeats do no harm, as the list is only searched.
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>()) {
        const std::vector<QAction*> items = ItemsOf(menu);
        inMenus.insert(inMenus.end(), items.begin(), items.end());
    }
    QStringList texts;
    for (QAction* a : bar->actions()) {
        if (a->isSeparator()) continue;
        texts << a->text();
        // Pointers are compared, not texts: a separate action with the same wording would fail,
        // because its enabled state could drift from the menu's.
        EXPECT_NE(std::find(inMenus.begin(), inMenus.end(), a), inMenus.end())
            << a->text().toStdString() << " is a menu's action, so it runs the same command";
        EXPECT_FALSE(a->icon().isNull() && a->iconText().isEmpty()) << a->text().toStdString();
        // U+2026 is the single ellipsis character. It belongs to the menu text, as in "&Open…",
        // and must not appear in the text for the button.
        EXPECT_FALSE(a->iconText().contains(QChar(0x2026))) << a->iconText().toStdString();
    }
    EXPECT_EQ(texts, (QStringList{"&Open…", "&Save", "&Print…", "&Export…", "&Undo", "&Redo", "Zoom &In",
                                  "Zoom &Out", "&Whole Log", "Depth &Range…"}));

    // its buttons run the commands, enabled as the menu items are
    Open();
    window.show();
    QWidget* zoomIn = bar->widgetForAction(Action("Zoom &In"));
    QWidget* undo = bar->widgetForAction(Action("&Undo"));
    QWidget* wholeLog = bar->widgetForAction(Action("&Whole Log"));
    ASSERT_TRUE(zoomIn && undo && wholeLog);
    // Opening a log is not a step to undo, so the button starts disabled.
    EXPECT_FALSE(undo->isEnabled());
    const CSize actual = window.View()->GetTotalSize();
    QTest::mouseClick(zoomIn, Qt::LeftButton);
    EXPECT_GT(window.View()->GetTotalSize().cx, actual.cx);
    QString error;
    ASSERT_TRUE(window.SetDepthRange(1000.5, 1001, error)) << error.toStdString();
    EXPECT_TRUE(undo->isEnabled());
    QTest::mouseClick(wholeLog, Qt::LeftButton);
    EXPECT_FLOAT_EQ(Plot().StartDepth(), 1000);
    // Whole Log is a step of its own, so one Undo goes back to the range set before it, 1000.5,
    // and not past it.
    QTest::mouseClick(undo, Qt::LeftButton);
    EXPECT_FLOAT_EQ(Plot().StartDepth(), 1000.5f);

    // View › Toolbar shows and hides it
    QAction* toggle = Action("&Toolbar");
    EXPECT_TRUE(toggle->isChecked());
    toggle->trigger();
    // isHidden tells whether the bar itself was hidden, whatever the state of the window around
    // it.
    EXPECT_TRUE(bar->isHidden());
    toggle->trigger();
    EXPECT_FALSE(bar->isHidden());
}

TEST_F(MainWindowCommandsTest, AnEllipsisMarksExactlyTheItemsThatOpenADialog)
{
    Open(); // the Depth Scale menu lists its entries for a plot
    // every item of every menu; an item missing here fails, so a new one
    // must be placed on one side or the other
    const std::map<QString, bool> opensDialog = {
        {"&Open…", true},
        // Save asks for a name only the first time, so it has no ellipsis,
        // as Save has nowhere on the desktop
        {"&Save", false},
        {"Save Plot &As…", true},
        {"Open &Recent", false},
        {"&Clear Menu", false},
        {"Apply &Template…", true},
        {"&Export…", true},
        {"&Print…", true},
        {"Print Pre&view…", true},
        {"&Quit", false},
        {"&Undo", false},
        {"&Redo", false},
        {"Add &Track…", true},
        {"Add &Curve…", true},
        {"Add De&pth Track…", true},
        {"Propert&ies…", true},
        {"&Delete", false},
        {"Save as &Default Template", false},
        {"Save as &Project Default Template", false},
        {"Zoom &In", false},
        {"Zoom &Out", false},
        {"&Actual Size", false},
        {"&Whole Log", false},
        {"Depth &Range…", true},
        {"&Freeze Headers", false},
        {"Curve &Units", false},
        {"Te&xt Size", false},
        {"&Smaller (80 %)", false},
        {"&Normal", false},
        {"&Larger (125 %)", false},
        {"L&argest (150 %)", false},
        {"Automatic &Layout", false},
        {"Depth &Scale", false},
        {"&Messages", false},
        {"Log &Header", false},
        {"&Toolbar", false},
        // a box that asks nothing, so no ellipsis, as the desktops' guides have it
        {"&About telvan", false},
    };
    // Counts the menu items found in the table. The loop catches an item the table lacks, and the
    // count at the end catches the reverse, a table entry that no menu has.
    int seen = 0;
    for (QAction* menuItem : window.menuBar()->actions()) {
        // Assumes that each entry of the menu bar has a menu, as ItemsOf uses the pointer without
        // a check.
        for (QAction* a : ItemsOf(menuItem->menu())) {
            const QString text = a->text();
            // the Depth Scale entries: ratios, and the custom one that asks
            if (text.startsWith(QLatin1String("1:")) || text.startsWith(QLatin1String("1 :"))) {
                EXPECT_FALSE(text.endsWith(QChar(0x2026))) << text.toStdString();
                continue;
            }
            if (text.startsWith(QLatin1String("&Custom"))) {
                EXPECT_TRUE(text.endsWith(QChar(0x2026))) << text.toStdString();
                continue;
            }
            const auto entry = opensDialog.find(text);
            if (entry == opensDialog.end()) {
                ADD_FAILURE() << "a menu item the table does not know: " << text.toStdString();
                continue;
            }
            ++seen;
            EXPECT_EQ(text.endsWith(QChar(0x2026)), entry->second) << text.toStdString();
            // Three full stops would pass for "no ellipsis" in the check above, so they are
            // refused separately.
            EXPECT_FALSE(text.endsWith(QLatin1String("..."))) << text.toStdString();
        }
    }
    EXPECT_EQ(seen, static_cast<int>(opensDialog.size())) << "every item of the table is in a menu";
}

TEST_F(MainWindowCommandsTest, WithoutALogTheWindowKeepsItsCentralAreaBesideTheMessages)
{
    window.resize(900, 700);
    window.show();
    const QString missing = dir.filePath(QStringLiteral("absent.las"));
    QString error;
    ASSERT_FALSE(window.OpenFile(missing, Options(), error));
    // OpenFile returns the failure and its text without the test relying on it to show them; the
    // report is made here, before MessagesShown is asked.
    window.ReportOpenFailure(error);
    // Lets the pending layout work run, so that the heights below are those of the window with the
    // messages in it. At a height of 700 the dock must stay under 350 and the central area above
    // 233.
    QApplication::processEvents();
    ASSERT_TRUE(window.MessagesShown());
    ASSERT_NE(window.centralWidget(), nullptr) << "the dock would take the whole window";
    const QDockWidget* messages = window.findChild<QDockWidget*>(QStringLiteral("messages"));
    EXPECT_LT(messages->height(), window.height() / 2);
    EXPECT_GT(window.centralWidget()->height(), window.height() / 3);

    Open();
    EXPECT_EQ(window.centralWidget(), window.View()) << "the plot takes the central area";
}
