/*
 * Checks how a CDC converts logical points, rects and sizes to device units and back, in text mode
 * and under anisotropic scaling. Some tests compare with rows worked by hand, others with a
 * reference computed separately, in floating point or in 128-bit integers. Google Test builds a
 * new fixture for each test, so dc starts in text mode with zero origins. Loops that try several
 * scales make their own CDC on the shared recording backend, so no origin or extent carries over
 * from one case to the next.
 */
#include "RecordingFixture.h"

#include <climits>
#include <cmath>

namespace {

using Mapping = RecordingDCTest;

TEST_F(Mapping, TextModeOnlyShiftsByTheOrigins)
{
    dc.SetWindowOrg(30, -10);
    dc.SetViewportOrg(5, 7);
    struct Case {
        POINT logical;
        POINT device;
    };
    // Device is logical minus window origin plus viewport origin: (100, 200) gives 100 - 30 + 5 =
    // 75 and 200 + 10 + 7 = 217. With no scaling there is no rounding, so the way back must return
    // the exact start.
    const Case cases[] = {
        {{0, 0}, {-25, 17}}, {{30, -10}, {5, 7}}, {{100, 200}, {75, 217}}, {{-4, -3}, {-29, 14}}};
    for (const Case& c : cases) {
        POINT p = c.logical;
        dc.LPtoDP(&p);
        EXPECT_EQ(p, c.device) << c.logical.x << "," << c.logical.y;
        dc.DPtoLP(&p);
        EXPECT_EQ(p, c.logical);
    }
}

TEST_F(Mapping, TextModeIgnoresExtents)
{
    // In text mode the setters return the fixed 1:1 extents and store nothing, which is why a
    // point still maps to itself afterwards.
    EXPECT_EQ(dc.SetWindowExt(500, 500), CSize(1, 1));
    EXPECT_EQ(dc.SetViewportExt(96, 96), CSize(1, 1));
    EXPECT_EQ(dc.GetWindowExt(), CSize(1, 1));
    EXPECT_EQ(dc.GetViewportExt(), CSize(1, 1));
    POINT p{40, 50};
    dc.LPtoDP(&p);
    EXPECT_EQ(p, (POINT{40, 50}));
}

TEST_F(Mapping, BackToTextModeResetsTheExtents)
{
    Zoom(200);
    EXPECT_EQ(dc.SetMapMode(MM_TEXT), MM_ANISOTROPIC);
    EXPECT_EQ(dc.GetWindowExt(), CSize(1, 1));
    EXPECT_EQ(dc.GetViewportExt(), CSize(1, 1));
    // An unknown mode returns 0 and leaves the current one in force.
    EXPECT_EQ(dc.SetMapMode(42), 0);
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
}

// Hand-worked rows: zoom sets the window extent to 9600 / zoom (cut), the
// viewport extent is the device resolution; halves round away from zero.
struct ZoomCase {
    int zoom;
    int dpi;
    LONG logical;
    LONG device;
};

TEST_F(Mapping, AnisotropicZoomRowsRoundHalfAwayFromZero)
{
    // At zoom 10 the window extent is 960, so 5 * 96 / 960 = 0.5 becomes 1 and -5 becomes -1. Zoom
    // 70 shows the cut: 9600 / 70 is taken as 137, so 137 units fill the 96 pixels exactly.
    const ZoomCase cases[] = {
        {10, 96, 5, 1},      {10, 96, -5, -1},  {10, 96, 4, 0},      {10, 96, 960, 96},  {30, 96, 5, 2},
        {30, 96, -5, -2},    {30, 96, 10, 3},   {30, 96, 320, 96},   {70, 96, 100, 70},  {70, 96, -100, -70},
        {70, 96, 137, 96},   {100, 96, 37, 37}, {100, 120, 10, 13},  {100, 120, -2, -3}, {100, 300, 1, 3},
        {200, 300, 1, 6},    {200, 300, 2, 13}, {200, 300, -2, -13}, {200, 96, 25, 50},  {800, 120, 1, 10},
        {800, 120, -3, -30}, {800, 96, 7, 56},
    };
    for (const ZoomCase& c : cases) {
        CDC z(rec);
        Zoom(z, c.zoom, c.dpi);
        // Passing the negated value as y checks that rounding is symmetric about zero; rounding
        // halves upwards would pass for x and fail for y.
        POINT p{c.logical, -c.logical};
        z.LPtoDP(&p);
        EXPECT_EQ(p.x, c.device) << "zoom " << c.zoom << " dpi " << c.dpi << " x " << c.logical;
        EXPECT_EQ(p.y, -c.device) << "zoom " << c.zoom << " dpi " << c.dpi << " y " << -c.logical;
    }
}

TEST_F(Mapping, EveryZoomAndResolutionAgreesWithExactScaling)
{
    for (int zoom : {10, 30, 70, 100, 200, 800}) {
        for (int dpi : {96, 120, 300}) {
            CDC z(rec);
            Zoom(z, zoom, dpi);
            const int ext = 9600 / zoom;
            for (LONG l = -1000; l <= 1000; l += 37) {
                POINT p{l, l};
                z.LPtoDP(&p);
                const LONG expected = std::lround(static_cast<double>(l) * dpi / ext);
                ASSERT_EQ(p.x, expected) << "zoom " << zoom << " dpi " << dpi << " l " << l;
                ASSERT_EQ(p.y, expected);
                POINT back{p.x, p.y};
                z.DPtoLP(&back);
                // The expected value starts from the rounded pixel, not from l, because a round
                // trip may lose units: at zoom 10 and 96 dpi, -963 maps to -96, which maps back to
                // -960.
                ASSERT_EQ(back.x, std::lround(static_cast<double>(p.x) * ext / dpi));
            }
        }
    }
}

// The reference for one axis: (l - winOrg) * vpExt / winExt, halves away
// from zero, plus vpOrg, pinned to the range of a coordinate.
LONG Exact(long long l, long long winOrg, long long winExt, long long vpExt, long long vpOrg)
{
    // 64 bits are too few: an offset slightly beyond 2^31 times an extent of INT_MAX passes 2^62,
    // and the next step doubles it.
    const __int128 num = static_cast<__int128>(l - winOrg) * vpExt;
    const __int128 den = winExt;
    // Works on magnitudes, adding half the divisor before the division cuts. For 600 / 48 = 12.5
    // this is (1200 + 48) / 96 = 13; the sign goes back on afterwards, so -12.5 gives -13.
    __int128 q = ((num < 0 ? -num : num) * 2 + (den < 0 ? -den : den)) / (2 * (den < 0 ? -den : den));
    if ((num < 0) != (den < 0)) q = -q;
    q += vpOrg;
    // Pinning comes after the viewport origin is added, so an origin can still bring a value back
    // into range or push it out.
    if (q > INT_MAX) return INT_MAX;
    if (q < INT_MIN) return INT_MIN;
    return static_cast<LONG>(q);
}

// One unit to a pixel, a flipped axis, extents near the 32-bit edge and
// points far off: however the mapping is worked out, it gives the exact
// rounding of the exact product.
TEST_F(Mapping, EveryMappingAgreesWithTheExactProductAndPins)
{
    struct Case {
        int winExt;
        int vpExt;
        POINT winOrg;
        POINT vpOrg;
    };
    // The last row scales by exactly -1, since INT_MIN + 1 is -INT_MAX. There INT_MIN less the
    // origin 1 turns into 2147483649, one of the results that must pin to INT_MAX.
    const Case cases[] = {
        {96, 96, {0, 0}, {0, 0}},      {96, 96, {-250, 7}, {13, -151}},
        {-96, -96, {5, 5}, {-3, 9}},   {600, 96, {0, 0}, {0, 0}},
        {96, 600, {-10, 30}, {7, -7}}, {1, 1 << 30, {0, 0}, {0, 0}},
        {INT_MAX, 3, {0, 0}, {0, 0}},  {3, INT_MAX, {100, -100}, {-5, 5}},
        {-7, 9, {0, 0}, {40, 40}},     {INT_MIN + 1, INT_MAX, {1, 1}, {0, 0}},
    };
    const LONG points[] = {0,          1,       -1,      47,          -47,        1 << 20,
                           -(1 << 20), INT_MAX, INT_MIN, INT_MAX - 3, INT_MIN + 3};
    for (const Case& c : cases) {
        CDC z(rec);
        z.SetMapMode(MM_ANISOTROPIC);
        z.SetWindowExt(c.winExt, c.winExt);
        z.SetViewportExt(c.vpExt, c.vpExt);
        z.SetWindowOrg(c.winOrg.x, c.winOrg.y);
        z.SetViewportOrg(c.vpOrg.x, c.vpOrg.y);
        for (LONG l : points) {
            POINT p{l, l};
            z.LPtoDP(&p, 1);
            // The reference takes the extents the DC reports, so it is the arithmetic on the
            // stored mapping that is compared here.
            ASSERT_EQ(p.x, Exact(l, c.winOrg.x, z.GetWindowExt().cx, z.GetViewportExt().cx, c.vpOrg.x))
                << c.winExt << "->" << c.vpExt << " at " << l;
            ASSERT_EQ(p.y, Exact(l, c.winOrg.y, z.GetWindowExt().cy, z.GetViewportExt().cy, c.vpOrg.y))
                << c.winExt << "->" << c.vpExt << " at " << l;
        }
    }
}

TEST_F(Mapping, AnisotropicOriginsApplyOnEachSide)
{
    Zoom(30); // 320 logical units to 96 pixels
    dc.SetWindowOrg(100, 50);
    dc.SetViewportOrg(10, 20);
    // The scale is 0.3: x 105 is 5 past the origin, 1.5 rounds to 2, plus 10 gives 12. On the
    // other side 95 gives -1.5, so -2 and 8; rounding happens before the viewport origin is added.
    POINT pts[] = {{105, 50}, {100, 60}, {95, 40}};
    dc.LPtoDP(pts, 3);
    EXPECT_EQ(pts[0], (POINT{12, 20}));
    EXPECT_EQ(pts[1], (POINT{10, 23}));
    EXPECT_EQ(pts[2], (POINT{8, 17}));

    // Backwards the viewport origin comes off first: 11 - 10 = 1 pixel is 3.33 units, cut to 3 by
    // rounding, plus 100 gives 103.
    POINT d[] = {{10, 20}, {11, 21}, {7, 17}};
    dc.DPtoLP(d, 3);
    EXPECT_EQ(d[0], (POINT{100, 50}));
    EXPECT_EQ(d[1], (POINT{103, 53}));
    EXPECT_EQ(d[2], (POINT{90, 40}));
}

TEST_F(Mapping, RectsMapBothCornersAndSizesOnlyScale)
{
    // Window extent 48 against 96 pixels doubles lengths, so the rect's left edge 10 lands on 0
    // and its right edge 60 on 100.
    Zoom(200);
    dc.SetWindowOrg(10, 10);
    CRect r(10, 20, 60, 45);
    dc.LPtoDP(&r);
    EXPECT_EQ(r, CRect(0, 20, 100, 70));
    dc.DPtoLP(&r);
    EXPECT_EQ(r, CRect(10, 20, 60, 45));

    SIZE s{25, -7};
    dc.LPtoDP(&s);
    EXPECT_EQ(CSize(s), CSize(50, -14));
    dc.DPtoLP(&s);
    EXPECT_EQ(CSize(s), CSize(25, -7));

    // a flipped axis turns points over but leaves sizes as they are
    dc.SetViewportExt(96, -96);
    POINT p{20, 20};
    dc.LPtoDP(&p);
    EXPECT_EQ(p, (POINT{20, -20}));
    // The point above went to (10 * 2, 10 * -2), but the size takes only the magnitude of the
    // scale and stays positive.
    SIZE t{5, 5};
    dc.LPtoDP(&t);
    EXPECT_EQ(CSize(t), CSize(10, 10));
}

TEST_F(Mapping, SettersReturnThePreviousValues)
{
    // The mode has to change first, as text mode would ignore the extents set below.
    EXPECT_EQ(dc.SetMapMode(MM_ANISOTROPIC), MM_TEXT);
    EXPECT_EQ(dc.SetWindowExt(320, 320), CSize(1, 1));
    EXPECT_EQ(dc.SetWindowExt(48, 48), CSize(320, 320));
    EXPECT_EQ(dc.SetViewportExt(96, 96), CSize(1, 1));
    EXPECT_EQ(dc.SetWindowOrg(3, 4), CPoint(0, 0));
    EXPECT_EQ(dc.SetWindowOrg(5, 6), CPoint(3, 4));
    EXPECT_EQ(dc.SetViewportOrg(7, 8), CPoint(0, 0));
    EXPECT_EQ(dc.OffsetViewportOrg(1, -1), CPoint(7, 8));
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(8, 7));
    // a zero extent would divide by zero: refused
    EXPECT_EQ(dc.SetWindowExt(0, 10), CSize(48, 48));
    // The pair is refused as a whole, the valid 10 included. The setter returns the current extent
    // either way, so only the getter shows that nothing changed.
    EXPECT_EQ(dc.GetWindowExt(), CSize(48, 48));
}

TEST_F(Mapping, MappingIsReadFromTheAttributeDc)
{
    auto other = std::make_shared<RecordingBackend>(500, 500, 300);
    CDC attrib(other);
    dc.SetAttribDC(&attrib);
    Zoom(attrib, 200, 300);
    // dc's own text mapping would leave this at 10; the attribute DC's gives 10 * 300 / 48 = 62.5,
    // rounded to 63.
    POINT p{10, 10};
    dc.LPtoDP(&p);
    EXPECT_EQ(p, (POINT{63, 63}));
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 300);
    // setting the mapping on the output DC keeps the attribute DC in step
    dc.SetWindowOrg(10, 10);
    EXPECT_EQ(attrib.GetWindowOrg(), CPoint(10, 10));
}

} // namespace
