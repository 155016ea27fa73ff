/*
 * Checks the command-line parser from the words of a command to the finished options or the
 * message for the user. Two tables drive most of it: one pairs argument lists with the Options
 * they must give, built by small helpers that start from the defaults and change what the
 * arguments ask for; the other pairs lists with a status and an exact message. Both reach
 * ParseCommandLine through Args, which adds the program name. The tests at the end cover the page
 * overlap, the precedence of help and version, and the help text. File names are plain text here;
 * no such files are made.
 */
#include "app/cli/CommandLine.h"

#include <gtest/gtest.h>

#include <utility>

#include <ostream>
#include <vector>

namespace {

using Status = ParseResult::Status;

// Builds the list in the form ParseCommandLine takes, with the program name in front. An empty
// words therefore gives a list of one entry, which is how the case "nothing" stands for a run
// without arguments.
QStringList Args(const std::vector<const char*>& words)
{
    QStringList args{QStringLiteral("telvan")};
    for (const char* w : words)
        args << QString::fromUtf8(w);
    return args;
}

// One accepted command line. name becomes the last part of the test's name, so within the table it
// must be unique and made of letters, digits and underscores, or gtest refuses the suite.
struct ValidCase {
    const char* name;
    std::vector<const char*> args;
    // Fields the arguments do not touch stay at their defaults here, so a case also fails when the
    // parser changes a compared field that it should have left alone.
    Options expected;
};

// gtest finds this overload through the namespace of ValidCase and shows the case by its name in a
// failure; without it the struct would be printed as raw bytes.
void PrintTo(const ValidCase& c, std::ostream* os)
{
    *os << c.name;
}

// Expected options of a render. The format is passed apart from the output name because --format
// can overrule the extension: out.png together with OutputFormat::Svg is a valid pair.
Options Render(const char* in, const char* out, OutputFormat f)
{
    // o begins with the defaults of Options, which are not spelled out here. The table thus checks
    // that the parser leaves them alone, not what their values are.
    Options o;
    o.command = Command::Render;
    o.input = QString::fromUtf8(in);
    o.output = QString::fromUtf8(out);
    o.format = f;
    return o;
}

// Expected options of a view. Output and format are not set: the output has to come back empty,
// while the format is not compared for this command.
Options View(const char* in)
{
    Options o;
    o.command = Command::View;
    o.input = QString::fromUtf8(in);
    return o;
}

// This and the other With helpers take the options by value and return the changed copy, so they
// can be nested: WithZoom(Render(...), 800) is that render with its zoom at 800, and no case
// shares state with another.
Options WithZoom(Options o, int zoom)
{
    o.zoom = zoom;
    return o;
}

// A scale or height of 0 stands for one that was not given. A case sets at most one of the two,
// since the parser refuses them together. All three fields are written, so a scale or height set
// by an inner helper would be lost.
Options WithLayout(Options o, Layout layout, double scale = 0, int height = 0)
{
    o.layout = layout;
    o.scale = scale;
    o.height = height;
    return o;
}

// The path is expected just as it was typed: no folder is put in front, and a blank inside it
// stays, as in "a b.xml".
Options WithTemplate(Options o, const char* path)
{
    o.templatePath = QString::fromUtf8(path);
    return o;
}

// Expected options of the commands other than view and render. info and template show have no
// output, so they use the default out and form, and the test then also checks that the parser set
// neither.
Options Plain(Command command, const char* in, const char* out = "", PlotForm form = PlotForm::Other)
{
    Options o;
    o.command = command;
    o.input = QString::fromUtf8(in);
    // The default out gives an empty string that is not null. QString treats the two as equal, so
    // an output that the parser never set still matches.
    o.output = QString::fromUtf8(out);
    // Other is also what a convert expects when the extension names no plot form: t.bak, or
    // dir.xml/plot, where the dot belongs to the folder and the file itself has no extension.
    o.plotForm = form;
    return o;
}

// Cases without --units do not pass through here and expect the default. With both on and off in
// the table, a parser that ignored the word would fail at least one of them.
Options WithUnits(Options o, bool on)
{
    o.curveUnits = on;
    return o;
}

// The number is kept as typed: --run 2 must give 2, not an index counted from zero.
Options WithRun(Options o, int run)
{
    o.run = run;
    return o;
}

// Sets the flag together with both depths, as the parser takes --start and --end as a pair. The
// flag is needed because a depth can be zero or negative, such as -12.5, which leaves no number
// free to mean that there is no window.
Options WithWindow(Options o, double start, double end)
{
    o.hasDepthWindow = true;
    o.start = start;
    o.end = end;
    return o;
}

// The class is empty; it ties the parameter type to a suite name, so a case is listed as
// CommandLine/ValidArguments.ParseIntoOptions/view, which is also the form a test filter needs.
class ValidArguments : public ::testing::TestWithParam<ValidCase> {};

// Options is compared field by field, so a failure names the field that differs. A field added to
// Options needs a line of its own here, or the table will not notice it. print is left out; its
// overlap has a separate test below.
TEST_P(ValidArguments, ParseIntoOptions)
{
    const ValidCase& c = GetParam();
    const ParseResult r = ParseCommandLine(Args(c.args));
    // A command line that was refused ends the test here with the parser's message, since the
    // options that come with it say nothing about the case.
    ASSERT_EQ(r.status, Status::Run) << r.message.toStdString();
    const Options& o = r.options;
    EXPECT_EQ(o.command, c.expected.command);
    EXPECT_EQ(o.input, c.expected.input);
    EXPECT_EQ(o.output, c.expected.output);
    // The image format matters for render alone. For the other commands the helpers leave it at
    // its default, and whatever the parser holds there is not looked at.
    if (o.command == Command::Render) {
        EXPECT_EQ(o.format, c.expected.format);
    }
    EXPECT_EQ(o.zoom, c.expected.zoom);
    EXPECT_EQ(o.hasDepthWindow, c.expected.hasDepthWindow);
    // Both depths are compared even when there is no window, and then have to be the defaults. The
    // comparison allows a few units in the last place, so text such as 1e3 is matched by value
    // against 1000.
    EXPECT_DOUBLE_EQ(o.start, c.expected.start);
    EXPECT_DOUBLE_EQ(o.end, c.expected.end);
    EXPECT_EQ(o.layout, c.expected.layout);
    // Needed beside layout, because --layout full also gives Layout::Auto; this flag is what tells
    // full from auto.
    EXPECT_EQ(o.fullLayout, c.expected.fullLayout);
    EXPECT_DOUBLE_EQ(o.scale, c.expected.scale);
    EXPECT_EQ(o.height, c.expected.height);
    EXPECT_EQ(o.templatePath, c.expected.templatePath);
    EXPECT_EQ(o.plotForm, c.expected.plotForm);
    EXPECT_EQ(o.curveUnits, c.expected.curveUnits);
    EXPECT_EQ(o.run, c.expected.run);
}

// The cases fix how a format is chosen: from the extension in any letter case, or from --format,
// which wins when both are there, so out.png with --format SVG gives SVG. They also fix both
// spellings of a value (--zoom 150, --zoom=800), options ahead of the command, a lone - as
// standard output, a negative depth taken as a value and not as an option, and --, after which
// -odd.las is a file name. The lambda at the end turns the name of a case into the name of its
// test.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, ValidArguments,
    ::testing::Values(ValidCase{"view", {"view", "w.las"}, View("w.las")},
                      ValidCase{"view_zoomed_window",
                                {"view", "w.las", "--zoom", "150", "--start", "10", "--end", "20"},
                                WithWindow(WithZoom(View("w.las"), 150), 10, 20)},
                      ValidCase{"png_by_extension",
                                {"render", "w.las", "-o", "out.png"},
                                Render("w.las", "out.png", OutputFormat::Png)},
                      ValidCase{"svg_by_extension",
                                {"render", "w.las", "--output", "a/out.svg"},
                                Render("w.las", "a/out.svg", OutputFormat::Svg)},
                      ValidCase{"pdf_extension_any_case",
                                {"render", "w.las", "-o", "OUT.PdF"},
                                Render("w.las", "OUT.PdF", OutputFormat::Pdf)},
                      ValidCase{"format_wins_over_extension",
                                {"render", "w.las", "-o", "out.png", "--format", "SVG"},
                                Render("w.las", "out.png", OutputFormat::Svg)},
                      ValidCase{"standard_output_with_format",
                                {"render", "w.las", "-o", "-", "--format", "png"},
                                Render("w.las", "-", OutputFormat::Png)},
                      ValidCase{"format_without_extension",
                                {"render", "w.las", "-o", "plot", "--format", "pdf"},
                                Render("w.las", "plot", OutputFormat::Pdf)},
                      ValidCase{"options_before_command",
                                {"--zoom", "10", "-o", "x.png", "render", "w.las"},
                                WithZoom(Render("w.las", "x.png", OutputFormat::Png), 10)},
                      ValidCase{"equals_form_and_limits",
                                {"render", "w.las", "--output=x.svg", "--zoom=800"},
                                WithZoom(Render("w.las", "x.svg", OutputFormat::Svg), 800)},
                      ValidCase{"negative_and_fractional_depths",
                                {"render", "w.las", "-o", "x.png", "--start", "-12.5", "--end", "1e3"},
                                WithWindow(Render("w.las", "x.png", OutputFormat::Png), -12.5, 1000)},
                      ValidCase{"view_auto_layout",
                                {"view", "w.las", "--layout", "auto"},
                                WithLayout(View("w.las"), Layout::Auto)},
                      // full is the automatic layout with every curve
                      ValidCase{"render_full_layout",
                                {"render", "w.las", "-o", "x.png", "--layout", "full"},
                                [] {
                                    // No helper sets fullLayout, so this lambda, called on the
                                    // spot, adds it to the options of the automatic layout.
                                    Options o =
                                        WithLayout(Render("w.las", "x.png", OutputFormat::Png), Layout::Auto);
                                    o.fullLayout = true;
                                    return o;
                                }()},
                      ValidCase{"layout_none_scale",
                                {"render", "w.las", "-o", "x.png", "--layout=none", "--scale", "132.3"},
                                WithLayout(Render("w.las", "x.png", OutputFormat::Png), Layout::None, 132.3)},
                      ValidCase{
                          "auto_layout_height",
                          {"render", "w.las", "-o", "x.png", "--layout", "auto", "--height", "2000"},
                          WithLayout(Render("w.las", "x.png", OutputFormat::Png), Layout::Auto, 0, 2000)},
                      ValidCase{"render_without_units",
                                {"render", "w.las", "-o", "x.png", "--units", "off"},
                                WithUnits(Render("w.las", "x.png", OutputFormat::Png), false)},
                      ValidCase{
                          "view_with_units", {"view", "w.las", "--units=on"}, WithUnits(View("w.las"), true)},
                      ValidCase{"view_without_units",
                                {"view", "w.las", "--units", "off"},
                                WithUnits(View("w.las"), false)},
                      ValidCase{"view_template",
                                {"view", "w.las", "--template", "my.tplt"},
                                WithTemplate(View("w.las"), "my.tplt")},
                      ValidCase{
                          "render_template_with_auto_layout",
                          {"render", "w.las", "-o", "x.png", "--template=a b.xml", "--layout", "auto"},
                          WithTemplate(WithLayout(Render("w.las", "x.png", OutputFormat::Png), Layout::Auto),
                                       "a b.xml")},
                      ValidCase{"info", {"info", "w.las"}, Plain(Command::Info, "w.las")},
                      ValidCase{"template_show",
                                {"template", "show", "t.tplt"},
                                Plain(Command::TemplateShow, "t.tplt")},
                      ValidCase{"convert_to_xml_by_extension",
                                {"template", "convert", "t.tplt", "t.XML"},
                                Plain(Command::TemplateConvert, "t.tplt", "t.XML", PlotForm::Xml)},
                      ValidCase{"convert_to_template_by_extension",
                                {"template", "convert", "t.xml", "out/t.tplt"},
                                Plain(Command::TemplateConvert, "t.xml", "out/t.tplt", PlotForm::Binary)},
                      ValidCase{"convert_to_plot_by_extension",
                                {"template", "convert", "t.xml", "t.Plt"},
                                Plain(Command::TemplateConvert, "t.xml", "t.Plt", PlotForm::Binary)},
                      ValidCase{"convert_other_extension_takes_the_other_form",
                                {"template", "convert", "t.xml", "t.bak"},
                                Plain(Command::TemplateConvert, "t.xml", "t.bak", PlotForm::Other)},
                      ValidCase{"convert_without_extension",
                                {"template", "convert", "t.tplt", "dir.xml/plot"},
                                Plain(Command::TemplateConvert, "t.tplt", "dir.xml/plot", PlotForm::Other)},
                      ValidCase{"convert_to_standard_output_in_the_form_named",
                                {"template", "convert", "t.tplt", "-", "--format", "xml"},
                                Plain(Command::TemplateConvert, "t.tplt", "-", PlotForm::Xml)},
                      ValidCase{"convert_in_the_form_named_whatever_the_extension",
                                {"template", "convert", "t.xml", "t.xml.bak", "--format", "TPLT"},
                                Plain(Command::TemplateConvert, "t.xml", "t.xml.bak", PlotForm::Binary)},
                      ValidCase{"layout_to_xml_by_extension",
                                {"layout", "w.las", "-o", "plot.XML"},
                                Plain(Command::Layout, "w.las", "plot.XML", PlotForm::Xml)},
                      ValidCase{
                          "layout_to_a_template_with_its_options",
                          {"layout", "w.las", "-o", "out/w.tplt", "--template", "my.xml", "--layout", "auto"},
                          WithTemplate(WithLayout(Plain(Command::Layout, "w.las", "out/w.tplt",
                                                        PlotForm::Binary),
                                                  Layout::Auto),
                                       "my.xml")},
                      ValidCase{"layout_to_standard_output_in_the_form_named",
                                {"layout", "w.las", "-o", "-", "--format", "tplt"},
                                Plain(Command::Layout, "w.las", "-", PlotForm::Binary)},
                      ValidCase{"view_run", {"view", "w.las", "--run", "2"}, WithRun(View("w.las"), 2)},
                      ValidCase{"render_run",
                                {"render", "w.las", "-o", "x.png", "--run=3"},
                                WithRun(Render("w.las", "x.png", OutputFormat::Png), 3)},
                      ValidCase{"info_run",
                                {"info", "w.las", "--run", "1"},
                                WithRun(Plain(Command::Info, "w.las"), 1)},
                      ValidCase{"dash_dash_ends_options",
                                {"render", "-o", "x.png", "--", "-odd.las"},
                                Render("-odd.las", "x.png", OutputFormat::Png)}),
    [](const ::testing::TestParamInfo<ValidCase>& info) { return std::string(info.param.name); });

