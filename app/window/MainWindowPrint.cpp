// The window's paper: View › Depth Scale, the print preview and the printer
// made ready for the print choices. Kept apart from MainWindow.cpp, which
// holds the window's other menus.
#include "MainWindow.h"

#include "PrintOptionsPanel.h"
#include "app/open/ViewOpener.h"
#include "app/paper/PagedOutput.h"
#include "app/paper/PaperChoice.h"

#include "host/welllog/CWellLog.h"
#include "host/welllog/DepthRatio.h"
#include "view/CVornView.h"
#include "view/PlotAccess.h"

#include <QActionGroup>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include <cmath>

namespace {

// The view's plot when it has a depth scale to set: one that lays itself
// out from it.
PlotAccess* ScaledPlot(CVornView* view)
{
    PlotAccess* plot = view ? view->Plot() : nullptr;
    return plot && plot->LaysOut() ? plot : nullptr;
}

std::string IndexUnit(const PlotAccess& plot)
{
    return plot.Log() ? plot.Log()->GetHeader().indexUnit : std::string();
}

// a stored scale and a ratio agree when they differ by less than the float
// the scale is kept in can tell
bool Matches(double ratio, double n)
{
    return std::fabs(ratio - n) <= n * 1e-5;
}

// The box of the page number and the "/ n" beside it gets the room its
// text now needs, and the bar lays itself out again.
void FitPageCounter(QToolBar& bar)
{
    for (QLabel* label : bar.findChildren<QLabel*>()) {
        QWidget* box = label->parentWidget();
        if (!label->text().startsWith(QLatin1String("/ ")) || !box || box == &bar) continue;
        if (box->layout()) box->layout()->invalidate();
        box->setMinimumWidth(box->sizeHint().width());
        if (bar.layout()) bar.layout()->invalidate();
    }
}

// Our name of the printer's paper; false for a paper the program does not offer.
bool PaperOfPrinter(const QPrinter& printer, Paper& paper)
{
    const QPageSize::PageSizeId id = printer.pageLayout().pageSize().id();
    for (const Paper p : kPapers) {
        if (p != Paper::Continuous && PageSizeIdOf(p) == id) {
            paper = p;
            return true;
        }
    }
    return false;
}

PaperOrientation OrientationOf(const QPrinter& printer)
{
    return printer.pageLayout().orientation() == QPageLayout::Landscape ? PaperOrientation::Landscape
                                                                        : PaperOrientation::Portrait;
}

void SetSheet(QPrinter& printer, Paper paper, PaperOrientation orientation)
{
    printer.setPageSize(QPageSize(PageSizeIdOf(paper)));
    printer.setPageOrientation(orientation == PaperOrientation::Landscape ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
}

// What the preview says of the paper below its pages: in short, then the
// remark in full; nothing when the paper is as asked and reads.
void ShowPaperChoice(QLabel& label, const PaperChoice& choice)
{
    QString text;
    if (!choice.readable)
        text = MainWindow::tr("Lettering under %1 pt").arg(kMinLetteringPoints);
    else if (choice.changed)
        text = MainWindow::tr("Paper chosen for readable lettering");
    label.setText(text.isEmpty() ? QString() : text + QStringLiteral(": ") + choice.remark);
    label.setToolTip(choice.remark);
    label.setVisible(!text.isEmpty());
}

} // namespace

bool MainWindow::SetDepthRatio(double n, QString& error)
{
    PlotAccess* plot = ScaledPlot(m_view);
    if (!plot) {
        error = tr("there is no plot to give a depth scale");
        return false;
    }
    OpenNotes notes;
    if (!RatioApplies(*plot, IndexUnit(*plot), notes, error)) return false;
    const double wanted = StoredScaleForRatio(n, RatioUnitOf(IndexUnit(*plot)));
    if (!RatioHeightFits(*plot, wanted, n, error)) {
        // the unit taken as metres is the likeliest reason the scale fails
        for (const QString& w : notes.warnings)
            error += QStringLiteral("; ") + w;
        return false;
    }
    const auto scale = static_cast<float>(wanted);
    if (scale != plot->Scale()) {
        // a change of the plot the user made: one undo step, and modified;
        // grids that no longer read at the new scale get steps that do, in
        // the same step, as they would on opening the log at it
        m_view->EditPlot("Depth Scale", [&] {
            plot->SetScale(scale);
            plot->FitDepthGrids();
            return true;
        });
        m_view->PlotChanged();
    }
    m_printChoices.ratio = n;
    Tell(MessageKind::Warning, notes.warnings);
    Tell(MessageKind::Note, notes.WindowRemarks());
    return true;
}

double MainWindow::DepthRatio() const
{
    const PlotAccess* plot = ScaledPlot(m_view);
    if (!plot) return 0;
    return RatioForStoredScale(plot->Scale(), RatioUnitOf(IndexUnit(*plot)));
}

void MainWindow::BuildDepthScaleMenu(QMenu* view)
{
    view->addSeparator();
    m_depthScale = view->addMenu(tr("Depth &Scale"));
    auto* group = new QActionGroup(m_depthScale);
    for (const double n : kCommonRatios) {
        QAction* action = m_depthScale->addAction(RatioChoiceText(n));
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, n] { ChooseRatio(n); });
        m_ratioActions.emplace_back(action, n);
    }
    m_depthScale->addSeparator();
    QAction* custom = m_depthScale->addAction(tr("&Custom…"), this, &MainWindow::AskForCustomRatio);
    custom->setCheckable(true);
    group->addAction(custom);
    m_ratioActions.emplace_back(custom, 0.0);
    connect(m_depthScale, &QMenu::aboutToShow, this, &MainWindow::UpdateDepthScaleMenu);
}

