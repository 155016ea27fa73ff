#pragma once
/// @file LasHeaderLine.h

#include "host/welllog/WellLogData.h"

#include <string_view>

/// The grammar of one header line, MNEM.UNIT VALUE : DESCRIPTION, as field
/// files write it: spaces before the dot, dots inside mnemonics and units,
/// units in brackets or missing, colons inside units and values.
class LasHeaderLine {
public:
    /// False when the line has neither a "." after a mnemonic nor a ":".
    /// In LAS 3.0 a trailing "{format}" and "| association" are split off
    /// the description.
    static bool Parse(std::string_view line, bool las3, WellLogItem& item);

    /// Where the mnemonic ends and the unit begins (the dot), or npos.
    static size_t UnitDot(std::string_view line);
    /// The colon that starts the description in rest, or npos.
    static size_t DescriptionColon(std::string_view rest);
};
