// The window's document: File › Save to the plot file last saved or opened,
// a saved plot that opens its log with its layout, and File › Open Recent.
#include "tests/app/window/WindowFixture.h"

#include "app/open/ViewOpener.h"
#include "app/open/WellDocument.h"
#include "app/window/MainWindow.h"
#include "app/window/RecentFiles.h"

#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogDrawMgr2.h"
#include "view/CVornView.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Saves and reopens plots and logs in temporary folders to see what a plot file carries and what
// the window remembers. The fixture's window writes the file and a fresh MainWindow opens it, so
// tracks, title and log in the second window can have come from the file alone. SavePlotAs sets
// the plot file that Save and the question on closing then write to. The recent list is shared
// through static calls of RecentFiles, so it is emptied before each test.
class WindowDocument : public WindowOfAWell {
protected:
    void SetUp() override
    {
        WindowOfAWell::SetUp();
        RecentFiles::Clear();
    }

    void Open(const QString& path)
    {
        QString error;
        ASSERT_TRUE(window.OpenFile(path, Options(), error)) << error.toStdString();
    }

    /// File › Open Recent as it shows when opened.
    QMenu* RecentMenu()
    {
        auto* menu = window.findChild<QMenu*>(QStringLiteral("recent"));
        EXPECT_NE(menu, nullptr);
        // Sent by hand so that whatever fills the menu on this signal runs, without a popup on the
        // screen. Reading the actions without it could give an outdated list.
        if (menu) emit menu->aboutToShow();
        return menu;
    }
};

TEST_F(WindowDocument, SaveWritesToThePlotFileLastSavedAndClearsTheMark)
{
    Open(heron);
    QAction* save = ActionOf(window, "&Save");
    EXPECT_EQ(save->shortcut(), QKeySequence(QKeySequence::Save));
    const QString plot = dir.filePath(QStringLiteral("heron.xml"));
    QString error;
    ASSERT_TRUE(window.SavePlotAs(plot, error)) << error.toStdString();
    EXPECT_EQ(window.PlotFile(), plot);

    // An edit after the save, so that the title gets its asterisk and the Save below has something
    // to write.
    Retitle("Saved by Ctrl+S");
    ASSERT_TRUE(window.windowTitle().contains(QLatin1Char('*')));
    save->trigger();
    EXPECT_FALSE(window.windowTitle().contains(QLatin1Char('*'))) << window.windowTitle().toStdString();
    EXPECT_FALSE(window.View()->IsModified());
    EXPECT_TRUE(ReadFile(plot).contains("Saved by Ctrl+S"));

    // the question on quitting saves there too, without asking where
    Retitle("Saved on quitting");
    window.show();
    // Arranged before close, which waits for the answer and would otherwise block the test.
    AnswerNextBox(QMessageBox::Save);
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(ReadFile(plot).contains("Saved on quitting"));
}

TEST_F(WindowDocument, APlotOpensItsLogWithItsLayoutFromARelativeOrAnAbsolutePath)
{
    Open(heron);
    Retitle("Remembered");
    // Counted before the edit below, hence the one added for the track it creates.
    const int tracks = Plot()->GetTrackCount() + 1;
    window.View()->EditPlot("Track", [&] { return Plot()->NewTrack(nullptr) != nullptr; });

    QTemporaryDir elsewhere;
    const struct {
        const char* what;
        QString plot;
        // The log is stored by name alone when the plot lies in the same folder, and by its
        // absolute path when it lies elsewhere.
        QByteArray stored;
    } cases[] = {
        {"beside the log", dir.filePath(QStringLiteral("heron.xml")), "<logFile>heron.las</logFile>"},
        {"in another folder", elsewhere.filePath(QStringLiteral("heron.xml")),
         "<logFile>" + QFileInfo(heron).absoluteFilePath().toUtf8() + "</logFile>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        ASSERT_TRUE(window.SavePlotAs(c.plot, error)) << error.toStdString();
        EXPECT_TRUE(ReadFile(c.plot).contains(c.stored)) << ReadFile(c.plot).toStdString();

        MainWindow other{LoadedPlotFiles()};
        ASSERT_TRUE(other.OpenFile(c.plot, Options(), error)) << error.toStdString();
        CxLogDrawMgr* opened = TracksOf(other.View());
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->GetTrackCount(), tracks);
        EXPECT_EQ(opened->m_strTitle.str(), "Remembered");
        // Opening a plot also makes it the target of Save, just as saving it does.
        EXPECT_EQ(other.PlotFile(), c.plot);
        EXPECT_EQ(other.windowTitle(),
                  ViewName(*other.View()) + QStringLiteral(" — heron.las, heron.xml — telvan"));
        EXPECT_FALSE(other.View()->IsModified());
    }
}

