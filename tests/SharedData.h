#pragma once
// The shared test data beside the source tree (../shared): public files that
// the tests read but the project does not keep. A developer's machine may
// lack it, and the tests that need it skip; CI must have it, so there they
// fail, and a lost folder cannot pass as a green run.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

/// The folder sub of the shared test data: under TELVAN_SHARED_DIR, else
/// under ../shared beside TELVAN_SOURCE_DIR; empty when neither is set.
inline std::filesystem::path SharedTestDataPath(std::string_view sub)
{
    std::filesystem::path root;
    if (const char* dir = std::getenv("TELVAN_SHARED_DIR"); dir && *dir) {
        root = dir;
    } else if (const char* source = std::getenv("TELVAN_SOURCE_DIR"); source && *source) {
        root = std::filesystem::path(source) / ".." / "shared";
    } else {
        return {};
    }
    return sub.empty() ? root : root / sub;
}

/// What is missing of folder and of the named files in it, in words; empty
/// when all are there.
inline std::string MissingSharedTestData(const std::filesystem::path& folder,
                                         std::initializer_list<std::string_view> files)
{
    if (folder.empty()) return "no shared test data: neither TELVAN_SHARED_DIR nor TELVAN_SOURCE_DIR is set";
    if (!std::filesystem::is_directory(folder))
        return "the shared test data folder " + folder.string() + " is missing";
    std::string missing;
    for (std::string_view file : files) {
        if (std::filesystem::is_regular_file(folder / file)) continue;
        missing += missing.empty() ? "missing from the shared test data: " : ", ";
        missing += (folder / file).string();
    }
    return missing;
}

/// True when the environment variable CI is set and not empty.
inline bool CiIsSet()
{
    const char* ci = std::getenv("CI");
    return ci && *ci;
}

/// Declares dir as the folder sub of the shared test data and checks that it
/// holds the named files. When something is missing, the calling test fails
/// if CI is set and is skipped otherwise, saying what is missing. (The empty
/// first branch lets the macro end in the message, which the caller's
/// semicolon closes.)
#define TELVAN_REQUIRE_SHARED(dir, sub, ...)                                                                 \
    const std::filesystem::path dir = SharedTestDataPath(sub);                                               \
    if (const std::string telvanMissing = MissingSharedTestData(dir, {__VA_ARGS__});                         \
        telvanMissing.empty()) {                                                                             \
    } else if (CiIsSet())                                                                                    \
        GTEST_FAIL() << telvanMissing << " (CI is set, and CI must have the shared test data)";              \
    else                                                                                                     \
        GTEST_SKIP() << telvanMissing
