// docs/FORMATS.md shows both forms of a small plot; they must be what the
// code writes today, so a change of form cannot leave the document behind.
#include "persist/PlotFile.h"

#include "plot/CxLogCurve.h"
#include "plot/CxLogDepth.h"
#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogDrawMgr2.h"
#include "plot/CxLogTrack.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

/// The document's example: a titled plot with one track holding a gamma-ray
/// curve and a depth track.
void BuildExample(CxLogDrawMgr& plot)
{
    plot.SetTitle("W-1");
    CxLogTrack* track = plot.NewTrack(nullptr);
    auto* gr = dynamic_cast<CxLogCurve*>(track->CreateFileA("GR", nullptr, CxLogCurve::classCxLogCurve));
    gr->m_fRight = 150.0f;
    gr->m_bFill = true;
    gr->m_strFillCurve = "@Left";
    gr->m_colorMap.InitPegs(CColorMap::Grey);
    track->CreateFileA("DEPTH", nullptr, CxLogDepth::classCxLogDepth);
}

/// The document's curve-set example: one gamma-ray curve placed by hand, as
/// a set does not lay out its members.
void BuildCurveSetExample(CxLogDrawMgr2& set)
{
    set.SetTitle("S-1");
    CxLogCurve* gr = set.NewCurve(nullptr);
    gr->SetName("GR");
    gr->m_rcHead = CRect(10, 30, 110, 60);
    gr->m_rcClient = CRect(10, 61, 110, 1061);
    gr->m_fRight = 150.0f;
}

std::string HexDump(const std::string& bytes)
{
    std::string out;
    char line[32];
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i % 16 == 0) {
            std::snprintf(line, sizeof line, "%04zx ", i);
            out += line;
        }
        std::snprintf(line, sizeof line, " %02x", static_cast<unsigned char>(bytes[i]));
        out += line;
        if (i % 16 == 15 || i + 1 == bytes.size()) out += '\n';
    }
    return out;
}

/// The text of the fenced block that follows a marker line.
std::string Block(const std::string& doc, const std::string& marker)
{
    const size_t at = doc.find(marker);
    if (at == std::string::npos) return "(no " + marker + ")";
    const size_t open = doc.find("```", at);
    const size_t start = doc.find('\n', open) + 1;
    const size_t close = doc.find("```", start);
    return doc.substr(start, close - start);
}

TEST(FormatsDoc, TheExamplesAreWhatTheCodeWrites)
{
    const char* source = std::getenv("TELVAN_SOURCE_DIR");
    const std::filesystem::path path = std::filesystem::path(source ? source : ".") / "docs" / "FORMATS.md";
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    const std::string doc{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    CxLogDrawMgr plot;
    BuildExample(plot);
    EXPECT_EQ(Block(doc, "<!-- example: XML -->"), WritePlot(plot, PlotFileFormat::Xml));
    EXPECT_EQ(Block(doc, "<!-- example: binary -->"), HexDump(WritePlot(plot, PlotFileFormat::Binary)));

    CxLogDrawMgr2 set;
    BuildCurveSetExample(set);
    EXPECT_EQ(Block(doc, "<!-- example: curve set XML -->"), WritePlot(set, PlotFileFormat::Xml));
    EXPECT_EQ(Block(doc, "<!-- example: curve set binary -->"),
              HexDump(WritePlot(set, PlotFileFormat::Binary)));
}

} // namespace
