// The window's paper: View › Depth Scale, printing at a ratio, the preview
// and the export's options, driven through the real menus and dialogs.
#include "tests/app/TestSupport.h"

#include "app/open/ViewOpener.h"
#include "app/paper/PagedOutput.h"
#include "app/window/MainWindow.h"
#include "app/window/PrintOptionsPanel.h"

#include "host/welllog/DepthRatio.h"
#include "plot/CxLogDrawMgr.h"
#include "view/CVornView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Each test starts with the example log open in a fresh window, so a test may change the plot
// freely without touching the next one. Members are destroyed in reverse order, which takes the
// window down before the temporary directory that holds files it may have read.
class WindowPaper : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(EnsurePluginLoaded(error)) << error.toStdString();
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(window.OpenFile(ExamplePath(), Options(), error)) << error.toStdString();
        // This pointer belongs to the view's plot. A test that opens another file has to fetch it
        // again, since the old view is replaced.
        mgr = TracksOf(window.View());
        ASSERT_NE(mgr, nullptr);
    }

    QMenu* DepthScaleMenu()
    {
        // The title is compared with its mnemonic ampersand, so changing the accelerator letter
        // makes this return null and fails the tests that use it.
        for (QMenu* menu : window.menuBar()->findChildren<QMenu*>())
            if (menu->title() == QStringLiteral("Depth &Scale")) return menu;
        return nullptr;
    }

    // Runs check on the first modal dialog of type T once it is up.
    template <class T> void WhenShown(std::function<void(T&)> check)
    {
        // The dialogs run their own event loop and block the caller, so the check has to be queued
        // before the action that opens one. The zero timer then fires inside that loop. The check
        // is captured by value because this function has returned by then, while the locals the
        // check itself refers to live on in the blocked test.
        QTimer::singleShot(0, [check] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<T*>(w); dialog && dialog->isVisible()) {
                    check(*dialog);
                    return;
                }
            // Without this a dialog that never appeared would let the test pass with none of its
            // checks run.
            ADD_FAILURE() << "no dialog came up";
        });
    }

    QTemporaryDir dir;
    MainWindow window{LoadedPlotFiles()};
    CxLogDrawMgr* mgr = nullptr;
};

TEST_F(WindowPaper, DepthScaleOffersTheCommonRatiosAndTicksTheOneThePlotIsAt)
{
    QMenu* menu = DepthScaleMenu();
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) items << a->text();
    EXPECT_EQ(items, (QStringList{"1:200", "1:240", "1:500", "1:600", "1:1000", "&Custom…"}));

    const float before = mgr->m_fScale;
    // The stored scale is depth units per 1000 drawing units. At 1:500 an inch of paper covers 500
    // x 0.0254 = 12.7 m, and 12.7 / 96 x 1000 = 132.2917.
    menu->actions()[2]->trigger(); // 1:500
    EXPECT_NEAR(mgr->m_fScale, 132.291667, 1e-4) << "metres: 1:500 at 96 units to the inch";
    EXPECT_NE(mgr->m_fScale, before);
    EXPECT_TRUE(mgr->IsModified());
    EXPECT_NEAR(window.DepthRatio(), 500, 1e-3);
    EXPECT_EQ(window.PrintChoices().ratio, 500);
    // The signal is emitted by hand because the ticks and the custom entry's text are read as they
    // stand when the menu opens, and no menu is popped up here.
    emit menu->aboutToShow();
    EXPECT_TRUE(menu->actions()[2]->isChecked());
    EXPECT_FALSE(menu->actions()[0]->isChecked());

    QString error;
    // 750 is not among the listed ratios, so the tick has to move to the custom entry. The stored
    // scale is 750 x 0.0254 / 96 x 1000 = 198.4375, which the entry shows rounded to 198.438.
    ASSERT_TRUE(window.SetDepthRatio(750, error)) << error.toStdString();
    emit menu->aboutToShow();
    // the custom entry names the figure Grid Properties shows for the same
    // plot, its stored scale, beside the ratio on paper
    EXPECT_FLOAT_EQ(mgr->m_fScale, 198.4375f);
    EXPECT_EQ(menu->actions().constLast()->text(),
              QStringLiteral("&Custom (1:750 on paper, 198.438 in Grid Properties)…"));
    EXPECT_TRUE(menu->actions().constLast()->isChecked());

    // a ratio the plot cannot be drawn at leaves it as it was
    const float kept = mgr->m_fScale;
    EXPECT_FALSE(window.SetDepthRatio(0.001, error));
    EXPECT_TRUE(error.contains(QLatin1String("more than the 1000000 a plot can be"))) << error.toStdString();
    // Compared exactly, not nearly: a refused ratio must not have been applied and then computed
    // back.
    EXPECT_EQ(mgr->m_fScale, kept);

    // a plot drawn by time has no depth to put on paper
    mgr->m_dwFlags &= ~1u;
    EXPECT_FALSE(window.SetDepthRatio(200, error));
    EXPECT_EQ(error.toStdString(), "the plot is drawn by time; a paper ratio needs a depth");
}

