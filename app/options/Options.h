#pragma once
/// @file Options.h
/// What the user asks the program for, with every value checked: the command
/// line fills it in, and opening a view, rendering and the window act on it.

#include "OutputLimits.h"
#include "PrintSettings.h"

#include <QString>

enum class Command { View, Render, Info, TemplateConvert, TemplateShow, Layout };

enum class OutputFormat { Png, Svg, Pdf };

/// The tracks shown: those the plot view opens with, or a layout the
/// program builds from the log's curves.
enum class Layout { None, Auto };

/// The stored form 'template convert' and 'layout' write: the one --format
/// or else the output's extension names (.xml; .tplt or .plt for binary),
/// otherwise, for a conversion, the form the input is not in.
enum class PlotForm { Other, Binary, Xml };

/// What the user asked for, with every value checked.
struct Options {
    Command command = Command::View;
    QString input;  ///< the well log; for the template commands the plot file read
    QString output; ///< render, template convert and layout
    OutputFormat format = OutputFormat::Png;
    int zoom = 100; ///< percent, a multiple of 10 from 10 to 800
    bool hasDepthWindow = false;
    double start = 0;
    double end = 0;
    Layout layout = Layout::None;
    /// with Layout::Auto (--layout full): every curve of the log, not only
    /// those of the main plot
    bool fullLayout = false;
    /// render only, one or neither: depth units per 1000 logical units, or
    /// the height in logical units the depth window is fitted to
    double scale = 0;
    int height = 0;
    /// the paper ratio (view and render; not with --scale or --height), and
    /// for render the paper, orientation, heading and PNG resolution
    PrintSettings print;
    /// view, render and layout: a plot or template file read into the view once it opens
    QString templatePath;
    PlotForm plotForm = PlotForm::Other; ///< template convert and layout
    /// view and render: curve headers show their column's unit between the
    /// scale ends (--units on|off); a setting of the drawing, not of the plot
    bool curveUnits = true;
    /// view, render and info: the run read of a log file that holds several
    /// (--run N), from 1; 0 reads the first
    int run = 0;
};

/// The format named as --format or a file's extension names it, in any case;
/// false for a name that is none of png, svg and pdf.
bool FormatFromName(const QString& name, OutputFormat& format);
/// Whether --units names on or off; false for any other word.
bool SwitchFromName(const QString& name, bool& on);
/// The stored form --format names for 'template convert', in any case: xml,
/// or tplt (or plt) for binary; false for any other name.
bool PlotFormFromName(const QString& name, PlotForm& form);