// One refused command line. The status tells two kinds apart: UsageError for words the command
// cannot take, FileError when no known format can be settled for the output. A FileError message
// begins with the output's name, as in "out.jpg: unknown output format '.jpg'".
struct InvalidCase {
    // Becomes part of the test's name, under the same rules as in ValidCase.
    const char* name;
    // Apart from the mistake under test, the words should form a complete command, or another
    // message could come first. The zoom cases carry -o x.png for this reason: without it the
    // missing output would be a second mistake.
    std::vector<const char*> args;
    Status status;
    const char* message; ///< the whole cause
};

// Does for this table what the overload above does for ValidCase. It has to stay in the namespace
// of the type for gtest to find it.
void PrintTo(const InvalidCase& c, std::ostream* os)
{
    *os << c.name;
}

// A second fixture is needed because a parameterised suite has a single parameter type, and here
// it is InvalidCase.
class InvalidArguments : public ::testing::TestWithParam<InvalidCase> {};

// Both checks are EXPECT, so a wrong status is still reported together with the message that came
// with it. The message is compared whole; a change of wording in the parser has to be made in the
// table too.
TEST_P(InvalidArguments, NameTheCause)
{
    const InvalidCase& c = GetParam();
    const ParseResult r = ParseCommandLine(Args(c.args));
    EXPECT_EQ(r.status, c.status);
    // The left side is a std::string, so the characters are compared; two const char pointers
    // would be compared as addresses.
    EXPECT_EQ(r.message.toStdString(), c.message);
}

