/*
 * Shows a sample text in the chosen font and colour and edits both through a small menu. A left
 * release inside the widget opens the menu, whose actions run ChooseFont or ChooseColor. Each of
 * these writes its field only after its dialog is accepted, then goes through Changed, which
 * schedules a repaint and notifies the listener.
 */
#include "CFontStyleWnd.h"

#include "FontConvert.h"
#include "HostLanguage.h"
#include "PickerDrawing.h"
#include "WidgetDC.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QMenu>
#include <QMouseEvent>

#include <memory>

namespace {
QString Text(const char* chinese, const char* english)
{
    return QString::fromUtf8(HostUsesEnglish() ? english : chinese);
}
} // namespace

CFontStyleWnd::CFontStyleWnd(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setToolTip(Text("字体和颜色", "Font and colour"));
}

void CFontStyleWnd::SetSampleText(const char* text)
{
    // Null is stored as an empty text. Setting the sample repaints but does not call the listener.
    m_strSample = text ? text : "";
    update();
}

void CFontStyleWnd::Changed()
{
    update();
    // The listener is optional, and calling an empty std::function would throw.
    if (m_changed) m_changed();
}

void CFontStyleWnd::paintEvent(QPaintEvent*)
{
    PaintWidgetWithDC(this,
                      [&](CDC& dc, const CRect& r) { DrawFontSample(&dc, r, m_lf, m_clr, m_strSample); });
}

bool CFontStyleWnd::ChooseFont()
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, LogFontToQFont(m_lf), this, Text("字体", "Font"));
    // On cancel the record is left untouched and no change is reported.
    if (!ok) return false;
    QFontToLogFont(chosen, m_lf);
    Changed();
    return true;
}

bool CFontStyleWnd::ChooseColor()
{
    const QColor c = QColorDialog::getColor(ToQColor(m_clr), this, Text("文字颜色", "Text Colour"));
    if (!c.isValid()) return false;
    m_clr = ToColorRef(c);
    Changed();
    return true;
}

QMenu* CFontStyleWnd::BuildMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    QAction* font = menu->addAction(Text("字体...", "Font..."));
    font->setData(QStringLiteral("font"));
    connect(font, &QAction::triggered, this, [this] { ChooseFont(); });
    QAction* colour = menu->addAction(Text("颜色...", "Colour..."));
    colour->setData(QStringLiteral("colour"));
    connect(colour, &QAction::triggered, this, [this] { ChooseColor(); });
    return menu;
}

void CFontStyleWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
    // The menu is needed only while exec runs; the pointer then deletes it with its actions,
    // although it also has a parent.
    std::unique_ptr<QMenu> menu(BuildMenu(this));
    menu->exec(mapToGlobal(QPoint(0, height())));
}
