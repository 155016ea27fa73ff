// telvan_tplt_compile IN OUT: reads a plot in either stored form (the
// default template's readable XML source, say) and writes it to OUT as a
// binary template, atomically, then reads OUT back to prove it.
#include "PlotFile.h"

#include "plot/CxLogDrawMgr.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IN OUT\n", argc > 0 ? argv[0] : "telvan_tplt_compile");
        return 2;
    }
    const char* in = argv[1];
    const char* out = argv[2];
    std::string error;
    CxLogDrawMgr plot;
    if (!LoadPlotFile(in, plot, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const std::filesystem::path folder = std::filesystem::path(out).parent_path();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "%s: cannot create the folder: %s\n", folder.c_str(), ec.message().c_str());
        return 1;
    }
    if (!SaveTemplateAtomically(plot, out, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    CxLogDrawMgr check;
    if (!LoadPlotFile(out, check, &error)) {
        std::fprintf(stderr, "%s: does not read back: %s\n", out, error.c_str());
        return 1;
    }
    return 0;
}