// Several cases sit just past a limit: zoom 0 and 810 around the range 10 to 800, run 0, height 0,
// and a PNG height of 32768, one above its 32767 although --height itself goes to 1000000. Others
// fix what counts as a number: 1e2 is no zoom, 1e300 no scale, inf and nan no depth. The words of
// --units and --layout are matched by case, unlike format names, where SVG and TPLT pass. An
// option given to the wrong command is named in its long form, even when typed as -o.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, InvalidArguments,
    ::testing::Values(
        InvalidCase{"nothing", {}, Status::UsageError, "no command given"},
        InvalidCase{"unknown_command", {"draw", "w.las"}, Status::UsageError, "unknown command 'draw'"},
        InvalidCase{"unknown_option",
                    {"render", "w.las", "-o", "x.png", "--colour", "3"},
                    Status::UsageError,
                    "unknown option 'colour'"},
        InvalidCase{
            "missing_value", {"render", "w.las", "-o"}, Status::UsageError, "missing value after '-o'"},
        InvalidCase{"view_without_file", {"view"}, Status::UsageError, "'view' needs a well-log file"},
        InvalidCase{"render_without_file",
                    {"render", "-o", "x.png"},
                    Status::UsageError,
                    "'render' needs a well-log file"},
        InvalidCase{
            "two_files", {"view", "a.las", "b.las"}, Status::UsageError, "unexpected argument 'b.las'"},
        InvalidCase{"render_without_output",
                    {"render", "w.las"},
                    Status::UsageError,
                    "'render' needs an output file (-o OUT)"},
        InvalidCase{"standard_output_without_format",
                    {"render", "w.las", "-o", "-"},
                    Status::UsageError,
                    "-o - writes to standard output and needs --format png, svg or pdf"},
        InvalidCase{"height_beyond_a_png",
                    {"render", "w.las", "-o", "x.png", "--height", "32768"},
                    Status::UsageError,
                    "--height: 32768 is taller than a PNG can be (at most 32767 pixels); "
                    "write a PDF or SVG for a taller log"},
        InvalidCase{"output_for_view",
                    {"view", "w.las", "-o", "x.png"},
                    Status::UsageError,
                    "--output is only for 'render'"},
        InvalidCase{"format_for_view",
                    {"view", "w.las", "--format", "png"},
                    Status::UsageError,
                    "--format is only for 'render'"},
        InvalidCase{"zoom_not_multiple",
                    {"render", "w.las", "-o", "x.png", "--zoom", "15"},
                    Status::UsageError,
                    "--zoom: '15' is not a multiple of 10 from 10 to 800"},
        InvalidCase{"zoom_too_small",
                    {"render", "w.las", "-o", "x.png", "--zoom", "0"},
                    Status::UsageError,
                    "--zoom: '0' is not a multiple of 10 from 10 to 800"},
        InvalidCase{"zoom_too_large",
                    {"render", "w.las", "-o", "x.png", "--zoom", "810"},
                    Status::UsageError,
                    "--zoom: '810' is not a multiple of 10 from 10 to 800"},
        InvalidCase{"zoom_not_number",
                    {"render", "w.las", "-o", "x.png", "--zoom", "1e2"},
                    Status::UsageError,
                    "--zoom: '1e2' is not a multiple of 10 from 10 to 800"},
        InvalidCase{"start_alone",
                    {"render", "w.las", "-o", "x.png", "--start", "1"},
                    Status::UsageError,
                    "--start and --end go together"},
        InvalidCase{"end_alone",
                    {"view", "w.las", "--end", "1"},
                    Status::UsageError,
                    "--start and --end go together"},
        InvalidCase{"start_not_number",
                    {"view", "w.las", "--start", "top", "--end", "1"},
                    Status::UsageError,
                    "--start: 'top' is not a finite number"},
        InvalidCase{"end_infinite",
                    {"view", "w.las", "--start", "1", "--end", "inf"},
                    Status::UsageError,
                    "--end: 'inf' is not a finite number"},
        InvalidCase{"end_nan",
                    {"view", "w.las", "--start", "1", "--end", "nan"},
                    Status::UsageError,
                    "--end: 'nan' is not a finite number"},
        InvalidCase{"start_equals_end",
                    {"view", "w.las", "--start", "5", "--end", "5"},
                    Status::UsageError,
                    "--start (5) must be less than --end (5)"},
        InvalidCase{"start_after_end",
                    {"view", "w.las", "--start", "9", "--end", "5"},
                    Status::UsageError,
                    "--start (9) must be less than --end (5)"},
        InvalidCase{"units_unknown",
                    {"render", "w.las", "-o", "x.png", "--units", "yes"},
                    Status::UsageError,
                    "--units: 'yes' is not on or off"},
        InvalidCase{"units_case",
                    {"view", "w.las", "--units", "OFF"},
                    Status::UsageError,
                    "--units: 'OFF' is not on or off"},
        InvalidCase{"run_zero",
                    {"view", "w.las", "--run", "0"},
                    Status::UsageError,
                    "--run: '0' is not a whole number from 1 to 9999"},
        InvalidCase{"run_word",
                    {"info", "w.las", "--run", "last"},
                    Status::UsageError,
                    "--run: 'last' is not a whole number from 1 to 9999"},
        InvalidCase{"run_for_template",
                    {"template", "show", "p.xml", "--run", "2"},
                    Status::UsageError,
                    "--run is not for 'template show'"},
        InvalidCase{"units_for_info",
                    {"info", "w.las", "--units", "off"},
                    Status::UsageError,
                    "--units is not for 'info'"},
        InvalidCase{"layout_unknown",
                    {"view", "w.las", "--layout", "grid"},
                    Status::UsageError,
                    "--layout: 'grid' is not auto, full or none"},
        InvalidCase{"layout_case",
                    {"view", "w.las", "--layout", "Auto"},
                    Status::UsageError,
                    "--layout: 'Auto' is not auto, full or none"},
        InvalidCase{"scale_for_view",
                    {"view", "w.las", "--scale", "100"},
                    Status::UsageError,
                    "--scale is only for 'render'"},
        InvalidCase{"height_for_view",
                    {"view", "w.las", "--height", "100"},
                    Status::UsageError,
                    "--height is only for 'render'"},
        InvalidCase{"scale_and_height",
                    {"render", "w.las", "-o", "x.png", "--scale", "100", "--height", "100"},
                    Status::UsageError,
                    "--scale and --height do not go together"},
        InvalidCase{"scale_zero",
                    {"render", "w.las", "-o", "x.png", "--scale", "0"},
                    Status::UsageError,
                    "--scale: '0' is not a positive number"},
        InvalidCase{"scale_negative",
                    {"render", "w.las", "-o", "x.png", "--scale=-5"},
                    Status::UsageError,
                    "--scale: '-5' is not a positive number"},
        InvalidCase{"scale_beyond_float",
                    {"render", "w.las", "-o", "x.png", "--scale", "1e300"},
                    Status::UsageError,
                    "--scale: '1e300' is not a positive number"},
        InvalidCase{"height_fraction",
                    {"render", "w.las", "-o", "x.png", "--height", "1.5"},
                    Status::UsageError,
                    "--height: '1.5' is not a whole number from 1 to 1000000"},
        InvalidCase{"height_zero",
                    {"render", "w.las", "-o", "x.png", "--height", "0"},
                    Status::UsageError,
                    "--height: '0' is not a whole number from 1 to 1000000"},
        InvalidCase{"template_empty",
                    {"render", "w.las", "-o", "x.png", "--template="},
                    Status::UsageError,
                    "--template needs a file name"},
        InvalidCase{"template_without_subcommand",
                    {"template"},
                    Status::UsageError,
                    "'template' needs convert or show"},
        InvalidCase{"template_unknown_subcommand",
                    {"template", "print", "t.tplt"},
                    Status::UsageError,
                    "unknown template command 'print' (use convert or show)"},
        InvalidCase{"convert_one_file",
                    {"template", "convert", "t.tplt"},
                    Status::UsageError,
                    "'template convert' needs an input and an output file"},
        InvalidCase{"convert_three_files",
                    {"template", "convert", "a.tplt", "b.xml", "c.xml"},
                    Status::UsageError,
                    "unexpected argument 'c.xml'"},
        InvalidCase{"convert_to_standard_output_without_a_form",
                    {"template", "convert", "a.xml", "-"},
                    Status::UsageError,
                    "'template convert IN -' writes to standard output and needs --format xml or tplt"},
        InvalidCase{"convert_to_a_form_that_is_none",
                    {"template", "convert", "a.xml", "-", "--format", "png"},
                    Status::UsageError,
                    "--format: 'png' is not xml or tplt"},
        InvalidCase{"format_for_show",
                    {"template", "show", "a.tplt", "--format", "xml"},
                    Status::UsageError,
                    "--format is not for 'template show'"},
        InvalidCase{"show_without_file",
                    {"template", "show"},
                    Status::UsageError,
                    "'template show' needs a plot file"},
        InvalidCase{"show_two_files",
                    {"template", "show", "a.tplt", "b.tplt"},
                    Status::UsageError,
                    "unexpected argument 'b.tplt'"},
        InvalidCase{"info_without_file", {"info"}, Status::UsageError, "'info' needs a well-log file"},
        InvalidCase{
            "info_two_files", {"info", "a.las", "b.las"}, Status::UsageError, "unexpected argument 'b.las'"},
        InvalidCase{"zoom_for_info",
                    {"info", "w.las", "--zoom", "150"},
                    Status::UsageError,
                    "--zoom is not for 'info'"},
        InvalidCase{"output_for_convert",
                    {"template", "convert", "a.xml", "b.tplt", "-o", "c.tplt"},
                    Status::UsageError,
                    "--output is not for 'template convert'"},
        InvalidCase{"template_for_show",
                    {"template", "show", "a.tplt", "--template", "b.tplt"},
                    Status::UsageError,
                    "--template is not for 'template show'"},
        InvalidCase{"unknown_extension",
                    {"render", "w.las", "-o", "out.jpg"},
                    Status::FileError,
                    "out.jpg: unknown output format '.jpg' (use .png, .svg or .pdf, or --format)"},
        InvalidCase{
            "no_extension",
            {"render", "w.las", "-o", "dir.v2/out"},
            Status::FileError,
            "dir.v2/out: cannot tell the format without an extension (use .png, .svg or .pdf, or --format)"},
        InvalidCase{"unknown_format",
                    {"render", "w.las", "-o", "out.png", "--format", "gif"},
                    Status::FileError,
                    "out.png: unknown format 'gif' (use png, svg or pdf)"},
        InvalidCase{"overlap_without_pages",
                    {"render", "w.las", "-o", "out.pdf", "--overlap", "5"},
                    Status::UsageError,
                    "--overlap needs a --paper of A4, Letter, Legal or A3"},
        InvalidCase{"overlap_negative",
                    {"render", "w.las", "-o", "out.pdf", "--paper", "A4", "--overlap", "-5"},
                    Status::UsageError,
                    "--overlap: '-5' is not a depth from 0 to 100000"},
        InvalidCase{"overlap_not_a_number",
                    {"render", "w.las", "-o", "out.pdf", "--paper", "A4", "--overlap", "5m"},
                    Status::UsageError,
                    "--overlap: '5m' is not a depth from 0 to 100000"},
        InvalidCase{"overlap_in_the_window",
                    {"view", "w.las", "--overlap", "5"},
                    Status::UsageError,
                    "--overlap is only for 'render'"},
        InvalidCase{"layout_without_file",
                    {"layout", "-o", "p.xml"},
                    Status::UsageError,
                    "'layout' needs a well-log file and an output file (-o PLOT.xml)"},
        InvalidCase{"layout_without_output",
                    {"layout", "w.las"},
                    Status::UsageError,
                    "'layout' needs an output file (-o PLOT.xml or PLOT.tplt)"},
        InvalidCase{"layout_of_an_image",
                    {"layout", "w.las", "-o", "p.png"},
                    Status::FileError,
                    "p.png: cannot tell the form from the extension (use .xml, or .tplt for a binary "
                    "template, or --format)"},
        InvalidCase{"layout_in_an_image_format",
                    {"layout", "w.las", "-o", "p.xml", "--format", "png"},
                    Status::UsageError,
                    "--format: 'png' is not xml or tplt"},
        InvalidCase{"layout_to_standard_output_without_a_form",
                    {"layout", "w.las", "-o", "-"},
                    Status::UsageError,
                    "'layout FILE -o -' writes to standard output and needs --format xml or tplt"},
        InvalidCase{"ratio_for_layout",
                    {"layout", "w.las", "-o", "p.xml", "--ratio", "1:200"},
                    Status::UsageError,
                    "--ratio is not for 'layout'"},
        InvalidCase{"two_logs_for_layout",
                    {"layout", "a.las", "b.las", "-o", "p.xml"},
                    Status::UsageError,
                    "unexpected argument 'b.las'"}),
    [](const ::testing::TestParamInfo<InvalidCase>& info) { return std::string(info.param.name); });

