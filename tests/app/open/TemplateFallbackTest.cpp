// The default template on logs that it finds little of gives way to the
// automatic layout, with a note in the command line's and the window's
// words; a template the user gives is kept, or given way by --layout auto,
// on the same terms.
#include "tests/app/TestSupport.h"

#include "app/open/PlotFiles.h"
#include "app/open/ViewOpener.h"
#include "app/open/WellDocument.h"

#include "plot/CxLogDrawMgr.h"
#include "view/CVornView.h"
#include "view/ModuleApi.h"

#include "tests/plot/KansasLas.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::vector<std::string>>;

// One list of names per track, in the manager's order. A null manager, as for a view that shows no
// plot of tracks, ends the loop at once and gives an empty list.
Names CurveNames(CxLogDrawMgr* mgr)
{
    Names tracks;
    for (int t = 0; mgr && t < mgr->m_tracks.GetFileCount(); ++t) {
        CVDFile* track = mgr->m_tracks.GetFileAt(t);
        tracks.emplace_back();
        for (int i = 0; i < track->GetFileCount(); ++i)
            tracks.back().push_back(track->GetFileAt(i)->GetName());
    }
    return tracks;
}

// The samples shared by the curves meant to have data. A curve listed with {} instead has its
// header and no samples, and the count of curves with samples is what the fallback turns on.
const std::vector<const char*> kValues = {"61.2", "84.7", "102.3"};

// Stock headers over no data: the file lists the template's curves, and
// its one logged curve is none of them.
const std::vector<LasCurve> kStockHeaders = {{"GR", "GAPI", "Gamma Ray", {}},
                                             {"SP", "MV", "Spontaneous Potential", {}},
                                             {"ILD", "OHMM", "Deep Induction", {}},
                                             {"RHOB", "G/C3", "Bulk Density", {}},
                                             {"CILD", "MMHO/M", "Deep Conductivity", kValues}};
// Three of the template's ten curves, with a tension and a collar locator.
const std::vector<LasCurve> kFew = {{"GR", "GAPI", "Gamma Ray", kValues},
                                    {"ILD", "OHMM", "Deep Induction", kValues},
                                    {"NPHI", "V/V", "Neutron Porosity", kValues},
                                    {"TENS", "LBF", "Cable Tension", kValues},
                                    {"CCL", "", "Casing Collar Locator", kValues}};
// Five of ten: half is enough
const std::vector<LasCurve> kHalf = {{"GR", "GAPI", "Gamma Ray", kValues},
                                     {"SP", "MV", "Spontaneous Potential", kValues},
                                     {"ILD", "OHMM", "Deep Induction", kValues},
                                     {"RHOB", "G/C3", "Bulk Density", kValues},
                                     {"NPHI", "V/V", "Neutron Porosity", kValues}};
// The curves of the CWLS sample files: six of ten
const std::vector<LasCurve> kMost = {
    {"DT", "US/M", "1  SONIC TRANSIT TIME", kValues},    {"RHOB", "K/M3", "2  BULK DENSITY", kValues},
    {"NPHI", "V/V", "3  NEUTRON POROSITY", kValues},     {"SFLU", "OHMM", "4  RXO RESISTIVITY", kValues},
    {"SFLA", "OHMM", "5  SHALLOW RESISTIVITY", kValues}, {"ILM", "OHMM", "6  MEDIUM RESISTIVITY", kValues},
    {"ILD", "OHMM", "7  DEEP RESISTIVITY", kValues}};

// One log, one way of opening it, and the tracks and wording expected. The curves pointer refers
// to one of the constant vectors above, which last for the whole run, so the case can be copied
// freely by gtest.
struct FallbackCase {
    const char* name;
    const std::vector<LasCurve>* curves;
    bool givenTemplate; ///< the default template given as --template
    Layout layout;
    Names tracks;       ///< empty: the automatic layout's
    const char* remark; ///< in the one remark on the template; null: none on its layout
    const char* window; ///< the same in the window's words; null: as on the command line
};

void PrintTo(const FallbackCase& c, std::ostream* os)
{
    *os << c.name;
}

