// The depth track: its title, and its scale of ticks and numbers, checked
// primitive by primitive on the recording backend.
#include "PlotFixture.h"

#include "host/welllog/CWellLog.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace {

/// A depth track whose client runs from y 100 down, 60 wide, so that with
/// the manager's scale a depth d lies at y = 100 + 2 (d - start). The log
/// has a row every 5 from 1000 to 1020, its time twice its depth plus a half.
class DepthTrack : public PlotTest {
protected:
    void SetUp() override
    {
        track = AddTrack(60);
        depth = static_cast<CxLogDepth*>(AddCurve(track, "DEPT", 99, CxLogDepth::classCxLogDepth));
        depth->m_pMgr = &mgr;
        depth->m_rcHead = CRect(0, 0, 60, 99);
        SetWindow(1000, 1030);
        SetRows({1000, 1005, 1010, 1015, 1020});
        mgr.Attach(&log);
    }
    void SetWindow(float start, float end)
    {
        mgr.m_fStartPlotDepth = start;
        mgr.m_fEndPlotDepth = end;
        depth->m_rcClient = CRect(0, 100, 60, 100 + mgr.DepthToH(end) - mgr.DepthToH(start));
    }
    void SetRows(std::initializer_list<float> depths, float nullTimeAt = -1)
    {
        WellLogData data;
        for (float d : depths) {
            data.table.insert(data.table.end(), {d == nullTimeAt ? LOG_NULL_VALUE : 2 * d + 0.5f, d, 0.0f});
            ++data.rowCount;
        }
        log.SetTable(std::move(data));
    }
    int Y(float v) const { return 100 + mgr.DepthToH(v) - mgr.DepthToH(mgr.m_fStartPlotDepth); }

    /// What one tick draws, in the order the depth track draws it.
    static std::string Tick(int width, int x0, int x1, int y)
    {
        return "line w=" + std::to_string(width) + " c=000000: " + std::to_string(x0) + "," +
               std::to_string(y) + " " + std::to_string(x1) + "," + std::to_string(y);
    }
    static std::vector<std::string> EdgeTicks(int width, int len, int y)
    {
        return {Tick(width, 0, len, y), Tick(width, 60, 60 - len, y)};
    }
    static std::string Text(const std::string& t, int x, int y)
    {
        return "text \"" + t + "\" at " + std::to_string(x) + "," + std::to_string(y) + " center";
    }
    /// Minor ticks of 3 at both edges for every step of 5 from first to last.
    std::vector<std::string> EdgeMinors(float first, float last) const
    {
        std::vector<std::string> out;
        for (float v = first; v <= last; v += 5)
            for (const std::string& s : EdgeTicks(0, 3, Y(v)))
                out.push_back(s);
        return out;
    }
    static void Append(std::vector<std::string>& to, const std::vector<std::string>& more)
    {
        to.insert(to.end(), more.begin(), more.end());
    }
    std::vector<std::string> Labels() const
    {
        std::vector<std::string> out;
        for (const DCRecord& r : OfKind(Drawn(), DCRecord::Kind::Text))
            out.push_back(r.text);
        return out;
    }

    CWellLog log;
    CxLogTrack* track = nullptr;
    CxLogDepth* depth = nullptr;
    const std::string fill = "fill FFFFFF: 0,100 60,160";
};

// ---- the scale ----

TEST_F(DepthTrack, DefaultsDrawMinorTicksEveryFiveAndNumberedTicksEveryTen)
{
    depth->DrawClient(&dc);
    std::vector<std::string> expected = {fill};
    Append(expected, EdgeMinors(1000, 1030));
    // the first and last numbers move inside the client, off their ticks
    for (auto [v, y] : {std::pair{1000, 110}, {1010, Y(1010) + 5}, {1020, Y(1020) + 5}, {1030, 160}}) {
        Append(expected, EdgeTicks(2, 4, Y(v)));
        expected.push_back(Text(std::to_string(v), 30, y));
    }
    EXPECT_EQ(Briefs(), expected) << Listing();
}

