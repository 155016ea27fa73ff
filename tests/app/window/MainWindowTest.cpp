/*
 * Drives the application's main window on small generated logs: opening, replacing and refusing
 * files, zooming, exporting, printing and the View menu's settings. A test opens a log with
 * OpenFile, works through the window's own menu actions, and then reads the result from the view,
 * the title, the notes or the written file. A successful opening replaces the view and its plot,
 * so pointers to either must be fetched again, while a refused one must leave them untouched. Menu
 * items are found by their text, mnemonic included, and their state is read as the opened menu
 * would show it.
 */
#include "tests/app/window/WindowFixture.h"

#include "app/open/ViewOpener.h"
#include "app/open/WellDocument.h"
#include "app/window/MainWindow.h"

#include "plot/CxLogDrawMgr.h"
#include "view/CVornView.h"
#include "view/PlotAccess.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Adds a second log to the one the base fixture supplies. Its well has a different name, so a
// title or remark left over from the first log can be told from the second's.
class MainWindowTest : public WindowOfAWell {
protected:
    void SetUp() override
    {
        WindowOfAWell::SetUp();
        // A fatal assertion in the base's SetUp returns only from that function. Without this
        // check the set-up would go on with a fixture that is half made.
        if (HasFatalFailure()) return;
        kite = dir.filePath(QStringLiteral("kite.las"));
        ASSERT_TRUE(WriteFile(kite, SmallLas("KITE-7")));
    }

    QAction* Action(const char* text) { return ActionOf(window, text); }
    // the state the menu shows when opened
    bool EnabledOnShow(const char* text) { return ::EnabledOnShow(window, text); }

    QString kite;
};

TEST_F(MainWindowTest, WithoutAViewTheZoomItemsAreDisabled)
{
    // Nothing has been opened yet, so this is the one state in which the title is the bare program
    // name, with no view name or dash before it.
    EXPECT_EQ(window.View(), nullptr);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("telvan"));
    for (const char* item : {"Zoom &In", "Zoom &Out", "&Actual Size"})
        EXPECT_FALSE(EnabledOnShow(item)) << item;
}

TEST_F(MainWindowTest, OpeningShowsThePlotViewNamedAfterTheWell)
{
    QString error;
    ASSERT_TRUE(window.OpenFile(heron, Options(), error)) << error.toStdString();
    ASSERT_NE(window.View(), nullptr);
    // The view itself is the central widget, with no container between them, so replacing the view
    // also replaces what the window shows.
    EXPECT_EQ(window.centralWidget(), window.View());
    // the view names itself after the well (in the user's language)
    EXPECT_TRUE(ViewName(*window.View()).startsWith(QStringLiteral("HERON-2")))
        << ViewName(*window.View()).toStdString();
    EXPECT_EQ(window.windowTitle(), ViewName(*window.View()) + QStringLiteral(" — telvan"));
    for (const char* item : {"Zoom &In", "Zoom &Out", "&Actual Size"})
        EXPECT_TRUE(EnabledOnShow(item)) << item;
}

TEST_F(MainWindowTest, ZoomItemsGoThroughTheViewsCommands)
{
    QString error;
    ASSERT_TRUE(window.OpenFile(heron, Options(), error)) << error.toStdString();
    CVornView* view = window.View();
    const CSize actual = view->GetTotalSize();

    Options zoomed;
    zoomed.zoom = 120;
    // A second window opened directly at zoom 120 supplies the expected size. Two Zoom In steps
    // from the actual size must give the same, so the menu and the option have to agree on what a
    // zoom means.
    MainWindow reference{LoadedPlotFiles()};
    ASSERT_TRUE(reference.OpenFile(heron, zoomed, error)) << error.toStdString();
    const CSize at120 = reference.View()->GetTotalSize();

    Action("Zoom &In")->trigger();
    Action("Zoom &In")->trigger();
    EXPECT_EQ(view->GetTotalSize(), at120);
    Action("Zoom &Out")->trigger();
    // After one step out the plot is still larger than its actual size, so this item has something
    // to undo.
    Action("&Actual Size")->trigger();
    EXPECT_EQ(view->GetTotalSize(), actual);
    // Zooming resizes the view in place. A view built anew would lose whatever state it held.
    EXPECT_EQ(window.View(), view);
}

TEST_F(MainWindowTest, OpeningAnotherFileReplacesDocumentAndView)
{
    QString error;
    ASSERT_TRUE(window.OpenFile(heron, Options(), error)) << error.toStdString();
    ASSERT_TRUE(window.OpenFile(kite, Options(), error)) << error.toStdString();
    EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("KITE-7")))
        << window.windowTitle().toStdString();
    EXPECT_EQ(window.windowTitle(), ViewName(*window.View()) + QStringLiteral(" — telvan"));
    EXPECT_EQ(window.centralWidget(), window.View());
}

