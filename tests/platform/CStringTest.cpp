/*
 * Covers a byte string that holds UTF-8 text: formatting, comparing, trimming, cutting, searching
 * and replacing. Lengths and positions count bytes, and case folding touches ASCII letters alone,
 * so multi-byte characters pass through unchanged. Out-of-range positions and counts give
 * shortened or empty results, or -1 from a search, instead of an error.
 */
#include "platform/CString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CString, FormatReplacesAndAppendFormatAppends)
{
    CString s("old");
    s.Format("%d-%.2f-%s", 42, 1.5, "x");
    EXPECT_EQ(s, "42-1.50-x");
    s.AppendFormat("/%g", 0.25);
    EXPECT_EQ(s, "42-1.50-x/0.25");
    s.Format("%s", "");
    EXPECT_TRUE(s.IsEmpty());
}

TEST(CString, FormatHandlesOutputLongerThanAnyBuffer)
{
    const std::string big(5000, 'q');
    CString s;
    s.Format("<%s|%d>", big.c_str(), 7);
    // 5000 letters plus '<', '|', '7' and '>' make 5004, and the append below adds 5000 more.
    EXPECT_EQ(s.GetLength(), 5004);
    EXPECT_EQ(s.str(), "<" + big + "|7>");
    s.AppendFormat("%s", big.c_str());
    EXPECT_EQ(s.GetLength(), 10004);
}

// Reduces a comparison result to -1, 0 or 1, so the table fixes the order but not the size of the
// result.
int Sign(int v)
{
    return (v > 0) - (v < 0);
}

TEST(CString, CompareFollowsBytesAndCompareNoCaseFoldsOnlyAscii)
{
    struct Case {
        const char* a;
        const char* b;
        int exact;
        int folded;
    };
    // Lower case sorts after upper case in the exact column because 'a' is 0x61 and 'A' is 0x41.
    // In the last row 0xE5 must count as 229, above 'a'; as a signed char it would be negative and
    // the order would flip.
    const Case cases[] = {
        {"abc", "abc", 0, 0},        {"abc", "ABC", 1, 0},
        {"abc", "abd", -1, -1},      {"ABC", "abd", -1, -1},
        {"ab", "abc", -1, -1},       {"", "", 0, 0},
        {"Track", "TRACK", 1, 0},    {"\xC3\x84", "\xC3\xA4", -1, -1}, // Ä vs ä stay distinct
        {"\xE5\xAE\x8B", "a", 1, 1},                                   // bytes compare unsigned
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(CString(c.a).Compare(c.b)), c.exact) << c.a << " / " << c.b;
        EXPECT_EQ(Sign(CString(c.a).CompareNoCase(c.b)), c.folded) << c.a << " / " << c.b;
        EXPECT_EQ(EqualNoCaseAscii(c.a, c.b), c.folded == 0) << c.a << " / " << c.b;
    }
    // Sign is left out here, so a null argument must give exactly 1.
    EXPECT_EQ(CString("x").Compare(nullptr), 1);
}

TEST(CString, TrimRemovesWhitespaceOrTheGivenCharacters)
{
    CString s(" \t\r\n\v\fmid dle \n");
    EXPECT_EQ(s.Trim(), "mid dle");
    EXPECT_EQ(CString("  left").TrimLeft(), "left");
    EXPECT_EQ(CString("right  ").TrimRight(), "right");
    EXPECT_EQ(CString("  both  ").TrimLeft(), "both  ");
    EXPECT_EQ(CString("xxaxbxx").Trim("x"), "axb");
    // The argument is a set of characters, not a prefix: '-' and '=' are both stripped whatever
    // their order, up to the first character outside the set.
    EXPECT_EQ(CString("-=a=-").TrimLeft("=-"), "a=-");
    EXPECT_EQ(CString("-=a=-").TrimRight("=-"), "-=a");
    EXPECT_EQ(CString(" \t ").Trim(), "");
    EXPECT_EQ(CString("keep").Trim(""), "keep");
}

TEST(CString, CaseChangesTouchAsciiOnly)
{
    EXPECT_EQ(CString("aBc\xC3\xA4").MakeUpper(), "ABC\xC3\xA4");
    EXPECT_EQ(CString("AbC\xC3\x84").MakeLower(), "abc\xC3\x84");
}

TEST(CString, SubstringsClampAndNeverThrow)
{
    const CString s("abcdef");
    struct Case {
        int first;
        int n;
        const char* mid;
    };
    // A negative start becomes 0 while the count stays whole, so {-2, 3} gives three characters
    // and not one. A count past the end is cut, and a negative count gives an empty string.
    const Case cases[] = {
        {0, 3, "abc"}, {2, 2, "cd"},   {4, 10, "ef"}, {6, 1, ""},
        {9, 2, ""},    {-2, 3, "abc"}, {1, -1, ""},   {0, 6, "abcdef"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.Mid(c.first, c.n), c.mid) << c.first << "," << c.n;
    EXPECT_EQ(s.Mid(3), "def");
    EXPECT_EQ(s.Mid(-1), "abcdef");
    EXPECT_EQ(s.Mid(7), "");
    EXPECT_EQ(s.Left(2), "ab");
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Left(99), "abcdef");
    EXPECT_EQ(s.Right(2), "ef");
    EXPECT_EQ(s.Right(-3), "");
    EXPECT_EQ(s.Right(99), "abcdef");
}

TEST(CString, FindAndReverseFind)
{
    const CString s("a.b.c");
    EXPECT_EQ(s.Find('.'), 1);
    EXPECT_EQ(s.Find('.', 2), 3);
    EXPECT_EQ(s.Find('.', 4), -1);
    EXPECT_EQ(s.Find('z'), -1);
    EXPECT_EQ(s.Find("b.c"), 2);
    // Unlike Mid, Find does not move a negative start to 0: "b" sits at index 2 and is still not
    // found.
    EXPECT_EQ(s.Find("b", -1), -1);
    EXPECT_EQ(s.Find("c", 99), -1);
    EXPECT_EQ(s.ReverseFind('.'), 3);
    EXPECT_EQ(s.ReverseFind('z'), -1);
}

TEST(CString, ReplaceCountsAndSkipsAnEmptyPattern)
{
    CString s("one two one");
    EXPECT_EQ(s.Replace("one", "1"), 2);
    EXPECT_EQ(s, "1 two 1");
    // An empty pattern would match at every position, so it is treated as no match and the text
    // stays as it is.
    EXPECT_EQ(s.Replace("", "x"), 0);
    EXPECT_EQ(s, "1 two 1");
    EXPECT_EQ(s.Replace("two", ""), 1);
    EXPECT_EQ(s, "1  1");
    CString run("aaaa");
    EXPECT_EQ(run.Replace("aa", "a"), 2); // matches do not overlap or rescan
    EXPECT_EQ(run, "aa");
    CString chars("a-b-c");
    EXPECT_EQ(chars.Replace('-', '+'), 2);
    EXPECT_EQ(chars, "a+b+c");
}

} // namespace