TEST_F(DepthTrack, TheManagersDefaultWindowIsNumberedFromFirstToLast)
{
    SetWindow(1000, 1500);
    depth->DrawClient(&dc);
    std::vector<std::string> numbers;
    for (int v = 1000; v <= 1500; v += 10)
        numbers.push_back(std::to_string(v));
    EXPECT_EQ(Labels(), numbers);
    EXPECT_EQ(OfKind(Drawn(), DCRecord::Kind::Polyline).size(), 2u * 101 + 2u * 51);
}

TEST_F(DepthTrack, ClipsToTheClientAndRestoresTheDC)
{
    CPen* pen = dc.GetCurrentPen();
    const UINT align = dc.GetTextAlign();
    depth->DrawClient(&dc);
    std::vector<DCRecord> clips;
    for (const DCRecord& r : rec->Records())
        if (r.kind == DCRecord::Kind::Clip) clips.push_back(r);
    ASSERT_EQ(clips.size(), 2u) << Listing();
    EXPECT_TRUE(clips[0].hasClip);
    EXPECT_EQ(clips[0].rect, CRect(0, 100, 60, 160));
    EXPECT_FALSE(clips[1].hasClip) << "the caller's clip, none, is put back";
    EXPECT_EQ(dc.GetCurrentPen(), pen);
    EXPECT_EQ(dc.GetTextAlign(), align);
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(OfKind(Drawn(), DCRecord::Kind::Text).at(0).attrs.bkMode, TRANSPARENT);
}

TEST_F(DepthTrack, AStartOffTheStepsBeginsEachKindAtItsNextMultiple)
{
    SetWindow(1003, 1021);
    depth->DrawClient(&dc);
    std::vector<std::string> expected = {"fill FFFFFF: 0,100 60,136"};
    Append(expected, EdgeMinors(1005, 1020));
    for (auto [v, y] : {std::pair{1010, Y(1010) + 5}, {1020, 136}}) {
        Append(expected, EdgeTicks(2, 4, Y(v)));
        expected.push_back(Text(std::to_string(v), 30, y));
    }
    EXPECT_EQ(Briefs(), expected) << Listing();
}

TEST_F(DepthTrack, BothScalersShowTheOtherAxisInEachOfTheThreePlacements)
{
    depth->m_bTime = true;
    SetWindow(1000, 1010);

    depth->m_nTextLoc = 1;
    depth->DrawClient(&dc);
    std::vector<std::string> centre = {"fill FFFFFF: 0,100 60,120"};
    Append(centre, EdgeMinors(1000, 1010));
    // a window of two ticks: each number kept inside it, the first below
    // its tick and the last above
    for (auto [v, t, y] : {std::tuple{1000, "2000.5", 110}, {1010, "2020.5", 120}}) {
        Append(centre, EdgeTicks(2, 4, Y(v)));
        centre.push_back(Text(std::to_string(v) + "-" + t, 30, y));
    }
    EXPECT_EQ(Briefs(), centre) << Listing();

    rec->Clear();
    depth->m_nTextLoc = 2;
    depth->DrawClient(&dc);
    std::vector<std::string> columns = {"fill FFFFFF: 0,100 60,120", "line w=0 c=000000: 30,100 30,120"};
    for (int v : {1000, 1005, 1010})
        Append(columns, {Tick(0, 30, 33, Y(v)), Tick(0, 30, 27, Y(v))});
    for (auto [v, t, y] : {std::tuple{1000, "2000.5", 110}, {1010, "2020.5", 120}}) {
        Append(columns, {Tick(2, 30, 34, Y(v)), Tick(2, 30, 26, Y(v))});
        columns.push_back(Text(std::to_string(v), 15, y));
        columns.push_back(Text(t, 45, y));
    }
    EXPECT_EQ(Briefs(), columns) << Listing();

    rec->Clear();
    depth->m_nTextLoc = 3;
    depth->DrawClient(&dc);
    std::vector<std::string> stacked = {"fill FFFFFF: 0,100 60,120"};
    Append(stacked, EdgeMinors(1000, 1010));
    // each pair, two numbers high, fills the window of 20 units
    for (auto [v, t] : {std::pair{1000, "2000.5"}, {1010, "2020.5"}}) {
        Append(stacked, EdgeTicks(2, 4, Y(v)));
        stacked.push_back(Text(std::to_string(v), 30, 120));
        stacked.push_back(Text(t, 30, 110));
    }
    EXPECT_EQ(Briefs(), stacked) << Listing();

    rec->Clear();
    depth->m_nTextLoc = 4;
    depth->DrawClient(&dc);
    EXPECT_EQ(Briefs(), (std::vector<std::string>{"fill FFFFFF: 0,100 60,120"})) << Listing();
}