// View › Depth Scale is true in the log's own unit (a log in tenths of an
// inch is kept in feet); one of no known length is measured as metres, said
// beside the scale, or in the refusal of one.
TEST_F(WindowPaper, ADepthScaleHoldsInTheLogsUnit)
{
    // One inch of paper at 1:200 covers 200 inches of depth. That is 16.667 ft for the log kept in
    // feet, 508 for centimetres and 5.08 for metres; divided by 96 and multiplied by 1000 these
    // give 173.611, 5291.667 and 52.917. The unknown unit must give the metre figure.
    const struct {
        const char* unit;
        double scaleAt200; ///< stored, at 96 units to the inch
        bool guessed;
    } cases[] = {
        {".1IN", 173.611, false},
        {"CM", 5291.667, false},
        {"QQ", 52.917, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        QByteArray las = SmallLas("HERON-2");
        // Every field carrying the unit is rewritten while the numbers stay as they are, so the
        // cases differ only in what the unit makes of the same depths.
        las.replace(".M ", QByteArray(".") + c.unit + " ");
        const QString path = dir.filePath(QStringLiteral("w.las"));
        ASSERT_TRUE(WriteFile(path, las));
        QString error;
        ASSERT_TRUE(window.OpenFile(path, Options(), error)) << error.toStdString();
        mgr = TracksOf(window.View());
        ASSERT_NE(mgr, nullptr);
        // Opening the file may leave messages of its own. Counting them first lets the check below
        // look only at what setting the ratio added.
        const qsizetype before = window.MessageTexts().size();
        ASSERT_TRUE(window.SetDepthRatio(200, error)) << error.toStdString();
        EXPECT_NEAR(mgr->m_fScale, c.scaleAt200, 1e-3);
        EXPECT_NEAR(window.DepthRatio(), 200, 1e-3);
        const QString guess = QStringLiteral("the ratio takes it as metres");
        const QString said = window.MessageTexts().mid(before).join(QLatin1Char('\n'));
        EXPECT_EQ(said.contains(guess), c.guessed) << said.toStdString();
        // Refused in all three units, so the remark about metres can be checked in the refusal as
        // well: it must appear for the unknown unit and stay out for the known ones.
        EXPECT_FALSE(window.SetDepthRatio(0.00001, error));
        EXPECT_TRUE(error.contains(QLatin1String("a plot can be"))) << error.toStdString();
        EXPECT_EQ(error.contains(guess), c.guessed) << error.toStdString();
    }
}

TEST_F(WindowPaper, ADepthScaleIsOneStepThatMarksThePlotChangedAndUndoTakesBack)
{
    window.show();
    const QString clean = window.windowTitle();
    const float before = mgr->m_fScale;
    // The plot must start unmodified with nothing to undo, or the checks after the undo would
    // prove nothing about the scale change.
    ASSERT_FALSE(window.View()->IsModified());
    ASSERT_FALSE(EnabledOnShow(window, "&Undo"));

    DepthScaleMenu()->actions()[2]->trigger(); // 1:500
    ASSERT_NE(mgr->m_fScale, before);
    EXPECT_TRUE(window.View()->IsModified());
    EXPECT_EQ(window.windowTitle(), ViewName(*window.View()) + QStringLiteral("* — telvan"));
    EXPECT_TRUE(EnabledOnShow(window, "&Undo"));

    // closing offers to save it; Cancel keeps the window
    QTimer::singleShot(0, &window, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                box->button(QMessageBox::Cancel)->click();
                return;
            }
        ADD_FAILURE() << "closing asked nothing";
    });
    // The message box blocks inside close(), where the timer queued above presses Cancel. The
    // close event is then refused, close() returns false, and the test can go on using the window.
    EXPECT_FALSE(window.close());

    ActionOf(window, "&Undo")->trigger();
    EXPECT_EQ(mgr->m_fScale, before);
    // Undo has to bring back the unmodified state along with the scale. A plot that had its old
    // scale but still counted as changed would keep the star in the title and ask to be saved.
    EXPECT_FALSE(window.View()->IsModified());
    EXPECT_EQ(window.windowTitle(), clean);
    EXPECT_FALSE(EnabledOnShow(window, "&Undo")) << "the scale was one step";
    EXPECT_TRUE(EnabledOnShow(window, "&Redo"));
}

