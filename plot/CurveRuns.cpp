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
    int i = 0;
    while (i < n) {
        // the stretch [i, j) lies on one device row
        int j = i + 1;
        int lo = i;
        int hi = i;
        long long travel = 0;
        while (j < n && rows[j] == rows[i]) {
            if (pts[j].x < pts[lo].x) lo = j;
            if (pts[j].x > pts[hi].x) hi = j;
            travel += std::abs(static_cast<long long>(pts[j].x) - pts[j - 1].x);
            ++j;
        }
        // i <= the extremes <= j - 1: each kept once, in row order
        const int a = std::min(lo, hi);
        const int b = std::max(lo, hi);
        out.push_back(pts[i]);
        if (a > i) out.push_back(pts[a]);
        if (b > a) out.push_back(pts[b]);
        const long long span = static_cast<long long>(pts[hi].x) - pts[lo].x;
        if (maxPasses > 1 && b > a && span > 0) {
            // the first pass from a to b is made; each further one turns back
            const long long passes = std::min<long long>(maxPasses, travel / span);
            for (long long k = 1; k < passes; ++k)
                out.push_back(pts[k % 2 == 1 ? a : b]);
            if (passes > 1 && passes % 2 == 0 && j - 1 == b) out.push_back(pts[b]);
        }
        if (j - 1 > b) out.push_back(pts[j - 1]);
        i = j;
    }
}
