#pragma once
// What both fuzzers check of every input: reading ends in a plot (of tracks
// or a curve set, by the stored class) or in CArchiveException, never in
// another exception, a crash, a hang or a huge allocation; a plot that was
// read writes and reads back in both forms, and is laid out and drawn, on a
// small log, as the view would show it.

#include "persist/PlotFile.h"

#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogDrawMgr2.h"

#include "host/archive/CArchiveException.h"
#include "host/welllog/CWellLog.h"

#include "tests/fuzz/DrawAsView.h"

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

/// A log of the curves the seeds name, a few rows over the seeds' depths.
inline WellLogData FuzzLog()
{
    WellLogData d;
    d.header.indexMnemonic = "DEPT";
    for (const char* name : {"GR", "SP", "CALI", "RHOB", "NPHI", "ILD", "DT"})
        d.columns.push_back({name, "", ""});
    for (int row = 0; row < 8; ++row) {
        // time, depth, the unused slot, then the values
        d.table.push_back(0.0f);
        d.table.push_back(1000.0f + 50.0f * static_cast<float>(row));
        d.table.push_back(0.0f);
        for (size_t c = 0; c < d.columns.size(); ++c)
            d.table.push_back(static_cast<float>((row * 37 + static_cast<int>(c) * 11) % 100));
    }
    d.rowCount = 8;
    d.header.start = 1000;
    d.header.stop = 1350;
    return d;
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
    // the stored depth window and scale are kept, as a template read into a
    // view without a log keeps them
    CWellLog log;
    log.SetTable(FuzzLog());
    if (auto* set = dynamic_cast<CxLogDrawMgr2*>(plot.get())) {
        set->Attach(&log);
        DrawAsView(*set);
    } else {
        auto& tracks = dynamic_cast<CxLogDrawMgr&>(*plot);
        tracks.Attach(&log);
        DrawAsView(tracks);
    }
    return 0;
}
