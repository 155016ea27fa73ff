// The window's tool bar, the common commands of the menus as the same
// actions, so that a button does what its menu item does and is enabled as
// it is; and the dock of the log's header.
#include "MainWindow.h"

#include "LogHeaderPanel.h"

#include "view/HostCommands.h"

#include <QAction>
#include <QDockWidget>
#include <QIcon>
#include <QMenu>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

void MainWindow::LoadToolbarIcons()
{
    for (const auto& [action, theme] : m_toolbarIcons)
        action->setIcon(QIcon::fromTheme(theme));
    m_toolbarIcons.clear();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_toolbarIcons.empty()) QTimer::singleShot(0, this, &MainWindow::LoadToolbarIcons);
}

void MainWindow::BuildToolbar(QMenu* view)
{
    m_toolbar = addToolBar(tr("Toolbar"));
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    const auto command = [this](unsigned id) -> QAction* {
        for (const CommandAction& c : m_commands)
            if (c.id == id) return c.action;
        return nullptr;
    };
    // The icon of the desktop's theme, and the button's text where it has
    // none. The style's own pictures are not taken in their place: a row of
    // mostly text buttons reads better without a few odd pictures among
    // them. Looking the theme up costs about a tenth of the window's first
    // paint, so it waits until the window is shown.
    const auto add = [this](QAction* action, const char* theme) {
        if (!action) return;
        m_toolbarIcons.emplace_back(action, QString::fromLatin1(theme));
        // a button that shows its text shows it without the menu's mnemonic
        // and ellipsis, as "Print" for "&Print…" and "打印" for "打印(&P)…"
        QString text = action->text();
        text.remove(QRegularExpression(QStringLiteral("\\(&\\w\\)")))
            .remove(QLatin1Char('&'))
            .remove(QChar(0x2026));
        action->setIconText(text.trimmed());
        m_toolbar->addAction(action);
    };
    add(m_open, "document-open");
    add(m_save, "document-save");
    add(m_print, "document-print");
    add(m_export, "document-export");
    m_toolbar->addSeparator();
    add(command(ID_EDIT_UNDO), "edit-undo");
    add(command(ID_EDIT_REDO), "edit-redo");
    m_toolbar->addSeparator();
    add(command(ID_VIEW_ZOOMIN), "zoom-in");
    add(command(ID_VIEW_ZOOMOUT), "zoom-out");
    add(m_wholeLog, "zoom-fit-best");
    add(m_depthRange, "go-jump");

    QAction* toggle = m_toolbar->toggleViewAction();
    toggle->setText(tr("&Toolbar"));
    view->addAction(toggle);
}

void MainWindow::BuildLogHeader(QMenu* view)
{
    m_logHeader = new LogHeaderPanel(this);
    addDockWidget(Qt::RightDockWidgetArea, m_logHeader);
    m_logHeader->hide();
    // wide enough for the names, units and values, never most of the window
    connect(m_logHeader, &QDockWidget::visibilityChanged, this, [this](bool shown) {
        if (!shown || m_logHeader->isFloating()) return;
        const int wanted = std::min(m_logHeader->WantedWidth(), width() / 2);
        if (m_logHeader->width() < wanted) resizeDocks({m_logHeader}, {wanted}, Qt::Horizontal);
    });
    QAction* toggle = m_logHeader->toggleViewAction();
    toggle->setText(tr("Log &Header"));
    view->addAction(toggle);
}
