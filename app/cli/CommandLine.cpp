/*
 * Turns the argument list into one ParseResult that holds either the options to run with or a
 * status and message. Qt splits the words from the options, help and version are answered next,
 * and then the command decides how far the checks go: info and the template commands return first,
 * then layout, then view, while render runs to the end. The first check that fails ends the parse,
 * so the order of the checks decides which message a user with several mistakes sees. The helpers
 * that read a single value write their result only on success, which keeps the defaults in Options
 * intact.
 */
#include "CommandLine.h"

#include "host/welllog/DepthRatio.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cmath>

namespace {

using Status = ParseResult::Status;

// The options of the result stay at their defaults. Help and version requests come through here
// too, with an empty message, so a result from this function is not always an error.
ParseResult Failure(Status status, QString message)
{
    ParseResult r;
    r.status = status;
    r.message = std::move(message);
    return r;
}

// Qt words its errors as sentences; ours follow the "prog: cause" form.
QString AsCause(QString text)
{
    // Trimming comes first so that a closing full stop really is the last character. "Unknown
    // option 'foo'." becomes "unknown option 'foo'".
    text = text.trimmed();
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    // Guarded because an empty text has no first character to index.
    if (!text.isEmpty()) text[0] = text[0].toLower();
    return text;
}

// Accepts 10, 120 or 800 and refuses 125, 810 and text such as 120%. The multiple of 10 matters to
// ApplyZoom, which counts in tens from 100: for 125 it would step at 100, 110 and 120 and so go
// one step past the value asked for.
bool ParseZoom(const QString& text, int& zoom)
{
    bool ok = false;
    const int z = text.toInt(&ok);
    if (!ok || z < 10 || z > 800 || z % 10 != 0) return false;
    zoom = z;
    return true;
}

// full is the automatic layout with every curve, not only the main plot's
bool ParseLayout(const QString& text, Layout& layout, bool& full)
{
    if (text == QLatin1String("auto") || text == QLatin1String("full"))
        layout = Layout::Auto;
    else if (text == QLatin1String("none"))
        layout = Layout::None;
    else
        return false;
    // Set on every accepted name, so auto and none clear a flag left from before. An unknown name
    // has returned already and changes neither output.
    full = text == QLatin1String("full");
    return true;
}

// The tests are made on the value as a float, because a double can be positive and still vanish
// there: 1e-50 becomes 0 and is refused. The comparison is written as a negation so that a NaN,
// which compares false with everything, is refused as well.
bool ParseScale(const QString& text, double& scale)
{
    bool ok = false;
    const double s = text.toDouble(&ok);
    // the manager holds its scale as a float
    if (!ok || !(static_cast<float>(s) > 0) || !std::isfinite(static_cast<float>(s))) return false;
    scale = s;
    return true;
}

// Only the general limit is tested here. The lower one for PNG has to wait until the output format
// is known, near the end of ParseCommandLine.
bool ParseHeight(const QString& text, int& height)
{
    bool ok = false;
    const int h = text.toInt(&ok);
    if (!ok || h < 1 || h > kMaxPlotHeight) return false;
    height = h;
    return true;
}

// a log file holds a few runs; a count past this is a mistyped number
constexpr int kMaxRun = 9999;

// Runs count from 1, so 0 is refused along with negative numbers and text that is not a whole
// number.
bool ParseRun(const QString& text, int& run)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 1 || n > kMaxRun) return false;
    run = n;
    return true;
}

bool ParseDepth(const QString& text, double& value)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return false;
    value = v;
    return true;
}

