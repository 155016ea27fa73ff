/*
 * Turns plots into stored bytes or files and back, for both manager classes and both forms. A load
 * takes the whole file into memory, picks the form from the first bytes, and parses into a fresh
 * manager whose content replaces the target's only on success. A save builds all the bytes in
 * memory before handing them to an atomic file write. The functions that work on bytes throw on
 * trouble, while the file loaders catch that and return false or null with a message.
 */
#include "PlotFile.h"

#include "FreshRead.h"
#include "host/archive/AtomicFile.h"

#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogDrawMgr2.h"

#include "host/archive/CArchive.h"
#include "host/archive/CFileException.h"
#include "host/archive/CMemFile.h"
#include "host/archive/CXmlArchive.h"
#include "host/archive/NodeArchive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>

namespace {

// Returns false so that a caller can report and leave in one statement; with a null error the
// message is dropped.
bool Fail(std::string* error, const std::string& message)
{
    if (error) *error = message;
    return false;
}

// Printable text, line ends and tabs in the first bytes.
bool LooksLikeText(std::string_view bytes)
{
    const std::string_view head = bytes.substr(0, 256);
    for (const char c : head) {
        // The cast matters where char is signed: a byte such as 0xE9 would be negative, fall below
        // 0x20 and make accented text look binary.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && c != '\n' && c != '\r' && c != '\t') return false;
    }
    return true;
}

} // namespace

PlotFileFormat DetectPlotFormat(std::string_view bytes)
{
    for (std::string_view bom : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"})
        if (bytes.starts_with(bom)) return PlotFileFormat::Xml;
    // The 13 letters of "CxLogDrawMgr2" give a length byte of 0x0D, a carriage return, which is
    // skipped here as white space; the next byte is 'C', not '<', so the answer is still Binary.
    // Empty or blank input gives npos, which is tested before indexing, and counts as Binary too.
    const size_t first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && bytes[first] == '<' ? PlotFileFormat::Xml
                                                                  : PlotFileFormat::Binary;
}

namespace {

template <class Mgr>
void ReadPlotInto(std::string_view bytes, PlotFileFormat format, Mgr& into, const char* name)
{
    if (format == PlotFileFormat::Xml) {
        CXmlArchive ar(CXmlArchive::load, name);
        ar.LoadText(bytes);
        ReadIntoFresh(into, [&](Mgr& fresh) { ar >> fresh; });
        return;
    }
    // the binary form starts with its class name ("CxLogDrawMgr") after a
    // length byte; text such as a well log would otherwise be read as the
    // name of a class that does not exist
    // (a length of 255 or more is written with a longer prefix, which the
    // archive checks itself)
    const auto first = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]);
    // A stored "CxLogDrawMgr" starts with 12 and 'C' and passes; text starting "Depth" gives 68
    // and 'e' and is refused. Fewer than two bytes leave nothing to compare and go on to the
    // archive.
    if (bytes.size() >= 2 && first != 0xFF && (first < 2 || bytes[1] != 'C'))
        throw CArchiveException(CArchiveException::badClass, name ? name : "", 0,
                                LooksLikeText(bytes) ? "not a plot file: it holds text"
                                                     : "not a plot file: it starts with no class name");
    CMemFile file(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), name);
    CArchive ar(&file, CArchive::load);
    ReadIntoFresh(into, [&](Mgr& fresh) {
        ar >> fresh;
        // The check for leftover bytes sits inside the callback so that it fails before the fresh
        // manager's content moves into the target; after ReadIntoFresh the old tracks would
        // already be gone.
        if (const auto left = ar.GetRemaining())
            ar.Fail(CArchiveException::badSchema, std::to_string(left) + " bytes follow the plot");
    });
}

template <class Mgr> std::string WritePlotOf(Mgr& mgr, PlotFileFormat format, const char* name)
{
    if (format == PlotFileFormat::Xml) {
        CXmlArchive ar(CXmlArchive::store, name);
        ar << mgr;
        return ar.SaveText();
    }
    CMemFile file(name);
    CArchive ar(&file, CArchive::store);
    mgr.Template(ar);
    // Closing first passes on whatever the archive still buffers; taking the data earlier could
    // miss the end of the plot.
    ar.Close();
    const auto& data = file.GetData();
    return std::string(data.begin(), data.end());
}

