#include "CxDLogTrack.h"

#include "DataExchange.h"
#include "DialogIds.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace {

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

CxDLogTrack::CxDLogTrack(QWidget* parent, DialogLanguage language) : QDialog(parent)
{
    m_stPreview = new DialogCanvas(true, this);
    m_controls.Build(*this, TrackDialogTemplate(language), {{IDC_PREVIEW, m_stPreview}});
    m_stPreview->SetPainter([this](CDC& dc, const CRect& client) { OnPaint(dc, client); });

    for (int id : {IDC_DRAWLINE1, IDC_DRAWLINE2, IDC_DRAWLINE3, IDC_DRAWSCALELINE})
        if (auto* b = m_controls.Get<QAbstractButton>(id))
            connect(b, &QAbstractButton::clicked, this, [this] { OnValueChanged(); });
    // the bounds of the logarithmic scale notify nothing
    for (int id : {IDC_SCALE, IDC_GRID1, IDC_GRID2, IDC_GRID3, IDC_SCALENUM})
        if (auto* e = m_controls.Get<QLineEdit>(id))
            connect(e, &QLineEdit::textChanged, this, [this] { OnValueChanged(); });
    if (auto* b = m_controls.Get<QAbstractButton>(IDC_LINEAR))
        connect(b, &QAbstractButton::clicked, this, [this] { OnlogyLINER(); });
    if (auto* b = m_controls.Get<QAbstractButton>(IDC_LOG10))
        connect(b, &QAbstractButton::clicked, this, [this] { OnlogyLOG10(); });
}

CxDLogTrack::~CxDLogTrack() = default;

int CxDLogTrack::DoModal()
{
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CxDLogTrack::showEvent(QShowEvent* event)
{
    if (!m_bInitialised) {
        m_bInitialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

bool CxDLogTrack::UpdateData(bool save)
{
    // notifications raised by the exchange itself are not handled
    m_bInUpdate = true;
    const DialogBuilder& c = m_controls;
    const auto check = [&](int id, int& member) {
        if (save)
            member = c.IsChecked(id) ? 1 : 0;
        else
            c.SetCheck(id, member != 0);
    };
    const auto number = [&](int id, float& member) {
        if (save)
            ScanFloat(c.Text(id).toUtf8().constData(), member);
        else
            c.SetText(id, Q(FloatText(member)));
    };
    check(IDC_DRAWLINE1, m_bDrawLine1);
    check(IDC_DRAWLINE2, m_bDrawLine2);
    check(IDC_DRAWLINE3, m_bDrawLine3);
    number(IDC_SCALE, m_fScale);
    check(IDC_DRAWSCALELINE, m_bDrawScaleLine);
    number(IDC_GRID1, m_fGrid1);
    number(IDC_GRID2, m_fGrid2);
    number(IDC_GRID3, m_fGrid3);
    if (save)
        ScanInt(c.Text(IDC_SCALENUM).toUtf8().constData(), m_nValueScaleNum);
    else
        c.SetText(IDC_SCALENUM, Q(IntText(m_nValueScaleNum)));
    number(IDC_LEFTSCALE, m_fLog10LeftScale);
    number(IDC_RIGHTSCALE, m_fLog10RightScale);
    // the radio group by index: 1016 is 0, 1017 is 1, none checked is -1
    if (save) {
        m_nLogScale = c.IsChecked(IDC_LINEAR) ? 0 : c.IsChecked(IDC_LOG10) ? 1 : -1;
    } else {
        c.SetCheck(IDC_LINEAR, m_nLogScale == 0);
        c.SetCheck(IDC_LOG10, m_nLogScale == 1);
    }
    m_bInUpdate = false;
    return true;
}

void CxDLogTrack::OnInitDialog()
{
    UpdateData(false);
    OnlogyLINER();
}

void CxDLogTrack::OnValueChanged()
{
    if (m_bInUpdate) return;
    m_stPreview->update();
    m_bDirty = 1;
}

void CxDLogTrack::OnlogyLINER()
{
    if (m_bInUpdate) return;
    UpdateData(true);
    const TrackEnabling e = TrackEnablingFor(m_nLogScale);
    m_controls.Enable(IDC_DRAWSCALELINE, e.scaleLine);
    m_controls.Enable(IDC_SCALENUM, e.scaleNum);
    m_controls.Enable(IDC_LEFTSCALE, e.leftScale);
    m_controls.Enable(IDC_RIGHTSCALE, e.rightScale);
}

void CxDLogTrack::OnlogyLOG10()
{
    OnlogyLINER();
}

void CxDLogTrack::OnPaint(CDC& dc, const CRect& client)
{
    if (m_bDirty) UpdateData(true);
    m_bDirty = 0;
    DrawTrackPreview(&dc, client, *this);
}

void CxDLogTrack::accept()
{
    UpdateData(true);
    QDialog::accept();
}
