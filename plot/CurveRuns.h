#pragma once
/// @file CurveRuns.h
/// The pieces a curve line is drawn in: runs of rows between missing
/// samples, and the points of a run that change the picture at the
/// device's resolution.

#include "platform/WinTypes.h"

#include <vector>

class CWellLog;

/// Rows [begin, end) as offsets from the first row asked for, which are
/// also the indices of those rows in the curve's point list.
struct SampleRun {
    int begin = 0;
    int end = 0;
    friend bool operator==(const SampleRun&, const SampleRun&) = default;
};

/// The runs of rows first to last whose sample in column col is present,
/// in row order. A missing sample (LOG_NULL_VALUE, by its bits) ends a run.
std::vector<SampleRun> PresentRuns(const CWellLog& log, int col, int first, int last);

/// For each row first to last, whether its sample in column col is
/// missing: a mask that lines up with the curve's point list.
std::vector<bool> MissingRows(const CWellLog& log, int col, int first, int last);

/// The runs of rows a missing-row mask leaves present, as offsets into the
/// mask: what PresentRuns gives for the rows the mask was taken of.
std::vector<SampleRun> RunsOf(const std::vector<bool>& missing);

/// Appends to out the points of pts[0, n) that a polyline needs to look the
/// same on a device: of each stretch of consecutive points that fall on one
/// device row (rows[i] is the row of point i), the first, the leftmost, the
/// rightmost and the last, in their original order.
///
/// A dashed line's pattern runs on along the whole line, so a stretch that
/// crosses its row many times looks denser than one crossing it once. With
/// maxPasses above 1, a stretch whose line ran back and forth over its span
/// k times crosses it again, between the extremes, up to min(k, maxPasses)
/// times in all.
void ReduceToDeviceRows(const POINT* pts, const int* rows, int n, std::vector<POINT>& out, int maxPasses = 1);

/// ReduceToDeviceRows a point at a time: a long curve is mapped and reduced
/// a piece at a time, so it needs no list of all its points. The points
/// appended to out are the ones ReduceToDeviceRows gives for all the points
/// added, once Finish has been called.
class DeviceRowReducer {
public:
    explicit DeviceRowReducer(std::vector<POINT>& out, int maxPasses = 1) : m_out(out), m_maxPasses(maxPasses)
    {
    }

    /// The next point of the line, on device row `row`.
    void Add(const POINT& p, int row)
    {
        if (!m_open || row != m_row) {
            Start(p, row);
            return;
        }
        // the first of equal extremes is kept
        if (p.x < m_lo.x) {
            m_lo = p;
            m_loAt = m_count;
        }
        if (p.x > m_hi.x) {
            m_hi = p;
            m_hiAt = m_count;
        }
        m_travel +=
            p.x > m_last.x ? static_cast<long long>(p.x) - m_last.x : static_cast<long long>(m_last.x) - p.x;
        m_last = p;
        ++m_count;
    }
    /// Ends the line: the points of its last stretch are appended.
    void Finish();

private:
    void Start(const POINT& p, int row);
    void Flush();

    std::vector<POINT>& m_out;
    int m_maxPasses;
    bool m_open = false; ///< a stretch is being gathered
    int m_row = 0;
    /// the stretch: its first, leftmost, rightmost and last points, where the
    /// extremes lie in it, its length and how far its line has run across
    POINT m_first{}, m_lo{}, m_hi{}, m_last{};
    long long m_loAt = 0, m_hiAt = 0, m_count = 0, m_travel = 0;
};
