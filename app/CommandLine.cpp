/*
 * Turns the argument list into a ParseResult: a status with either filled-in Options or a message
 * saying what was wrong. ParseCommandLine lets Qt split the words, then checks them in a fixed
 * order and returns at the first problem, so a user sees one cause at a time. The small parsers
 * above it share one contract: they write their out-parameter only on success, so a default in
 * Options survives a rejected value. Nothing is printed here; the usage, help and version texts
 * are returned as strings for the caller to use.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cmath>

namespace {

using Status = ParseResult::Status;

// Also carries Help and Version, which are not errors: they end the parse early with an empty
// message and leave the options at their defaults.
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
    // Trimming comes first so that a full stop followed by white space is still found at the end.
    text = text.trimmed();
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    // The check for empty text guards text[0], which must not be indexed in an empty string.
    if (!text.isEmpty()) text[0] = text[0].toLower();
    return text;
}

// Serves both --format and the output file's extension, so PNG, Png and png are accepted alike in
// either place.
bool FormatFromName(const QString& name, OutputFormat& format)
{
    const QString n = name.toLower();
    if (n == QLatin1String("png"))
        format = OutputFormat::Png;
    else if (n == QLatin1String("svg"))
        format = OutputFormat::Svg;
    else if (n == QLatin1String("pdf"))
        format = OutputFormat::Pdf;
    else
        return false;
    return true;
}

bool ParseZoom(const QString& text, int& zoom)
{
    bool ok = false;
    const int z = text.toInt(&ok);
    // Both the range and the step must hold: 95 fails on the step, 810 on the range, and 12.5
    // already fails to convert to an integer.
    if (!ok || z < 10 || z > 800 || z % 10 != 0) return false;
    zoom = z;
    return true;
}

bool ParseLayout(const QString& text, Layout& layout)
{
    if (text == QLatin1String("auto"))
        layout = Layout::Auto;
    else if (text == QLatin1String("none"))
        layout = Layout::None;
    else
        return false;
    return true;
}

bool ParseScale(const QString& text, double& scale)
{
    bool ok = false;
    // Checking after the narrowing matters: 1e-50 is positive as a double but becomes 0 as a
    // float, and 1e39 becomes infinite, so both are refused. The negated comparison also refuses a
    // NaN, which compares false with everything.
    const double s = text.toDouble(&ok);
    // the manager holds its scale as a float
    if (!ok || !(static_cast<float>(s) > 0) || !std::isfinite(static_cast<float>(s))) return false;
    scale = s;
    return true;
}

bool ParseHeight(const QString& text, int& height)
{
    bool ok = false;
    const int h = text.toInt(&ok);
    if (!ok || h < 1 || h > kMaxPlotHeight) return false;
    height = h;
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

} // namespace

ParseResult ParseCommandLine(const QStringList& args)
{
    QCommandLineParser parser;
    // A single dash introduces short options that may carry their value directly, so -oplot.png
    // means the output plot.png.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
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
    parser.addOptions({help, version, output, format, zoom, start, end, layout, scale, height});

    // parse() only reports failure, where process() would print and exit by itself. It takes the
    // first element of args as the program name and skips it.
    if (!parser.parse(args)) return Failure(Status::UsageError, AsCause(parser.errorText()));
    // Tested before the positional words, so --help and --version work without a command or a
    // file. A parse error still wins over both.
    if (parser.isSet(help)) return Failure(Status::Help, QString());
    if (parser.isSet(version)) return Failure(Status::Version, QString());

    const QStringList words = parser.positionalArguments();
    if (words.isEmpty()) return Failure(Status::UsageError, "no command given");

    ParseResult r;
    Options& o = r.options;
    const QString& command = words[0];
    if (command == QLatin1String("view"))
        o.command = Command::View;
    else if (command == QLatin1String("render"))
        o.command = Command::Render;
    else
        return Failure(Status::UsageError, QString("unknown command '%1'").arg(command));

    if (words.size() < 2)
        return Failure(Status::UsageError, QString("'%1' needs a well-log file").arg(command));
    if (words.size() > 2)
        return Failure(Status::UsageError, QString("unexpected argument '%1'").arg(words[2]));
    o.input = words[1];

    if (parser.isSet(zoom) && !ParseZoom(parser.value(zoom), o.zoom))
        return Failure(
            Status::UsageError,
            QString("--zoom: '%1' is not a multiple of 10 from 10 to 800").arg(parser.value(zoom)));

    // Comparing the two flags catches exactly the cases where one is given without the other.
    if (parser.isSet(start) != parser.isSet(end))
        return Failure(Status::UsageError, "--start and --end go together");
    if (parser.isSet(start)) {
        // Pairs each option with the field it fills, so both ends share one check and one message.
        // The start is checked first and is the one named when both are bad.
        for (const auto& [option, value] : {std::pair{&start, &o.start}, std::pair{&end, &o.end}}) {
            if (!ParseDepth(parser.value(*option), *value))
                return Failure(Status::UsageError,
                               QString("--%1: '%2' is not a finite number")
                                   .arg(option->names().constFirst(), parser.value(*option)));
        }
        // The window must have some extent: 1500 to 1500 is refused as well as a reversed pair.
        if (!(o.start < o.end))
            return Failure(Status::UsageError, QString("--start (%1) must be less than --end (%2)")
                                                   .arg(parser.value(start), parser.value(end)));
        // Set only once both ends have been parsed and ordered, so a true flag means that start
        // and end are usable.
        o.hasDepthWindow = true;
    }

    if (parser.isSet(layout) && !ParseLayout(parser.value(layout), o.layout))
        return Failure(Status::UsageError,
                       QString("--layout: '%1' is not auto or none").arg(parser.value(layout)));

    if (o.command == Command::View) {
        // An option that view cannot honour is an error instead of being silently ignored. The
        // last name is taken for the message because output lists its short form first.
        for (const QCommandLineOption* renderOnly : {&output, &format, &scale, &height}) {
            if (parser.isSet(*renderOnly))
                return Failure(Status::UsageError,
                               QString("--%1 is only for 'render'").arg(renderOnly->names().constLast()));
        }
        r.status = Status::Run;
        return r;
    }

    // Each of the two settles the depth scale, so giving both would be ambiguous.
    if (parser.isSet(scale) && parser.isSet(height))
        return Failure(Status::UsageError, "--scale and --height do not go together");
    if (parser.isSet(scale) && !ParseScale(parser.value(scale), o.scale))
        return Failure(Status::UsageError,
                       QString("--scale: '%1' is not a positive number").arg(parser.value(scale)));
    if (parser.isSet(height) && !ParseHeight(parser.value(height), o.height))
        return Failure(Status::UsageError, QString("--height: '%1' is not a whole number from 1 to %2")
                                               .arg(parser.value(height))
                                               .arg(kMaxPlotHeight));

    // An empty value, as in -o "", counts as no output. This precedes the format checks because
    // their messages begin with the output name.
    if (!parser.isSet(output) || parser.value(output).isEmpty())
        return Failure(Status::UsageError, "'render' needs an output file (-o OUT)");
    o.output = parser.value(output);

    // An explicit format overrides the extension, which is then not looked at: plot.txt with
    // --format svg is accepted. A bad format gives FileError, unlike the other bad option values,
    // which give UsageError.
    if (parser.isSet(format)) {
        if (!FormatFromName(parser.value(format), o.format))
            return Failure(
                Status::FileError,
                QString("%1: unknown format '%2' (use png, svg or pdf)").arg(o.output, parser.value(format)));
    } else {
        // Only the part after the last dot counts, so well.1.PNG yields PNG and is read as png.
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
    r.status = Status::Run;
    return r;
}

QString UsageText()
{
    return QStringLiteral("Usage: telvan view FILE.las [--layout auto|none] [--zoom N] [--start D --end D]\n"
                          "       telvan render FILE.las -o OUT [--format png|svg|pdf] [--layout auto|none]\n"
                          "                     [--zoom N] [--start D --end D] [--scale S | --height PX]\n"
                          "       telvan --help | --version\n");
}

QString HelpText()
{
    // Limits and defaults are written out by hand in this text, so a change to the checks in
    // ParseZoom or to the options must be repeated here. The scale example works out as 1000 units
    // / 96 * 25.4 mm = 264.6 mm of height, which at 1:500 covers 132.3 m.
    return UsageText() +
           QStringLiteral(
               "\n"
               "Shows a well log (LAS) as a log plot.\n"
               "\n"
               "Commands:\n"
               "  view FILE.las      open the log in a window\n"
               "  render FILE.las    write the plot to a PNG, SVG or PDF file; needs no display\n"
               "\n"
               "Options:\n"
               "  -o, --output OUT   the file that render writes; its extension gives the format\n"
               "      --format FMT   png, svg or pdf, whatever the extension of OUT\n"
               "      --zoom N       zoom in percent, a multiple of 10 from 10 to 800 (default 100)\n"
               "      --start D      the first depth (or time) shown; needs --end\n"
               "      --end D        the last depth (or time) shown; needs --start\n"
               "      --layout L     auto: tracks built from the log's curves (gamma ray, SP and\n"
               "                     caliper; depth; resistivities; porosity; the rest);\n"
               "                     none: the plot view's own template (default)\n"
               "      --scale S      render only: S depth units to 1000 units of height, at\n"
               "                     96 units to the inch (132.3 is 1:500 in metres)\n"
               "      --height PX    render only: the scale that makes the depth window PX\n"
               "                     units high; not with --scale\n"
               "  -h, --help         show this help\n"
               "  -v, --version      show the version\n"
               "\n"
               "Exit status: 0 on success, 1 when a file cannot be read or written, 2 on a usage error.\n");
}

QString VersionText()
{
    // TELVAN_VERSION must be a macro that expands to a string literal, since it is joined to its
    // neighbours at compile time.
    return QStringLiteral("telvan " TELVAN_VERSION "\n");
}

// The inverse of FormatFromName: each name returned here is one that it reads back to the same
// format.
QString FormatName(OutputFormat format)
{
    switch (format) {
    case OutputFormat::Png:
        return QStringLiteral("png");
    case OutputFormat::Svg:
        return QStringLiteral("svg");
    case OutputFormat::Pdf:
        return QStringLiteral("pdf");
    }
    // Reached only by a value that is none of the cases above, and gives a null string.
    return QString();
}
