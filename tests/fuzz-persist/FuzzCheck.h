#pragma once
// What both fuzzers check of every input: reading ends in a plot (of tracks
// or a curve set, by the stored class) or in CArchiveException, never in
// another exception, a crash, a hang or a huge allocation; a plot that was
// read writes and reads back in both forms.

#include "persist/PlotFile.h"

#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogDrawMgr2.h"

#include "host/archive/CArchiveException.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

/// Tracks of a plot, members of a curve set.
inline int FuzzMemberCount(CVDFile& plot)
{
    if (auto* set = dynamic_cast<CxLogDrawMgr2*>(&plot)) return set->GetCurveCount();
    return dynamic_cast<CxLogDrawMgr&>(plot).GetTrackCount();
}

inline int CheckPlotReader(const std::uint8_t* data, std::size_t size, PlotFileFormat format)
{
    std::unique_ptr<CVDFile> plot;
    try {
        plot = ReadAnyPlot(std::string_view(reinterpret_cast<const char*>(data), size), format, "fuzz");
    } catch (const CArchiveException&) {
        return 0;
    }
    for (PlotFileFormat again : {PlotFileFormat::Binary, PlotFileFormat::Xml}) {
        std::unique_ptr<CVDFile> copy = ReadAnyPlot(WriteAnyPlot(*plot, again), again, "again");
        if (copy->GetClass() != plot->GetClass() || FuzzMemberCount(*copy) != FuzzMemberCount(*plot))
            std::abort();
    }
    return 0;
}
