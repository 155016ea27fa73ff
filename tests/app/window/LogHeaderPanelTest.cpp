// View › Log Header: the facts `info` lists of the log shown, laid out in a
// tree that follows the document the window shows.
#include "tests/app/window/WindowFixture.h"

#include "app/open/WellDocument.h"
#include "app/window/LogHeaderPanel.h"
#include "app/window/MainWindow.h"

#include "host/welllog/CWellLog.h"

#include <QAction>
#include <QDockWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Opens logs in the main window and reads the header panel's tree back, group by group and row by
// row. Group finds a top-level item by its title and Row finds a line inside it; column 0 holds
// the name, 1 the unit, 2 the value or range and 3 the description. One test shows the panel
// before a log is opened and compares the tree with a separately loaded document. The other opens
// the log first, shows the panel afterwards, and then opens a second log to see the tree replaced.
class LogHeaderPanelTest : public WindowOfAWell {
protected:
    LogHeaderPanel* Panel()
    {
        // The dock is looked up by its object name and then cast, so a missing dock and a dock of
        // another type both give null.
        return dynamic_cast<LogHeaderPanel*>(window.findChild<QDockWidget*>(QStringLiteral("logHeader")));
    }
    QTreeWidget* Tree() { return Panel() ? Panel()->Tree() : nullptr; }
    /// The group whose title starts with name, or null.
    QTreeWidgetItem* Group(const QString& name)
    {
        // The title must continue with a space and a bracket after the name, so "Curves" matches
        // "Curves (" and whatever follows, but not a longer word that starts the same. Tree() is
        // used unchecked here, so the panel has to exist before Group is called.
        for (int i = 0; i < Tree()->topLevelItemCount(); ++i)
            if (Tree()->topLevelItem(i)->text(0).startsWith(name + QLatin1String(" (")))
                return Tree()->topLevelItem(i);
        return nullptr;
    }
    /// The row of a group whose first column is name, or null.
    static QTreeWidgetItem* Row(QTreeWidgetItem* group, const QString& name)
    {
        // A null group ends the loop before its first pass, so Row(Group(...), ...) can be nested
        // and gives null when the group itself is missing.
        for (int i = 0; group && i < group->childCount(); ++i)
            if (group->child(i)->text(0) == name) return group->child(i);
        return nullptr;
    }
};

} // namespace

TEST_F(LogHeaderPanelTest, TheBundledWellsHeaderCurvesAndParametersAreListed)
{
    ASSERT_NE(Tree(), nullptr);
    QAction* toggle = ActionOf(window, "Log &Header");
    EXPECT_FALSE(toggle->isChecked()) << "the panel waits to be asked for";
    toggle->trigger();
    EXPECT_FALSE(window.findChild<QDockWidget*>(QStringLiteral("logHeader"))->isHidden());
    // With no log the tree is not empty: it holds a single item that carries the message.
    ASSERT_EQ(Tree()->topLevelItemCount(), 1);
    EXPECT_EQ(Tree()->topLevelItem(0)->text(0), QStringLiteral("No log is open."));

    QString error;
    ASSERT_TRUE(window.OpenFile(ExamplePath(), Options(), error)) << error.toStdString();
    // The same file is loaded a second time, outside the window, to give the expected values. log
    // is a reference into this document, so document has to live as long as the checks below.
    auto document = WellDocument::Load(ExamplePath(), error);
    ASSERT_TRUE(document) << error.toStdString();
    const CWellLog& log = *document->Log();

    QTreeWidgetItem* well = Group(QStringLiteral("Header"));
    ASSERT_NE(well, nullptr);
    struct Fact {
        const char* label;
        const char* value;
    };
    for (const Fact& f :
         {Fact{"Well", "KESTREL-1"}, Fact{"Company", "Tarnwick Basin Petroleum Ltd."},
          Fact{"Index", "DEPT M (depth)"}, Fact{"Start", "1500 M"}, Fact{"Step", "0.1524 M"}}) {
        QTreeWidgetItem* row = Row(well, QString::fromUtf8(f.label));
        ASSERT_NE(row, nullptr) << f.label;
        EXPECT_EQ(row->text(2), QString::fromUtf8(f.value)) << f.label;
    }

    // every curve of the log, with its unit, range and description, in order
    QTreeWidgetItem* curves = Group(QStringLiteral("Curves"));
    ASSERT_NE(curves, nullptr);
    // Fatal on purpose: the loop uses the log's column number as the row number, and a shorter
    // group would give null rows.
    ASSERT_EQ(curves->childCount(), log.GetColumnCount());
    for (int c = 0; c < log.GetColumnCount(); ++c) {
        const QTreeWidgetItem* row = curves->child(c);
        EXPECT_EQ(row->text(0).toStdString(), log.GetChannel(c).mnemonic);
        EXPECT_EQ(row->text(1).toStdString(), log.GetChannel(c).unit) << log.GetChannel(c).mnemonic;
        EXPECT_EQ(row->text(3).toStdString(), log.GetChannel(c).description);
        EXPECT_TRUE(row->text(2).contains(QLatin1String(" to "))) << row->text(2).toStdString();
    }
    EXPECT_EQ(Row(curves, QStringLiteral("GR"))->text(1), QStringLiteral("GAPI"));
    EXPECT_EQ(Row(curves, QStringLiteral("RHOB"))->text(1), QStringLiteral("G/C3"));

    QTreeWidgetItem* parameters = Group(QStringLiteral("Parameters"));
    ASSERT_NE(parameters, nullptr);
    // The size is cast because childCount is an int and the vector's size is unsigned.
    EXPECT_EQ(parameters->childCount(), static_cast<int>(log.GetHeader().parameters.size()));
    QTreeWidgetItem* bs = Row(parameters, QStringLiteral("BS"));
    ASSERT_NE(bs, nullptr);
    EXPECT_EQ(bs->text(1), QStringLiteral("IN"));
    // The value is compared as text, so the trailing zeros count: 8.5 would fail here.
    EXPECT_EQ(bs->text(2), QStringLiteral("8.500"));
    EXPECT_EQ(bs->text(3), QStringLiteral("Bit size"));
    ASSERT_NE(Group(QStringLiteral("Warnings")), nullptr);
}

