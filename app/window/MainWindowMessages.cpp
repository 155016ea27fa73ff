// The window's messages: every one of the session kept in full, with its
// time, in a panel; the status bar shows the latest in short and opens it.
#include "MainWindow.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTime>
#include <QToolButton>

namespace {

// Long enough for most remarks whole, short enough to leave the status bar
// room for the view's own line.
constexpr qsizetype kShortLength = 60;

} // namespace

void MainWindow::BuildMessages(QMenu* view)
{
    m_messagesDock = new QDockWidget(tr("Messages"), this);
    m_messagesDock->setObjectName(QStringLiteral("messages"));
    m_messagesText = new QPlainTextEdit(m_messagesDock);
    m_messagesText->setReadOnly(true);
    m_messagesText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_messagesDock->setWidget(m_messagesText);
    addDockWidget(Qt::BottomDockWidgetArea, m_messagesDock);
    m_messagesDock->hide();
    // without a log the window still has its central area, which a dock
    // would otherwise take whole; the plot view replaces it
    if (!centralWidget()) {
        auto* empty = new QLabel(tr("Open a well log with File › Open."), this);
        empty->setObjectName(QStringLiteral("noLog"));
        empty->setAlignment(Qt::AlignCenter);
        empty->setEnabled(false);
        setCentralWidget(empty);
    }
    QAction* toggle = m_messagesDock->toggleViewAction();
    toggle->setText(tr("&Messages"));
    view->addAction(toggle);

    m_messageLine = new QToolButton(this);
    m_messageLine->setObjectName(QStringLiteral("messageLine"));
    m_messageLine->setAutoRaise(true);
    m_messageLine->setToolTip(tr("Show every message in the Messages panel"));
    m_messageLine->hide();
    connect(m_messageLine, &QToolButton::clicked, this, &MainWindow::ShowMessages);
    statusBar()->addPermanentWidget(m_messageLine);
}

QString MainWindow::ShortForm(const QString& text)
{
    const QString line = text.simplified();
    if (line.size() <= kShortLength) return line;
    qsizetype cut = line.lastIndexOf(QLatin1Char(' '), kShortLength - 1);
    if (cut < kShortLength / 2) cut = kShortLength - 1;
    return line.left(cut) + QStringLiteral("…");
}

void MainWindow::Tell(MessageKind kind, const QStringList& texts)
{
    if (texts.isEmpty()) return;
    const QString time = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    for (const QString& text : texts) {
        m_messages.push_back({time, kind, text});
        QString shown = text;
        if (kind == MessageKind::Warning) shown = tr("Warning: %1").arg(text);
        if (kind == MessageKind::Error) shown = tr("Error: %1").arg(text);
        m_messagesText->appendPlainText(time + QStringLiteral("  ") + shown);
    }
    QString line = ShortForm(texts.front());
    if (texts.size() > 1) line = tr("%1 (%2 more)").arg(line).arg(texts.size() - 1);
    m_messageLine->setText(line);
    m_messageLine->setToolTip(texts.join(QLatin1Char('\n')));
    m_messageLine->show();
    if (kind != MessageKind::Note) ShowMessages();
}

void MainWindow::ShowMessages()
{
    m_messagesDock->show();
    m_messagesDock->raise();
}

void MainWindow::ReportOpenFailure(const QString& error)
{
    m_openFailure = error;
    Tell(MessageKind::Error, error);
}

QStringList MainWindow::MessageTexts() const
{
    QStringList texts;
    for (const Message& m : m_messages)
        texts << m.text;
    return texts;
}

QString MainWindow::MessageLine() const
{
    return m_messageLine->isHidden() ? QString() : m_messageLine->text();
}

bool MainWindow::MessagesShown() const
{
    return !m_messagesDock->isHidden();
}
