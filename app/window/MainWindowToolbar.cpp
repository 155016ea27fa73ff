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
#include <QStyle>
#include <QToolBar>

#include <algorithm>

void MainWindow::BuildToolbar(QMenu* view)
{
    m_toolbar = addToolBar(tr("Toolbar"));
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    const auto command = [this](unsigned id) -> QAction* {
        for (const CommandAction& c : m_commands)
            if (c.id == id) return c.action;
        return nullptr;
    };
    // the icon of the desktop's theme, else the style's own where it has
    // one; a button without either shows its text
    const auto add = [this](QAction* action, const char* theme, QStyle::StandardPixmap standard) {
        if (!action) return;
        const QIcon fallback = standard == QStyle::SP_CustomBase ? QIcon() : style()->standardIcon(standard);
        action->setIcon(QIcon::fromTheme(QString::fromLatin1(theme), fallback));
        // a button that shows its text shows it without the menu's mnemonic
        // and ellipsis, as "Print" for "&Print…" and "打印" for "打印(&P)…"
        QString text = action->text();
        text.remove(QRegularExpression(QStringLiteral("\\(&\\w\\)")))
            .remove(QLatin1Char('&'))
            .remove(QChar(0x2026));
        action->setIconText(text.trimmed());
        m_toolbar->addAction(action);
    };
    constexpr QStyle::StandardPixmap none = QStyle::SP_CustomBase;
    add(m_open, "document-open", QStyle::SP_DialogOpenButton);
    add(m_save, "document-save", QStyle::SP_DialogSaveButton);
    add(m_print, "document-print", none);
    add(m_export, "document-export", none);
    m_toolbar->addSeparator();
    add(command(ID_EDIT_UNDO), "edit-undo", QStyle::SP_ArrowBack);
    add(command(ID_EDIT_REDO), "edit-redo", QStyle::SP_ArrowForward);
    m_toolbar->addSeparator();
    add(command(ID_VIEW_ZOOMIN), "zoom-in", none);
    add(command(ID_VIEW_ZOOMOUT), "zoom-out", none);
    add(m_wholeLog, "zoom-fit-best", none);
    add(m_depthRange, "go-jump", none);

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