template <class Mgr> bool LoadPlotFileInto(const char* path, Mgr& into, std::string* error)
{
    try {
        const std::string bytes = ReadPlotFileBytes(path);
        ReadPlot(bytes, DetectPlotFormat(bytes), into, path);
        return true;
    } catch (const std::exception& e) {
        return Fail(error, e.what());
    }
}

template <class Mgr> bool LoadKeepingLog(const char* path, Mgr& into, std::string* error)
{
    CWellLog* log = into.m_pLog;
    const float start = into.m_fStartPlotDepth;
    const float end = into.m_fEndPlotDepth;
    if (!LoadPlotFile(path, into, error)) return false;
    into.Attach(log);
    // The window is put back after Attach so that the saved values are the last ones set. With a
    // log shown from 1000 to 1200, a template made for 500 to 600 leaves the window at 1000 to
    // 1200; without a log the file's 500 to 600 stays.
    if (log) {
        into.m_fStartPlotDepth = start;
        into.m_fEndPlotDepth = end;
    }
    return true;
}

template <class Mgr>
bool SavePlotFileOf(Mgr& mgr, const char* path, PlotFileFormat format, std::string* error)
{
    return WriteFileAtomically(
        path,
        [&](CFile& file) {
            // a failure names the plot file the user asked for, not the new
            // file beside it that only the rename makes real
            const std::string bytes = WritePlot(mgr, format, path);
            // The plot is complete in memory by now, so one that cannot be serialized fails before
            // anything is written.
            file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        },
        error);
}

} // namespace

