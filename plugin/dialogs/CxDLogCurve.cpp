#include "CxDLogCurve.h"

#include "CurveDialogRules.h"
#include "DataExchange.h"
#include "DialogIds.h"
#include "NumberFields.h"

#include "view/CDColorMap.h"

#include "host/welllog/CWellLog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString Q(const CString& s)
{
    return QString::fromUtf8(s.c_str());
}

CString C(const QString& s)
{
    return CString(s.toUtf8().toStdString());
}

} // namespace

CxDLogCurve::CxDLogCurve(QWidget* parent, DialogLanguage language)
    : QDialog(parent), m_english(language == DialogLanguage::English)
{
    m_wndLine.SetPen(&m_pen);
    m_wndHeadFont.SetSampleText(m_english ? "Title" : "标题");
    m_wndScaleFont.SetSampleText(m_english ? "Scale 123.30" : "刻度 123.30");
    // the dialog shows the map as a plain bar
    m_wndColorMap.ModifyFlags(CColorMapWnd::ShowPegs | CColorMapWnd::ShowRange, 0);
    m_stPreview = new DialogCanvas(true, this);

    const DialogTemplate& tmpl = CurveDialogTemplate(language);
    m_controls.Build(*this, tmpl,
                     {{IDC_PREVIEW, m_stPreview},
                      {IDC_LINESTYLE, &m_wndLine},
                      {IDC_HEADFONT, &m_wndHeadFont},
                      {IDC_SCALEFONT, &m_wndScaleFont},
                      {IDC_EXTRAFONT, &m_wndExtraFont},
                      {IDC_FILLSTYLE, &m_wndFill},
                      {IDC_COLORMAP, &m_wndColorMap}});
    m_stPreview->SetPainter([this](CDC& dc, const CRect& client) { OnPaint(dc, client); });
    m_btnColorMap = m_controls.Get<QPushButton>(IDC_COLORMAPBTN);
    m_cbFillCurve = m_controls.Get<QComboBox>(IDC_FILLCURVE);
    m_cbName = m_controls.Get<QComboBox>(IDC_NAME);

    // a bad number is reported on a line of its own below the fill scheme,
    // where it does not cover a control
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setStyleSheet(QStringLiteral("color: #b00000"));
    if (const ControlTemplate* ok = tmpl.Find(IDOK)) {
        const CRect r = DialogUnitsToPixels(7, ok->y, ok->x - 11, ok->cy, m_controls.BaseUnits());
        m_message->setGeometry(r.left, r.top, r.Width(), r.Height());
    }

    m_numbers = std::make_unique<NumberFields>(m_controls, tmpl, m_english, m_message);
    for (int id : {IDC_LEFTSCALE, IDC_RIGHTSCALE})
        m_numbers->Add(id, NumberFields::Kind::Float);

    for (int id : {IDC_ALIAS, IDC_LEFTSCALE, IDC_RIGHTSCALE})
        if (auto* e = m_controls.Get<QLineEdit>(id))
            connect(e, &QLineEdit::textChanged, this, [this] { OnEditChange(); });
    // the preview is the curve's header: it follows the column chosen (the
    // title when there is none) and the pen and fonts the pickers give
    // the unit and the fill list follow the column chosen too
    if (m_cbName)
        connect(m_cbName, &QComboBox::editTextChanged, this, [this] {
            OnEditChange();
            if (!m_bInUpdate && m_bInitialised) ShowColumn();
        });
    m_wndLine.OnChanged([this] { m_stPreview->update(); });
    m_wndHeadFont.OnChanged([this] { m_stPreview->update(); });
    m_wndScaleFont.OnChanged([this] { m_stPreview->update(); });
    const auto onClick = [this](int id, void (CxDLogCurve::*handler)()) {
        if (auto* b = m_controls.Get<QAbstractButton>(id))
            connect(b, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    onClick(IDC_SCALEAUTO, &CxDLogCurve::OnScaleAuto);
    onClick(IDC_FILL, &CxDLogCurve::OnFillCurve);
    onClick(IDC_PATTERN, &CxDLogCurve::OnPattern);
    onClick(IDC_COLOR, &CxDLogCurve::OnColor);
    onClick(IDC_COLORMAPBTN, &CxDLogCurve::OnColorMap);
}

CxDLogCurve::~CxDLogCurve()
{
    // the pickers are members: take them from the dialog before it goes
    for (QWidget* w : std::initializer_list<QWidget*>{&m_wndLine, &m_wndHeadFont, &m_wndExtraFont,
                                                      &m_wndScaleFont, &m_wndFill, &m_wndColorMap})
        w->setParent(nullptr);
}

int CxDLogCurve::DoModal()
{
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CxDLogCurve::showEvent(QShowEvent* event)
{
    if (!m_bInitialised) {
        m_bInitialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

QString CxDLogCurve::Message() const
{
    return m_message->text();
}

bool CxDLogCurve::UpdateData(bool save)
{
    m_bInUpdate = true;
    const DialogBuilder& c = m_controls;
    bool ok = true;
    if (save) {
        m_numbers->Read(IDC_LEFTSCALE, m_fLeft);
        m_numbers->Read(IDC_RIGHTSCALE, m_fRight);
        ok = m_numbers->Bad().empty();
        m_strAlias = C(c.Text(IDC_ALIAS));
        m_strName = C(c.Text(IDC_NAME));
        m_strFillCurve = C(c.Text(IDC_FILLCURVE));
        m_bFill = c.IsChecked(IDC_FILL) ? 1 : 0;
        m_bWrap = c.IsChecked(IDC_WRAP) ? 1 : 0;
    } else {
        c.SetText(IDC_LEFTSCALE, QString::fromStdString(FloatText(m_fLeft)));
        c.SetText(IDC_RIGHTSCALE, QString::fromStdString(FloatText(m_fRight)));
        c.SetText(IDC_ALIAS, Q(m_strAlias));
        c.SetText(IDC_NAME, Q(m_strName));
        c.SetText(IDC_FILLCURVE, Q(m_strFillCurve));
        c.SetCheck(IDC_FILL, m_bFill != 0);
        c.SetCheck(IDC_WRAP, m_bWrap != 0);
    }
    m_bInUpdate = false;
    return ok;
}

void CxDLogCurve::OnInitDialog()
{
    UpdateData(false);
    if (m_pLog && m_cbName) {
        // adding to an empty list would choose its first entry; the text
        // exchanged stays
        const QString name = m_cbName->currentText();
        m_bInUpdate = true;
        for (int i = 0; i < m_pLog->GetColumnCount(); ++i)
            DialogBuilder::AddSorted(m_cbName, QString::fromUtf8(m_pLog->GetColumnName(i)));
        m_controls.SetText(IDC_NAME, name);
        m_bInUpdate = false;
    }
    // the unit is the log's, shown and not edited: nothing stores it
    if (auto* unit = m_controls.Get<QLineEdit>(IDC_UNIT)) unit->setReadOnly(true);
    ShowColumn();
    if (m_bLog) {
        m_controls.Enable(IDC_LEFTSCALE, false);
        m_controls.Enable(IDC_SCALEAUTO, false);
        m_controls.Enable(IDC_RIGHTSCALE, false);
    }
    OnFillCurve();
    ApplyPatternChoice();
    m_wndFill.LoadCustomizeSymbols("Lithology");
    m_controls.SetCheck(IDC_PATTERN, m_bPattern == 1);
    m_controls.SetCheck(IDC_COLOR, m_bPattern != 1);
}

void CxDLogCurve::ShowColumn()
{
    const CString name = C(m_cbName ? m_cbName->currentText() : QString());
    m_controls.SetText(IDC_UNIT, Q(ColumnUnit(m_pLog, name)));
    if (!m_pLog || !m_cbFillCurve) return;
    // A stored plot may name the curve itself as its partner: the field
    // keeps showing that name, so OK writes back what was read, but the
    // list does not offer it.
    const QString fill = m_cbFillCurve->currentText();
    m_bInUpdate = true;
    m_cbFillCurve->clear();
    for (const CString& choice : FillPartnerChoices(m_pLog, name))
        DialogBuilder::AddSorted(m_cbFillCurve, Q(choice));
    m_controls.SetText(IDC_FILLCURVE, fill);
    m_bInUpdate = false;
}

void CxDLogCurve::ApplyPatternChoice()
{
    const CurveFillEnabling e = CurveFillEnablingFor(m_bFill, m_bPattern);
    m_controls.Enable(IDC_FILLSTYLE, e.fillStyle);
    m_controls.Enable(IDC_COLORMAPBTN, e.colorMapBtn);
}

void CxDLogCurve::OnEditChange()
{
    if (m_bInUpdate) return;
    // a scale that is not a number yet is marked by its field; the preview
    // goes on following the others
    UpdateData(true);
    m_stPreview->update();
    m_bDirty = 1;
}

void CxDLogCurve::OnScaleAuto()
{
    if (!m_pLog) return;
    UpdateData(true);
    const int col = m_pLog->GetCvi(m_strName);
    if (col < 0) return;
    if (!m_pLog->HasMMX()) m_pLog->AutoCvMMX();
    m_fLeft = m_pLog->GetMin(col);
    m_fRight = m_pLog->GetMax(col);
    float lo = m_fLeft;
    float hi = m_fRight;
    AutoScale(m_fLeft, m_fRight, lo, hi);
    m_fLeft = lo;
    m_fRight = hi;
    UpdateData(false);
    m_stPreview->update();
}

void CxDLogCurve::OnFillCurve()
{
    UpdateData(true);
    const CurveFillEnabling e = CurveFillEnablingFor(m_bFill, m_bPattern);
    m_controls.Enable(IDC_FILLSTYLE, e.fillCurve);
    m_controls.Enable(IDC_FILLCURVE, e.fillCurve);
    m_controls.Enable(IDC_PATTERN, e.pattern);
    m_controls.Enable(IDC_COLOR, e.color);
    ApplyPatternChoice();
}

void CxDLogCurve::OnPattern()
{
    m_bPattern = 1;
    m_controls.Enable(IDC_FILLSTYLE, true);
    m_controls.Enable(IDC_COLORMAPBTN, false);
}

void CxDLogCurve::OnColor()
{
    m_bPattern = 0;
    m_controls.Enable(IDC_FILLSTYLE, false);
    m_controls.Enable(IDC_COLORMAPBTN, true);
}

void CxDLogCurve::OnColorMap()
{
    CDColorMap editor(this);
    editor.SetColorMap(m_wndColorMap.m_colorMap);
    if (editor.DoModal() == IDOK) m_wndColorMap.m_colorMap = editor.GetColorMap();
    m_wndColorMap.update();
}

void CxDLogCurve::OnOK()
{
    // a scale field that is not a number keeps the dialog open with the
    // field named and in focus, so nothing typed elsewhere is lost
    if (!UpdateData(true)) {
        m_numbers->FocusFirstBad();
        return;
    }
    m_strName = StripLeadingBlanks(m_strName);
    m_strFillCurve = StripLeadingBlanks(m_strFillCurve);
    if (!CurveEntriesAccepted(m_strName, m_bFill, m_strFillCurve)) return;
    QDialog::accept();
}

void CxDLogCurve::OnPaint(CDC& dc, const CRect& client)
{
    if (m_bDirty) UpdateData(true);
    m_bDirty = 0;
    CurvePreview p;
    p.pen = m_pen;
    p.lfScale = m_wndScaleFont.m_lf;
    p.clrScale = m_wndScaleFont.m_clr;
    p.lfHead = m_wndHeadFont.m_lf;
    p.clrHead = m_wndHeadFont.m_clr;
    p.left = m_fLeft;
    p.right = m_fRight;
    p.alias = m_strAlias;
    p.name = m_strName;
    DrawCurvePreview(&dc, client, p);
}