// A log forty kilometres long, which opens at scale 2000 with numbers
// every 100 m, as a long log does.
QByteArray LongLas()
{
    QByteArray las = "~Version Information\n VERS. 2.0 :\n WRAP. NO :\n~Well Information\n"
                     " STRT.M 1000 :\n STOP.M 41000 :\n STEP.M 2 :\n NULL. -999.25 :\n WELL. LONG-1 :\n"
                     "~Curve Information\n DEPT.M : Depth\n GR.GAPI : Gamma ray\n~A\n";
    // Both ends are included: 20001 rows, from 1000 m to 1000 + 20000 x 2 = 41000 m, which agrees
    // with the STRT and STOP fields above. The gamma ray runs through 60 to 99 and starts over.
    for (int i = 0; i <= 20000; ++i)
        las += QByteArray::number(1000 + i * 2) + " " + QByteArray::number(60 + i % 40) + "\n";
    return las;
}

TEST_F(WindowPaper, DepthGridsFollowEveryChangeOfScaleAndThePaperGivesThemBack)
{
    const QString path = dir.filePath(QStringLiteral("long.las"));
    ASSERT_TRUE(WriteFile(path, LongLas()));
    QString error;
    ASSERT_TRUE(window.OpenFile(path, Options(), error)) << error.toStdString();
    mgr = TracksOf(window.View());
    ASSERT_NE(mgr, nullptr);
    const float scale = mgr->m_fScale;
    const float opened[3] = {mgr->m_fGrid1, mgr->m_fGrid2, mgr->m_fGrid3};
    // The rest of the test rests on this starting point. With a different opening scale or grid
    // step the bounds below would no longer show that the grids had moved.
    ASSERT_EQ(scale, 2000.0f);
    ASSERT_EQ(opened[2], 100.0f);
    // The distance between numbered grid lines in drawing units. As opened it is 100 x 1000 / 2000
    // = 50.
    const auto numberedApart = [&] { return mgr->m_fGrid3 * 1000 / mgr->m_fScale; };

    // the window's scale: the numbers come closer, in the same undo step
    ASSERT_TRUE(window.SetDepthRatio(200, error)) << error.toStdString();
    // Had the grid stayed at 100 m, the numbers at 1:200 would stand 100 x 1000 / 52.917, about
    // 1890 units apart. The bounds of 16 and 240 allow steps from about 0.85 m to 12.7 m at this
    // scale.
    EXPECT_GE(numberedApart(), 16);
    EXPECT_LE(numberedApart(), 240) << "numbers every " << mgr->m_fGrid3 << " m at 1:200";
    ActionOf(window, "&Undo")->trigger();
    EXPECT_EQ(mgr->m_fScale, scale);
    // The three grid steps are compared exactly with the values read after opening, because undo
    // has to restore them and not work them out afresh from the scale.
    EXPECT_EQ(mgr->m_fGrid1, opened[0]);
    EXPECT_EQ(mgr->m_fGrid2, opened[1]);
    EXPECT_EQ(mgr->m_fGrid3, opened[2]);
    EXPECT_FALSE(window.View()->IsModified());
    EXPECT_FALSE(EnabledOnShow(window, "&Undo")) << "the scale and its grids were one step";

    // the paper's passing scale draws the grids the window would draw at
    // it, and gives the plot its own back
    ASSERT_TRUE(window.View()->SetDepthWindow(2000, 2100));
    PrintSettings settings;
    settings.ratio = 200;
    settings.heading = HeadingChoice::None;
    QImage printed;
    // The first image is made while the plot itself is still at scale 2000, so the ratio and its
    // grids come from the print settings alone. The second is made after the window has taken the
    // same ratio, and the two must match pixel for pixel.
    ASSERT_TRUE(PagedOutput(*window.View(), settings, OutputKind::Png).RenderImage(printed, error))
        << error.toStdString();
    EXPECT_EQ(mgr->m_fScale, scale);
    EXPECT_EQ(mgr->m_fGrid3, opened[2]);
    ASSERT_TRUE(window.SetDepthRatio(200, error)) << error.toStdString();
    QImage shown;
    ASSERT_TRUE(PagedOutput(*window.View(), settings, OutputKind::Png).RenderImage(shown, error))
        << error.toStdString();
    EXPECT_TRUE(printed == shown) << "the page kept grids that do not read at its scale";
}

