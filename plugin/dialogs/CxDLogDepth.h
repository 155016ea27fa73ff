#pragma once
/// @file CxDLogDepth.h

#include "DialogBuilder.h"
#include "DialogTemplate.h"

#include "view/CFontStyleWnd.h"

#include "platform/CString.h"

#include <QDialog>

/// "Depth Properties": a depth track's title, its fonts and colours, the
/// two scalers and where the numbers go, with a sample scale that follows
/// the switches.
class CxDLogDepth : public QDialog {
public:
    explicit CxDLogDepth(QWidget* parent = nullptr, DialogLanguage language = CurrentDialogLanguage());
    ~CxDLogDepth() override;

    int DoModal();
    bool UpdateData(bool saveAndValidate);

    void OnInitDialog();
    void OnDepthScaler();
    void OnTimeScaler();
    void OnAlignCenter();
    void OnAlignLeftRight();
    void OnAlignTopBottom();
    void OnPaint(CDC& dc, const CRect& client);

    const DialogBuilder& Controls() const { return m_controls; }
    void accept() override;

    DialogCanvas* m_stPreview = nullptr;
    CString m_strAlias;
    CFontStyleWnd m_wndHeadFont;
    CFontStyleWnd m_wndScaleFont;
    int m_bDepth = 0;
    int m_bTime = 0;
    int m_nTextLoc = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ScalerChanged(int id, int& member);
    void EnablePlacement();

    DialogBuilder m_controls;
    bool m_bInitialised = false;
};
