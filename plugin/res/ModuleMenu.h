#pragma once
/// @file ModuleMenu.h
/// The module's own commands and its context menu. Hosts may put the
/// commands in their menus too: the view answers them by these numbers.

#include "platform/CString.h"

#include <vector>

/// The context menu's resource number.
inline constexpr unsigned IDR_WELLLOG_MENU = 13500;

inline constexpr unsigned ID_TVN_SAVE_TEMPLATE = 43500;
inline constexpr unsigned ID_TVN_SAVE_TEMPLATE_PROJECT = 43501;
inline constexpr unsigned ID_TVN_NEW_TRACK = 43502;
inline constexpr unsigned ID_TVN_DELETE_TRACK = 43503;
inline constexpr unsigned ID_TVN_NEW_CURVE = 43504;
inline constexpr unsigned ID_TVN_NEW_DEPTH = 43505;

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
