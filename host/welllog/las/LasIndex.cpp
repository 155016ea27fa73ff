#include "LasIndex.h"

#include "host/welllog/ClockTime.h"
#include "host/welllog/DepthUnit.h"
#include "host/welllog/LogNull.h"
#include "host/welllog/NumberText.h"

#include <cmath>
#include <string>

namespace LasIndex {

namespace {

constexpr double kDay = 86400;

/// value moved by whole days to lie within half a day of near: a time of
/// day just past midnight follows one just before it.
double NearestDay(double value, double near)
{
    while (value < near - kDay / 2)
        value += kDay;
    while (value > near + kDay / 2)
        value -= kDay;
    return value;
}

} // namespace

void KeepInFeet(WellLogData& data, LasDataParser::IndexStats& index)
{
    WellLogHeader& h = data.header;
    const IndexConversion to = IndexConversionFor(h.indexUnit);
    if (!to.lasUnit || h.indexIsTime) return;
    const size_t stride = static_cast<size_t>(data.Stride());
    float* row = data.table.data() + 1;
    for (int r = 0; r < data.rowCount; ++r, row += stride)
        *row = static_cast<float>(*row / to.divisor);
    h.start /= to.divisor;
    h.stop /= to.divisor;
    h.step /= to.divisor;
    index.first = static_cast<float>(index.first / to.divisor);
    index.last = static_cast<float>(index.last / to.divisor);
    index.minStep /= to.divisor;
    index.maxStep /= to.divisor;
    h.indexUnitRead = h.indexUnit;
    h.indexUnit = to.lasUnit;
}

void KeepClockTimes(WellLogData& data, LasDataParser::IndexStats& index, const LasDataParser& parser,
                    LasMessages& messages, bool colonForm, int sourceLine)
{
    WellLogHeader& h = data.header;
    const size_t stride = static_cast<size_t>(data.Stride());
    const size_t rows = static_cast<size_t>(data.rowCount);
    float* t = data.table.data();
    double seconds = 0;
    // every time is checked before any is changed: half a column turned to
    // seconds would be worse than none
    if (!colonForm) {
        for (size_t r = 0; r < rows; ++r) {
            const float v = t[r * stride];
            if (IsLogNull(v) || ClockSeconds(v, seconds)) continue;
            messages.Warn(parser.LineOfRow(r), "the time " + ShortestText(v) +
                                                   " is no time of day hhmmss, which the unit on line " +
                                                   std::to_string(sourceLine) +
                                                   " says the times are: they are read as numbers");
            return;
        }
    }
    const bool isIndex = h.indexIsTime;
    LasDataParser::IndexStats stats;
    bool any = false;
    double previous = 0;
    for (size_t r = 0; r < rows; ++r) {
        float& v = t[r * stride];
        if (IsLogNull(v)) continue;
        if (colonForm)
            seconds = v;
        else
            ClockSeconds(v, seconds);
        previous = any ? NearestDay(seconds, previous) : seconds;
        any = true;
        v = static_cast<float>(previous);
        if (isIndex) stats.Add(v);
    }
    h.timeIsClock = true;
    if (!isIndex) return;
    index = stats;
    if (!colonForm) {
        double start = 0, stop = 0, step = 0;
        // each on the day of the data it names, so that they agree when they should
        if (ClockSeconds(h.start, start)) h.start = stats.rows > 0 ? NearestDay(start, stats.first) : start;
        if (ClockSeconds(h.stop, stop)) h.stop = stats.rows > 0 ? NearestDay(stop, stats.last) : stop;
        if (ClockSeconds(std::fabs(h.step), step)) h.step = h.step < 0 ? -step : step;
    }
}

} // namespace LasIndex