// A tick beyond the log has no second value. It used to switch the other
// axis' scaler off, which the plot then saved: the settings must survive.
TEST_F(DepthTrack, ATickOutsideTheLogShowsItsOwnValueAndLeavesTheScalersAsSet)
{
    depth->m_bTime = true;
    struct Case {
        signed char loc;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {1, {"1000-2000.5", "1010-2020.5", "1020-2040.5", "1030"}},
        {2, {"1000", "2000.5", "1010", "2020.5", "1020", "2040.5", "1030"}},
        {3, {"1000", "2000.5", "1010", "2020.5", "1020", "2040.5", "1030"}},
    };
    for (const Case& c : cases) {
        depth->m_nTextLoc = c.loc;
        for (int paint = 0; paint < 2; ++paint) {
            rec->Clear();
            depth->DrawClient(&dc);
            EXPECT_EQ(Labels(), c.labels) << "placement " << int(c.loc) << " paint " << paint;
            EXPECT_TRUE(depth->m_bDepth);
            EXPECT_TRUE(depth->m_bTime);
        }
    }
    // the outside tick keeps the ticks of its placement
    const auto lines = OfKind(Drawn(), DCRecord::Kind::Polyline);
    EXPECT_EQ(Brief(lines.back()), Tick(2, 60, 56, Y(1030)));
}

TEST_F(DepthTrack, WithOnlyTheOtherScalerOnATickOutsideTheLogHasItsMarkButNoNumber)
{
    depth->m_bDepth = false;
    depth->m_bTime = true;
    depth->DrawClient(&dc);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"1000", "1010", "1020"}));
    const auto lines = OfKind(Drawn(), DCRecord::Kind::Polyline);
    EXPECT_EQ(Brief(lines.back()), Tick(2, 60, 56, Y(1030))) << Listing();
    EXPECT_FALSE(depth->m_bDepth);
    EXPECT_TRUE(depth->m_bTime);
}

TEST_F(DepthTrack, AMissingSecondValueShowsTheTicksOwnValueOnly)
{
    SetRows({1000, 1005, 1010, 1015, 1020, 1025, 1030}, 1010);
    depth->m_bTime = true;
    const std::vector<std::vector<std::string>> byPlacement = {
        {"1000-2000.5", "1010", "1020-2040.5", "1030-2060.5"},
        {"1000", "2000.5", "1010", "1020", "2040.5", "1030", "2060.5"},
    };
    for (signed char loc : {1, 2}) {
        rec->Clear();
        depth->m_nTextLoc = loc;
        depth->DrawClient(&dc);
        EXPECT_EQ(Labels(), byPlacement[static_cast<size_t>(loc - 1)]) << int(loc);
    }
}

