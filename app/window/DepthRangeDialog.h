#pragma once
/// @file DepthRangeDialog.h
/// View › Depth Range: the start and the end of the depth (or time) window
/// the plot shows, in the log's index unit, with the log's own range as a
/// hint. The dialog only wires two fields to ReadDepthRange, which decides
/// what the typed texts mean.

#include <QCoreApplication>
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;

/// What the window knows of the plot and its log when it asks.
struct DepthRangeFacts {
    double start = 0; ///< the window shown now
    double end = 0;
    bool hasLog = false; ///< whether the log has a range to keep within
    double first = 0;    ///< the log's range, first <= last
    double last = 0;
    bool byTime = false;
    QString unit; ///< the index unit, empty when the log gives none
};

/// The result of reading the two fields.
struct DepthRangeEntry {
    enum class Field { None, Start, End };
    bool ok = false;
    double start = 0;
    double end = 0;
    Field bad = Field::None; ///< the field at fault when not ok
    QString error;           ///< names that field and says why
};

/// Reads start and end as numbers (C notation, spaces around allowed) that
/// make a window start < end inside the log's range; anything else is
/// refused with a message naming the field.
DepthRangeEntry ReadDepthRange(const QString& start, const QString& end, const DepthRangeFacts& facts);

class DepthRangeDialog : public QDialog {
    // its texts are translated under its own name, not QDialog's
    Q_DECLARE_TR_FUNCTIONS(DepthRangeDialog)

public:
    explicit DepthRangeDialog(const DepthRangeFacts& facts, QWidget* parent = nullptr);

    /// The window accepted by OK (valid only after it).
    double Start() const { return m_entry.start; }
    double End() const { return m_entry.end; }

    QLineEdit* StartField() const { return m_start; }
    QLineEdit* EndField() const { return m_end; }
    QLabel* ErrorLabel() const { return m_error; }

    void accept() override;

private:
    DepthRangeFacts m_facts;
    DepthRangeEntry m_entry;
    QLineEdit* m_start = nullptr;
    QLineEdit* m_end = nullptr;
    QLabel* m_error = nullptr;
};
