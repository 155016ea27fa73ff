#pragma once
/// @file LasListing.h
/// What a read said, an error and then each warning a line, for the
/// messages of the reader's tests.

#include "host/welllog/las/LasReader.h"

#include <string>

inline std::string Listing(const LasResult& r)
{
    std::string s = r.ok ? "" : "error " + r.error.Format() + "\n";
    for (const LoadMessage& w : r.warnings)
        s += "warning " + w.Format() + "\n";
    return s;
}
