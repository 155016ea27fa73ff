// The curve's head band, its line and the partner of its fill, checked on
// the recording backend.
#include "CxLogCurveFixture.h"

#include <cstdlib>

namespace {

// ---- head band ----

class CurveHead : public CurveTest {
protected:
    void SetUp() override
    {
        CurveTest::SetUp();
        Load({"GR"}, EveryMetre({1, 2}));
        ASSERT_EQ(gr->m_rcHead, CRect(10, 30, 110, 50));
    }
    std::vector<DCRecord> Texts() const { return OfKind(Drawn(), DCRecord::Kind::Text); }
};

TEST_F(CurveHead, PenSampleThenScaleEndsThenTitleAtTheirPlaces)
{
    gr->m_fLeft = 0.45f;
    gr->m_fRight = -0.15f;
    gr->m_pen = SPen{PS_DASH, 1, RGB(0, 0, 255)};
    gr->m_clrScale = RGB(255, 0, 0);
    gr->m_clrHead = RGB(0, 128, 0);
    gr->m_lfHead.lfHeight = 12;
    gr->DrawHead(&dc);

    const std::vector<std::string> expected = {
        "line w=1 c=FF0000 style=1: 13,47 107,47",
        "text \"0.45\" at 12,45",
        "text \"-0.15\" at 108,45",
        "text \"GR\" at 60,33 center",
    };
    ASSERT_EQ(Briefs(), expected) << Listing();
    const std::vector<DCRecord> texts = Texts();
    const UINT aligns[] = {TA_BOTTOM | TA_LEFT, TA_BOTTOM | TA_RIGHT, TA_TOP | TA_CENTER};
    const COLORREF colours[] = {RGB(255, 0, 0), RGB(255, 0, 0), RGB(0, 128, 0)};
    const int heights[] = {10, 10, 12};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(texts[i].align, aligns[i]) << i;
        EXPECT_EQ(texts[i].attrs.textColor, colours[i]) << i;
        EXPECT_EQ(texts[i].attrs.bkMode, TRANSPARENT) << i;
        EXPECT_EQ(texts[i].font.height, heights[i]) << i;
        EXPECT_EQ(texts[i].font.face, "宋体") << i;
    }
    // the head leaves the DC's text state as it set it
    EXPECT_EQ(dc.GetTextAlign(), TA_TOP | TA_CENTER);
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 128, 0));
}

TEST_F(CurveHead, ALogTrackShowsTheTracksEndsAndAnAliasReplacesTheName)
{
    track->m_bDrawLogScale = true;
    track->m_fLog10LeftScale = 0.2f;
    track->m_fLog10RightScale = 2000.0f;
    gr->m_strAlias = "Gamma";
    gr->DrawHead(&dc);
    const std::vector<DCRecord> texts = Texts();
    ASSERT_EQ(texts.size(), 3u) << Listing();
    EXPECT_EQ(texts[0].text, "0.2");
    EXPECT_EQ(texts[1].text, "2000");
    EXPECT_EQ(texts[2].text, "Gamma");
}

TEST_F(CurveHead, TheTitleCentreIsTruncatedAndAHiddenHeadDrawsNothing)
{
    track->SetWidth(101);
    mgr.PositObjs();
    gr->m_fRight = 1e7f;
    gr->DrawHead(&dc);
    const std::vector<DCRecord> texts = Texts();
    ASSERT_EQ(texts.size(), 3u) << Listing();
    EXPECT_EQ(texts[1].text, "1e+07");
    EXPECT_EQ(texts[2].ref, (POINT{60, 33})) << "10 + 101 / 2";

    rec->Clear();
    ClipRows(200, 300);
    gr->DrawHead(&dc);
    EXPECT_TRUE(Drawn().empty()) << Listing();
}

