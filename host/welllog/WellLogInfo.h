#pragma once
/// @file WellLogInfo.h

#include "CWellLog.h"

#include <string>

/// A plain-text summary of a loaded well log: the header, each curve with
/// its unit and value range, the row count and the load's warnings.
std::string FormatWellLogInfo(const CWellLog& log);