TEST_F(MainWindowTest, AFileThatCannotBeReadKeepsWhatWasShown)
{
    QString error;
    ASSERT_TRUE(window.OpenFile(heron, Options(), error)) << error.toStdString();
    CVornView* view = window.View();
    const QString bad = dir.filePath(QStringLiteral("notes.las"));
    // The extension passes for a log, so the file is refused for its contents and not for its
    // name.
    ASSERT_TRUE(WriteFile(bad, "not a log\n"));

    const QString title = window.windowTitle();
    EXPECT_FALSE(window.OpenFile(bad, Options(), error));
    EXPECT_TRUE(error.startsWith(bad + QLatin1Char(':'))) << error.toStdString();
    // Compares the pointer, not just the title: the old view must survive as the same object,
    // which means the new file has to be read successfully before anything is replaced.
    EXPECT_EQ(window.View(), view);
    EXPECT_EQ(window.windowTitle(), title);
}

TEST_F(MainWindowTest, TheTemplateOptionReachesTheViewAndADamagedOneKeepsWhatWasShown)
{
    QString error;
    Options options;
    options.templatePath = dir.filePath(QStringLiteral("plot.xml"));
    // The template is bound to GR, a curve the log has, so opening gives no warning and no remark
    // about missing names. Its two tracks are counted below.
    ASSERT_TRUE(WriteFile(options.templatePath, SmallPlotXml("GR")));
    ASSERT_TRUE(window.OpenFile(heron, options, error)) << error.toStdString();
    CxLogDrawMgr* mgr = TracksOf(window.View());
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->m_tracks.GetFileCount(), 2);
    EXPECT_STREQ(mgr->m_strTitle, "HERON-2");
    EXPECT_TRUE(window.Notes().warnings.isEmpty());
    // the 2 m log is drawn at a scale that gives it room, with grid steps
    // for that scale; that the template names the log's curve goes unsaid
    const QString remarks = window.Notes().remarks.join(QStringLiteral(" | "));
    EXPECT_TRUE(remarks.contains(QStringLiteral("it is drawn at scale"))) << remarks.toStdString();
    EXPECT_FALSE(remarks.contains(QStringLiteral("names none"))) << remarks.toStdString();

    CVornView* view = window.View();
    // The template is damaged in place while the options stay the same, and the log to be opened
    // is a good one. The refusal can therefore only come from the template, and the error has to
    // begin with its path.
    ASSERT_TRUE(WriteFile(options.templatePath, "damaged"));
    EXPECT_FALSE(window.OpenFile(kite, options, error));
    EXPECT_TRUE(error.startsWith(options.templatePath)) << error.toStdString();
    EXPECT_EQ(window.View(), view);
    EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("HERON-2")));
}

TEST_F(MainWindowTest, AnotherFileIsOpenedWithTheWindowsOptionsButNotItsDepthWindow)
{
    Options options;
    options.input = heron;
    options.layout = Layout::Auto;
    options.zoom = 150;
    options.hasDepthWindow = true;
    options.start = 1000.5;
    options.end = 1001.5;
    QString error;
    ASSERT_TRUE(window.OpenFile(heron, options, error)) << error.toStdString();

    // Layout and zoom carry over to the next log, while the depth range does not: 1000.5 to 1001.5
    // was chosen for the first log and could miss another one altogether.
    const Options next = window.OptionsForAnotherFile(kite);
    EXPECT_EQ(next.input, kite);
    EXPECT_EQ(next.layout, Layout::Auto);
    EXPECT_EQ(next.zoom, 150);
    EXPECT_FALSE(next.hasDepthWindow) << "the depth window belongs to the first log";

    ASSERT_TRUE(window.OpenFile(kite, next, error)) << error.toStdString();
    CxLogDrawMgr* mgr = TracksOf(window.View());
    ASSERT_NE(mgr, nullptr);
    // The second log is shown over its full 1000 to 1002 m, which proves the range was really
    // dropped and not merely marked as absent.
    EXPECT_EQ(mgr->m_fStartPlotDepth, 1000.0f);
    EXPECT_EQ(mgr->m_fEndPlotDepth, 1002.0f);
}

