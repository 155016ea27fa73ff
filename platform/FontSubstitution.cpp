/*
 * Looks up a requested font face in a fixed table and returns the installed face listed for it, or
 * the request itself when no entry matches.
 */
#include "FontSubstitution.h"

#include "CString.h"

#include <array>
#include <string_view>

namespace {

struct Substitute {
    std::string_view requested;
    std::string_view installed;
};

constexpr std::string_view kCjk = "WenQuanYi Zen Hei";
constexpr std::string_view kSans = "DejaVu Sans";

// Names match whole, so "Courier" does not catch "Courier New" and their order is free. Keep the
// array size equal to the number of entries when adding one.
constexpr std::array<Substitute, 20> kSubstitutes{{
    {"宋体", kCjk},
    {"SimSun", kCjk},
    {"新宋体", kCjk},
    {"NSimSun", kCjk},
    {"黑体", kCjk},
    {"SimHei", kCjk},
    {"Microsoft YaHei", kCjk},
    {"微软雅黑", kCjk},
    {"MS Sans Serif", kSans},
    {"MS Shell Dlg", kSans},
    {"MS Shell Dlg 2", kSans},
    {"System", kSans},
    {"Arial", kSans},
    {"Tahoma", kSans},
    {"Verdana", kSans},
    {"Microsoft Sans Serif", kSans},
    {"Times New Roman", "DejaVu Serif"},
    {"Courier New", "DejaVu Sans Mono"},
    {"Courier", "DejaVu Sans Mono"},
    {"", kSans},
}};

} // namespace

std::string SubstituteFace(const std::string& faceUtf8)
{
    for (const Substitute& s : kSubstitutes)
        if (EqualNoCaseAscii(faceUtf8, s.requested)) return std::string(s.installed);
    return faceUtf8;
}