TEST_F(DepthTrack, DrawnByTimeTheTicksAreTimesAndTheSecondValueIsTheDepth)
{
    mgr.SetDrawByDepth(false, "TIME");
    EXPECT_FALSE(depth->m_bDepth);
    EXPECT_TRUE(depth->m_bTime);
    SetRows({1000, 1005, 1010});
    SetWindow(2000, 2021);
    depth->m_bDepth = true;
    depth->m_nTextLoc = 1;
    depth->DrawClient(&dc);
    // 2000 lies above the first row, at 2000.5; 2010 is nearest the row at
    // 2010.5, whose depth is 1005
    EXPECT_EQ(Labels(), (std::vector<std::string>{"2000", "2010-1005.0", "2020-1010.0"}));
}

// A time of day is kept as seconds from midnight and labelled as the clock
// reads, the ticks' own values drawn by time and the second values drawn by
// depth; past midnight the clock goes round.
TEST_F(DepthTrack, ATimeOfDayIsLabelledAsTheClockReads)
{
    WellLogData data;
    data.header.indexIsTime = true;
    data.header.timeIsClock = true;
    for (float t : {86390.0f, 86400.0f, 86410.0f, 86420.0f}) {
        data.table.insert(data.table.end(), {t, (t - 86390) / 10 + 1000, 0.0f});
        ++data.rowCount;
    }
    log.SetTable(std::move(data));
    mgr.SetDrawByDepth(false, "TIME");
    SetWindow(86390, 86420);
    depth->m_bDepth = true;
    depth->m_nTextLoc = 1;
    depth->DrawClient(&dc);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"23:59:50-1000.0", "00:00:00-1001.0", "00:00:10-1002.0",
                                                  "00:00:20-1003.0"}));

    mgr.SetDrawByDepth(true, "DEPTH");
    SetWindow(1000, 1003);
    mgr.m_fGrid3 = 1;
    mgr.m_fGrid2 = 1;
    depth->m_bTime = true;
    depth->m_nTextLoc = 2;
    rec->Clear();
    depth->DrawClient(&dc);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"1000", "23:59:50", "1001", "00:00:00", "1002", "00:00:10",
                                                  "1003", "00:00:20"}));
}

TEST_F(DepthTrack, BothScalersOffFillOnlyAndWithoutALogNothingIsDrawn)
{
    depth->m_bDepth = false;
    depth->DrawClient(&dc);
    EXPECT_EQ(Briefs(), (std::vector<std::string>{fill})) << Listing();

    rec->Clear();
    mgr.Attach(static_cast<CWellLog*>(nullptr));
    depth->m_bDepth = true;
    depth->DrawClient(&dc);
    EXPECT_TRUE(rec->Records().empty()) << Listing();

    mgr.Attach(&log);
    dc.IntersectClipRect(0, 0, 60, 99);
    rec->Clear();
    depth->DrawClient(&dc);
    EXPECT_TRUE(rec->Records().empty()) << "client out of view\n" << Listing();
}

TEST_F(DepthTrack, TicksFarOutsideTheVisibleRowsAreNotDrawn)
{
    SetWindow(1000, 1500);
    dc.IntersectClipRect(0, 600, 60, 620);
    depth->DrawClient(&dc);
    const std::vector<std::string> labels = Labels();
    for (const char* seen : {"1250", "1260"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), seen), labels.end()) << seen;
    for (const char* far : {"1000", "1500"})
        EXPECT_EQ(std::find(labels.begin(), labels.end(), far), labels.end()) << far;

    // a huge scale font widens how far a label may reach, not a minor tick:
    // those are drawn over the visible rows and a few pixels round them
    depth->m_lfScale.lfHeight = 100000;
    rec->Clear();
    depth->DrawClient(&dc);
    size_t ticks = 0;
    for (const DCRecord& r : OfKind(Drawn(), DCRecord::Kind::Polyline))
        if (r.points.size() == 2 && r.points[0].y == r.points[1].y &&
            std::abs(r.points[1].x - r.points[0].x) == 3)
            ++ticks;
    EXPECT_GT(ticks, 0u) << Listing();
    EXPECT_LE(ticks, 2u * (20 + 2 * 8)) << "two ticks a row at most, over the clip and its margin";
}

