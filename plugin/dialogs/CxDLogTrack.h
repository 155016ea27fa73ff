#pragma once
/// @file CxDLogTrack.h

#include "DialogBuilder.h"
#include "DialogTemplate.h"
#include "TrackDialogRules.h"

#include <QDialog>

/// "Grid Properties": a track's value grid and the plot's depth grid, with
/// a preview of the depth lines and linear divisions being edited. The
/// values are the members it inherits, named as the fields they edit.
class CxDLogTrack : public QDialog, public TrackDialogValues {
public:
    explicit CxDLogTrack(QWidget* parent = nullptr, DialogLanguage language = CurrentDialogLanguage());
    ~CxDLogTrack() override;

    /// Runs modally: IDOK or IDCANCEL.
    int DoModal();
    /// Moves the members into the controls (false) or the controls into the
    /// members (true); unreadable numbers leave their members as they were.
    bool UpdateData(bool saveAndValidate);

    void OnInitDialog();
    void OnValueChanged();
    void OnlogyLINER();
    void OnlogyLOG10();
    /// The preview's paint.
    void OnPaint(CDC& dc, const CRect& client);

    int m_bDirty = 0;
    DialogCanvas* m_stPreview = nullptr;
    const DialogBuilder& Controls() const { return m_controls; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    DialogBuilder m_controls;
    bool m_bInitialised = false;
    bool m_bInUpdate = false;
};
