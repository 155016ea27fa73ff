#pragma once
/// @file PlotFile.h
/// Plot files as the program and the view use them: read whole, written
/// whole, in either stored form.

#include <string>
#include <string_view>

class CxLogDrawMgr;

enum class PlotFileFormat { Binary, Xml };

/// The form of stored plot bytes: XML when they start (after a byte-order
/// mark and white space) with "<", otherwise binary.
PlotFileFormat DetectPlotFormat(std::string_view bytes);

/// Reads a plot from bytes into into, replacing its tracks and stored
/// settings; name is used in messages. Raises CArchiveException on damaged
/// data (trailing bytes after the plot included), leaving into as it was.
void ReadPlot(std::string_view bytes, PlotFileFormat format, CxLogDrawMgr& into, const char* name = "");
/// The plot in a stored form; name is used in messages.
std::string WritePlot(CxLogDrawMgr& mgr, PlotFileFormat format, const char* name = "");

/// The largest plot file read: far beyond any plot, and a bound on how
/// many nodes a damaged one can make the reader build.
inline constexpr unsigned long long kMaxPlotFileBytes = 256ull << 20;

/// The bytes of a file, read whole. Raises CFileException when it cannot be
/// read, and std::runtime_error, naming the file, for what is not a regular
/// file (a pipe, a device: never waited on) or is larger than
/// kMaxPlotFileBytes.
std::string ReadPlotFileBytes(const char* path);
/// Reads a plot file of either form into into. False, with into as it was
/// and the reason in *error, when the file cannot be read or is damaged.
bool LoadPlotFile(const char* path, CxLogDrawMgr& into, std::string* error);
/// Writes the plot atomically: a failed save keeps the previous file.
bool SavePlotFile(CxLogDrawMgr& mgr, const char* path, PlotFileFormat format, std::string* error);
/// A template is the binary form, written through the manager's Template.
bool SaveTemplateAtomically(CxLogDrawMgr& mgr, const char* path, std::string* error);
