// Plot files on disk: saving atomically, reading either form, and the
// default template that the build makes from plugin/res/WellLog.template.xml.
#include "PlotSamples.h"

#include "host/archive/AtomicFile.h"
#include "persist/PlotFile.h"
#include "persist/PlotTree.h"

#include "host/archive/CArchive.h"
#include "host/archive/CFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps every byte as stored. A file that cannot be opened reads as an empty string,
// not as an error.
std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives each test an empty directory of its own, so that Entries() shows exactly what the code
// under test left behind.
class PlotFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name keep runs that happen at the same time apart.
        dir = fs::temp_directory_path() / ("telvan-plotfiles-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, so a directory left by an earlier run that never reached
        // TearDown may have this name. Removing a path that does not exist is no error.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> out;
        // The order of a directory listing is unspecified; sort the result before comparing more
        // than one name.
        for (const auto& e : fs::directory_iterator(dir))
            out.push_back(e.path().filename().string());
        return out;
    }
    fs::path dir;
};

/// Passes writes on to a real file until a given number of bytes, then fails
/// as a full disk would.
class FailingFile : public CFile {
public:
    // Keeps a reference, so the real file must outlive this object. The budget counts down over
    // all writes together.
    FailingFile(CFile& real, size_t budget) : m_real(real), m_budget(budget) {}
    void Write(const void* buffer, UINT count) override
    {
        // The part that still fits is written before the failure, as a partial write. With a
        // budget of 100, two writes of 64 bytes pass on 64 and then 36 bytes, and the second one
        // throws.
        const size_t n = std::min<size_t>(count, m_budget);
        m_real.Write(buffer, static_cast<UINT>(n));
        m_budget -= n;
        // ENOSPC is what leads to the text "No space left on device" that the interrupted save
        // looks for in the error.
        if (n < count) throw CFileException(m_real.GetFilePath(), "write", ENOSPC);
    }

private:
    CFile& m_real;
    size_t m_budget;
};

TEST_F(PlotFiles, BothFormsSaveAndLoadAndAreToldApartByContent)
{
    CxLogDrawMgr source;
    BuildSamplePlot(source);
    for (PlotFileFormat format : {PlotFileFormat::Binary, PlotFileFormat::Xml}) {
        // Both rounds use the same path, so the XML save replaces the binary file, and the
        // extension gives no hint of the form.
        const fs::path path = dir / "plot.any";
        std::string error;
        ASSERT_TRUE(SavePlotFile(source, path.c_str(), format, &error)) << error;
        EXPECT_EQ(DetectPlotFormat(ReadAll(path)), format);
        CxLogDrawMgr copy;
        ASSERT_TRUE(LoadPlotFile(path.c_str(), copy, &error)) << error;
        // The depth track's own fields are compared for the XML form only; the binary round leaves
        // them out.
        ExpectSamePlot(source, copy, format == PlotFileFormat::Xml);
        // Nothing but the plot may remain: a temporary file left by the save would show up here.
        EXPECT_EQ(Entries(), std::vector<std::string>{"plot.any"});
    }
}

TEST_F(PlotFiles, ATemplateIsTheManagersTemplateForm)
{
    CxLogDrawMgr source;
    BuildSamplePlot(source);
    const fs::path path = dir / "WellLog.tplt";
    std::string error;
    ASSERT_TRUE(SaveTemplateAtomically(source, path.c_str(), &error)) << error;
    EXPECT_EQ(ReadAll(path), WritePlot(source, PlotFileFormat::Binary));
    // A file created with owner-only rights would lack this bit. The check relies on the umask of
    // the test run allowing group read.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::group_read, fs::perms::group_read)
        << "an ordinary file, not a private temporary one";
}

TEST_F(PlotFiles, AnInterruptedSaveKeepsThePreviousTemplate)
{
    const fs::path path = dir / "WellLog.tplt";
    CxLogDrawMgr previous;
    // One empty track makes the old template differ from the next one, so an overwritten file
    // could not pass for a kept one.
    previous.NewTrack(nullptr);
    std::string error;
    ASSERT_TRUE(SaveTemplateAtomically(previous, path.c_str(), &error)) << error;
    const std::string old = ReadAll(path);

    CxLogDrawMgr next;
    BuildSamplePlot(next);
    // The full size sets the budgets: nothing, one byte, 100 bytes, half, and all but the last
    // byte. A budget equal to the size would let the save succeed.
    const size_t size = WritePlot(next, PlotFileFormat::Binary).size();
    for (size_t budget : {size_t{0}, size_t{1}, size_t{100}, size / 2, size - 1}) {
        SCOPED_TRACE(budget);
        const bool saved = WriteFileAtomically(
            path.c_str(),
            [&](CFile& real) {
                FailingFile file(real, budget);
                // The small buffer of 64 bytes sends the data to the file in many pieces, so that
                // a failure can fall in the middle of writing the plot.
                CArchive ar(&file, CArchive::store, 64, nullptr);
                next.Template(ar);
                // Closing writes out what is still buffered, so the failure may come only here. It
                // has to happen inside the callback, where WriteFileAtomically can still keep the
                // old file.
                ar.Close();
            },
            &error);
        EXPECT_FALSE(saved);
        EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
        EXPECT_EQ(ReadAll(path), old);
        EXPECT_EQ(Entries(), std::vector<std::string>{"WellLog.tplt"}) << "the new file is gone";
    }
}

