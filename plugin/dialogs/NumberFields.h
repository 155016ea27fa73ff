#pragma once
/// @file NumberFields.h

#include "DialogBuilder.h"
#include "DialogTemplate.h"

#include <QString>

#include <vector>

class QLabel;

/// The number fields of a properties dialog under the dialogs' one rule: a
/// field is read whole (ReadFloatField, ReadIntField). One that does not
/// read is marked as it is typed and named on the dialog's message line,
/// and reading it leaves its member as it was. Nothing here moves the focus
/// while the user types; only a refused OK takes it to the first bad field.
class NumberFields {
public:
    enum class Kind { Float, Int };

    /// message is the dialog's message line; null for none.
    NumberFields(const DialogBuilder& controls, const DialogTemplate& tmpl, bool english, QLabel* message);

    /// A field under the rule, checked whenever its text changes; the
    /// first bad field in the order they are added is the one named.
    void Add(int id, Kind kind);

    /// Reads a field into its member when its text is a number.
    void Read(int id, float& member) const;
    void Read(int id, int& member) const;

    /// The fields whose text is not a number, in the order they were added.
    std::vector<int> Bad() const;
    /// The message naming the first bad field; empty when all read.
    QString Message() const;
    /// Gives the first bad field the focus, its text selected, as a refused
    /// OK does; false when there is none.
    bool FocusFirstBad() const;

    /// Whether a field carries the mark of a bad number.
    static bool IsMarked(const QWidget* field);

private:
    struct Field {
        int id;
        Kind kind;
    };
    bool Reads(const Field& field) const;
    /// Marks the field as its text reads or not and renews the message.
    void Check(const Field& field) const;

    const DialogBuilder& m_controls;
    const DialogTemplate& m_template;
    bool m_english;
    QLabel* m_message;
    std::vector<Field> m_fields;
};
