// The wrap-around scale's pieces on their own: the wrap of a position, the
// backup lines of a list of points, the backup range and pen, and where a
// header writes the range.
#include "plot/CurveWrap.h"
#include "plot/HeadBackup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

TEST(WrapLevel, ABandWidthPerWrapEitherWayAtMostTwo)
{
    struct Case {
        long long x;
        int level;
        int wrapped;
    };
    // a band from 10 to 110
    const Case cases[] = {
        {10, 0, 10},   {110, 0, 110},  {60, 0, 60},    {111, 1, 11},   {160, 1, 60},    {210, 1, 110},
        {211, 2, 11},  {310, 2, 110},  {311, 2, 110},  {5000, 2, 110}, {9, -1, 109},    {-40, -1, 60},
        {-90, -1, 10}, {-91, -2, 109}, {-190, -2, 10}, {-191, -2, 10}, {-5000, -2, 10},
    };
    for (const Case& c : cases) {
        const int level = WrapLevel(c.x, 10, 100);
        EXPECT_EQ(level, c.level) << c.x;
        EXPECT_EQ(WrappedX(c.x, level, 10, 100), c.wrapped) << c.x;
    }
    EXPECT_EQ(WrapLevel(500, 10, 0), 0) << "a band of no width wraps nothing";
}

struct Line {
    int level;
    std::vector<POINT> points;
};

// The sink the tracer writes to. It records each line with its level and checks the protocol:
// Begin, then points, then End, with no line begun inside another.
struct Collect {
    std::vector<Line> lines;
    bool open = false;
    void Begin(int level)
    {
        EXPECT_FALSE(open);
        open = true;
        lines.push_back({level, {}});
    }
    void Point(const POINT& p, int row)
    {
        // Fatal, so that a point outside a line returns before lines.back() is called on what may
        // be an empty list.
        ASSERT_TRUE(open);
        // The offset of 500 keeps row numbers distinct from point indices. It also holds for the
        // added edge points, which must carry the row whose y they have.
        EXPECT_EQ(row, p.y / 10 + 500) << "each point keeps its own row";
        lines.back().points.push_back(p);
    }
    void End()
    {
        EXPECT_TRUE(open);
        open = false;
    }
};

std::string Text(const std::vector<Line>& lines)
{
    std::string s;
    for (const Line& l : lines) {
        s += "[" + std::to_string(l.level) + ":";
        for (const POINT& p : l.points)
            s += " " + std::to_string(p.x) + "," + std::to_string(p.y);
        s += "]";
    }
    return s;
}

constexpr long long kGap = -1000000; // stands for a missing sample

TEST(BackupTracer, EachWrapIsALineRunningInFromTheEdge)
{
    struct Case {
        const char* what;
        std::vector<long long> xs; // one per row, y = 10 * row
        const char* lines;
    };
    // In the second case 160 wraps to 60 at y 10. The line starts at the left edge, 10, at the y
    // of the row before, and ends at that edge at the y of the row that is back on the band. A
    // wrap to the left enters from the right edge, 110, instead.
    const Case cases[] = {
        {"on the band: nothing", {10, 60, 110, 60}, ""},
        {"past the right edge and back", {60, 160, 170, 60}, "[1: 10,0 60,10 70,20 10,30]"},
        {"past the left edge and back", {60, -40, 60}, "[-1: 110,0 60,10 110,20]"},
        {"two wraps, each from its edge",
         {60, 160, 260, 160, 60},
         "[1: 10,0 60,10 110,20][2: 10,10 60,20 10,30][1: 110,20 60,30 10,40]"},
        {"beyond two wraps at the second's edge", {60, 900, 60}, "[2: 10,0 110,10 10,20]"},
        {"a jump across the band", {160, -40}, "[1: 60,0 10,10][-1: 110,0 60,10]"},
        {"off from the first row, to the last", {160, 170}, "[1: 60,0 70,10]"},
        {"a missing sample breaks it", {60, 160, kGap, 170, 60}, "[1: 10,0 60,10][1: 70,30 10,40]"},
        {"a lone wrapped sample between gaps", {kGap, 160, kGap}, "[1: 60,10]"},
    };
    for (const Case& c : cases) {
        Collect sink;
        BackupTracer<Collect> tracer(10, 100, sink);
        int y = 0;
        for (long long x : c.xs) {
            // A gap is passed on without a position, but y still moves on, so the sample after it
            // keeps its own row: the 170 in the fourth row is drawn at y 30.
            if (x == kGap)
                tracer.Gap();
            else
                tracer.Add(POINT{static_cast<LONG>(x), y}, y / 10 + 500);
            y += 10;
        }
        // Closes a line that is still open at the last row, as with 160, 170; without it End would
        // be missing.
        tracer.Finish();
        EXPECT_FALSE(sink.open) << c.what;
        EXPECT_EQ(Text(sink.lines), c.lines) << c.what;
    }
}

