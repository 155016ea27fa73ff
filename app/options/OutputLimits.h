#pragma once
/// @file OutputLimits.h
/// The sizes past which the program refuses to draw: the command line checks
/// them when it reads the options, and the outputs when they measure a plot.

#include <QtGlobal>

/// The largest --height, in logical units.
inline constexpr int kMaxPlotHeight = 1000000;
/// The tallest PNG, in pixels: a taller log is written as PDF or SVG.
inline constexpr int kMaxImageHeight = 32767;

/// The longest side of a plot drawn in any format, in pixels at 96 to the
/// inch (some 177 m): longer, and the PDF's 600 dpi would leave the range of
/// a device coordinate.
inline constexpr int kMaxPlotSide = 1 << 24;
/// The largest image the PNG path makes, in pixels.
inline constexpr qint64 kMaxImagePixels = qint64(1) << 27;
inline constexpr int kMaxImageSide = kMaxImageHeight;
