#pragma once
/// @file PlotLogFile.h
/// The log file a plot file remembers: kept by the XML form in an element of
/// its own, which readers that do not know it pass over, relative to the
/// plot's folder when the log lies there or below, absolute otherwise. The
/// binary form, and so every template, has no place for it.

#include "PlotFile.h"

#include "platform/CString.h"

#include <string>
#include <string_view>

class CVDFile;

/// The element of the manager's XML node that holds the log's file.
inline constexpr const char* kLogFileElement = "logFile";

/// The log's file as a plot file at plotPath stores it: the path from the
/// plot's folder, with "/" between names, when the log lies in that folder
/// or below it; the log's absolute path otherwise. Empty for an empty log.
std::string LogFileAsStored(const std::string& plotPath, const std::string& logPath);
/// A stored log file as a path to open: an absolute one as it is, a
/// relative one from the folder of the plot file at plotPath.
std::string ResolveStoredLogFile(const std::string& plotPath, const std::string& stored);
/// The log file stored in plot bytes, as stored; empty for the binary form
/// and for a plot saved without one. Raises CArchiveException for XML that
/// is not well formed.
std::string StoredLogFile(std::string_view bytes, PlotFileFormat format);
/// Whether the first bytes of a file are those of a stored plot of either
/// manager: XML (which a well log never starts with), or the binary form's
/// class name.
bool LooksLikePlotFile(std::string_view head);
/// The stored log file of either manager; null for any other node.
CString* StoredLogFileOf(CVDFile& plot);
/// A plot read from the file at from and about to be written to to keeps
/// finding its log: a relative log file is stored again from to's folder.
void MoveStoredLogFile(CVDFile& plot, const std::string& from, const std::string& to);
