#pragma once
/// @file CxDLogCurve.h

#include "DialogBuilder.h"
#include "DialogTemplate.h"

#include "view/CColorMapWnd.h"
#include "view/CFillStyleWnd.h"
#include "view/CFontStyleWnd.h"
#include "view/CLineStyleWnd.h"

#include "host/draw/SPen.h"
#include "platform/CString.h"

#include <QDialog>

#include <memory>

class CWellLog;
class NumberFields;
class QComboBox;
class QLabel;
class QPushButton;

/// "Curve Properties": the column a curve shows, its title, scale, pen,
/// fonts and fill, with a preview of its header. Works on copies held in
/// its members and pickers until OK.
class CxDLogCurve : public QDialog {
public:
    explicit CxDLogCurve(QWidget* parent = nullptr, DialogLanguage language = CurrentDialogLanguage());
    ~CxDLogCurve() override;

    int DoModal();
    /// The exchange; false when a scale field is not a number. That field
    /// keeps its member and is marked and named on the message line; every
    /// other field is read all the same, and the focus stays where it is.
    bool UpdateData(bool saveAndValidate);

    void OnInitDialog();
    void OnEditChange();
    void OnScaleAuto();
    void OnFillCurve();
    void OnPattern();
    void OnColor();
    void OnColorMap();
    void OnOK();
    void OnPaint(CDC& dc, const CRect& client);

    const DialogBuilder& Controls() const { return m_controls; }
    /// The message line, empty when nothing is wrong.
    QString Message() const;

    void accept() override { OnOK(); }

    int m_bDirty = 0;
    QPushButton* m_btnColorMap = nullptr;
    QComboBox* m_cbFillCurve = nullptr;
    QComboBox* m_cbName = nullptr;
    DialogCanvas* m_stPreview = nullptr;
    CString m_strAlias;
    CString m_strName;
    float m_fLeft = 0;
    float m_fRight = 0;
    int m_bFill = 0;
    /// the wrap-around (backup) scale
    int m_bWrap = 0;
    CString m_strFillCurve;
    CLineStyleWnd m_wndLine;
    CFontStyleWnd m_wndHeadFont;
    CFontStyleWnd m_wndExtraFont;
    CFontStyleWnd m_wndScaleFont;
    CFillStyleWnd m_wndFill;
    CColorMapWnd m_wndColorMap;
    CWellLog* m_pLog = nullptr;
    bool m_bLog = false;
    SPen m_pen;
    int m_bPattern = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ApplyPatternChoice();
    /// The Unit field and the fill list for the column the name field holds.
    void ShowColumn();

    DialogBuilder m_controls;
    QLabel* m_message = nullptr;
    std::unique_ptr<NumberFields> m_numbers;
    bool m_bInitialised = false;
    bool m_bInUpdate = false;
    bool m_english = false;
};