// The scale ends and the title stay inside the band: in a narrow track the
// two ends ran into each other and past the frame. They are set smaller
// together, and only when they do not fit side by side.
TEST_F(CurveHead, EndsAndTitleTooWideForTheBandAreSetSmaller)
{
    gr->m_fLeft = 0.45f;
    gr->m_fRight = -0.15f;
    gr->m_strAlias = "GAMMA RAY";
    gr->m_lfScale.lfHeight = -10; // "0.45 -0.15": 10 code points of 6
    gr->m_lfHead.lfHeight = -10;  // "GAMMA RAY": 9 of 6
    struct Case {
        int width;
        bool fullSize;
    };
    for (const Case c : {Case{100, true}, {40, false}}) {
        track->SetWidth(c.width);
        mgr.PositObjs();
        const CRect h = gr->m_rcHead;
        rec->Clear();
        gr->DrawHead(&dc);
        const std::vector<DCRecord> texts = Texts();
        ASSERT_EQ(texts.size(), 3u) << Listing();
        const auto width = [](const DCRecord& t) {
            return 0.6 * std::abs(t.font.height) * static_cast<double>(t.text.size());
        };
        EXPECT_EQ(texts[0].font.height, texts[1].font.height) << "the two ends alike";
        EXPECT_EQ(std::abs(texts[0].font.height) == 10, c.fullSize) << c.width;
        EXPECT_EQ(std::abs(texts[2].font.height) == 10, c.fullSize) << c.width;
        EXPECT_LE(texts[0].ref.x + width(texts[0]), texts[1].ref.x - width(texts[1])) << "the ends apart";
        EXPECT_GE(texts[0].ref.x, h.left) << c.width;
        EXPECT_LE(texts[1].ref.x, h.right) << c.width;
        EXPECT_GE(texts[2].ref.x - width(texts[2]) / 2, h.left) << c.width;
        EXPECT_LE(texts[2].ref.x + width(texts[2]) / 2, h.right) << c.width;
    }
}

// ---- the line ----

TEST_F(CurveTest, TheLineIsOnePolylineThroughTheRowsInThePensStyle)
{
    Load({"GR"}, EveryMetre({0, 50, 100}));
    gr->m_pen = SPen{PS_SOLID, 3, RGB(0, 0, 255)};
    gr->DrawClient(&dc);
    EXPECT_EQ(Briefs(), (std::vector<std::string>{"line w=3 c=FF0000: 10,51 60,53 110,55"})) << Listing();
}

TEST_F(CurveTest, OnlyTheRowsUnderTheClipBoxAreDrawn)
{
    std::vector<LogRow> rows;
    for (int i = 0; i < 30; ++i)
        rows.push_back({0, 1000.0f + static_cast<float>(i), {static_cast<float>(i)}});
    Load({"GR"}, rows);
    ClipRows(71, 73); // rows 3 ... 18, see the row range cases
    gr->DrawClient(&dc);
    const std::vector<DCRecord> lines = OfKind(Drawn(), DCRecord::Kind::Polyline);
    ASSERT_EQ(lines.size(), 1u) << Listing();
    ASSERT_EQ(lines[0].points.size(), 16u);
    EXPECT_EQ(lines[0].points.front(), (POINT{13, 57}));
    EXPECT_EQ(lines[0].points.back(), (POINT{28, 87}));
}

TEST_F(CurveTest, NoLineForAnUnknownColumnOrASingleRow)
{
    Load({"GR"}, EveryMetre({10, 20}));
    gr->SetName("XX");
    gr->DrawClient(&dc);
    EXPECT_TRUE(Drawn().empty()) << Listing();
    gr->DrawHead(&dc);
    EXPECT_FALSE(Drawn().empty()) << "the head is still drawn";

    rec->Clear();
    gr->SetName("GR");
    Load({"GR"}, EveryMetre({10}));
    gr->DrawClient(&dc);
    EXPECT_TRUE(Drawn().empty()) << Listing();
}

// A missing sample would otherwise pull the line to the left edge and back.
TEST_F(CurveTest, AMissingSampleBreaksTheLineAndALoneSampleDrawsNothing)
{
    const float null = LOG_NULL_VALUE;
    struct Case {
        std::initializer_list<float> values;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{0, 50, null, 100, 20}, {"10,51 60,53", "110,57 30,59"}},
        {{null, 10, null, 20, 30}, {"30,57 40,59"}},
        {{null, null, 10}, {}},
        {{0, 10, 20}, {"10,51 20,53 30,55"}},
    };
    for (const Case& c : cases) {
        rec->Clear();
        Load({"GR"}, EveryMetre(c.values));
        gr->DrawClient(&dc);
        std::vector<std::string> lines;
        for (const DCRecord& r : OfKind(Drawn(), DCRecord::Kind::Polyline))
            lines.push_back(PointText(r));
        EXPECT_EQ(lines, c.lines) << Listing();
    }
}

// Ten depth units to a unit of height: rows 0-2 fall on y 51, rows 3-7 on
// 52, rows 8-9 on 53.
class CurveReduction : public CurveTest {
protected:
    void SetUp() override
    {
        CurveTest::SetUp();
        mgr.m_fScale = 5000;
        Load({"GR"}, EveryMetre({50, 10, 90, 40, 0, 70, 100, 30, 60, 60}));
    }
};

