// fuzz_seeds TEMPLATE.xml BINARY_DIR XML_DIR: the default template's source
// a plot with every kind of element and a curve set, in both forms, as seeds.
#include "persist/PlotFile.h"

#include "plot/CxLogCurve.h"
#include "plot/CxLogDepth.h"
#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogDrawMgr2.h"
#include "plot/CxLogTrack.h"

#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <string>

namespace {

void Write(const std::string& path, const std::string& bytes)
{
    // Binary mode keeps the bytes as they are, with no newline translation. The temporary stream
    // closes at the end of the statement, so the file is written out before the next seed starts.
    // The folder must already exist, since a stream does not create one.
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: fuzz_seeds TEMPLATE.xml BINARY_DIR XML_DIR\n");
        return 2;
    }
    CxLogDrawMgr shipped;
    std::string error;
    if (!LoadPlotFile(argv[1], shipped, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    CxLogDrawMgr small;
    // The title goes beyond ASCII, so the seeds carry multi-byte text in both forms.
    small.SetTitle("seed 井");
    CxLogTrack* track = small.NewTrack(nullptr);
    auto* curve = dynamic_cast<CxLogCurve*>(track->CreateFileA("GR", nullptr, CxLogCurve::classCxLogCurve));
    curve->m_bFill = true;
    curve->m_strFillCurve = "@Right";
    curve->m_brush = CWBrush::MakePattern(2, 2, {true, false, false, true}, 1, 2);
    track->CreateFileA("DEPTH", nullptr, CxLogDepth::classCxLogDepth);
    CxLogDrawMgr2 set;
    set.SetTitle("set");
    CxLogCurve* member = set.NewCurve(nullptr);
    member->SetName("GR");
    member->m_bFill = true;
    // The fill refers to its partner by name; the curve called RT is only added on the next line.
    member->m_strFillCurve = "RT";
    set.NewCurve(nullptr)->SetName("RT");
    auto* depth =
        dynamic_cast<CxLogDepth*>(set.m_curves.CreateFileA("DEPTH", nullptr, CxLogDepth::classCxLogDepth));
    if (depth) depth->m_rcHead = CRect(200, 30, 260, 60);
    int n = 0;
    // The list's type is spelled out because the three pointers differ in type and share only the
    // base. Numbers match across folders: seed3.tplt and seed3.xml both hold the curve set.
    for (CVDFile* plot : std::initializer_list<CVDFile*>{&shipped, &small, &set}) {
        ++n;
        Write(std::string(argv[2]) + "/seed" + std::to_string(n) + ".tplt",
              WriteAnyPlot(*plot, PlotFileFormat::Binary));
        Write(std::string(argv[3]) + "/seed" + std::to_string(n) + ".xml",
              WriteAnyPlot(*plot, PlotFileFormat::Xml));
    }
    return 0;
}
