#pragma once
/// @file ViewOpener.h
/// Opening a plot view on a document, the same way for the window and for
/// headless rendering. The view is reached only through the host view's
/// interface and the view registry.

#include "CommandLine.h"

#include <QString>

#include <memory>

class CVornView;
class WellDocument;

/// The registered name of the plot view class.
inline constexpr const char* kPlotViewClass = "CTelvanView";

/// The host's zoom commands.
inline constexpr unsigned kCmdZoomActual = 44123;
inline constexpr unsigned kCmdZoomIn = 44124;
inline constexpr unsigned kCmdZoomOut = 44125;

/// A new plot view opened on the document's well log; null with the cause
/// when the class is not registered or the view refuses the log.
std::unique_ptr<CVornView> OpenPlotView(WellDocument& doc, QString& error);

/// Brings the view from 100 percent to zoom (a multiple of 10 from 10 to
/// 800) by sending the zoom commands, as the menus would.
bool ApplyZoom(CVornView& view, int zoom, QString& error);

/// The scale of the options (--scale, or the one --height asks for) on the
/// view's plot; nothing when neither is given.
bool ApplyScale(CVornView& view, const Options& options, QString& error);

/// The layout of the options: with auto, tracks built from the log's curves
/// replace those the view opened with.
bool ApplyLayout(CVornView& view, const Options& options, QString& error);

/// The depth window, the scale, the layout and the zoom of the options, in
/// that order.
bool ApplyViewOptions(CVornView& view, const Options& options, QString& error);

/// The view's name as text.
QString ViewName(CVornView& view);
