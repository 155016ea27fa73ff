/*
 * Checks the drawing helpers by what reaches a recording backend, and by what the device context
 * has selected before, during and after a helper's life. Most tests put the helper in an inner
 * block, because leaving the block is what restores the old object, draws the last line run or
 * copies the buffer to the target. The double-buffering tests add a mapping of two device pixels
 * per logical unit and a clip, against which their pixel figures are worked out. The font default
 * and the depth scale are plain calculations and need no device.
 */
#include "host/draw/CBrushEx.h"
#include "host/draw/CFontEx.h"
#include "host/draw/CGraphScale.h"
#include "host/draw/CLine.h"
#include "host/draw/CMemDC.h"
#include "host/draw/CPenEx.h"
#include "host/draw/IniFont.h"

#include "platform/RecordingBackend.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

bool Same(const POINT& a, const POINT& b)
{
    return a.x == b.x && a.y == b.y;
}

// Collects the points of the polylines in the order drawn and leaves out other primitives, so a
// test that must rule those out has to look at the records itself.
std::vector<std::vector<POINT>> Polylines(const RecordingBackend& rec)
{
    std::vector<std::vector<POINT>> out;
    for (const DCRecord& r : rec.Primitives())
        if (r.kind == DCRecord::Kind::Polyline) out.push_back(r.points);
    return out;
}

// The sizes are compared first because std::equal with three iterators reads as many points from b
// as a has.
bool SamePoints(const std::vector<POINT>& a, const std::vector<POINT>& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), Same);
}

// The backend is declared before the context since members are initialised in that order and dc is
// built from rec. Tests start with a fresh pair, as the framework makes a new fixture for each.
class Helpers : public ::testing::Test {
protected:
    std::shared_ptr<RecordingBackend> rec = std::make_shared<RecordingBackend>(800, 600);
    CDC dc{rec};
};

TEST_F(Helpers, PenExSelectsForItsLifetimeAndPutsThePreviousPenBack)
{
    // A pen other than the stock one, so that putting back the predecessor can be told from
    // selecting the default.
    CPen red(PS_SOLID, 3, RGB(255, 0, 0));
    dc.SelectObject(&red);
    {
        CPenEx pen(&dc, RGB(0, 0, 255), 2, PS_DASH);
        EXPECT_NE(dc.GetCurrentPen(), &red);
        EXPECT_EQ(dc.GetCurrentLogPen().lopnColor, RGB(0, 0, 255));
        EXPECT_EQ(dc.GetCurrentLogPen().lopnWidth.x, 2);
        EXPECT_EQ(dc.GetCurrentLogPen().lopnStyle, static_cast<UINT>(PS_DASH));
        // The argument order differs from the constructor's: style, width, colour here, but
        // colour, width, style there. Changing the pen does not change which one is put back at
        // the end, which is still red.
        pen.SetPen(PS_SOLID, 0, RGB(0, 255, 0));
        EXPECT_EQ(dc.GetCurrentLogPen().lopnColor, RGB(0, 255, 0));
    }
    EXPECT_EQ(dc.GetCurrentPen(), &red);
    EXPECT_EQ(dc.GetCurrentLogPen().lopnColor, RGB(255, 0, 0));

    {
        const SPen spen{PS_DOT, 4, RGB(1, 2, 3)};
        CPenEx pen(&dc, spen);
        EXPECT_EQ(dc.GetCurrentLogPen().lopnColor, RGB(1, 2, 3));
        EXPECT_EQ(dc.GetCurrentLogPen().lopnWidth.x, 4);
    }
    EXPECT_EQ(dc.GetCurrentPen(), &red);
}

TEST_F(Helpers, PenExWithoutAColourWaitsForSetPen)
{
    CPen* stock = dc.GetCurrentPen();
    {
        // With CLR_NOPEN nothing is selected yet, but the current pen is already remembered.
        CPenEx pen(&dc, CLR_NOPEN);
        EXPECT_EQ(dc.GetCurrentPen(), stock);
    }
    EXPECT_EQ(dc.GetCurrentPen(), stock);

    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    {
        CPenEx pen(&dc, CLR_NOPEN);
        // Shows when the predecessor is noted. Red is current when SetPen is called, yet the stock
        // pen comes back at the end, because it was current at construction.
        dc.SelectObject(&red); // selected after the CPenEx was made
        pen.SetPen(SPen{PS_SOLID, 1, RGB(9, 9, 9)});
        EXPECT_EQ(dc.GetCurrentLogPen().lopnColor, RGB(9, 9, 9));
    }
    EXPECT_EQ(dc.GetCurrentPen(), stock); // the pen current when it was made
}