TEST_F(WindowPaper, PrintingAtARatioRunsOverPagesAndLeavesThePlotsScale)
{
    const float scale = mgr->m_fScale;
    const auto print = [&](double ratio, QPageLayout::Orientation orientation) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The ratio is part of the file name, so the second print does not overwrite the first.
        printer.setOutputFileName(dir.filePath(QStringLiteral("print%1.pdf").arg(ratio)));
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(10, 10, 10, 10),
                                          QPageLayout::Millimeter));
        PrintSettings settings;
        settings.ratio = ratio;
        QString error;
        // PrintOn takes the ratio through the settings, not through the window's own depth scale.
        // That is why the plot must come out of it unchanged.
        EXPECT_TRUE(window.PrintOn(printer, settings, error)) << error.toStdString();
        const QImage first = RasterisePdf(printer.outputFileName(), dir.path(), 30, 1);
        return first;
    };
    // Only the effect on the plot matters for this call, so the returned image is dropped. The
    // scale checks come before the skip below and therefore run even where no PDF page can be
    // rasterised.
    print(200, QPageLayout::Portrait);
    EXPECT_EQ(mgr->m_fScale, scale) << "printing changed the plot";
    EXPECT_FALSE(mgr->IsModified());
    const QImage land = print(500, QPageLayout::Landscape);
    if (land.isNull()) GTEST_SKIP() << "no pdftoppm";
    EXPECT_GT(land.width(), land.height());
}

TEST_F(WindowPaper, ThePreviewShowsThePagesAndFollowsTheRatioChosenInIt)
{
    int pagesAt200 = 0;
    int pagesAt1000 = 0;
    // Page counts are carried out by reference. This works because trigger() below does not return
    // until the dialog has been rejected, so both are filled in before they are compared.
    WhenShown<QPrintPreviewDialog>([&](QPrintPreviewDialog& dialog) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        auto* panel = PrintOptionsPanel::In(dialog);
        ASSERT_NE(preview, nullptr);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->PaperBox(), nullptr);
        EXPECT_EQ(panel->RatioBox()->currentText(), QStringLiteral("1:200"));
        pagesAt200 = preview->pageCount();
        // typed, then entered
        panel->RatioBox()->setCurrentText(QStringLiteral("1:1000"));
        EXPECT_EQ(preview->pageCount(), pagesAt200) << "the preview waits for the ratio to be entered";
        // Setting the text from code does not count as entering it. The signal stands in for
        // pressing Enter or leaving the field, and only after it may the page count change.
        emit panel->RatioBox()->lineEdit()->editingFinished();
        pagesAt1000 = preview->pageCount();
        // Choosing a paper needs no such signal. The dialog is then closed by rejecting it, and
        // both the ratio and the paper must still reach the window's print choices.
        panel->PaperBox()->setCurrentText(QStringLiteral("A3"));
        dialog.reject();
    });
    PrintSettings start;
    start.ratio = 200;
    start.paper = Paper::A4;
    // Ratio and paper are fixed before the preview opens, so the page counts do not depend on the
    // plot's own scale or on a default paper.
    window.SetPrintChoices(start);
    QAction* preview = nullptr;
    for (QAction* a : window.findChildren<QAction*>())
        if (a->text() == QStringLiteral("Print Pre&view…")) preview = a;
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isEnabled());
    preview->trigger();
    // 500 m at 1:200 is 2.5 m of paper. An A4 sheet is 297 mm tall, so nine sheets would be needed
    // even without margins. At 1:1000 it is 0.5 m, which must take fewer pages.
    EXPECT_GE(pagesAt200, 10) << "500 m at 1:200 on A4";
    EXPECT_GE(pagesAt1000, 1);
    EXPECT_LT(pagesAt1000, pagesAt200);
    EXPECT_EQ(window.PrintChoices().ratio, 1000) << "the choice made in the preview is kept";
    EXPECT_EQ(window.PrintChoices().paper, Paper::A3);
}

