/*
 * Checks the conversion of data tokens to numbers at three levels: the raw decimal reader against
 * std::from_chars, the sorting of tokens into number, missing value or text, and the count of
 * numbers that ran together in one token. The first part compares random strings, the others use
 * tables of tokens.
 */
#include "host/welllog/las/LasNumber.h"
#include "host/welllog/las/LasFloat.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// The short road for plain decimals must give exactly what from_chars gives.
TEST(LasNumber, ReadDoubleAgreesWithFromCharsBitForBit)
{
    // A xorshift generator with a fixed seed, so a failing string turns up again on the next run.
    // The state must not start at zero, because xorshift never leaves zero.
    std::uint64_t state = 88172645463325252ull;
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    // Digits fill 40 of the 47 places, so most strings begin like a number and the rest of the
    // marks still occur often enough to break them.
    const char alphabet[] = "0123456789012345678901234567890123456789.-eE+x ";
    int compared = 0;
    for (int i = 0; i < 200000; ++i) {
        std::string s;
        // Lengths run from 1 to 24, past the 17 significant digits that identify a double, so
        // rounding is exercised as well.
        const size_t length = 1 + next() % 24;
        for (size_t k = 0; k < length; ++k)
            s += alphabet[next() % (sizeof alphabet - 1)];
        double fast = 0, slow = 0;
        const char* end = s.data() + s.size();
        const char* p = LasReadDouble(s.data(), end, fast);
        const auto r = std::from_chars(s.data(), end, slow, std::chars_format::general);
        // Failure has to agree too: from_chars reports 1e999 as out of range, so a null pointer is
        // expected there.
        ASSERT_EQ(p != nullptr, r.ec == std::errc()) << s;
        if (!p) continue;
        ASSERT_EQ(p, r.ptr) << s;
        // Comparing bytes tells -0.0 from 0.0, which == would treat as equal.
        ASSERT_EQ(std::memcmp(&fast, &slow, sizeof fast), 0) << s << ": " << fast << " vs " << slow;
        ++compared;
    }
    // Guards against a loop that passes because nearly every string was rejected by both readers.
    EXPECT_GT(compared, 100000);
    for (const char* s :
         {"123.456", "-0.000", "0.1", "999999999999999", "1234567.12345678", "-999.25", "5.", ".5"}) {
        double fast = 0, slow = 0;
        const char* end = s + std::strlen(s);
        ASSERT_EQ(LasReadDouble(s, end, fast), std::from_chars(s, end, slow).ptr) << s;
        EXPECT_EQ(std::memcmp(&fast, &slow, sizeof fast), 0) << s;
    }
}

TEST(LasNumber, SamplesReadAsNumbersMissingValuesOrText)
{
    using K = LasNumber::Kind;
    struct Case {
        const char* token;
        bool comma;
        K kind;
        double value;
    };
    // Clock times become seconds: 10:30 is 10 * 3600 + 30 * 60 = 37800, while 10:75 has too many
    // minutes and stays text. With the comma flag one comma is a decimal mark, but several are
    // not. The value column is ignored unless the kind is Number.
    const Case cases[] = {
        {"-2550", false, K::Number, -2550},
        {"+12.5", false, K::Number, 12.5},
        {"1.45E+12", false, K::Number, 1.45e12},
        {"9999", false, K::Number, 9999},
        {"123,42", true, K::Number, 123.42},
        {"123,42", false, K::Text, 0},
        {"1,234,567", true, K::Text, 0},
        {"-", false, K::Null, 0},
        {"--", false, K::Null, 0},
        {"ERR", false, K::Null, 0},
        {"(null)", false, K::Null, 0},
        {"NaN", false, K::Null, 0},
        {"nan", false, K::Null, 0},
        {"INF", false, K::Null, 0},
        {"-inf", false, K::Null, 0},
        {"-1.#IND", false, K::Null, 0},
        {"1.#QNAN", false, K::Null, 0},
        {"10:30", false, K::Number, 37800},
        {"00:00:01", false, K::Number, 1},
        {"12:30:15.5", false, K::Number, 45015.5},
        {"10:75", false, K::Text, 0},
        {"abc", false, K::Text, 0},
        {"****", false, K::Text, 0},
        {"13-DEC-86", false, K::Text, 0},
    };
    for (const Case& c : cases) {
        double v = 0;
        EXPECT_EQ(LasNumber::Read(c.token, c.comma, v), c.kind) << c.token;
        if (c.kind == K::Number) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.token;
        }
    }
    for (double v : {-999.25, -999.0, -9999.0, 9999.25, -99999.0})
        EXPECT_TRUE(LasNumber::IsConventionalNull(v)) << v;
    // 9999.0 is an ordinary value although 9999.25 is a null, so near misses must not match.
    for (double v : {-999.5, -2550.0, 9999.0, 0.0, -99999.25})
        EXPECT_FALSE(LasNumber::IsConventionalNull(v)) << v;
}

TEST(LasNumber, RunOnNumbersCountAsTheValuesTheyHold)
{
    struct Case {
        const char* token;
        int pieces;
    };
    const Case cases[] = {
        {"7.020101130.188", 2},
        {"7.330-19508.961", 2},
        {"-999.25-999.25", 2},
        {"1.2.3.4", 3},
        {"12.5", 1},
        {"-12.5", 1},
        {"1e-5", 1},
        {"abc", 1},
        {"--", 1},
        {"13-DEC-86", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LasNumber::RunOnPieces(c.token), c.pieces) << c.token;
}

} // namespace
