// The window's document: opening a log or a saved plot (which opens the log
// it remembers with its layout), File › Save to the plot file last saved or
// opened, and File › Open Recent.
#include "MainWindow.h"
#include "RecentFiles.h"

#include "app/open/OpenTarget.h"
#include "app/open/ViewOpener.h"
#include "app/open/WellDocument.h"

#include "view/CVornView.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

void MainWindow::AddDocumentItems(QMenu* file, QAction* before)
{
    m_recent = new QMenu(tr("Open &Recent"), file);
    m_recent->setObjectName(QStringLiteral("recent"));
    connect(m_recent, &QMenu::aboutToShow, this, &MainWindow::BuildRecentMenu);
    file->insertMenu(before, m_recent);
    file->insertSeparator(before);
    m_save = new QAction(tr("&Save"), file);
    m_save->setShortcut(QKeySequence::Save);
    connect(m_save, &QAction::triggered, this, &MainWindow::Save);
    file->insertAction(before, m_save);
    BuildRecentMenu();
}

bool MainWindow::OpenLogOrPlot(const QString& path, const Options& options, QString& error)
{
    OpenTarget target;
    if (!ResolveOpenTarget(path, m_files, target, error)) return false;
    if (target.log.isEmpty()) return ShowLayoutAlone(target, error);
    // a plot is its log laid out by the plot, as --template lays it out
    Options opened = options;
    opened.input = target.log;
    if (target.IsPlot()) opened.templatePath = target.plot;
    auto document = WellDocument::Load(target.log, error);
    if (!document || !ShowDocument(std::move(document), opened, error)) return false;
    SetPlotFile(target.plot);
    RecentFiles::Add(path);
    return true;
}

bool MainWindow::ShowLayoutAlone(const OpenTarget& target, QString& error)
{
    std::unique_ptr<CVornView> view = OpenLayoutView(target.plot, m_files, error);
    if (!view) return false;
    DropView();
    m_view = view.release();
    setCentralWidget(m_view);
    m_document.reset();
    m_notes = OpenNotes();
    // the log opened next is laid out by this plot
    m_options = Options();
    m_options.templatePath = target.plot;
    ConnectView();
    m_plotFile = target.plot;
    // saved again, the plot still names the log it was made for
    m_layoutLog = target.remembered;
    setWindowFilePath(target.plot);
    UpdateTitle();
    UpdateCommandStates();
    RecentFiles::Add(target.plot);
    ReportOpenFailure(target.missingLog);
    m_view->setFocus();
    return true;
}

void MainWindow::SetPlotFile(const QString& path)
{
    m_plotFile = path;
    UpdateTitle();
}

bool MainWindow::Save()
{
    if (!m_view) return false;
    if (m_plotFile.isEmpty()) return AskForSavePlot();
    QString error;
    if (!SavePlotAs(m_plotFile, error)) {
        Tell(MessageKind::Error, error);
        QMessageBox::warning(this, tr("Save Plot"), error);
        return false;
    }
    Tell(MessageKind::Note, tr("Saved %1").arg(QDir::toNativeSeparators(m_plotFile)));
    return true;
}

void MainWindow::BuildRecentMenu()
{
    if (!m_recent) return;
    m_recent->clear();
    const QStringList entries = RecentFiles::Entries();
    int number = 0;
    for (const QString& path : entries) {
        ++number;
        const QFileInfo info(path);
        // a file gone since is shown greyed, so that the list still says
        // what was there; Clear Menu takes it away
        const bool there = info.isFile();
        QString text = QStringLiteral("&%1 %2").arg(number % 10).arg(info.fileName());
        if (!there) text = tr("%1 (not found)").arg(text);
        QAction* action = m_recent->addAction(text);
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setStatusTip(QDir::toNativeSeparators(path));
        action->setData(path);
        action->setEnabled(there);
        connect(action, &QAction::triggered, this, [this, path] { OpenRecent(path); });
    }
    if (!entries.isEmpty()) m_recent->addSeparator();
    QAction* clear = m_recent->addAction(tr("&Clear Menu"), this, [this] {
        RecentFiles::Clear();
        BuildRecentMenu();
    });
    clear->setEnabled(!entries.isEmpty());
    m_recent->setEnabled(true);
}

void MainWindow::OpenRecent(const QString& path)
{
    if (!MaybeSave()) return;
    if (!QFileInfo(path).isFile()) {
        const QString gone = tr("%1: the file is no longer there; it is taken off File › Open Recent")
                                 .arg(QDir::toNativeSeparators(path));
        RecentFiles::Remove(path);
        BuildRecentMenu();
        Tell(MessageKind::Error, gone);
        QMessageBox::warning(this, tr("Open Recent"), gone);
        return;
    }
    QString error;
    if (!OpenFile(path, OptionsForAnotherFile(path), error)) {
        Tell(MessageKind::Error, error);
        QMessageBox::warning(this, tr("Open Recent"), error);
        return;
    }
    ShowWarnings();
}