TEST_F(WindowDocument, ACurveSetIsSavedAndOpensWithItsLogAsASet)
{
    Options options;
    options.templatePath = SourceDir() + QStringLiteral("/examples/curveset.plot.xml");
    QString error;
    ASSERT_TRUE(window.OpenFile(heron, options, error)) << error.toStdString();
    const QString plot = dir.filePath(QStringLiteral("set.xml"));
    ASSERT_TRUE(window.SavePlotAs(plot, error)) << error.toStdString();

    MainWindow other{LoadedPlotFiles()};
    ASSERT_TRUE(other.OpenFile(plot, Options(), error)) << error.toStdString();
    // The cast tells a curve set from a plot with tracks: a set that came back as tracks would
    // give null here.
    auto* set = dynamic_cast<CxLogDrawMgr2*>(other.View()->GetPlotNode());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->GetCurveCount(), 5);
    EXPECT_EQ(other.PlotFile(), plot);
}

TEST_F(WindowDocument, APlotWhoseLogIsMissingShowsItsLayoutAndSaysWhichLogAndWhatToDo)
{
    Open(heron);
    Retitle("Layout");
    window.View()->EditPlot("Track", [&] { return Plot()->NewTrack(nullptr) != nullptr; });
    // Taken after the edit, so the new track is already included.
    const int tracks = Plot()->GetTrackCount();
    const QString plot = dir.filePath(QStringLiteral("heron.xml"));
    const QString binary = dir.filePath(QStringLiteral("heron.plt"));
    QString error;
    ASSERT_TRUE(window.SavePlotAs(plot, error)) << error.toStdString();
    ASSERT_TRUE(window.SavePlotAs(binary, error)) << error.toStdString();
    const QString moved = dir.filePath(QStringLiteral("moved.las"));
    // The log keeps its content under a new name: the path stored in the plot now leads nowhere,
    // while moved can still be opened further down.
    ASSERT_TRUE(QFile::rename(heron, moved));

    const struct {
        QString plot;
        QString says;
    } cases[] = {
        {plot, QStringLiteral("its log %1 was not found").arg(QDir::toNativeSeparators(heron))},
        {binary, QStringLiteral("the plot does not say which log it shows")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plot.toStdString());
        MainWindow other{LoadedPlotFiles()};
        // A missing log is not a failure: OpenFile returns true, shows the layout and leaves a
        // message.
        ASSERT_TRUE(other.OpenFile(c.plot, Options(), error)) << error.toStdString();
        CxLogDrawMgr* layout = TracksOf(other.View());
        ASSERT_NE(layout, nullptr) << "the layout is shown";
        EXPECT_EQ(layout->GetTrackCount(), tracks);
        EXPECT_EQ(layout->m_strTitle.str(), "Layout");
        EXPECT_TRUE(other.windowTitle().endsWith(QFileInfo(c.plot).fileName() + QStringLiteral(" — telvan")))
            << other.windowTitle().toStdString();
        // Fatal, because back() on an empty list is undefined.
        ASSERT_FALSE(other.MessageTexts().isEmpty());
        const QString said = other.MessageTexts().back();
        EXPECT_TRUE(said.startsWith(QDir::toNativeSeparators(c.plot))) << said.toStdString();
        EXPECT_TRUE(said.contains(c.says)) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("File › Open…"))) << said.toStdString();
        EXPECT_FALSE(EnabledOnShow(other, "&Export…")) << "there is no log to export";

        // the log opened next is laid out by the plot
        ASSERT_TRUE(other.OpenFile(moved, other.OptionsForAnotherFile(moved), error)) << error.toStdString();
        EXPECT_EQ(TracksOf(other.View())->GetTrackCount(), tracks);
        EXPECT_EQ(TracksOf(other.View())->m_strTitle.str(), "Layout");
    }

    // saved while shown alone, the plot still names the log it was made for
    MainWindow alone{LoadedPlotFiles()};
    ASSERT_TRUE(alone.OpenFile(plot, Options(), error)) << error.toStdString();
    // heron.las is still missing at this point, and Save overwrites the very file that was opened.
    // If the log's name were dropped while the plot is shown alone, the file would lose its link
    // for good.
    ASSERT_TRUE(alone.Save());
    EXPECT_TRUE(ReadFile(plot).contains("<logFile>heron.las</logFile>")) << ReadFile(plot).toStdString();
}

