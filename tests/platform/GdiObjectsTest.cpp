/*
 * Tests how bitmaps, brushes, fonts and regions turn creation arguments into stored values.
 * Bitmaps unpack raw bits into one COLORREF entry per pixel, row by row, and pattern brushes take
 * their pixels from such a bitmap. Creation calls report failure through their result, and an
 * object that was never created successfully stays uncreated.
 */
#include "platform/GdiObjects.h"
#include "platform/CDC.h"
#include "platform/RecordingBackend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(CBitmap, MonochromeRowsArePaddedTo16BitsHighBitFirst)
{
    // 10 pixels wide: each row takes 2 bytes; 17 wide: 4 bytes
    const unsigned char bits10[] = {0xA0, 0x40, 0x01, 0x80}; // rows 1010 0000 01.. / 0000 0001 10..
    CBitmap b;
    ASSERT_TRUE(b.CreateBitmap(10, 2, 1, 1, bits10));
    const auto& p = *b.Pattern();
    EXPECT_TRUE(p.monochrome);
    EXPECT_EQ(b.GetSize(), CSize(10, 2));
    // 0xA0 0x40 sets pixels 0, 2 and 9 of the first row; 0x01 0x80 sets pixels 7 and 8 of the
    // second. The last six bits of each row are padding. Monochrome pixels are stored as 0 or 1,
    // not as colours.
    const std::vector<COLORREF> expected10 = {1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0};
    EXPECT_EQ(p.pixels, expected10);

    const unsigned char bits17[] = {0x00, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0x80, 0x00};
    // 17 bits need three bytes, padded to four. The 0xFF in the fourth byte is padding, and the
    // second row starts at the fifth.
    ASSERT_TRUE(b.CreateBitmap(17, 2, 1, 1, bits17));
    const auto& q = *b.Pattern();
    EXPECT_EQ(q.pixels[16], 1u); // the 17th pixel is bit 7 of the third byte
    for (int x = 0; x < 16; ++x)
        EXPECT_EQ(q.pixels[static_cast<size_t>(x)], 0u) << x;
    for (int x = 0; x < 17; ++x)
        EXPECT_EQ(q.pixels[static_cast<size_t>(17 + x)], 1u) << x;
}

TEST(CBitmap, ThirtyTwoBitWordsBecomeColorrefs)
{
    // These words have red in the high byte and blue in the low one, while a COLORREF has them the
    // other way round: 0x00FF0000 must become RGB(255, 0, 0), which is 0x000000FF.
    const std::uint32_t words[] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00123456};
    CBitmap b;
    ASSERT_TRUE(b.CreateBitmap(2, 2, 1, 32, words));
    const auto& p = *b.Pattern();
    EXPECT_FALSE(p.monochrome);
    const std::vector<COLORREF> expected = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255),
                                            RGB(0x12, 0x34, 0x56)};
    EXPECT_EQ(p.pixels, expected);
}

TEST(CBitmap, RejectsShapesItCannotHold)
{
    CBitmap b;
    const unsigned char bits[8] = {};
    EXPECT_FALSE(b.CreateBitmap(0, 2, 1, 1, bits));
    EXPECT_FALSE(b.CreateBitmap(2, 2, 2, 1, bits));
    EXPECT_FALSE(b.CreateBitmap(2, 2, 1, 8, bits));
    // A 2 by 2 bitmap needs four pixels, and three are given.
    EXPECT_FALSE(b.CreateFromPixels(2, 2, {1, 2, 3}));
    EXPECT_FALSE(b.IsCreated());
    EXPECT_TRUE(b.CreateFromPixels(1, 2, {RGB(1, 2, 3), RGB(4, 5, 6)}));
    EXPECT_TRUE(b.IsCreated());
}

TEST(CBrush, PatternBrushKeepsItsPixelsWhenTheBitmapChanges)
{
    CBitmap bmp;
    ASSERT_TRUE(bmp.CreateFromPixels(1, 1, {RGB(10, 20, 30)}));
    CBrush brush;
    ASSERT_TRUE(brush.CreatePatternBrush(&bmp));
    // The bitmap is first given other pixels and then deleted; the brush must still show the
    // original ones, so it cannot depend on the bitmap after creation.
    ASSERT_TRUE(bmp.CreateFromPixels(1, 1, {RGB(99, 99, 99)}));
    bmp.DeleteObject();
    EXPECT_EQ(brush.GetLogBrush().lbStyle, static_cast<UINT>(BS_PATTERN));
    EXPECT_EQ(brush.Pattern()->pixels, std::vector<COLORREF>{RGB(10, 20, 30)});

    CBrush none;
    EXPECT_FALSE(none.CreatePatternBrush(&bmp));
    EXPECT_FALSE(none.CreatePatternBrush(nullptr));
    // Hatch styles run from 0 to 5, so 6 is the first invalid one.
    EXPECT_FALSE(none.CreateHatchBrush(6, 0));
    EXPECT_FALSE(none.IsCreated());
}

TEST(CFont, PointFontHeightFollowsTheDcResolution)
{
    struct Case {
        int dpi;
        int pointSize10;
        LONG height;
    };
    // Sizes are in tenths of a point, so the height is size * dpi / 720, rounded and negated. 100
    // at 120 dpi gives 16.7, hence -17; 75 at 96 dpi gives exactly 10.
    const Case cases[] = {{96, 100, -13}, {96, 90, -12}, {120, 100, -17}, {300, 100, -42}, {96, 75, -10}};
    for (const Case& c : cases) {
        CDC dc(std::make_shared<RecordingBackend>(100, 100, c.dpi));
        CFont f;
        ASSERT_TRUE(f.CreatePointFont(c.pointSize10, "宋体", &dc));
        EXPECT_EQ(f.GetLogFont().lfHeight, c.height) << c.dpi << " dpi, " << c.pointSize10;
        EXPECT_EQ(GetFaceNameUtf8(f.GetLogFont()), "宋体");
    }
    CFont noDc;
    ASSERT_TRUE(noDc.CreatePointFont(120, "Arial"));
    // Without a DC 96 dpi is assumed: 120 * 96 / 720 = 16.
    EXPECT_EQ(noDc.GetLogFont().lfHeight, -16);
}

TEST(CRgn, RegionRectIsNormalised)
{
    CRgn r;
    ASSERT_TRUE(r.CreateRectRgn(30, 40, 10, 20));
    EXPECT_EQ(r.GetRect(), CRect(10, 20, 30, 40));
    EXPECT_FALSE(r.CreateRectRgnIndirect(nullptr));
}

} // namespace
