/*
 * Builds the main window's menus and carries out what they ask: opening, automatic layout, export,
 * printing and the state of the items. An opening builds the new view and applies its options
 * first; the old view and document are replaced only once both have succeeded, so a failure leaves
 * the window as it was. The view pointer is null until something is shown, and the actions here
 * test it before they work. Menu items either run a method of the window or send a command number
 * to the view, and one refresh method greys both kinds.
 */
#include "MainWindow.h"

#include "LogHeaderPanel.h"
#include "PrintOptionsPanel.h"
#include "TextSizeMenu.h"
#include "app/open/ViewOpener.h"
#include "app/open/WellDocument.h"
#include "app/paper/PaperChoice.h"
#include "app/render/RenderJob.h"

#include "view/CVornView.h"
#include "view/HostCommands.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>

MainWindow::MainWindow(PlotFiles files) : m_files(std::move(files))
{
    setWindowTitle(QStringLiteral("telvan"));
    BuildMenus();
}

MainWindow::~MainWindow()
{
    // The base class deletes child widgets only after this class's members are gone, so the view
    // would outlive m_document. Dropping it here keeps the order right.
    DropView();
}

// The view shows the document's log: it must go before the document does.
void MainWindow::DropView()
{
    // takeCentralWidget gives the widget back without deleting it. The old view is destroyed at
    // the closing brace, when m_view is already null, and with no central widget nothing happens.
    std::unique_ptr<QWidget> old(takeCentralWidget());
    m_view = nullptr;
}