// The ratio the plot is at is ticked; one of none of the common ratios is
// the custom one, named in the item with the figure Grid Properties shows
// for it, so that the two read as one scale.
void MainWindow::UpdateDepthScaleMenu()
{
    const double ratio = DepthRatio();
    const PlotAccess* plot = ScaledPlot(m_view);
    const QString stored = plot ? QString::number(plot->Scale(), 'g', 6) : QString();
    bool common = false;
    for (auto& [action, n] : m_ratioActions) {
        if (n > 0) {
            const bool on = ratio > 0 && Matches(ratio, n);
            action->setChecked(on);
            common = common || on;
        } else {
            action->setChecked(ratio > 0 && !common);
            action->setText(ratio > 0 && !common
                                ? tr("&Custom (%1 on paper, %2 in Grid Properties)…")
                                      .arg(RatioChoiceText(std::round(ratio * 100) / 100), stored)
                                : tr("&Custom…"));
        }
    }
}

void MainWindow::ChooseRatio(double n)
{
    QString error;
    if (!SetDepthRatio(n, error)) QMessageBox::warning(this, tr("Depth Scale"), error);
}

void MainWindow::AskForCustomRatio()
{
    if (!m_view) return;
    const double now = DepthRatio();
    bool ok = false;
    const QString text =
        QInputDialog::getText(this, tr("Depth Scale"), tr("Depth scale on paper (1:N):"), QLineEdit::Normal,
                              now > 0 ? RatioChoiceText(std::round(now)) : QStringLiteral("1:200"), &ok);
    if (!ok) {
        UpdateDepthScaleMenu();
        return;
    }
    double n = 0;
    if (!ParseRatioEntry(text, n)) {
        QMessageBox::warning(this, tr("Depth Scale"),
                             tr("'%1' is not a depth scale 1:N with N a positive number").arg(text));
        return;
    }
    ChooseRatio(n);
}

QString MainWindow::DepthUnitShown() const
{
    const PlotAccess* plot = ScaledPlot(m_view);
    if (!plot || !plot->Log() || plot->IsDrawByTime()) return {};
    return QString::fromStdString(DepthUnitText(IndexUnit(*plot)));
}

PaperChoice MainWindow::PreparePrinter(QPrinter& printer) const
{
    if (m_view) printer.setDocName(ViewName(*m_view));
    PrintSettings asked = m_printChoices;
    PaperChoice choice;
    choice.orientation = asked.orientation;
    if (asked.paper == Paper::Continuous && !PaperOfPrinter(printer, asked.paper)) {
        // a paper of the printer's we do not offer is left to it
        printer.setPageOrientation(asked.orientation == PaperOrientation::Landscape ? QPageLayout::Landscape
                                                                                    : QPageLayout::Portrait);
        choice.paper = Paper::Continuous;
        return choice;
    }
    choice.paper = asked.paper;
    if (m_view) choice = PagedOutput(*m_view, asked, OutputKind::Print).ChoosePaper();
    SetSheet(printer, choice.paper, choice.orientation);
    return choice;
}

