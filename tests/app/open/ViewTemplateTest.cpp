// A plot or template file read into an opened view through the plug-in's
// entry point, with the options the program applies after it, and the
// title a plot of a well gets.
#include "tests/app/TestSupport.h"

#include "app/cli/CommandLine.h"
#include "app/open/PlotFiles.h"
#include "app/open/ViewOpener.h"
#include "app/open/WellDocument.h"

#include "host/tree/CVDClassInfo.h"
#include "host/welllog/CWellLog.h"
#include "host/welllog/WellTitle.h"
#include "plot/CxLogDrawMgr.h"
#include "view/CVornView.h"
#include "view/PlotAccess.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The names of a plot's curves, track by track.
std::vector<std::vector<std::string>> CurveNames(CxLogDrawMgr* mgr)
{
    // The manager must not be null, so this cannot be used on a view that shows a curve set, for
    // which Manager() returns null.
    std::vector<std::vector<std::string>> tracks;
    for (int t = 0; t < mgr->m_tracks.GetFileCount(); ++t) {
        CVDFile* track = mgr->m_tracks.GetFileAt(t);
        tracks.emplace_back();
        for (int i = 0; i < track->GetFileCount(); ++i)
            tracks.back().push_back(track->GetFileAt(i)->GetName());
    }
    return tracks;
}

using Names = std::vector<std::vector<std::string>>;

// Starts each test with the example log open under the default template. A test then fills in
// options, calls Apply, and looks at the view, the manager and the notes.
class ViewTemplate : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(EnsurePluginLoaded(error)) << error.toStdString();
        ASSERT_TRUE(dir.isValid());
        doc = WellDocument::Load(ExamplePath(), error);
        ASSERT_TRUE(doc) << error.toStdString();
        // Notes made while opening stay in the same object that Apply adds to, so a test that
        // expects no remarks covers the opening too.
        view = OpenPlotView(*doc, LoadedPlotFiles(), notes, error);
        ASSERT_TRUE(view) << error.toStdString();
        options.input = ExamplePath();
    }

    // Writes a plot file into the test's own directory and returns its path, ready for
    // options.templatePath. A failed write is recorded without stopping the test, since a function
    // with a result cannot use ASSERT.
    QString Plot(const char* name, const QByteArray& content)
    {
        const QString path = dir.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(WriteFile(path, content));
        return path;
    }
    // Looked up afresh at each call because applying a template can change what the view shows:
    // after a curve-set template the result is null.
    CxLogDrawMgr* Manager() { return TracksOf(view.get()); }
    // Works on the one view and the current options, so a test can change the options and apply
    // again on top of the earlier result.
    bool Apply(QString& error) { return ApplyViewOptions(*view, options, LoadedPlotFiles(), notes, error); }

    // The order matters on destruction: the view goes first, then the document it was opened from,
    // and the directory last.
    QTemporaryDir dir;
    std::unique_ptr<WellDocument> doc;
    std::unique_ptr<CVornView> view;
    Options options;
    OpenNotes notes;
};

TEST_F(ViewTemplate, OpeningTitlesThePlotAfterTheWell)
{
    ASSERT_NE(Manager(), nullptr);
    EXPECT_STREQ(Manager()->m_strTitle, "KESTREL-1");
    EXPECT_TRUE(notes.warnings.isEmpty() && notes.remarks.isEmpty())
        << notes.warnings.join('\n').toStdString();
}

TEST_F(ViewTemplate, TheTemplateReplacesTheTracksAndTheViewKeepsItsLogAndDepthWindow)
{
    CxLogDrawMgr* mgr = Manager();
    ASSERT_NE(mgr, nullptr);
    // These are read before the template is applied, to be compared with the same manager
    // afterwards. The template is read into the existing manager, so the pointer taken here is
    // still the view's plot after Apply.
    CWellLog* log = mgr->m_pLog;
    const float start = mgr->m_fStartPlotDepth;
    const float end = mgr->m_fEndPlotDepth;
    const CSize before = view->GetTotalSize();

    // No title is passed for this plot, which is what lets the well's name fill it in below.
    options.templatePath = Plot("plot.xml", SmallPlotXml("GR"));
    QString error;
    ASSERT_TRUE(Apply(error)) << error.toStdString();
    EXPECT_EQ(CurveNames(mgr), (Names{{"GR"}, {"DEPTH"}}));
    EXPECT_EQ(mgr->m_pLog, log);
    EXPECT_EQ(mgr->m_fStartPlotDepth, start);
    EXPECT_EQ(mgr->m_fEndPlotDepth, end);
    EXPECT_STREQ(mgr->m_strTitle, "KESTREL-1") << "an untitled template takes the well's name";
    EXPECT_NE(view->GetTotalSize(), before) << "the view was not sized to the template's tracks";
    EXPECT_TRUE(notes.remarks.isEmpty());
}