TEST_F(Helpers, FontExAndBrushExRestoreTheirPredecessors)
{
    CFont* font = dc.GetCurrentFont();
    CBrush* brush = dc.GetCurrentBrush();
    LOGFONT lf;
    // Fills the whole structure, which is left uninitialised above.
    INIFONT(lf);
    {
        CFontEx f(&dc, lf);
        EXPECT_EQ(dc.GetCurrentLogFont().lfHeight, -12);
        lf.lfHeight = -20;
        // Replaces the font within one CFontEx; the destructor still goes back to the font from
        // before the block.
        f.SetFont(lf);
        EXPECT_EQ(dc.GetCurrentLogFont().lfHeight, -20);
        CBrushEx solid(&dc, RGB(10, 20, 30));
        EXPECT_EQ(dc.GetCurrentLogBrush().lbColor, RGB(10, 20, 30));
        {
            CBrushEx hatch(&dc, HS_CROSS, RGB(1, 1, 1));
            EXPECT_EQ(dc.GetCurrentLogBrush().lbStyle, static_cast<UINT>(BS_HATCHED));
            // Declared before the CBrushEx that uses it, so it is destroyed after that one. On
            // leaving the block the copy gives way to the hatch and the hatch to the solid brush,
            // which the next check finds.
            CBrush pattern;
            pattern.CreateNullBrush();
            CBrushEx copy(&dc, pattern);
            EXPECT_EQ(dc.GetCurrentLogBrush().lbStyle, static_cast<UINT>(BS_NULL));
        }
        EXPECT_EQ(dc.GetCurrentLogBrush().lbColor, RGB(10, 20, 30));
        {
            CBrushEx bad(&dc, 99, RGB(1, 1, 1)); // no such hatch: nothing selected
            EXPECT_EQ(dc.GetCurrentLogBrush().lbColor, RGB(10, 20, 30));
        }
        // The failed brush selected nothing and its destructor must not disturb the solid one
        // either.
        EXPECT_EQ(dc.GetCurrentLogBrush().lbStyle, static_cast<UINT>(BS_SOLID));
    }
    EXPECT_EQ(dc.GetCurrentFont(), font);
    EXPECT_EQ(dc.GetCurrentBrush(), brush);
}

TEST_F(Helpers, LineDrawsOnePolylinePerRun)
{
    CPen* before = dc.GetCurrentPen();
    {
        // Points are gathered until a MoveTo, a Flush or the end of the block, and then go out as
        // one polyline.
        CLine line(&dc, SPen{PS_SOLID, 2, RGB(255, 0, 0)});
        line.MoveTo(0, 0);
        line.LineTo(10, 0);
        line.LineTo(10, 10);
        EXPECT_TRUE(Polylines(*rec).empty()); // gathered, not drawn yet
        line.MoveTo(20, 20);
        line.LineTo(30, 30);
        line.MoveTo(40, 40); // a run of one point draws nothing
        line.MoveTo(50, 50);
        line.LineTo(60, 50);
        line.Flush();
        line.LineTo(70, 50); // carries on from where the flush ended
    }
    const auto runs = Polylines(*rec);
    // The four are the three-point run ended by MoveTo, the run from 20,20, the one ended by
    // Flush, and the one from 60,50 drawn by the destructor. The lone point 40,40 adds none.
    ASSERT_EQ(runs.size(), 4u) << rec->Listing();
    EXPECT_TRUE(SamePoints(runs[0], {{0, 0}, {10, 0}, {10, 10}})) << rec->Listing();
    EXPECT_TRUE(SamePoints(runs[1], {{20, 20}, {30, 30}}));
    EXPECT_TRUE(SamePoints(runs[2], {{50, 50}, {60, 50}}));
    EXPECT_TRUE(SamePoints(runs[3], {{60, 50}, {70, 50}}));
    for (const DCRecord& r : rec->Primitives()) {
        EXPECT_EQ(r.pen.color, RGB(255, 0, 0));
        EXPECT_EQ(r.pen.width, 2.0);
    }
    EXPECT_EQ(dc.GetCurrentPen(), before);
}