TEST_F(WindowDocument, RecentFilesAreNewestFirstTenAtMostAndOnceEach)
{
    QStringList paths;
    // Two more than the list can hold, so the two oldest, log0 and log1, must drop out. The files
    // are never created, as Add takes a path whether or not it exists.
    for (int i = 0; i < RecentFiles::kMost + 2; ++i) {
        paths << dir.filePath(QStringLiteral("log%1.las").arg(i));
        RecentFiles::Add(paths.back());
    }
    // Walks the added paths backwards, which gives the newest first and stops at the limit.
    QStringList newest(paths.rbegin(), paths.rbegin() + RecentFiles::kMost);
    EXPECT_EQ(RecentFiles::Entries(), newest);
    // paths[5] is still in the list, so this tests moving an entry to the top and not adding a new
    // one.
    RecentFiles::Add(paths[5]);
    newest.removeAll(paths[5]);
    newest.prepend(paths[5]);
    EXPECT_EQ(RecentFiles::Entries(), newest) << "opened again: to the top, once";
    RecentFiles::Clear();
    EXPECT_TRUE(RecentFiles::Entries().isEmpty());
}

TEST_F(WindowDocument, OpenRecentOffersLogsAndPlotsAndGreysFilesGone)
{
    Open(heron);
    const QString plot = dir.filePath(QStringLiteral("heron.xml"));
    QString error;
    ASSERT_TRUE(window.SavePlotAs(plot, error)) << error.toStdString();
    const QString gone = dir.filePath(QStringLiteral("gone.las"));
    RecentFiles::Add(gone);
    // Opening heron again brings it back to the top, which gives the order checked below:
    // heron.las, then gone.las, then heron.xml from the save.
    Open(heron);

    QMenu* menu = RecentMenu();
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    std::vector<bool> enabled;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        texts << a->text();
        enabled.push_back(a->isEnabled());
    }
    // A missing file keeps its place and its number; it is disabled and marked but not removed.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("&1 heron.las"), QStringLiteral("&2 gone.las (not found)"),
                                  QStringLiteral("&3 heron.xml"), QStringLiteral("&Clear Menu")}));
    EXPECT_EQ(enabled, (std::vector<bool>{true, false, true, true}));

    // the plot opens from the menu with its log
    Open(heron);
    // The action's data holds the full path, while its text shows a number and the bare file name,
    // so the path is what identifies the entry.
    for (QAction* a : RecentMenu()->actions())
        if (a->data().toString() == plot) a->trigger();
    EXPECT_EQ(window.PlotFile(), plot);
    // heron.las was at the front before this, so the plot's place there comes from having been
    // opened through the menu.
    EXPECT_EQ(RecentFiles::Entries().front(), plot);

    ActionOf(window, "&Clear Menu")->trigger();
    EXPECT_TRUE(RecentFiles::Entries().isEmpty());
    texts.clear();
    // Separators are not skipped this time, so the cleared menu must hold the one item and not
    // even a leftover line.
    for (QAction* a : RecentMenu()->actions())
        texts << a->text();
    EXPECT_EQ(texts, QStringList{QStringLiteral("&Clear Menu")});
}

} // namespace