// Overlap has its own test because the table of accepted lines does not compare print. Refused
// overlaps are in the table of invalid cases.
TEST(CommandLine, AnOverlapIsADepthOfTheLogsUnitForPagedPdf)
{
    // The texts are the two ends of the range, 0 and 100000, and a fraction between them. The
    // blank before 100000 is intended: the parser has to accept it.
    for (const auto& [text, overlap] :
         {std::pair{"0", 0.0}, std::pair{"12.5", 12.5}, std::pair{" 100000", 1e5}}) {
        // --paper has to be there, since an overlap without a page size is refused, as the case
        // overlap_without_pages shows.
        const ParseResult r = ParseCommandLine(
            Args({"render", "w.las", "-o", "out.pdf", "--paper", "Letter", "--overlap", text}));
        // A refusal here ends the whole test, not just this round of the loop, so the texts after
        // it are not tried.
        ASSERT_EQ(r.status, Status::Run) << text << ": " << r.message.toStdString();
        // Plain equality is enough: 0, 12.5 and 100000 have exact binary forms, so no rounding
        // comes between the text and the number.
        EXPECT_EQ(r.options.print.overlap, overlap) << text;
    }
    // Without the option the overlap is 0, the same value that --overlap 0 gives, so the number
    // alone does not tell the two apart.
    EXPECT_EQ(
        ParseCommandLine(Args({"render", "w.las", "-o", "out.pdf", "--paper", "A4"})).options.print.overlap,
        0);
    // Checked here because the list in HelpDescribesEveryCommandAndOption does not hold this
    // option.
    EXPECT_TRUE(HelpText().contains(QLatin1String("--overlap DEPTH")));
}