TEST_F(Helpers, LineWithTheNullStyleDrawsNothing)
{
    CPen* before = dc.GetCurrentPen();
    {
        CLine line(&dc, SPen{PS_NULL, 1, 0});
        // A null style leaves even the pen selection alone.
        EXPECT_EQ(dc.GetCurrentPen(), before);
        line.MoveTo(0, 0);
        line.LineTo(5, 5);
        line.Flush();
        line.LineTo(9, 9);
    }
    EXPECT_TRUE(rec->Primitives().empty()) << rec->Listing();
    // Stricter than the line before: Records also holds changes of state and clip, so not even a
    // pen selection may have reached the backend.
    EXPECT_TRUE(rec->Records().empty()) << rec->Listing();
}

TEST_F(Helpers, LineWithoutMoveStartsAtTheCurrentPosition)
{
    dc.MoveTo(3, 4);
    {
        CLine line(&dc, SPen{});
        // With no MoveTo before it, the run takes its first point from the context's position,
        // 3,4.
        line.LineTo(8, 4);
    }
    const auto runs = Polylines(*rec);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(SamePoints(runs[0], {{3, 4}, {8, 4}}));
}

TEST(IniFont, IsTheHostsDefaultFont)
{
    LOGFONT lf;
    // Fills the structure with a non-zero pattern first, so that a byte INIFONT failed to set
    // would show in the memcmp below, including those behind the end of the face name.
    std::memset(&lf, 0x5A, sizeof lf);
    INIFONT(&lf);
    EXPECT_EQ(GetFaceNameUtf8(lf), "MS Sans Serif");
    EXPECT_EQ(lf.lfHeight, -12);
    EXPECT_EQ(lf.lfWeight, FW_NORMAL);
    EXPECT_EQ(lf.lfCharSet, 1);
    LOGFONT expected{};
    expected.lfHeight = -12;
    expected.lfWeight = FW_NORMAL;
    expected.lfCharSet = 1;
    SetFaceNameUtf8(expected, "MS Sans Serif");
    EXPECT_EQ(std::memcmp(&lf, &expected, sizeof lf), 0); // every other byte is 0
}

TEST(LinearGraphScale, MapsDepthToTheNearestPixel)
{
    const CLinearGraphScale scale(100, 1500.0, 0.5); // 1500 m at y 100, 0.5 m per pixel
    struct Case {
        double depth;
        int y;
    };
    // y is 100 + (depth - 1500) / 0.5, rounded to the nearest whole number. 1500.74 gives 101.48
    // and so 101, 1500.76 gives 101.52 and so 102; above the origin 1499.7 gives 99.4 and so 99.
    const Case cases[] = {{1500.0, 100},  {1510.0, 120},  {1490.0, 80},  {1500.2, 100}, {1500.3, 101},
                          {1500.74, 101}, {1500.76, 102}, {1499.8, 100}, {1499.7, 99}};
    for (const Case& c : cases)
        EXPECT_EQ(scale.toDy(c.depth), c.y) << c.depth;
    EXPECT_DOUBLE_EQ(scale.toLy(120), 1510.0);
    // Exact because 1623.5 falls on a whole pixel, 347. A depth between two pixels would come back
    // as that of the nearest one.
    EXPECT_DOUBLE_EQ(scale.toLy(scale.toDy(1623.5)), 1623.5);
}

// --- double buffering ---------------------------------------------------------

class MemDC : public Helpers {
protected:
    MemDC()
    {
        // 200 %: two device pixels per logical unit, shifted by the viewport.
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(48, 48);
        dc.SetViewportExt(96, 96);
        // A device coordinate is twice the logical one plus 4 across or 6 down. The clip box set
        // below, 10,20 to 110,70, therefore covers 24,46 to 224,146 on the device.
        dc.SetViewportOrg(4, 6);
        dc.SetBkColor(RGB(250, 240, 230));
        dc.IntersectClipRect(10, 20, 110, 70);
        // Drops what the setup recorded, so that the tests see just their own drawing.
        rec->Clear();
    }
};

