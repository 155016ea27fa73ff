// View › Curve Units: whether curve headers show their column's unit. A
// setting of the window's drawing, kept with the options the window opens
// files with, so the next log opens the same way; printing and exporting
// draw the view shown, and so follow it.
#include "MainWindow.h"

#include "view/CVornView.h"
#include "view/PlotAccess.h"

#include <QAction>
#include <QMenu>

void MainWindow::AddCurveUnitsItem(QMenu* view)
{
    m_curveUnits = view->addAction(tr("Curve &Units"));
    m_curveUnits->setObjectName(QStringLiteral("curveUnits"));
    m_curveUnits->setCheckable(true);
    m_curveUnits->setChecked(m_options.curveUnits);
    connect(m_curveUnits, &QAction::toggled, this, [this](bool on) { ShowCurveUnits(on); });
    // the command line may have said otherwise when the window opened
    connect(view, &QMenu::aboutToShow, this, [this] { m_curveUnits->setChecked(m_options.curveUnits); });
}

void MainWindow::ShowCurveUnits(bool on)
{
    m_options.curveUnits = on;
    if (m_curveUnits && m_curveUnits->isChecked() != on) m_curveUnits->setChecked(on);
    if (!m_view || !m_view->Plot() || m_view->Plot()->CurveUnits() == on) return;
    m_view->Plot()->SetCurveUnits(on);
    m_view->Invalidate(FALSE);
}
