#pragma once
/// @file PlotFile.h
/// Plot files as the program and the view use them: read whole, written
/// whole, in either stored form.

#include <memory>
#include <string>
#include <string_view>

class CVDFile;
class CxLogDrawMgr;
class CxLogDrawMgr2;

enum class PlotFileFormat { Binary, Xml };

/// The form of stored plot bytes: XML when they start (after a byte-order
/// mark and white space) with "<", otherwise binary.
PlotFileFormat DetectPlotFormat(std::string_view bytes);

/// The class name of the top node of stored plot bytes: "CxLogDrawMgr" for
/// a plot of tracks, "CxLogDrawMgr2" for a curve set. Empty when the bytes
/// are too damaged to tell; reading them then says why.
std::string StoredPlotClass(std::string_view bytes, PlotFileFormat format);

/// Reads a plot from bytes into into, replacing its tracks and stored
/// settings; name is used in messages. Raises CArchiveException on damaged
/// data (trailing bytes after the plot included), leaving into as it was.
void ReadPlot(std::string_view bytes, PlotFileFormat format, CxLogDrawMgr& into, const char* name = "");
/// The same for a curve set, whose members are replaced.
void ReadPlot(std::string_view bytes, PlotFileFormat format, CxLogDrawMgr2& into, const char* name = "");
/// The plot in a stored form; name is used in messages.
std::string WritePlot(CxLogDrawMgr& mgr, PlotFileFormat format, const char* name = "");
std::string WritePlot(CxLogDrawMgr2& mgr, PlotFileFormat format, const char* name = "");
/// Stored plot bytes read into a new manager of the stored class, a plot
/// of tracks or a curve set. Raises CArchiveException on damaged data.
std::unique_ptr<CVDFile> ReadAnyPlot(std::string_view bytes, PlotFileFormat format, const char* name = "");
/// Either manager in a stored form; plot must be a CxLogDrawMgr or a
/// CxLogDrawMgr2.
std::string WriteAnyPlot(CVDFile& plot, PlotFileFormat format, const char* name = "");

/// The bytes of a file, read whole. Raises CFileException when it cannot be
/// read.
std::string ReadPlotFileBytes(const char* path);
/// Reads a plot file of either form into into. False, with into as it was
/// and the reason in *error, when the file cannot be read or is damaged.
bool LoadPlotFile(const char* path, CxLogDrawMgr& into, std::string* error);
bool LoadPlotFile(const char* path, CxLogDrawMgr2& into, std::string* error);
/// Reads a plot or template file into a plot that shows a log: the plot keeps
/// its attached log and, while it has one, its depth window (a template's
/// window is that of the well it was made on). On failure the plot is as it
/// was.
bool LoadPlotFileKeepingLog(const char* path, CxLogDrawMgr& into, std::string* error);
bool LoadPlotFileKeepingLog(const char* path, CxLogDrawMgr2& into, std::string* error);
/// A plot file of either form read into a new manager of its stored class;
/// null, with the reason in *error, when it cannot be read or is damaged.
std::unique_ptr<CVDFile> LoadAnyPlotFile(const char* path, std::string* error);
/// Writes the plot atomically: a failed save keeps the previous file.
bool SavePlotFile(CxLogDrawMgr& mgr, const char* path, PlotFileFormat format, std::string* error);
bool SavePlotFile(CxLogDrawMgr2& mgr, const char* path, PlotFileFormat format, std::string* error);
/// Either manager, as WriteAnyPlot.
bool SaveAnyPlotFile(CVDFile& plot, const char* path, PlotFileFormat format, std::string* error);
/// A template is the binary form, written through the manager's Template.
bool SaveTemplateAtomically(CxLogDrawMgr& mgr, const char* path, std::string* error);
