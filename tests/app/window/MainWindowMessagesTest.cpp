// The window's messages: kept in full in a panel, in the window's own
// terms, with the status bar's short form opening the panel; and what the
// reader tolerated or could not read said in the window.
#include "tests/app/window/WindowFixture.h"

#include "app/open/ViewOpener.h"
#include "app/open/WellDocument.h"
#include "app/window/MainWindow.h"

#include "view/CVornView.h"

#include <QAction>
#include <QDockWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class MainWindowMessagesTest : public WindowOfAWell {
protected:
    QDockWidget* Panel() { return window.findChild<QDockWidget*>(QStringLiteral("messages")); }
    QString PanelText()
    {
        QDockWidget* panel = Panel();
        auto* text = panel ? panel->findChild<QPlainTextEdit*>() : nullptr;
        return text ? text->toPlainText() : QString();
    }
    bool PanelShown() { return Panel() && !Panel()->isHidden(); }
    QToolButton* Line() { return window.findChild<QToolButton*>(QStringLiteral("messageLine")); }

    // the remarks opening heron headless gives, as a render does
    QStringList RemarksOf(const Options& options)
    {
        QString error;
        auto document = WellDocument::Load(heron, error);
        EXPECT_TRUE(document) << error.toStdString();
        if (!document) return {};
        OpenNotes notes;
        auto view = OpenPlotView(*document, LoadedPlotFiles(), notes, error);
        EXPECT_TRUE(view && ApplyViewOptions(*view, options, LoadedPlotFiles(), notes, error))
            << error.toStdString();
        return notes.remarks;
    }
};

struct WordingCase {
    const char* name;
    const char* templateCurve; ///< a template naming this curve; null: none
    double start;              ///< a depth window when end > start
    double end;
    const char* windowWords;  ///< what the window's remark says
    const char* commandWords; ///< what the command line's says
};

// Advice names what the user can do where the message is read: a menu item
// in the window, an option on the command line, whose words stay as they
// were.
TEST_F(MainWindowMessagesTest, AdviceNamesTheMenuItemInTheWindowAndTheOptionOnTheCommandLine)
{
    const WordingCase cases[] = {
        {"template_naming_none", "XYZ", 0, 0, "names none of the log's curves; View › Automatic Layout lays",
         "names none of the log's curves; use --layout auto to lay the plot out from them"},
        {"window_outside_the_log", nullptr, 5000, 5100,
         "; the plot is empty; View › Whole Log shows the whole log",
         "lies outside the log, which runs from 1000 to 1002 M; the plot is empty"},
    };
    for (const WordingCase& c : cases) {
        Options options;
        options.input = heron;
        if (c.templateCurve) {
            options.templatePath = dir.filePath(QStringLiteral("plot.xml"));
            ASSERT_TRUE(WriteFile(options.templatePath, SmallPlotXml(c.templateCurve))) << c.name;
        }
        if (c.end > c.start) {
            options.hasDepthWindow = true;
            options.start = c.start;
            options.end = c.end;
        }
        QString error;
        ASSERT_TRUE(window.OpenFile(heron, options, error)) << c.name << ": " << error.toStdString();
        const QString shown = window.Notes().WindowRemarks().join(QStringLiteral(" | "));
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.windowWords)))
            << c.name << ": " << shown.toStdString();
        EXPECT_FALSE(shown.contains(QStringLiteral("--"))) << c.name << ": " << shown.toStdString();
        EXPECT_TRUE(PanelText().contains(QString::fromUtf8(c.windowWords))) << c.name;

        // what the command line prints of the same opening, as a render would
        const QString said = window.Notes().remarks.join(QStringLiteral(" | "));
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.commandWords))) << c.name << ": " << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("View ›"))) << c.name << ": " << said.toStdString();
        EXPECT_EQ(window.Notes().remarks, RemarksOf(options)) << c.name;
        EXPECT_EQ(window.Notes().WindowRemarks().size(), window.Notes().remarks.size()) << c.name;
    }
}

