#pragma once
/// @file CWellLog.h

#include "LogNull.h"
#include "WellLogData.h"
#include "host/tree/CVDFile.h"
#include "host/welllog/las/LasReadOptions.h"

#include <string>
#include <vector>

/// A column record of the row table: 32 bytes with the NUL-terminated name at
/// its start (names longer than 31 bytes are cut here; the full name is in
/// the header information and is what lookups use).
struct LOG_COLUMN {
    char szName[32];
};
static_assert(sizeof(LOG_COLUMN) == 32, "column records are 32 bytes");

/// A well log as a node of the object tree: a table of float rows (time,
/// depth, unused, then one value per column) ordered so that a larger depth
/// or time never has a smaller row index.
class CWellLog : public CVDFile {
public:
    CWellLog();
    ~CWellLog() override;

    CVDClassInfo* GetClass() override { return &sClassInfo; }
    static CVDClassInfo sClassInfo;
    static const char* const classCWellLog;
    static CVDFile* CreateObject();
    static CVDClassInfo* GetBaseClass();

    /// The file the node stands for.
    void SetSourcePath(const char* path) { m_strPath = path; }
    const char* GetSourcePath() const { return m_strPath; }

    bool IsLoaded() const { return m_bLoaded; }
    /// Reads the source file. On failure the rows already held stay, and the
    /// error is kept for GetLastError.
    bool LoadData();
    /// LoadData with the reader's options (the threads that parse the data,
    /// the run of a file with several), which a later LoadData keeps.
    bool LoadData(const LasReadOptions& options);
    /// Takes data read elsewhere (or built in code) as the log's rows.
    void SetTable(WellLogData data);
    const LoadMessage& GetLastError() const { return m_lastError; }
    const std::vector<LoadMessage>& GetWarnings() const { return m_warnings; }
    const WellLogHeader& GetHeader() const { return m_data.header; }
    const WellLogChannel& GetChannel(int column) const { return m_data.columns[static_cast<size_t>(column)]; }

    // Row table.
    int GetRowCount() const { return m_data.rowCount; }
    /// Row i of the table, 0 <= i < GetRowCount(): its floats are the
    /// table's own, so a row's address is worked out, not looked up.
    const float* GetRow(int i) const { return m_data.table.data() + static_cast<size_t>(i) * m_stride; }
    int GetColumnCount() const { return static_cast<int>(m_data.columns.size()); }
    const LOG_COLUMN* GetColumns() const { return m_columns.data(); }
    const char* GetColumnName(int column) const
    {
        return m_data.columns[static_cast<size_t>(column)].mnemonic.c_str();
    }

    /// First and last depth (time) of the log; false when there are no rows.
    bool GetDepthRange(float& start, float& end) const;
    bool GetTimeRange(float& start, float& end) const;

    /// Row of a depth (time) by bisection: -1 above the first row, -2 below
    /// the last, -3 for NaN or a log without that axis; between two rows the
    /// nearer one (the upper one on a tie).
    int GetIndexOfDepth(float depth) const;
    int GetIndexOfTime(float time) const;

    /// Column index of a name, negative when there is none.
    int GetCvi(const char* name) const;

    /// Column minima and maxima, skipping missing samples; a column with no
    /// sample has both LOG_NULL_VALUE.
    bool HasMMX() const { return m_bHasMMX; }
    void AutoCvMMX();
    /// The same minima and maxima into min and max (one per column), for a
    /// caller that must leave the log as it is.
    void ComputeMMX(std::vector<float>& min, std::vector<float>& max) const;
    float GetMin(int column) const;
    float GetMax(int column) const;

private:
    int IndexOf(int element, float v) const;
    void Rebuild();

    CString m_strPath;
    LasReadOptions m_readOptions;
    bool m_bLoaded = false;
    WellLogData m_data;
    size_t m_stride = 0; ///< floats a row
    std::vector<LOG_COLUMN> m_columns;
    bool m_bHasMMX = false;
    std::vector<float> m_min;
    std::vector<float> m_max;
    LoadMessage m_lastError;
    std::vector<LoadMessage> m_warnings;
};
