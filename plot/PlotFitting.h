#pragma once
/// @file PlotFitting.h
/// What makes a plot fit the log it shows: the axis the log is indexed by,
/// and depth grids whose lines are far enough apart to read at the plot's
/// scale.

#include <string>

class CWellLog;
class CxLogDrawMgr;

/// Pixels (logical units at zoom 100) between numbered depth lines, and the
/// least between any two lines of a grid.
inline constexpr double kNumberedGridMin = 40.0;
inline constexpr double kNumberedGridMax = 120.0;
inline constexpr double kMinorGridMin = 4.0;
/// The least room between numbered lines of a template before their
/// numbers overprint: about two lines of the depth track's numbers.
inline constexpr double kNumberedOverprint = 16.0;
/// The most room between numbered lines before a reader loses the depth:
/// twice the widest the grids are chosen at, two and a half inches at 96
/// units to the inch, so that every screenful and every printed page
/// carries several numbers.
inline constexpr double kNumberedSparse = 2 * kNumberedGridMax;

/// The smallest 1, 2 or 5 x 10^n at or above x; x must be positive.
double NiceStepAtLeast(double x);

/// The title of a depth track for the log's index: its mnemonic with its
/// unit, "DEPT (M)"; "DEPTH" or "TIME" when the file named none.
std::string IndexTitle(const CWellLog& log);

/// A log indexed by time is drawn by time: the manager is put in time mode,
/// its first depth track titled and numbered for time, its window set to the
/// log's time range and its scale to one that fits the log in about a
/// thousand units of height. A log indexed by depth leaves the manager as
/// it is. True when something changed.
bool MatchPlotToIndex(CxLogDrawMgr& mgr);

/// The scale the plot of a time log opens at: the log's span in about a
/// thousand units of height, rounded up to 1, 2 or 5 x 10^n.
float TimeScaleFor(double span);

/// Whether the manager's grids read at its scale: numbered lines (the third
/// step) at least kNumberedOverprint and at most kNumberedSparse apart, one of them in a window at least
/// a step long, and every grid that a track draws (and the depth track's
/// ticks of the middle step) at least kMinorGridMin apart.
bool DepthGridsFit(const CxLogDrawMgr& mgr);

/// Chooses the three depth steps for the manager's scale: numbered lines
/// kNumberedGridMin to kNumberedGridMax apart, the finer two dividing them
/// and no closer than kMinorGridMin; every track draws the lines of the
/// numbered and middle steps, and the finest when it is far enough apart.
void ChooseDepthGrids(CxLogDrawMgr& mgr);

/// ChooseDepthGrids for a manager whose grids do not fit (DepthGridsFit);
/// one that fits keeps them. True, with a remark naming the old and new
/// steps, when the steps were changed.
bool FitDepthGrids(CxLogDrawMgr& mgr, std::string* remark);
