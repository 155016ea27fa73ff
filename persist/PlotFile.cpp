#include "PlotFile.h"

#include "host/archive/AtomicFile.h"
#include "FreshRead.h"

#include "plot/CxLogDrawMgr.h"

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
    const size_t first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && bytes[first] == '<' ? PlotFileFormat::Xml
                                                                  : PlotFileFormat::Binary;
}

void ReadPlot(std::string_view bytes, PlotFileFormat format, CxLogDrawMgr& into, const char* name)
{
    if (format == PlotFileFormat::Xml) {
        CXmlArchive ar(CXmlArchive::load, name);
        ar.LoadText(bytes);
        ReadIntoFresh(into, [&](CxLogDrawMgr& fresh) { ar >> fresh; });
        return;
    }
    // the binary form starts with its class name ("CxLogDrawMgr") after a
    // length byte; text such as a well log would otherwise be read as the
    // name of a class that does not exist
    // (a length of 255 or more is written with a longer prefix, which the
    // archive checks itself)
    const auto first = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]);
    if (bytes.size() >= 2 && first != 0xFF && (first < 2 || bytes[1] != 'C'))
        throw CArchiveException(CArchiveException::badClass, name ? name : "", 0,
                                LooksLikeText(bytes) ? "not a plot file: it holds text"
                                                     : "not a plot file: it starts with no class name");
    CMemFile file(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), name);
    CArchive ar(&file, CArchive::load);
    ReadIntoFresh(into, [&](CxLogDrawMgr& fresh) {
        ar >> fresh;
        if (const auto left = ar.GetRemaining())
            ar.Fail(CArchiveException::badSchema, std::to_string(left) + " bytes follow the plot");
    });
}

std::string WritePlot(CxLogDrawMgr& mgr, PlotFileFormat format, const char* name)
{
    if (format == PlotFileFormat::Xml) {
        CXmlArchive ar(CXmlArchive::store, name);
        ar << mgr;
        return ar.SaveText();
    }
    CMemFile file(name);
    CArchive ar(&file, CArchive::store);
    mgr.Template(ar);
    ar.Close();
    const auto& data = file.GetData();
    return std::string(data.begin(), data.end());
}

std::string ReadPlotFileBytes(const char* path)
{
    const std::string name = path ? path : "";
    // without blocking, so that a pipe or a device given as a plot file is
    // refused rather than waited on for ever
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw CFileException(name, "open", errno);
    const std::unique_ptr<const int, void (*)(const int*)> closer(&fd, [](const int* f) { ::close(*f); });
    struct stat st {};
    if (::fstat(fd, &st) != 0) throw CFileException(name, "read", errno);
    if (S_ISDIR(st.st_mode)) throw CFileException(name, "open", EISDIR);
    if (!S_ISREG(st.st_mode)) throw std::runtime_error(name + ": cannot read: not a regular file");
    if (static_cast<std::uint64_t>(st.st_size) > kMaxPlotFileBytes)
        throw std::runtime_error(name + ": not a plot file: " + std::to_string(st.st_size) +
                                 " bytes, more than a plot can hold (" + std::to_string(kMaxPlotFileBytes) +
                                 ")");
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    size_t got = 0;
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
    try {
        const std::string bytes = ReadPlotFileBytes(path);
        ReadPlot(bytes, DetectPlotFormat(bytes), into, path);
        return true;
    } catch (const std::exception& e) {
        return Fail(error, e.what());
    }
}

bool SavePlotFile(CxLogDrawMgr& mgr, const char* path, PlotFileFormat format, std::string* error)
{
    return WriteFileAtomically(
        path,
        [&](CFile& file) {
            // a failure names the plot file the user asked for, not the new
            // file beside it that only the rename makes real
            const std::string bytes = WritePlot(mgr, format, path);
            file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        },
        error);
}

bool SaveTemplateAtomically(CxLogDrawMgr& mgr, const char* path, std::string* error)
{
    return SavePlotFile(mgr, path, PlotFileFormat::Binary, error);
}
