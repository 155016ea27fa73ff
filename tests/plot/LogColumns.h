#pragma once
// A two-row log built in code from named columns, for the tests of the
// automatic layout on the plot side and through the program.

#include "host/welllog/CWellLog.h"
#include "host/welllog/WellLogData.h"

#include <utility>
#include <vector>

struct Column {
    const char* name;
    const char* unit;
    float lo; ///< the column's samples run from lo to hi
    float hi;
};

/// Fills log with the columns over two rows, 1000 and 1001, indexed by
/// index in indexUnit.
inline void Fill(CWellLog& log, const std::vector<Column>& columns, const char* index = "",
                 const char* indexUnit = "")
{
    WellLogData data;
    data.header.indexMnemonic = index;
    data.header.indexUnit = indexUnit;
    for (const Column& c : columns)
        data.columns.push_back({c.name, c.unit, ""});
    for (int r = 0; r < 2; ++r) {
        for (float v : {1000.0f + r, 1000.0f + r, 0.0f})
            data.table.push_back(v);
        for (const Column& c : columns)
            data.table.push_back(r == 0 ? c.lo : c.hi);
    }
    data.rowCount = 2;
    log.SetTable(std::move(data));
}
