/*
 * Checks path helpers that fold dots, cut off the last component, locate the running module and
 * create folders. The first two are run through tables of strings, while the others are compared
 * with the real file system. Results come back through an output string, and the return value
 * reports success.
 */
#include "host/tree/PathFunctions.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(PathFunctions, GetAbsPathNameFoldsDotsAgainstTheBase)
{
    struct Case {
        const char* base;
        const char* relative;
        const char* expected;
    };
    // The result is only as absolute as the base: a with b/../../.. goes to a/b, a, the current
    // folder and then one above it, giving "..". At the root ".." has no effect, and an absolute
    // second path replaces the base altogether.
    const Case cases[] = {
        {"/opt/telvan/plugins", "../Defaults", "/opt/telvan/Defaults"},
        {"/opt/telvan/plugins/", "./../Defaults/", "/opt/telvan/Defaults"},
        {"a/b", "../c", "a/c"},
        {"a", "b/../../..", ".."},
        {"/", "..", "/"},
        {"/x/y", "/etc//hosts", "/etc/hosts"},
        {"/x/y", "", "/x/y"},
        {"/x/y", nullptr, "/x/y"},
        {"/data/\xE4\xBA\x95 1", "logs/w.las", "/data/\xE4\xBA\x95 1/logs/w.las"},
        {"", "a/./b", "a/b"},
        {"a", "..", "."},
    };
    for (const Case& c : cases) {
        CString out;
        EXPECT_TRUE(GetAbsPathName(c.base, c.relative, out));
        EXPECT_STREQ(out, c.expected) << c.base << " + " << (c.relative ? c.relative : "(null)");
    }
}

TEST(PathFunctions, GetPathGivesTheFolderPart)
{
    struct Case {
        const char* path;
        const char* expected;
    };
    // A trailing slash does not make an empty last part: /data/wells/ loses wells and gives /data.
    // A path without a folder gives ".".
    const Case cases[] = {
        {"/data/wells/w1.las", "/data/wells"},
        {"wells/w1.las", "wells"},
        {"w1.las", "."},
        {"/w1.las", "/"},
        {"/data/wells/", "/data"},
        {"a/./b/c.txt", "a/b"},
        {"", "."},
    };
    for (const Case& c : cases) {
        CString out;
        EXPECT_TRUE(GetPath(c.path, out));
        EXPECT_STREQ(out, c.expected) << c.path;
    }
    CString out("kept");
    EXPECT_FALSE(GetPath(nullptr, out));
}

TEST(PathFunctions, ModulePathIsBesideThisTestProgram)
{
    CString out;
    ASSERT_TRUE(GetModulePathOf("../Defaults", out));
    const fs::path self = fs::canonical("/proc/self/exe");
    // A program in /b/bin should give /b/Defaults. The strings are compared, so that folder need
    // not exist.
    EXPECT_EQ(std::string(out.c_str()), (self.parent_path().parent_path() / "Defaults").string());

    // A function of the host library lies in the library, not the program.
    CString lib;
    // An empty relative path gives the module's own folder.
    ASSERT_TRUE(GetModulePathOfAddress(reinterpret_cast<const void*>(&GetPath), "", lib));
    EXPECT_TRUE(fs::exists(fs::path(lib.c_str()) / "libtelvan_host.so")) << lib.c_str();
    EXPECT_FALSE(GetModulePathOfAddress(nullptr, "", lib));
}

TEST(PathFunctions, MakeDirCreatesMissingParents)
{
    // The process id keeps test runs at the same time out of each other's folders; leftovers under
    // the same name are removed next.
    const fs::path top = fs::temp_directory_path() / ("telvan_mkdir_" + std::to_string(::getpid()));
    fs::remove_all(top);
    const fs::path deep = top / "a b" / "\xE4\xBA\x95" / "c";
    EXPECT_TRUE(MakeDir(deep.c_str()));
    EXPECT_TRUE(fs::is_directory(deep));
    EXPECT_TRUE(MakeDir(deep.c_str())); // already there

    // A file where a folder should go.
    const fs::path file = top / "file";
    {
        std::FILE* f = std::fopen(file.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    // One path has to pass through a file and the other names the file itself. An existing folder
    // counts as success, an existing file does not.
    EXPECT_FALSE(MakeDir((file / "sub").c_str()));
    EXPECT_FALSE(MakeDir(file.c_str()));
    EXPECT_FALSE(MakeDir(""));
    EXPECT_FALSE(MakeDir(nullptr));
    fs::remove_all(top);
}

} // namespace
