/*
 * Paints the current brush as a swatch and lets the user replace it through a modal popup. A left
 * release inside the widget builds the popup, which offers one checkable button per choice for the
 * loaded symbol set, plus two colour buttons. Each choice button carries a finished brush in the
 * current colours, so a click only copies it into m_brush, repaints and closes. A colour button
 * keeps the fill and swaps one of its two colours. The popup is built afresh for each click, so
 * its ticks and colours follow m_brush.
 */
#include "CFillStyleWnd.h"

#include "HostLanguage.h"
#include "PickerDrawing.h"
#include "WidgetDC.h"

#include <QColorDialog>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr int kColumns = 8;
constexpr int kSwatch = 28;

QString Text(const char* chinese, const char* english)
{
    return QString::fromUtf8(HostUsesEnglish() ? english : chinese);
}

QIcon BrushIcon(const CWBrush& brush)
{
    return QIcon(
        PixmapWithDC(kSwatch, kSwatch, [&](CDC& dc, const CRect& r) { DrawFillSample(&dc, r, brush); }));
}

// Choices that are neither empty, solid nor hatched go by their symbol name, which is not
// translated.
QString ChoiceName(const FillChoice& c)
{
    switch (c.style) {
    case CWBrush::Style::Null:
        return Text("无填充", "None");
    case CWBrush::Style::Solid:
        return Text("实心", "Solid");
    case CWBrush::Style::Hatch:
        return Text("阴影线 %1", "Hatch %1").arg(c.hatch);
    default:
        return QString::fromStdString(c.symbol);
    }
}

// Compares only what the style uses and ignores colours: a red solid brush still ticks the solid
// choice, while two hatches match only with equal hatch numbers.
bool SameChoice(const CWBrush& b, const FillChoice& c)
{
    if (b.GetStyle() != c.style) return false;
    if (c.style == CWBrush::Style::Hatch) return b.GetHatch() == c.hatch;
    if (c.style == CWBrush::Style::Symbol) return b.GetSymbolName() == c.symbol;
    return true;
}

} // namespace

CFillStyleWnd::CFillStyleWnd(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setToolTip(Text("填充图案", "Fill pattern"));
}

bool CFillStyleWnd::LoadCustomizeSymbols(const char* set)
{
    // On null or a failed load m_set keeps its old value, so the grid goes on offering the
    // previous set.
    if (!set || !CWBrush::LoadCustomizeSymbols(set)) return false;
    m_set = set;
    return true;
}

void CFillStyleWnd::paintEvent(QPaintEvent*)
{
    PaintWidgetWithDC(this, [&](CDC& dc, const CRect& r) { DrawFillSample(&dc, r, m_brush); });
}

QDialog* CFillStyleWnd::BuildChooser(QWidget* parent)
{
    auto* popup = new QDialog(parent, Qt::Popup);
    popup->setObjectName(QStringLiteral("fillChooser"));
    auto* column = new QVBoxLayout(popup);
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    column->addLayout(grid);

    const COLORREF fore = m_brush.GetForeColor();
    const COLORREF back = m_brush.GetBackColor();
    const std::vector<FillChoice> choices = FillChoices(m_set.c_str());
    for (size_t i = 0; i < choices.size(); ++i) {
        const FillChoice choice = choices[i];
        const CWBrush brush = BrushForChoice(choice, m_set.c_str(), fore, back);
        auto* b = new QToolButton(popup);
        // a sample the eye can read; the choice keeps the picker's colours
        b->setIcon(BrushIcon(SwatchBrush(brush)));
        b->setIconSize(QSize(kSwatch, kSwatch));
        b->setToolTip(ChoiceName(choice));
        b->setCheckable(true);
        b->setChecked(SameChoice(m_brush, choice));
        b->setObjectName(QStringLiteral("choice%1").arg(i));
        // The brush is captured by value because the click comes after this loop pass has ended.
        connect(b, &QToolButton::clicked, popup, [this, popup, brush] {
            m_brush = brush;
            update();
            popup->accept();
        });
        // Fills row by row: with eight columns, choice 10 lands in row 1, column 2.
        grid->addWidget(b, static_cast<int>(i) / kColumns, static_cast<int>(i) % kColumns);
    }

    auto* colours = new QHBoxLayout;
    column->addLayout(colours);
    const auto colourButton = [&](const QString& text, const char* name, bool foreground) {
        auto* b = new QPushButton(text, popup);
        b->setObjectName(QString::fromLatin1(name));
        // This handler runs after BuildChooser has returned, so it copies what it needs; the
        // enclosing lambda may capture by reference because it is called only below.
        connect(b, &QPushButton::clicked, popup, [this, popup, foreground] {
            const COLORREF now = foreground ? m_brush.GetForeColor() : m_brush.GetBackColor();
            const QColor c = QColorDialog::getColor(ToQColor(now), popup);
            // A cancelled colour dialog returns an invalid colour; the brush stays as it was and
            // the popup stays open.
            if (!c.isValid()) return;
            m_brush = foreground ? WithColors(m_brush, ToColorRef(c), m_brush.GetBackColor())
                                 : WithColors(m_brush, m_brush.GetForeColor(), ToColorRef(c));
            update();
            popup->accept();
        });
        colours->addWidget(b);
    };
    colourButton(Text("前景色...", "Foreground..."), "foreground", true);
    colourButton(Text("背景色...", "Background..."), "background", false);
    return popup;
}

void CFillStyleWnd::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the widget does nothing, so a press can be abandoned by dragging off.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
    std::unique_ptr<QDialog> popup(BuildChooser(this));
    // A popup is placed in screen coordinates, hence the mapping of the swatch's lower left
    // corner.
    popup->move(mapToGlobal(QPoint(0, height())));
    popup->exec();
}
