// Writes a generated plot of many curves over the example well (see
// CurveSetPlot.h) as an XML plot file, to render with the program:
//
//   telvan_bench_make_curveset 10000 set.plot.xml
//   telvan render examples/KESTREL-1.las --template set.plot.xml -o set.png
//
// With --tracks the same curves are written as a plot of tracks.
#include "CurveSetPlot.h"

#include "persist/PlotFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    const bool tracks = argc == 4 && std::strcmp(argv[3], "--tracks") == 0;
    if (argc != 3 && !tracks) {
        std::fprintf(stderr, "usage: %s CURVES OUT.xml [--tracks]\n", argv[0]);
        return 2;
    }
    const int curves = std::atoi(argv[1]);
    if (curves < 1) {
        std::fprintf(stderr, "%s: the number of curves must be at least 1\n", argv[0]);
        return 2;
    }
    CWellLog log;
    log.SetSourcePath(TELVAN_SOURCE_DIR "/examples/KESTREL-1.las");
    if (!log.LoadData()) {
        std::fprintf(stderr, "%s: cannot read the example well\n", argv[0]);
        return 1;
    }
    CxLogDrawMgr mgr;
    bench::MakeTrackPlot(mgr, log, curves);
    std::string error;
    bool saved = false;
    if (tracks) {
        saved = SavePlotFile(mgr, argv[2], PlotFileFormat::Xml, &error);
    } else {
        CxLogDrawMgr2 set;
        bench::MakeCurveSet(set, mgr, log, curves);
        saved = SavePlotFile(set, argv[2], PlotFileFormat::Xml, &error);
    }
    if (!saved) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
        return 1;
    }
    return 0;
}