// A long remark is never cut where the user can read it: the panel keeps
// every message of the session, each in full with its time, and the status
// bar's short form opens it.
TEST_F(MainWindowMessagesTest, EveryMessageIsKeptInFullWithItsTimeAndTheStatusBarOpensThePanel)
{
    // on screen, so that View › Messages follows the panel
    window.show();
    const QString kite = dir.filePath(QStringLiteral("kite.las"));
    ASSERT_TRUE(WriteFile(kite, SmallLas("KITE-7")));
    Options options;
    options.templatePath = dir.filePath(QStringLiteral("plot.xml"));
    ASSERT_TRUE(WriteFile(options.templatePath, SmallPlotXml("XYZ")));
    QString error;
    ASSERT_TRUE(window.OpenFile(heron, options, error)) << error.toStdString();
    const QStringList first = window.Notes().WindowRemarks();
    ASSERT_GE(first.size(), 2);
    ASSERT_TRUE(window.OpenFile(kite, Options(), error)) << error.toStdString();
    const QStringList second = window.Notes().WindowRemarks();
    ASSERT_FALSE(second.isEmpty());

    ASSERT_NE(Panel(), nullptr) << "no messages panel";
    const QStringList lines = PanelText().split(QLatin1Char('\n'));
    for (const QString& remark : first + second) {
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString& l) {
            return l.endsWith(QStringLiteral("  ") + remark);
        });
        ASSERT_NE(line, lines.end()) << "not in full: " << remark.toStdString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d  ")).match(*line).hasMatch())
            << line->toStdString();
    }
    EXPECT_EQ(window.MessageTexts(), first + second);
    EXPECT_FALSE(PanelShown()) << "remarks alone need not take the plot's room";

    // the short form of the latest opening's first remark, and how many follow
    ASSERT_NE(Line(), nullptr);
    QString expected = MainWindow::ShortForm(second.front());
    if (second.size() > 1) expected += QStringLiteral(" (%1 more)").arg(second.size() - 1);
    EXPECT_EQ(Line()->text(), expected);
    EXPECT_EQ(window.MessageLine(), expected);
    EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty()) << "no cut message beside it";
    Line()->click();
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(window.MessagesShown());
    // and View › Messages hides it again
    QAction* toggle = ActionOf(window, "&Messages");
    ASSERT_TRUE(toggle->isChecked());
    toggle->trigger();
    EXPECT_FALSE(PanelShown());
}

TEST(MainWindowMessages, TheShortFormIsTheWholeMessageOrCutAtAWordWithAnEllipsis)
{
    const QString longRemark =
        QStringLiteral("/tmp/w.las: the window of 2 would be 8 units high at scale 250; it "
                       "is drawn at scale 5");
    const struct {
        QString text;
        QString shortForm;
    } cases[] = {
        {QStringLiteral("Saved /tmp/a.xml"), QStringLiteral("Saved /tmp/a.xml")},
        {QStringLiteral("two\nlines"), QStringLiteral("two lines")},
        {longRemark, QStringLiteral("/tmp/w.las: the window of 2 would be 8 units high at scale…")},
        {QString(80, QLatin1Char('x')), QString(59, QLatin1Char('x')) + QStringLiteral("…")},
    };
    for (const auto& c : cases) {
        const QString got = MainWindow::ShortForm(c.text);
        EXPECT_EQ(got, c.shortForm) << c.text.toStdString();
        EXPECT_LE(got.size(), 60);
    }
}

// What the reader tolerated in a log it could read is said in the window,
// not only on the terminal.
TEST_F(MainWindowMessagesTest, TheReadersWarningsOpenThePanel)
{
    QByteArray las = SmallLas("HERON-2");
    las.replace("1002.0 : STOP DEPTH", "1660.0 : STOP DEPTH");
    ASSERT_TRUE(WriteFile(heron, las));
    QString error;
    ASSERT_TRUE(window.OpenFile(heron, Options(), error)) << error.toStdString();
    ASSERT_NE(Panel(), nullptr) << "no messages panel";
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(PanelText().contains(QStringLiteral("STOP")) &&
                PanelText().contains(QStringLiteral("disagrees")))
        << PanelText().toStdString();
    EXPECT_TRUE(PanelText().contains(QStringLiteral("Warning: ") + heron)) << PanelText().toStdString();
}

// A file that cannot be shown leaves a window with nothing in it that says
// why, from which File › Open can take another.
TEST_F(MainWindowMessagesTest, AFileThatCannotBeReadIsSaidInTheEmptyWindow)
{
    const QString bad = dir.filePath(QStringLiteral("notes.las"));
    ASSERT_TRUE(WriteFile(bad, "not a log\n"));
    QString error;
    ASSERT_FALSE(window.OpenFile(bad, Options(), error));
    ASSERT_TRUE(error.startsWith(bad)) << error.toStdString();
    window.ReportOpenFailure(error);
    EXPECT_EQ(window.View(), nullptr);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(PanelText().contains(QStringLiteral("Error: ") + error)) << PanelText().toStdString();
    EXPECT_TRUE(EnabledOnShow(window, "&Open…"));
    EXPECT_FALSE(EnabledOnShow(window, "&Export…"));

    // a log opened then is shown, and the failure is history
    ASSERT_TRUE(window.OpenFile(heron, Options(), error)) << error.toStdString();
    EXPECT_NE(window.View(), nullptr);
    ASSERT_FALSE(window.MessageTexts().isEmpty());
    EXPECT_TRUE(window.MessageTexts().front().startsWith(bad)) << "kept in the session's messages";
}

} // namespace
