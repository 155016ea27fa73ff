/*
 * Checks memory DCs and the bitmaps they draw on, up to a complete double-buffered paint. A memory
 * DC starts on a tiny surface of its own; selecting a compatible bitmap redirects its drawing to
 * the surface of that bitmap, and a blit then copies the result to the output DC. The tests follow
 * device properties, clip and mapping through these steps and read the outcome from the recording
 * backends.
 */
#include "RecordingFixture.h"

namespace {

class MemoryDC : public RecordingDCTest {
protected:
    MemoryDC()
    {
        // An unusual 120 dpi makes it visible whether a compatible DC takes over the resolution;
        // the last argument says that this is not a printer.
        rec = std::make_shared<RecordingBackend>(800, 600, 120, false);
        dc.AttachBackend(rec);
    }
};

// Gives null for a null pointer or another kind of backend, so a test can assert on the result
// before using it.
RecordingBackend* AsRecording(DCBackend* b)
{
    return dynamic_cast<RecordingBackend*>(b);
}

TEST_F(MemoryDC, StartsOnAOnePixelSurfaceOfTheSameKind)
{
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(&dc));
    RecordingBackend* surface = AsRecording(mem.GetBackend());
    ASSERT_NE(surface, nullptr);
    // The memory DC must have its own backend, or its drawing would land on the original device.
    EXPECT_NE(mem.GetBackend(), rec.get());
    EXPECT_EQ(surface->Bounds(), CRect(0, 0, 1, 1));
    EXPECT_EQ(mem.GetDeviceCaps(LOGPIXELSX), 120);
    EXPECT_FALSE(mem.IsPrinting());
    ASSERT_NE(mem.GetCurrentBitmap(), nullptr);
    EXPECT_EQ(mem.GetCurrentBitmap()->GetSize(), CSize(1, 1));
}

TEST_F(MemoryDC, CompatibleBitmapsComeFromTheOriginalDevice)
{
    CDC printerDc(std::make_shared<RecordingBackend>(100, 100, 600, true));
    CDC mem;
    mem.CreateCompatibleDC(&printerDc);
    CBitmap bmp;
    ASSERT_TRUE(bmp.CreateCompatibleBitmap(&mem, 300, 200)); // not the 1x1 default surface's size
    RecordingBackend* surface = AsRecording(bmp.Surface().get());
    // The bitmap is made through mem but takes its resolution and printing state from the printer
    // DC that mem was created from.
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->Bounds(), CRect(0, 0, 300, 200));
    EXPECT_EQ(surface->DpiY(), 600);
    EXPECT_TRUE(surface->IsPrinting());
    EXPECT_EQ(bmp.GetSize(), CSize(300, 200));

    CBitmap fromScreen;
    ASSERT_TRUE(fromScreen.CreateCompatibleBitmap(&dc, 0, 5)); // an empty request still gets a pixel
    // An empty width reduces the whole request to one pixel; the height of 5 is not kept.
    EXPECT_EQ(fromScreen.GetSize(), CSize(1, 1));
    EXPECT_FALSE(fromScreen.CreateCompatibleBitmap(nullptr, 5, 5));
}

TEST_F(MemoryDC, SelectingABitmapSwitchesTheSurfaceAndReturnsThePreviousOne)
{
    CDC mem;
    mem.CreateCompatibleDC(&dc);
    CBitmap* initial = mem.GetCurrentBitmap();
    CBitmap bmp;
    ASSERT_TRUE(bmp.CreateCompatibleBitmap(&dc, 40, 30));
    // The returned bitmap is the one replaced, which the caller needs to put it back later.
    EXPECT_EQ(mem.SelectObject(&bmp), initial);
    EXPECT_EQ(mem.GetBackend(), bmp.Surface().get());
    EXPECT_EQ(mem.GetCurrentBitmap(), &bmp);
    RECT box;
    mem.GetClipBox(&box);
    EXPECT_EQ(CRect(box), CRect(0, 0, 40, 30));

    EXPECT_EQ(mem.SelectObject(initial), &bmp);
    EXPECT_EQ(mem.GetBackend()->Bounds(), CRect(0, 0, 1, 1));

    CBitmap pattern;
    pattern.CreateFromPixels(1, 1, {0});
    EXPECT_EQ(mem.SelectObject(&pattern), nullptr); // no surface to draw on
    EXPECT_EQ(dc.SelectObject(&bmp), nullptr);      // not a memory DC
    // The refused selection leaves the output DC on its own backend.
    EXPECT_EQ(dc.GetBackend(), rec.get());
}

