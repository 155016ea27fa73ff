#pragma once
/// @file HostCommands.h
/// The numbers of the host's menu commands that a view may handle through
/// OnCmdMsg. The host sends them and the plug-in's views answer them, so
/// both take them from here.

#include "platform/WinTypes.h"

/// View › Actual Size: back to 100 percent.
inline constexpr UINT ID_VIEW_ZOOM = 44123;
/// View › Zoom In and Zoom Out: one step of 10 percent.
inline constexpr UINT ID_VIEW_ZOOMIN = 44124;
inline constexpr UINT ID_VIEW_ZOOMOUT = 44125;
/// View › Whole Log: the depth window becomes the whole of the log.
inline constexpr UINT ID_VIEW_WHOLELOG = 44126;

/// The framework's Edit › Undo and Edit › Redo.
inline constexpr UINT ID_EDIT_UNDO = 57643;
inline constexpr UINT ID_EDIT_REDO = 57644;

/// The plot view's own commands, which its context menu holds and a host
/// may put in its menus: saving the view's default template and the
/// project's, adding a track, deleting the selection, adding a curve or a
/// depth track to the selected track.
inline constexpr UINT ID_TVN_SAVE_TEMPLATE = 43500;
inline constexpr UINT ID_TVN_SAVE_TEMPLATE_PROJECT = 43501;
inline constexpr UINT ID_TVN_NEW_TRACK = 43502;
inline constexpr UINT ID_TVN_DELETE_TRACK = 43503;
inline constexpr UINT ID_TVN_NEW_CURVE = 43504;
inline constexpr UINT ID_TVN_NEW_DEPTH = 43505;
/// The properties dialog of the selection, as a double click on it opens.
inline constexpr UINT ID_TVN_PROPERTIES = 43506;
