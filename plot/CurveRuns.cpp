#include "CurveRuns.h"

#include "host/welllog/CWellLog.h"

#include <algorithm>

std::vector<SampleRun> PresentRuns(const CWellLog& log, int col, int first, int last)
{
    return RunsOf(MissingRows(log, col, first, last));
}

std::vector<bool> MissingRows(const CWellLog& log, int col, int first, int last)
{
    std::vector<bool> missing;
    if (col < 0 || first < 0 || last >= log.GetRowCount() || last < first) return missing;
    // sized once: a long log asks for hundreds of thousands of rows per curve
    missing.resize(static_cast<size_t>(last - first + 1));
    for (int j = first; j <= last; ++j)
        if (IsLogNull(log.GetRow(j)[col + 3])) missing[static_cast<size_t>(j - first)] = true;
    return missing;
}

std::vector<SampleRun> RunsOf(const std::vector<bool>& missing)
{
    std::vector<SampleRun> runs;
    const int n = static_cast<int>(missing.size());
    int begin = -1;
    for (int i = 0; i < n; ++i) {
        const bool present = !missing[static_cast<size_t>(i)];
        if (present && begin < 0) begin = i;
        if (!present && begin >= 0) {
            runs.push_back({begin, i});
            begin = -1;
        }
    }
    if (begin >= 0) runs.push_back({begin, n});
    return runs;
}

void ReduceToDeviceRows(const POINT* pts, const int* rows, int n, std::vector<POINT>& out, int maxPasses)
{
    DeviceRowReducer reducer(out, maxPasses);
    for (int i = 0; i < n; ++i)
        reducer.Add(pts[i], rows[i]);
    reducer.Finish();
}

// A point on another device row closes the stretch before it and opens one.
void DeviceRowReducer::Start(const POINT& p, int row)
{
    Flush();
    m_open = true;
    m_row = row;
    m_first = m_lo = m_hi = m_last = p;
    m_loAt = m_hiAt = 0;
    m_count = 1;
    m_travel = 0;
}

void DeviceRowReducer::Finish()
{
    Flush();
}

void DeviceRowReducer::Flush()
{
    if (!m_open) return;
    m_open = false;
    // the first point <= the extremes <= the last: each kept once, in row order
    const long long a = std::min(m_loAt, m_hiAt);
    const long long b = std::max(m_loAt, m_hiAt);
    const POINT& pa = a == m_loAt ? m_lo : m_hi;
    const POINT& pb = b == m_hiAt ? m_hi : m_lo;
    m_out.push_back(m_first);
    if (a > 0) m_out.push_back(pa);
    if (b > a) m_out.push_back(pb);
    const long long span = static_cast<long long>(m_hi.x) - m_lo.x;
    if (m_maxPasses > 1 && b > a && span > 0) {
        // the first pass from a to b is made; each further one turns back
        const long long passes = std::min<long long>(m_maxPasses, m_travel / span);
        for (long long k = 1; k < passes; ++k)
            m_out.push_back(k % 2 == 1 ? pa : pb);
        if (passes > 1 && passes % 2 == 0 && m_count - 1 == b) m_out.push_back(pb);
    }
    if (m_count - 1 > b) m_out.push_back(m_last);
}
