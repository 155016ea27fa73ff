/*
 * Tests what CDC hands to its backend when lines, shapes, fills and text are drawn. A test sets a
 * zoom and selects pens, brushes or fonts on the device context, makes the calls in logical units,
 * and then inspects the recorded calls in device pixels. Some tests skip the drawing and ask the
 * context directly for the pen, brush or font it resolves to. The recorder keeps its records until
 * cleared, so loops that expect a fixed number per round clear it first.
 */
#include "RecordingFixture.h"

#include <climits>
#include <string>
#include <vector>

namespace {

using Drawing = RecordingDCTest;
using Points = std::vector<POINT>;

bool SamePoints(const Points& a, const Points& b)
{
    // Sizes are compared first, which also keeps b[i] within range in the loop.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i])) return false;
    return true;
}

// ---- lines ----

TEST_F(Drawing, LineToDrawsFromTheCurrentPositionAndMovesIt)
{
    // At 200 percent one logical unit becomes two pixels, so the line from (10,20) to (30,20) is
    // recorded from (20,40) to (60,40). The current position stays in logical units.
    Zoom(200);
    // MoveTo returns the position it replaces, which is the origin for a new context.
    EXPECT_EQ(dc.MoveTo(10, 20), CPoint(0, 0));
    EXPECT_TRUE(dc.LineTo(30, 20));
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(30, 20));
    EXPECT_TRUE(dc.LineTo(30, 40));
    EXPECT_EQ(dc.MoveTo(0, 0), CPoint(30, 40));
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u) << rec->Listing();
    EXPECT_EQ(drawn[0].kind, DCRecord::Kind::Polyline);
    EXPECT_TRUE(SamePoints(drawn[0].points, {{20, 40}, {60, 40}})) << rec->Listing();
    EXPECT_TRUE(SamePoints(drawn[1].points, {{60, 40}, {60, 80}})) << rec->Listing();
}

TEST_F(Drawing, PolylineMapsEveryPointAndLeavesThePositionAlone)
{
    Zoom(200);
    // A position away from the origin and from the points below, so that any change to it would be
    // seen.
    dc.MoveTo(7, 7);
    const POINT pts[] = {{5, 15}, {5, 35}, {80, 35}};
    EXPECT_TRUE(dc.Polyline(pts, 3));
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(7, 7));
    const DCRecord r = Only();
    // The three points arrive as one record, each coordinate doubled, while the default pen stays
    // one pixel wide despite the zoom.
    EXPECT_TRUE(SamePoints(r.points, {{10, 30}, {10, 70}, {160, 70}})) << rec->Listing();
    EXPECT_EQ(RecordingBackend::Describe(r),
              "Polyline pen(solid w=1 cosmetic rgb(0,0,0)) (10,30) (10,70) (160,70)");
}

// One point makes neither a line nor an area, and a null array is refused whatever count comes
// with it. Both report failure and leave no record.
TEST_F(Drawing, TooFewPointsDrawNothing)
{
    const POINT pts[] = {{0, 0}, {5, 5}};
    EXPECT_FALSE(dc.Polyline(pts, 1));
    EXPECT_FALSE(dc.Polyline(nullptr, 3));
    EXPECT_FALSE(dc.Polygon(pts, 1));
    EXPECT_FALSE(dc.Polygon(nullptr, 3));
    EXPECT_TRUE(Drawn().empty()) << rec->Listing();
}

// ---- pens ----