void MainWindow::TellPrintPaper(const QPrinter& printer, const PaperChoice& chosen)
{
    if (!m_view) return;
    PrintSettings kept = m_printChoices;
    if (!PaperOfPrinter(printer, kept.paper)) return;
    kept.orientation = OrientationOf(printer);
    PaperChoice choice = chosen;
    // a paper or orientation the user picked in the printer's dialog is kept
    if (kept.paper != chosen.paper || kept.orientation != chosen.orientation)
        choice = PagedOutput(*m_view, kept, OutputKind::Print).KeepPaper();
    if (choice.remark.isEmpty()) return;
    const QString name = ViewName(*m_view) + QStringLiteral(": ");
    Tell(choice.readable ? MessageKind::Note : MessageKind::Warning, name + choice.remark);
}

void MainWindow::AskForPreview()
{
    if (!m_view) return;
    QPrinter printer(QPrinter::HighResolution);
    PrintSettings shown = m_printChoices;
    if (shown.paper == Paper::Continuous) shown.paper = Paper::A4;
    // the plot goes on a paper its lettering reads on: the bar shows which
    PaperChoice choice = PagedOutput(*m_view, shown, OutputKind::Print).ChoosePaper();
    shown.paper = choice.paper;
    shown.orientation = choice.orientation;
    {
        const PrintSettings keep = m_printChoices;
        m_printChoices = shown;
        PreparePrinter(printer);
        m_printChoices = keep;
    }
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print Preview"));
    // room for a page and for the bar with the log's choices
    if (const QScreen* s = screen()) dialog.resize((s->availableSize() * 0.85).expandedTo(QSize(1000, 700)));
    // the paper and the orientation buttons of the preview's own bar turn
    // the printer; the panel adds the paper by name, the ratio and the heading
    auto* panel = new PrintOptionsPanel(PrintOptionsPanel::Ratio | PrintOptionsPanel::PaperSize |
                                            PrintOptionsPanel::Heading | PrintOptionsPanel::Overlap,
                                        false, true);
    panel->SetSettings(shown);
    panel->SetDepthUnit(DepthUnitShown());
    auto* paperNote = new QLabel;
    ShowPaperChoice(*paperNote, choice);
    paperNote->setWordWrap(true);
    paperNote->setContentsMargins(6, 2, 6, 2);
    if (dialog.layout()) dialog.layout()->addWidget(paperNote);
    if (auto* bar = dialog.findChild<QToolBar*>()) {
        bar->addSeparator();
        bar->addWidget(panel);
        // the preview writes the page count beside the page number, but the
        // bar keeps the room the first count took: "/ 62" of 622 pages
        if (auto* widget = dialog.findChild<QPrintPreviewWidget*>())
            connect(widget, &QPrintPreviewWidget::previewChanged, bar, [bar] { FitPageCounter(*bar); });
    }
    QString problem;
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* p) {
        // the orientation buttons of the bar: the user's turn is kept
        if (OrientationOf(*p) != shown.orientation) {
            shown.orientation = OrientationOf(*p);
            shown.orientationGiven = true;
            choice = PagedOutput(*m_view, shown, OutputKind::Print).KeepPaper();
            ShowPaperChoice(*paperNote, choice);
        }
        QString error;
        if (!PrintOn(*p, shown, error)) problem = error;
    });
    panel->OnChanged([&] {
        PrintSettings s;
        QString error;
        // a ratio half typed is left until it reads
        if (!panel->Read(shown, s, error)) return;
        const bool paperChanged = s.paper != shown.paper;
        shown = s;
        if (paperChanged) {
            choice = PagedOutput(*m_view, shown, OutputKind::Print).ChoosePaper();
            shown.paper = choice.paper;
            shown.orientation = choice.orientation;
            SetSheet(printer, shown.paper, shown.orientation);
            panel->SetSettings(shown);
            ShowPaperChoice(*paperNote, choice);
        }
        if (auto* widget = dialog.findChild<QPrintPreviewWidget*>()) widget->updatePreview();
    });
    if (!choice.remark.isEmpty())
        Tell(choice.readable ? MessageKind::Note : MessageKind::Warning,
             ViewName(*m_view) + QStringLiteral(": ") + choice.remark);
    dialog.exec();
    shown.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape
                            ? PaperOrientation::Landscape
                            : PaperOrientation::Portrait;
    m_printChoices.ratio = shown.ratio;
    m_printChoices.heading = shown.heading;
    m_printChoices.orientation = shown.orientation;
    m_printChoices.orientationGiven = shown.orientationGiven;
    m_printChoices.paper = shown.paper;
    m_printChoices.overlap = shown.overlap;
    if (!problem.isEmpty()) QMessageBox::warning(this, tr("Print Preview"), problem);
}
