/*
 * Checks a dialog's number fields as they are typed and reads them into members. Add registers a
 * field and connects its text changes to Check, which tints the field and renews the message. Bad
 * tests the registered fields afresh on each call, and both the message and the focus follow its
 * first entry, so the order of Add calls decides which field is named.
 */
#include "NumberFields.h"

#include "DataExchange.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr const char* kBadProperty = "telvanBadNumber";

} // namespace

NumberFields::NumberFields(const DialogBuilder& controls, const DialogTemplate& tmpl, bool english,
                           QLabel* message)
    : m_controls(controls), m_template(tmpl), m_english(english), m_message(message)
{
}

void NumberFields::Add(int id, Kind kind)
{
    m_fields.push_back({id, kind});
    if (auto* edit = m_controls.Get<QLineEdit>(id)) {
        const Field field{id, kind};
        // The lambda keeps this, so the object must stay at its address while the edit can emit.
        // The field is copied, since m_fields may reallocate.
        QObject::connect(edit, &QLineEdit::textChanged, edit, [this, field] { Check(field); });
    }
}

void NumberFields::Read(int id, float& member) const
{
    ReadFloatField(m_controls.Text(id).toUtf8().constData(), member);
}

void NumberFields::Read(int id, int& member) const
{
    ReadIntField(m_controls.Text(id).toUtf8().constData(), member);
}

bool NumberFields::Reads(const Field& field) const
{
    const QByteArray text = m_controls.Text(field.id).toUtf8();
    float f = 0;
    int i = 0;
    // The parsed value is dropped; just the success counts.
    return field.kind == Kind::Float ? ReadFloatField(text.constData(), f)
                                     : ReadIntField(text.constData(), i);
}

std::vector<int> NumberFields::Bad() const
{
    std::vector<int> bad;
    for (const Field& f : m_fields)
        if (!Reads(f)) bad.push_back(f.id);
    return bad;
}

QString NumberFields::Message() const
{
    const std::vector<int> bad = Bad();
    if (bad.empty()) return {};
    const ControlTemplate* caption = m_template.CaptionOf(bad.front());
    return QString::fromStdString(EnterNumberMessage(m_english, FieldName(caption ? caption->text : "")));
}

bool NumberFields::FocusFirstBad() const
{
    const std::vector<int> bad = Bad();
    if (bad.empty()) return false;
    if (auto* edit = m_controls.Get<QLineEdit>(bad.front())) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
    // True even when the bad field has no line edit to focus, so the caller still learns of it.
    return true;
}

bool NumberFields::IsMarked(const QWidget* field)
{
    return field && field->property(kBadProperty).toBool();
}

void NumberFields::Check(const Field& f) const
{
    if (QWidget* field = m_controls.Control(f.id)) {
        const bool bad = !Reads(f);
        // The style sheet is set just when the state flips, not at each keystroke.
        if (IsMarked(field) != bad) {
            field->setProperty(kBadProperty, bad);
            // a tinted ground, which reads in either language and at any size
            field->setStyleSheet(bad ? QStringLiteral("QLineEdit { background: #ffd8d8; }") : QString());
        }
    }
    // Renewed even if this field's mark stayed, as the message depends on all the fields.
    if (m_message) m_message->setText(Message());
}
