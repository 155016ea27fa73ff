/*
 * Shows what a log's file says about itself as a tree of groups in a dock, built only when
 * somebody looks. ShowLog merely notes the log and marks the tree stale. Fill then runs at once if
 * the panel is visible, otherwise when it next becomes visible or when Tree is called. Each Fill
 * starts from an empty tree and takes its rows from one WellLogFactsOf result. Because the log is
 * read that late through a plain pointer, it must live until Fill has run or ShowLog has been
 * given another.
 */
#include "LogHeaderPanel.h"

#include "host/welllog/NumberText.h"
#include "host/welllog/WellLogInfo.h"
#include "platform/ControlText.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace {

// the file's texts, as every listing shows them: control characters escaped
QString Shown(const std::string& text)
{
    return QString::fromStdString(EscapeControls(text));
}

// There is no default case, so a compiler that checks switches over enums can point out an
// enumerator without a label; its row would get an empty name.
QString Label(WellLogFacts::Line line)
{
    using Line = WellLogFacts::Line;
    switch (line) {
    case Line::LasVersion:
        return LogHeaderPanel::tr("LAS version");
    case Line::Well:
        return LogHeaderPanel::tr("Well");
    case Line::Company:
        return LogHeaderPanel::tr("Company");
    case Line::Field:
        return LogHeaderPanel::tr("Field");
    case Line::Location:
        return LogHeaderPanel::tr("Location");
    case Line::Province:
        return LogHeaderPanel::tr("Province");
    case Line::Country:
        return LogHeaderPanel::tr("Country");
    case Line::Uwi:
        return LogHeaderPanel::tr("UWI");
    case Line::Api:
        return LogHeaderPanel::tr("API");
    case Line::ServiceCompany:
        return LogHeaderPanel::tr("Service company");
    case Line::Date:
        return LogHeaderPanel::tr("Date");
    case Line::Index:
        return LogHeaderPanel::tr("Index");
    case Line::Start:
        return LogHeaderPanel::tr("Start");
    case Line::Stop:
        return LogHeaderPanel::tr("Stop");
    case Line::Step:
        return LogHeaderPanel::tr("Step");
    case Line::Null:
        return LogHeaderPanel::tr("Null");
    case Line::Rows:
        return LogHeaderPanel::tr("Rows");
    }
    return {};
}

// The item is built with the tree as parent, which appends it and gives the tree ownership.
// Spanning and expanding act through the view, so they must come after that.
QTreeWidgetItem* Group(QTreeWidget* tree, const QString& title, size_t count)
{
    auto* group = new QTreeWidgetItem(tree, {QStringLiteral("%1 (%2)").arg(title).arg(count)});
    QFont bold = group->font(0);
    bold.setBold(true);
    group->setFont(0, bold);
    group->setFirstColumnSpanned(true);
    group->setExpanded(true);
    return group;
}

} // namespace

LogHeaderPanel::LogHeaderPanel(QWidget* parent) : QDockWidget(tr("Log Header"), parent)
{
    // QMainWindow's saveState and restoreState know a dock by this name, so it stays untranslated
    // and fixed.
    setObjectName(QStringLiteral("logHeader"));
    m_tree = new QTreeWidget(this);
    m_tree->setColumnCount(4);
    m_tree->setHeaderLabels({tr("Name"), tr("Unit"), tr("Value"), tr("Description")});
    m_tree->setRootIsDecorated(true);
    m_tree->setAlternatingRowColors(true);
    m_tree->header()->setStretchLastSection(true);
    setWidget(m_tree);
    // The signal also comes when a tabbed dock is raised or covered; m_filled keeps those from
    // rebuilding the tree.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool shown) {
        if (shown && !m_filled) Fill();
    });
}

// Passing the same log again forces a fresh read, and null leads to the "No log is open." row.
void LogHeaderPanel::ShowLog(const CWellLog* log)
{
    m_log = log;
    m_filled = false;
    if (isVisible()) Fill();
}

QTreeWidget* LogHeaderPanel::Tree()
{
    if (!m_filled) Fill();
    return m_tree;
}

void LogHeaderPanel::Fill()
{
    m_filled = true;
    const CWellLog* log = m_log;
    // Deletes the items too, so no item pointer taken from Tree survives a refill.
    m_tree->clear();
    if (!log) {
        auto* none = new QTreeWidgetItem(m_tree, {tr("No log is open.")});
        none->setFirstColumnSpanned(true);
        return;
    }
    using Line = WellLogFacts::Line;
    const WellLogFacts facts = WellLogFactsOf(*log);

    QTreeWidgetItem* well = Group(m_tree, tr("Header"), facts.header.size());
    for (const WellLogFacts::HeaderLine& h : facts.header) {
        QString value = Shown(h.value);
        if (h.line == Line::LasVersion && facts.wrapped) value = tr("%1 (wrapped)").arg(value);
        if (h.line == Line::Index)
            value = (facts.indexIsTime ? tr("%1 (time)") : tr("%1 (depth)")).arg(value);
        // With an empty index name the value is " (depth)"; trimming leaves "(depth)".
        new QTreeWidgetItem(well, {Label(h.line), QString(), value.trimmed()});
    }
    QTreeWidgetItem* curves = Group(m_tree, tr("Curves"), facts.curves.size());
    for (const WellLogFacts::Curve& c : facts.curves) {
        const QString range = c.hasSamples ? tr("%1 to %2")
                                                 .arg(QString::fromStdString(ShortestText(c.min)),
                                                      QString::fromStdString(ShortestText(c.max)))
                                           : tr("no samples");
        new QTreeWidgetItem(curves, {Shown(c.mnemonic), Shown(c.unit), range, Shown(c.description)});
    }
    // Parameters and other sections are left out when empty, whereas the header, curves and
    // warnings groups stay, showing a count of 0.
    if (!facts.parameters.empty()) {
        QTreeWidgetItem* parameters = Group(m_tree, tr("Parameters"), facts.parameters.size());
        for (const WellLogItem& p : facts.parameters)
            new QTreeWidgetItem(parameters,
                                {Shown(p.mnemonic), Shown(p.unit), Shown(p.value), Shown(p.description)});
    }
    if (!facts.otherSections.empty()) {
        QTreeWidgetItem* other = Group(m_tree, tr("Other sections"), facts.otherSections.size());
        for (const WellLogFacts::Section& s : facts.otherSections)
            new QTreeWidgetItem(other, {Shown(s.title), QString(),
                                        s.lines == 1 ? tr("1 line") : tr("%1 lines").arg(s.lines)});
    }
    QTreeWidgetItem* warnings = Group(m_tree, tr("Warnings"), facts.warnings.size());
    for (const std::string& w : facts.warnings) {
        auto* item = new QTreeWidgetItem(warnings, {Shown(w)});
        item->setFirstColumnSpanned(true);
        item->setToolTip(0, Shown(w));
    }
    // Done last, as the widths depend on the rows; the fourth column stretches instead.
    for (int c = 0; c < 3; ++c)
        m_tree->resizeColumnToContents(c);
}

// Uses the column widths as they stand and doesn't fill the tree, so it fits the log only after
// Fill. Columns of 120, 50 and 90 with a frame of 1 and an indentation of 20 give 160 + 2 + 20 +
// 260 = 442.
int LogHeaderPanel::WantedWidth() const
{
    constexpr int kSomeOfTheDescription = 160;
    int width = kSomeOfTheDescription + 2 * m_tree->frameWidth() + m_tree->indentation();
    for (int c = 0; c < 3; ++c)
        width += m_tree->columnWidth(c);
    return width;
}
