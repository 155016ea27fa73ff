/*
 * Edits a colour map in a modal dialog, by mouse on a bar of pegs or by buttons and presets. The
 * dialog owns the working map and the selected peg index, with -1 for none; the bar keeps only
 * whether a drag is running and turns mouse positions into calls on the dialog. Edits that go
 * through end in Changed, which brings the buttons and the bar back in step with the map.
 * SetColorMap comes before DoModal, and the edited map is in m_map afterwards.
 */
#include "CDColorMap.h"

#include "HostLanguage.h"
#include "PickerDrawing.h"
#include "WidgetDC.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kMargin = 6; // room for the end marks
constexpr int kMarks = 10; // rows of marks under the bar

QString Text(const char* chinese, const char* english)
{
    return QString::fromUtf8(HostUsesEnglish() ? english : chinese);
}

int MouseX(const QMouseEvent& e)
{
    return e.position().toPoint().x();
}

} // namespace

PegBar::PegBar(CDColorMap& owner) : QWidget(&owner), m_owner(owner)
{
    setMinimumSize(320, 56);
    setObjectName(QStringLiteral("pegBar"));
}

// Painting and hit testing both use this, so a click finds the peg where it was drawn. At 320 by
// 56 the bar is x 6 to 314, y 2 to 46.
CRect PegBar::BarRect() const
{
    return CRect(kMargin, 2, width() - kMargin, height() - kMarks);
}

void PegBar::paintEvent(QPaintEvent*)
{
    PaintWidgetWithDC(this, [&](CDC& dc, const CRect& all) {
        dc.FillSolidRect(&all, 0xFFFFFF);
        const CRect bar = BarRect();
        DrawColorMapBar(&dc, bar, m_owner.m_map);
        DrawPegMarks(&dc, bar, m_owner.m_map, m_owner.m_selected);
    });
}

void PegBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const int peg = PegAt(m_owner.m_map, BarRect(), MouseX(*event));
    m_owner.Select(peg);
    // A press away from the pegs clears the selection and starts no drag.
    m_dragging = peg >= 0;
}

void PegBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) return;
    m_owner.MoveSelected(PegPositionAt(BarRect(), MouseX(*event)));
}

void PegBar::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
}

// Qt sends this after the first click's press and release, so m_dragging is already false when the
// colour dialog opens.
void PegBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const int peg = PegAt(m_owner.m_map, BarRect(), MouseX(*event));
    if (peg >= 0) {
        m_owner.Select(peg);
        m_owner.RecolourSelected();
    } else {
        m_owner.AddAt(PegPositionAt(BarRect(), MouseX(*event)));
    }
}

CDColorMap::CDColorMap(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Text("色带", "Colour Map"));
    auto* column = new QVBoxLayout(this);

    auto* presetRow = new QHBoxLayout;
    presetRow->addWidget(new QLabel(Text("预设", "Preset"), this));
    m_presets = new QComboBox(this);
    m_presets->setObjectName(QStringLiteral("presets"));
    for (int i = 0; i < CColorMap::PresetCount; ++i)
        m_presets->addItem(QString::fromUtf8(CColorMap::PresetName(i)), i);
    m_presets->setCurrentIndex(-1);
    // activated fires for a user's choice, not for setCurrentIndex. Items are added in preset
    // order, so the index is the preset number.
    connect(m_presets, &QComboBox::activated, this, [this](int index) { ApplyPreset(index); });
    presetRow->addWidget(m_presets, 1);
    column->addLayout(presetRow);

    m_bar = new PegBar(*this);
    column->addWidget(m_bar);

    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(Text("添加", "Add"), this);
    add->setObjectName(QStringLiteral("add"));
    m_remove = new QPushButton(Text("删除", "Remove"), this);
    m_remove->setObjectName(QStringLiteral("remove"));
    m_colour = new QPushButton(Text("颜色...", "Colour..."), this);
    m_colour->setObjectName(QStringLiteral("colour"));
    for (QPushButton* b : {add, m_remove, m_colour}) {
        // Keeps Enter from pressing one of the editing buttons.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    column->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, [this] {
        // between the selected peg and the next, or in the middle
        const auto& pegs = m_map.Pegs();
        // With the selected peg at 0.2 and the next at 0.6 the new one goes to 0.4. With no
        // selection, or the last peg selected, it goes to 0.5.
        float pos = 0.5f;
        if (m_selected >= 0 && m_selected + 1 < static_cast<int>(pegs.size()))
            pos =
                (pegs[static_cast<size_t>(m_selected)].pos + pegs[static_cast<size_t>(m_selected) + 1].pos) /
                2;
        AddAt(pos);
    });
    connect(m_remove, &QPushButton::clicked, this, [this] { RemoveSelected(); });
    connect(m_colour, &QPushButton::clicked, this, [this] { RecolourSelected(); });

    auto* box = new QDialogButtonBox(this);
    QPushButton* ok = box->addButton(Text("确定", "OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ok"));
    QPushButton* cancel = box->addButton(Text("取消", "Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(box);
    Changed();
}

CDColorMap::~CDColorMap() = default;

// The selection is dropped because its index referred to the previous map's pegs.
void CDColorMap::SetColorMap(const CColorMap& map)
{
    m_map = map;
    m_selected = -1;
    Changed();
}

// Returns 1 for OK and 2 for any other way of closing. Edits stay in m_map either way, so the
// caller needs the result to decide whether to take them.
int CDColorMap::DoModal()
{
    return exec() == QDialog::Accepted ? 1 : 2;
}

void CDColorMap::Select(int peg)
{
    m_selected = peg >= 0 && peg < static_cast<int>(m_map.Pegs().size()) ? peg : -1;
    Changed();
}

void CDColorMap::AddAt(float pos)
{
    m_selected = AddPeg(m_map, pos);
    Changed();
}

void CDColorMap::RemoveSelected()
{
    // If RemovePeg refuses, the peg is still there and stays selected.
    if (RemovePeg(m_map, m_selected)) m_selected = -1;
    Changed();
}

void CDColorMap::MoveSelected(float pos)
{
    if (m_selected < 0) return;
    // The index is taken afresh from MovePeg, so the next mouse move of a drag acts on the peg it
    // returned.
    m_selected = MovePeg(m_map, m_selected, pos);
    Changed();
}

void CDColorMap::RecolourSelected()
{
    if (m_selected < 0) return;
    const QColor now = ToQColor(m_map.Pegs()[static_cast<size_t>(m_selected)].color);
    const QColor c = QColorDialog::getColor(now, this, Text("节点颜色", "Peg Colour"));
    // Cancelling the colour dialog gives an invalid colour, and the peg keeps its own.
    if (!c.isValid()) return;
    SetPegColor(m_map, m_selected, ToColorRef(c));
    Changed();
}

void CDColorMap::ApplyPreset(int preset)
{
    m_map.InitPegs(preset);
    m_selected = -1;
    Changed();
}

void CDColorMap::Changed()
{
    const bool one = m_selected >= 0;
    // Remove needs a selected peg and at least one other, so the button cannot empty the map.
    if (m_remove) m_remove->setEnabled(one && m_map.Pegs().size() > 1);
    if (m_colour) m_colour->setEnabled(one);
    if (m_bar) m_bar->update();
}
