#pragma once
// A small LAS file in the shape of a service company's log, written as text
// and read by the LAS reader: mnemonics, units and descriptions as the
// companies give them, a MATR parameter, null runs and empty curves.

#include "host/welllog/CWellLog.h"
#include "host/welllog/las/LasReader.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

struct ServiceCurve {
    std::string mnemonic;
    std::string unit;
    std::string description;
    /// the sample at row r; NAN is written as the null value
    std::function<double(int)> sample;
};

/// The log of the curves over `rows` rows from 1000 m every 0.5 m, with the
/// ~Parameter lines given ("MATR. SAND : matrix"). False with the reader's
/// message when the text does not read.
inline bool ReadServiceLog(CWellLog& log, const std::vector<ServiceCurve>& curves, int rows = 200,
                           const std::string& parameters = {}, std::string* error = nullptr)
{
    std::string text = "~V\n VERS. 2.0 :\n WRAP. NO :\n~W\n STRT.M 1000 :\n STEP.M 0.5 :\n NULL. -999.25 :\n"
                       " WELL. KS-1 : WELL\n~C\n DEPT.M : depth\n";
    for (const ServiceCurve& c : curves)
        text += " " + c.mnemonic + "." + c.unit + " : " + c.description + "\n";
    if (!parameters.empty()) text += "~P\n" + parameters + "\n";
    text += "~A\n";
    char number[64];
    for (int r = 0; r < rows; ++r) {
        std::snprintf(number, sizeof number, "%.1f", 1000 + 0.5 * r);
        text += number;
        for (const ServiceCurve& c : curves) {
            const double v = c.sample(r);
            std::snprintf(number, sizeof number, " %.5g", std::isnan(v) ? -999.25 : v);
            text += number;
        }
        text += "\n";
    }
    LasResult result = LasReader::ReadText(text, "ks-1.las");
    if (!result.ok) {
        if (error) *error = result.error.Format();
        return false;
    }
    log.SetTable(std::move(result.data));
    return true;
}

/// A curve that wanders between lo and hi.
inline std::function<double(int)> Wander(double lo, double hi)
{
    return [lo, hi](int r) { return lo + (hi - lo) * (0.5 + 0.45 * ((r * 37 % 101) / 50.0 - 1.0)); };
}

/// A curve with no sample.
inline std::function<double(int)> Empty()
{
    return [](int) { return std::nan(""); };
}
