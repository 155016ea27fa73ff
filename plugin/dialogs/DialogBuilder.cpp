/*
 * Turns a dialog template into Qt widgets and serves them by id afterwards. Build measures the
 * font, converts each rectangle from dialog units to pixels, creates or adopts the widget and
 * records it in the id map, then wires stacking, tab order, radio groups and the two closing
 * buttons. The getters and setters go through that map, so they find nothing until Build has run.
 * The canvas class lets a dialog paint a control through a CDC, which it sets up anew for each
 * paint event.
 */
#include "DialogBuilder.h"

#include "platform/FontSubstitution.h"
#include "view/QtPainterBackend.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

DialogCanvas::DialogCanvas(bool framed, QWidget* parent) : QFrame(parent), m_framed(framed)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

CRect DialogCanvas::ClientRect() const
{
    return CRect(0, 0, width(), height());
}

// Background and frame go first, so the painter draws over them and may cover the frame. The CDC
// draws through a QPainter local to this call, so a painter must not keep the CDC after it
// returns.
void DialogCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (m_framed) {
        painter.setPen(Qt::black);
        // A one-pixel outline reaches one pixel past the rectangle's width and height; without the
        // adjustment the right and bottom edges would be cut off.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (!m_painter) return;
    auto device = std::make_shared<QtPainterBackend>(&painter, false, logicalDpiX(), logicalDpiY());
    CDC dc(device);
    m_painter(dc, ClientRect());
}

namespace {

constexpr const char* kUpperCaseProperty = "telvanUpperCase";

QString AsStored(const QComboBox* combo, const QString& text)
{
    return combo->property(kUpperCaseProperty).toBool() ? text.toUpper() : text;
}

// Returns null for Frame and Custom, which Build takes from the widgets provided by the dialog
// instead.
QWidget* MakeControl(const ControlTemplate& c, QWidget* parent)
{
    const QString text = QString::fromUtf8(c.text);
    switch (c.kind) {
    case ControlKind::Label: {
        auto* w = new QLabel(text, parent);
        w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return w;
    }
    case ControlKind::Edit:
        return new QLineEdit(parent);
    case ControlKind::GroupBox:
        return new QGroupBox(text, parent);
    case ControlKind::CheckBox:
        return new QCheckBox(text, parent);
    case ControlKind::Radio: {
        auto* w = new QRadioButton(text, parent);
        // Qt would otherwise make all radio buttons with the same parent exclude each other, and
        // here the dialog is the parent of them all. Build links them group by group.
        w->setAutoExclusive(false);
        return w;
    }
    case ControlKind::Button:
    case ControlKind::DefaultButton: {
        auto* w = new QPushButton(text, parent);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then
        // press whichever has the focus instead of the template's default button.
        w->setAutoDefault(false);
        w->setDefault(c.kind == ControlKind::DefaultButton);
        return w;
    }
    case ControlKind::ComboBox: {
        auto* w = new QComboBox(parent);
        w->setEditable(true);
        // Without this, pressing Enter in the field would add the typed text to the list.
        w->setInsertPolicy(QComboBox::NoInsert);
        w->setMaxVisibleItems(8);
        if (c.style & kUpperCase) {
            // the list and the field hold upper case only, however the text came
            w->setProperty(kUpperCaseProperty, true);
            QLineEdit* edit = w->lineEdit();
            // The textEdited signal comes from the user's typing and not from setText, so the
            // handler does not call itself. The cursor is put back because setText moves it to the
            // end.
            QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& t) {
                const QString upper = t.toUpper();
                if (upper == t) return;
                const int pos = edit->cursorPosition();
                edit->setText(upper);
                edit->setCursorPosition(pos);
            });
        }
        return w;
    }
    case ControlKind::Rule: {
        auto* w = new QFrame(parent);
        w->setFrameShape(QFrame::HLine);
        w->setFrameShadow(QFrame::Sunken);
        return w;
    }
    case ControlKind::Frame:
    case ControlKind::Custom:
        break;
    }
    return nullptr;
}

} // namespace

