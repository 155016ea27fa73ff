#pragma once
/// @file LasReader.h

#include "LasReadOptions.h"
#include "host/welllog/WellLogData.h"

#include <string>
#include <string_view>
#include <vector>

/// The outcome of reading a log file: the data, or one error naming the
/// file, the line and the cause; warnings name what was tolerated.
struct LasResult {
    bool ok = false;
    LoadMessage error;
    std::vector<LoadMessage> warnings;
    WellLogData data;
};

/// Reads LAS 1.2, 2.0 and 3.0 well-log files into a row table.
class LasReader {
public:
    /// Reads a file; never throws for bad input.
    static LasResult ReadFile(const std::string& path, const LasReadOptions& options = {});
    /// Reads text already in memory; name is used in messages.
    static LasResult ReadText(std::string_view text, const std::string& name,
                              const LasReadOptions& options = {});
};
