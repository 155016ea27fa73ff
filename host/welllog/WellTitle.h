#pragma once
/// @file WellTitle.h

#include "CWellLog.h"

#include <string>

/// What a plot of the log is titled: its WELL item, else the name of the
/// log's parent node (the well). Both the plug-in's automatic layout and a
/// program titling a plot it opened use this one rule.
inline std::string WellTitle(const CWellLog& log)
{
    const std::string& well = log.GetHeader().well;
    const CVDFile* parent = log.GetParent();
    return !well.empty() ? well : parent ? parent->GetName() : "";
}