class DefaultTemplateFallback : public ::testing::TestWithParam<FallbackCase> {
protected:
    // The plug-in comes first because the rest of the test works through it. The log is then
    // written from the case's curves and loaded back as a document. A failed ASSERT here keeps the
    // test body from running, so the body can use doc without checking it.
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(EnsurePluginLoaded(error)) << error.toStdString();
        ASSERT_TRUE(dir.isValid());
        las = dir.filePath(QStringLiteral("rose.las"));
        ASSERT_TRUE(WriteFile(las, QByteArray::fromStdString(KansasLas(*GetParam().curves))));
        doc = WellDocument::Load(las, error);
        ASSERT_TRUE(doc) << error.toStdString();
    }

    // The plot the options make of the log, and their notes.
    Names Open(const Options& options, OpenNotes& notes)
    {
        // Opening brings in the default template, and applying the options then decides whether it
        // stays. Both steps write to the same notes, so the caller sees the remarks of the whole
        // sequence.
        QString error;
        std::unique_ptr<CVornView> view = OpenPlotView(*doc, LoadedPlotFiles(), notes, error);
        EXPECT_TRUE(view) << error.toStdString();
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded by
        // EXPECT and the function leaves by hand before the view is dereferenced.
        if (!view) return {};
        EXPECT_TRUE(ApplyViewOptions(*view, options, LoadedPlotFiles(), notes, error)) << error.toStdString();
        // The names are copied out as strings because the view, and the tracks with it, is
        // destroyed on return.
        return CurveNames(TracksOf(view.get()));
    }

    // Members are destroyed in reverse order, so the document goes before the directory that holds
    // its log is removed.
    QTemporaryDir dir;
    QString las;
    std::unique_ptr<WellDocument> doc;
};

TEST_P(DefaultTemplateFallback, ATemplateThatFindsLittleGivesWayToTheAutomaticLayout)
{
    // The case is opened as its options say, then its tracks and its notes are checked separately.
    // The template given explicitly is the very file used by default, so a different outcome comes
    // from its having been asked for and not from its content.
    const FallbackCase& c = GetParam();
    const QString tplt = LoadedPlotFiles().DefaultTemplatePath();
    Options options;
    options.input = las;
    options.layout = c.layout;
    if (c.givenTemplate) options.templatePath = tplt;
    OpenNotes notes;
    const Names tracks = Open(options, notes);

    Options automatic;
    automatic.input = las;
    automatic.layout = Layout::Auto;
    // The reference opening gets notes of its own, otherwise its remarks would be counted with
    // those of the case.
    OpenNotes ignored;
    // With no tracks listed, the same document is opened a second time with Layout::Auto and its
    // result is the expectation. This keeps the automatic layout's details out of the table; a
    // case that lists its tracks skips the second opening.
    EXPECT_EQ(tracks, c.tracks.empty() ? Open(automatic, ignored) : c.tracks);

    // Filtering by the template's path and a colon drops remarks on other subjects, so those
    // cannot disturb the counts below.
    const QString prefix = tplt + QStringLiteral(": ");
    const QStringList remarks = notes.remarks.filter(prefix);
    const QStringList window = notes.WindowRemarks().filter(prefix);
    // A null remark rules out only mention of the automatic layout. The template may still get
    // other remarks, for instance on curves it names and the log lacks.
    if (!c.remark) {
        EXPECT_TRUE(remarks.filter(QStringLiteral("automatic")).isEmpty())
            << remarks.join('\n').toStdString();
        return;
    }
    // A count of one catches a remark made twice as well as one that is missing. The window's list
    // is checked against its own wording where the case gives one.
    EXPECT_EQ(remarks.filter(QString::fromUtf8(c.remark)).size(), 1) << remarks.join('\n').toStdString();
    EXPECT_EQ(window.filter(QString::fromUtf8(c.window ? c.window : c.remark)).size(), 1)
        << window.join('\n').toStdString();
}

