// Keeping a text inside its box: the font made to fit a width, and the shift
// that brings a span inside two edges. The recording measures a code point
// 0.6 of the font's height wide.
#include "plot/TextFit.h"

#include "platform/RecordingBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

TEST(TextFit, AFontIsMadeSmallerOnlyWhenTheTextIsWiderThanTheRoom)
{
    auto rec = std::make_shared<RecordingBackend>();
    CDC dc(rec);
    LOGFONT lf{};
    lf.lfHeight = -20; // "2000.5": 6 code points of 12, 72 wide
    struct Case {
        const char* text;
        int room;
        bool same; ///< lf unchanged
    };
    const Case cases[] = {
        {"2000.5", 72, true}, {"2000.5", 200, true}, {"2000.5", 36, false},
        {"2000.5", 1, false}, {"2000.5", 0, true},   {"", 5, true},
    };
    for (const Case& c : cases) {
        const LOGFONT fitted = textfit::FontToFit(&dc, lf, c.text, c.room);
        EXPECT_EQ(fitted.lfHeight == lf.lfHeight, c.same) << c.text << " in " << c.room;
        EXPECT_LT(fitted.lfHeight, 0) << "the kind of height is kept";
        if (c.same) continue;
        CFont font;
        font.CreateFontIndirect(&fitted);
        CFont* old = dc.SelectObject(&font);
        const LONG width = std::labs(dc.GetTextExtent(c.text).cx);
        dc.SelectObject(old);
        EXPECT_TRUE(width <= c.room || fitted.lfHeight == -1) << c.text << " in " << c.room << ": " << width;
    }
    EXPECT_EQ(dc.GetCurrentFont(), CDC::GetStockObject(SYSTEM_FONT)) << "the DC's font is put back";
}

TEST(TextFit, ASpanIsShiftedInsideTheEdgesTheTopOneFirst)
{
    struct Case {
        long long lo, hi, top, bottom, shift;
    };
    const Case cases[] = {
        {10, 20, 0, 100, 0},    // inside
        {-5, 5, 0, 100, 5},     // over the top edge
        {95, 105, 0, 100, -5},  // over the bottom edge
        {-10, 200, 0, 100, 10}, // longer than the box: the top edge kept
        {0, 100, 0, 100, 0},    // exactly the box
    };
    for (const Case& c : cases)
        EXPECT_EQ(textfit::ShiftInto(c.lo, c.hi, c.top, c.bottom), c.shift) << c.lo << ".." << c.hi;
}

} // namespace
