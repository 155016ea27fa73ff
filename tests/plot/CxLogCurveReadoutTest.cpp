// The readout of a curve's value at a point or over a span of rows.
#include "CxLogCurveFixture.h"

namespace {

// Rows at 1000 ... 1004 (y 51, 53, ... 59), times 2000 ... 2008.
class CurveReadout : public CurveTest {
protected:
    void SetUp() override
    {
        CurveTest::SetUp();
        Load({"GR", "RT"}, {{2000, 1000, {10, 1}},
                            {2002, 1001, {20, LOG_NULL_VALUE}},
                            {2004, 1002, {LOG_NULL_VALUE, LOG_NULL_VALUE}},
                            {2006, 1003, {40, 4}},
                            {2008, 1004, {50, 5}}});
    }
    /// Draws by time, with 2000 at the top of the band.
    void ByTime()
    {
        mgr.SetDrawByDepth(false, nullptr);
        mgr.m_fStartPlotDepth = 2000;
        mgr.m_fEndPlotDepth = 2500;
        mgr.PositObjs();
    }
    /// The readout of curve c from y0 to y1, on an empty text.
    static std::string Read(CxLogCurve* c, int y0, int y1)
    {
        CPoint span(y0, y1);
        CString text;
        if (!c->GetValueAt(span, text)) return "(none)";
        return text.str();
    }
};

TEST_F(CurveReadout, APointOrASpanByDepthOrByTimeNamesTheRowsFound)
{
    struct Case {
        bool byTime;
        int y0;
        int y1;
        const char* text;
    };
    const Case cases[] = {
        {false, 53, 53, "depth=1001 GR=20"},
        // 54 is 1001.5: a tie takes the upper row
        {false, 54, 54, "depth=1001 GR=20"},
        {false, 51, 53, "sdepth=1000 edepth=1001 GR=15"},
        {false, 57, 59, "sdepth=1003 edepth=1004 GR=45"},
        // y 55 is time 2002, row 1; 59 is 2004, row 2
        {true, 55, 55, "time=2002 GR=20"},
        {true, 51, 59, "stime=2000 etime=2004 GR=15"},
    };
    for (const Case& c : cases) {
        if (c.byTime) ByTime();
        EXPECT_EQ(Read(gr, c.y0, c.y1), c.text) << c.y0 << "-" << c.y1 << (c.byTime ? " by time" : "");
    }
}

TEST_F(CurveReadout, ATextAlreadyBegunGetsOnlyTheNameAndValueByTheNodeName)
{
    gr->m_strAlias = "Gamma";
    CPoint span(51, 53);
    CString text = "sdepth=1000 edepth=1001 A=1";
    ASSERT_TRUE(gr->GetValueAt(span, text));
    EXPECT_STREQ(text, "sdepth=1000 edepth=1001 A=1 GR=15");
}

// The mean is over the samples that are there: 10, 20 and 40 (not 70 / 4).
TEST_F(CurveReadout, TheMeanLeavesMissingSamplesOutAndNoneThereIsNoValue)
{
    EXPECT_EQ(Read(gr, 51, 57), "sdepth=1000 edepth=1003 GR=23.3333");
    EXPECT_EQ(Read(gr, 55, 55), "(none)");
    EXPECT_EQ(Read(gr, 53, 55), "sdepth=1001 edepth=1002 GR=20");

    CxLogCurve* rt = AddCurve(track, "RT", 20);
    mgr.PositObjs(); // two heads: the band starts at 71
    CPoint span(73, 75);
    CString text = "kept";
    EXPECT_FALSE(rt->GetValueAt(span, text)) << "RT is missing at 1001 and 1002";
    EXPECT_STREQ(text, "kept");
}

TEST_F(CurveReadout, AtAPointTheTrackGoesOnToTheNextCurveWhenOneHasNoValue)
{
    CxLogCurve* rt = AddCurve(track, "RT", 20);
    gr->SetName("RT"); // the first curve now reads the column with the gap
    rt->SetName("GR");
    mgr.PositObjs(); // the band starts at 71, 1001 is at 73
    CPoint pt(50, 73);
    CString text;
    ASSERT_TRUE(track->GetValueAt(pt, text, nullptr));
    EXPECT_STREQ(text, "depth=1001 GR=20");

    CPoint end(50, 77);
    text.Empty();
    ASSERT_TRUE(track->GetValueAt(pt, text, &end));
    EXPECT_STREQ(text, "sdepth=1001 edepth=1003 RT=4 GR=30");
}

TEST_F(CurveReadout, NothingOutsideTheRowsOrForAnUnknownColumn)
{
    struct Case {
        int y0;
        int y1;
    };
    // above the first row, below the last, and a span that runs upwards
    for (const Case c : {Case{45, 53}, Case{53, 80}, Case{57, 53}})
        EXPECT_EQ(Read(gr, c.y0, c.y1), "(none)") << c.y0 << "-" << c.y1;
    gr->SetName("XX");
    EXPECT_EQ(Read(gr, 53, 53), "(none)");
}

// A row whose sample is missing reads as no value, never as the figure that
// stands in for it; the track's readout still lists the curve.
TEST_F(CurveReadout, AMissingSampleReadsAsNoValueAndTheTrackStillListsTheCurve)
{
    CxLogCurve* rt = AddCurve(track, "RT", 20);
    mgr.PositObjs(); // the band starts at 71: 1001 at 73, 1002 at 75
    struct Case {
        int y0, y1;
        bool grMissing, rtMissing;
        double gr, rt;
    };
    const Case cases[] = {
        {73, 73, false, true, 20, 0},  // RT alone is missing
        {75, 75, true, true, 0, 0},    // both are
        {73, 75, false, true, 20, 0},  // a span: the mean of what is there
        {73, 77, false, false, 30, 4}, // RT has one sample in the span
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.y0) + "-" + std::to_string(c.y1));
        std::vector<CurveReading> readings;
        const CPoint pt(50, c.y0);
        const CPoint end(50, c.y1);
        ASSERT_EQ(track->ReadValues(pt, c.y0 == c.y1 ? nullptr : &end, readings), 2);
        ASSERT_EQ(readings.size(), 2u);
        EXPECT_STREQ(readings[0].name, "GR");
        EXPECT_STREQ(readings[1].name, "RT");
        EXPECT_EQ(readings[0].missing, c.grMissing);
        EXPECT_EQ(readings[1].missing, c.rtMissing);
        if (!c.grMissing) {
            EXPECT_DOUBLE_EQ(readings[0].value, c.gr);
        }
        if (!c.rtMissing) {
            EXPECT_DOUBLE_EQ(readings[1].value, c.rt);
        }
        for (const CurveReading& r : readings)
            EXPECT_NE(static_cast<float>(r.value), LOG_NULL_VALUE);
    }
    // the text readout of a curve with no value stays empty
    CPoint span(75, 75);
    CString text;
    EXPECT_FALSE(rt->GetValueAt(span, text));
    EXPECT_TRUE(text.IsEmpty());
}

} // namespace
