/*
 * Checks the clip of a drawing context from two sides: the box the DC reports in logical units and
 * the clip the backend was told in device units. Tests set a zoom, select regions or intersect
 * rectangles, then compare either view, so a clip kept by the DC but not passed on still shows up.
 * Saving, restoring and hit tests run against the same state.
 */
#include "RecordingFixture.h"

#include <optional>

namespace {

class Clip : public RecordingDCTest {
protected:
    Clip()
    {
        rec = std::make_shared<RecordingBackend>(800, 600);
        dc.AttachBackend(rec);
    }

    CRect ClipBox(int* type = nullptr) const
    {
        // The -1 corners match no expected box, so a call that left the rectangle untouched would
        // fail the comparison.
        RECT r{-1, -1, -1, -1};
        const int t = dc.GetClipBox(&r);
        if (type) *type = t;
        return r;
    }
    /// The clip the backend was last told about: nullopt when removed.
    std::optional<CRect> BackendClip() const
    {
        std::optional<CRect> last;
        bool seen = false;
        for (const DCRecord& r : rec->Records()) {
            if (r.kind != DCRecord::Kind::Clip) continue;
            seen = true;
            last = r.hasClip ? std::optional<CRect>(r.rect) : std::nullopt;
        }
        // nullopt also is the start value, so this check tells a removed clip from a backend that
        // was never told about one.
        EXPECT_TRUE(seen) << rec->Listing();
        return last;
    }
};

TEST_F(Clip, WithoutAClipTheBoxIsTheSurfaceInLogicalUnits)
{
    int type = 0;
    EXPECT_EQ(ClipBox(&type), CRect(0, 0, 800, 600));
    EXPECT_EQ(type, SIMPLEREGION);
    Zoom(200);
    dc.SetWindowOrg(100, 50);
    // At 2 px a unit the 800 by 600 surface is 400 by 300 units, shifted by the window origin: 100
    // + 400 = 500 and 50 + 300 = 350.
    EXPECT_EQ(ClipBox(), CRect(100, 50, 500, 350));
    Zoom(30); // 320 units to 96 px
    // The origin outlasts the zoom change. 800 * 320 / 96 = 2666.7 rounds to 2667, plus 100 is
    // 2767.
    EXPECT_EQ(ClipBox(), CRect(100, 50, 2767, 2050));
}

TEST_F(Clip, RegionsAreInDeviceUnitsAndIntersectionsInLogicalOnes)
{
    Zoom(200);
    CRgn rgn;
    rgn.CreateRectRgn(100, 100, 300, 200);
    EXPECT_EQ(dc.SelectClipRgn(&rgn), SIMPLEREGION);
    EXPECT_EQ(ClipBox(), CRect(50, 50, 150, 100));
    EXPECT_EQ(BackendClip(), CRect(100, 100, 300, 200));

    // the region was copied: changing it afterwards does not move the clip
    rgn.CreateRectRgn(0, 0, 10, 10);
    EXPECT_EQ(ClipBox(), CRect(50, 50, 150, 100));

    EXPECT_EQ(dc.IntersectClipRect(60, 0, 200, 80), SIMPLEREGION);
    EXPECT_EQ(ClipBox(), CRect(60, 50, 150, 80));
    // The logical rectangle becomes 120,0 - 400,160 in pixels and is cut by the region at 100,100
    // - 300,200.
    EXPECT_EQ(BackendClip(), CRect(120, 100, 300, 160));

    EXPECT_EQ(dc.SelectClipRgn(nullptr), SIMPLEREGION);
    EXPECT_EQ(ClipBox(), CRect(0, 0, 400, 300));
    EXPECT_EQ(BackendClip(), std::nullopt);
}

TEST_F(Clip, IntersectingWithoutAClipStartsFromTheSurface)
{
    EXPECT_EQ(dc.IntersectClipRect(700, 500, 900, 700), SIMPLEREGION);
    EXPECT_EQ(ClipBox(), CRect(700, 500, 800, 600));
    EXPECT_EQ(dc.IntersectClipRect(0, 0, 100, 100), NULLREGION);
    int type = 0;
    EXPECT_EQ(ClipBox(&type), CRect(0, 0, 0, 0));
    EXPECT_EQ(type, NULLREGION);
    const RECT any{0, 0, 800, 600};
    EXPECT_FALSE(dc.RectVisible(&any));
}

TEST_F(Clip, RectVisibleNeedsARealOverlap)
{
    Zoom(200);
    CRgn rgn;
    rgn.CreateRectRgn(100, 100, 300, 200); // logical 50,50 - 150,100
    dc.SelectClipRgn(&rgn);
    struct Case {
        RECT r;
        bool visible;
    };
    // Right and bottom edges are exclusive: a rectangle ending at 50 or starting at 150 only
    // touches the clip, and one of zero width covers nothing.
    const Case cases[] = {
        {{0, 0, 50, 50}, false},     {{0, 0, 51, 51}, true},      {{149, 99, 160, 110}, true},
        {{150, 60, 160, 70}, false}, {{60, 100, 70, 110}, false}, {{60, 60, 60, 90}, false},
        {{200, 90, 10, 60}, true}, // inverted: normalised first
        {{0, 0, 800, 600}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dc.RectVisible(&c.r) != FALSE, c.visible)
            << c.r.left << "," << c.r.top << "," << c.r.right << "," << c.r.bottom;
    }
    EXPECT_TRUE(dc.PtVisible(50, 50));
    EXPECT_FALSE(dc.PtVisible(150, 50));
}

TEST_F(Clip, ClipOutsideTheSurfaceIsCutToIt)
{
    CRgn rgn;
    rgn.CreateRectRgn(-100, 500, 300, 900);
    dc.SelectClipRgn(&rgn);
    EXPECT_EQ(ClipBox(), CRect(0, 500, 300, 600));
    // The backend receives the region uncut; only the reported box is limited to the surface.
    EXPECT_EQ(BackendClip(), CRect(-100, 500, 300, 900));
}

TEST_F(Clip, RestoreDcPutsTheSavedClipBackOnTheBackend)
{
    CRgn rgn;
    rgn.CreateRectRgn(10, 10, 20, 20);
    const int level = dc.SaveDC();
    dc.SelectClipRgn(&rgn);
    EXPECT_EQ(BackendClip(), CRect(10, 10, 20, 20));
    EXPECT_TRUE(dc.RestoreDC(level));
    // The level was saved before any clip was set, so restoring it must tell the backend to remove
    // the clip.
    EXPECT_EQ(BackendClip(), std::nullopt);
    EXPECT_EQ(ClipBox(), CRect(0, 0, 800, 600));

    dc.SelectClipRgn(&rgn);
    dc.SaveDC();
    dc.IntersectClipRect(15, 0, 100, 100);
    EXPECT_EQ(BackendClip(), CRect(15, 10, 20, 20));
    dc.RestoreDC(-1);
    EXPECT_EQ(BackendClip(), CRect(10, 10, 20, 20));
}

TEST_F(Clip, AnUncreatedRegionIsAnError)
{
    CRgn blank;
    EXPECT_EQ(dc.SelectClipRgn(&blank), ERROR);
    // The failed call leaves the DC without a clip, so the box is still the whole surface.
    EXPECT_EQ(ClipBox(), CRect(0, 0, 800, 600));
}

} // namespace