// Far down a long window the walk jumps over the millions of ticks above
// the visible rows: those drawn are where walking to them puts them.
TEST_F(DepthTrack, FarDownALongWindowTheTicksAreWhereTheirDepthsAre)
{
    SetWindow(1000, 2e7f);
    const int origin = 29999900; // the clip is shown from device row 100
    dc.SetWindowOrg(0, origin);
    dc.IntersectClipRect(0, 30000000, 60, 30000040); // depths 15000950 to 15000970
    depth->DrawClient(&dc);
    std::vector<int> minors;
    for (const DCRecord& r : OfKind(Drawn(), DCRecord::Kind::Polyline))
        if (r.points.size() == 2 && r.points[0].x == 0 && r.points[1].x == 3)
            minors.push_back(r.points[0].y + origin);
    EXPECT_EQ(minors, (std::vector<int>{Y(15000950), Y(15000955), Y(15000960), Y(15000965), Y(15000970)}))
        << Listing();
    EXPECT_NE(Labels(), std::vector<std::string>{}) << Listing();
}

// A damaged file's scale font of a billion units brings every label of a
// long window within reach of the visible rows; labels are looked for only
// a few pages of rows round them.
TEST_F(DepthTrack, AScaleFontOfABillionUnitsLabelsOnlyTheRowsNearTheClip)
{
    SetWindow(1000, 1e7f); // a label every 20 units over 2e7 units
    dc.IntersectClipRect(0, 600, 60, 620);
    depth->m_lfScale.lfHeight = 1000000000;
    depth->DrawClient(&dc);
    const std::vector<std::string> labels = Labels();
    EXPECT_NE(std::find(labels.begin(), labels.end(), "1250"), labels.end());
    EXPECT_LT(labels.size(), 1000u) << "of the window's million";
}

// A scale that puts every depth on one row leaves nowhere to place ticks:
// none is drawn, where every step of the window once went onto that row.
TEST_F(DepthTrack, AScaleThatPutsEveryDepthOnOneRowDrawsNoTicks)
{
    SetWindow(1000, 1030);
    mgr.m_fGrid2 = 0.001f;
    for (float scale : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
        mgr.m_fScale = scale;
        rec->Clear();
        depth->DrawClient(&dc);
        EXPECT_TRUE(OfKind(Drawn(), DCRecord::Kind::Polyline).empty()) << scale << "\n" << Listing();
    }
}

// A client whose top lies near the bottom of the int range brings the
// heights pinned past its end onto the visible rows: no tick is drawn there,
// where once every further step of the window put one on that row.
TEST_F(DepthTrack, DepthsPastTheIntRangeDrawNoTicks)
{
    mgr.m_fStartPlotDepth = 0;
    mgr.m_fEndPlotDepth = 1e6f;
    mgr.m_fScale = 1e-3f; // a million units a depth unit
    mgr.m_fGrid2 = 1;
    mgr.m_fGrid3 = 10;
    depth->m_rcClient = CRect(0, std::numeric_limits<int>::min() + 70, 60, 140);
    depth->DrawClient(&dc);
    EXPECT_TRUE(OfKind(Drawn(), DCRecord::Kind::Polyline).empty()) << Listing();
}

TEST_F(DepthTrack, ATurnedScaleFontCentresItsNumbersAcrossTheTrack)
{
    SetWindow(1000, 1020);
    struct Case {
        int escapement;
        int x;
        int dy;
        UINT align;
    };
    for (const Case c : {Case{900, 35, 0, TA_CENTER | TA_BOTTOM},
                         {-900, 35, 0, TA_CENTER},
                         {0, 30, 5, TA_CENTER | TA_BOTTOM}}) {
        rec->Clear();
        depth->m_lfScale.lfEscapement = c.escapement;
        depth->DrawClient(&dc);
        const auto texts = OfKind(Drawn(), DCRecord::Kind::Text);
        ASSERT_EQ(texts.size(), 3u) << Listing();
        EXPECT_EQ(texts[1].ref.x, c.x) << c.escapement;
        EXPECT_EQ(texts[1].ref.y, Y(1010) + c.dy) << c.escapement;
        EXPECT_EQ(texts[1].align, c.align) << c.escapement;
    }
}

