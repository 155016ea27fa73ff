/*
 * Draws a sample line with a pen record and edits that record through a menu of styles, widths and
 * a colour dialog. Reads and writes go through m_pPen, which points either at the picker's own pen
 * or at one the caller supplied. Each menu action changes one field of the record and then calls
 * Changed, which repaints and notifies the listener. A supplied record must stay alive until
 * SetPen replaces it or the picker is gone.
 */
#include "CLineStyleWnd.h"

#include "HostLanguage.h"
#include "PickerDrawing.h"
#include "WidgetDC.h"

#include <QColorDialog>
#include <QMenu>
#include <QMouseEvent>

#include <memory>

namespace {

struct StyleName {
    int style;
    const char* chinese;
    const char* english;
};
// The rows appear in the menu in this order.
constexpr StyleName kStyles[] = {
    {PS_SOLID, "实线", "Solid"},
    {PS_DASH, "虚线", "Dash"},
    {PS_DOT, "点线", "Dot"},
    {PS_DASHDOT, "点划线", "Dash-dot"},
    {PS_DASHDOTDOT, "双点划线", "Dash-dot-dot"},
    {PS_NULL, "无", "None"},
};

QString Text(const char* chinese, const char* english)
{
    return QString::fromUtf8(HostUsesEnglish() ? english : chinese);
}

QIcon PenIcon(const SPen& pen)
{
    return QIcon(PixmapWithDC(48, 12, [&](CDC& dc, const CRect& r) { DrawLineSample(&dc, r, pen); }));
}

} // namespace

CLineStyleWnd::CLineStyleWnd(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setToolTip(Text("线型", "Line style"));
}

void CLineStyleWnd::SetPen(SPen* pen)
{
    // m_pPen is never null, so the other methods use it unchecked. The picker's own pen keeps its
    // values while another is edited.
    m_pPen = pen ? pen : &m_own;
    update();
}

void CLineStyleWnd::Changed()
{
    update();
    if (m_changed) m_changed();
}

void CLineStyleWnd::paintEvent(QPaintEvent*)
{
    const SPen pen = *m_pPen;
    PaintWidgetWithDC(this, [&](CDC& dc, const CRect& r) { DrawLineSample(&dc, r, pen); });
}

QMenu* CLineStyleWnd::BuildMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    for (const StyleName& s : kStyles) {
        // Each icon is drawn from a copy with only the style replaced, so it previews the current
        // width and colour without touching the record.
        SPen sample = *m_pPen;
        sample.style = static_cast<WORD>(s.style);
        QAction* a = menu->addAction(PenIcon(sample), Text(s.chinese, s.english));
        a->setCheckable(true);
        a->setChecked(m_pPen->style == s.style);
        a->setData(QStringLiteral("style:%1").arg(s.style));
        // The action writes to whatever m_pPen points at when it is triggered, not to the pen the
        // menu was built from.
        connect(a, &QAction::triggered, this, [this, s] {
            m_pPen->style = static_cast<WORD>(s.style);
            Changed();
        });
    }
    QMenu* widths = menu->addMenu(Text("线宽", "Width"));
    // Both ends are included, giving widths 0 to 6; a pen wider than that leaves no width ticked.
    for (int w = 0; w <= kMaxWidth; ++w) {
        SPen sample = *m_pPen;
        sample.width = static_cast<WORD>(w);
        QAction* a = widths->addAction(PenIcon(sample), QString::number(w));
        a->setCheckable(true);
        a->setChecked(m_pPen->width == w);
        a->setData(QStringLiteral("width:%1").arg(w));
        connect(a, &QAction::triggered, this, [this, w] {
            m_pPen->width = static_cast<WORD>(w);
            Changed();
        });
    }
    menu->addSeparator();
    QAction* colour = menu->addAction(Text("颜色...", "Colour..."));
    colour->setData(QStringLiteral("colour"));
    connect(colour, &QAction::triggered, this, [this] {
        const QColor c =
            QColorDialog::getColor(ToQColor(m_pPen->color), this, Text("线的颜色", "Line Colour"));
        // Cancelling the dialog gives an invalid colour, so neither the pen nor the listener is
        // touched.
        if (!c.isValid()) return;
        m_pPen->color = ToColorRef(c);
        Changed();
    });
    return menu;
}

void CLineStyleWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
    std::unique_ptr<QMenu> menu(BuildMenu(this));
    menu->exec(mapToGlobal(QPoint(0, height())));
}