// Help and version have to be settled before the line is checked for completeness. --help comes
// without a command, the render has no output and view -v has no file; each would be a usage error
// otherwise.
TEST(CommandLine, HelpAndVersionWinOverTheRest)
{
    EXPECT_EQ(ParseCommandLine(Args({"--help"})).status, Status::Help);
    EXPECT_EQ(ParseCommandLine(Args({"render", "w.las", "-h"})).status, Status::Help);
    EXPECT_EQ(ParseCommandLine(Args({"--version"})).status, Status::Version);
    EXPECT_EQ(ParseCommandLine(Args({"view", "-v"})).status, Status::Version);
    // TELVAN_VERSION must be a string literal, as the compiler joins it with its neighbours into
    // one text. The newline at the end is part of what VersionText returns.
    EXPECT_EQ(VersionText(), QStringLiteral("telvan " TELVAN_VERSION "\n"));
}

// The list of words is kept by hand and not taken from the parser, so a new command or option is
// not covered until its word is added.
TEST(CommandLine, HelpDescribesEveryCommandAndOption)
{
    const QString help = HelpText();
    // The help must open with the usage text unchanged, so anything put in front of it fails here.
    EXPECT_TRUE(help.startsWith(UsageText()));
    // Each word is looked for by itself, as a case-sensitive piece of text anywhere in the help.
    // Order and line breaks between the words are free, but a phrase such as "template convert IN
    // OUT" must stand in one piece. The word is added to the failure message, as the loop would
    // otherwise not show which one is missing.
    for (const char* word : {"view FILE.las",
                             "render FILE.las",
                             "info FILE.las",
                             "template convert IN OUT",
                             "xml|tplt",
                             "template show FILE",
                             "layout FILE.las",
                             "--output",
                             "--format",
                             "--template",
                             "--zoom",
                             "--start",
                             "--end",
                             "--layout",
                             "--scale",
                             "--height",
                             "--help",
                             "--version",
                             ".xml",
                             ".tplt",
                             ".plt",
                             "automatic layout",
                             "--units U",
                             "--run N"})
        EXPECT_TRUE(help.contains(QLatin1String(word))) << word;
}

} // namespace
