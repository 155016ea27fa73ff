#pragma once
/// @file DepthRatio.h
/// Depth scales as the field writes them, 1:N, and the plot's stored scale.
///
/// The plot keeps its depth scale as depth units per 1000 logical units of
/// height, and the view puts 96 logical units to the inch at 100 percent.
/// A paper ratio 1:N says that one unit of paper length stands for N units
/// of depth in the same unit, so in metres 1 m of log is 1000 / N mm of
/// paper, in feet 1:240 is 5 in per 100 ft, and in tenths of an inch 1:200
/// is 2000 units to the inch.

#include "host/welllog/DepthUnit.h"

#include <string>

/// The unit a ratio measures a log's depth in: the one its LAS index unit
/// names, or the metre when the table knows none (which RatioApplies says).
DepthUnit RatioUnitOf(const std::string& lasUnit);
/// The unit as a page writes it: its symbol ("m", "ft", "0.1 in"); the LAS
/// unit itself when the table knows none.
std::string DepthUnitText(const std::string& lasUnit);

/// The largest N of a ratio 1:N: beyond it a page shows more than a
/// kilometre per millimetre, which no one files.
inline constexpr double kMaxRatio = 1e7;

/// Reads "1:N" with N a positive number up to kMaxRatio (1:200, 1:240,
/// 1:1000, 1:2.5); false for anything else, "200" and "1:0" included.
bool ParseRatio(const std::string& text, double& n);
/// "1:200"; decimals only where N has them.
std::string RatioText(double n);

/// Depth units that one inch of paper shows at 1:N.
double DepthPerInch(double n, const DepthUnit& unit);

/// The stored scale (depth units per 1000 logical units) that puts 1:N on
/// paper when a logical unit is magnification / 96 of an inch there (the
/// zoom, and any narrowing to the page, times 1 at 100 percent).
double StoredScaleForRatio(double n, const DepthUnit& unit, double magnification = 1.0);
/// The ratio N that a stored scale gives at 100 percent.
double RatioForStoredScale(double scale, const DepthUnit& unit);
