#pragma once
/// @file TextSizeMenu.h

#include <QCoreApplication>

#include <functional>
#include <vector>

class CVornView;
class QAction;
class QActionGroup;
class QMenu;

/// View › Text Size: a few sizes of the plot's text on screen, apart from
/// the zoom. The choice is the window's for the session: it reaches each
/// view the window shows, and never a stored plot, a template, a render, a
/// print or an export.
class TextSizeMenu {
    Q_DECLARE_TR_FUNCTIONS(TextSizeMenu)

public:
    /// The sizes offered, in percent of the zoom's text.
    static const std::vector<int>& Sizes();

    /// Adds the submenu to menu; view gives the view shown now, or null.
    TextSizeMenu(QMenu* menu, std::function<CVornView*()> view);

    /// The size chosen, in percent.
    int Percent() const { return m_percent; }
    /// Chooses a size (one of Sizes()) and gives it to the view shown.
    void Choose(int percent);
    /// Gives the chosen size to a view the window has just opened.
    void ApplyTo(CVornView* view) const;

private:
    std::function<CVornView*()> m_view;
    QActionGroup* m_group = nullptr;
    std::vector<QAction*> m_items;
    int m_percent = 100;
};
