#pragma once
// What both fuzzers check of every input: reading ends in a plot or in
// CArchiveException, never in another exception, a crash, a hang or a huge
// allocation; a plot that was read writes and reads back in both forms.

#include "persist/PlotFile.h"

#include "plot/CxLogDrawMgr.h"

#include "host/archive/CArchiveException.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

inline int CheckPlotReader(const std::uint8_t* data, std::size_t size, PlotFileFormat format)
{
    CxLogDrawMgr plot;
    try {
        ReadPlot(std::string_view(reinterpret_cast<const char*>(data), size), format, plot, "fuzz");
    } catch (const CArchiveException&) {
        return 0;
    }
    for (PlotFileFormat again : {PlotFileFormat::Binary, PlotFileFormat::Xml}) {
        CxLogDrawMgr copy;
        ReadPlot(WritePlot(plot, again), again, copy, "again");
        if (copy.GetTrackCount() != plot.GetTrackCount()) std::abort();
    }
    return 0;
}
