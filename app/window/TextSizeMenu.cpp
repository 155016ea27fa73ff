/*
 * Builds a submenu of checkable sizes and remembers the one chosen. Choose stores it, checks its
 * item and hands it to the view the callback returns at that moment; ApplyTo does the last step
 * alone, for a view opened later.
 */
#include "TextSizeMenu.h"

#include "view/CVornView.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <algorithm>

namespace {

struct Size {
    int percent;
    const char* text;
};

const Size kSizes[] = {
    {80, QT_TRANSLATE_NOOP("TextSizeMenu", "&Smaller (80 %)")},
    {100, QT_TRANSLATE_NOOP("TextSizeMenu", "&Normal")},
    {125, QT_TRANSLATE_NOOP("TextSizeMenu", "&Larger (125 %)")},
    {150, QT_TRANSLATE_NOOP("TextSizeMenu", "L&argest (150 %)")},
};

} // namespace

const std::vector<int>& TextSizeMenu::Sizes()
{
    static const std::vector<int> sizes = [] {
        std::vector<int> out;
        for (const Size& s : kSizes)
            out.push_back(s.percent);
        return out;
    }();
    return sizes;
}

TextSizeMenu::TextSizeMenu(QMenu* menu, std::function<CVornView*()> view) : m_view(std::move(view))
{
    QMenu* sizes = menu->addMenu(tr("Te&xt Size"));
    m_group = new QActionGroup(sizes);
    for (const Size& s : kSizes) {
        QAction* item = sizes->addAction(tr(s.text));
        item->setCheckable(true);
        item->setChecked(s.percent == m_percent);
        m_group->addAction(item);
        const int percent = s.percent;
        // The connection captures this, so the object must stay in place for as long as the
        // submenu can be used.
        QObject::connect(item, &QAction::triggered, sizes, [this, percent] { Choose(percent); });
        m_items.push_back(item);
    }
}

void TextSizeMenu::Choose(int percent)
{
    const auto& sizes = Sizes();
    const auto at = std::find(sizes.begin(), sizes.end(), percent);
    // A percent not offered, such as 110, changes nothing.
    if (at == sizes.end()) return;
    m_percent = percent;
    // m_items follows the order of kSizes, so 125, at index 2, checks the third item. setChecked
    // does not emit triggered, so Choose is not entered again.
    m_items[static_cast<size_t>(at - sizes.begin())]->setChecked(true);
    ApplyTo(m_view ? m_view() : nullptr);
}

void TextSizeMenu::ApplyTo(CVornView* view) const
{
    if (view) view->SetTextScale(m_percent);
}