TEST_F(MainWindowTest, ARemarkOfTheOpeningShowsInTheStatusBar)
{
    Options options;
    options.templatePath = dir.filePath(QStringLiteral("plot.xml"));
    // The log has no curve called XYZ, which is what brings up the remark that the template names
    // none of its curves.
    ASSERT_TRUE(WriteFile(options.templatePath, SmallPlotXml("XYZ")));
    QString error;
    ASSERT_TRUE(window.OpenFile(heron, options, error)) << error.toStdString();
    // the template's remark, and that the 2 m log is drawn at a scale that
    // gives it room (and its grids with it); the advice on the template
    // comes once the plot is made, after the others
    ASSERT_GE(window.Notes().remarks.size(), 2);
    EXPECT_TRUE(
        window.Notes().remarks.back().startsWith(options.templatePath + QStringLiteral(": names none")));
    // The status bar has room for one remark, so it shows the first in short form and counts the
    // others: three remarks end in "(2 more)".
    const auto shortForm = [](const QStringList& remarks) {
        return MainWindow::ShortForm(remarks.front()) + QStringLiteral(" (%1 more)").arg(remarks.size() - 1);
    };
    EXPECT_EQ(window.MessageLine(), shortForm(window.Notes().WindowRemarks()));

    // the next log's own remarks replace the first's: the default template
    // finds only the gamma ray of this one, so the log is laid out
    // automatically, which the window says in its own words
    const QString first = window.MessageLine();
    ASSERT_TRUE(window.OpenFile(kite, Options(), error)) << error.toStdString();
    EXPECT_NE(window.MessageLine(), first);
    const QStringList remarks = window.Notes().WindowRemarks();
    ASSERT_FALSE(remarks.isEmpty());
    // A single remark is shown without a count, as the suffix would otherwise read "(0 more)".
    EXPECT_EQ(window.MessageLine(),
              remarks.size() == 1 ? MainWindow::ShortForm(remarks.front()) : shortForm(remarks));
    EXPECT_TRUE(remarks.front().endsWith(QStringLiteral(
        "/WellLog.tplt: finds samples for only 1 of its 10 curves in the log; using the automatic layout "
        "(File › Apply Template keeps it)")))
        << remarks.join(QStringLiteral(" | ")).toStdString();
    // The same remark exists in two wordings. WindowRemarks() points to the menu item, while the
    // plain list names the command-line option, so the two must not be mixed up when either text
    // is changed.
    EXPECT_TRUE(window.Notes().remarks.front().endsWith(QStringLiteral("(give it as --template to keep it)")))
        << "the command line says it in its own terms";
}

TEST_F(MainWindowTest, ExportWritesThePlotInTheFormatOfTheExtension)
{
    QString error;
    // The capital letters are deliberate: the format has to be recognised whatever the case of the
    // extension.
    const QString png = dir.filePath(QStringLiteral("plot.PNG"));
    EXPECT_FALSE(EnabledOnShow("&Export…"));
    EXPECT_FALSE(window.ExportTo(png, error)) << "no plot yet";
    EXPECT_TRUE(error.startsWith(png)) << error.toStdString();

    ASSERT_TRUE(window.OpenFile(heron, Options(), error)) << error.toStdString();
    EXPECT_TRUE(EnabledOnShow("&Export…"));
    ASSERT_TRUE(window.ExportTo(png, error)) << error.toStdString();
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    // The export covers the whole plot, one pixel for each unit of the view's total size, and not
    // just the part visible in the window.
    EXPECT_EQ(image.size(), QSize(window.View()->GetTotalSize().cx, window.View()->GetTotalSize().cy));

    const QString pdf = dir.filePath(QStringLiteral("plot.pdf"));
    ASSERT_TRUE(window.ExportTo(pdf, error)) << error.toStdString();
    EXPECT_TRUE(ReadFile(pdf).startsWith("%PDF-"));

    // An unsupported extension, no extension at all and a folder that does not exist. Each message
    // must begin with the path that was asked for and then give its own cause.
    struct Refused {
        QString path;
        const char* cause;
    } refused[] = {{dir.filePath(QStringLiteral("plot.bmp")), "cannot tell the format"},
                   {dir.filePath(QStringLiteral("plot")), "cannot tell the format"},
                   {dir.filePath(QStringLiteral("absent/plot.png")), "does not exist"}};
    for (const Refused& r : refused) {
        EXPECT_FALSE(window.ExportTo(r.path, error)) << r.path.toStdString();
        EXPECT_TRUE(error.startsWith(r.path) && error.contains(QLatin1String(r.cause)))
            << error.toStdString();
    }
    // A refusal must come before the file is created, so that no empty output is left behind.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("plot.bmp"))));
}