// The command and the files it names; false with the cause.
bool ParseCommandWords(const QStringList& words, Command& command, QStringList& operands, QString& message)
{
    // Needs at least one word; ParseCommandLine turns an empty list away before it calls this.
    const QString& first = words[0];
    // from is the index of the first operand and wanted the exact number of operands. "template
    // convert a b" ends with both at 2 and the operands a and b; "view a" keeps both at 1.
    qsizetype from = 1;
    qsizetype wanted = 1;
    if (first == QLatin1String("view")) {
        command = Command::View;
    } else if (first == QLatin1String("render")) {
        command = Command::Render;
    } else if (first == QLatin1String("info")) {
        command = Command::Info;
    } else if (first == QLatin1String("layout")) {
        command = Command::Layout;
    } else if (first == QLatin1String("template")) {
        // The second word is read next, so a lone "template" has to be caught here.
        if (words.size() < 2) {
            message = "'template' needs convert or show";
            return false;
        }
        if (words[1] == QLatin1String("convert")) {
            command = Command::TemplateConvert;
            wanted = 2;
        } else if (words[1] == QLatin1String("show")) {
            command = Command::TemplateShow;
        } else {
            message = QString("unknown template command '%1' (use convert or show)").arg(words[1]);
            return false;
        }
        // Both template commands are two words long, so their operands start one place later than
        // those of the other commands.
        from = 2;
    } else {
        message = QString("unknown command '%1'").arg(first);
        return false;
    }

    // mid gives an empty list when from is at the end, so a command without operands falls into
    // the count check below.
    operands = words.mid(from);
    if (operands.size() < wanted) {
        // The command is already known at this point, so the message can name it in full, as in
        // 'template convert'.
        const QString name = CommandName(command);
        switch (command) {
        case Command::TemplateConvert:
            message = QString("'%1' needs an input and an output file").arg(name);
            break;
        case Command::TemplateShow:
            message = QString("'%1' needs a plot file").arg(name);
            break;
        case Command::Layout:
            message = QString("'%1' needs a well-log file and an output file (-o PLOT.xml)").arg(name);
            break;
        // Reached for view, render and info, which each take a single log file.
        default:
            message = QString("'%1' needs a well-log file").arg(name);
            break;
        }
        return false;
    }
    // Operands count from 0, so the one at index wanted is the first too many: "view a b"
    // complains about b.
    if (operands.size() > wanted) {
        message = QString("unexpected argument '%1'").arg(operands[wanted]);
        return false;
    }
    return true;
}

} // namespace

