#include "DepthRangeDialog.h"

#include "host/welllog/NumberText.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The plot keeps its window, and the log its depths, as floats: a float is
// shown as the shortest text that reads back as that float.
QString Number(double v)
{
    const auto f = static_cast<float>(v);
    if (static_cast<double>(f) == v) return QString::fromStdString(ShortestText(f));
    return QString::fromStdString(ShortestText(v));
}

// Whether a typed depth lies beyond a depth of the log, as the float the
// plot will keep: "1660.1" typed for a log that ends at the float 1660.1
// (1660.09998) is inside.
bool Beyond(double typed, double limit, bool above)
{
    const auto t = static_cast<float>(typed);
    const auto l = static_cast<float>(limit);
    return above ? t < l : t > l;
}

QString WithUnit(double v, const QString& unit)
{
    return unit.isEmpty() ? Number(v) : Number(v) + QLatin1Char(' ') + unit;
}

// the same field shown in red until it reads, as the plot's dialogs mark theirs
void Mark(QLineEdit* field, bool bad)
{
    field->setStyleSheet(bad ? QStringLiteral("QLineEdit { background: #ffd8d8; }") : QString());
}

} // namespace

DepthRangeEntry ReadDepthRange(const QString& start, const QString& end, const DepthRangeFacts& facts)
{
    using Field = DepthRangeEntry::Field;
    DepthRangeEntry entry;
    const auto fail = [&entry](Field field, const QString& message) {
        entry.ok = false;
        entry.bad = field;
        entry.error = message;
        return entry;
    };
    const QString startName = DepthRangeDialog::tr("Start");
    const QString endName = DepthRangeDialog::tr("End");
    // numbers as the command line reads them, in any locale: "1500.5"
    bool read = false;
    entry.start = QLocale::c().toDouble(start.trimmed(), &read);
    if (!read || !std::isfinite(entry.start))
        return fail(Field::Start, DepthRangeDialog::tr("%1: '%2' is not a number").arg(startName, start));
    entry.end = QLocale::c().toDouble(end.trimmed(), &read);
    if (!read || !std::isfinite(entry.end))
        return fail(Field::End, DepthRangeDialog::tr("%1: '%2' is not a number").arg(endName, end));
    if (!(static_cast<float>(entry.start) < static_cast<float>(entry.end)))
        return fail(Field::End, DepthRangeDialog::tr("%1: %2 must be greater than the start, %3")
                                    .arg(endName, Number(entry.end), Number(entry.start)));
    if (facts.hasLog) {
        // a window beyond the log would show nothing there: refused rather
        // than cut, so that what is shown is what was typed
        const QString range = DepthRangeDialog::tr("the log runs from %1 to %2")
                                  .arg(Number(facts.first), WithUnit(facts.last, facts.unit));
        if (Beyond(entry.start, facts.first, true) || Beyond(entry.start, facts.last, false))
            return fail(Field::Start, DepthRangeDialog::tr("%1: %2 lies outside the log; %3")
                                          .arg(startName, Number(entry.start), range));
        if (Beyond(entry.end, facts.last, false))
            return fail(Field::End, DepthRangeDialog::tr("%1: %2 lies outside the log; %3")
                                        .arg(endName, Number(entry.end), range));
    }
    entry.ok = true;
    return entry;
}

DepthRangeDialog::DepthRangeDialog(const DepthRangeFacts& facts, QWidget* parent)
    : QDialog(parent), m_facts(facts)
{
    setWindowTitle(tr("Depth Range"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_start = new QLineEdit(Number(facts.start), this);
    m_start->setObjectName(QStringLiteral("start"));
    m_end = new QLineEdit(Number(facts.end), this);
    m_end->setObjectName(QStringLiteral("end"));
    const QString unit = facts.unit.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(facts.unit);
    form->addRow((facts.byTime ? tr("&Start time") : tr("&Start depth")) + unit + QLatin1Char(':'), m_start);
    form->addRow((facts.byTime ? tr("&End time") : tr("&End depth")) + unit + QLatin1Char(':'), m_end);
    layout->addLayout(form);
    if (facts.hasLog) {
        auto* hint = new QLabel(
            tr("The log runs from %1 to %2.").arg(Number(facts.first), WithUnit(facts.last, facts.unit)),
            this);
        hint->setObjectName(QStringLiteral("hint"));
        layout->addWidget(hint);
    }
    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("error"));
    m_error->setWordWrap(true);
    m_error->setStyleSheet(QStringLiteral("color: #b00000"));
    m_error->hide();
    layout->addWidget(m_error);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &DepthRangeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DepthRangeDialog::reject);
    layout->addWidget(buttons);
    // a field corrected is no longer marked; the message stays until OK reads again
    for (QLineEdit* field : {m_start, m_end})
        connect(field, &QLineEdit::textEdited, this, [field] { Mark(field, false); });
    m_start->selectAll();
}

void DepthRangeDialog::accept()
{
    m_entry = ReadDepthRange(m_start->text(), m_end->text(), m_facts);
    Mark(m_start, m_entry.bad == DepthRangeEntry::Field::Start);
    Mark(m_end, m_entry.bad == DepthRangeEntry::Field::End);
    if (!m_entry.ok) {
        m_error->setText(m_entry.error);
        m_error->show();
        // only on OK, never while typing
        (m_entry.bad == DepthRangeEntry::Field::Start ? m_start : m_end)->setFocus();
        return;
    }
    QDialog::accept();
}
