#pragma once
/// @file CxDLogTrack.h

#include "DialogBuilder.h"
#include "DialogTemplate.h"
#include "TrackDialogRules.h"

#include <QDialog>

#include <memory>
#include <string>

class NumberFields;
class QLabel;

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
    /// members (true). A number field that is not a number leaves its member
    /// as it was, is marked and named on the message line, and makes the
    /// read false; the other fields are read all the same.
    bool UpdateData(bool saveAndValidate);

    void OnInitDialog();
    void OnValueChanged();
    void OnlogyLINER();
    void OnlogyLOG10();
    /// The preview's paint.
    void OnPaint(CDC& dc, const CRect& client);

    int m_bDirty = 0;
    DialogCanvas* m_stPreview = nullptr;
    /// The log's index unit, for the paper ratio shown beside the depth
    /// scale; the ratio is shown only when m_bPaperRatio is set (a plot
    /// drawn by depth).
    std::string m_strIndexUnit;
    int m_bPaperRatio = 0;
    const DialogBuilder& Controls() const { return m_controls; }
    /// The message line, empty when every number field reads.
    QString Message() const;
    /// The paper ratio beside the depth scale, empty when none is shown.
    QString PaperRatio() const;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowPaperRatio();

    DialogBuilder m_controls;
    QLabel* m_message = nullptr;
    QLabel* m_paperRatio = nullptr;
    std::unique_ptr<NumberFields> m_numbers;
    bool m_english = false;
    bool m_bInitialised = false;
    bool m_bInUpdate = false;
};