TEST_F(WindowPaper, ThePreviewOfAWidePlotTurnsThePaperAndKeepsATurnTheUserMakes)
{
    // twenty curves laid out in full: too wide for A4 upright at 6 pt
    QByteArray las = "~Version Information\n VERS. 2.0 :\n WRAP. NO :\n~Well Information\n"
                     " STRT.M 1000 :\n STOP.M 1100 :\n STEP.M 0.5 :\n NULL. -999.25 :\n WELL. WIDE-1 : Well\n"
                     "~Curve Information\n DEPT.M : Depth\n";
    const int curves = 20;
    for (int k = 0; k < curves; ++k)
        las += " C" + QByteArray::number(k) + ". : Curve\n";
    las += "~A\n";
    // 201 rows, 1000.0 to 1100.0 m in half-metre steps. Each curve is a sine between 40 and 60,
    // shifted by its index so that the twenty do not coincide.
    for (int i = 0; i <= 200; ++i) {
        las += QByteArray::number(1000 + i * 0.5, 'f', 1);
        for (int k = 0; k < curves; ++k)
            las += " " + QByteArray::number(50 + 10 * std::sin(i / 14.0 + k), 'f', 2);
        las += "\n";
    }
    const QString log = dir.filePath(QStringLiteral("wide.las"));
    ASSERT_TRUE(WriteFile(log, las));
    Options options;
    options.layout = Layout::Auto;
    // The full layout is what makes the plot wide: it has to give all twenty curves room, or the
    // paper would have no reason to turn.
    options.fullLayout = true;
    QString error;
    ASSERT_TRUE(window.OpenFile(log, options, error)) << error.toStdString();

    QAction* preview = nullptr;
    for (QAction* a : window.findChildren<QAction*>())
        if (a->text() == QStringLiteral("Print Pre&view…")) preview = a;
    ASSERT_NE(preview, nullptr);
    PrintSettings start;
    // Only the paper is chosen. The orientation is left open, which is what allows the preview to
    // turn the sheet by itself.
    start.paper = Paper::A4;
    window.SetPrintChoices(start);

    QPageLayout::Orientation shown = QPageLayout::Portrait;
    QString paper;
    QString note;
    WhenShown<QPrintPreviewDialog>([&](QPrintPreviewDialog& dialog) {
        // Read before the orientation is changed below, so it is the one the preview picked.
        shown = dialog.printer()->pageLayout().orientation();
        if (auto* panel = PrintOptionsPanel::In(dialog)) paper = panel->PaperBox()->currentText();
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (!label->toolTip().isEmpty()) note = label->toolTip();
        // the user turns it back upright
        dialog.printer()->setPageOrientation(QPageLayout::Portrait);
        // Changing the printer does not redraw the preview. updatePreview() requests a new paint,
        // as the turn would when made from the dialog's own buttons.
        if (auto* widget = dialog.findChild<QPrintPreviewWidget*>()) widget->updatePreview();
        dialog.reject();
    });
    preview->trigger();
    EXPECT_EQ(shown, QPageLayout::Landscape);
    EXPECT_EQ(paper, QStringLiteral("A4"));
    EXPECT_TRUE(note.contains(QLatin1String("printed on A4 landscape"))) << note.toStdString();
    // The window must keep the upright sheet the user asked for, not the landscape one the preview
    // had worked out for this plot.
    EXPECT_EQ(window.PrintChoices().orientation, PaperOrientation::Portrait);
    EXPECT_TRUE(window.PrintChoices().orientationGiven) << "the user's turn is kept next time";
}

