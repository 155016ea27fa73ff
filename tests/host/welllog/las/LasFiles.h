#pragma once
// Where the tests find the public LAS files and the source tree.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

/// The folder of shared LAS files, or empty when the environment lacks it.
/// It lies beside the source tree, as ../shared/las.
inline std::filesystem::path SharedLasDir()
{
    std::filesystem::path shared;
    if (const char* dir = std::getenv("TELVAN_SHARED_DIR")) {
        shared = dir;
    } else if (const char* source = std::getenv("TELVAN_SOURCE_DIR")) {
        shared = std::filesystem::path(source) / ".." / "shared";
    } else {
        return {};
    }
    const std::filesystem::path las = shared / "las";
    return std::filesystem::is_directory(las) ? las : std::filesystem::path();
}

/// Skips the calling test when the shared LAS folder is not there.
#define TELVAN_REQUIRE_SHARED_LAS(dir)                                                                       \
    const std::filesystem::path dir = SharedLasDir();                                                        \
    if (dir.empty()) GTEST_SKIP() << "the shared LAS folder is not available"
