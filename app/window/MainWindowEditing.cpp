// The window's editing: the Edit menu, the plot file and template items of
// File, Whole Log, Depth Range and Freeze Headers in View, the title's
// modified mark, the
// question on closing with changes, the status line and the readout panel.
#include "MainWindow.h"
#include "RecentFiles.h"

#include "DepthRangeDialog.h"
#include "app/open/ViewOpener.h"
#include "app/open/WellDocument.h"
#include "app/render/RenderJob.h"

#include "host/welllog/CWellLog.h"
#include "platform/ControlText.h"
#include "view/CVornView.h"
#include "view/HostCommands.h"
#include "view/PlotAccess.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

QAction* MainWindow::AddCommand(QMenu* menu, const QString& text, const QList<QKeySequence>& keys,
                                unsigned id)
{
    // An item made here does no work itself: it sends id to the view, and its entry in m_commands
    // lets UpdateCommandStates grey it by the view's answer. An empty key list leaves it without a
    // shortcut.
    QAction* action = menu->addAction(text);
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, [this, id] { SendCommand(id); });
    m_commands.push_back({action, id});
    return action;
}

void MainWindow::AddFileEditingItems(QMenu* file, QAction* before)
{
    m_savePlot = new QAction(tr("Save Plot &As…"), file);
    // written out: the platform's standard Save As is empty outside a desktop
    m_savePlot->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(m_savePlot, &QAction::triggered, this, &MainWindow::AskForSavePlot);
    m_applyTemplate = new QAction(tr("Apply &Template…"), file);
    connect(m_applyTemplate, &QAction::triggered, this, &MainWindow::AskForTemplate);
    // Each call inserts directly in front of the same anchor, so the order of the calls is the
    // order in the menu. AddDocumentItems later uses m_savePlot as its anchor, so it must be in
    // the menu by then.
    file->insertAction(before, m_savePlot);
    file->insertAction(before, m_applyTemplate);
    file->insertSeparator(before);
}

void MainWindow::BuildEditMenu()
{
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    AddCommand(edit, tr("&Undo"), {QKeySequence::Undo}, ID_EDIT_UNDO);
    AddCommand(edit, tr("&Redo"),
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
               ID_EDIT_REDO);
    edit->addSeparator();
    AddCommand(edit, tr("Add &Track…"), {}, ID_TVN_NEW_TRACK);
    AddCommand(edit, tr("Add &Curve…"), {}, ID_TVN_NEW_CURVE);
    AddCommand(edit, tr("Add De&pth Track…"), {}, ID_TVN_NEW_DEPTH);
    AddCommand(edit, tr("Propert&ies…"), {}, ID_TVN_PROPERTIES);
    AddCommand(edit, tr("&Delete"), {QKeySequence::Delete}, ID_TVN_DELETE_TRACK);
    edit->addSeparator();
    AddCommand(edit, tr("Save as &Default Template"), {}, ID_TVN_SAVE_TEMPLATE);
    AddCommand(edit, tr("Save as &Project Default Template"), {}, ID_TVN_SAVE_TEMPLATE_PROJECT);
    // The states are asked for afresh whenever the menu opens, so Undo, Redo and Delete match the
    // view at that moment.
    connect(edit, &QMenu::aboutToShow, this, &MainWindow::UpdateCommandStates);
}

void MainWindow::AddViewEditingItems(QMenu* view)
{
    view->addSeparator();
    // not Ctrl+W, which closes a window in most programs
    m_wholeLog = AddCommand(view, tr("&Whole Log"), {QKeySequence(Qt::CTRL | Qt::Key_L)}, ID_VIEW_WHOLELOG);
    // This item belongs to the window and is not in m_commands, so UpdateCommandStates enables it
    // by hand, as it does Freeze Headers.
    m_depthRange = view->addAction(tr("Depth &Range…"), this, &MainWindow::AskForDepthRange);
    m_depthRange->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    m_freeze = view->addAction(tr("&Freeze Headers"));
    m_freeze->setCheckable(true);
    // Checked before the signal is connected, so setting the start value calls nothing. The check
    // mark outlives each view, and ConnectView reads it for the next one.
    m_freeze->setChecked(true);
    connect(m_freeze, &QAction::toggled, this, [this](bool on) {
        if (m_view) m_view->SetFreezeTop(on);
    });
}

bool MainWindow::SetDepthRange(double start, double end, QString& error)
{
    if (!m_view || !m_view->Plot()) {
        error = tr("no log is open");
        return false;
    }
    // as Whole Log: the window is part of the stored plot, so changing it
    // is one undo step through the view's edit path
    if (!m_view->EditPlot("Depth Range", [&] { return m_view->SetDepthWindow(start, end); })) {
        error = tr("the plot has no depth axis to show a range of");
        return false;
    }
    // Reached only when the edit took effect; a refused range leaves the view alone.
    m_view->PlotChanged();
    return true;
}

