// Any bytes given to the loader give a result, data or one error, and the
// data keeps the row table's promises; a log that reads is laid out and
// drawn as the program would show it.

#include "DrawAsView.h"

#include "host/welllog/CWellLog.h"
#include "host/welllog/LogNull.h"
#include "host/welllog/las/LasReader.h"
#include "plot/AutoLayout.h"
#include "plot/CxLogDrawMgr.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool condition)
{
    if (!condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte picks one or two threads, so that the split of the data
    // section is fuzzed too (it only splits long sections).
    LasReadOptions options;
    options.threads = size > 0 && (data[0] & 1) ? 2 : 1;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LasResult r = LasReader::ReadText(text, "fuzz.las", options);
    if (!r.ok) {
        Check(!r.error.text.empty());
        Check(r.data.rowCount == 0 && r.data.table.empty());
        return 0;
    }
    const WellLogData& d = r.data;
    Check(d.rowCount >= 0);
    Check(d.table.size() == static_cast<std::size_t>(d.rowCount) * static_cast<std::size_t>(d.Stride()));
    // Rows come in index order and never carry a missing index.
    const std::size_t e = d.header.indexIsTime ? 0 : 1;
    for (int row = 0; row < d.rowCount; ++row) {
        const float index = d.table[static_cast<std::size_t>(row * d.Stride()) + e];
        Check(!IsLogNull(index) && index == index);
        if (row > 0) Check(d.table[static_cast<std::size_t>((row - 1) * d.Stride()) + e] <= index);
    }
    for (const LoadMessage& w : r.warnings)
        Check(!w.text.empty() && w.file == "fuzz.las");

    // shown as the program shows a log: the automatic layout over the
    // log's whole depth window, drawn as the view draws it
    CWellLog log;
    log.SetTable(r.data);
    CxLogDrawMgr plot;
    plot.Attach(&log);
    plot.UpdatePlotDepth();
    std::string error;
    Check(BuildAutoLayout(&plot, error));
    DrawAsView(plot);
    return 0;
}
