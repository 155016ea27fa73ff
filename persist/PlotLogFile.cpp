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

namespace {

// Whether text starts, after white space, with "<": in UTF-8 (a byte-order
// mark skipped) or in UTF-16 of either order after its mark. A well log may
// be UTF-16 too, so the mark alone tells nothing.
bool StartsWithMarkup(std::string_view head)
{
    if (head.starts_with("\xEF\xBB\xBF")) head.remove_prefix(3);
    int step = 1;
    int low = 0;
    if (head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF")) {
        low = head[0] == '\xFF' ? 0 : 1;
        head.remove_prefix(2);
        step = 2;
    }
    for (size_t at = 0; at + static_cast<size_t>(step) <= head.size(); at += static_cast<size_t>(step)) {
        const char c = head[at + static_cast<size_t>(low)];
        if (step == 2 && head[at + static_cast<size_t>(1 - low)] != '\0') return false;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        return c == '<';
    }
    return false;
}

} // namespace

bool LooksLikePlotFile(std::string_view head)
{
    if (StartsWithMarkup(head)) return true;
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
