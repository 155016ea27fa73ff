/*
 * Pins down rectangle arithmetic under the half-open rule: left and top edges belong to a
 * rectangle, right and bottom do not. The other results follow from that. A rectangle with no
 * width or height, or with swapped edges, is empty: it contains no point, adds nothing to a union
 * and yields no intersection.
 */
#include "platform/CRect.h"

#include <gtest/gtest.h>

namespace {

struct PtCase {
    POINT p;
    bool inside;
};

TEST(CRect, PtInRectTakesLeftAndTopEdgesButNotRightAndBottom)
{
    const CRect r(10, 20, 30, 40);
    const PtCase cases[] = {
        {{10, 20}, true}, {{29, 39}, true},  {{30, 20}, false}, {{10, 40}, false},
        {{9, 25}, false}, {{15, 19}, false}, {{30, 40}, false}, {{20, 30}, true},
    };
    for (const PtCase& c : cases) {
        EXPECT_EQ(r.PtInRect(c.p), c.inside) << "(" << c.p.x << "," << c.p.y << ")";
        // The free function must agree with the method on every point.
        EXPECT_EQ(::PtInRect(r, c.p), c.inside);
    }
}

TEST(CRect, EmptyAndInvertedRectanglesContainNothing)
{
    EXPECT_FALSE(CRect(10, 10, 10, 20).PtInRect({10, 15}));
    // No x is both at least 30 and below 10, so even the middle point (20, 30) is outside until
    // the rectangle is normalised.
    EXPECT_FALSE(CRect(30, 40, 10, 20).PtInRect({20, 30}));
    EXPECT_TRUE(CRect(30, 40, 10, 20).IsRectEmpty());
    EXPECT_TRUE(CRect(0, 0, 5, 0).IsRectEmpty());
    EXPECT_FALSE(CRect(0, 0, 1, 1).IsRectEmpty());
}

TEST(CRect, NormalizeSwapsInvertedEdges)
{
    CRect r(30, 40, 10, 20);
    r.NormalizeRect();
    EXPECT_EQ(r, CRect(10, 20, 30, 40));
    // Only top and bottom are swapped here; the axes are handled separately, so left and right
    // must stay.
    CRect half(10, 40, 30, 20);
    half.NormalizeRect();
    EXPECT_EQ(half, CRect(10, 20, 30, 40));
}

TEST(CRect, InflateAndDeflateMoveEveryEdge)
{
    CRect r(10, 20, 30, 40);
    r.InflateRect(2, 3);
    EXPECT_EQ(r, CRect(8, 17, 32, 43));
    r.DeflateRect(2, 3);
    EXPECT_EQ(r, CRect(10, 20, 30, 40));
    // Left becomes 10 + 15 = 25 and right 30 - 15 = 15.
    r.InflateRect(-15, 0); // past its centre it turns inverted, hence empty
    EXPECT_TRUE(r.IsRectEmpty());
}

TEST(CRect, UnionIgnoresEmptyOperands)
{
    const CRect a(0, 0, 10, 10);
    const CRect b(5, -5, 20, 8);
    const CRect empty(100, 100, 100, 200);
    CRect r;
    EXPECT_TRUE(r.UnionRect(a, b));
    EXPECT_EQ(r, CRect(0, -5, 20, 10));
    EXPECT_TRUE(r.UnionRect(a, empty));
    EXPECT_EQ(r, a);
    EXPECT_TRUE(r.UnionRect(empty, b));
    EXPECT_EQ(r, b);
    // r starts out non-zero so that the null check shows a failed union clearing its target.
    r = CRect(1, 2, 3, 4);
    EXPECT_FALSE(r.UnionRect(empty, CRect(5, 5, 1, 1)));
    EXPECT_TRUE(r.IsRectNull());
}

TEST(CRect, IntersectIsEmptyWhenRectanglesOnlyTouch)
{
    CRect r;
    EXPECT_TRUE(r.IntersectRect(CRect(0, 0, 10, 10), CRect(5, 5, 20, 20)));
    EXPECT_EQ(r, CRect(5, 5, 10, 10));
    // sharing an edge is no overlap under the half-open rule
    EXPECT_FALSE(r.IntersectRect(CRect(0, 0, 10, 10), CRect(10, 0, 20, 10)));
    EXPECT_TRUE(r.IsRectNull());
    EXPECT_FALSE(r.IntersectRect(CRect(0, 0, 10, 10), CRect(3, 3, 3, 8)));
    EXPECT_TRUE(r.IsRectNull());
}

TEST(CRect, OperatorsCombineInPlace)
{
    CRect r(0, 0, 10, 10);
    r |= CRect(20, 20, 30, 30);
    EXPECT_EQ(r, CRect(0, 0, 30, 30));
    r &= CRect(5, 5, 40, 8);
    EXPECT_EQ(r, CRect(5, 5, 30, 8));
    EXPECT_EQ(r.Size(), CSize(25, 3));
    // Odd sizes round down: 11 / 2 gives 5 and 21 / 2 gives 10.
    EXPECT_EQ(CRect(0, 0, 11, 21).CenterPoint(), CPoint(5, 10));
}

} // namespace
