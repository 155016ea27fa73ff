#pragma once
/// @file CommandLine.h

#include "app/options/PrintSettings.h"

#include <QString>
#include <QStringList>

enum class Command { View, Render, Info, TemplateConvert, TemplateShow };

enum class OutputFormat { Png, Svg, Pdf };

/// The tracks shown: those the plot view opens with, or a layout the
/// program builds from the log's curves.
enum class Layout { None, Auto };

/// The stored form 'template convert' writes: the one the output's extension
/// names (.xml; .tplt or .plt for binary), otherwise the form the input is not in.
enum class PlotForm { Other, Binary, Xml };

/// The largest --height, in logical units.
inline constexpr int kMaxPlotHeight = 1000000;
/// The tallest PNG, in pixels: a taller log is written as PDF or SVG.
inline constexpr int kMaxImageHeight = 32767;

/// What the user asked for, with every value checked.
struct Options {
    Command command = Command::View;
    QString input;  ///< the well log; for the template commands the plot file read
    QString output; ///< render and template convert
    OutputFormat format = OutputFormat::Png;
    int zoom = 100; ///< percent, a multiple of 10 from 10 to 800
    bool hasDepthWindow = false;
    double start = 0;
    double end = 0;
    Layout layout = Layout::None;
    /// render only, one or neither: depth units per 1000 logical units, or
    /// the height in logical units the depth window is fitted to
    double scale = 0;
    int height = 0;
    /// the paper ratio (view and render; not with --scale or --height), and
    /// for render the paper, orientation, heading and PNG resolution
    PrintSettings print;
    /// view and render: a plot or template file read into the view once it opens
    QString templatePath;
    PlotForm plotForm = PlotForm::Other; ///< template convert
};

/// The outcome of reading the arguments. Usage errors (unknown command or
/// option, a bad value) exit with 2 and show the usage; errors about a named
/// file, such as an output format that cannot be told, exit with 1.
struct ParseResult {
    enum class Status { Run, Help, Version, UsageError, FileError };
    Status status = Status::UsageError;
    Options options;
    QString message; ///< the cause, without the program's prefix
};

/// Reads the program's arguments; args[0] is the program itself.
ParseResult ParseCommandLine(const QStringList& args);

/// The synopsis shown with a usage error.
QString UsageText();
/// The full help of every command.
QString HelpText();
QString VersionText();

/// The format named as --format or a file's extension names it, in any case;
/// false for a name that is none of png, svg and pdf.
bool FormatFromName(const QString& name, OutputFormat& format);
/// The form 'template convert' writes to a file of this name.
PlotForm PlotFormForOutput(const QString& path);
/// The command as the user types it ("template convert").
QString CommandName(Command command);
