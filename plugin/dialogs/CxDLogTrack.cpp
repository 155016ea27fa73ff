/*
 * Edits a track's grid values in a form with a live preview, moving them between the inherited
 * members and the controls through UpdateData. The first show loads the form; after that a change
 * in a previewed field only marks the dialog dirty and asks for a repaint, and the paint reads the
 * form back before it draws. Choosing linear or logarithmic reads the form at once and sets which
 * scale fields are enabled. OK reads everything again and closes only when the numbers read and
 * the track width is accepted.
 */
#include "CxDLogTrack.h"

#include "DataExchange.h"
#include "DialogIds.h"
#include "NumberFields.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace {

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

CxDLogTrack::CxDLogTrack(QWidget* parent, DialogLanguage language)
    : QDialog(parent), m_english(language == DialogLanguage::English)
{
    m_stPreview = new DialogCanvas(true, this);
    const DialogTemplate& tmpl = TrackDialogTemplate(language);
    m_controls.Build(*this, tmpl, {{IDC_PREVIEW, m_stPreview}});
    m_stPreview->SetPainter([this](CDC& dc, const CRect& client) { OnPaint(dc, client); });

    // the paper ratio stands after the depth scale's field, the message on
    // a line of its own above OK, right of the preview: neither covers a
    // control
    m_paperRatio = new QLabel(this);
    m_paperRatio->setObjectName(QStringLiteral("paperRatio"));
    if (const ControlTemplate* scale = tmpl.Find(IDC_SCALE)) {
        // The label starts 3 dialog units after the field and stops 4 short of the dialog's edge:
        // a field at 60, 40 wide, in a dialog 200 wide gives x 103 and width 93.
        const int x = scale->x + scale->cx + 3;
        const CRect r = DialogUnitsToPixels(x, scale->y + 2, tmpl.cx - 4 - x, 8, m_controls.BaseUnits());
        m_paperRatio->setGeometry(r.left, r.top, r.Width(), r.Height());
    }
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setStyleSheet(QStringLiteral("color: #b00000"));
    const ControlTemplate* preview = tmpl.Find(IDC_PREVIEW);
    const ControlTemplate* ok = tmpl.Find(IDOK);
    if (preview && ok) {
        const int x = preview->x + preview->cx + 7;
        // Ten units high and starting 13 above OK, the line leaves a gap of 3 over the button.
        const CRect r = DialogUnitsToPixels(x, ok->y - 13, tmpl.cx - 4 - x, 10, m_controls.BaseUnits());
        m_message->setGeometry(r.left, r.top, r.Width(), r.Height());
    }
    // The message label must exist by now, as it is handed over here. A number field that
    // UpdateData reads needs its id added below as well.
    m_numbers = std::make_unique<NumberFields>(m_controls, tmpl, m_english, m_message);
    // in the order the English form shows them, top to bottom
    for (int id : {IDC_SCALE, IDC_GRID3, IDC_GRID2, IDC_GRID1})
        m_numbers->Add(id, NumberFields::Kind::Float);
    m_numbers->Add(IDC_SCALENUM, NumberFields::Kind::Int);
    for (int id : {IDC_LEFTSCALE, IDC_RIGHTSCALE})
        m_numbers->Add(id, NumberFields::Kind::Float);
    m_numbers->Add(IDC_TRACKWIDTH, NumberFields::Kind::Int);

    // Qt raises clicked for the user's clicks but not for setChecked, so loading the form does not
    // come through here. textChanged, used below, is raised by both typing and setText, which is
    // why m_bInUpdate is needed.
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

// Defined here because the header only declares NumberFields, and unique_ptr needs the complete
// type to delete it.
CxDLogTrack::~CxDLogTrack() = default;

int CxDLogTrack::DoModal()
{
    // Repaints and the scale buttons write to the members while the dialog is open, so after
    // IDCANCEL they may differ from what the caller set.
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
            m_numbers->Read(id, member);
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
        m_numbers->Read(IDC_SCALENUM, m_nValueScaleNum);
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
    if (save)
        m_numbers->Read(IDC_TRACKWIDTH, m_nWidth);
    else
        c.SetText(IDC_TRACKWIDTH, Q(IntText(m_nWidth)));
    // Loading cannot fail; a save is judged only after all the number fields have been read.
    const bool read = !save || m_numbers->Bad().empty();
    m_bInUpdate = false;
    return read;
}

QString CxDLogTrack::Message() const
{
    return m_message->text();
}

QString CxDLogTrack::PaperRatio() const
{
    return m_paperRatio->text();
}

void CxDLogTrack::ShowPaperRatio()
{
    // The ratio is worked out from the field's text rather than m_fScale, so it follows typing
    // without an exchange and goes blank while the text is no number.
    float scale = 0;
    const bool reads = ReadFloatField(m_controls.Text(IDC_SCALE).toUtf8().constData(), scale);
    m_paperRatio->setText(m_bPaperRatio && reads
                              ? QString::fromStdString(PaperRatioNote(scale, m_strIndexUnit, m_english))
                              : QString());
}

void CxDLogTrack::OnInitDialog()
{
    // Loading must come first: OnlogyLINER reads the controls back, and would otherwise replace
    // the caller's values with those of an unfilled form.
    UpdateData(false);
    ShowPaperRatio();
    OnlogyLINER();
}

void CxDLogTrack::OnValueChanged()
{
    ShowPaperRatio();
    if (m_bInUpdate) return;
    m_stPreview->update();
    // update() only queues a paint, so the flag is set in time, and several quick changes can
    // share one read in OnPaint.
    m_bDirty = 1;
}

void CxDLogTrack::OnlogyLINER()
{
    if (m_bInUpdate) return;
    // Serves both radio buttons, whatever its name, because the choice is read afresh from the
    // group. A field that does not read is no obstacle: the enabling needs only m_nLogScale.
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
    // The result is ignored on purpose: a half-typed number leaves its member alone, so the
    // preview goes on drawing the last value that read.
    if (m_bDirty) UpdateData(true);
    m_bDirty = 0;
    DrawTrackPreview(&dc, client, *this);
}

void CxDLogTrack::accept()
{
    // a field that is not a number keeps the dialog open with the field
    // named and in focus, so the user mends it rather than losing it
    if (!UpdateData(true)) {
        m_numbers->FocusFirstBad();
        return;
    }
    // a number, but one that would leave the track's edge out of reach
    if (!TrackWidthAccepted(m_nWidth)) {
        // Tested only after a good read, since a failed one would leave an older width in
        // m_nWidth. Selecting the text lets the next key replace it.
        m_message->setText(QString::fromStdString(TrackWidthMessage(m_english)));
        if (auto* edit = m_controls.Get<QLineEdit>(IDC_TRACKWIDTH)) {
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
        }
        return;
    }
    QDialog::accept();
}
