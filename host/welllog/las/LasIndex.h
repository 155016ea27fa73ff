#pragma once
/// @file LasIndex.h
/// The index as the log keeps it, where the file writes it otherwise: a
/// depth in inches or tenths of an inch kept in feet, a time of day written
/// hhmmss kept as seconds from midnight. Both work on the table in file
/// order, before its range is checked and its rows are ordered.

#include "LasDataParser.h"
#include "LasMessages.h"
#include "host/welllog/WellLogData.h"

namespace LasIndex {

/// A depth index in inches or tenths of an inch in feet: the table's
/// depths, STRT, STOP and STEP and the index's statistics; the unit as
/// written is kept in indexUnitRead. Nothing for another unit.
void KeepInFeet(WellLogData& data, LasDataParser::IndexStats& index);

/// The time of each row (element 0), written as a time of day hhmmss, as
/// seconds from midnight, going on past 86400 where the log runs past
/// midnight; with a time index, STRT, STOP, STEP and the statistics too.
/// colonForm: the times were written hh:mm:ss, which the parser read as
/// seconds already. A time that is no time of day (minutes of 60 or more)
/// leaves every time as written, with a warning naming its line.
void KeepClockTimes(WellLogData& data, LasDataParser::IndexStats& index, const LasDataParser& parser,
                    LasMessages& messages, bool colonForm, int sourceLine);

} // namespace LasIndex