void MainWindow::BuildMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    m_open = file->addAction(tr("&Open…"), this, &MainWindow::AskForFile);
    m_open->setShortcut(QKeySequence::Open);
    m_export = file->addAction(tr("&Export…"), this, &MainWindow::AskForExport);
    m_export->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    m_print = file->addAction(tr("&Print…"), this, &MainWindow::AskForPrint);
    m_print->setShortcut(QKeySequence::Print);
    m_preview = file->addAction(tr("Print Pre&view…"), this, &MainWindow::AskForPreview);
    file->addSeparator();
    QAction* quit = file->addAction(tr("&Quit"), this, &QWidget::close);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Both helpers insert before an action that must already exist: the first needs m_export and
    // creates m_savePlot, which the second takes as its own anchor. File then reads Open, Open
    // Recent, Save, Save Plot As, Apply Template, Export, Print.
    AddFileEditingItems(file, m_export);
    AddDocumentItems(file, m_savePlot);
    BuildEditMenu();

    QMenu* view = menuBar()->addMenu(tr("&View"));
    const struct {
        const char* text;
        QList<QKeySequence> keys;
        unsigned id;
    } zoomItems[] = {
        // Ctrl+= too: on most layouts "+" needs Shift
        {QT_TR_NOOP("Zoom &In"),
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         ID_VIEW_ZOOMIN},
        {QT_TR_NOOP("Zoom &Out"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, ID_VIEW_ZOOMOUT},
        {QT_TR_NOOP("&Actual Size"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, ID_VIEW_ZOOM},
    };
    for (const auto& item : zoomItems) {
        // QT_TR_NOOP only marks the text for the translators; the lookup happens here.
        QAction* action = view->addAction(tr(item.text));
        action->setShortcuts(item.keys);
        // The number is copied because the lambda runs long after zoomItems, a local array, has
        // gone.
        const unsigned id = item.id;
        connect(action, &QAction::triggered, this, [this, id] { SendCommand(id); });
        m_commands.push_back({action, id});
    }
    // The menu gets a function rather than the pointer, since each opening puts another view in
    // m_view.
    m_textSize = std::make_unique<TextSizeMenu>(view, [this] { return m_view; });
    AddViewEditingItems(view);
    view->addSeparator();
    m_autoLayout = view->addAction(tr("Automatic &Layout"), this, [this] {
        QString error;
        if (LayOutAutomatically(error)) return;
        Tell(MessageKind::Error, error);
        QMessageBox::warning(this, tr("Automatic Layout"), error);
    });
    connect(view, &QMenu::aboutToShow, this, &MainWindow::UpdateCommandStates);
    BuildDepthScaleMenu(view);
    AddCurveUnitsItem(view);
    view->addSeparator();
    BuildMessages(view);
    BuildLogHeader(view);
    BuildToolbar(view);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(tr("&About telvan"), this, &MainWindow::ShowAbout);
    // Runs last, when the items exist; with no view yet, those that need a plot start out grey.
    UpdateCommandStates();
}

bool MainWindow::OpenFile(const QString& path, const Options& options, QString& error)
{
    return OpenLogOrPlot(path, options, error);
}

bool MainWindow::ShowDocument(std::unique_ptr<WellDocument> document, const Options& options, QString& error)
{
    OpenNotes notes;
    // The document stays in the parameter until the view is ready. When either step fails, the
    // local view is destroyed before the parameter, so even a rejected view never outlives its
    // log.
    std::unique_ptr<CVornView> view = OpenPlotView(*document, m_files, notes, error);
    if (!view || !ApplyViewOptions(*view, options, m_files, notes, error)) return false;

    // The old view must go before m_document is assigned below, because that assignment destroys
    // the log it shows.
    DropView();
    m_view = view.release();
    m_textSize->ApplyTo(m_view);
    setCentralWidget(m_view);
    m_document = std::move(document);
    m_notes = std::move(notes);
    m_options = options;
    // Options without a ratio leave the one chosen last in force for printing.
    if (options.print.ratio > 0) m_printChoices.ratio = options.print.ratio;
    m_openFailure.clear();
    // what the reader tolerated and what was skipped open the panel; the
    // remarks are choices made for the user, worth a glance in the status
    // bar, and kept in full in the panel
    statusBar()->clearMessage();
    // The previous document's line is cleared before the Tell calls below, which put up the new
    // one.
    m_messageLine->hide();
    QStringList tolerated;
    for (const LoadMessage& w : m_document->Warnings())
        tolerated << QString::fromStdString(w.Format());
    Tell(MessageKind::Warning, tolerated + m_notes.warnings);
    Tell(MessageKind::Note, m_notes.WindowRemarks());
    setWindowFilePath(m_document->Path());
    m_logHeader->ShowLog(m_document->Log());
    // An opened log has no plot file yet; OpenLogOrPlot sets one afterwards when the log came
    // through a saved plot. Both members are cleared before ConnectView, which writes the title
    // from m_plotFile.
    m_plotFile.clear();
    m_layoutLog.clear();
    ConnectView();
    UpdateCommandStates();
    m_view->setFocus();
    return true;
}

bool MainWindow::LayOutAutomatically(QString& error)
{
    if (!m_view) {
        error = tr("no log is open");
        return false;
    }
    // through the view's one edit path, so the new layout is one undo step;
    // a window started with --layout full lays out every curve
    QString cause;
    // AutoLayout writes the reason into cause, and a false result comes back through EditPlot to
    // be wrapped in the message below.
    const bool laidOut = m_view->EditPlot("Automatic Layout", [&] {
        return m_files.AutoLayout(m_view->GetPlotNode(), cause, m_options.fullLayout);
    });
    if (!laidOut) {
        error = tr("cannot build the automatic layout: %1").arg(cause);
        return false;
    }
    m_view->PlotChanged();
    // OptionsForAnotherFile copies m_options, so the next log opened from this window is laid out
    // automatically too.
    m_options.layout = Layout::Auto;
    Tell(MessageKind::Note, tr("Laid out automatically from the log's curves"));
    return true;
}

QSize MainWindow::FittingSize() const
{
    QSize plot(900, 1000);
    if (m_view) {
        const CSize total = m_view->GetTotalSize();
        const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const int frame = 2 * m_view->frameWidth();
        plot = QSize(total.cx + scrollBar + frame, total.cy + scrollBar + frame);
    }
    QSize wanted = plot + QSize(0, menuBar()->sizeHint().height());
    // The minimum is applied before the screen limit, so a small screen wins over 640 by 480.
    // Without a plot and with a menu bar 25 high, 900 by 1025 is wanted; an available area of 1920
    // by 1080 allows 1728 by 972, which gives 900 by 972.
    wanted = wanted.expandedTo(QSize(640, 480));
    if (const QScreen* s = screen()) wanted = wanted.boundedTo(s->availableSize() * 0.9);
    return wanted;
}

void MainWindow::AskForFile()
{
    // OpenFile replaces the plot without asking, so the question about unsaved changes has to come
    // first.
    if (!MaybeSave()) return;
    const QString start = m_document ? QFileInfo(m_document->Path()).absolutePath() : QString();
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Open Well Log"), start,
                                     tr("LAS well logs and plots (*.las *.LAS *.xml *.plt);;LAS well logs "
                                        "(*.las *.LAS);;Plots (*.xml *.plt *.tplt);;All files (*)"));
    if (path.isEmpty()) return;
    QString error;
    if (!OpenFile(path, OptionsForAnotherFile(path), error)) {
        Tell(MessageKind::Error, error);
        QMessageBox::warning(this, tr("Open Well Log"), error);
        return;
    }
    // Also needed after success: a plot whose log is missing opens as a layout alone, returns
    // true, and leaves its message for this box.
    ShowWarnings();
}