TEST_F(LogHeaderPanelTest, ItFollowsTheDocumentShownAndShowsTheReadersWarnings)
{
    QString error;
    ASSERT_TRUE(window.OpenFile(ExamplePath(), Options(), error)) << error.toStdString();
    // hidden, the panel waits: measuring a log reads every sample
    auto* laidOut = window.findChild<QDockWidget*>(QStringLiteral("logHeader"))->findChild<QTreeWidget*>();
    // The log is open but the tree has no items at all, not even the message for a missing log, so
    // nothing has been laid out yet.
    EXPECT_EQ(laidOut->topLevelItemCount(), 0);
    window.show();
    ActionOf(window, "Log &Header")->trigger();
    EXPECT_GT(laidOut->topLevelItemCount(), 1) << "shown, it lays the log out";
    ASSERT_NE(Row(Group(QStringLiteral("Curves")), QStringLiteral("RHOB")), nullptr);

    // heron with a STOP that disagrees with its data: the reader warns
    QByteArray las = SmallLas("HERON-2");
    // replace leaves the bytes alone when the text is not found, so these strings have to match
    // SmallLas to the space. The new STOP of 1660.0 contradicts the last data row, which is at
    // 1002.0.
    las.replace("STOP.M             1002.0", "STOP.M             1660.0");
    // Adds a curve whose name begins with an escape character. The declared curves and the data
    // columns must agree, so the replacements below give each of the five rows, 1000.0 to 1002.0,
    // a third value.
    las.replace(" GR  .GAPI                 : GAMMA RAY\n",
                " GR  .GAPI                 : GAMMA RAY\n \x1b[31m.X : ESC\n");
    las.replace(" 1000.0  50.0\n", " 1000.0  50.0  1\n").replace(" 1000.5  55.0\n", " 1000.5  55.0  1\n");
    las.replace(" 1001.0  60.0\n", " 1001.0  60.0  1\n").replace(" 1001.5  65.0\n", " 1001.5  65.0  1\n");
    las.replace(" 1002.0  70.0\n", " 1002.0  70.0  1\n");
    ASSERT_TRUE(WriteFile(heron, las));
    // The panel stays shown from here on, so opening the file has to refresh the tree without
    // another toggle.
    ASSERT_TRUE(window.OpenFile(heron, Options(), error)) << error.toStdString();
    QTreeWidgetItem* curves = Group(QStringLiteral("Curves"));
    ASSERT_NE(curves, nullptr);
    EXPECT_EQ(curves->childCount(), 2) << "the new log's curves replace the old";
    EXPECT_EQ(Row(curves, QStringLiteral("RHOB")), nullptr);
    ASSERT_NE(Row(curves, QStringLiteral("GR")), nullptr);
    // The range is the least and greatest sample of the curve: the rows hold 50, 55, 60, 65 and
    // 70.
    EXPECT_EQ(Row(curves, QStringLiteral("GR"))->text(2), QStringLiteral("50 to 70"));
    // a name of the file's is shown with its control characters escaped
    EXPECT_FALSE(curves->child(1)->text(0).contains(QChar(0x1b))) << curves->child(1)->text(0).toStdString();

    QTreeWidgetItem* warnings = Group(QStringLiteral("Warnings"));
    ASSERT_NE(warnings, nullptr);
    // The reader may warn about other things as well, so at least one warning is asked for and the
    // loop looks for STOP in any of them. This check also makes child(0) valid in the failure text
    // below.
    ASSERT_GE(warnings->childCount(), 1);
    bool stop = false;
    for (int i = 0; i < warnings->childCount(); ++i)
        stop = stop || warnings->child(i)->text(0).contains(QLatin1String("STOP"));
    EXPECT_TRUE(stop) << warnings->child(0)->text(0).toStdString();
}