void MainWindow::AskForDepthRange()
{
    // One pointer covers both cases, no view and a view without a plot.
    const PlotAccess* plot = m_view ? m_view->Plot() : nullptr;
    if (!plot) return;
    DepthRangeFacts facts;
    facts.start = plot->StartDepth();
    facts.end = plot->EndDepth();
    facts.byTime = plot->IsDrawByTime();
    // A layout shown without its log has none here; hasLog then keeps its default and the dialog
    // gets only the window now shown.
    if (const CWellLog* log = plot->Log()) {
        float first = 0;
        float last = 0;
        if (log->GetRowCount() > 0 &&
            (facts.byTime ? log->GetTimeRange(first, last) : log->GetDepthRange(first, last))) {
            facts.hasLog = true;
            // The range is put in ascending order whichever way round it came: 2500 and 1000
            // become first 1000 and last 2500.
            facts.first = std::min(first, last);
            facts.last = std::max(first, last);
        }
        // a plot by time runs by the time column, whose unit the header does not give
        if (!facts.byTime) facts.unit = QString::fromStdString(EscapeControls(log->GetHeader().indexUnit));
    }
    DepthRangeDialog dialog(facts, this);
    if (dialog.exec() != QDialog::Accepted) return;
    QString error;
    if (!SetDepthRange(dialog.Start(), dialog.End(), error))
        QMessageBox::warning(this, tr("Depth Range"), error);
}

void MainWindow::ConnectView()
{
    // Must run for each new view, as both ways of showing one do, because the hooks and the freeze
    // setting belong to the view and go with it.
    if (!m_view) return;
    // Headers are frozen when the menu item does not exist yet, which matches its initial check
    // mark.
    m_view->SetFreezeTop(!m_freeze || m_freeze->isChecked());
    CVornView::HostHooks hooks;
    // The hooks capture the window itself. That holds because the destructor drops the view while
    // the window's members are still alive. The view's texts are taken as UTF-8.
    hooks.message = [this](const char* text) { statusBar()->showMessage(QString::fromUtf8(text)); };
    hooks.readout = [this](const char* text) { ShowReadout(QString::fromUtf8(text)); };
    hooks.stateChanged = [this] {
        UpdateTitle();
        UpdateCommandStates();
    };
    hooks.error = [this](const char* text) {
        QMessageBox::warning(this, tr("telvan"), QString::fromUtf8(text));
    };
    m_view->SetHostHooks(std::move(hooks));
    // what was opened, with its template and layout, is where editing starts
    m_view->ClearHistory();
    // Without this, a template or layout applied while opening could count as a change, and
    // MaybeSave would ask about a plot nobody has touched.
    m_view->MarkSaved();
    UpdateTitle();
}

void MainWindow::UpdateTitle()
{
    if (!m_view) {
        setWindowTitle(QStringLiteral("telvan"));
        return;
    }
    // the mark is written out rather than left to the platform's "[*]",
    // so that the title reads the same everywhere
    const bool modified = m_view->IsModified();
    // For a plot named A-1 with changes, opened from a1.xml with the log a1.las, the title becomes
    // "A-1* — a1.las, a1.xml — telvan". Without the log only a1.xml stands in the middle, and
    // without a plot file the middle part is left out.
    QString title = ViewName(*m_view) + (modified ? QStringLiteral("*") : QString());
    // a saved plot is its log and its layout: the title names both files
    if (!m_plotFile.isEmpty()) {
        title += QStringLiteral(" — ");
        if (m_document) title += QFileInfo(m_document->Path()).fileName() + QStringLiteral(", ");
        title += QFileInfo(m_plotFile).fileName();
    }
    setWindowTitle(title + QStringLiteral(" — telvan"));
}

void MainWindow::ShowReadout(const QString& text)
{
    // The dock is built at the first readout and reused after that; later calls only replace its
    // text and show it again if the user closed it.
    if (!m_readoutDock) {
        m_readoutDock = new QDockWidget(tr("Readout"), this);
        m_readoutDock->setObjectName(QStringLiteral("readout"));
        auto* panel = new QWidget(m_readoutDock);
        auto* layout = new QVBoxLayout(panel);
        m_readout = new QPlainTextEdit(panel);
        m_readout->setReadOnly(true);
        auto* copy = new QPushButton(tr("&Copy"), panel);
        connect(copy, &QPushButton::clicked, this,
                [this] { QApplication::clipboard()->setText(m_readout->toPlainText()); });
        layout->addWidget(m_readout);
        layout->addWidget(copy);
        m_readoutDock->setWidget(panel);
        addDockWidget(Qt::RightDockWidgetArea, m_readoutDock);
        // a column of short lines: it need not take the plot's room
        resizeDocks({m_readoutDock}, {180}, Qt::Horizontal);
    }
    m_readout->setPlainText(text);
    m_readoutDock->show();
}

