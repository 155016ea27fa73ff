/*
 * Tests how a font face name is stored in a LOGFONT: given as UTF-8, kept as code page 936 bytes
 * in a fixed array, and decoded again on reading. The array has room for 31 bytes and a closing
 * NUL, so long names are cut at a character boundary. A name that cannot be converted in either
 * direction reads back as empty.
 */
#include "platform/LogFont.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(LogFont, SongTiIsStoredAsItsCodePageBytes)
{
    LOGFONT lf{};
    ASSERT_TRUE(SetFaceNameUtf8(lf, "宋体"));
    const unsigned char expected[] = {0xCB, 0xCE, 0xCC, 0xE5, 0x00};
    EXPECT_EQ(std::memcmp(lf.lfFaceName, expected, sizeof expected), 0);
    EXPECT_EQ(GetFaceNameUtf8(lf), "宋体");
}

TEST(LogFont, FaceNamesRoundTrip)
{
    for (const char* face : {"Arial", "宋体", "微软雅黑", "Times New Roman", ""}) {
        LOGFONT lf{};
        ASSERT_TRUE(SetFaceNameUtf8(lf, face)) << face;
        EXPECT_EQ(GetFaceNameUtf8(lf), face);
    }
}

TEST(LogFont, SetFacePadsWithNulsOverAnOlderLongerName)
{
    LOGFONT lf{};
    // Filling the array with 'z' makes any byte that the setter leaves untouched show up.
    std::memset(lf.lfFaceName, 'z', sizeof lf.lfFaceName);
    ASSERT_TRUE(SetFaceNameUtf8(lf, "Ab"));
    for (int i = 2; i < LF_FACESIZE; ++i)
        EXPECT_EQ(lf.lfFaceName[i], '\0') << i;
}

std::string Repeat(const char* piece, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += piece;
    return s;
}

TEST(LogFont, LongNamesAreCutWithoutSplittingACharacter)
{
    struct Case {
        std::string face;
        std::string kept;
        size_t bytes;
    };
    // Each Chinese character here takes two bytes once stored, so 1 + 15 * 2 = 31 just fits, while
    // 2 + 14 * 2 = 30 leaves one byte unused.
    const Case cases[] = {
        {Repeat("x", 40), Repeat("x", 31), 31},
        {"a" + Repeat("宋", 16), "a" + Repeat("宋", 15), 31},   // 31 bytes fit exactly
        {"ab" + Repeat("宋", 16), "ab" + Repeat("宋", 14), 30}, // byte 31 would be half a character
        {Repeat("宋", 16) + "z", Repeat("宋", 15), 30},
    };
    for (const Case& c : cases) {
        LOGFONT lf{};
        ASSERT_TRUE(SetFaceNameUtf8(lf, c.face.c_str()));
        // This counts the stored bytes, whereas kept is compared as UTF-8, where the same
        // characters take three bytes each.
        EXPECT_EQ(strnlen(lf.lfFaceName, LF_FACESIZE), c.bytes) << c.face;
        EXPECT_EQ(GetFaceNameUtf8(lf), c.kept);
    }
}

TEST(LogFont, AFaceThatCannotBeEncodedLeavesTheFaceEmpty)
{
    LOGFONT lf{};
    // A valid name is set first, so the check shows that a failed call clears the old face instead
    // of keeping it.
    ASSERT_TRUE(SetFaceNameUtf8(lf, "Arial"));
    EXPECT_FALSE(SetFaceNameUtf8(lf, "Emoji \xF0\x9F\x98\x80"));
    EXPECT_EQ(lf.lfFaceName[0], '\0');
    EXPECT_EQ(GetFaceNameUtf8(lf), "");
}

TEST(LogFont, UndecodableStoredBytesReadAsAnEmptyFace)
{
    LOGFONT lf{};
    lf.lfFaceName[0] = static_cast<char>(0xCB); // lead byte without its trail
    EXPECT_EQ(GetFaceNameUtf8(lf), "");
}

TEST(LogFont, EqualityComparesEveryFieldAndTheFaceUpToItsNul)
{
    LOGFONT a{};
    a.lfHeight = -13;
    a.lfWeight = FW_BOLD;
    SetFaceNameUtf8(a, "宋体");
    LOGFONT b = a;
    // The stored name takes four bytes with its NUL at index 4, so index 10 lies beyond it.
    b.lfFaceName[10] = 'x'; // garbage after the NUL is not part of the name
    EXPECT_TRUE(EqualLogFont(a, b));

    LOGFONT c = a;
    c.lfItalic = 1;
    EXPECT_FALSE(EqualLogFont(a, c));
    LOGFONT e = a;
    e.lfEscapement = 900;
    EXPECT_FALSE(EqualLogFont(a, e));
    LOGFONT f = a;
    // The longer name starts with the same bytes, so the comparison must include the position
    // where the shorter one ends.
    SetFaceNameUtf8(f, "宋体x");
    EXPECT_FALSE(EqualLogFont(a, f));
}

} // namespace