TEST_F(Drawing, PenWidthScalesWithZoomButCosmeticPensStayOnePixel)
{
    // The device width is the logical width times the zoom, rounded to whole pixels but never
    // below one: 2 at 200 percent gives 4. Width 0 is the cosmetic pen, one pixel at both zooms
    // tried.
    struct Case {
        int zoom;
        int logicalWidth;
        double deviceWidth;
        bool cosmetic;
    };
    const Case cases[] = {
        {200, 0, 1, true}, {200, 2, 4, false}, {100, 2, 2, false},
        {800, 0, 1, true}, {800, 1, 8, false}, {10, 2, 1, false}, // 0.2 px still draws one pixel
        {70, 3, 2, false},                                        // 3 * 96 / 137 = 2.1
        {30, 5, 2, false},                                        // 1.5 rounds up
    };
    for (const Case& c : cases) {
        // A new context for each case, so that no mapping or pen carries over from the one before.
        CDC z(rec);
        Zoom(z, c.zoom);
        CPen pen(PS_SOLID, c.logicalWidth, RGB(255, 0, 0));
        z.SelectObject(&pen);
        const DevPen dev = z.ResolvePen();
        EXPECT_EQ(dev.width, c.deviceWidth) << "zoom " << c.zoom << " width " << c.logicalWidth;
        EXPECT_EQ(dev.cosmetic, c.cosmetic) << "zoom " << c.zoom << " width " << c.logicalWidth;
    }
}

TEST_F(Drawing, EveryPenStylePassesThroughAndANullPenDrawsNoLine)
{
    for (int style : {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT}) {
        rec->Clear();
        CPen pen(style, 1, RGB(0, 128, 0));
        dc.SelectObject(&pen);
        dc.MoveTo(0, 0);
        dc.LineTo(10, 10);
        // The MoveTo leaves no record of its own; the line is the single one.
        const DCRecord r = Only();
        EXPECT_EQ(r.pen.style, style);
        EXPECT_EQ(r.pen.color, RGB(0, 128, 0));
    }
    rec->Clear();
    CPen none(PS_NULL, 1, 0);
    dc.SelectObject(&none);
    dc.MoveTo(0, 0);
    dc.LineTo(10, 10);
    const POINT pts[] = {{0, 0}, {5, 5}, {9, 0}};
    dc.Polyline(pts, 3);
    EXPECT_TRUE(Drawn().empty()) << rec->Listing();
    // A null pen suppresses the drawing, not the movement: LineTo still moved the position to its
    // end, and Polyline left it there.
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(10, 10));

    // shapes still fill; their outline is marked as null
    dc.Rectangle(0, 0, 10, 10);
    const DCRecord r = Only();
    EXPECT_TRUE(r.pen.IsNull());
    EXPECT_EQ(r.brush.style, BS_SOLID);
}

// ---- brushes ----

TEST_F(Drawing, BrushesOfEveryKindReachTheBackend)
{
    CBrush solid(RGB(10, 20, 30));
    dc.SelectObject(&solid);
    // ResolveBrush gives the brush as the backend would get it, without drawing anything.
    DevBrush b = dc.ResolveBrush();
    EXPECT_EQ(b.style, BS_SOLID);
    EXPECT_EQ(b.color, RGB(10, 20, 30));
    EXPECT_FALSE(b.pattern);

    for (int hatch : {HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL, HS_BDIAGONAL, HS_CROSS, HS_DIAGCROSS}) {
        CBrush hb(hatch, RGB(200, 0, 0));
        dc.SelectObject(&hb);
        b = dc.ResolveBrush();
        EXPECT_EQ(b.style, BS_HATCHED);
        EXPECT_EQ(b.hatch, hatch);
        EXPECT_EQ(b.color, RGB(200, 0, 0));
    }

    CBrush nullBrush;
    // An explicit null brush, unlike a CBrush on which nothing has been created.
    nullBrush.CreateNullBrush();
    dc.SelectObject(&nullBrush);
    EXPECT_TRUE(dc.ResolveBrush().IsNull());

    dc.SelectStockObject(WHITE_BRUSH);
    b = dc.ResolveBrush();
    EXPECT_EQ(b.style, BS_SOLID);
    EXPECT_EQ(b.color, RGB(255, 255, 255));
}

