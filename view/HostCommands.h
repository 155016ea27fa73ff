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
