#pragma once
/// @file PaperChoice.h
/// The sheet a plot is put on so that its lettering can still be read. A
/// plot wider than its paper is drawn smaller, lettering and all; below
/// kMinLetteringPoints nobody reads depth numbers or scale ends, so a plot
/// that would shrink that far goes on the paper turned, then on a larger
/// sheet of the same family: A4 to A3, Letter to Legal (turned, Legal is the
/// wider of the two; the program offers no larger US sheet). An orientation
/// the user gave is kept; only the sheet grows. Where nothing keeps the
/// lettering readable, the widest sheet tried is taken and a remark says so.

#include "app/options/PrintSettings.h"

#include <QString>

/// The least height of lettering on paper, in points.
inline constexpr double kMinLetteringPoints = 6.0;
/// The margin a paged output keeps on every side of its paper, in millimetres.
inline constexpr double kPaperMarginMm = 10.0;

/// The paper's width across, in millimetres, margins included.
double PaperWidthMm(Paper paper, PaperOrientation orientation);

struct PaperChoice {
    Paper paper = Paper::A4;
    PaperOrientation orientation = PaperOrientation::Portrait;
    double scale = 1;          ///< the drawing's size on the paper; 1 when it fits
    double smallestPoints = 0; ///< the smallest lettering at that scale
    bool changed = false;      ///< another paper or orientation than asked
    bool readable = true;      ///< the lettering keeps kMinLetteringPoints (or its own size)
    /// One line on what was chosen and why; empty when the paper was kept
    /// and the lettering reads.
    QString remark;
};

/// The scale at which a plot plotWidth logical units (96 to the inch) wide
/// fits a paper printableMm across: at most 1.
double FitScale(double plotWidth, double printableMm);

/// The paper for a plot plotWidth logical units wide whose smallest
/// lettering is smallestText logical units high (0: unknown, taken as the
/// plot's usual 10), from the paper and orientation asked. A continuous
/// output has no paper and is given back as asked.
PaperChoice ChoosePaper(double plotWidth, int smallestText, const PrintSettings& asked);
/// The same plot on the paper and orientation asked, which are kept (one
/// the user picked in a printer's dialog): a remark only when the
/// lettering is too small, naming a sheet that would print it larger.
PaperChoice KeepPaper(double plotWidth, int smallestText, const PrintSettings& asked);
