#pragma once
// A log of very many curves and two rows, for the auto layout's test of a
// wide log and its benchmark.

#include "host/welllog/CWellLog.h"

#include <string>

/// Two rows, at depths 1000 and 1001, of curves named Q0, Q1, ..., whose
/// values repeat every seven curves.
inline void FillWideLog(CWellLog& log, int curves)
{
    WellLogData data;
    data.header.indexMnemonic = "DEPT";
    for (int c = 0; c < curves; ++c)
        data.columns.push_back({"Q" + std::to_string(c), "", ""});
    for (int r = 0; r < 2; ++r) {
        for (float v : {0.0f, 1000.0f + static_cast<float>(r), 0.0f})
            data.table.push_back(v);
        for (int c = 0; c < curves; ++c)
            data.table.push_back(static_cast<float>(c % 7 + r));
    }
    data.rowCount = 2;
    log.SetTable(std::move(data));
}