// The cases sit on both sides of the half: 3 of 10 curves gives way, 5 of 10 stays. In the
// six-curve case GR, CALI, SP and PEF are the other four of the ten, the track they would have
// filled is gone, and SFLA is not drawn because the template does not name it.
INSTANTIATE_TEST_SUITE_P(
    ViewOpener, DefaultTemplateFallback,
    ::testing::Values(
        FallbackCase{"stock_headers_without_data",
                     &kStockHeaders,
                     false,
                     Layout::None,
                     {},
                     "finds no samples for any of its curves in the log; using the automatic layout (give it "
                     "as --template to keep it)",
                     "finds no samples for any of its curves in the log; using the automatic layout (File › "
                     "Apply Template keeps it)"},
        FallbackCase{"a_few_curves_of_the_template",
                     &kFew,
                     false,
                     Layout::None,
                     {},
                     "finds samples for only 3 of its 10 curves in the log; using the automatic layout (give "
                     "it as --template to keep it)",
                     "finds samples for only 3 of its 10 curves in the log; using the automatic layout (File "
                     "› Apply Template keeps it)"},
        FallbackCase{"half_of_the_template",
                     &kHalf,
                     false,
                     Layout::None,
                     {{"GR", "SP"}, {"DEPTH"}, {"ILD"}, {"RHOB", "NPHI"}},
                     nullptr,
                     nullptr},
        FallbackCase{"most_of_the_template",
                     &kMost,
                     false,
                     Layout::None,
                     {{"DEPTH"}, {"ILD", "ILM", "SFLU"}, {"RHOB", "NPHI", "DT"}},
                     "; left out GR, CALI, SP and PEF, which the log does not have",
                     nullptr},
        FallbackCase{
            "given_it_is_kept_and_advised",
            &kFew,
            true,
            Layout::None,
            {{"GR"}, {"DEPTH"}, {"ILD"}, {"NPHI"}},
            "finds samples for only 3 of its 10 curves in the log; use --layout auto to lay the plot "
            "out from the log's curves",
            "finds samples for only 3 of its 10 curves in the log; View › Automatic Layout lays the "
            "plot out from the log's curves"},
        FallbackCase{"given_with_layout_auto",
                     &kFew,
                     true,
                     Layout::Auto,
                     {},
                     "finds samples for only 3 of its 10 curves in the log; using the automatic layout",
                     nullptr}),
    [](const ::testing::TestParamInfo<FallbackCase>& info) { return std::string(info.param.name); });

// A project's default template beside the log is the one the view opens
// with, and the one the note names.
TEST(ProjectTemplateFallback, TheNoteNamesTheTemplateTheViewOpenedWith)
{
    QString error;
    ASSERT_TRUE(EnsurePluginLoaded(error)) << error.toStdString();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Defaults")));
    const QString project = dir.filePath(QStringLiteral("Defaults/WellLog.tplt"));
    // The project's template is a byte copy of the default one, so the figures stay at 3 of 10 and
    // the path in the note is what tells the two apart. It has to be in place before the view is
    // opened.
    ASSERT_TRUE(WriteFile(project, ReadFile(LoadedPlotFiles().DefaultTemplatePath())));
    Options options;
    options.input = dir.filePath(QStringLiteral("rose.las"));
    ASSERT_TRUE(WriteFile(options.input, QByteArray::fromStdString(KansasLas(kFew))));
    auto doc = WellDocument::Load(options.input, error);
    ASSERT_TRUE(doc) << error.toStdString();
    OpenNotes notes;
    std::unique_ptr<CVornView> view = OpenPlotView(*doc, LoadedPlotFiles(), notes, error);
    ASSERT_TRUE(view) << error.toStdString();
    ASSERT_TRUE(ApplyViewOptions(*view, options, LoadedPlotFiles(), notes, error)) << error.toStdString();
    // front() must not be called on an empty list, so this check has to stop the test.
    ASSERT_FALSE(notes.remarks.isEmpty());
    EXPECT_TRUE(notes.remarks.front().startsWith(
        project +
        QStringLiteral(": finds samples for only 3 of its 10 curves in the log; using the automatic")))
        << notes.remarks.join('\n').toStdString();
}

TEST(TemplateFindsLittle, FewerThanHalfOfItsCurvesWithSamples)
{
    struct Case {
        TelvanBinding binding;
        bool little;
    };
    // The last figure decides: with 10 curves and the middle figure at 6, a 5 is enough and a 4 is
    // too little. Odd counts are not rounded down, so 1 of 3 is little because twice 1 is below 3.
    // A template of no curves is not little, since 0 is not fewer than half of 0.
    for (const Case& c :
         {Case{{10, 10, 10}, false}, Case{{10, 6, 5}, false}, Case{{10, 6, 4}, true}, Case{{10, 4, 0}, true},
          Case{{3, 1, 1}, true}, Case{{1, 1, 1}, false}, Case{{0, 0, 0}, false}})
        EXPECT_EQ(TemplateFindsLittle(c.binding), c.little)
            << c.binding.curves << " curves, " << c.binding.withSamples << " with samples";
}

} // namespace
