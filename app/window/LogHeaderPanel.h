#pragma once
/// @file LogHeaderPanel.h
/// View › Log Header: the facts `telvan info` lists of the log shown (its
/// header, its curves with units and ranges, its parameters, the sections
/// kept as written and the reader's warnings) in a tree of four columns, a
/// dock beside the plot.

#include <QCoreApplication>
#include <QDockWidget>

class CWellLog;
class QTreeWidget;

class LogHeaderPanel : public QDockWidget {
    // its texts are translated under its own name, not QDockWidget's
    Q_DECLARE_TR_FUNCTIONS(LogHeaderPanel)

public:
    explicit LogHeaderPanel(QWidget* parent = nullptr);

    /// Lays out the facts of log, or a line saying none is open when null:
    /// at once when the panel is shown, otherwise when it is next shown, so
    /// that a hidden panel costs an opening nothing (measuring a log's
    /// ranges reads every sample). The log must outlive its showing.
    void ShowLog(const CWellLog* log);

    /// The tree, laid out first when the log changed since.
    QTreeWidget* Tree();
    /// The width that shows the names, units and values whole, and some of
    /// the descriptions.
    int WantedWidth() const;

private:
    void Fill();

    QTreeWidget* m_tree = nullptr;
    const CWellLog* m_log = nullptr;
    bool m_filled = false;
};