// The buffer holds the clip box's device pixels and the target's mapping,
// so that text is shaped at its size on the device, and goes back pixel for
// pixel: a buffer of logical units stretched to the zoom scaled text as a
// bitmap.
TEST_F(MemDC, BuffersTheClipBoxAtTheDevicesResolution)
{
    CFont font;
    LOGFONT lf{};
    lf.lfHeight = -12;
    font.CreateFontIndirect(&lf);
    {
        CMemDC mem(&dc);
        ASSERT_NE(mem.Get(), &dc);
        EXPECT_EQ(mem.ClipBox(), CRect(10, 20, 110, 70));
        // The 100 by 50 logical units of the clip box at two pixels each.
        EXPECT_EQ(mem.GetCurrentBitmap()->GetSize(), CSize(200, 100));
        EXPECT_EQ(mem.GetMapMode(), MM_ANISOTROPIC);
        CRect box;
        mem->GetClipBox(&box);
        EXPECT_EQ(box, CRect(10, 20, 110, 70)) << "the plot sees the same logical area";
        mem->Rectangle(12, 22, 20, 30);
        mem->SelectObject(&font);
        mem->TextOut(10, 20, "-80");
        EXPECT_TRUE(rec->Primitives().empty()) << "nothing reaches the target before the blit";
    }
    const auto drawn = rec->Primitives();
    // Leaving the block copied the buffer. The drawing made in it is not recorded on the target
    // directly but nested in this one blit.
    ASSERT_EQ(drawn.size(), 1u) << rec->Listing();
    const DCRecord& blit = drawn[0];
    ASSERT_EQ(blit.kind, DCRecord::Kind::Blit);
    EXPECT_EQ(blit.rect, CRect(24, 46, 224, 146)); // the clip box on the target's device
    EXPECT_EQ(blit.srcRect, CRect(0, 0, 200, 100)) << "the whole buffer, unstretched";

    std::vector<DCRecord> inside;
    // State and clip records are left out, so that the indices below count drawing alone.
    for (const DCRecord& r : blit.nested)
        if (r.kind != DCRecord::Kind::State && r.kind != DCRecord::Kind::Clip) inside.push_back(r);
    ASSERT_EQ(inside.size(), 3u);
    EXPECT_EQ(inside[0].kind, DCRecord::Kind::FillRect);
    EXPECT_TRUE(inside[0].rect.left <= 0 && inside[0].rect.top <= 0 && inside[0].rect.right >= 200 &&
                inside[0].rect.bottom >= 100)
        << "the ground covers the buffer";
    EXPECT_EQ(inside[0].brush.color, RGB(250, 240, 230)); // the target's background
    EXPECT_EQ(inside[1].kind, DCRecord::Kind::Rectangle);
    // The buffer's origin is the corner of the clip box: 12,22 lies 2 units in from 10,20 both
    // ways, which makes 4,4 in pixels, and 20,30 becomes 20,20.
    EXPECT_EQ(inside[1].rect, CRect(4, 4, 20, 20));
    EXPECT_EQ(inside[2].kind, DCRecord::Kind::Text);
    EXPECT_EQ(inside[2].ref.x, 0);
    EXPECT_EQ(inside[2].ref.y, 0);
    EXPECT_DOUBLE_EQ(inside[2].font.height, -24.0) << "the font at its device size";
}

