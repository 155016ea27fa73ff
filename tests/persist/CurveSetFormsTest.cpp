// The curve set's stored forms: every field both ways, the same record and
// vocabulary as the track-based manager, templates, and damaged data.
#include "PlotSamples.h"

#include "persist/PlotFile.h"
#include "persist/PlotSettings.h"

#include "host/archive/CArchive.h"
#include "host/archive/CFile.h"
#include "host/archive/CMemFile.h"
#include "host/archive/CVDArchive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again and the loop ends. The searched text must not be empty, since an empty one is
// found at each position. A text without a match comes back unchanged.
std::string Replaced(std::string s, const std::string& from, const std::string& to)
{
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// The set goes out and back in both formats, and the stored class name must be readable from the
// bytes alone. Reading must also leave the new set unmodified, as loading is not an edit.
TEST(CurveSetForms, EveryFieldComesBackInBothForms)
{
    CxLogDrawMgr2 source;
    BuildSampleCurveSet(source);
    for (PlotFileFormat format : {PlotFileFormat::Binary, PlotFileFormat::Xml}) {
        const bool xml = format == PlotFileFormat::Xml;
        SCOPED_TRACE(xml ? "xml" : "binary");
        const std::string bytes = WritePlot(source, format);
        EXPECT_EQ(StoredPlotClass(bytes, format), "CxLogDrawMgr2");
        CxLogDrawMgr2 read;
        ReadPlot(bytes, format, read, "set");
        // the depth track's own fields live only in the XML form
        ExpectSameCurveSet(source, read, xml);
        EXPECT_EQ(read.m_bFillHead, 0);
        EXPECT_EQ(read.m_bDrawBound, 0);
        EXPECT_EQ(read.m_bDrawGrid, 0);
        EXPECT_FALSE(read.IsModified());
        // Writing again also covers what the field comparison does not look at: a stored value
        // that was lost or altered in reading would change the bytes.
        EXPECT_EQ(WritePlot(read, format), bytes) << "writing what was read gives the same bytes";
    }
}

// Both managers are brought to the same settings without members, so what still differs between
// their stored forms is the class name and the name of the member disk.
TEST(CurveSetForms, TheRecordAndTheVocabularyAreTheTrackManagers)
{
    CxLogDrawMgr2 set;
    BuildSampleCurveSet(set);
    // The curves are removed because the track manager gets only the settings. Members left in the
    // set would show up in its XML and break the comparison.
    set.m_curves.DeleteAllFiles();
    CxLogDrawMgr plot;
    CopyPlotSettings(set, plot);

    // the members go through the node's own storage, not the record
    CVDArchive::Storage setStorage(&set);
    CVDArchive::Storage plotStorage(&plot);
    EXPECT_EQ(RecordOf(set), RecordOf(plot));

    const std::string setXml = WritePlot(set, PlotFileFormat::Xml);
    const std::string plotXml = WritePlot(plot, PlotFileFormat::Xml);
    EXPECT_NE(setXml.find("name=\"CurveSet\""), std::string::npos) << setXml;
    // The two replacements turn the set's XML into the form the plot should have. The quotes
    // around CurveSet limit the second one to the complete attribute value.
    EXPECT_EQ(Replaced(Replaced(setXml, "CxLogDrawMgr2", "CxLogDrawMgr"), "\"CurveSet\"", "\"tracks\""),
              plotXml);
}

// Template works in the direction of its archive: it stores the source here and then loads the
// target from the same bytes. The file route follows, first with the file in place and then with
// it removed.
TEST(CurveSetForms, ATemplateReplacesTheMembersAndAMissingFileLeavesTheSetAlone)
{
    CxLogDrawMgr2 source;
    BuildSampleCurveSet(source);
    const std::string bytes = Bytes([&](CArchive& ar) { EXPECT_TRUE(source.Template(ar)); });

    CxLogDrawMgr2 target;
    // The target starts with a selected curve of its own. Loading deletes that curve, so a
    // selection that was not cleared would point to a member that is gone.
    target.NewCurve(nullptr)->SetName("OLD");
    target.Select(target.GetCurveAt(0));
    // The file reads from the bytes and the archive from the file, so the three must be destroyed
    // in reverse order. The order of the declarations sees to that.
    CMemFile file(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
    CArchive ar(&file, CArchive::load);
    EXPECT_TRUE(target.Template(ar));
    ExpectSameCurveSet(source, target, false);
    EXPECT_EQ(target.GetSelCurve(), nullptr) << "the selection went with the old members";

    const auto path = std::filesystem::temp_directory_path() / "telvan-curve-set-template.tplt";
    std::string error;
    ASSERT_TRUE(SavePlotFile(source, path.c_str(), PlotFileFormat::Binary, &error)) << error;
    CxLogDrawMgr2 loaded;
    EXPECT_TRUE(loaded.LoadTemplate(path.c_str()));
    ExpectSameCurveSet(source, loaded, false);
    std::filesystem::remove(path);

    const std::string before = WritePlot(loaded, PlotFileFormat::Binary);
    // The path was valid a moment ago and the file is now removed. The load must report false and
    // return before it has touched the members, which the equal bytes show.
    EXPECT_FALSE(loaded.LoadTemplate(path.c_str()));
    EXPECT_EQ(WritePlot(loaded, PlotFileFormat::Binary), before);
}

// The caller does not say which manager it expects. ReadAnyPlot must choose the class from the
// stored name, and writing the result through WriteAnyPlot must give the bytes it was read from.
TEST(CurveSetForms, EitherManagerIsReadIntoANewManagerOfItsStoredClass)
{
    CxLogDrawMgr2 set;
    BuildSampleCurveSet(set);
    CxLogDrawMgr plot;
    BuildSamplePlot(plot);
    for (PlotFileFormat format : {PlotFileFormat::Binary, PlotFileFormat::Xml}) {
        auto readSet = ReadAnyPlot(WritePlot(set, format), format, "set");
        ASSERT_NE(dynamic_cast<CxLogDrawMgr2*>(readSet.get()), nullptr);
        EXPECT_EQ(WriteAnyPlot(*readSet, format), WritePlot(set, format));
        auto readPlot = ReadAnyPlot(WritePlot(plot, format), format, "plot");
        ASSERT_NE(dynamic_cast<CxLogDrawMgr*>(readPlot.get()), nullptr);
        EXPECT_EQ(WriteAnyPlot(*readPlot, format), WritePlot(plot, format));
    }
}

// ---- damaged data ----

struct Target {
    // The filled set is written once before the damaged read. A later change shows as a difference
    // in these bytes, so no field has to be compared by hand.
    Target()
    {
        BuildSampleCurveSet(set);
        before = WritePlot(set, PlotFileFormat::Binary);
    }
    void ExpectUnchanged()
    {
        EXPECT_EQ(WritePlot(set, PlotFileFormat::Binary), before) << "the set is as it was";
    }
    CxLogDrawMgr2 set;
    std::string before;
};

// Reading must build the new content completely before it replaces the old, because a cut can
// surface at any point. One target takes the failed reads of a format, so the check after the loop
// covers them together.
TEST(DamagedCurveSet, CutAnywhereIsAnErrorThatNamesTheFileAndTheSetStays)
{
    CxLogDrawMgr2 source;
    BuildSampleCurveSet(source);
    for (PlotFileFormat format : {PlotFileFormat::Binary, PlotFileFormat::Xml}) {
        const std::string whole = WritePlot(source, format);
        // The XML cuts stop before the last closing tag. From there back the root element is still
        // open, whereas a cut in white space behind it could leave a complete document.
        const size_t end = format == PlotFileFormat::Xml ? whole.rfind("</node>") : whole.size();
        Target target;
        // The binary form is cut at each byte and the XML at each third. Both begin with n = 0,
        // the empty input.
        for (size_t n = 0; n < end; n += format == PlotFileFormat::Xml ? 3 : 1) {
            try {
                ReadPlot(std::string_view(whole).substr(0, n), format, target.set, "cut.plot");
                ADD_FAILURE() << "cut at " << n << " read without an error";
            } catch (const CArchiveException& e) {
                ASSERT_NE(std::string(e.what()).find("cut.plot"), std::string::npos) << e.what();
            }
        }
        target.ExpectUnchanged();
    }
}

TEST(DamagedCurveSet, HostileContentIsANamedError)
{
    CxLogDrawMgr plot;
    // The temporary manager lives until the end of this statement, long enough for WritePlot to
    // return its own string.
    const std::string setXml = WritePlot(*std::make_unique<CxLogDrawMgr2>(), PlotFileFormat::Xml);
    CxLogDrawMgr2 withCurve;
    withCurve.NewCurve(nullptr)->SetName("GR");
    const std::string curveXml = WritePlot(withCurve, PlotFileFormat::Xml);
    struct Case {
        const char* what;
        PlotFileFormat format;
        std::string bytes;
        const char* says;
    };
    // Most cases start from bytes the writer made and change one place, so the rest of the data is
    // valid and the message must be about that place. If a text to replace were not there,
    // Replaced would return the valid form, the read would succeed and the case would fail.
    const Case cases[] = {
        {"a plot of tracks", PlotFileFormat::Binary, WritePlot(plot, PlotFileFormat::Binary),
         "is a CxLogDrawMgr, not a CxLogDrawMgr2"},
        {"a plot of tracks in XML", PlotFileFormat::Xml, WritePlot(plot, PlotFileFormat::Xml),
         "is a CxLogDrawMgr, not a CxLogDrawMgr2"},
        {"no curve disk", PlotFileFormat::Xml, "<node class=\"CxLogDrawMgr2\" />",
         "no <node> element for the CVDisk \"CurveSet\""},
        {"an unknown member class", PlotFileFormat::Xml,
         Replaced(curveXml, "\"CxLogCurve\"", "\"CxLogBogus\""), "unknown class \"CxLogBogus\""},
        {"a title height that is no number", PlotFileFormat::Xml,
         Replaced(setXml, "height=\"20\"", "height=\"twenty\""), "\"height\" of <title> holds \"twenty\""},
        {"bytes after the set", PlotFileFormat::Binary,
         WritePlot(*std::make_unique<CxLogDrawMgr2>(), PlotFileFormat::Binary) + "xy",
         "2 bytes follow the plot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Target target;
        try {
            ReadPlot(c.bytes, c.format, target.set, "damaged.plot");
            ADD_FAILURE() << "read without an error";
        } catch (const CArchiveException& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("damaged.plot"), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
        target.ExpectUnchanged();
    }
    // Asking for the class is a mere look at the data. Empty or broken input gives an empty name
    // here, not an exception as in reading.
    EXPECT_EQ(StoredPlotClass("", PlotFileFormat::Binary), "");
    EXPECT_EQ(StoredPlotClass("<plot", PlotFileFormat::Xml), "");
}

} // namespace