TEST_F(Drawing, MonochromePatternsDrawWithTheDcColours)
{
    // Each row takes two bytes, because CreateBitmap expects rows padded to 16 bits, and the
    // highest bit is the leftmost pixel. 0x80 gives the row 1 0 and 0x40 the row 0 1, hence the
    // pixels 1, 0, 0, 1.
    const unsigned char bits[] = {0x80, 0x00, 0x40, 0x00}; // 2x2 diagonal
    CBitmap bmp;
    ASSERT_TRUE(bmp.CreateBitmap(2, 2, 1, 1, bits));
    CBrush pattern;
    ASSERT_TRUE(pattern.CreatePatternBrush(&bmp));
    dc.SelectObject(&pattern);
    // The colours are set after the brush has been selected and still count. The pattern holds
    // just zeros and ones, and the two colours travel with the record as attributes of the
    // context.
    dc.SetTextColor(RGB(255, 0, 0));
    dc.SetBkColor(RGB(0, 0, 255));
    const POINT tri[] = {{0, 0}, {10, 0}, {0, 10}};
    dc.Polygon(tri, 3);
    const DCRecord r = Only();
    EXPECT_EQ(r.brush.style, BS_PATTERN);
    ASSERT_TRUE(r.brush.pattern);
    EXPECT_TRUE(r.brush.pattern->monochrome);
    EXPECT_EQ(r.brush.pattern->pixels, (std::vector<COLORREF>{1, 0, 0, 1}));
    EXPECT_EQ(r.attrs.textColor, RGB(255, 0, 0));
    EXPECT_EQ(r.attrs.bkColor, RGB(0, 0, 255));
}

TEST_F(Drawing, PolygonFillsWithTheBrushAndTheFillMode)
{
    Zoom(200);
    CBrush blue(RGB(0, 0, 255));
    dc.SelectObject(&blue);
    dc.SetPolyFillMode(WINDING);
    const POINT pts[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_TRUE(dc.Polygon(pts, 4));
    const DCRecord r = Only();
    EXPECT_EQ(r.kind, DCRecord::Kind::Polygon);
    // Four points go in and four come out: the outline is not closed by repeating the first point
    // in the record.
    EXPECT_TRUE(SamePoints(r.points, {{0, 0}, {20, 0}, {20, 20}, {0, 20}}));
    EXPECT_EQ(r.brush.color, RGB(0, 0, 255));
    EXPECT_EQ(r.attrs.polyFillMode, WINDING);
    EXPECT_EQ(r.pen.color, RGB(0, 0, 0));
}

// ---- rectangles and fills ----

TEST_F(Drawing, RectangleMapsBothCorners)
{
    Zoom(200);
    // The window origin is subtracted before scaling. The left edge becomes (10 - 5) * 2 = 10 and
    // the top (30 - 5) * 2 = 50; right and bottom become 310 and 130.
    dc.SetWindowOrg(5, 5);
    CPen red(PS_SOLID, 2, RGB(255, 0, 0));
    dc.SelectObject(&red);
    dc.SelectStockObject(NULL_BRUSH);
    EXPECT_TRUE(dc.Rectangle(10, 30, 160, 70));
    EXPECT_TRUE(dc.Rectangle(160, 70, 10, 30)); // corners given the other way round
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u);
    for (const DCRecord& r : drawn) {
        EXPECT_EQ(r.rect, CRect(10, 50, 310, 130));
        // The pen width follows the zoom, 2 * 2 = 4, but not the origin.
        EXPECT_EQ(r.pen.width, 4.0);
        EXPECT_TRUE(r.brush.IsNull());
    }
    EXPECT_EQ(RecordingBackend::Describe(drawn[0]),
              "Rectangle pen(solid w=4 rgb(255,0,0)) brush(null) (10,50)-(310,130)");
}