TEST_F(WindowPaper, ThePreviewsPageCounterShowsTheWholeCountAsItGrows)
{
    const QString path = dir.filePath(QStringLiteral("long.las"));
    ASSERT_TRUE(WriteFile(path, LongLas()));
    QString error;
    ASSERT_TRUE(window.OpenFile(path, Options(), error)) << error.toStdString();
    QStringList shown;
    WhenShown<QPrintPreviewDialog>([&](QPrintPreviewDialog& dialog) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        auto* panel = PrintOptionsPanel::In(dialog);
        ASSERT_NE(preview, nullptr);
        ASSERT_NE(panel, nullptr);
        // the counter is the label beside the page number, "/ n"
        const auto counter = [&]() -> QLabel* {
            for (QLabel* label : dialog.findChildren<QLabel*>())
                if (label->text().startsWith(QLatin1String("/ "))) return label;
            return nullptr;
        };
        // The log is 40 km long, so these ratios need 2 m, 20 m and 200 m of paper. Each step
        // takes about ten times as many pages, and the counter must find room for more digits
        // while the dialog is open.
        for (const char* ratio : {"1:20000", "1:2000", "1:200"}) {
            panel->RatioBox()->setCurrentText(QLatin1String(ratio));
            emit panel->RatioBox()->lineEdit()->editingFinished();
            // Lets the pending layout and resize events run, so that the widths measured below are
            // the ones on screen.
            QApplication::processEvents();
            QLabel* label = counter();
            ASSERT_NE(label, nullptr) << ratio;
            EXPECT_EQ(label->text(), QStringLiteral("/ %1").arg(preview->pageCount())) << ratio;
            // The text can be right and still be cut off, so the label's real width is compared
            // with the width its font needs.
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
                << ratio << ": the counter shows part of \"" << label->text().toStdString() << "\"";
            EXPECT_TRUE(label->isVisible()) << ratio;
            // nor is it covered by the page number beside it, nor cut by
            // the box that holds both
            QWidget* box = label->parentWidget();
            ASSERT_NE(box, nullptr);
            EXPECT_GE(box->width(), box->sizeHint().width()) << ratio;
            if (auto* number = box->findChild<QLineEdit*>()) {
                EXPECT_LE(number->geometry().right(), label->x())
                    << ratio << ": the number covers the counter";
            }
            shown << label->text();
        }
        dialog.reject();
    });
    ActionOf(window, "Print Pre&view…")->trigger();
    // A failed assertion inside the callback returns only from the callback. Requiring three
    // entries shows that it got through all the ratios.
    ASSERT_EQ(shown.size(), 3);
    EXPECT_GT(shown.last().size(), shown.first().size()) << "the count grew by digits";
}

