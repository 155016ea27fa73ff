#include "PathFunctions.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Folds "." and ".." without touching the disk, and drops a trailing "/"
// (except the root's). An empty result is ".".
std::string Normalise(const fs::path& p)
{
    std::string s = p.lexically_normal().generic_string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    if (s.empty()) s = ".";
    return s;
}

std::string RealPath(const char* path)
{
    if (!path || !*path) return {};
    char buf[PATH_MAX];
    if (!realpath(path, buf)) return {};
    return buf;
}

} // namespace

bool GetModulePathOfAddress(const void* address, const char* relative, CString& out)
{
    Dl_info info{};
    if (!address || dladdr(address, &info) == 0) return false;
    std::string module = RealPath(info.dli_fname);
    // The program itself may be reported by the name it was started with,
    // which need not resolve from the current folder.
    if (module.empty()) module = RealPath("/proc/self/exe");
    if (module.empty()) return false;
    const std::string folder = fs::path(module).parent_path().string();
    return GetAbsPathName(folder.c_str(), relative, out);
}

bool GetPath(const char* path, CString& out)
{
    if (!path) return false;
    std::string s(path);
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    const size_t slash = s.rfind('/');
    if (slash == std::string::npos) {
        out = ".";
    } else if (slash == 0) {
        out = "/";
    } else {
        out = CString(Normalise(fs::path(s.substr(0, slash))));
    }
    return true;
}

bool GetAbsPathName(const char* base, const char* relative, CString& out)
{
    const fs::path rel(relative ? relative : "");
    if (rel.is_absolute()) {
        out = CString(Normalise(rel));
        return true;
    }
    out = CString(Normalise(fs::path(base ? base : "") / rel));
    return true;
}

bool MakeDir(const char* path)
{
    if (!path || !*path) return false;
    std::error_code ec;
    fs::create_directories(fs::path(path), ec);
    return fs::is_directory(fs::path(path), ec);
}
