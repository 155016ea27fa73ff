#pragma once
/// @file ModuleMenu.h
/// The module's context menu. Its commands' numbers are in
/// view/HostCommands.h, as hosts put them in their menus too.

#include "platform/CString.h"
#include "view/HostCommands.h"

#include <vector>

/// The context menu's resource number.
inline constexpr unsigned IDR_WELLLOG_MENU = 13500;
/// The context menu of a curve set: what a set of curves without tracks
/// supports of the plot's menu, and its member's properties.
inline constexpr unsigned IDR_CURVESET_MENU = 13501;

/// One item of a menu resource: a command and its text, or a separator
/// (command 0).
struct ModuleMenuItem {
    unsigned id = 0;
    CString text;
};

/// The items of popup 0 of a menu resource, texts in the current language;
/// empty for an unknown resource.
std::vector<ModuleMenuItem> LoadModuleMenu(unsigned resource);
/// The title of popup 0 of a menu resource.
CString ModuleMenuTitle(unsigned resource);