TEST_F(Drawing, FillSolidRectLeavesItsColourAsTheBackground)
{
    Zoom(200);
    // The sides are put in order before drawing: 20 and 5 are recorded as 10 to 40 after doubling.
    const RECT r{20, 10, 5, 40}; // inverted left/right
    dc.FillSolidRect(&r, RGB(192, 192, 192));
    EXPECT_EQ(dc.GetBkColor(), RGB(192, 192, 192));
    // This overload takes a position and a size. The corner at (1 + 3, 2 + 4) = (4, 6) gives (8,
    // 12) in pixels.
    dc.FillSolidRect(1, 2, 3, 4, RGB(1, 2, 3));
    EXPECT_EQ(dc.GetBkColor(), RGB(1, 2, 3));
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].kind, DCRecord::Kind::FillRect);
    EXPECT_EQ(drawn[0].rect, CRect(10, 20, 40, 80));
    EXPECT_EQ(drawn[0].brush.style, BS_SOLID);
    EXPECT_EQ(drawn[0].brush.color, RGB(192, 192, 192));
    EXPECT_EQ(drawn[1].rect, CRect(2, 4, 8, 12));
    // The background colour is already the new one when the fill is recorded.
    EXPECT_EQ(drawn[1].attrs.bkColor, RGB(1, 2, 3));
}

TEST_F(Drawing, FillsUseTheirOwnBrushAndIgnoreTheLineRasterOperation)
{
    // Set to XOR so that a fill which picked up the line mode would show; the records must say
    // R2_COPYPEN.
    dc.SetROP2(R2_XORPEN);
    CBrush hatch(HS_CROSS, RGB(0, 0, 255));
    const RECT r{0, 0, 10, 10};
    dc.FillRect(&r, &hatch);
    dc.FillSolidRect(&r, RGB(1, 1, 1));
    // A brush with nothing created in it fills nothing, and neither does a null pointer, so four
    // calls leave two records.
    CBrush blank;
    dc.FillRect(&r, &blank);
    dc.FillRect(&r, nullptr);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u) << rec->Listing();
    EXPECT_EQ(drawn[0].brush.style, BS_HATCHED);
    EXPECT_EQ(drawn[0].brush.hatch, HS_CROSS);
    for (const DCRecord& d : drawn)
        EXPECT_EQ(d.attrs.rop2, R2_COPYPEN);
    // The brush passed to FillRect is used for that call alone; the selected one is still the
    // stock white brush of a new context.
    EXPECT_EQ(dc.GetCurrentBrush(), CDC::GetStockObject(WHITE_BRUSH));
}

TEST_F(Drawing, RasterOperationsAreRecordedWithTheShapes)
{
    // With no fill, the rectangle consists of its outline alone, drawn with the pen like the line
    // after it.
    dc.SelectStockObject(NULL_BRUSH);
    for (int rop : {R2_COPYPEN, R2_XORPEN, R2_NOTXORPEN, R2_NOT}) {
        rec->Clear();
        // Both the shape and the line must carry the mode set here, where FillRect and
        // FillSolidRect ignore it.
        dc.SetROP2(rop);
        dc.Rectangle(0, 0, 10, 10);
        dc.MoveTo(0, 0);
        dc.LineTo(5, 5);
        const auto drawn = Drawn();
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(drawn[0].attrs.rop2, rop);
        EXPECT_EQ(drawn[1].attrs.rop2, rop);
    }
}

// ---- fonts and text ----