// The pages of a PDF as pdfinfo counts them; 0 without it.
int PdfPages(const QString& path)
{
    // A missing tool, a run longer than a minute, a failing exit code and output without a page
    // count all give 0, so callers treat 0 as "not counted" and not as an empty PDF.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (tool.isEmpty()) return 0;
    QProcess p;
    p.start(tool, {path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return 0;
    const auto m = QRegularExpression(QStringLiteral(R"(Pages:\s+(\d+))"))
                       .match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

TEST_F(WindowPaper, ThePreviewsOverlapIsInTheLogsUnitAndItsPagesAreThePdfs)
{
    int pagesWithout = 0;
    int pagesWith = 0;
    QString unit;
    WhenShown<QPrintPreviewDialog>([&](QPrintPreviewDialog& dialog) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        auto* panel = PrintOptionsPanel::In(dialog);
        ASSERT_NE(preview, nullptr);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->OverlapBox(), nullptr);
        // The count without overlap has to be taken first, so the box must start at zero for the
        // comparison to mean anything.
        EXPECT_EQ(panel->OverlapBox()->value(), 0);
        unit = panel->OverlapBox()->suffix();
        pagesWithout = preview->pageCount();
        // At 1:200 an overlap of 15 m is 75 mm of each sheet. The value takes effect at once,
        // which is why the page count can be read on the next line.
        panel->OverlapBox()->setValue(15);
        pagesWith = preview->pageCount();
        dialog.reject();
    });
    PrintSettings start;
    start.ratio = 200;
    start.paper = Paper::A4;
    window.SetPrintChoices(start);
    ActionOf(window, "Print Pre&view…")->trigger();
    EXPECT_EQ(unit, QStringLiteral(" m"));
    EXPECT_GT(pagesWith, pagesWithout) << "each page shows 15 m less that is new";
    EXPECT_EQ(window.PrintChoices().overlap, 15) << "the choice made in the preview is kept";

    // the preview's printer and a PDF export, at other resolutions, break
    // the log at the same depths
    PrintSettings settings = window.PrintChoices();
    const QString pdf = dir.filePath(QStringLiteral("pages.pdf"));
    QString error;
    ASSERT_TRUE(window.ExportTo(pdf, settings, error)) << error.toStdString();
    const int pages = PdfPages(pdf);
    if (pages == 0) GTEST_SKIP() << "no pdfinfo";
    // The count from the preview and the count from the exported file come from separate
    // paginations. They agree only if the page breaks are worked out from depths and not from
    // device pixels.
    EXPECT_EQ(pages, pagesWith);
    // The same file is exported again with only the overlap changed, to compare it with the first
    // count taken in the preview.
    settings.overlap = 0;
    ASSERT_TRUE(window.ExportTo(pdf, settings, error)) << error.toStdString();
    EXPECT_EQ(PdfPages(pdf), pagesWithout);
}

TEST_F(WindowPaper, ExportOptionsOfferWhatTheOutputHas)
{
    // A PDF has pages and so a paper to choose, a PNG has pixels and so a resolution, and an SVG
    // has neither. The PNG also differs in starting without a heading.
    const struct {
        const char* file;
        bool paper;
        bool dpi;
        const char* heading;
    } cases[] = {{"log.pdf", true, false, "Full"},
                 {"log.png", false, true, "None"},
                 {"log.svg", false, false, "Full"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        WhenShown<QDialog>([&](QDialog& dialog) {
            auto* panel = PrintOptionsPanel::In(dialog);
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->PaperBox() != nullptr, c.paper);
            EXPECT_EQ(panel->DpiBox() != nullptr, c.dpi);
            EXPECT_EQ(panel->OverlapBox() != nullptr, c.paper) << "pages overlap";
            EXPECT_EQ(panel->HeadingBox()->currentText(), QLatin1String(c.heading));
            panel->RatioBox()->setCurrentText(QStringLiteral("1:240"));
            if (QDoubleSpinBox* overlap = panel->OverlapBox()) {
                // a continuous page has no page before it to overlap
                EXPECT_FALSE(overlap->isEnabled());
                panel->PaperBox()->setCurrentText(QStringLiteral("A4"));
                EXPECT_TRUE(overlap->isEnabled());
                EXPECT_EQ(overlap->suffix(), QStringLiteral(" m"));
                overlap->setValue(2.5);
            }
            // Accepting the dialog is what makes AskExportSettings return true. The typed ratio
            // needs no editingFinished here, as it is read when OK is pressed.
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        PrintSettings settings;
        ASSERT_TRUE(AskExportSettings(&window, dir.filePath(QLatin1String(c.file)), PrintSettings(), settings,
                                      QStringLiteral("m")));
        EXPECT_EQ(settings.ratio, 240);
        // Where there is no overlap box the setting keeps its default of 0.
        EXPECT_EQ(settings.overlap, c.paper ? 2.5 : 0);
    }
    // a ratio that does not read keeps the dialog open with the cause
    WhenShown<QDialog>([&](QDialog& dialog) {
        auto* panel = PrintOptionsPanel::In(dialog);
        panel->RatioBox()->setCurrentText(QStringLiteral("1:0"));
        QString shown;
        // A second timer is needed because OK opens a message box that blocks inside click(). It
        // fires in that box's loop, notes the text and closes it, and only then does click()
        // return to the checks below.
        QTimer::singleShot(0, [&shown] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    shown = box->text();
                    box->accept();
                }
        });
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        EXPECT_EQ(shown.toStdString(), "'1:0' is not a depth scale 1:N with N a positive number");
        EXPECT_TRUE(dialog.isVisible());
        // The refused ratio left the dialog open, so it is closed here by hand. AskExportSettings
        // then returns false.
        dialog.reject();
    });
    PrintSettings settings;
    EXPECT_FALSE(
        AskExportSettings(&window, dir.filePath(QStringLiteral("x.pdf")), PrintSettings(), settings));
}

} // namespace
