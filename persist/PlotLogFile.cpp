#include "PlotLogFile.h"

#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogDrawMgr2.h"

#include "host/archive/CXmlArchive.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path Absolute(const fs::path& path)
{
    std::error_code ec;
    fs::path abs = fs::absolute(path, ec);
    return (ec ? path : abs).lexically_normal();
}

} // namespace

std::string LogFileAsStored(const std::string& plotPath, const std::string& logPath)
{
    if (logPath.empty()) return {};
    const fs::path log = Absolute(logPath);
    const fs::path folder = Absolute(plotPath).parent_path();
    const fs::path relative = log.lexically_relative(folder);
    // a path that climbs out of the plot's folder would break when the
    // plot is moved with its logs; an absolute one keeps finding the log
    if (relative.empty() || *relative.begin() == "..") return log.generic_string();
    return relative.generic_string();
}

std::string ResolveStoredLogFile(const std::string& plotPath, const std::string& stored)
{
    if (stored.empty()) return {};
    const fs::path path(stored);
    if (path.is_absolute()) return path.lexically_normal().string();
    return (Absolute(plotPath).parent_path() / path).lexically_normal().string();
}

std::string StoredLogFile(std::string_view bytes, PlotFileFormat format)
{
    if (format != PlotFileFormat::Xml) return {};
    CXmlArchive ar(CXmlArchive::load);
    ar.LoadText(bytes);
    CXmlArchive top(ar, "node");
    CString stored;
    if (!top.IsValid() || !(top >> CXmlVar(kLogFileElement, stored))) return {};
    return stored.str();
}

bool LooksLikePlotFile(std::string_view head)
{
    if (DetectPlotFormat(head) == PlotFileFormat::Xml) return true;
    // a length byte, then the class name of either manager
    for (const std::string_view cls : {CxLogDrawMgr::classCxLogDrawMgr, CxLogDrawMgr2::classCxLogDrawMgr2}) {
        if (head.size() < 1 + cls.size() || static_cast<unsigned char>(head[0]) != cls.size()) continue;
        if (head.substr(1, cls.size()) == cls) return true;
    }
    return false;
}

CString* StoredLogFileOf(CVDFile& plot)
{
    if (auto* set = dynamic_cast<CxLogDrawMgr2*>(&plot)) return &set->m_strLogFile;
    if (auto* mgr = dynamic_cast<CxLogDrawMgr*>(&plot)) return &mgr->m_strLogFile;
    return nullptr;
}

void MoveStoredLogFile(CVDFile& plot, const std::string& from, const std::string& to)
{
    CString* stored = StoredLogFileOf(plot);
    if (!stored || stored->IsEmpty()) return;
    *stored = LogFileAsStored(to, ResolveStoredLogFile(from, stored->str())).c_str();
}