// Every number lies within the client, whatever its placement and turn: the
// first and last ones once sat half over the header band and the margin.
// The recording measures a code point 0.6 of the font's height wide and a
// line as high as the font.
TEST_F(DepthTrack, EveryNumberLiesInsideTheClient)
{
    SetWindow(1000, 1030);
    depth->m_bTime = true;
    struct Case {
        bool depthOn;
        signed char loc;
        int escapement;
    };
    const Case cases[] = {{false, 1, 0}, {true, 1, 0},     {true, 2, 0},
                          {true, 3, 0},  {false, 1, -900}, {false, 1, 900}};
    for (const Case& c : cases) {
        depth->m_bDepth = c.depthOn;
        depth->m_nTextLoc = c.loc;
        depth->m_lfScale.lfEscapement = c.escapement;
        rec->Clear();
        depth->DrawClient(&dc);
        const auto texts = OfKind(Drawn(), DCRecord::Kind::Text);
        ASSERT_FALSE(texts.empty()) << Listing();
        for (const DCRecord& t : texts) {
            const double height = std::fabs(t.font.height);
            const double along = 0.6 * height * static_cast<double>(t.text.size());
            double top = t.ref.y - height; // level, bottom-aligned
            double bottom = t.ref.y;
            if (c.escapement != 0) {
                top = t.ref.y - along / 2;
                bottom = t.ref.y + along / 2;
            }
            EXPECT_GE(top, 100) << t.text << " placement " << int(c.loc) << " turn " << c.escapement;
            EXPECT_LE(bottom, 160) << t.text << " placement " << int(c.loc) << " turn " << c.escapement;
        }
    }
}

// A page of a print ends where its paper does, often on a numbered tick: a
// number whose tick is on the sheet keeps inside it, where a strip of a
// window being painted leaves it as it is, whole across the strips.
TEST_F(DepthTrack, OnASheetTheNumbersAtItsEdgesKeepInsideIt)
{
    SetWindow(1000, 1030);
    const int top = Y(1010);
    const int bottom = Y(1020);
    for (bool sheet : {false, true}) {
        rec->Clear();
        const int saved = dc.SaveDC();
        CRect page(0, top, 60, bottom);
        dc.IntersectClipRect(&page);
        dc.SetSheetEdges(sheet);
        depth->DrawClient(&dc);
        dc.SetSheetEdges(false);
        dc.RestoreDC(saved);
        std::vector<std::string> edge;
        for (const DCRecord& t : OfKind(Drawn(), DCRecord::Kind::Text)) {
            if (t.text != "1010" && t.text != "1020") continue;
            const double height = std::fabs(t.font.height);
            const bool inside = t.ref.y - height >= top && t.ref.y <= bottom;
            EXPECT_EQ(inside, sheet) << t.text << (sheet ? " on a sheet" : " in a strip") << "\n"
                                     << Listing();
            edge.push_back(t.text);
        }
        EXPECT_EQ(edge, (std::vector<std::string>{"1010", "1020"})) << Listing();
    }
}

