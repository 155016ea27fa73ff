#pragma once
/// @file LasRuns.h
/// The runs of a log file: a file that logged the well more than once holds
/// a data section for each run, LAS 3.0's ~Log_Data[1], ~Log_Data[2] each
/// with its ~Log_Definition, or an older file's ~A sections one after
/// another. These read a section's title for the run it belongs to.

#include <string_view>

namespace LasRuns {

/// The section a title ties itself to after "|", trimmed:
/// "Log_Definition[2]" of "~Log_Data[2] | Log_Definition[2]"; empty when
/// there is none.
std::string_view Association(std::string_view title);

/// The name of a section without its "~", up to a blank or "|":
/// "Log_Definition[2]".
std::string_view Name(std::string_view title);

/// The run a title numbers in brackets, "~Log_Parameter[2]" 2; 0 when it
/// numbers none.
int Number(std::string_view title);

/// The last line of a data section that is neither blank nor a comment,
/// without its line end; empty when there is none.
std::string_view LastDataLine(std::string_view block);

} // namespace LasRuns
