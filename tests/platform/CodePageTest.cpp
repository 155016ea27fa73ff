/*
 * Tests conversion between UTF-8 and code page 936, and the UTF-8 validity check. Each conversion
 * returns an optional: text that cannot be carried over exactly gives no value, while empty input
 * gives an empty string, which counts as success. The last test runs conversions in parallel to
 * show that threads do not disturb one another.
 */
#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

TEST(CodePage, ConvertsChineseBothWays)
{
    struct Case {
        const char* utf8;
        const char* cp936;
    };
    const Case cases[] = {
        {"宋体", "\xCB\xCE\xCC\xE5"},
        {"测井曲线", "\xB2\xE2\xBE\xAE\xC7\xFA\xCF\xDF"},
        {"GR 伽马", "GR \xD9\xA4\xC2\xED"},
        {"plain", "plain"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToCp936(c.utf8), std::optional<std::string>(c.cp936)) << c.utf8;
        EXPECT_EQ(Cp936ToUtf8(c.cp936), std::optional<std::string>(c.utf8)) << c.utf8;
    }
}

TEST(CodePage, RejectsWhatTheOtherSideCannotHold)
{
    EXPECT_FALSE(Utf8ToCp936("smile \xF0\x9F\x98\x80")); // no emoji in CP936
    EXPECT_FALSE(Utf8ToCp936("\xE5\xAE"));               // cut UTF-8
    EXPECT_FALSE(Cp936ToUtf8("\xCB"));                   // lone lead byte
    // 0xFF is not a lead byte in this code page, so the pair has no meaning.
    EXPECT_FALSE(Cp936ToUtf8("\xFF\xFF"));
}

TEST(CodePage, ValidatesUtf8)
{
    struct Case {
        const char* bytes;
        bool valid;
    };
    const Case cases[] = {
        {"ascii", true},
        {"\xE5\xAE\x8B", true},
        {"\xF0\x9F\x98\x80", true},
        {"\xE5\xAE", false},
        {"\xC0\x80", false},         // overlong NUL
        {"\xED\xA0\x80", false},     // surrogate
        {"\xF4\x90\x80\x80", false}, // past U+10FFFF
        {"\xCB\xCE\xCC\xE5", false}, // CP936, not UTF-8
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
}

TEST(CodePage, ConvertsFromManyThreadsAtOnce)
{
    std::vector<std::thread> threads;
    // One counter per thread, so no two threads write the same element. The vector keeps its size
    // while they run, and the counts are read after the joins.
    std::vector<int> failures(8, 0);
    for (size_t t = 0; t < failures.size(); ++t) {
        threads.emplace_back([&failures, t] {
            for (int i = 0; i < 200; ++i) {
                // A failed conversion becomes an empty string, which cannot equal the expected
                // text and so counts as a failure.
                const auto back = Cp936ToUtf8(Utf8ToCp936("宋体" + std::to_string(i)).value_or(""));
                if (back != "宋体" + std::to_string(i)) ++failures[t];
            }
        });
    }
    for (auto& th : threads)
        th.join();
    for (int f : failures)
        EXPECT_EQ(f, 0);
}

} // namespace
