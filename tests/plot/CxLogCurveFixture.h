#pragma once
// A plot of one track 100 units wide holding curves of a small well log.
// With the manager's defaults (1000 at the top, 500 depth units per 1000
// units) the client band runs from (10, 51) to (110, 1051) and a depth d
// lies at y = 51 + 2 (d - 1000).

#include "PlotFixture.h"

#include "host/welllog/CWellLog.h"

#include <initializer_list>
#include <string>
#include <vector>

/// A row of the log: its time, its depth and one value per column.
struct LogRow {
    float time;
    float depth;
    std::vector<float> values;
};

inline WellLogData MakeTable(const std::vector<std::string>& columns, const std::vector<LogRow>& rows)
{
    WellLogData data;
    for (const std::string& c : columns)
        data.columns.push_back({c, "", ""});
    for (const LogRow& r : rows) {
        data.table.push_back(r.time);
        data.table.push_back(r.depth);
        data.table.push_back(0.0f);
        for (size_t c = 0; c < columns.size(); ++c)
            data.table.push_back(c < r.values.size() ? r.values[c] : LOG_NULL_VALUE);
    }
    data.rowCount = static_cast<int>(rows.size());
    return data;
}

/// Rows at depths 1000, 1001, ... (times 2000, 2002, ...) with one value each.
inline std::vector<LogRow> EveryMetre(std::initializer_list<float> values)
{
    std::vector<LogRow> rows;
    float d = 1000.0f;
    for (float v : values) {
        rows.push_back({2.0f * d, d, {v}});
        d += 1.0f;
    }
    return rows;
}

class CurveTest : public PlotTest {
protected:
    void SetUp() override
    {
        track = AddTrack(100);
        gr = AddCurve(track, "GR", 20);
        mgr.Attach(&log);
    }
    /// Replaces the log and lays the plot out again.
    void Load(const std::vector<std::string>& columns, const std::vector<LogRow>& rows)
    {
        log.SetTable(MakeTable(columns, rows));
        mgr.PositObjs();
    }
    /// Clips the DC to the rows from yTop to yBottom of the whole plot width.
    void ClipRows(int yTop, int yBottom) { dc.IntersectClipRect(0, yTop, 2000, yBottom); }

    CWellLog log;
    CxLogTrack* track = nullptr;
    CxLogCurve* gr = nullptr;
};