QString MainWindow::ReadoutText() const
{
    return m_readout ? m_readout->toPlainText() : QString();
}

bool MainWindow::ReadoutShown() const
{
    // isHidden rather than isVisible: a dock that has been shown counts even while the main window
    // itself is not yet on screen.
    return m_readoutDock && !m_readoutDock->isHidden();
}

bool MainWindow::SavePlotAs(const QString& path, QString& error)
{
    if (!m_view) {
        error = tr("%1: there is no plot to save").arg(path);
        return false;
    }
    // The name alone decides the form, whatever its case: "A.XML" is written as XML, while "a.plt"
    // or a name without an extension is binary.
    const PlotForm form = QFileInfo(path).suffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0
                              ? PlotForm::Xml
                              : PlotForm::Binary;
    if (m_document && RenderJob::SameFile(path, m_document->Path())) {
        error = tr("%1: will not write over the well log being shown").arg(path);
        return false;
    }
    // the plot remembers its log, so that opening it opens both
    const QString log = m_document ? QFileInfo(m_document->Path()).absoluteFilePath() : m_layoutLog;
    // On failure the function leaves here, so the plot still counts as changed and keeps its
    // former plot file.
    if (!m_files.SavePlot(m_view->GetPlotNode(), path, form, log, error)) return false;
    m_view->MarkSaved();
    m_plotFile = path;
    RecentFiles::Add(path);
    // Comes after MarkSaved and the new m_plotFile, since the title shows both the modified mark
    // and the file name.
    UpdateTitle();
    return true;
}

bool MainWindow::AskForSavePlot()
{
    if (!m_view) return false;
    // Stays empty for a layout without a log, and the dialog then suggests no name.
    QString start;
    if (m_document) {
        const QFileInfo log(m_document->Path());
        start = log.absoluteDir().filePath(log.completeBaseName() + QStringLiteral(".xml"));
    }
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save Plot"), start, tr("Plot, XML (*.xml);;Plot, binary (*.tplt *.plt);;All files (*)"));
    // Cancelling counts as not saved. MaybeSave passes this false on, which stops the closing or
    // opening that asked.
    if (path.isEmpty()) return false;
    QString error;
    if (!SavePlotAs(path, error)) {
        QMessageBox::warning(this, tr("Save Plot"), error);
        return false;
    }
    Tell(MessageKind::Note, tr("Saved %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

bool MainWindow::ApplyTemplateFile(const QString& path, QString& error)
{
    if (!m_view) {
        error = tr("%1: there is no plot to apply it to").arg(path);
        return false;
    }
    // as --template: the template, then the layout rule; the depth window,
    // scale and zoom stay as the user has them
    Options options = m_options;
    // Only the local copy is changed, so m_options still holds what the document was opened with.
    options.templatePath = path;
    options.hasDepthWindow = false;
    options.scale = 0;
    options.height = 0;
    options.zoom = 100;
    // Separate notes keep m_notes as those of the last opening, which Notes and ShowWarnings rely
    // on.
    OpenNotes notes;
    const bool applied = m_view->EditPlot(
        "Apply Template", [&] { return ApplyViewOptions(*m_view, options, m_files, notes, error); });
    if (!applied) return false;
    Tell(MessageKind::Note, notes.WindowRemarks());
    return true;
}

void MainWindow::AskForTemplate()
{
    if (!m_view) return;
    const QString start = m_document ? QFileInfo(m_document->Path()).absolutePath() : QString();
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Apply Template"), start, tr("Templates and plots (*.tplt *.xml *.plt);;All files (*)"));
    if (path.isEmpty()) return;
    QString error;
    if (!ApplyTemplateFile(path, error)) QMessageBox::warning(this, tr("Apply Template"), error);
}

bool MainWindow::MaybeSave()
{
    // True means the caller may go on and replace or close the plot; without a view or changes
    // there is nothing to ask.
    if (!m_view || !m_view->IsModified()) return true;
    const auto answer = QMessageBox::question(
        this, tr("telvan"), tr("The plot has changes that are not saved. Save the plot?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Cancel) return false;
    if (answer == QMessageBox::Discard) return true;
    // The result of Save is the answer: a failed save or a cancelled file dialog returns false, so
    // the changes are not lost.
    return Save();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // File › Quit calls close and so arrives here too, like the window's own close button.
    // Ignoring the event keeps the window open.
    if (MaybeSave())
        event->accept();
    else
        event->ignore();
}