TEST_F(PlotFiles, ReplacingAFileKeepsItsPermissionsAndALinkStaysALink)
{
    CxLogDrawMgr plot;
    plot.NewTrack(nullptr);
    const fs::path real = dir / "shared.tplt";
    const fs::path link = dir / "WellLog.tplt";
    std::string error;
    ASSERT_TRUE(SaveTemplateAtomically(plot, real.c_str(), &error)) << error;
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The link holds just the file name, which is resolved from the link's own directory; both lie
    // in dir.
    fs::create_symlink(real.filename(), link);

    // Adds the sample's tracks to the one already there, so the second save differs from the
    // first.
    BuildSamplePlot(plot);
    ASSERT_TRUE(SaveTemplateAtomically(plot, link.c_str(), &error)) << error;
    // symlink_status looks at the link itself, whereas status would follow it and report the file
    // behind it.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << "the link was replaced by a file";
    EXPECT_EQ(ReadAll(real), WritePlot(plot, PlotFileFormat::Binary))
        << "the file linked to is not the new one";
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::vector<std::string> entries = Entries();
    // Sorted because the listing has no fixed order; in byte order the capital W comes before the
    // small s.
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"WellLog.tplt", "shared.tplt"}));
}

TEST_F(PlotFiles, SavingWhereNoFileCanBeIsAnError)
{
    CxLogDrawMgr plot;
    fs::create_directory(dir / "folder");
    struct Case {
        fs::path path;
        const char* says;
    };
    // One path lacks its parent directories, the other is taken by a directory. The message must
    // name the path as well as the system's reason.
    for (const Case& c : {Case{dir / "no" / "such" / "WellLog.tplt", "No such file or directory"},
                          Case{dir / "folder", "Is a directory"}}) {
        std::string error;
        EXPECT_FALSE(SaveTemplateAtomically(plot, c.path.c_str(), &error));
        EXPECT_NE(error.find(c.path.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    // The failed saves may leave neither a temporary file nor newly made parent directories.
    EXPECT_EQ(Entries(), std::vector<std::string>{"folder"});
}

TEST_F(PlotFiles, AFileThatCannotBeReadIsReportedAndThePlotStays)
{
    // The literal is split because C is a hex digit and would otherwise be read as part of the
    // escape. The length is one byte plus the seven letters, so the data ends partway through the
    // class name. The stream is a temporary, closed at the end of the statement, so the file is
    // complete before it is loaded.
    std::ofstream(dir / "damaged.tplt", std::ios::binary) << std::string("\x0C"
                                                                         "CxLogDr",
                                                                         8);
    std::ofstream(dir / "damaged.xml") << "<node class=\"CxLogDrawMgr\">";
    struct Case {
        fs::path path;
        const char* says;
    };
    for (const Case& c : {Case{dir / "missing.tplt", "No such file or directory"},
                          Case{dir / "damaged.tplt", "offset"}, Case{dir / "damaged.xml", "line 1"}}) {
        CxLogDrawMgr plot;
        // Gives the plot something to lose: the count of 1 at the end shows that the failed load
        // neither cleared nor extended it.
        plot.NewTrack(nullptr);
        std::string error;
        EXPECT_FALSE(LoadPlotFile(c.path.c_str(), plot, &error));
        EXPECT_NE(error.find(c.path.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(plot.GetTrackCount(), 1);
    }
}

TEST(PlotTree, DescribesEveryNodeIndentedUnderItsParent)
{
    CxLogDrawMgr plot;
    BuildSamplePlot(plot);
    // Replaces the sample's title, whose quotes and line break would clutter the expected text.
    plot.m_strTitle = "W";
    // The widths come from the head rectangles, 210 - 10 and 290 - 210. The pen colour 0x0000FF00
    // is a COLORREF with green in the middle byte, hence #00FF00.
    EXPECT_EQ(DescribePlotTree(plot),
              "CxLogDrawMgr: title \"W\", depth 1500.25 to 2000.5, scale 250.5\n"
              "  CVDisk tracks\n"
              "    CxLogTrack: width 200, logarithmic 0.2 to 20000\n"
              "      CxLogCurve GR: \"  Gamma Ray \xCE\xB3 \", -0.5 to 150 GAPI, pen dash 3 #00FF00, fill to "
              "@Left with the colour map\n"
              "      CxLogCurve CALI: 0 to 100, pen solid 2 #000000, fill to GR with the pattern\n"
              "      CxLogDepth MD: \"MD\", time\n"
              "    CxLogTrack: width 80, linear in 5\n");
}

/// The default template the build made, and its source.
struct DefaultTemplate {
    // Without the environment variables both paths start at the current directory, so a run by
    // hand has to start where they resolve.
    DefaultTemplate()
    {
        const char* build = std::getenv("TELVAN_BINARY_DIR");
        const char* source = std::getenv("TELVAN_SOURCE_DIR");
        built = fs::path(build ? build : ".") / "Defaults" / "WellLog.tplt";
        xml = fs::path(source ? source : ".") / "plugin" / "res" / "WellLog.template.xml";
    }
    fs::path built, xml;
};

TEST(DefaultTemplateFile, IsBuiltFromItsSource)
{
    const DefaultTemplate t;
    // Checked first, because ReadAll would turn a missing file into an empty string and the
    // failure would then seem to be about the format.
    ASSERT_TRUE(fs::exists(t.built)) << t.built;
    EXPECT_EQ(DetectPlotFormat(ReadAll(t.built)), PlotFileFormat::Binary);
    CxLogDrawMgr fromSource;
    std::string error;
    ASSERT_TRUE(LoadPlotFile(t.xml.c_str(), fromSource, &error)) << error;
    // Writing the source again must give the same bytes as the built file, so an edit to the XML
    // without a rebuild fails here.
    EXPECT_EQ(ReadAll(t.built), WritePlot(fromSource, PlotFileFormat::Binary))
        << "the built template is not stale";
}

TEST(DefaultTemplateFile, HoldsTheClassicTracks)
{
    const DefaultTemplate t;
    CxLogDrawMgr plot;
    std::string error;
    ASSERT_TRUE(plot.LoadTemplate(t.built.c_str())) << t.built;

    struct Expected {
        std::vector<std::string> curves;
        bool log;
    };
    const std::vector<Expected> tracks = {{{"GR", "CALI", "SP"}, false},
                                          {{"DEPTH"}, false},
                                          {{"ILD", "ILM", "SFLU"}, true},
                                          {{"RHOB", "NPHI", "DT", "PEF"}, false}};
    // The counts are asserted before indexing, here for the tracks and in the loop for the curves
    // of each track.
    ASSERT_EQ(plot.GetTrackCount(), static_cast<int>(tracks.size()));
    for (size_t i = 0; i < tracks.size(); ++i) {
        CxLogTrack* track = plot.GetTrack(static_cast<int>(i));
        ASSERT_EQ(track->GetCurveCount(), static_cast<int>(tracks[i].curves.size())) << "track " << i;
        for (size_t j = 0; j < tracks[i].curves.size(); ++j)
            EXPECT_STREQ(track->GetCurve(static_cast<int>(j))->GetName(), tracks[i].curves[j].c_str());
        EXPECT_EQ(track->m_bDrawLogScale, tracks[i].log) << "track " << i;
    }
    // A missing track or curve gives null, which the cast passes on, so this fails as an
    // expectation instead of crashing.
    EXPECT_NE(dynamic_cast<CxLogDepth*>(CurveAt(plot, 1, 0)), nullptr);
    EXPECT_EQ(plot.GetTrack(2)->m_fLog10LeftScale, 0.2f);
    EXPECT_EQ(plot.GetTrack(2)->m_fLog10RightScale, 2000.0f);

    CxLogCurve* gr = CurveAt(plot, 0, 0);
    EXPECT_TRUE(gr->m_bFill);
    EXPECT_FALSE(gr->m_bPattern);
    EXPECT_EQ(gr->m_strFillCurve, "@Left");
    // The expected map is made by the same two calls, in the same order, as for GR in
    // BuildSamplePlot.
    CColorMap sandShale;
    sandShale.InitPegs(CColorMap::SandShale);
    sandShale.SetMMX(0.0, 1.0);
    EXPECT_TRUE(gr->m_colorMap == sandShale);

    CxLogCurve* rhob = CurveAt(plot, 3, 0);
    EXPECT_EQ(rhob->m_fLeft, 1.95f);
    EXPECT_EQ(rhob->m_fRight, 2.95f);
    CxLogCurve* nphi = CurveAt(plot, 3, 1);
    EXPECT_EQ(nphi->m_fLeft, 0.45f);
    // This scale runs backwards, from 0.45 on the left down to -0.15 on the right. The two ends
    // must not be sorted.
    EXPECT_EQ(nphi->m_fRight, -0.15f);
}

} // namespace