Options MainWindow::OptionsForAnotherFile(const QString& path) const
{
    Options options = m_options;
    options.input = path;
    // A depth window from the old log, say 1000 to 1200, could lie wholly outside the next one.
    options.hasDepthWindow = false;
    options.start = options.end = 0;
    return options;
}

bool MainWindow::ExportTo(const QString& path, const PrintSettings& settings, QString& error)
{
    if (!m_view) {
        error = tr("%1: there is no plot to export").arg(path);
        return false;
    }
    OutputFormat format;
    // suffix() is the part after the last dot, so "well.v2.pdf" is judged by "pdf" and a name
    // without a dot by an empty text.
    if (!FormatFromName(QFileInfo(path).suffix(), format)) {
        error = tr("%1: cannot tell the format from the extension (use .png, .svg or .pdf)").arg(path);
        return false;
    }
    if (m_document && RenderJob::SameFile(path, m_document->Path())) {
        error = tr("%1: will not write over the well log being shown").arg(path);
        return false;
    }
    // For a saved plot templatePath is the plot file itself, so this check protects that file as
    // well.
    if (RenderJob::SameFile(path, m_options.templatePath)) {
        error = tr("%1: will not write over the template the plot was opened with").arg(path);
        return false;
    }
    RenderJob job(*m_view, format, settings);
    if (!job.WriteTo(path, error)) return false;
    // the paper turned or enlarged, or lettering too small to read
    QStringList remarks;
    for (const QString& r : job.Remarks())
        remarks << path + QStringLiteral(": ") + r;
    Tell(MessageKind::Note, remarks);
    return true;
}

void MainWindow::AskForExport()
{
    if (!m_view || !m_document) return;
    const QFileInfo log(m_document->Path());
    // completeBaseName drops only the last extension: "A-1.run2.las" suggests "A-1.run2.png" in
    // the log's folder.
    const QString suggested = log.absoluteDir().filePath(log.completeBaseName() + QStringLiteral(".png"));
    QString path =
        QFileDialog::getSaveFileName(this, tr("Export Plot"), suggested,
                                     tr("PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)"));
    if (path.isEmpty()) return;
    PrintSettings settings;
    if (!AskExportSettings(this, path, m_printChoices, settings, DepthUnitShown())) return;
    QString error;
    if (!ExportTo(path, settings, error)) {
        QMessageBox::warning(this, tr("Export Plot"), error);
        return;
    }
    Tell(MessageKind::Note, tr("Exported %1").arg(QDir::toNativeSeparators(path)));
}

bool MainWindow::PrintOn(QPrinter& printer, const PrintSettings& settings, QString& error)
{
    if (!m_view) {
        error = tr("there is no plot to print");
        return false;
    }
    printer.setDocName(ViewName(*m_view));
    int pages = 0;
    return RenderJob::PrintPages(*m_view, printer, settings, pages, error);
}