TEST_F(CurveReduction, EachDeviceRowKeepsItsFirstLeftmostRightmostAndLastPointInOrder)
{
    gr->DrawClient(&dc);
    const std::vector<DCRecord> lines = OfKind(Drawn(), DCRecord::Kind::Polyline);
    ASSERT_EQ(lines.size(), 1u) << Listing();
    // row 5 (80 at y 52) lies between the extremes of its row and is left out
    EXPECT_EQ(PointText(lines[0]), "60,51 20,51 100,51 50,52 10,52 110,52 40,52 70,53 70,53");
}

TEST_F(CurveReduction, RowsAreThoseOfTheDeviceNotOfThePlot)
{
    // a tenth: the three plot rows fall on device row 5
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(10, 10);
    dc.SetViewportExt(1, 1);
    gr->DrawClient(&dc);
    const std::vector<DCRecord> lines = OfKind(Drawn(), DCRecord::Kind::Polyline);
    ASSERT_EQ(lines.size(), 1u) << Listing();
    EXPECT_EQ(PointText(lines[0]), "6,5 1,5 11,5 7,5");
}

// ---- the partner of the fill ----

struct PartnerCase {
    const char* text;
    bool found;
    int x; ///< of both baseline points
};

void PrintTo(const PartnerCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class CurvePartner : public CurveTest, public ::testing::WithParamInterface<PartnerCase> {};

TEST_P(CurvePartner, IsAnEdgeOrAnUnclampedBaselineOrNothing)
{
    const PartnerCase& c = GetParam();
    Load({"GR"}, EveryMetre({1, 2, 3}));
    gr->m_strFillCurve = c.text;
    std::vector<POINT> partner;
    ASSERT_EQ(gr->GetFillPartner(0, 2, 51, 55, partner), c.found);
    if (c.found) {
        EXPECT_EQ(partner, Pts({{c.x, 51}, {c.x, 55}}));
    }
}

INSTANTIATE_TEST_SUITE_P(Curve, CurvePartner,
                         ::testing::Values(PartnerCase{"@Left", true, 10}, PartnerCase{"@left", true, 10},
                                           PartnerCase{"@RIGHT", true, 110}, PartnerCase{"50", true, 60},
                                           // clamping is on, but a baseline is never clamped
                                           PartnerCase{"250", true, 260}, PartnerCase{"-30.5", true, -20},
                                           // "%f" reads what it can of the text
                                           PartnerCase{"12abc", true, 22}, PartnerCase{"abc", false, 0},
                                           PartnerCase{"", false, 0}, PartnerCase{"@Middle", false, 0}));

TEST_F(CurveTest, ABaselineOnALogTrackIsPlacedLogarithmically)
{
    Load({"GR"}, EveryMetre({1, 2}));
    track->m_bDrawLogScale = true;
    track->m_fLog10LeftScale = 0.2f;
    track->m_fLog10RightScale = 2000.0f;
    gr->m_strFillCurve = "20000";
    std::vector<POINT> partner;
    ASSERT_TRUE(gr->GetFillPartner(0, 1, 51, 53, partner));
    EXPECT_EQ(partner, Pts({{135, 51}, {135, 53}}));
}

TEST_F(CurveTest, APartnerCurveOfTheTrackMapsTheSameRowsWithItsOwnScale)
{
    AddCurve(track, "RT", 20); // two heads: the band now starts at 71
    Load({"GR", "RT", "NPHI"}, {{0, 1000, {10, 25, 0}}, {0, 1001, {20, 50, 0}}, {0, 1002, {30, 75, 0}}});
    gr->m_fRight = 200; // RT keeps 0 ... 100
    gr->m_strFillCurve = "RT";
    std::vector<POINT> partner;
    ASSERT_TRUE(gr->GetFillPartner(1, 2, 73, 75, partner));
    EXPECT_EQ(partner, Pts({{60, 73}, {85, 75}}));

    // a column of the log that is no curve of this track
    gr->m_strFillCurve = "NPHI";
    EXPECT_FALSE(gr->GetFillPartner(1, 2, 53, 55, partner));
    gr->m_pTrack = nullptr;
    gr->m_strFillCurve = "RT";
    EXPECT_FALSE(gr->GetFillPartner(1, 2, 53, 55, partner)) << "no track";
}

// Rows two units apart are filled by two-unit lines from the partner to the
// curve, in the colour map's colour for their distance.
TEST_F(CurveTest, TheFillRunsToItsPartnerBeforeTheLineIsDrawnOverIt)
{
    Load({"GR"}, EveryMetre({50, 50, 50}));
    gr->m_bFill = true;
    gr->m_strFillCurve = "@left";
    gr->DrawClient(&dc);
    // the first row is a line, each row below it a band from the row above
    const std::vector<DCRecord> lines = OfKind(Drawn(), DCRecord::Kind::Polyline);
    const std::vector<DCRecord> bands = OfKind(Drawn(), DCRecord::Kind::Polygon);
    ASSERT_EQ(lines.size(), 2u) << Listing();
    ASSERT_EQ(bands.size(), 2u) << Listing();
    EXPECT_EQ(PointText(lines[0]), "10,51 60,51");
    EXPECT_EQ(PointText(bands[0]), "10,53 60,53 60,51 10,51");
    EXPECT_EQ(PointText(bands[1]), "10,55 60,55 60,53 10,53");
    EXPECT_EQ(lines[0].pen.color, gr->m_colorMap.GetRGB(0.5));
    EXPECT_EQ(Brief(lines[1]), "line w=2 c=000000: 60,51 60,53 60,55") << "the line lies on top";
}

// The curve's crossover colour reaches the fill: against the right edge the
// curve lies left of its partner on every row, so every band takes it.
TEST_F(CurveTest, AFillWithACrossoverColoursTheRowsWhereTheCurveIsLeftOfItsPartner)
{
    Load({"GR"}, EveryMetre({50, 50, 50}));
    gr->m_bFill = true;
    gr->m_strFillCurve = "@right";
    gr->m_bFillCross = true;
    gr->m_clrFillCross = RGB(60, 190, 60);
    gr->DrawClient(&dc);
    const std::vector<DCRecord> lines = OfKind(Drawn(), DCRecord::Kind::Polyline);
    const std::vector<DCRecord> bands = OfKind(Drawn(), DCRecord::Kind::Polygon);
    ASSERT_EQ(lines.size(), 2u) << Listing();
    ASSERT_EQ(bands.size(), 2u) << Listing();
    EXPECT_EQ(Brief(lines[0]), "line w=2 c=3CBE3C: 110,51 60,51");
    EXPECT_EQ(bands[0].brush.color, RGB(60, 190, 60));
    EXPECT_EQ(bands[1].brush.color, RGB(60, 190, 60));
    EXPECT_EQ(Brief(lines[1]), "line w=2 c=000000: 60,51 60,53 60,55") << "the line lies on top";
}

TEST_F(CurveTest, AFillWithoutAPartnerStillDrawsTheLine)
{
    Load({"GR", "NPHI"}, {{0, 1000, {0, 0}}, {0, 1001, {50, 0}}});
    gr->m_bFill = true;
    for (const char* partner : {"NPHI", "nonsense"}) {
        rec->Clear();
        gr->m_strFillCurve = partner;
        gr->DrawClient(&dc);
        EXPECT_EQ(Briefs(), (std::vector<std::string>{"line w=2 c=000000: 10,51 60,53"})) << partner;
    }
}

// A missing sample leaves a gap in the fill as in the line: nothing is
// filled at its row and no band reaches across it or out to x = 0.
TEST_F(CurveTest, AMissingSampleLeavesAGapInTheFill)
{
    Load({"GR", "NPHI"}, {{0, 1000, {50, 20}},
                          {0, 1001, {50, 20}},
                          {0, 1002, {LOG_NULL_VALUE, 20}},
                          {0, 1003, {50, 20}},
                          {0, 1004, {50, LOG_NULL_VALUE}},
                          {0, 1005, {50, 20}}});
    AddCurve(track, "NPHI", 20);
    mgr.PositObjs();
    gr->m_bFill = true;
    // rows lie two units apart from the top of the client band
    const int grMissingY = gr->m_rcClient.top + 4;
    const int nphiMissingY = gr->m_rcClient.top + 8;
    for (const char* partner : {"@Left", "NPHI"}) {
        rec->Clear();
        gr->m_strFillCurve = partner;
        gr->DrawClient(&dc);
        for (const DCRecord& r : Drawn()) {
            if (r.kind != DCRecord::Kind::Polyline && r.kind != DCRecord::Kind::Polygon) continue;
            // the curve's own line is black; the default map has no black
            if (r.kind == DCRecord::Kind::Polyline && r.pen.color == 0) continue;
            for (const POINT& p : r.points) {
                EXPECT_NE(p.y, grMissingY) << partner << ": the missing row is filled\n" << Listing();
                if (std::string(partner) == "NPHI") {
                    EXPECT_NE(p.y, nphiMissingY) << "the partner's missing row\n" << Listing();
                }
                EXPECT_GT(p.x, 0) << partner << ": a band runs out to x = 0\n" << Listing();
            }
        }
    }
}

} // namespace