// At a zoom that is no whole multiple, the buffer covers the device's clip
// exactly: no row or column of the window is left to a rounding.
TEST_F(MemDC, AnUnevenMappingBuffersTheDevicesClipExactly)
{
    CDC target{rec};
    target.SetMapMode(MM_ANISOTROPIC);
    // 9600 / 90 in whole numbers, which makes 96 pixels to 106 units: logical edges seldom fall on
    // whole pixels, so a size worked out from the logical clip box could be off by one.
    target.SetWindowExt(106, 106); // 90 percent, as the plot view maps it
    target.SetViewportExt(96, 96);
    target.SetViewportOrg(-3, -7);
    CRgn clip;
    const CRect device(5, 9, 301, 188);
    clip.CreateRectRgnIndirect(&device);
    // A clip region is given in device pixels and is not mapped, so the buffer has to measure
    // exactly 296 by 179.
    target.SelectClipRgn(&clip);
    rec->Clear();
    {
        CMemDC mem(&target);
        ASSERT_NE(mem.Get(), &target);
        EXPECT_EQ(mem.GetCurrentBitmap()->GetSize(), CSize(device.Width(), device.Height()));
        POINT p{100, 100};
        POINT q = p;
        target.LPtoDP(&q, 1);
        mem->LPtoDP(&p, 1);
        // The same logical point is mapped by both contexts, and the two results may differ by
        // just the corner of the clip, 5 and 9.
        EXPECT_EQ(p.x, q.x - device.left) << "a logical point lands where the target puts it";
        EXPECT_EQ(p.y, q.y - device.top);
    }
    const auto drawn = rec->Primitives();
    ASSERT_EQ(drawn.size(), 1u) << rec->Listing();
    EXPECT_EQ(drawn[0].rect, device);
    EXPECT_EQ(drawn[0].srcRect, CRect(0, 0, device.Width(), device.Height()));
}

TEST_F(MemDC, TheTargetsTextScaleReachesTheBuffer)
{
    // Set before the buffer is made, which has to take it over from the target along with the
    // mapping: 12 units x 2 x 1.5 gives 36 pixels.
    dc.SetTextScale(1.5);
    CFont font;
    LOGFONT lf{};
    lf.lfHeight = -12;
    font.CreateFontIndirect(&lf);
    {
        CMemDC mem(&dc);
        ASSERT_NE(mem.Get(), &dc);
        mem->SelectObject(&font);
        EXPECT_DOUBLE_EQ(mem->ResolveFont().height, -36.0) << "12 units at 200 percent, half as large again";
    }
}

// An image nothing shows until it is whole gains nothing from a buffer: the
// clip box gets the buffer's ground, and the drawing goes straight on.
TEST_F(MemDC, AnOffscreenImageIsDrawnOnDirectlyOnTheBuffersGround)
{
    rec->SetOffscreenImage(true);
    {
        CMemDC mem(&dc);
        EXPECT_EQ(mem.Get(), &dc);
        mem->Rectangle(12, 22, 20, 30);
    }
    const auto drawn = rec->Primitives();
    // The ground and the rectangle, with no blit. The rectangle keeps the target's own pixels, 2 x
    // 12 + 4 = 28 and 2 x 22 + 6 = 50, not those of a buffer.
    ASSERT_EQ(drawn.size(), 2u) << rec->Listing();
    EXPECT_EQ(drawn[0].kind, DCRecord::Kind::FillRect);
    EXPECT_EQ(drawn[0].rect, CRect(24, 46, 224, 146)); // the clip box, on the device
    EXPECT_EQ(drawn[0].brush.color, RGB(250, 240, 230));
    EXPECT_EQ(drawn[1].kind, DCRecord::Kind::Rectangle);
    EXPECT_EQ(drawn[1].rect, CRect(28, 50, 44, 66));
}

TEST_F(MemDC, APrintingTargetOrAnEmptyClipIsDrawnOnDirectly)
{
    // The last argument makes this backend a printer.
    auto printer = std::make_shared<RecordingBackend>(800, 600, 600, true);
    CDC printDC(printer);
    {
        CMemDC mem(&printDC);
        EXPECT_EQ(mem.Get(), &printDC);
        mem->Rectangle(0, 0, 10, 10);
    }
    // A single primitive: on a printer the ground is not filled either, unlike on an offscreen
    // image.
    ASSERT_EQ(printer->Primitives().size(), 1u);
    EXPECT_EQ(printer->Primitives()[0].kind, DCRecord::Kind::Rectangle);

    // Shares no point with the fixture's clip, which ends at 110,70, so there is no area to buffer
    // and no ground to fill.
    dc.IntersectClipRect(500, 500, 600, 600); // nothing left of the clip
    {
        CMemDC mem(&dc);
        EXPECT_EQ(mem.Get(), &dc);
    }
    EXPECT_TRUE(rec->Primitives().empty()) << rec->Listing();
}

} // namespace