TEST_F(MainWindowTest, ExportNeverWritesOverTheFilesThePlotWasReadFromButAGoneLogIsNoneOfThem)
{
    // named so that their extensions pass for export formats
    const QString log = dir.filePath(QStringLiteral("heron.pdf"));
    ASSERT_TRUE(WriteFile(log, SmallLas("HERON-2")));
    Options options;
    options.templatePath = dir.filePath(QStringLiteral("plot.svg"));
    ASSERT_TRUE(WriteFile(options.templatePath, SmallPlotXml("GR")));
    QString error;
    ASSERT_TRUE(window.OpenFile(log, options, error)) << error.toStdString();

    // The second entry reaches the log by another spelling of its path. Comparing the texts would
    // let it through, so the check has to compare the files the paths lead to.
    const struct {
        QString path;
        const char* cause;
        QString kept;
    } refused[] = {
        {log, "will not write over the well log being shown", log},
        {dir.path() + QStringLiteral("/./heron.pdf"), "will not write over the well log being shown", log},
        {options.templatePath, "will not write over the template", options.templatePath},
    };
    for (const auto& r : refused) {
        const QByteArray before = ReadFile(r.kept);
        EXPECT_FALSE(window.ExportTo(r.path, error)) << r.path.toStdString();
        EXPECT_TRUE(error.startsWith(r.path + QStringLiteral(": ")) && error.contains(QLatin1String(r.cause)))
            << error.toStdString();
        // The bytes are compared as well as the message, since a file opened for writing could be
        // emptied even though the export then reports a failure.
        EXPECT_EQ(ReadFile(r.kept), before) << r.path.toStdString();
    }

    // once the log has gone, a new file is not mistaken for it
    ASSERT_TRUE(QFile::remove(log));
    const QString png = dir.filePath(QStringLiteral("after.png"));
    EXPECT_TRUE(window.ExportTo(png, error)) << error.toStdString();
    EXPECT_FALSE(QImage(png).isNull());
}

// Ink that is neither white paper nor grey: the curves and fills.
int ColouredPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The gap between the strongest and weakest channel measures colour. Grey (128, 128,
            // 128) gives 0 and a red of (200, 30, 30) gives 170, while a pale edge such as (255,
            // 200, 200) gives 55 and is not counted.
            if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60) ++n;
        }
    return n;
}

TEST_F(MainWindowTest, PrintingRunsTheLogOnOverPagesEachWithItsPartOfThePlot)
{
    QString error;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("print.pdf")));
    EXPECT_FALSE(EnabledOnShow("&Print…"));
    // Without a plot printing must report failure, not produce an empty document.
    EXPECT_FALSE(window.PrintOn(printer, error));

    Options options;
    options.zoom = 100;
    ASSERT_TRUE(window.OpenFile(ExamplePath(), options, error)) << error.toStdString();
    EXPECT_TRUE(EnabledOnShow("&Print…"));
    ASSERT_TRUE(window.PrintOn(printer, error)) << error.toStdString();
    const QImage first = RasterisePdf(printer.outputFileName(), dir.path(), 48, 1);
    // A missing first page is taken to mean that no rasteriser is installed, so the test is
    // skipped. Once the first page has come out, a missing second page is a real failure.
    if (first.isNull()) GTEST_SKIP() << "no pdftoppm to look at the pages";
    const QImage second = RasterisePdf(printer.outputFileName(), dir.path(), 48, 2);
    ASSERT_FALSE(second.isNull()) << "the plot of 500 m at 1:2000 takes more than one page";
    // The count of coloured pixels shows that curves were drawn. Frames, grid lines and text in
    // black or grey would not raise it, so a page holding only those fails.
    EXPECT_GT(ColouredPixels(second), 1000) << "the second page shows no curves";
    EXPECT_GT(ColouredPixels(first), 1000);
}

TEST_F(MainWindowTest, TheFirstSizeFitsThePlotWithinTheScreen)
{
    QString error;
    ASSERT_TRUE(window.OpenFile(heron, Options(), error)) << error.toStdString();
    const QSize size = window.FittingSize();
    const CSize total = window.View()->GetTotalSize();
    const QSize screen = window.screen()->availableSize();
    // The window is at least as large as the plot or nine tenths of the screen, whichever is
    // smaller. On a screen 1000 wide, a plot of 800 needs at least 800, and a plot of 3000 at
    // least 900 but no more than 1000.
    EXPECT_GE(size.width(), std::min<int>(total.cx, screen.width() * 9 / 10));
    EXPECT_GE(size.height(), std::min<int>(total.cy, screen.height() * 9 / 10));
    EXPECT_LE(size.width(), screen.width());
    EXPECT_LE(size.height(), screen.height());
}

} // namespace