TEST_F(ViewTemplate, TheOptionsApplyAfterTheTemplate)
{
    // Every option that could be undone by reading the template is set along with it, so a wrong
    // order of steps would show in the window, the scale or the size.
    options.templatePath = Plot("plot.xml", SmallPlotXml("GR", "Field copy"));
    options.hasDepthWindow = true;
    options.start = 1600;
    options.end = 1700;
    options.height = 1000;
    options.zoom = 50;
    QString error;
    ASSERT_TRUE(Apply(error)) << error.toStdString();
    CxLogDrawMgr* mgr = Manager();
    // Both depths are whole numbers that a float holds exactly, so plain equality is right here.
    EXPECT_EQ(mgr->m_fStartPlotDepth, 1600.0f);
    EXPECT_EQ(mgr->m_fEndPlotDepth, 1700.0f);
    // The scale is depth per 1000 units: the window of 1700 - 1600 = 100 m over a height of 1000
    // gives 100. The zoom of 50 must not enter into it.
    EXPECT_FLOAT_EQ(mgr->m_fScale, 100.0f) << "100 m fitted to 1000 units";
    EXPECT_STREQ(mgr->m_strTitle, "Field copy") << "a template's own title stays";

    // the zoom comes last: the margins of 20 and 30 pixels do not zoom, the plot does
    options.zoom = 100;
    OpenNotes ignored;
    // A second view of the same document gets the same options but for a zoom of 100, and serves
    // as the full-size measure for the first.
    auto reference = OpenPlotView(*doc, LoadedPlotFiles(), ignored, error);
    ASSERT_TRUE(reference);
    ASSERT_TRUE(ApplyViewOptions(*reference, options, LoadedPlotFiles(), ignored, error));
    // The fixed margin is taken off before halving. A reference 820 wide, for example, has a plot
    // of 800, so the view at 50 should be 400 + 20 = 420. The tolerance of 2 leaves room for
    // rounding to whole pixels.
    EXPECT_NEAR(view->GetTotalSize().cx - 20, (reference->GetTotalSize().cx - 20) / 2.0, 2.0);
    EXPECT_NEAR(view->GetTotalSize().cy - 30, (reference->GetTotalSize().cy - 30) / 2.0, 2.0);
}

struct DamagedCase {
    const char* name;
    const char* file;
    QByteArray content; ///< null: the file does not exist
};

void PrintTo(const DamagedCase& c, std::ostream* os)
{
    *os << c.name;
}

// Joins the opened view of ViewTemplate with a parameter, so each damaged file meets a plot that
// is already complete.
class ViewTemplateDamaged : public ViewTemplate, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(ViewTemplateDamaged, FailsNamingTheFileAndLeavesThePlotAsItWas)
{
    const DamagedCase& c = GetParam();
    const QString path = dir.filePath(QString::fromUtf8(c.file));
    // Null and empty differ here: QByteArray() leaves the file out, while QByteArray("") is not
    // null and writes a file of no bytes.
    if (!c.content.isNull()) {
        ASSERT_TRUE(WriteFile(path, c.content));
    }
    // The state is recorded before the attempt and read through the same manager afterwards. A
    // reader that cleared the tracks before finding the damage would fail the comparison.
    CxLogDrawMgr* mgr = Manager();
    const Names tracks = CurveNames(mgr);
    const CSize size = view->GetTotalSize();

    options.templatePath = path;
    QString error;
    EXPECT_FALSE(Apply(error));
    EXPECT_TRUE(error.startsWith(path)) << error.toStdString();
    EXPECT_FALSE(error.contains(QLatin1Char('\n'))) << error.toStdString();
    // More than five characters must follow the path, so a message of the path and a bare
    // separator does not pass.
    EXPECT_GT(error.size(), path.size() + 5) << "no cause";
    EXPECT_EQ(CurveNames(mgr), tracks);
    EXPECT_STREQ(mgr->m_strTitle, "KESTREL-1");
    EXPECT_EQ(view->GetTotalSize(), size);
}

