#pragma once
/// @file CurveReading.h

#include "platform/CString.h"

/// What a curve reads at a point or over a span of rows: its name, its
/// unit, the mean of the samples there, and the depths (or times) of the
/// first and last rows read, which are one row for a point. Where every
/// sample read is missing there is no value: missing is set and value
/// means nothing.
struct CurveReading {
    CString name;
    CString unit;
    bool missing = false;
    double value = 0;
    double first = 0;
    double last = 0;
};
