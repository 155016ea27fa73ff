/*
 * Measures text and fonts on a recording backend directly, then draws through a CDC and checks
 * what the backend kept. The fixture's DC and the tests share one backend: calls go in through dc
 * and come back out through rec as an ordered list of records. State changes and clips are records
 * of their own, and a primitive also carries the state that was in force when it was drawn.
 */
#include "RecordingFixture.h"

#include <string>

namespace {

DevFont FontOfHeight(double h)
{
    DevFont f;
    f.height = h;
    return f;
}

TEST(RecordingBackend, MeasuresTextWithFixedMetrics)
{
    RecordingBackend rec;
    struct Case {
        const char* text;
        double height;
        CSize extent;
    };
    // The widths fit 0.6 of the height per code point, brought to a whole number: "ab" at 13 is 2
    // * 7.8 = 15.6, hence 16. The sign of the height makes no difference, and empty text still has
    // a height.
    const Case cases[] = {
        {"HHHH", -10, {24, 10}}, {"HHHH", 10, {24, 10}},
        {"ab", -13, {16, 13}},   {"宋体", -20, {24, 20}}, // code points, not bytes
        {"x", 0, {10, 16}},                               // height 0 counts as 16
        {"", -10, {0, 10}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rec.TextExtent(c.text, FontOfHeight(c.height)), c.extent) << c.text;

    // The ascent is four fifths of the height and the descent the remaining fifth, so 16 + 4 = 20.
    const DevTextMetrics m = rec.Metrics(FontOfHeight(-20));
    EXPECT_DOUBLE_EQ(m.ascent, 16);
    EXPECT_DOUBLE_EQ(m.descent, 4);
    EXPECT_DOUBLE_EQ(m.height, 20);
    EXPECT_DOUBLE_EQ(m.aveCharWidth, 12);
    EXPECT_DOUBLE_EQ(rec.Metrics(FontOfHeight(0)).height, 16);
}

TEST(RecordingBackend, CompatibleSurfacesKeepResolutionAndPrinting)
{
    RecordingBackend printer(1000, 1000, 300, true);
    auto copy = printer.CreateCompatible(40, 20);
    EXPECT_EQ(copy->Bounds(), CRect(0, 0, 40, 20));
    EXPECT_EQ(copy->DpiX(), 300);
    EXPECT_EQ(copy->DpiY(), 300);
    EXPECT_TRUE(copy->IsPrinting());
}

using Recording = RecordingDCTest;

TEST_F(Recording, PrimitivesLeaveOutStateAndClip)
{
    CPen pen(PS_SOLID, 2, RGB(255, 0, 0));
    dc.SelectObject(&pen);
    dc.IntersectClipRect(0, 0, 100, 100);
    dc.Rectangle(0, 0, 10, 10);
    dc.TextOut(1, 2, CString("t"));
    // Selecting the pen and clipping count as records too: pen, clip, rectangle, text.
    ASSERT_EQ(rec->Records().size(), 4u);
    const auto drawn = rec->Primitives();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].kind, DCRecord::Kind::Rectangle);
    EXPECT_EQ(drawn[1].kind, DCRecord::Kind::Text);
    rec->Clear();
    EXPECT_TRUE(rec->Records().empty());
}

TEST_F(Recording, ListingGivesOneReadableLinePerRecord)
{
    CPen pen(PS_SOLID, 2, RGB(255, 0, 0));
    dc.SelectObject(&pen);
    const POINT pts[] = {{10, 30}, {10, 70}, {160, 70}};
    dc.Polyline(pts, 3);
    dc.SetROP2(R2_XORPEN);
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(1, 2, 3, 4);
    dc.IntersectClipRect(0, 0, 50, 60);
    dc.SetTextColor(RGB(0, 0, 255));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_CENTER | TA_BOTTOM);
    dc.TextOut(5, 6, CString("GR"));
    // The polyline was drawn before SetROP2, so its line names no rop2, while the rectangle and
    // the text after it do. Changing the order of the calls above changes both the numbering and
    // these suffixes.
    const std::string expected =
        "0: State pen solid w=2 rgb(255,0,0)\n"
        "1: Polyline pen(solid w=2 rgb(255,0,0)) (10,30) (10,70) (160,70)\n"
        "2: State rop2 xorpen\n"
        "3: State brush null\n"
        "4: Rectangle pen(solid w=2 rgb(255,0,0)) brush(null) rop2=xorpen (1,2)-(3,4)\n"
        "5: Clip (0,0)-(50,60)\n"
        "6: State text colour rgb(0,0,255)\n"
        "7: State bk mode transparent\n"
        "8: State text align center|bottom\n"
        "9: Text \"GR\" at (5,6) align center|bottom font(\"MS Sans Serif\"->\"DejaVu Sans\" h=-13) "
        "rop2=xorpen fg=rgb(0,0,255) bk=transparent\n";
    EXPECT_EQ(rec->Listing(), expected);
}

TEST_F(Recording, PrimitivesKeepTheFullResolvedState)
{
    CPen pen(PS_DASHDOT, 3, RGB(1, 2, 3));
    CBrush brush(HS_BDIAGONAL, RGB(4, 5, 6));
    dc.SelectObject(&pen);
    dc.SelectObject(&brush);
    dc.SetBkColor(RGB(7, 8, 9));
    dc.SetBkMode(TRANSPARENT);
    dc.SetPolyFillMode(WINDING);
    dc.Rectangle(0, 0, 5, 5);
    // The selections and attribute calls above are not primitives, so the rectangle is the one
    // record that Only() accepts.
    const DCRecord r = Only();
    EXPECT_EQ(r.pen.style, PS_DASHDOT);
    EXPECT_EQ(r.pen.width, 3.0);
    EXPECT_FALSE(r.pen.cosmetic);
    EXPECT_EQ(r.pen.color, RGB(1, 2, 3));
    EXPECT_EQ(r.brush.style, BS_HATCHED);
    EXPECT_EQ(r.brush.hatch, HS_BDIAGONAL);
    EXPECT_EQ(r.brush.color, RGB(4, 5, 6));
    EXPECT_EQ(r.attrs.bkColor, RGB(7, 8, 9));
    EXPECT_EQ(r.attrs.bkMode, TRANSPARENT);
    EXPECT_EQ(r.attrs.polyFillMode, WINDING);
}

} // namespace