namespace {

// View › Automatic Layout lays the plot shown out from its log's curves,
// in the window as --layout auto does on the command line.
TEST_F(MainWindowTest, AutomaticLayoutInTheViewMenuReplacesTheTemplatesTracks)
{
    QAction* item = Action("Automatic &Layout");
    // The item's state is read directly, without opening the menu, so it has to be right from the
    // moment the window is made.
    EXPECT_FALSE(item->isEnabled()) << "nothing to lay out without a log";
    Options options;
    options.templatePath = dir.filePath(QStringLiteral("plot.xml"));
    ASSERT_TRUE(WriteFile(options.templatePath, SmallPlotXml("XYZ")));
    QString error;
    ASSERT_TRUE(window.OpenFile(heron, options, error)) << error.toStdString();
    EXPECT_TRUE(item->isEnabled());
    CxLogDrawMgr* mgr = TracksOf(window.View());
    ASSERT_NE(mgr, nullptr);
    // A template bound to none of the log's curves gives a count of zero to start from, so the
    // bindings found after the trigger can only come from the automatic layout.
    EXPECT_EQ(window.View()->Plot()->CurvesOfTheLog(), 0) << "the template names none of the log's curves";
    item->trigger();
    // Every curve of the log must have found a place. The manager fetched earlier is used again
    // below, because the layout replaces the tracks and not the plot that holds them.
    EXPECT_EQ(window.View()->Plot()->CurvesOfTheLog(), window.View()->Plot()->CurvesInTheLog());
    ASSERT_GE(mgr->m_tracks.GetFileCount(), 2);
    EXPECT_STREQ(mgr->m_tracks.GetFileAt(0)->GetFileAt(0)->GetName(), "GR");
    EXPECT_STREQ(mgr->m_tracks.GetFileAt(1)->GetFileAt(0)->GetClass()->GetName(), "CxLogDepth");
}

// View › Curve Units: on by default, a setting of the drawing that the
// view shown, its export and the next file opened follow, and no edit.
TEST_F(MainWindowTest, CurveUnitsInTheViewMenuTurnTheHeadersUnitsOnAndOff)
{
    // The item is checked before any file is opened, so units are on by default for the window
    // itself and not only for a plot.
    QAction* item = Action("Curve &Units");
    ASSERT_TRUE(item->isCheckable());
    EXPECT_TRUE(item->isChecked());
    QString error;
    // a template's header shows the unit of the column it binds to; the
    // automatic layout's titles carry theirs
    Options options;
    options.templatePath = dir.filePath(QStringLiteral("plot.xml"));
    ASSERT_TRUE(WriteFile(options.templatePath, SmallPlotXml("GR")));
    ASSERT_TRUE(window.OpenFile(heron, options, error)) << error.toStdString();
    CVornView* view = window.View();
    ASSERT_TRUE(view->Plot()->CurveUnits());
    const QString withUnits = dir.filePath(QStringLiteral("on.png"));
    const QString without = dir.filePath(QStringLiteral("off.png"));
    ASSERT_TRUE(window.ExportTo(withUnits, error)) << error.toStdString();

    item->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(view->Plot()->CurveUnits());
    // Switching the units must not mark the plot as changed, or closing the window would ask to
    // save something that is not part of it.
    EXPECT_FALSE(view->IsModified()) << "not an edit of the plot";
    ASSERT_TRUE(window.ExportTo(without, error)) << error.toStdString();
    // Both exports come from the same view and differ only in this setting, so any difference
    // between the images is the units in the header.
    EXPECT_NE(QImage(withUnits), QImage(without)) << "the export draws what the window shows";

    // the next file opens as the window shows them
    ASSERT_TRUE(window.OpenFile(kite, window.OptionsForAnotherFile(kite), error)) << error.toStdString();
    EXPECT_FALSE(window.View()->Plot()->CurveUnits());
    // Triggered again with the second log open: the item must act on the view now shown, not on
    // the one it was first used with.
    item->trigger();
    EXPECT_TRUE(window.View()->Plot()->CurveUnits());

    // a window opened with units off shows its item cleared
    Options off;
    // The setting also has to travel the other way, from the options of an opened file to the menu
    // item.
    off.curveUnits = false;
    MainWindow other{LoadedPlotFiles()};
    ASSERT_TRUE(other.OpenFile(heron, off, error)) << error.toStdString();
    ::EnabledOnShow(other, "Curve &Units");
    // The call above is made for its effect, not its result: it brings the item up to date as
    // opening the menu would, so the tick can be read here.
    EXPECT_FALSE(ActionOf(other, "Curve &Units")->isChecked());
    EXPECT_FALSE(other.View()->Plot()->CurveUnits());
}

} // namespace