TEST_F(Drawing, FontsResolveToDevicePixelsAndAnInstalledFace)
{
    Zoom(200);
    LOGFONT lf{};
    lf.lfHeight = -13;
    lf.lfWidth = 5;
    lf.lfEscapement = 900;
    lf.lfWeight = FW_BOLD;
    lf.lfItalic = 1;
    lf.lfUnderline = 1;
    SetFaceNameUtf8(lf, "宋体");
    CFont font;
    font.CreateFontIndirect(&lf);
    dc.SelectObject(&font);
    DevFont f = dc.ResolveFont();
    // Height and width scale with the zoom, -13 to -26 and 5 to 10. The angle, given in tenths of
    // a degree, does not.
    EXPECT_EQ(f.height, -26.0);
    EXPECT_EQ(f.width, 10.0);
    EXPECT_EQ(f.escapement, 900);
    EXPECT_EQ(f.weight, FW_BOLD);
    EXPECT_TRUE(f.italic);
    EXPECT_TRUE(f.underline);
    EXPECT_FALSE(f.strikeOut);
    // The requested name is kept beside the face actually used. The resolved names expected in
    // this test depend on the fonts installed where it runs.
    EXPECT_EQ(f.face, "宋体");
    EXPECT_EQ(f.resolvedFace, "WenQuanYi Zen Hei");

    lf.lfHeight = 20; // a cell height keeps its sign
    SetFaceNameUtf8(lf, "Courier New");
    font.CreateFontIndirect(&lf);
    // The CFont now holds a new font, so it is selected again before the context is asked to
    // resolve it.
    dc.SelectObject(&font);
    f = dc.ResolveFont();
    EXPECT_EQ(f.height, 40.0);
    EXPECT_EQ(f.resolvedFace, "DejaVu Sans Mono");

    dc.SelectStockObject(SYSTEM_FONT);
    EXPECT_EQ(dc.ResolveFont().resolvedFace, "DejaVu Sans");
}

// A window's text size scales every font over the mapping, drawn and
// measured alike, and is not a state SaveDC keeps.
TEST_F(Drawing, TheTextScaleSizesFontsOverTheMapping)
{
    Zoom(200);
    LOGFONT lf{};
    lf.lfHeight = -10;
    lf.lfWidth = 4;
    CFont font;
    font.CreateFontIndirect(&lf);
    dc.SelectObject(&font);
    // The extent at the default scale, kept for comparison with the one measured after the scale
    // has been set back to 1.
    const CSize plain = dc.GetTextExtent("1500", 4);
    struct Case {
        double scale;
        double height; ///< device pixels
    };
    // At 200 percent the height -10 becomes -20 pixels before the text scale applies; 1.5 gives
    // -30 and 0.8 gives -16. Zero and negative scales count as 1. They come after 0.8 and still
    // give -20, so a bad value does not leave the previous scale in force.
    for (const Case c : {Case{1.5, -30.0}, {0.8, -16.0}, {0.0, -20.0}, {-2.0, -20.0}, {1.0, -20.0}}) {
        dc.SetTextScale(c.scale);
        EXPECT_EQ(dc.ResolveFont().height, c.height) << c.scale;
        // The width keeps its proportion to the height, 4 to 10. At 1.5 it is 30 * 0.4 = 12
        // pixels.
        EXPECT_EQ(dc.ResolveFont().width, -c.height * 0.4) << c.scale;
    }
    dc.SetTextScale(1.5);
    // Saved while the scale is 1.5. Had SaveDC kept the scale, RestoreDC would bring 1.5 back over
    // the 1.0 set in between.
    const int saved = dc.SaveDC();
    EXPECT_GT(dc.GetTextExtent("1500", 4).cx, plain.cx) << "measured at the scaled size";
    dc.SetTextScale(1.0);
    dc.RestoreDC(saved);
    EXPECT_EQ(dc.GetTextScale(), 1.0);
    EXPECT_EQ(dc.GetTextExtent("1500", 4), plain);
}