// Expects the program's name as the first argument, as QCommandLineParser::parse does, and skips
// it. Nothing is printed and the process is not ended here; the caller acts on the status.
// UsageError stands for a wrong command line, while FileError is kept for an output whose form or
// format cannot be settled.
ParseResult ParseCommandLine(const QStringList& args)
{
    QCommandLineParser parser;
    // A single dash introduces short options that may carry their value directly, so -oplot.png
    // means the same as -o plot.png. Long names need two dashes.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    // Where an option has two names the short one comes first. Messages that may concern such an
    // option take the last name, so that they say --output and not --o. The descriptions stay
    // empty because HelpText holds the text for the user.
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    const QCommandLineOption output(QStringList{"o", "output"}, QString(), "OUT");
    const QCommandLineOption format("format", QString(), "FMT");
    const QCommandLineOption zoom("zoom", QString(), "N");
    const QCommandLineOption start("start", QString(), "D");
    const QCommandLineOption end("end", QString(), "D");
    const QCommandLineOption layout("layout", QString(), "L");
    const QCommandLineOption scale("scale", QString(), "S");
    const QCommandLineOption height("height", QString(), "PX");
    const QCommandLineOption plotTemplate("template", QString(), "FILE");
    const QCommandLineOption ratio("ratio", QString(), "1:N");
    const QCommandLineOption paper("paper", QString(), "P");
    const QCommandLineOption orientation("orientation", QString(), "O");
    const QCommandLineOption heading("heading", QString(), "H");
    const QCommandLineOption dpi("dpi", QString(), "N");
    const QCommandLineOption units("units", QString(), "U");
    const QCommandLineOption overlap("overlap", QString(), "DEPTH");
    const QCommandLineOption run("run", QString(), "N");
    parser.addOptions({help, version, output, format, zoom, start, end, layout, scale, height, plotTemplate,
                       ratio, paper, orientation, heading, dpi, units, overlap, run});

    // Errors of syntax win over a request for help: an unknown option next to --help is reported
    // as a usage error.
    if (!parser.parse(args)) return Failure(Status::UsageError, AsCause(parser.errorText()));
    // Answered before the command is looked at, so that --help works alone and also after an
    // incomplete command. With both options given, help wins over version.
    if (parser.isSet(help)) return Failure(Status::Help, QString());
    if (parser.isSet(version)) return Failure(Status::Version, QString());

    const QStringList words = parser.positionalArguments();
    // Also protects ParseCommandWords, which reads the first word without a test.
    if (words.isEmpty()) return Failure(Status::UsageError, "no command given");

    ParseResult r;
    // A reference into the result, so whatever is stored in o is what the successful returns below
    // hand back.
    Options& o = r.options;
    QString message;
    QStringList operands;
    if (!ParseCommandWords(words, o.command, operands, message)) return Failure(Status::UsageError, message);
    // Every command wants at least one operand and the count has been checked, so index 0 exists.
    o.input = operands[0];

    // Read before the commands part ways, because info, layout, view and render all accept it. The
    // template commands read no log and refuse it.
    if (parser.isSet(run)) {
        if (o.command == Command::TemplateConvert || o.command == Command::TemplateShow)
            return Failure(Status::UsageError, QString("--run is not for '%1'").arg(CommandName(o.command)));
        if (!ParseRun(parser.value(run), o.run))
            return Failure(Status::UsageError, QString("--run: '%1' is not a whole number from 1 to %2")
                                                   .arg(parser.value(run))
                                                   .arg(kMaxRun));
    }

    // These commands draw nothing, so a plot option is refused instead of being silently ignored.
    // The message names the first match in the order of this list, not in the order typed.
    if (o.command == Command::Info || o.command == Command::TemplateConvert ||
        o.command == Command::TemplateShow) {
        for (const QCommandLineOption* plotOnly :
             {&output, &format, &zoom, &start, &end, &layout, &scale, &height, &plotTemplate, &ratio, &paper,
              &orientation, &heading, &dpi, &units, &overlap}) {
            // a conversion's --format names the form it writes
            if (plotOnly == &format && o.command == Command::TemplateConvert) continue;
            if (parser.isSet(*plotOnly))
                return Failure(Status::UsageError,
                               QString("--%1 is not for '%2'")
                                   .arg(plotOnly->names().constLast(), CommandName(o.command)));
        }
        // The conversion's output is its second operand, not the value of -o, which was refused
        // just above.
        if (o.command == Command::TemplateConvert) {
            o.output = operands[1];
            if (parser.isSet(format)) {
                // A form given by name wins over the extension, so an output called plot.dat can
                // still be written as XML.
                if (!PlotFormFromName(parser.value(format), o.plotForm))
                    return Failure(Status::UsageError,
                                   QString("--format: '%1' is not xml or tplt").arg(parser.value(format)));
            } else if (o.output == QLatin1String("-")) {
                // standard output has no extension to tell the form by
                return Failure(
                    Status::UsageError,
                    "'template convert IN -' writes to standard output and needs --format xml or tplt");
            } else {
                // May come out as PlotForm::Other for an unknown extension, and that is let
                // through: as the help text says, the conversion then writes the form the input is
                // not in. Layout has no such input form to go by and refuses the same case further
                // down.
                o.plotForm = PlotFormForOutput(o.output);
            }
        }
        r.status = Status::Run;
        return r;
    }

    // What decides the tracks and the written form, such as --template, --layout and --format,
    // stays allowed and is read further down.
    if (o.command == Command::Layout) {
        // the plot is written as it is laid out for the log; how it is then
        // drawn is the business of whoever reads it
        for (const QCommandLineOption* drawingOnly :
             {&zoom, &start, &end, &scale, &height, &ratio, &paper, &orientation, &heading, &dpi, &units}) {
            if (parser.isSet(*drawingOnly))
                return Failure(Status::UsageError,
                               QString("--%1 is not for 'layout'").arg(drawingOnly->names().constLast()));
        }
    }

    // From here on only layout, view and render are left. An argument like --template= counts as
    // set but has an empty value, which is why the name is tested separately.
    if (parser.isSet(plotTemplate)) {
        o.templatePath = parser.value(plotTemplate);
        if (o.templatePath.isEmpty()) return Failure(Status::UsageError, "--template needs a file name");
    }

    // The pattern of the checks that follow: the parser runs only when the option is set, so
    // without it the default in Options stands.
    if (parser.isSet(zoom) && !ParseZoom(parser.value(zoom), o.zoom))
        return Failure(
            Status::UsageError,
            QString("--zoom: '%1' is not a multiple of 10 from 10 to 800").arg(parser.value(zoom)));

    // The two flags differ exactly when one option is given without the other.
    if (parser.isSet(start) != parser.isSet(end))
        return Failure(Status::UsageError, "--start and --end go together");
    // Testing one of them is enough, since the check above has made sure that both are set or
    // neither is.
    if (parser.isSet(start)) {
        // Pairs each option with the address of the field it fills, so both ends go through the
        // same test and the message names the one that failed.
        for (const auto& [option, value] : {std::pair{&start, &o.start}, std::pair{&end, &o.end}}) {
            if (!ParseDepth(parser.value(*option), *value))
                return Failure(Status::UsageError,
                               QString("--%1: '%2' is not a finite number")
                                   .arg(option->names().constFirst(), parser.value(*option)));
        }
        // Equal depths are refused too, because a window without height shows nothing. The message
        // quotes the words as typed rather than the parsed numbers.
        if (!(o.start < o.end))
            return Failure(Status::UsageError, QString("--start (%1) must be less than --end (%2)")
                                                   .arg(parser.value(start), parser.value(end)));
        // Set only after both values have passed; ApplyViewOptions looks at this flag before it
        // uses start and end.
        o.hasDepthWindow = true;
    }

    if (parser.isSet(units) && !SwitchFromName(parser.value(units), o.curveUnits))
        return Failure(Status::UsageError,
                       QString("--units: '%1' is not on or off").arg(parser.value(units)));

    if (parser.isSet(layout) && !ParseLayout(parser.value(layout), o.layout, o.fullLayout))
        return Failure(Status::UsageError,
                       QString("--layout: '%1' is not auto, full or none").arg(parser.value(layout)));

    // Layout ends inside this block. It writes a plot file rather than a picture, so its --format
    // is read as a plot form and never reaches the png, svg and pdf names below.
    if (o.command == Command::Layout) {
        // An empty value, as in --output=, counts as no output.
        if (!parser.isSet(output) || parser.value(output).isEmpty())
            return Failure(Status::UsageError, "'layout' needs an output file (-o PLOT.xml or PLOT.tplt)");
        o.output = parser.value(output);
        if (parser.isSet(format)) {
            if (!PlotFormFromName(parser.value(format), o.plotForm))
                return Failure(Status::UsageError,
                               QString("--format: '%1' is not xml or tplt").arg(parser.value(format)));
        } else if (o.output == QLatin1String("-")) {
            return Failure(Status::UsageError,
                           "'layout FILE -o -' writes to standard output and needs --format xml or tplt");
        } else {
            // With neither a --format nor a known extension there is nothing left to choose the
            // form by, so PlotForm::Other is an error here.
            o.plotForm = PlotFormForOutput(o.output);
            if (o.plotForm == PlotForm::Other)
                return Failure(Status::FileError,
                               QString("%1: cannot tell the form from the extension (use .xml, or .tplt for "
                                       "a binary template, or --format)")
                                   .arg(o.output));
        }
        r.status = Status::Run;
        return r;
    }

    // Shared by view and render. --ratio, --scale and --height would each set the depth scale, so
    // only one may be given; the pair of --scale and --height is tested further down.
    if (parser.isSet(ratio)) {
        for (const QCommandLineOption* other : {&scale, &height}) {
            if (parser.isSet(*other))
                return Failure(
                    Status::UsageError,
                    QString("--ratio and --%1 do not go together").arg(other->names().constFirst()));
        }
        // ParseRatio takes a std::string, hence the conversion. Spaces around the value are
        // dropped for the parse, while the message shows it as typed. The limit is printed with up
        // to ten significant digits, so that a large one such as 100000 does not turn into
        // exponent form.
        if (!ParseRatio(parser.value(ratio).trimmed().toStdString(), o.print.ratio))
            return Failure(Status::UsageError,
                           QString("--ratio: '%1' is not a depth ratio 1:N with N a positive number up to %2")
                               .arg(parser.value(ratio))
                               .arg(kMaxRatio, 0, 'g', 10));
    }

    // View ends here. Options that only shape a written file are refused, so that nobody takes
    // them to have had an effect in the window.
    if (o.command == Command::View) {
        for (const QCommandLineOption* renderOnly :
             {&output, &format, &scale, &height, &paper, &orientation, &heading, &dpi, &overlap}) {
            if (parser.isSet(*renderOnly))
                return Failure(Status::UsageError,
                               QString("--%1 is only for 'render'").arg(renderOnly->names().constLast()));
        }
        r.status = Status::Run;
        return r;
    }

    // Only render gets this far. Together with the test at --ratio this leaves at most one of the
    // three options that set the depth scale.
    if (parser.isSet(scale) && parser.isSet(height))
        return Failure(Status::UsageError, "--scale and --height do not go together");
    if (parser.isSet(scale) && !ParseScale(parser.value(scale), o.scale))
        return Failure(Status::UsageError,
                       QString("--scale: '%1' is not a positive number").arg(parser.value(scale)));
    if (parser.isSet(height) && !ParseHeight(parser.value(height), o.height))
        return Failure(Status::UsageError, QString("--height: '%1' is not a whole number from 1 to %2")
                                               .arg(parser.value(height))
                                               .arg(kMaxPlotHeight));

    // Only the name is checked here. Whether the paper suits the output is decided once the format
    // is known.
    if (parser.isSet(paper) && !ParsePaper(parser.value(paper), o.print.paper))
        return Failure(
            Status::UsageError,
            QString("--paper: '%1' is not A4, Letter, Legal, A3 or continuous").arg(parser.value(paper)));
    if (parser.isSet(orientation) && !ParseOrientation(parser.value(orientation), o.print.orientation))
        return Failure(
            Status::UsageError,
            QString("--orientation: '%1' is not portrait or landscape").arg(parser.value(orientation)));
    // Remembers that the option was typed, which the value alone cannot tell: an explicit portrait
    // looks the same as the default.
    o.print.orientationGiven = parser.isSet(orientation);
    if (parser.isSet(heading) && !ParseHeading(parser.value(heading), o.print.heading))
        return Failure(Status::UsageError,
                       QString("--heading: '%1' is not full or none").arg(parser.value(heading)));
    if (parser.isSet(overlap) && !ParseOverlap(parser.value(overlap), o.print.overlap))
        return Failure(Status::UsageError, QString("--overlap: '%1' is not a depth from 0 to %2")
                                               .arg(parser.value(overlap))
                                               .arg(kMaxOverlap, 0, 'f', 0));
    if (parser.isSet(dpi) && !ParseDpi(parser.value(dpi), o.print.dpi))
        return Failure(
            Status::UsageError,
            QString("--dpi: '%1' is not a whole number from 1 to %2").arg(parser.value(dpi)).arg(kMaxDpi));

    // Comes after the option values, so a mistyped value is reported before a missing output.
    if (!parser.isSet(output) || parser.value(output).isEmpty())
        return Failure(Status::UsageError, "'render' needs an output file (-o OUT)");
    o.output = parser.value(output);

    // A named format wins over the extension: -o plot.dat --format png writes a PNG. Unlike an
    // unknown plot form for layout or template convert, an unknown format here gives FileError,
    // the same status as an unknown extension.
    if (parser.isSet(format)) {
        if (!FormatFromName(parser.value(format), o.format))
            return Failure(
                Status::FileError,
                QString("%1: unknown format '%2' (use png, svg or pdf)").arg(o.output, parser.value(format)));
    } else if (o.output == QLatin1String("-")) {
        return Failure(Status::UsageError,
                       "-o - writes to standard output and needs --format png, svg or pdf");
    } else {
        // Only the part after the last dot counts, so log.v2.svg is an SVG. Both "plot" and
        // "plot." have an empty suffix and are refused.
        const QString suffix = QFileInfo(o.output).suffix();
        if (suffix.isEmpty())
            return Failure(Status::FileError, QString("%1: cannot tell the format without an extension "
                                                      "(use .png, .svg or .pdf, or --format)")
                                                  .arg(o.output));
        if (!FormatFromName(suffix, o.format))
            return Failure(Status::FileError, QString("%1: unknown output format '.%2' "
                                                      "(use .png, .svg or .pdf, or --format)")
                                                  .arg(o.output, suffix));
    }
    // the options of paper go with the outputs that have it
    if (o.format != OutputFormat::Pdf && o.print.paper != Paper::Continuous)
        return Failure(Status::UsageError,
                       "--paper is for PDF output; PNG and SVG are one continuous drawing");
    // The check above lets PNG and SVG through only with continuous paper, so this one also
    // catches --orientation with those formats. An explicit --paper continuous is refused with it
    // in the same way, and the next check treats --overlap alike.
    if (parser.isSet(orientation) && o.print.paper == Paper::Continuous)
        return Failure(Status::UsageError, "--orientation needs a --paper of A4, Letter, Legal or A3");
    if (parser.isSet(overlap) && o.print.paper == Paper::Continuous)
        return Failure(Status::UsageError, "--overlap needs a --paper of A4, Letter, Legal or A3");
    // Tests whether the option was typed, not its value, so even --dpi 96 is refused for PDF and
    // SVG.
    if (parser.isSet(dpi) && o.format != OutputFormat::Png)
        return Failure(Status::UsageError, "--dpi is for PNG output; PDF and SVG keep their own resolution");
    // Has to wait for the format. By the limits in the help text, a height of 40000 is fine for
    // SVG and PDF but too tall for a PNG, whose limit is 32767.
    if (o.format == OutputFormat::Png && o.height > kMaxImageHeight)
        return Failure(Status::UsageError,
                       QString("--height: %1 is taller than a PNG can be (at most %2 pixels); "
                               "write a PDF or SVG for a taller log")
                           .arg(o.height)
                           .arg(kMaxImageHeight));
    // Set last, so a render result says Run only when every check has passed.
    r.status = Status::Run;
    return r;
}

