/*
 * Runs the form for a depth track's title, its two scalers and the placement of its numbers,
 * beside a sample that is redrawn on each change. The constructor only builds and connects the
 * controls; the first show fills them from the members, so a caller sets those before DoModal.
 * Clicks on the scalers and placement buttons go into the members at once, while the title is read
 * on accept. A cancelled dialog can therefore leave changed members behind.
 */
#include "CxDLogDepth.h"

#include "DepthDialogRules.h"
#include "DialogIds.h"

#include <QAbstractButton>

CxDLogDepth::CxDLogDepth(QWidget* parent, DialogLanguage language) : QDialog(parent)
{
    m_wndScaleFont.SetSampleText("123.30");
    m_stPreview = new DialogCanvas(false, this);
    m_controls.Build(*this, DepthDialogTemplate(language),
                     {{IDC_DEPTHSAMPLE, m_stPreview},
                      {IDC_HEADFONT, &m_wndHeadFont},
                      {IDC_DEPTHSCALEFONT, &m_wndScaleFont}});
    m_stPreview->SetPainter([this](CDC& dc, const CRect& client) { OnPaint(dc, client); });

    const auto onClick = [this](int id, void (CxDLogDepth::*handler)()) {
        if (auto* b = m_controls.Get<QAbstractButton>(id))
            connect(b, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    onClick(IDC_DEPTHSCALER, &CxDLogDepth::OnDepthScaler);
    onClick(IDC_TIMESCALER, &CxDLogDepth::OnTimeScaler);
    onClick(IDC_ALIGNCENTER, &CxDLogDepth::OnAlignCenter);
    onClick(IDC_ALIGNLEFTRIGHT, &CxDLogDepth::OnAlignLeftRight);
    onClick(IDC_ALIGNTOPBOTTOM, &CxDLogDepth::OnAlignTopBottom);
}

CxDLogDepth::~CxDLogDepth()
{
    // Qt deletes the children of a widget it destroys. These two pickers are members, so they are
    // detached first; m_stPreview, made with new, is not.
    for (QWidget* w : std::initializer_list<QWidget*>{&m_wndHeadFont, &m_wndScaleFont})
        w->setParent(nullptr);
}

int CxDLogDepth::DoModal()
{
    // Both results are nonzero, so a caller has to compare with 1.
    return exec() == QDialog::Accepted ? 1 : 2;
}

void CxDLogDepth::showEvent(QShowEvent* event)
{
    // A second show must not refill the form, or a title typed but not yet exchanged would be
    // lost.
    if (!m_bInitialised) {
        m_bInitialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

bool CxDLogDepth::UpdateData(bool save)
{
    if (save)
        m_strAlias = CString(m_controls.Text(IDC_DEPTHALIAS).toUtf8().toStdString());
    else
        m_controls.SetText(IDC_DEPTHALIAS, QString::fromUtf8(m_strAlias.c_str()));
    // the title picker shows the title as it was last exchanged
    m_wndHeadFont.SetSampleText(m_strAlias);
    return true;
}

void CxDLogDepth::EnablePlacement()
{
    const bool on = DepthPlacementEnabled(m_bDepth, m_bTime);
    for (int id : {IDC_ALIGNCENTER, IDC_ALIGNLEFTRIGHT, IDC_ALIGNTOPBOTTOM})
        m_controls.Enable(id, on);
}

void CxDLogDepth::OnInitDialog()
{
    UpdateData(false);
    m_controls.SetCheck(IDC_DEPTHSCALER, m_bDepth != 0);
    m_controls.SetCheck(IDC_TIMESCALER, m_bTime != 0);
    EnablePlacement();
    // These numbers must match the ones the OnAlign handlers store; 0, the initial value, matches
    // no button.
    m_controls.SetCheck(IDC_ALIGNCENTER, m_nTextLoc == 1);
    m_controls.SetCheck(IDC_ALIGNLEFTRIGHT, m_nTextLoc == 2);
    m_controls.SetCheck(IDC_ALIGNTOPBOTTOM, m_nTextLoc == 3);
}

void CxDLogDepth::ScalerChanged(int id, int& member)
{
    // The member has to be written first: EnablePlacement and the repaint both work from the
    // members, not the buttons.
    member = m_controls.IsChecked(id) ? 1 : 0;
    EnablePlacement();
    m_stPreview->update();
}

void CxDLogDepth::OnDepthScaler()
{
    ScalerChanged(IDC_DEPTHSCALER, m_bDepth);
}

void CxDLogDepth::OnTimeScaler()
{
    ScalerChanged(IDC_TIMESCALER, m_bTime);
}

void CxDLogDepth::OnAlignCenter()
{
    m_nTextLoc = 1;
    m_stPreview->update();
}

void CxDLogDepth::OnAlignLeftRight()
{
    m_nTextLoc = 2;
    m_stPreview->update();
}

void CxDLogDepth::OnAlignTopBottom()
{
    m_nTextLoc = 3;
    m_stPreview->update();
}

void CxDLogDepth::OnPaint(CDC& dc, const CRect& client)
{
    DrawDepthSample(&dc, client, m_bDepth, m_bTime, m_nTextLoc);
}

void CxDLogDepth::accept()
{
    UpdateData(true);
    QDialog::accept();
}
