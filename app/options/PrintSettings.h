#pragma once
/// @file PrintSettings.h
/// How a plot is put on paper: its depth ratio, the paper, the heading,
/// the overlap of pages and the resolution of an image. The command line, the export, the print
/// dialog and the print preview all fill one of these.

#include <QPageSize>
#include <QString>

enum class Paper { Continuous, A4, Letter, Legal, A3 };
enum class PaperOrientation { Portrait, Landscape };
/// Whether the log heading is drawn; Default leaves it to the output (full
/// for PDF, SVG and print, none for PNG).
enum class HeadingChoice { Default, Full, None };

/// The pixel density of an image when none is asked for, and the bounds of
/// --dpi.
inline constexpr int kDefaultDpi = 96;
inline constexpr int kMaxDpi = 2400;

struct PrintSettings {
    double ratio = 0; ///< N of 1:N; 0 keeps the plot's own scale
    Paper paper = Paper::Continuous;
    PaperOrientation orientation = PaperOrientation::Portrait;
    HeadingChoice heading = HeadingChoice::Default;
    int dpi = kDefaultDpi; ///< PNG only: its pixels per inch and its pHYs tag
    /// Pages only: the depth (or time), in the log's index unit, that each
    /// page repeats at its top from the foot of the page before.
    double overlap = 0;
    /// The user gave the orientation: a plot too wide for it keeps it (and
    /// is warned of) rather than being turned (see PaperChoice).
    bool orientationGiven = false;
};

/// The names as typed: "A4", "Letter", "Legal", "A3", "continuous" (in any
/// case); false for another name.
bool ParsePaper(const QString& text, Paper& paper);
QString PaperName(Paper paper);
/// The page size of a paper; A4 for continuous, which has none.
QPageSize::PageSizeId PageSizeIdOf(Paper paper);
bool ParseOrientation(const QString& text, PaperOrientation& orientation);
bool ParseHeading(const QString& text, HeadingChoice& heading);
/// A whole number from 1 to kMaxDpi.
bool ParseDpi(const QString& text, int& dpi);
/// The most overlap a page may repeat, in index units.
inline constexpr double kMaxOverlap = 100000;
/// An overlap as typed: a number from 0 to kMaxOverlap.
bool ParseOverlap(const QString& text, double& overlap);

/// A ratio as typed in a dialog: "1:N", or N alone; false for anything
/// that is not a positive N.
bool ParseRatioEntry(const QString& text, double& n);
/// "1:200", or "plot's own scale" for 0.
QString RatioChoiceText(double n);

/// The paper names offered, in order, continuous last.
inline constexpr Paper kPapers[] = {Paper::A4, Paper::Letter, Paper::Legal, Paper::A3, Paper::Continuous};
/// The ratios the menus offer.
inline constexpr double kCommonRatios[] = {200, 240, 500, 600, 1000};
