/*
 * Builds controls for a chosen subset of PrintSettings and carries values both ways: SetSettings
 * shows a PrintSettings without reporting a change, and Read lays the shown values over a base
 * one. A control whose bit is missing from the mask stays a null pointer, so its setting passes
 * through from the base. Changes reach the owner through Changed() and its callback.
 * AskExportSettings puts the panel in a modal dialog, with fields picked by the file's extension,
 * and accepts only once Read succeeds.
 */
#include "PrintOptionsPanel.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A form, or label and field after label and field along a row.
class Rows {
public:
    // Sets exactly one of m_form and m_row, which addRow relies on. The layout belongs to owner,
    // so it outlives this helper, a local of the panel's constructor.
    Rows(QWidget* owner, bool inARow)
    {
        if (inARow) {
            m_row = new QHBoxLayout(owner);
            m_row->setContentsMargins(4, 0, 4, 0);
        } else {
            m_form = new QFormLayout(owner);
        }
    }
    void addRow(const QString& label, QWidget* field)
    {
        if (m_form) {
            m_form->addRow(label, field);
            return;
        }
        auto* l = new QLabel(label);
        // QFormLayout makes the field the label's buddy by itself; in a plain row this call is
        // what lets the label's & shortcut reach the field.
        l->setBuddy(field);
        m_row->addWidget(l);
        m_row->addWidget(field);
    }

private:
    QFormLayout* m_form = nullptr;
    QHBoxLayout* m_row = nullptr;
};

// The paper as the panel names it; the command line reads PaperName's.
QString PaperLabel(Paper paper)
{
    switch (paper) {
    case Paper::Letter:
        return PrintOptionsPanel::tr("Letter");
    case Paper::Legal:
        return PrintOptionsPanel::tr("Legal");
    case Paper::Continuous:
        return PrintOptionsPanel::tr("continuous");
    case Paper::A4:
    case Paper::A3:
        break;
    }
    return PaperName(paper);
}

} // namespace

PrintOptionsPanel::PrintOptionsPanel(int fields, bool withContinuous, bool inARow, QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(tr("Log"));
    setObjectName(QStringLiteral("printOptions"));
    Rows rows(this, inARow);
    Rows* form = &rows;
    if (fields & Ratio) {
        m_ratio = new QComboBox(this);
        m_ratio->setEditable(true);
        m_ratio->setInsertPolicy(QComboBox::NoInsert);
        m_ratio->addItem(RatioChoiceText(0), 0.0);
        for (const double n : kCommonRatios)
            m_ratio->addItem(RatioChoiceText(n), n);
        m_ratio->setToolTip(tr("The depth scale on paper; type any 1:N"));
        form->addRow(tr("Depth &scale:"), m_ratio);
        // a ratio being typed counts once it is entered, not at every key
        connect(m_ratio, &QComboBox::currentIndexChanged, this, &PrintOptionsPanel::Changed);
        connect(m_ratio->lineEdit(), &QLineEdit::editingFinished, this, &PrintOptionsPanel::Changed);
    }
    if (fields & PaperSize) {
        m_paper = new QComboBox(this);
        for (const Paper p : kPapers)
            if (p != Paper::Continuous || withContinuous)
                m_paper->addItem(PaperLabel(p), static_cast<int>(p));
        form->addRow(tr("&Paper:"), m_paper);
        connect(m_paper, &QComboBox::currentIndexChanged, this, &PrintOptionsPanel::Changed);
    }
    if (fields & Orientation) {
        m_orientation = new QComboBox(this);
        m_orientation->addItem(tr("Portrait"), static_cast<int>(PaperOrientation::Portrait));
        m_orientation->addItem(tr("Landscape"), static_cast<int>(PaperOrientation::Landscape));
        form->addRow(tr("&Orientation:"), m_orientation);
        connect(m_orientation, &QComboBox::currentIndexChanged, this, &PrintOptionsPanel::Changed);
        // activated comes from the user's pick alone, even of the item already shown, and not from
        // the setCurrentIndex that SetSettings leads to.
        connect(m_orientation, &QComboBox::activated, this, [this] { m_orientationPicked = true; });
    }
    if (fields & Heading) {
        m_heading = new QComboBox(this);
        m_heading->addItem(tr("Full"), static_cast<int>(HeadingChoice::Full));
        m_heading->addItem(tr("None"), static_cast<int>(HeadingChoice::None));
        form->addRow(tr("&Heading:"), m_heading);
        connect(m_heading, &QComboBox::currentIndexChanged, this, &PrintOptionsPanel::Changed);
    }
    if (fields & Overlap) {
        m_overlap = new QDoubleSpinBox(this);
        m_overlap->setRange(0, kMaxOverlap);
        m_overlap->setDecimals(2);
        m_overlap->setToolTip(tr("The depth each page repeats at its top from the foot of the page before"));
        form->addRow(tr("O&verlap:"), m_overlap);
        connect(m_overlap, &QDoubleSpinBox::valueChanged, this, &PrintOptionsPanel::Changed);
        // a continuous page has no page before
        if (m_paper) {
            const auto paged = [this] {
                m_overlap->setEnabled(static_cast<Paper>(m_paper->currentData().toInt()) !=
                                      Paper::Continuous);
            };
            connect(m_paper, &QComboBox::currentIndexChanged, this, paged);
            // The first paper was selected before the connection was made, so the state is set
            // once by hand.
            paged();
        }
    }
    if (fields & Dpi) {
        m_dpi = new QSpinBox(this);
        m_dpi->setRange(1, kMaxDpi);
        m_dpi->setSuffix(tr(" dpi"));
        form->addRow(tr("&Resolution:"), m_dpi);
        connect(m_dpi, &QSpinBox::valueChanged, this, &PrintOptionsPanel::Changed);
    }
}