// Kept by hand next to the option lists in ParseCommandLine: an option added there, or allowed for
// another command, does not show up here by itself. The adjacent literals are joined into one
// string, so each line needs its own \n.
QString UsageText()
{
    return QStringLiteral("Usage: telvan view FILE.las [--template FILE] [--layout auto|full|none]\n"
                          "                   [--zoom N] [--start D --end D] [--ratio 1:N] [--units on|off]\n"
                          "                   [--run N]\n"
                          "       telvan render FILE.las -o OUT [--format png|svg|pdf] [--template FILE]\n"
                          "                   [--layout auto|full|none] [--zoom N] [--start D --end D]\n"
                          "                   [--scale S | --height PX | --ratio 1:N] [--dpi N]\n"
                          "                   [--paper A4|Letter|Legal|A3|continuous]\n"
                          "                   [--orientation portrait|landscape] [--overlap DEPTH]\n"
                          "                   [--heading full|none] [--units on|off] [--run N]\n"
                          "       telvan layout FILE.las -o PLOT.xml|PLOT.tplt [--format xml|tplt]\n"
                          "                   [--template FILE] [--layout auto|full|none]\n"
                          "       telvan info FILE.las [--run N]\n"
                          "       telvan template convert IN OUT [--format xml|tplt]\n"
                          "       telvan template show FILE\n"
                          "       telvan --help | --version\n");
}