std::string StoredPlotClass(std::string_view bytes, PlotFileFormat format)
{
    // only a peek: whatever is wrong with the bytes, the read proper reports
    try {
        CString cls;
        if (format == PlotFileFormat::Xml) {
            CXmlArchive ar(CXmlArchive::load);
            ar.LoadText(bytes);
            CXmlArchive top(ar, "node");
            if (!top.IsValid() || !top.LoadAttribute(CXmlVar("class", cls))) return {};
        } else {
            CMemFile file(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
            CArchive ar(&file, CArchive::load);
            // The class name is the first string of the binary form, so nothing after it needs to
            // be read.
            ar >> cls;
        }
        return cls.str();
    } catch (const std::exception&) {
        return {};
    }
}

void ReadPlot(std::string_view bytes, PlotFileFormat format, CxLogDrawMgr& into, const char* name)
{
    ReadPlotInto(bytes, format, into, name);
}

void ReadPlot(std::string_view bytes, PlotFileFormat format, CxLogDrawMgr2& into, const char* name)
{
    ReadPlotInto(bytes, format, into, name);
}

std::string WritePlot(CxLogDrawMgr& mgr, PlotFileFormat format, const char* name)
{
    return WritePlotOf(mgr, format, name);
}

std::string WritePlot(CxLogDrawMgr2& mgr, PlotFileFormat format, const char* name)
{
    return WritePlotOf(mgr, format, name);
}

std::unique_ptr<CVDFile> ReadAnyPlot(std::string_view bytes, PlotFileFormat format, const char* name)
{
    if (StoredPlotClass(bytes, format) == CxLogDrawMgr2::classCxLogDrawMgr2) {
        auto set = std::make_unique<CxLogDrawMgr2>();
        ReadPlot(bytes, format, *set, name);
        return set;
    }
    // anything else is read as a plot of tracks, whose reader names what is wrong
    auto plot = std::make_unique<CxLogDrawMgr>();
    ReadPlot(bytes, format, *plot, name);
    return plot;
}

std::string WriteAnyPlot(CVDFile& plot, PlotFileFormat format, const char* name)
{
    if (auto* set = dynamic_cast<CxLogDrawMgr2*>(&plot)) return WritePlot(*set, format, name);
    if (auto* mgr = dynamic_cast<CxLogDrawMgr*>(&plot)) return WritePlot(*mgr, format, name);
    // Throws, where SaveAnyPlotFile given the same wrong node returns false with a message.
    throw CArchiveException(CArchiveException::badClass, name ? name : "", "the plot",
                            "the node is not a plot manager and has no stored plot form");
}

std::string ReadPlotFileBytes(const char* path)
{
    const std::string name = path ? path : "";
    // without blocking, so that a pipe or a device given as a plot file is
    // refused rather than waited on for ever
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw CFileException(name, "open", errno);
    // Serves as a scope guard: the deleter closes the descriptor on the return and on every throw
    // below. It is made only after the open has succeeded, so it never closes a negative
    // descriptor.
    const std::unique_ptr<const int, void (*)(const int*)> closer(&fd, [](const int* f) { ::close(*f); });
    struct stat st {};
    // Asks the open descriptor, not the path, so the checks concern the very file that is read,
    // even if the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0) throw CFileException(name, "read", errno);
    if (S_ISDIR(st.st_mode)) throw CFileException(name, "open", EISDIR);
    if (!S_ISREG(st.st_mode)) throw std::runtime_error(name + ": cannot read: not a regular file");
    // The limit is tested before the buffer is allocated; a file of exactly kMaxPlotFileBytes
    // passes.
    if (static_cast<std::uint64_t>(st.st_size) > kMaxPlotFileBytes)
        throw std::runtime_error(name + ": not a plot file: " + std::to_string(st.st_size) +
                                 " bytes, more than a plot can hold (" + std::to_string(kMaxPlotFileBytes) +
                                 ")");
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    size_t got = 0;
    // One read may return less than asked: a 1000-byte file may come as 600 and then 400. If the
    // file shrinks to 600 after fstat, the second read gives 0 and the resize cuts off the zero
    // filling. Bytes added after fstat are not read.
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw CFileException(name, "read", errno);
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

bool LoadPlotFile(const char* path, CxLogDrawMgr& into, std::string* error)
{
    return LoadPlotFileInto(path, into, error);
}

bool LoadPlotFile(const char* path, CxLogDrawMgr2& into, std::string* error)
{
    return LoadPlotFileInto(path, into, error);
}

bool LoadPlotFileKeepingLog(const char* path, CxLogDrawMgr& into, std::string* error)
{
    return LoadKeepingLog(path, into, error);
}

bool LoadPlotFileKeepingLog(const char* path, CxLogDrawMgr2& into, std::string* error)
{
    return LoadKeepingLog(path, into, error);
}

std::unique_ptr<CVDFile> LoadAnyPlotFile(const char* path, std::string* error)
{
    try {
        const std::string bytes = ReadPlotFileBytes(path);
        return ReadAnyPlot(bytes, DetectPlotFormat(bytes), path);
    } catch (const std::exception& e) {
        Fail(error, e.what());
        return nullptr;
    }
}

bool SavePlotFile(CxLogDrawMgr& mgr, const char* path, PlotFileFormat format, std::string* error)
{
    return SavePlotFileOf(mgr, path, format, error);
}

bool SavePlotFile(CxLogDrawMgr2& mgr, const char* path, PlotFileFormat format, std::string* error)
{
    return SavePlotFileOf(mgr, path, format, error);
}

bool SaveAnyPlotFile(CVDFile& plot, const char* path, PlotFileFormat format, std::string* error)
{
    if (auto* set = dynamic_cast<CxLogDrawMgr2*>(&plot)) return SavePlotFile(*set, path, format, error);
    if (auto* mgr = dynamic_cast<CxLogDrawMgr*>(&plot)) return SavePlotFile(*mgr, path, format, error);
    return Fail(error, std::string(path) + ": the node is not a plot manager and has no stored plot form");
}

bool SaveTemplateAtomically(CxLogDrawMgr& mgr, const char* path, std::string* error)
{
    // The bytes are those of a binary plot save, so a template loads through the same functions as
    // any plot file.
    return SavePlotFile(mgr, path, PlotFileFormat::Binary, error);
}
