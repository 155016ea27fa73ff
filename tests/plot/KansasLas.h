#pragma once
// A small LAS file in the shape of a state survey's scanned logs, for the
// tests of binding a template to a log on the plot side and through the
// program.

#include <string>
#include <vector>

/// A curve of a fixture log; no values makes it a column of nulls only.
struct LasCurve {
    const char* mnemonic;
    const char* unit;
    const char* description;
    std::vector<const char*> values; ///< one a row, three rows; empty: all null
};

// A LAS 2.0 file laid out as a state survey's scanned logs are: blocks
// with their column headings, a company item in the "value: description"
// order, a curve listed but never logged, and the usual null.
inline std::string KansasLas(const std::vector<LasCurve>& columns)
{
    std::string text = "~Version Information\n"
                       " VERS.                  2.0:   CWLS log ASCII Standard -VERSION 2.0\n"
                       " WRAP.                   NO:   One line per depth step\n"
                       "~Well Information Block\n"
                       "#MNEM.UNIT       Data Type    Information\n"
                       "#---------    -------------   ------------------------------\n"
                       " STRT.F              3200.0000:\n"
                       " STOP.F              3201.0000:\n"
                       " STEP.F                 0.5000:\n"
                       " NULL.               -999.2500:\n"
                       " COMP.          COMPANY:   HUGOTON ENERGY CORP\n"
                       " WELL.             WELL:   ROSE 1-14\n"
                       "~Curve Information Block\n"
                       "#MNEM.UNIT       API Code     Curve Description\n"
                       "#---------    -------------   ------------------------------\n"
                       " DEPT.F                   :   Depth\n";
    for (const LasCurve& c : columns)
        text += std::string(" ") + c.mnemonic + "." + c.unit + "                :   " + c.description + "\n";
    text += "~A  Log data section\n";
    const char* depths[] = {"3200.000", "3200.500", "3201.000"};
    for (int r = 0; r < 3; ++r) {
        text += depths[r];
        for (const LasCurve& c : columns)
            text += std::string("  ") + (c.values.empty() ? "-999.2500" : c.values[static_cast<size_t>(r)]);
        text += '\n';
    }
    return text;
}
