/*
 * Checks the state a CDC carries between calls: selected objects, colours, modes, mapping, current
 * position and the stack of saved states. Most tests drive the fixture's dc and then look either
 * at its getters or at the records in rec, where a drawn line carries the pen and attributes it
 * was drawn with. Within a test each step builds on the state the steps before it left, so
 * reordering calls changes the expected values. The last test uses a CDC with no backend at all,
 * to show which answers come from the DC itself.
 */
#include "RecordingFixture.h"

#include <string>

namespace {

using DCState = RecordingDCTest;

TEST_F(DCState, StartsWithThePlatformDefaults)
{
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    EXPECT_EQ(dc.GetWindowOrg(), CPoint(0, 0));
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(0, 0));
    EXPECT_EQ(dc.GetWindowExt(), CSize(1, 1));
    EXPECT_EQ(dc.GetViewportExt(), CSize(1, 1));
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(0, 0));
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetBkColor(), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetTextAlign(), TA_TOP | TA_LEFT);
    EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
    EXPECT_EQ(dc.GetPolyFillMode(), ALTERNATE);

    // Pointers are compared here, not attributes, so a new DC has to refer to the same shared
    // stock objects that GetStockObject hands out.
    EXPECT_EQ(dc.GetCurrentPen(), CDC::GetStockObject(BLACK_PEN));
    EXPECT_EQ(dc.GetCurrentBrush(), CDC::GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(dc.GetCurrentFont(), CDC::GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(dc.GetCurrentLogPen().lopnStyle, static_cast<UINT>(PS_SOLID));
    EXPECT_EQ(dc.GetCurrentLogPen().lopnWidth.x, 0);
    EXPECT_EQ(dc.GetCurrentLogPen().lopnColor, RGB(0, 0, 0));
    EXPECT_EQ(dc.GetCurrentLogBrush().lbStyle, static_cast<UINT>(BS_SOLID));
    EXPECT_EQ(dc.GetCurrentLogBrush().lbColor, RGB(255, 255, 255));
    EXPECT_EQ(GetFaceNameUtf8(dc.GetCurrentLogFont()), "MS Sans Serif");
    // A negative lfHeight asks for character height rather than cell height. 13 pixels is 10
    // points at 96 dpi: 10 * 96 / 72 = 13.3, rounded.
    EXPECT_EQ(dc.GetCurrentLogFont().lfHeight, -13);
    EXPECT_EQ(dc.GetCurrentLogFont().lfWeight, FW_NORMAL);

    RECT box;
    EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(CRect(box), CRect(0, 0, 2000, 2000)); // no clip: the whole surface
}

TEST_F(DCState, SelectObjectReturnsThePreviousObjectOfItsKind)
{
    CPen red(PS_SOLID, 2, RGB(255, 0, 0));
    CPen blue(PS_DOT, 1, RGB(0, 0, 255));
    EXPECT_EQ(dc.SelectObject(&red), CDC::GetStockObject(BLACK_PEN));
    EXPECT_EQ(dc.SelectObject(&blue), &red);
    // Red was selected before, yet the answer must be blue: the DC reports the latest selection
    // and not the first one.
    EXPECT_EQ(dc.SelectObject(&red), &blue);

    CBrush green(RGB(0, 255, 0));
    CBrush hatch(HS_CROSS, RGB(1, 2, 3));
    // The pens swapped above must not disturb the brush: each kind has its own slot, so this one
    // still holds its stock default.
    EXPECT_EQ(dc.SelectObject(&green), CDC::GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(dc.SelectObject(&hatch), &green);

    CFont font;
    LOGFONT lf{};
    lf.lfHeight = -20;
    font.CreateFontIndirect(&lf);
    EXPECT_EQ(dc.SelectObject(&font), CDC::GetStockObject(SYSTEM_FONT));
    // The cast picks the CFont overload of SelectObject, and putting the stock font back hands out
    // the font created above.
    EXPECT_EQ(dc.SelectObject(static_cast<CFont*>(CDC::GetStockObject(SYSTEM_FONT))), &font);
}

TEST_F(DCState, StockSelectionReturnsThePreviousObject)
{
    CPen red(PS_SOLID, 2, RGB(255, 0, 0));
    dc.SelectObject(&red);
    // Stock selections share the slots used by SelectObject, so the pen that comes back here is
    // the user's own red.
    EXPECT_EQ(dc.SelectStockObject(NULL_PEN), &red);
    EXPECT_EQ(dc.GetCurrentLogPen().lopnStyle, static_cast<UINT>(PS_NULL));
    EXPECT_EQ(dc.SelectStockObject(NULL_BRUSH), CDC::GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(dc.GetCurrentLogBrush().lbStyle, static_cast<UINT>(BS_NULL));
    EXPECT_EQ(dc.SelectStockObject(BLACK_BRUSH), CDC::GetStockObject(NULL_BRUSH));
    EXPECT_EQ(dc.GetCurrentLogBrush().lbColor, RGB(0, 0, 0));
    EXPECT_EQ(dc.SelectStockObject(DEFAULT_GUI_FONT), CDC::GetStockObject(SYSTEM_FONT));
    // 999 is no stock index, so the result is nullptr rather than the previous object.
    EXPECT_EQ(dc.SelectStockObject(999), nullptr);
}

TEST_F(DCState, NullOrUncreatedObjectsChangeNothing)
{
    CPen red(PS_SOLID, 2, RGB(255, 0, 0));
    dc.SelectObject(&red);
    // Default-constructed objects have had no successful Create call, and selecting them must be
    // refused just like a null pointer.
    CPen blank;
    CBrush noBrush;
    CFont noFont;
    EXPECT_EQ(dc.SelectObject(&blank), nullptr);
    // A bare nullptr would fit several SelectObject overloads, so the cast names the one under
    // test.
    EXPECT_EQ(dc.SelectObject(static_cast<CPen*>(nullptr)), nullptr);
    EXPECT_EQ(dc.SelectObject(&noBrush), nullptr);
    EXPECT_EQ(dc.SelectObject(&noFont), nullptr);
    // After the refused calls red must still be selected with its colour, and the brush slot must
    // still hold the stock brush.
    EXPECT_EQ(dc.GetCurrentPen(), &red);
    EXPECT_EQ(dc.GetCurrentLogPen().lopnColor, RGB(255, 0, 0));
    EXPECT_EQ(dc.GetCurrentBrush(), CDC::GetStockObject(WHITE_BRUSH));
}

TEST_F(DCState, ADestroyedPenLeavesItsAttributesInTheDc)
{
    {
        // The pen dies at the closing brace while it is still selected. The line drawn afterwards
        // must show dash, width 3 and blue, so the DC has to keep its own copy of the attributes
        // instead of reading them through the pen pointer.
        CPen temp(PS_DASH, 3, RGB(0, 0, 255));
        dc.SelectObject(&temp);
    }
    dc.MoveTo(0, 0);
    dc.LineTo(10, 0);
    const DCRecord line = Only();
    EXPECT_EQ(line.pen.style, PS_DASH);
    EXPECT_EQ(line.pen.width, 3.0);
    EXPECT_EQ(line.pen.color, RGB(0, 0, 255));
}

TEST_F(DCState, AttributeSettersReturnThePreviousValue)
{
    // Setters are tested in pairs: the first call returns the platform default, the second returns
    // what the first one set. The order matters, as swapping two lines would change both answers.
    EXPECT_EQ(dc.SetTextColor(RGB(1, 2, 3)), RGB(0, 0, 0));
    EXPECT_EQ(dc.SetTextColor(RGB(4, 5, 6)), RGB(1, 2, 3));
    EXPECT_EQ(dc.SetBkColor(RGB(7, 8, 9)), RGB(255, 255, 255));
    EXPECT_EQ(dc.SetBkColor(0), RGB(7, 8, 9));
    EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);
    EXPECT_EQ(dc.SetBkMode(OPAQUE), TRANSPARENT);
    EXPECT_EQ(dc.SetTextAlign(TA_CENTER | TA_BOTTOM), TA_TOP | TA_LEFT);
    EXPECT_EQ(dc.SetTextAlign(TA_LEFT), TA_CENTER | TA_BOTTOM);
    EXPECT_EQ(dc.SetROP2(R2_XORPEN), R2_COPYPEN);
    EXPECT_EQ(dc.SetROP2(R2_NOTXORPEN), R2_XORPEN);
    EXPECT_EQ(dc.SetPolyFillMode(WINDING), ALTERNATE);
    EXPECT_EQ(dc.SetPolyFillMode(ALTERNATE), WINDING);
    // out-of-range values fail and keep the setting
    EXPECT_EQ(dc.SetBkMode(7), 0);
    // Raster operation codes run from 1 to 16 and fill modes are 1 and 2, so 0 and 3 lie just
    // outside. No valid setting is 0, which lets 0 mean failure without being mistaken for a
    // previous value.
    EXPECT_EQ(dc.SetROP2(0), 0);
    EXPECT_EQ(dc.SetPolyFillMode(3), 0);
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    // This is the last valid value set above, so the rejected 0 did not overwrite it.
    EXPECT_EQ(dc.GetROP2(), R2_NOTXORPEN);
}

TEST_F(DCState, StateChangesAreNotedReadably)
{
    CPen pen(PS_SOLID, 2, RGB(0, 0, 255));
    dc.SelectObject(&pen);
    dc.SetTextColor(RGB(255, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    dc.SetROP2(R2_XORPEN);
    // Only the state notes are collected, in the order they were recorded.
    std::vector<std::string> notes;
    for (const DCRecord& r : rec->Records())
        if (r.kind == DCRecord::Kind::State) notes.push_back(r.description);
    // One note per setter, in call order. Comparing whole vectors also catches an extra, missing
    // or reordered note, and the wording is part of what is checked.
    const std::vector<std::string> expected = {"pen solid w=2 rgb(0,0,255)", "text colour rgb(255,0,0)",
                                               "bk mode transparent", "rop2 xorpen"};
    EXPECT_EQ(notes, expected) << rec->Listing();
    // The pen was selected first, so nothing may be recorded ahead of it.
    EXPECT_EQ(rec->Records().front().event, DCEvent::SelectPen);
}

// A muted DC draws nothing, yet every call has its other effects, so that
// what follows starts from the state it would have had.
TEST_F(DCState, AMutedDCDrawsNothingAndKeepsEveryOtherEffect)
{
    CPen red;
    red.CreatePen(PS_DASH, 3, RGB(255, 0, 0));
    // Muting comes before the selection, so that selecting, setting and moving are all tried while
    // muted.
    dc.SetMuted(true);
    CPen* before = dc.SelectObject(&red);
    dc.SetBkMode(TRANSPARENT);
    dc.MoveTo(1, 2);
    // LineTo moves the current position to (30, 40) even though no line is drawn. The shapes and
    // text that follow leave it there, which the position check below relies on.
    dc.LineTo(30, 40);
    const POINT line[] = {{0, 0}, {5, 5}, {9, 0}};
    dc.Polyline(line, 3);
    dc.Polygon(line, 3);
    dc.Rectangle(0, 0, 10, 10);
    dc.FillSolidRect(0, 0, 5, 5, RGB(1, 2, 3));
    dc.TextOut(3, 4, "muted", 5);
    const CSize extent = dc.GetTextExtent("muted", 5);
    EXPECT_TRUE(rec->Primitives().empty()) << rec->Listing();
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(30, 40));
    EXPECT_EQ(dc.GetCurrentPen(), &red);
    EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
    EXPECT_GT(extent.cx, 0) << "measuring still works";

    // not part of the saved state: a restore neither mutes nor unmutes
    const int saved = dc.SaveDC();
    // The state was saved while muted. If the flag were saved with it, the restore would mute the
    // DC again and the next LineTo would leave no record.
    dc.SetMuted(false);
    dc.RestoreDC(saved);
    EXPECT_FALSE(dc.IsMuted());
    dc.LineTo(31, 41);
    const auto drawn = rec->Primitives();
    ASSERT_EQ(drawn.size(), 1u) << rec->Listing();
    EXPECT_EQ(drawn[0].pen.style, PS_DASH);
    EXPECT_EQ(drawn[0].attrs.bkMode, TRANSPARENT);
    // The line starts at (30, 40), the position reached while muted, and it carries the pen and
    // background mode that were also set then.
    EXPECT_EQ(drawn[0].points, (std::vector<POINT>{{30, 40}, {31, 41}}));
    // The local pen is destroyed at the end of the test body, before the fixture's dc, so the
    // earlier pen is put back first.
    dc.SelectObject(before);
}

TEST_F(DCState, SaveAndRestoreWorkByLevel)
{
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CPen green(PS_SOLID, 1, RGB(0, 255, 0));
    dc.SetTextColor(RGB(1, 1, 1));
    // SaveDC returns the level it stored, counted from 1. Level 1 holds the stock pen and text
    // colour (1,1,1), level 2 the red pen and (2,2,2), level 3 the green pen and the zoomed
    // mapping.
    EXPECT_EQ(dc.SaveDC(), 1);
    dc.SelectObject(&red);
    dc.SetTextColor(RGB(2, 2, 2));
    EXPECT_EQ(dc.SaveDC(), 2);
    dc.SelectObject(&green);
    Zoom(200);
    EXPECT_EQ(dc.SaveDC(), 3);
    dc.SetTextColor(RGB(3, 3, 3));

    // Negative levels count back from the newest save, positive ones name a level outright. With
    // three saved, -1 means level 3.
    EXPECT_TRUE(dc.RestoreDC(-1)); // back to level 3
    EXPECT_EQ(dc.GetTextColor(), RGB(2, 2, 2));
    EXPECT_EQ(dc.GetMapMode(), MM_ANISOTROPIC);
    EXPECT_TRUE(dc.RestoreDC(2)); // level 2, level 3 gone
    EXPECT_EQ(dc.GetCurrentPen(), &red);
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    // Restoring level 2 removed it as well as anything above, leaving one saved state, so this
    // save gets number 2 again.
    EXPECT_EQ(dc.SaveDC(), 2);     // the next save reuses level 2
    EXPECT_TRUE(dc.RestoreDC(-2)); // two back: level 1
    EXPECT_EQ(dc.GetTextColor(), RGB(1, 1, 1));
    EXPECT_EQ(dc.GetCurrentPen(), CDC::GetStockObject(BLACK_PEN));
    // Level 1 was used up by the restore above, so numbering starts over.
    EXPECT_EQ(dc.SaveDC(), 1);
}

TEST_F(DCState, InvalidRestoreLevelsFailAndChangeNothing)
{
    dc.SaveDC();
    dc.SaveDC();
    dc.SetTextColor(RGB(9, 9, 9));
    // With two states saved, the valid levels are 1, 2, -1 and -2. The values 3 and -3 are the
    // nearest misses on either side, and 0 names no level.
    for (int level : {0, 3, 7, -3, -10}) {
        EXPECT_FALSE(dc.RestoreDC(level)) << level;
        EXPECT_EQ(dc.GetTextColor(), RGB(9, 9, 9)) << level;
    }
    // Going back two levels empties the stack, after which levels that were valid a moment ago
    // fail too.
    EXPECT_TRUE(dc.RestoreDC(-2));
    EXPECT_FALSE(dc.RestoreDC(-1));
    EXPECT_FALSE(dc.RestoreDC(1));
}

TEST_F(DCState, DeviceQueriesComeFromTheBackend)
{
    // The arguments are width, height, dpi and the printing flag, and the queries below must
    // return them unchanged.
    CDC printer(std::make_shared<RecordingBackend>(4800, 6600, 600, true));
    EXPECT_TRUE(printer.IsPrinting());
    EXPECT_EQ(printer.GetDeviceCaps(LOGPIXELSX), 600);
    EXPECT_EQ(printer.GetDeviceCaps(LOGPIXELSY), 600);
    EXPECT_EQ(printer.GetDeviceCaps(HORZRES), 4800);
    EXPECT_EQ(printer.GetDeviceCaps(VERTRES), 6600);
    EXPECT_FALSE(dc.IsPrinting());
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
    // a DC that only paints asks its attribute DC
    dc.SetAttribDC(&printer);
    // dc answered false and 96 dpi on its own a few lines above, so these answers can only come
    // from the printer DC.
    EXPECT_TRUE(dc.IsPrinting());
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 600);
}

TEST(DCWithoutBackend, DrawsNothingAndAnswersDefaults)
{
    CDC dc;
    CPen pen(PS_SOLID, 1, 0);
    CBrush brush(RGB(1, 2, 3));
    CRgn rgn;
    rgn.CreateRectRgn(0, 0, 10, 10);
    const POINT pts[] = {{0, 0}, {5, 5}, {0, 5}};
    const RECT r{0, 0, 10, 10};
    dc.SelectObject(&pen);
    dc.SelectObject(&brush);
    dc.SetMapMode(MM_ANISOTROPIC);
    // Viewport 2 over window 1 doubles device coordinates, but the current position is kept in
    // logical units and still reads (5, 5) below.
    dc.SetViewportExt(2, 2);
    dc.MoveTo(1, 1);
    dc.LineTo(5, 5);
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(5, 5));
    dc.Polyline(pts, 3);
    dc.Polygon(pts, 3);
    dc.Rectangle(0, 0, 5, 5);
    dc.FillSolidRect(&r, RGB(9, 9, 9));
    // FillSolidRect leaves its colour behind as the background colour, even when there is no
    // surface to fill.
    EXPECT_EQ(dc.GetBkColor(), RGB(9, 9, 9));
    dc.FillRect(&r, &brush);
    dc.TextOut(0, 0, CString("text"));
    // Text is measured by the backend, so without one the extent is zero.
    EXPECT_EQ(dc.GetTextExtent(CString("text")), CSize(0, 0));
    dc.IntersectClipRect(&r);
    dc.SelectClipRgn(&rgn);
    RECT box;
    // The box and the two visibility answers are not compared with anything; the calls just have
    // to return without a backend.
    dc.GetClipBox(&box);
    dc.RectVisible(&r);
    dc.PtVisible(1, 1);
    EXPECT_EQ(dc.SaveDC(), 1);
    EXPECT_TRUE(dc.RestoreDC(1));
    EXPECT_FALSE(dc.IsPrinting());
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 96);
    EXPECT_FALSE(dc.BitBlt(0, 0, 5, 5, &dc, 0, 0, SRCCOPY));
    CBitmap bmp;
    // With no backend the bitmap cannot be created, so it stays an uncreated object and selecting
    // it gives nullptr.
    EXPECT_FALSE(bmp.CreateCompatibleBitmap(&dc, 10, 10));
    EXPECT_EQ(dc.SelectObject(&bmp), nullptr);
}

} // namespace