// A number wider than its column is set smaller, clear of the ticks and the
// frame: in two columns of a narrow track the time ran into both.
TEST_F(DepthTrack, ANumberWiderThanItsColumnIsSetSmaller)
{
    depth->m_bTime = true;
    depth->m_lfScale.lfHeight = -10;
    struct Case {
        signed char loc;
        int room; ///< the column's width less five units each side
    };
    for (const Case c : {Case{1, 50}, {2, 20}}) {
        depth->m_nTextLoc = c.loc;
        rec->Clear();
        depth->DrawClient(&dc);
        const auto texts = OfKind(Drawn(), DCRecord::Kind::Text);
        ASSERT_FALSE(texts.empty()) << Listing();
        bool smaller = false;
        for (const DCRecord& t : texts) {
            const double width = 0.6 * std::fabs(t.font.height) * static_cast<double>(t.text.size());
            EXPECT_LE(width, c.room) << t.text << " placement " << int(c.loc);
            smaller = smaller || std::fabs(t.font.height) < 10;
        }
        EXPECT_TRUE(smaller) << "placement " << int(c.loc) << " has numbers too wide at full size";
    }
}

TEST_F(DepthTrack, StepsThatAreNoneOrTooFineDrawNoTicksOfThatKindAndEnd)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float minor;
        float major;
        size_t lines;
        size_t labels;
    };
    const Case cases[] = {
        {0.0f, 10.0f, 8, 4}, {-5.0f, 10.0f, 8, 4}, {5.0f, 0.0f, 14, 0},
        {nan, -1.0f, 0, 0},  {1e-4f, 10.0f, 8, 4}, {5.0f, 1e-6f, 14, 0},
    };
    for (const Case& c : cases) {
        rec->Clear();
        mgr.m_fGrid2 = c.minor;
        mgr.m_fGrid3 = c.major;
        depth->DrawClient(&dc);
        EXPECT_EQ(OfKind(Drawn(), DCRecord::Kind::Polyline).size(), c.lines) << c.minor << " " << c.major;
        EXPECT_EQ(Labels().size(), c.labels) << c.minor << " " << c.major;
    }
}

TEST_F(DepthTrack, AWindowWhereTheStepNoLongerAddsUpEnds)
{
    // at 1e9 a float moves by 64: adding 5 or 10 leaves it where it is
    SetWindow(1e9f, 1e9f + 128);
    depth->DrawClient(&dc);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"1e+09"})) << Listing();
    EXPECT_EQ(OfKind(Drawn(), DCRecord::Kind::Polyline).size(), 4u);
}

// ---- the title ----

TEST_F(DepthTrack, TheTitleIsCentredInTheHeadTurnedOrLevel)
{
    struct Case {
        int escapement;
        int x;
        int y;
        UINT align;
    };
    // the head is 60 x 99 and "HHHH" is 10 high in the title font
    const Case cases[] = {
        {-900, 35, 49, TA_CENTER},
        {900, 35, 49, TA_CENTER | TA_BOTTOM},
        {0, 30, 54, TA_CENTER | TA_BOTTOM},
    };
    for (const Case& c : cases) {
        rec->Clear();
        depth->m_lfHead.lfEscapement = c.escapement;
        depth->DrawHead(&dc);
        ASSERT_EQ(Drawn().size(), 1u) << Listing();
        const DCRecord t = Drawn()[0];
        EXPECT_EQ(t.text, "DEPTH");
        EXPECT_EQ(t.ref.x, c.x) << c.escapement;
        EXPECT_EQ(t.ref.y, c.y) << c.escapement;
        EXPECT_EQ(t.align, c.align) << c.escapement;
        EXPECT_EQ(t.font.escapement, c.escapement);
    }
}

TEST_F(DepthTrack, TheDefaultTitleReadsDownwardsInTheTitleColour)
{
    depth->m_clrHead = RGB(200, 0, 0);
    depth->DrawHead(&dc);
    ASSERT_EQ(Drawn().size(), 1u) << Listing();
    EXPECT_EQ(Drawn()[0].font.escapement, -900);
    EXPECT_EQ(Drawn()[0].attrs.textColor, RGB(200, 0, 0));
}

