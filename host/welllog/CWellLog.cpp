/*
 * Holds a well log as one flat table of floats, in which a row is time, depth, an unused float and
 * then a value per column. LoadData reads the source file and hands the result to SetTable, whose
 * Rebuild settles the row count and stride, makes the fixed-size column records and drops the old
 * minima and maxima. Row access depends on that stride, and the range and index lookups also on
 * the order of the rows. After a new table, AutoCvMMX has to run before GetMin and GetMax give
 * values.
 */
#include "CWellLog.h"

#include "host/welllog/las/LasReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

const char* const CWellLog::classCWellLog = "CWellLog";
CVDClassInfo CWellLog::sClassInfo(CWellLog::classCWellLog, &CWellLog::CreateObject, &CWellLog::GetBaseClass);

CVDFile* CWellLog::CreateObject()
{
    return new CWellLog;
}
CVDClassInfo* CWellLog::GetBaseClass()
{
    return &CVDFile::sClassInfo;
}

// A log stands for data, not for a folder: the view names itself after the
// log's parent by this flag.
CWellLog::CWellLog()
{
    SetDataItem(true);
}
CWellLog::~CWellLog() = default;

bool CWellLog::LoadData()
{
    return LoadData(m_readOptions);
}

bool CWellLog::LoadData(const LasReadOptions& options)
{
    if (m_strPath.IsEmpty()) {
        m_lastError = {"", 0, "the well log has no source file"};
        return false;
    }
    // The options are kept even if the read below fails, so a plain LoadData tries again with
    // them.
    m_readOptions = options;
    LasResult result = LasReader::ReadFile(m_strPath.str(), options);
    // Returning before SetTable leaves the old rows and warnings in place.
    if (!result.ok) {
        m_lastError = std::move(result.error);
        return false;
    }
    SetTable(std::move(result.data));
    m_warnings = std::move(result.warnings);
    m_lastError = {};
    return true;
}

void CWellLog::SetTable(WellLogData data)
{
    m_data = std::move(data);
    Rebuild();
    m_bLoaded = true;
}

void CWellLog::Rebuild()
{
    // A table built in code may claim more rows than it holds; only whole
    // rows are used.
    const size_t stride = static_cast<size_t>(m_data.Stride());
    // With a stride of 5, 23 floats make 4 whole rows: a claimed count of 10 becomes 4, one of 3
    // stays, and -1 becomes 0.
    const size_t whole = m_data.table.size() / stride;
    m_data.rowCount = static_cast<int>(std::min(whole, static_cast<size_t>(std::max(m_data.rowCount, 0))));

    // rows are found from the stride rather than a list of them, which on a
    // 20,000,000 row log would take 160 MB beside the table
    m_stride = stride;

    m_columns.assign(m_data.columns.size(), LOG_COLUMN{});
    for (size_t c = 0; c < m_columns.size(); ++c) {
        const std::string& name = m_data.columns[c].mnemonic;
        const size_t n = std::min(name.size(), sizeof(m_columns[c].szName) - 1);
        std::memcpy(m_columns[c].szName, name.data(), n);
        m_columns[c].szName[n] = '\0';
    }

    // The old extremes belong to the previous table. With the lists empty, GetMin and GetMax
    // answer LOG_NULL_VALUE.
    m_bHasMMX = false;
    m_min.clear();
    m_max.clear();
}

bool CWellLog::GetDepthRange(float& start, float& end) const
{
    if (GetRowCount() == 0) return false;
    // Element 1 of a row is the depth and element 0 the time; since the rows are ordered, the ends
    // of the range are the first and last row.
    start = GetRow(0)[1];
    end = GetRow(GetRowCount() - 1)[1];
    return true;
}

bool CWellLog::GetTimeRange(float& start, float& end) const
{
    if (GetRowCount() == 0) return false;
    start = GetRow(0)[0];
    end = GetRow(GetRowCount() - 1)[0];
    return true;
}

int CWellLog::GetIndexOfDepth(float depth) const
{
    return IndexOf(1, depth);
}
int CWellLog::GetIndexOfTime(float time) const
{
    return IndexOf(0, time);
}

// Rows are searched by bisection: the log is ordered by its index on load.
int CWellLog::IndexOf(int element, float v) const
{
    const size_t e = static_cast<size_t>(element);
    const int rows = GetRowCount();
    if (rows == 0 || std::isnan(v)) return -3;
    auto at = [&](int r) { return GetRow(r)[e]; };
    const float first = at(0);
    const float last = at(rows - 1);
    // A null at either end is taken to mean that the log lacks this axis.
    if (IsLogNull(first) || IsLogNull(last)) return -3;
    if (v < first) return -1;
    if (v > last) return -2;

    // the first row whose value is not below v
    int lo = 0;
    int hi = rows;
    // The last row is not below v here, so the search ends on a real row; among equal values it
    // finds the first.
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (at(mid) < v)
            lo = mid + 1;
        else
            hi = mid;
    }
    const int i = lo;
    if (at(i) == v || i == 0) return i;
    // Row i - 1 lies below v and row i above it. For rows at 100 and 101, 100.75 is 0.25 from the
    // second and gives i, while 100.5 is a tie and gives i - 1.
    const double above = static_cast<double>(v) - at(i - 1);
    const double below = static_cast<double>(at(i)) - v;
    return below < above ? i : i - 1;
}

int CWellLog::GetCvi(const char* name) const
{
    if (!name) return -1;
    const int n = GetColumnCount();
    // An exact match is tried over the whole list first, so with columns "GR" and "gr" each name
    // finds its own. Only then does case stop mattering, and the first match wins.
    for (int c = 0; c < n; ++c)
        if (m_data.columns[static_cast<size_t>(c)].mnemonic == name) return c;
    for (int c = 0; c < n; ++c)
        if (CString(m_data.columns[static_cast<size_t>(c)].mnemonic).CompareNoCase(name) == 0) return c;
    return -1;
}

void CWellLog::AutoCvMMX()
{
    ComputeMMX(m_min, m_max);
    m_bHasMMX = true;
}

void CWellLog::ComputeMMX(std::vector<float>& min, std::vector<float>& max) const
{
    const size_t columns = m_data.columns.size();
    // Starting from opposite infinities lets the first sample set both values. A column without
    // samples keeps min above max, which the last loop recognises.
    min.assign(columns, std::numeric_limits<float>::infinity());
    max.assign(columns, -std::numeric_limits<float>::infinity());
    for (int r = 0; r < GetRowCount(); ++r) {
        const float* row = GetRow(r);
        for (size_t c = 0; c < columns; ++c) {
            // The first three floats of a row are not column values.
            const float v = row[c + 3];
            if (IsLogNull(v) || std::isnan(v)) continue;
            min[c] = std::min(min[c], v);
            max[c] = std::max(max[c], v);
        }
    }
    for (size_t c = 0; c < columns; ++c)
        if (min[c] > max[c]) min[c] = max[c] = LOG_NULL_VALUE;
}

float CWellLog::GetMin(int column) const
{
    // The size test also covers the time before AutoCvMMX, when the list is empty.
    if (column < 0 || static_cast<size_t>(column) >= m_min.size()) return LOG_NULL_VALUE;
    return m_min[static_cast<size_t>(column)];
}

float CWellLog::GetMax(int column) const
{
    if (column < 0 || static_cast<size_t>(column) >= m_max.size()) return LOG_NULL_VALUE;
    return m_max[static_cast<size_t>(column)];
}