// Starts with the usage lines and goes on with the details. The ranges and defaults, such as 10 to
// 800 for --zoom or 1 to 2400 for --dpi, are written out as text, so a change to a limit in the
// code has to be repeated here.
QString HelpText()
{
    return UsageText() +
           QStringLiteral(
               "\n"
               "Shows a well log (LAS) as a log plot.\n"
               "\n"
               "Commands:\n"
               "  view FILE.las      open the log in a window, to read, print or export it\n"
               "  render FILE.las    write the plot to a PNG, SVG or PDF file; needs no display\n"
               "                     (for view and render, FILE may be a plot saved in XML\n"
               "                     from the window: its log opens with its layout)\n"
               "  layout FILE.las    write the plot that render would draw of the log (the\n"
               "                     template bound to its curves, or the automatic layout) as\n"
               "                     a plot file to start from: in XML when -o ends in .xml,\n"
               "                     remembering the log, so that 'view PLOT.xml' opens both;\n"
               "                     as a binary template when it ends in .tplt or .plt. The\n"
               "                     file is replaced whole or not at all, and - writes to\n"
               "                     standard output (with --format); 'template show' lists it\n"
               "  info FILE.las      print the log's header, its curves with units and value\n"
               "                     ranges, the row count, the runs of a file with several\n"
               "                     and what the reader tolerated\n"
               "  template convert IN OUT\n"
               "                     read a plot or template file, binary or XML, and write it\n"
               "                     to OUT: as XML when OUT ends in .xml, as a binary template\n"
               "                     when it ends in .tplt or .plt, otherwise in the form IN is\n"
               "                     not in, or in the form --format names; OUT is replaced\n"
               "                     whole or not at all, and - writes to standard output\n"
               "                     (with --format)\n"
               "  template show FILE print the tree of a plot or template file, one node a line\n"
               "\n"
               "Options:\n"
               "  -o, --output OUT   the file that render or layout writes; its extension gives\n"
               "                     the format. - writes to standard output (with --format).\n"
               "                     A pipe or a device is written in place; a file is\n"
               "                     replaced whole\n"
               "      --format FMT   png, svg or pdf, whatever the extension of OUT; for\n"
               "                     template convert and layout, xml or tplt. PNG, PDF and a\n"
               "                     binary template are not written to a terminal\n"
               "      --template FILE\n"
               "                     the tracks and curves of a plot or template file (binary or\n"
               "                     XML, told apart by content) instead of the default template,\n"
               "                     or a curve set (curves placed without tracks, as in\n"
               "                     examples/curveset.plot.xml); the log's depth window is\n"
               "                     kept. With --layout auto, the template is used when at\n"
               "                     least half of its curves find a curve of the log with\n"
               "                     samples, and the automatic layout otherwise, with a note\n"
               "                     on stderr\n"
               "      --zoom N       zoom in percent, a multiple of 10 from 10 to 800 (default 100)\n"
               "      --start D      the first depth (or time) shown; needs --end\n"
               "      --end D        the last depth (or time) shown; needs --start\n"
               "      --layout L     auto: the main tracks built from the log's curves (gamma\n"
               "                     ray, SP and caliper; depth; resistivities; density with\n"
               "                     the limestone neutron; sonic and PE); full: those and the\n"
               "                     rest of the curves in further tracks; none: the\n"
               "                     template's tracks (default)\n"
               "      --scale S      render only: S depth units to 1000 units of height, at\n"
               "                     96 units to the inch (132.3 is 1:500 in metres)\n"
               "      --height PX    render only: the scale that makes the depth window PX\n"
               "                     units high, from 1 to 1000000; not with --scale. A PNG is\n"
               "                     at most 32767 pixels a side, so PX goes up to 32767 for\n"
               "                     PNG: a taller log is written as PDF or SVG\n"
               "      --ratio 1:N    the depth scale as paper ratio, true on paper and on a PNG\n"
               "                     printed at its --dpi: in metres 1 m of log is 1000/N mm\n"
               "                     (1:200 is 5 mm to the metre), in feet 1:240 is 5 in to\n"
               "                     100 ft and 1:600 is 2 in, and in any other unit of\n"
               "                     length alike (1:200 of a log in .1IN is 2000 to the\n"
               "                     inch); not with --scale or --height\n"
               "      --paper P      render to PDF only: A4, Letter, Legal or A3 pages, each\n"
               "                     with the title and header bands and a footer of its depth\n"
               "                     range and page number; continuous (default) is one page\n"
               "                     of the whole plot, cut into pages past 14,400 pt\n"
               "      --orientation O\n"
               "                     portrait (default) or landscape, with --paper\n"
               "      --overlap DEPTH\n"
               "                     with --paper: each page repeats the last DEPTH of the\n"
               "                     page before at its top, in the log's depth unit\n"
               "                     (default 0); pages break at the numbered depths\n"
               "      --heading H    full: the log heading (company, field, location, UWI,\n"
               "                     elevations, mud and temperatures) above the plot;\n"
               "                     none. Default full for PDF and SVG, none for PNG\n"
               "      --dpi N        render to PNG only: pixels to the inch, and the image's\n"
               "                     tag, 1 to 2400 (default 96)\n"
               "      --units U      on: each curve's header shows its column's unit between\n"
               "                     the scale ends, where it fits (default); off: scale ends\n"
               "                     only. The window's View › Curve Units does the same\n"
               "      --run N        view, render and info: the run read of a log file that\n"
               "                     holds several (LAS 3.0's ~Log_Data[1], ~Log_Data[2], or\n"
               "                     one ~A section after another), from 1; without it the\n"
               "                     first is read, with a note that names the others\n"
               "  -h, --help         show this help\n"
               "  -v, --version      show the version\n"
               "\n"
               "A plot without a title takes the well's name. A template's curves find the\n"
               "log's by name or by family, one with samples first; those that find none are\n"
               "left out. The default template gives way to the automatic layout, with a note\n"
               "on stderr, when fewer than half of its curves find one with samples; give it\n"
               "as --template to keep it. A damaged default template is reported and\n"
               "skipped: the plot is then laid out automatically.\n"
               "\n"
               "Exit status: 0 on success, 1 when a file cannot be read or written, 2 on a usage error.\n");
}

// TELVAN_VERSION is joined to its neighbours as adjacent literals, so it must be defined as a
// quoted string.
QString VersionText()
{
    return QStringLiteral("telvan " TELVAN_VERSION "\n");
}

// The suffix is lowered first, so PLOT.XML counts as XML. Only the name is looked at; the file
// need not exist. A name without a suffix gives Other, and so would "-", which the callers in
// ParseCommandLine handle before they ask.
PlotForm PlotFormForOutput(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("xml")) return PlotForm::Xml;
    if (suffix == QLatin1String("tplt") || suffix == QLatin1String("plt")) return PlotForm::Binary;
    return PlotForm::Other;
}

// Gives the words as the user types them, for use in messages. They have to stay in step with the
// names that ParseCommandWords compares against.
QString CommandName(Command command)
{
    switch (command) {
    case Command::View:
        return QStringLiteral("view");
    case Command::Render:
        return QStringLiteral("render");
    case Command::Info:
        return QStringLiteral("info");
    case Command::TemplateConvert:
        return QStringLiteral("template convert");
    case Command::TemplateShow:
        return QStringLiteral("template show");
    case Command::Layout:
        return QStringLiteral("layout");
    }
    // Reached only for a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new command is missing from it.
    return QString();
}