// The title stays inside its band. A depth track added to a track with
// curves gets one row of the track's header, lower than the turned title is
// A curve added to the track of a depth track was drawn over the numbers.
// The track now draws its depth tracks after its curves; a depth track among
// curves lays no white ground over them, and each number has a white ground
// of its own. A depth track alone in its track is drawn as before.
TEST_F(DepthTrack, AmongCurvesTheNumbersAreDrawnLastOnAGroundOfTheirOwn)
{
    track->m_pMgr = &mgr;
    track->m_rcClient = depth->m_rcClient;
    track->m_bDrawGrid = false;
    track->m_bDrawBound = false;
    depth->m_pTrack = track;
    track->DrawClient(&dc);
    const auto alone = Drawn();
    ASSERT_FALSE(alone.empty());
    EXPECT_EQ(Brief(alone.front()), fill) << "alone, the depth track lays its ground";
    EXPECT_EQ(OfKind(alone, DCRecord::Kind::Text).at(0).attrs.bkMode, TRANSPARENT);

    ProbeCurve* curve = AddProbe(track, "GR", 10);
    curve->mark = true;
    curve->m_pTrack = track;
    curve->m_rcClient = CRect(7, 100, 60, 160); // its mark: a dot at 7,100
    rec->Clear();
    track->DrawClient(&dc);
    const auto drawn = Drawn();
    ASSERT_FALSE(drawn.empty()) << Listing();
    EXPECT_EQ(Brief(drawn.front()), "line w=0 c=000000: 7,100 7,100") << "the curve first\n" << Listing();
    for (const DCRecord& r : drawn)
        EXPECT_NE(r.kind, DCRecord::Kind::FillRect) << "no ground over the curve\n" << Listing();
    const auto texts = OfKind(drawn, DCRecord::Kind::Text);
    ASSERT_FALSE(texts.empty());
    for (const DCRecord& t : texts) {
        EXPECT_EQ(t.attrs.bkMode, OPAQUE) << t.text;
        EXPECT_EQ(t.attrs.bkColor, 0xFFFFFFu) << t.text;
    }
}

// long: it is set level there, and smaller when the band is narrower still.
TEST_F(DepthTrack, TheTitleFitsItsBand)
{
    depth->m_lfHead.lfHeight = -10; // "DEPTH" is 30 units along its baseline
    struct Case {
        CRect head;
        int escapement; ///< as drawn
        bool fullSize;  ///< in the title's own font
    };
    const Case cases[] = {
        {CRect(0, 0, 60, 99), -900, true}, // the whole header: turned, as set
        {CRect(0, 0, 60, 30), 0, true},    // one row: level
        {CRect(0, 0, 20, 30), 0, false},   // one row of a narrow track: level and smaller
    };
    for (const Case& c : cases) {
        depth->m_rcHead = c.head;
        rec->Clear();
        depth->DrawHead(&dc);
        ASSERT_EQ(Drawn().size(), 1u) << Listing();
        const DCRecord t = Drawn()[0];
        EXPECT_EQ(t.font.escapement, c.escapement) << c.head.Height();
        EXPECT_EQ(std::fabs(t.font.height) == 10, c.fullSize) << c.head.Width();
        const double along = 0.6 * std::fabs(t.font.height) * 5;
        const double across = std::fabs(t.font.height);
        const double width = c.escapement == 0 ? along : across;
        const double height = c.escapement == 0 ? across : along;
        EXPECT_LE(width, c.head.Width()) << c.head.Width() << "x" << c.head.Height();
        EXPECT_LE(height, c.head.Height()) << c.head.Width() << "x" << c.head.Height();
    }
}

TEST_F(DepthTrack, AnEmptyTitleOrAHeadOutOfViewDrawsNothing)
{
    depth->m_strAlias = "";
    depth->DrawHead(&dc);
    depth->m_strAlias = "DEPTH";
    dc.IntersectClipRect(0, 100, 60, 200);
    depth->DrawHead(&dc);
    EXPECT_TRUE(Drawn().empty()) << Listing();
}

} // namespace