// Meant to run once per builder: the control map and the radio groups are added to, not cleared.
// The order of tmpl.controls matters, since it sets both the tab order and the membership of the
// radio groups.
void DialogBuilder::Build(QDialog& dlg, const DialogTemplate& tmpl, const std::map<int, QWidget*>& provided)
{
    QFont font(QString::fromStdString(SubstituteFace(tmpl.fontFace)));
    font.setPointSize(tmpl.fontPoints);
    dlg.setFont(font);
    dlg.setWindowTitle(QString::fromUtf8(tmpl.caption));
    const QFontMetrics fm(font);
    // Must come before the first conversion, because every rectangle is scaled by these base
    // units, measured from the dialog's own font.
    m_base = DialogBaseUnits(
        fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")),
        fm.height());
    const CRect size = DialogUnitsToPixels(0, 0, tmpl.cx, tmpl.cy, m_base);
    dlg.setFixedSize(size.Width(), size.Height());

    std::vector<QWidget*> behind;
    std::vector<QWidget*> order;
    std::vector<QAbstractButton*>* group = nullptr;
    for (const ControlTemplate& c : tmpl.controls) {
        QWidget* w = nullptr;
        if (c.kind == ControlKind::Frame || c.kind == ControlKind::Custom) {
            const auto it = provided.find(c.id);
            if (it == provided.end()) continue;
            w = it->second;
            w->setParent(&dlg);
        } else {
            w = MakeControl(c, &dlg);
        }
        if (!w) continue;
        CRect r = Pixels(c);
        // a drop-down's height in the template is that of its open list
        if (c.kind == ControlKind::ComboBox) r.bottom = r.top + w->sizeHint().height();
        if (c.kind == ControlKind::Rule) r.bottom = r.top + 2;
        w->setGeometry(r.left, r.top, r.Width(), r.Height());
        // The id -1 is shared by the static controls, so they cannot be looked up. If another id
        // occurred twice, the later control would replace the earlier one in the map.
        if (c.id != -1) m_controls[c.id] = w;
        if (c.kind == ControlKind::GroupBox || c.kind == ControlKind::Rule) behind.push_back(w);
        if (w->focusPolicy() != Qt::NoFocus) order.push_back(w);

        // a radio button joins the group its start opened; any other
        // control that starts a group closes it
        if (c.kind == ControlKind::Radio) {
            // A radio button with no open group starts one even without the flag. The pointer is
            // taken again after each emplace_back, as growing the outer vector may move the
            // groups.
            if ((c.style & kGroupStart) || !group) {
                m_radioGroups.emplace_back();
                group = &m_radioGroups.back();
            }
            group->push_back(static_cast<QAbstractButton*>(w));
        } else if (c.style & kGroupStart) {
            group = nullptr;
        }
    }
    // frames lie under the controls they surround and take no clicks
    for (QWidget* w : behind) {
        // Widgets created later lie on top, so a frame listed after its contents would cover them
        // if it were not lowered.
        w->lower();
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    for (auto& buttons : m_radioGroups) {
        for (QAbstractButton* b : buttons) {
            // The group is captured by value once all groups are complete, so each handler knows
            // every member and does not depend on the builder staying alive.
            QObject::connect(b, &QAbstractButton::clicked, b, [b, buttons] {
                // With auto-exclusion off, a click on a checked radio button unchecks it; this
                // checks it again, so a click cannot leave the group empty.
                b->setChecked(true);
                for (QAbstractButton* other : buttons)
                    if (other != b) other->setChecked(false);
            });
        }
    }
    // The literals 1 and 2 are the values of IDOK and IDCANCEL.
    if (auto* ok = Get<QPushButton>(1))
        QObject::connect(ok, &QPushButton::clicked, &dlg, [&dlg] { dlg.accept(); });
    if (auto* cancel = Get<QPushButton>(2))
        QObject::connect(cancel, &QPushButton::clicked, &dlg, [&dlg] { dlg.reject(); });
}

QWidget* DialogBuilder::Control(int id) const
{
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

CRect DialogBuilder::Pixels(const ControlTemplate& c) const
{
    return DialogUnitsToPixels(c.x, c.y, c.cx, c.cy, m_base);
}

void DialogBuilder::Enable(int id, bool on) const
{
    if (QWidget* w = Control(id)) w->setEnabled(on);
}

bool DialogBuilder::IsEnabled(int id) const
{
    const QWidget* w = Control(id);
    return w && w->isEnabled();
}

// A check set in code raises no clicked signal, so the group handler from Build does not run. To
// move a selection, the caller must also uncheck the old button.
void DialogBuilder::SetCheck(int id, bool on) const
{
    if (auto* b = Get<QAbstractButton>(id)) b->setChecked(on);
}

bool DialogBuilder::IsChecked(int id) const
{
    const auto* b = Get<QAbstractButton>(id);
    return b && b->isChecked();
}

// An unknown id gives a null widget, every cast then fails, and the result is an empty string.
QString DialogBuilder::Text(int id) const
{
    QWidget* w = Control(id);
    if (auto* e = dynamic_cast<QLineEdit*>(w)) return e->text();
    if (auto* c = dynamic_cast<QComboBox*>(w)) return c->currentText();
    if (auto* b = dynamic_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = dynamic_cast<QLabel*>(w)) return l->text();
    return {};
}

// Acts on edits and combo boxes only; for labels, buttons and unknown ids it does nothing.
void DialogBuilder::SetText(int id, const QString& text) const
{
    QWidget* w = Control(id);
    if (auto* e = dynamic_cast<QLineEdit*>(w)) {
        e->setText(text);
    } else if (auto* c = dynamic_cast<QComboBox*>(w)) {
        // the text is chosen in the list when it is there, else written in
        const QString stored = AsStored(c, text);
        // MatchFixedString ignores case, so "gr" selects an entry "Gr"; the field is then set to
        // the text as given, not to the entry's spelling.
        const int i = c->findText(stored, Qt::MatchFixedString);
        if (i >= 0) c->setCurrentIndex(i);
        c->setEditText(stored);
    }
}

void DialogBuilder::AddSorted(QComboBox* combo, const QString& text)
{
    if (!combo) return;
    const QString stored = AsStored(combo, text);
    int i = 0;
    // Equal texts are passed over, so a duplicate is kept and goes after the first: "b" added to
    // "A", "B", "C" lands at index 2. The list must already be in this order.
    while (i < combo->count() && QString::compare(combo->itemText(i), stored, Qt::CaseInsensitive) <= 0)
        ++i;
    combo->insertItem(i, stored);
}