TEST_F(MemoryDC, TheClipFollowsTheDcOntoANewSurface)
{
    CDC mem;
    mem.CreateCompatibleDC(&dc);
    // The clip is set while the DC is still on its first surface, before the new bitmap exists.
    mem.IntersectClipRect(0, 0, 1, 1);
    CBitmap bmp;
    bmp.CreateCompatibleBitmap(&dc, 50, 50);
    mem.SelectObject(&bmp);
    auto* surface = AsRecording(bmp.Surface().get());
    ASSERT_FALSE(surface->Records().empty());
    // The clip has to be the first record, so that nothing could be drawn on the new surface
    // without it.
    const DCRecord& first = surface->Records().front();
    EXPECT_EQ(first.kind, DCRecord::Kind::Clip);
    EXPECT_TRUE(first.hasClip);
    EXPECT_EQ(first.rect, CRect(0, 0, 1, 1));
}

// The view's double buffer: a bitmap the size of the clip box in logical
// units, drawn one unit a pixel, copied out through the zoomed mapping.
TEST_F(MemoryDC, DoubleBufferedPaintStretchesTheBitmapOntoTheZoomedDevice)
{
    Zoom(200, 120); // 48 units to 120 px: 2.5 px a unit
    CRgn update;
    update.CreateRectRgn(100, 50, 350, 300);
    dc.SelectClipRgn(&update);
    RECT box;
    dc.GetClipBox(&box);
    const CRect clip(box);
    // Region pixels divided by 2.5 give units: 100 / 2.5 = 40 and 350 / 2.5 = 140.
    ASSERT_EQ(clip, CRect(40, 20, 140, 120));

    CDC mem;
    mem.CreateCompatibleDC(&dc);
    CBitmap bmp;
    ASSERT_TRUE(bmp.CreateCompatibleBitmap(&dc, clip.Width(), clip.Height()));
    CBitmap* old = mem.SelectObject(&bmp);
    // The buffer holds only the clip box, so its origin moves there. Painting can then use the
    // same logical coordinates as on dc: (40,20) lands on bitmap pixel (0,0).
    mem.SetWindowOrg(clip.left, clip.top);
    mem.FillSolidRect(&clip, dc.GetBkColor());
    mem.MoveTo(40, 20);
    mem.LineTo(140, 120);
    EXPECT_TRUE(
        dc.BitBlt(clip.left, clip.top, clip.Width(), clip.Height(), &mem, clip.left, clip.top, SRCCOPY));
    // bmp is declared after mem and so is destroyed first; by then mem is back on its initial
    // bitmap.
    mem.SelectObject(old);

    const DCRecord blit = Only();
    EXPECT_EQ(blit.kind, DCRecord::Kind::Blit);
    // The target goes through the zoomed mapping, 40 * 2.5 = 100 to 140 * 2.5 = 350, while the
    // source stays at one pixel a unit.
    EXPECT_EQ(blit.rect, CRect(100, 50, 350, 300));
    EXPECT_EQ(blit.srcRect, CRect(0, 0, 100, 100));
    std::vector<DCRecord> nestedDrawn;
    // A blit record carries what was drawn on the source. Filtering keeps the background fill and
    // the line and leaves out records such as clips.
    for (const DCRecord& r : blit.nested)
        if (r.kind == DCRecord::Kind::FillRect || r.kind == DCRecord::Kind::Polyline)
            nestedDrawn.push_back(r);
    ASSERT_EQ(nestedDrawn.size(), 2u) << rec->Listing();
    EXPECT_EQ(nestedDrawn[0].rect, CRect(0, 0, 100, 100));
    EXPECT_EQ(nestedDrawn[1].points.back(), (POINT{100, 100}));
}

TEST_F(MemoryDC, StretchBltMapsEachSideWithItsOwnDc)
{
    CDC mem;
    mem.CreateCompatibleDC(&dc);
    CBitmap bmp;
    bmp.CreateCompatibleBitmap(&dc, 64, 64);
    mem.SelectObject(&bmp);
    mem.SetWindowOrg(10, 10);
    Zoom(50); // 192 units to 96 px
    EXPECT_TRUE(dc.StretchBlt(0, 0, 200, 100, &mem, 10, 10, 32, 16, SRCCOPY));
    const DCRecord r = Only();
    // The target halves from 200 by 100 to 100 by 50. The source only loses its window origin, so
    // (10,10) becomes (0,0) and the size stays.
    EXPECT_EQ(r.rect, CRect(0, 0, 100, 50));
    EXPECT_EQ(r.srcRect, CRect(0, 0, 32, 16));
    // Without a source DC there is nothing to copy, and the call returns FALSE.
    EXPECT_FALSE(dc.BitBlt(0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));
}

TEST_F(MemoryDC, DeleteDcLeavesAnEmptyDc)
{
    CDC mem;
    mem.CreateCompatibleDC(&dc);
    mem.SetTextColor(RGB(1, 2, 3));
    EXPECT_TRUE(mem.DeleteDC());
    EXPECT_EQ(mem.GetBackend(), nullptr);
    EXPECT_EQ(mem.GetCurrentBitmap(), nullptr);
    // Attributes go back to their defaults as well, so the colour set above is gone.
    EXPECT_EQ(mem.GetTextColor(), RGB(0, 0, 0));
    mem.LineTo(5, 5); // harmless
}

} // namespace