// The recorded reference is the mapped point, (15,25) doubled to (30,50), for all nine
// combinations. The text is not shifted here; the flags are passed on for the backend to apply.
TEST_F(Drawing, TextOutPassesEveryAlignmentAndTheMappedReference)
{
    Zoom(200);
    const UINT horizontal[] = {TA_LEFT, TA_CENTER, TA_RIGHT};
    const UINT vertical[] = {TA_TOP, TA_BOTTOM, TA_BASELINE};
    for (UINT h : horizontal) {
        for (UINT v : vertical) {
            rec->Clear();
            dc.SetTextAlign(h | v);
            EXPECT_TRUE(dc.TextOut(15, 25, CString("GR")));
            const DCRecord r = Only();
            EXPECT_EQ(r.kind, DCRecord::Kind::Text);
            EXPECT_EQ(r.align, h | v);
            EXPECT_EQ(r.ref, (POINT{30, 50}));
            EXPECT_EQ(r.text, "GR");
        }
    }
}

TEST_F(Drawing, TextOutWithUpdateCpStartsAtAndAdvancesThePosition)
{
    Zoom(200);
    dc.SelectStockObject(SYSTEM_FONT); // 13 logical = 26 px high, 15.6 px a character
    // With TA_UPDATECP the coordinates given to TextOut are ignored and the current position is
    // used, which is why the calls pass 999.
    dc.SetTextAlign(TA_UPDATECP | TA_BASELINE);
    dc.MoveTo(10, 40);
    dc.TextOut(999, 999, CString("ab"));
    dc.TextOut(999, 999, CString("c"));
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].ref, (POINT{20, 80}));
    EXPECT_EQ(drawn[0].align, TA_BASELINE); // the position is resolved, the flag not passed on
    // "ab" is 31 px = 16 logical units wide
    EXPECT_EQ(drawn[1].ref, (POINT{52, 80}));
    // The position counts in whole logical units: 10 + 16 for "ab" makes 26, recorded as 52
    // pixels, and "c" adds 8 more to reach 34.
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(34, 40));

    dc.SetTextAlign(TA_UPDATECP | TA_RIGHT);
    dc.TextOut(0, 0, CString("ab"));
    // Right-aligned text moves the position back by its width, 34 - 16 = 18. Centred text, below,
    // leaves it where it was.
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(18, 40));
    dc.SetTextAlign(TA_UPDATECP | TA_CENTER);
    dc.TextOut(0, 0, CString("ab"));
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(18, 40));
}

