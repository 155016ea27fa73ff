// Every plot class written and read back in both forms, field by field.
#include "PlotSamples.h"

#include "persist/PlotFile.h"

#include "host/archive/CArchive.h"
#include "host/archive/CMemFile.h"
#include "host/archive/NodeArchive.h"

#include <gtest/gtest.h>

namespace {

// Writes plots in the binary and the XML form, reads them back and compares the result by field,
// by bytes or by class. The tests that cover both forms loop over one table, whose entries also
// say whether a depth track's own fields survive, and pass that on to the comparison. Beyond plain
// copies, the tests cover an optional colour that must leave no trace when unused, reading into a
// plot that already has tracks and a selection, and children that are not tracks.
struct Form {
    const char* name;
    PlotFileFormat format;
    bool keepsDepthFields;
};
// A new form added here is picked up by the loops below; its last value must be true only if the
// form stores the depth track's own fields.
const Form kForms[] = {{"binary", PlotFileFormat::Binary, false}, {"XML", PlotFileFormat::Xml, true}};

TEST(PlotRoundTrip, EveryFieldOfEveryClassComesBack)
{
    for (const Form& f : kForms) {
        SCOPED_TRACE(f.name);
        CxLogDrawMgr original;
        BuildSamplePlot(original);
        CxLogDrawMgr copy;
        ReadPlot(WritePlot(original, f.format), f.format, copy, f.name);
        ExpectSamePlot(original, copy, f.keepsDepthFields);
        // Filling the plot while reading must not count as an edit, so a freshly read plot is
        // unmodified.
        EXPECT_FALSE(copy.IsModified());
    }
}

// Comparing bytes also catches what a field comparison would miss, such as a changed order or a
// default that is written the second time but not the first.
TEST(PlotRoundTrip, WritingWhatWasReadGivesTheSameBytes)
{
    for (const Form& f : kForms) {
        SCOPED_TRACE(f.name);
        CxLogDrawMgr original;
        BuildSamplePlot(original);
        const std::string first = WritePlot(original, f.format);
        CxLogDrawMgr copy;
        ReadPlot(first, f.format, copy);
        EXPECT_EQ(WritePlot(copy, f.format), first);
    }
}

// The fill's crossover colour is an extension: a plot that does not use it
// is written exactly as before (flag bits above the cut bit clear, no XML
// attribute), and one that does comes back with its colour in both forms.
TEST(PlotRoundTrip, TheFillsCrossoverComesBackAndIsWrittenOnlyWhenUsed)
{
    for (const Form& f : kForms) {
        SCOPED_TRACE(f.name);
        CxLogDrawMgr plain;
        BuildSamplePlot(plain);
        const std::string before = WritePlot(plain, f.format);

        CxLogDrawMgr crossed;
        BuildSamplePlot(crossed);
        auto* track = static_cast<CxLogTrack*>(crossed.m_tracks.GetFileAt(0));
        auto* gr = static_cast<CxLogCurve*>(track->GetFileAt(0));
        ASSERT_TRUE(gr->m_bFill);
        gr->m_bFillCross = true;
        gr->m_clrFillCross = RGB(12, 200, 34);
        const std::string after = WritePlot(crossed, f.format);
        EXPECT_NE(after, before);
        EXPECT_EQ(after.size(), f.format == PlotFileFormat::Binary ? before.size() : after.size())
            << "the binary form carries the crossover in the flag word, not in new bytes";

        CxLogDrawMgr copy;
        ReadPlot(after, f.format, copy, f.name);
        ExpectSamePlot(crossed, copy, f.keepsDepthFields);
        auto* back =
            static_cast<CxLogCurve*>(static_cast<CxLogTrack*>(copy.m_tracks.GetFileAt(0))->GetFileAt(0));
        EXPECT_TRUE(back->m_bFillCross);
        EXPECT_EQ(back->m_clrFillCross, RGB(12, 200, 34));
        EXPECT_EQ(WritePlot(copy, f.format), after);

        // turned off again, the plot is written as it was before
        back->m_bFillCross = false;
        EXPECT_EQ(WritePlot(copy, f.format), before);
        if (f.format == PlotFileFormat::Xml) {
            EXPECT_EQ(before.find("bcross"), std::string::npos);
            EXPECT_NE(after.find("bcross=\"true\" crossColor=\"0x0022C80C\""), std::string::npos) << after;
        }
    }
}

// The wrap-around scale is an extension too: a plot without it is written
// exactly as before in both forms and reads with it off; one with it comes
// back with it in both, beside a crossover in the same flag word.
TEST(PlotRoundTrip, TheWrapAroundScaleComesBackAndIsWrittenOnlyWhenUsed)
{
    for (const Form& f : kForms) {
        SCOPED_TRACE(f.name);
        CxLogDrawMgr plain;
        BuildSamplePlot(plain);
        const std::string before = WritePlot(plain, f.format);

        CxLogDrawMgr wrapped;
        BuildSamplePlot(wrapped);
        auto* track = static_cast<CxLogTrack*>(wrapped.m_tracks.GetFileAt(0));
        auto* gr = static_cast<CxLogCurve*>(track->GetFileAt(0));
        gr->m_bWrap = true;
        gr->m_bFillCross = true;
        gr->m_clrFillCross = RGB(12, 200, 34);
        const std::string after = WritePlot(wrapped, f.format);
        if (f.format == PlotFileFormat::Binary) {
            EXPECT_EQ(after.size(), before.size()) << "the binary form carries it in the flag word";
        }

        CxLogDrawMgr copy;
        ReadPlot(after, f.format, copy, f.name);
        ExpectSamePlot(wrapped, copy, f.keepsDepthFields);
        auto* back =
            static_cast<CxLogCurve*>(static_cast<CxLogTrack*>(copy.m_tracks.GetFileAt(0))->GetFileAt(0));
        EXPECT_TRUE(back->m_bWrap);
        EXPECT_TRUE(back->m_bFillCross);
        EXPECT_EQ(back->m_clrFillCross, RGB(12, 200, 34));
        EXPECT_EQ(WritePlot(copy, f.format), after);

        // a plot of before reads with it off everywhere
        CxLogDrawMgr old;
        ReadPlot(before, f.format, old, f.name);
        ExpectSamePlot(plain, old, f.keepsDepthFields);

        back->m_bWrap = false;
        back->m_bFillCross = false;
        EXPECT_EQ(WritePlot(copy, f.format), before);
        if (f.format == PlotFileFormat::Xml) {
            EXPECT_EQ(before.find("bwrap"), std::string::npos);
            EXPECT_NE(after.find("bwrap=\"true\""), std::string::npos) << after;
        }
    }
}

TEST(PlotRoundTrip, ReadingIntoAPlotInUseReplacesItsTracksAndClearsItsSelection)
{
    for (const Form& f : kForms) {
        SCOPED_TRACE(f.name);
        CxLogDrawMgr source;
        BuildSamplePlot(source);
        CxLogDrawMgr target;
        CxLogTrack* old = target.NewTrack(nullptr);
        old->CreateFileA("OLD", nullptr, CxLogCurve::classCxLogCurve);
        target.NewTrack(nullptr);
        target.NewTrack(nullptr);
        // The selected curve belongs to a track that reading is about to replace. If the selection
        // were not cleared, it would still refer to a curve that is no longer in the plot.
        target.Select(old->GetCurve(0));
        target.SetModified(true);

        ReadPlot(WritePlot(source, f.format), f.format, target);
        ExpectSamePlot(source, target, f.keepsDepthFields);
        EXPECT_EQ(target.GetSelCurve(), nullptr);
        EXPECT_EQ(target.GetSelTrack(), nullptr);
        EXPECT_FALSE(target.IsModified());
        // The link from curve to track is not part of the comparison by value; it has to point to
        // the new track in the target, not to one in the source.
        EXPECT_EQ(CurveAt(target, 0, 0)->m_pTrack, target.GetTrack(0)) << "curves have their owners";
    }
}

TEST(PlotRoundTrip, ADepthTrackKeepsItsOwnFieldsOnlyInXml)
{
    for (const Form& f : kForms) {
        SCOPED_TRACE(f.name);
        CxLogDrawMgr original;
        BuildSamplePlot(original);
        CxLogDrawMgr copy;
        ReadPlot(WritePlot(original, f.format), f.format, copy);
        auto* md = dynamic_cast<CxLogDepth*>(CurveAt(copy, 0, 2));
        ASSERT_NE(md, nullptr);
        // The alias is stored with the fields shared by all curves, so it survives in both forms,
        // unlike the three checked next.
        EXPECT_EQ(md->m_strAlias, "MD");
        if (f.keepsDepthFields) {
            EXPECT_FALSE(md->m_bDepth);
            EXPECT_TRUE(md->m_bTime);
            EXPECT_EQ(md->m_nTextLoc, 3);
        } else {
            // the binary form has no place for them: they come back at their defaults
            EXPECT_TRUE(md->m_bDepth);
            EXPECT_FALSE(md->m_bTime);
            EXPECT_EQ(md->m_nTextLoc, 1);
        }
    }
}

// Storing a template must not alter the plot or leave state behind that changes the next one.
TEST(PlotRoundTrip, ATemplateWrittenTwiceFromTheSamePlotIsTheSameBytes)
{
    CxLogDrawMgr plot;
    BuildSamplePlot(plot);
    auto write = [&] {
        CMemFile file;
        CArchive ar(&file, CArchive::store, 4096, nullptr);
        EXPECT_TRUE(plot.Template(ar));
        // The bytes are complete in the file only after the archive has flushed its buffer, so it
        // is closed before they are taken.
        ar.Close();
        return file.GetData();
    };
    EXPECT_EQ(write(), write());
}

TEST(PlotRoundTrip, NodesOfAnyClassComeBackByClassName)
{
    // a manager's own children (not tracks) are framed and re-created too
    CxLogDrawMgr original;
    original.CreateFileA("note", nullptr, CVDFile::classCVDFile);
    for (const Form& f : kForms) {
        SCOPED_TRACE(f.name);
        CxLogDrawMgr copy;
        ReadPlot(WritePlot(original, f.format), f.format, copy);
        // Exactly one child is expected: the note is neither lost nor doubled, and the tracks do
        // not count among the manager's own children.
        ASSERT_EQ(copy.GetFileCount(), 1);
        EXPECT_STREQ(copy.GetFileAt(0)->GetName(), "note");
        EXPECT_STREQ(copy.GetFileAt(0)->GetClass()->GetName(), CVDFile::classCVDFile);
    }
}

} // namespace