// The garbage has its length given because it contains a zero byte, at which a plain C string
// would end. The unknown class differs from a good file only in the class name, so the failure
// comes from looking up the class and not from broken XML.
INSTANTIATE_TEST_SUITE_P(
    ViewTemplate, ViewTemplateDamaged,
    ::testing::Values(DamagedCase{"missing", "absent.tplt", QByteArray()},
                      DamagedCase{"garbage", "noise.tplt", QByteArray("\x07\x01\xfe\x00\x13garbage", 12)},
                      DamagedCase{"cut_short_xml", "cut.xml", SmallPlotXml("GR").left(300)},
                      DamagedCase{"unknown_class", "alien.xml",
                                  SmallPlotXml("GR").replace("CxLogCurve", "CxAlienCurve")},
                      DamagedCase{"empty", "empty.tplt", QByteArray("")}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST_F(ViewTemplate, OnlyAPlotManagerTakesAPlotFile)
{
    const QString path = Plot("plot.xml", SmallPlotXml("GR"));
    // A node that cannot take a plot file, with the word the message should use for it. The null
    // node is a case of its own and must give an error as well.
    struct Case {
        CVDFile* node;
        const char* kind;
    } cases[] = {{doc->Log(), "CWellLog"}, {nullptr, "missing node"}};
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(LoadedPlotFiles().LoadInto(c.node, path, error)) << c.kind;
        EXPECT_EQ(error, path + QStringLiteral(": the plot is a %1, not a CxLogDrawMgr").arg(c.kind));
    }

    // a curve set takes a curve-set file, and names both classes for a plot of tracks
    std::unique_ptr<CVDFile> set(CVDClassInfo::FromName("CxLogDrawMgr2")->CreateObject());
    ASSERT_TRUE(set);
    QString error;
    // The set is of the wrong class for this file. It is used again below with a file of its own
    // kind, so a refused load must leave it fit for another.
    EXPECT_FALSE(LoadedPlotFiles().LoadInto(set.get(), path, error));
    EXPECT_TRUE(error.startsWith(path) &&
                error.contains(QStringLiteral("is a CxLogDrawMgr, not a CxLogDrawMgr2")))
        << error.toStdString();
    const QString example = SourceDir() + QStringLiteral("/examples/curveset.plot.xml");
    EXPECT_TRUE(LoadedPlotFiles().LoadInto(set.get(), example, error)) << error.toStdString();
}

TEST_F(ViewTemplate, ACurveSetTemplateTakesThePlotsPlaceWithTheWellsWindow)
{
    options.templatePath = SourceDir() + QStringLiteral("/examples/curveset.plot.xml");
    // Read now because Manager() is null once the curve set has taken the plot's place.
    const float start = Manager()->m_fStartPlotDepth;
    QString error;
    ASSERT_TRUE(Apply(error)) << error.toStdString();
    CVDFile* plot = view->GetPlotNode();
    ASSERT_STREQ(plot->GetClass()->GetName(), "CxLogDrawMgr2");
    EXPECT_EQ(Manager(), nullptr) << "no plot of tracks is shown";
    EXPECT_TRUE(notes.remarks.isEmpty()) << notes.remarks.join('\n').toStdString();
    // The set's own 470 by 1091 plus the margins of 20 and 30 that a plot of tracks has too.
    EXPECT_EQ(view->GetTotalSize(), CSize(470 + 20, 1091 + 30));

    // a depth window applies to the set as to a plot of tracks
    options.templatePath.clear();
    // With the template path cleared, this second Apply has just the depth window to act on. The
    // node must be the same object at the end, which shows that the set was adjusted and not
    // loaded again.
    options.hasDepthWindow = true;
    options.start = start + 10;
    options.end = start + 20;
    ASSERT_TRUE(Apply(error)) << error.toStdString();
    EXPECT_EQ(view->GetPlotNode(), plot);
}

// A template with one curve besides the depth track, and what becomes of it for a given layout
// option. The automatic flag and the remark together select one of three expected results.
struct FallbackCase {
    const char* name;
    const char* curve;
    Layout layout;
    bool automatic;     ///< the auto layout replaces the template
    const char* remark; ///< after the template's path; null: none
};

void PrintTo(const FallbackCase& c, std::ostream* os)
{
    *os << c.name;
}

class ViewTemplateFallback : public ViewTemplate, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(ViewTemplateFallback, TheTemplateWinsWhenItNamesACurveOfTheLogAndOtherwiseSaysSo)
{
    const FallbackCase& c = GetParam();
    options.templatePath = Plot("plot.xml", SmallPlotXml(c.curve));
    options.layout = c.layout;
    QString error;
    ASSERT_TRUE(Apply(error)) << error.toStdString();
    const Names tracks = CurveNames(Manager());
    // Three outcomes: the automatic layout, known by its five tracks and the names in the first;
    // the template kept without its curve, which leaves DEPTH alone; or the template whole. In the
    // last the name is expected as the template spells it, so rhob stays in lower case though it
    // matches the log's curve.
    if (c.automatic) {
        ASSERT_EQ(tracks.size(), 5u);
        EXPECT_EQ(tracks[0], (std::vector<std::string>{"GR", "SP", "CALI"}));
    } else if (c.remark) {
        EXPECT_EQ(tracks, (Names{{"DEPTH"}})) << "a curve the log lacks is left out, and its track with it";
    } else {
        EXPECT_EQ(tracks, (Names{{c.curve}, {"DEPTH"}}));
    }
    // The whole list is compared, so a second remark fails as surely as a missing one.
    if (c.remark)
        EXPECT_EQ(notes.remarks, QStringList{options.templatePath + QStringLiteral(": ") + c.remark});
    else
        EXPECT_TRUE(notes.remarks.isEmpty()) << notes.remarks.join('\n').toStdString();
}

constexpr const char* kUsingAuto = "names none of the log's curves; using the automatic layout";
constexpr const char* kTryAuto =
    "names none of the log's curves; use --layout auto to lay the plot out from them";

// Layout::Auto is a fallback here and not an order: a template that names a curve of the log keeps
// its place. DEPT is in the log, but as the index, so a template that names nothing else counts as
// naming no curve.
INSTANTIATE_TEST_SUITE_P(
    ViewTemplate, ViewTemplateFallback,
    ::testing::Values(FallbackCase{"a_curve_of_the_log", "ILD", Layout::Auto, false, nullptr},
                      FallbackCase{"named_in_another_case", "rhob", Layout::Auto, false, nullptr},
                      FallbackCase{"no_curve_of_the_log", "XYZ", Layout::Auto, true, kUsingAuto},
                      FallbackCase{"the_index_is_not_a_curve", "DEPT", Layout::Auto, true, kUsingAuto},
                      FallbackCase{"without_auto_a_curve_of_the_log", "GR", Layout::None, false, nullptr},
                      FallbackCase{"without_auto_no_curve_of_the_log", "XYZ", Layout::None, false, kTryAuto}),
    [](const ::testing::TestParamInfo<FallbackCase>& info) { return std::string(info.param.name); });

// A WELL item and a title already on the plot, with the title wanted afterwards. For a plot that
// keeps its title, expected is still what the well alone would give.
struct TitleCase {
    const char* name;
    const char* well;  ///< the WELL item
    const char* title; ///< the plot's title before
    const char* expected;
    bool changed;
};

void PrintTo(const TitleCase& c, std::ostream* os)
{
    *os << c.name;
}

class WellTitleOfAPlot : public ::testing::TestWithParam<TitleCase> {};

TEST_P(WellTitleOfAPlot, TheWellItemElseTheWellNode)
{
    const TitleCase& c = GetParam();
    QString error;
    ASSERT_TRUE(EnsurePluginLoaded(error)) << error.toStdString();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("heron.las"));
    ASSERT_TRUE(WriteFile(path, SmallLas(c.well)));
    auto doc = WellDocument::Load(path, error);
    ASSERT_TRUE(doc) << error.toStdString();
    OpenNotes notes;
    auto view = OpenPlotView(*doc, LoadedPlotFiles(), notes, error);
    ASSERT_TRUE(view) << error.toStdString();
    CxLogDrawMgr* mgr = TracksOf(view.get());
    ASSERT_NE(mgr, nullptr);
    // The well's title is worked out from the log, whatever the plot is called, so it is HERON-2
    // even in the case where the plot stays Composite.
    EXPECT_EQ(WellTitle(*doc->Log()), c.expected);

    // Opening has already titled the plot, so the starting title is put in by hand; an empty one
    // stands for an untitled plot. The call then reports whether it changed anything, and must
    // leave an existing title alone.
    mgr->m_strTitle = c.title;
    EXPECT_EQ(view->Plot()->TitleAfterWell(), c.changed);
    EXPECT_STREQ(mgr->m_strTitle, c.changed ? c.expected : c.title);
}

// With an empty WELL item the title comes from the well node, which takes its name from heron.las.
INSTANTIATE_TEST_SUITE_P(
    ViewTemplate, WellTitleOfAPlot,
    ::testing::Values(TitleCase{"well_item", "HERON-2", "", "HERON-2", true},
                      TitleCase{"no_well_item_takes_the_well_node", "", "", "heron", true},
                      TitleCase{"a_title_stays", "HERON-2", "Composite", "HERON-2", false}),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });

} // namespace