TEST_F(Drawing, TextCarriesTheColoursAndBackgroundMode)
{
    dc.SetTextColor(RGB(255, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    // The count limits the text: two of the three characters are drawn.
    dc.TextOut(0, 0, "abc", 2);
    const DCRecord r = Only();
    EXPECT_EQ(r.text, "ab");
    EXPECT_EQ(r.attrs.textColor, RGB(255, 0, 0));
    EXPECT_EQ(r.attrs.bkMode, TRANSPARENT);
    // A null text is refused even when the count is positive.
    EXPECT_FALSE(dc.TextOut(0, 0, nullptr, 3));
}

TEST_F(Drawing, TextExtentIsInLogicalUnits)
{
    LOGFONT lf{};
    lf.lfHeight = -13;
    CFont font;
    font.CreateFontIndirect(&lf);
    dc.SelectObject(&font);
    // 4 characters at 13 px: 31.2 px wide in text mode
    EXPECT_EQ(dc.GetTextExtent(CString("HHHH")), CSize(31, 13));
    Zoom(200); // 26 px high, 62.4 px wide: back to 31 by 13 logical units
    EXPECT_EQ(dc.GetTextExtent(CString("HHHH")), CSize(31, 13));
    Zoom(30); // 3.9 px high, 9.36 px wide; 9 px = 30 units, 4 px = 13.3 units
    EXPECT_EQ(dc.GetTextExtent("HHHH", 4), CSize(30, 13));
    // A count of -1 measures up to the terminating zero. Two characters at 2.34 px make 4.68 px,
    // rounded to 5, and 5 / 0.3 gives 17 units; counting six bytes would give 47.
    EXPECT_EQ(dc.GetTextExtent("宋体", -1), CSize(17, 13)); // two characters, not six bytes
}

} // namespace

// A header value of megabytes is drawn cut, at a character boundary, with an
// ellipsis; what is measured is what is drawn.
TEST_F(Drawing, AVeryLongTextIsCutWithAnEllipsis)
{
    struct Case {
        const char* name;
        std::string text;
        size_t kept; ///< bytes of the text before the ellipsis
    };
    const std::string han = "\xE6\xB5\x8B"; // three bytes
    std::string hans;
    // Builds a text of at least twice the limit out of whole characters, so the cut has to fall
    // inside it.
    while (hans.size() < 2 * CDC::kMaxDrawnText)
        hans += han;
    // The ellipsis takes three bytes and counts towards the limit, so a cut text keeps at most
    // kMaxDrawnText - 3 bytes of its own, while a text exactly at the limit stays whole. Dividing
    // by 3 and multiplying again rounds down to whole characters: were the limit 100, 97 bytes
    // would be left and 96 used.
    const Case cases[] = {
        {"short", "GR", 2},
        {"at the limit", std::string(CDC::kMaxDrawnText, 'W'), CDC::kMaxDrawnText},
        {"ten megabytes", std::string(10 << 20, 'W'), CDC::kMaxDrawnText - 3},
        // cut before a character that would not fit, never inside it
        {"three-byte characters", hans, (CDC::kMaxDrawnText - 3) / 3 * 3},
    };
    for (const Case& c : cases) {
        rec->Clear();
        dc.TextOut(0, 0, c.text.c_str(), static_cast<int>(c.text.size()));
        const DCRecord drawn = Only();
        ASSERT_LE(drawn.text.size(), CDC::kMaxDrawnText) << c.name;
        EXPECT_EQ(drawn.text.substr(0, c.kept), c.text.substr(0, c.kept)) << c.name;
        const bool cut = c.kept < c.text.size();
        // A cut text is exactly the kept part plus the ellipsis, and a text that fits gains
        // nothing.
        EXPECT_EQ(drawn.text.size(), c.kept + (cut ? 3 : 0)) << c.name;
        if (cut) {
            EXPECT_EQ(drawn.text.substr(c.kept), "\xE2\x80\xA6") << c.name;
        }
        // Measuring the full text must give the width of the shortened one, or a layout based on
        // the measurement would not match what is drawn.
        EXPECT_EQ(dc.GetTextExtent(c.text.c_str(), static_cast<int>(c.text.size())).cx,
                  dc.GetTextExtent(drawn.text.c_str(), static_cast<int>(drawn.text.size())).cx)
            << c.name;
    }
}

// A plot longer than a device can hold maps to the edge of the coordinate
// range on its own side, never wrapped round to the other.
TEST_F(Drawing, FarOffPointsArePinnedNotWrapped)
{
    Zoom(800);
    // Eight times INT_MAX / 2 no longer fits an int, so each coordinate stops at the limit of its
    // own sign. The third point is ordinary and shows that its neighbours in the array do not
    // affect it: 100 * 8 = 800.
    POINT pts[] = {{INT_MAX / 2, -(INT_MAX / 2)}, {INT_MAX, INT_MIN}, {100, 200}};
    dc.LPtoDP(pts, 3);
    EXPECT_EQ(pts[0].x, INT_MAX);
    EXPECT_EQ(pts[0].y, INT_MIN);
    EXPECT_EQ(pts[1].x, INT_MAX);
    EXPECT_EQ(pts[1].y, INT_MIN);
    EXPECT_EQ(pts[2].x, 800);
    EXPECT_EQ(pts[2].y, 1600);
    CDC text(rec);
    POINT p{INT_MAX, INT_MIN};
    // Without a zoom the overflow comes from the offset alone: INT_MAX + 100 and INT_MIN - 100
    // must be held at the limits as well.
    text.SetViewportOrg(100, -100);
    text.LPtoDP(&p, 1);
    EXPECT_EQ(p.x, INT_MAX);
    EXPECT_EQ(p.y, INT_MIN);
}