void MainWindow::AskForPrint()
{
    if (!m_view) return;
    QPrinter printer(QPrinter::HighResolution);
    // The printer is set up before the dialog is made on it, so that the dialog starts from the
    // paper and orientation worked out for this plot.
    const PaperChoice chosen = PreparePrinter(printer);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print Plot"));
    // the log's own choices beside the printer's paper and orientation
    auto* options = new PrintOptionsPanel(PrintOptionsPanel::Ratio | PrintOptionsPanel::Heading |
                                          PrintOptionsPanel::Overlap);
    options->SetSettings(m_printChoices);
    options->SetDepthUnit(DepthUnitShown());
    dialog.setOptionTabs({options});
    if (dialog.exec() != QDialog::Accepted) return;
    QString error;
    PrintSettings settings;
    // The entries are read into a separate settings object, so one that cannot be read leaves the
    // last choices untouched.
    if (!options->Read(m_printChoices, settings, error)) {
        QMessageBox::warning(this, tr("Print Plot"), error);
        return;
    }
    // Stored before printing because the short form of PrintOn takes its settings from
    // m_printChoices. The choices therefore stay even when printing fails.
    m_printChoices = settings;
    if (!PrintOn(printer, error))
        QMessageBox::warning(this, tr("Print Plot"), error);
    else
        TellPrintPaper(printer, chosen);
}

void MainWindow::ShowWarnings()
{
    // A failed opening takes precedence over warnings. The text is not cleared here but by the
    // next document shown.
    if (!m_openFailure.isEmpty()) {
        QMessageBox::warning(this, tr("Open Well Log"), m_openFailure);
        return;
    }
    if (m_notes.warnings.isEmpty()) return;
    QMessageBox::warning(this, tr("Open Well Log"), m_notes.warnings.join(QLatin1Char('\n')));
}

void MainWindow::SendCommand(unsigned id)
{
    if (m_view) m_view->SendCommand(id);
    // A command may change what can be done next, such as undo after an edit, so the states are
    // asked for again.
    UpdateCommandStates();
}

// As the host's menus do: an item without a handler is disabled, one with a
// handler is enabled unless its state handler says otherwise.
void MainWindow::UpdateCommandStates()
{
    for (const CommandAction& c : m_commands) {
        CCmdUI state(c.id);
        // The order of the tests matters: without a view nothing is asked, and m_bEnabled counts
        // only after QueryCommand has let the state handler set it.
        c.action->setEnabled(m_view && m_view->QueryCommand(c.id, state) && state.m_bEnabled);
    }
    // a layout shown without its log has nothing to name an export after
    if (m_export) m_export->setEnabled(m_view && m_document);
    // The null tests let this run while some items have not been made yet.
    if (m_print) m_print->setEnabled(m_view != nullptr);
    if (m_autoLayout) m_autoLayout->setEnabled(m_view != nullptr);
    if (m_preview) m_preview->setEnabled(m_view != nullptr);
    if (m_depthScale) m_depthScale->setEnabled(m_view != nullptr);
    if (m_savePlot) m_savePlot->setEnabled(m_view != nullptr);
    // Save needs only a view, not a plot file: without one it asks for a name.
    if (m_save) m_save->setEnabled(m_view != nullptr);
    if (m_applyTemplate) m_applyTemplate->setEnabled(m_view != nullptr);
    if (m_freeze) m_freeze->setEnabled(m_view != nullptr);
    if (m_depthRange) m_depthRange->setEnabled(m_view != nullptr);
}

void MainWindow::ShowAbout()
{
    // TELVAN_VERSION must be a string literal, since QStringLiteral accepts nothing else.
    QMessageBox::about(this, tr("About telvan"),
                       tr("<p><b>telvan %1</b></p><p>Shows a well log as a log plot: a title band, "
                          "a header band and tracks of curves against depth.</p>")
                           .arg(QStringLiteral(TELVAN_VERSION)));
}