TEST(BackupRange, OneWrapPastTheEdgeTheDataLeaves)
{
    struct Case {
        double left, right;
        bool log;
        int side;
        double from, to;
    };
    // The side is 1 for past the right edge and -1 for past the left. A linear range moves by its
    // signed width: 140 ... 40 has -100, so to the left it is 240 ... 140. A logarithmic one moves
    // by its ratio: 2000 / 0.2 is 10000, and 2000 * 10000 = 2e7.
    const Case cases[] = {
        {0, 150, false, 1, 150, 300},        // gamma ray above 150
        {6, 16, false, -1, -4, 6},           // a caliper below 6
        {1.95, 2.95, false, -1, 0.95, 1.95}, // a far density below 1.95
        {140, 40, false, -1, 240, 140},      // a reversed sonic above 140
        {140, 40, false, 1, 40, -60},        // and below 40
        {0.2, 2000, true, 1, 2000, 2e7},     // four decades on
        {0.2, 2000, true, -1, 2e-5, 0.2},    // and back
    };
    for (const Case& c : cases) {
        const BackupRange r = BackupRangeOf(c.left, c.right, c.log, c.side);
        // The tolerance is relative, as the ends run from 2e-5 to 2e7. An expected end of 0 would
        // demand an exact match.
        EXPECT_NEAR(r.left, c.from, std::abs(c.from) * 1e-9) << c.left << " " << c.right << " " << c.side;
        EXPECT_NEAR(r.right, c.to, std::abs(c.to) * 1e-9) << c.left << " " << c.right << " " << c.side;
    }
    // A negative zero must not be written as "-0".
    EXPECT_EQ(BackupNumber(-0.0), "0");
    EXPECT_EQ(BackupNumber(2e7), "2e+07");
    EXPECT_EQ(BackupNumber(0.95), "0.95");
}

TEST(BackupPen, TheCurvesColourDashedAndAStepThinner)
{
    struct Case {
        SPen pen;
        SPen backup;
    };
    // A solid or dotted curve gets a dashed backup, and a dashed one a dotted backup, so the two
    // differ in style. The width drops by one but 1 stays 1, and 0 stays 0.
    const Case cases[] = {
        {{PS_SOLID, 2, RGB(0, 128, 0)}, {PS_DASH, 1, RGB(0, 128, 0)}},
        {{PS_SOLID, 1, RGB(255, 0, 0)}, {PS_DASH, 1, RGB(255, 0, 0)}},
        {{PS_DASH, 3, RGB(0, 0, 255)}, {PS_DOT, 2, RGB(0, 0, 255)}},
        {{PS_DOT, 0, RGB(1, 2, 3)}, {PS_DASH, 0, RGB(1, 2, 3)}},
    };
    for (const Case& c : cases) {
        const SPen b = BackupPen(c.pen);
        EXPECT_EQ(b.style, c.backup.style);
        EXPECT_EQ(b.width, c.backup.width);
        EXPECT_EQ(b.color, c.backup.color);
    }
}

TEST(HeadBackup, AFreeLineThenTheTitlesLineThenNowhere)
{
    HeadBackupRoom room;
    room.head = CRect(10, 30, 110, 90);
    room.titleTop = 33;
    room.titleBottom = 43;
    room.titleLeft = 50;
    room.titleRight = 70;
    room.lowerTop = 75;
    const CSize num(18, 10);

    // The numbers are 10 high and sit one unit above the scale line: 75 - 1 - 10 = 64. They keep 2
    // in from the header's sides, at 12 and 108.
    HeadBackupPlace p = PlaceHeadBackup(room, num, num);
    ASSERT_TRUE(p.drawn);
    EXPECT_TRUE(p.ownLine);
    EXPECT_EQ(p.left, CPoint(12, 64)) << "just above the scale line";
    EXPECT_EQ(p.right, CPoint(108, 64));

    // Only 50 - 43 = 7 units are left under the title, too few for a number 10 high. Beside the
    // title there is room: the left number ends at 12 + 18 = 30, before 50, and the right one
    // starts at 108 - 18 = 90, after 70.
    room.lowerTop = 50; // a header of two lines
    p = PlaceHeadBackup(room, num, num);
    ASSERT_TRUE(p.drawn);
    EXPECT_FALSE(p.ownLine);
    EXPECT_EQ(p.left, CPoint(12, 33)) << "beside the title";
    EXPECT_EQ(p.right, CPoint(108, 33));

    room.titleLeft = 30; // a title too wide to leave room beside it
    EXPECT_FALSE(PlaceHeadBackup(room, num, num).drawn);
    // The title is put back first, so that only the scale line can be the cause: a number from 33
    // to 43 would cross it at 40.
    room.titleLeft = 50;
    room.lowerTop = 40; // the scale line reaches up beside the title
    EXPECT_FALSE(PlaceHeadBackup(room, num, num).drawn);
    room.lowerTop = 75;
    // 60 + 40 takes up all 100 units of the header and leaves nothing for the margins. In the
    // check after it, a number of no width means there is nothing to write.
    EXPECT_FALSE(PlaceHeadBackup(room, CSize(60, 10), CSize(40, 10)).drawn) << "wider than the header";
    EXPECT_FALSE(PlaceHeadBackup(room, CSize(0, 10), num).drawn);
}

} // namespace