PrintOptionsPanel* PrintOptionsPanel::In(const QWidget& dialog)
{
    return dynamic_cast<PrintOptionsPanel*>(dialog.findChild<QWidget*>(QStringLiteral("printOptions")));
}

void PrintOptionsPanel::Changed()
{
    if (m_changed) m_changed();
}

namespace {

// A value the list lacks leaves the box as it was: Paper::Continuous given to a panel built
// without it keeps the paper shown before.
void Choose(QComboBox* box, int value)
{
    if (!box) return;
    const int at = box->findData(value);
    if (at >= 0) box->setCurrentIndex(at);
}

} // namespace

void PrintOptionsPanel::SetSettings(const PrintSettings& s)
{
    // Held to the end of the method, so that filling the boxes does not call the owner back field
    // by field; a blocker on a null pointer does nothing.
    const QSignalBlocker blocks[] = {QSignalBlocker(m_ratio),       QSignalBlocker(m_paper),
                                     QSignalBlocker(m_orientation), QSignalBlocker(m_heading),
                                     QSignalBlocker(m_dpi),         QSignalBlocker(m_overlap)};
    if (m_ratio) {
        // A ratio in the list selects its item; another is only written into the edit line and
        // leaves the current index where it was.
        const int at = m_ratio->findText(RatioChoiceText(s.ratio));
        if (at >= 0)
            m_ratio->setCurrentIndex(at);
        else
            m_ratio->setEditText(RatioChoiceText(s.ratio));
    }
    Choose(m_paper, static_cast<int>(s.paper));
    Choose(m_orientation, static_cast<int>(s.orientation));
    // the panel offers no default: the output's own choice is shown
    Choose(m_heading,
           static_cast<int>(s.heading == HeadingChoice::None ? HeadingChoice::None : HeadingChoice::Full));
    if (m_dpi) m_dpi->setValue(s.dpi);
    if (m_overlap) {
        m_overlap->setValue(s.overlap);
        // The blocked signal cannot run the constructor's paged(), so its rule is repeated here.
        if (m_paper) m_overlap->setEnabled(s.paper != Paper::Continuous);
    }
}

void PrintOptionsPanel::SetDepthUnit(const QString& unit)
{
    // Only the text shown changes, 1.5 appearing as "1.50 m" for the unit m; the value is not
    // converted.
    if (m_overlap) m_overlap->setSuffix(unit.isEmpty() ? QString() : QLatin1Char(' ') + unit);
}

// s is overwritten with base before anything is checked, so after false it no longer holds what
// the caller had in it.
bool PrintOptionsPanel::Read(const PrintSettings& base, PrintSettings& s, QString& error) const
{
    s = base;
    if (m_ratio) {
        // The text is read rather than the item's data, as a typed ratio can leave the index on
        // the item chosen before.
        const QString text = m_ratio->currentText().trimmed();
        // An empty line means the same as the list's first item, ratio 0, and neither goes through
        // the parser.
        if (text.isEmpty() || text == RatioChoiceText(0)) {
            s.ratio = 0;
        } else if (!ParseRatioEntry(text, s.ratio)) {
            error = tr("'%1' is not a depth scale 1:N with N a positive number").arg(text);
            return false;
        }
    }
    if (m_paper) s.paper = static_cast<Paper>(m_paper->currentData().toInt());
    if (m_orientation) s.orientation = static_cast<PaperOrientation>(m_orientation->currentData().toInt());
    if (m_orientationPicked) s.orientationGiven = true;
    if (m_heading) s.heading = static_cast<HeadingChoice>(m_heading->currentData().toInt());
    if (m_dpi) s.dpi = m_dpi->value();
    if (m_overlap) s.overlap = m_overlap->value();
    return true;
}

// settings counts only when true is returned: an OK refused for its ratio has already written to
// it, even if the user then cancels.
bool AskExportSettings(QWidget* parent, const QString& path, const PrintSettings& base,
                       PrintSettings& settings, const QString& depthUnit)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool png = suffix == QLatin1String("png");
    const bool pdf = suffix == QLatin1String("pdf");
    // With the values of Field, a PDF gets 1 + 8 + 2 + 4 + 32 = 47, a PNG 1 + 8 + 16 = 25 and any
    // other extension 9.
    int fields = PrintOptionsPanel::Ratio | PrintOptionsPanel::Heading;
    if (pdf)
        fields |= PrintOptionsPanel::PaperSize | PrintOptionsPanel::Orientation | PrintOptionsPanel::Overlap;
    if (png) fields |= PrintOptionsPanel::Dpi;

    PrintSettings start = base;
    // an image has no heading unless it is asked for; the paper is the PDF's
    if (start.heading == HeadingChoice::Default)
        start.heading = png ? HeadingChoice::None : HeadingChoice::Full;
    // The panel has no paper box in this case, so Read passes this value on from start.
    if (!pdf) start.paper = Paper::Continuous;

    QDialog dialog(parent);
    dialog.setWindowTitle(PrintOptionsPanel::tr("Export Options"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* panel = new PrintOptionsPanel(fields, true);
    panel->SetSettings(start);
    panel->SetDepthUnit(depthUnit);
    layout->addWidget(panel);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // OK is not wired straight to accept, so that an unreadable ratio keeps the dialog open for
    // correcting. The captured references hold because exec() returns before the locals go.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        QString error;
        if (!panel->Read(start, settings, error)) {
            QMessageBox::warning(&dialog, dialog.windowTitle(), error);
            return;
        }
        dialog.accept();
    });
    return dialog.exec() == QDialog::Accepted;
}
