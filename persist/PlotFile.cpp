#include "PlotFile.h"

#include "host/archive/AtomicFile.h"
#include "FreshRead.h"

#include "plot/CxLogDrawMgr.h"

#include "host/archive/CArchive.h"
#include "host/archive/CMemFile.h"
#include "host/archive/CXmlArchive.h"
#include "host/archive/NodeArchive.h"

#include <exception>

namespace {

bool Fail(std::string* error, const std::string& message)
{
    if (error) *error = message;
    return false;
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
    CFile file(path, CFile::modeRead);
    std::string bytes(static_cast<size_t>(file.GetLength()), '\0');
    bytes.resize(file.Read(bytes.data(), static_cast<UINT>(bytes.size())));
    file.Close();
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
