// A curve's wrap-around scale as it draws, on the recording backend: the
// backup line after the curve's own, on linear, reversed and logarithmic
// scales, across missing samples and over several wraps, and the backup
// range in the header, inside it and off its other texts.
#include "CxLogCurveFixture.h"

#include <algorithm>
#include <cmath>

namespace {

std::vector<LogRow> Metres(const std::vector<float>& values)
{
    std::vector<LogRow> rows;
    float d = 1000.0f;
    for (float v : values) {
        // The rows lie one depth unit apart from 1000, and the first number is twice the depth. In
        // the drawings below each row comes two device units under the one before, hence y 51, 53,
        // 55.
        rows.push_back({2.0f * d, d, {v}});
        d += 1.0f;
    }
    return rows;
}

/// The curve's own line, then its backup lines, in the wrap's pen.
TEST_F(CurveTest, WrapTable)
{
    const float n = LOG_NULL_VALUE;
    struct Case {
        const char* what;
        float left, right;
        bool log; // on the track's 1 ... 100
        std::vector<float> values;
        std::vector<std::string> briefs;
    };
    // A COLORREF keeps blue in its high byte, so the blue pen set below is written FF0000. The
    // backup keeps the colour but is one unit wide and dashed, style 1 being PS_DASH.
    const std::string main = "line w=2 c=FF0000: ";
    const std::string backup = "line w=1 c=FF0000 style=1: ";
    // The track spans x 10 to 110, so on a scale of 0 to 100 a value lies at 10 + v. The curve's
    // own line pins 150 at the right edge, 110, and the first backup shows it one span lower, at
    // 10 + 50 = 60, with its neighbours pinned at 10. A value of 250 needs the second backup, 10 +
    // 250 - 200 = 60, and 900 gets no further line. On the logarithmic scale the span is two
    // decades, so 1000 is drawn where 10 would be, at 60.
    const Case cases[] = {
        {"on the scale: the line alone", 0, 100, false, {0, 50, 100}, {main + "10,51 60,53 110,55"}},
        {"past the right edge and back",
         0,
         100,
         false,
         {50, 150, 50},
         {main + "60,51 110,53 60,55", backup + "10,51 60,53 10,55"}},
        {"two wraps, then one beyond the last",
         0,
         100,
         false,
         {50, 150, 250, 900},
         {main + "60,51 110,53 110,55 110,57", backup + "10,51 60,53 110,55", backup + "10,53 60,55 110,57"}},
        {"a reversed scale wraps the other way",
         100,
         0,
         false,
         {50, 150, -50, 50},
         {main + "60,51 10,53 110,55 60,57", backup + "110,51 60,53 110,55", backup + "10,53 60,55 10,57"}},
        {"a missing sample breaks the backup too",
         0,
         100,
         false,
         {50, 150, n, 150, 50},
         {main + "60,51 110,53", main + "110,57 60,59", backup + "10,51 60,53", backup + "60,57 10,59"}},
        {"a logarithmic scale wraps by its decades",
         0,
         0,
         true,
         {10, 1000, 10},
         {main + "60,51 110,53 60,55", backup + "10,51 60,53 10,55"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load({"GR"}, Metres(c.values));
        gr->m_pen = SPen{PS_SOLID, 2, RGB(0, 0, 255)};
        gr->m_fLeft = c.left;
        gr->m_fRight = c.right;
        track->m_bDrawLogScale = c.log;
        // These bounds are set for the linear cases as well, where they must have no effect, as
        // the flag is off.
        track->m_fLog10LeftScale = 1;
        track->m_fLog10RightScale = 100;
        mgr.PositObjs();
        gr->m_bWrap = true;
        rec->Clear();
        gr->DrawClient(&dc);
        EXPECT_EQ(Briefs(), c.briefs) << Listing();
        // without it the line is drawn as it always was, and alone
        gr->m_bWrap = false;
        rec->Clear();
        gr->DrawClient(&dc);
        const std::vector<std::string> alone = Briefs();
        // The expected count leaves out the lines that start with the backup's pen. In the case
        // with a missing sample two of four remain. Since the curve's own lines come first in each
        // list, they can then be compared by index.
        EXPECT_EQ(alone.size(),
                  c.briefs.size() - std::count_if(c.briefs.begin(), c.briefs.end(),
                                                  [&](auto& b) { return b.rfind(backup, 0) == 0; }));
        for (size_t i = 0; i < alone.size(); ++i)
            EXPECT_EQ(alone[i], c.briefs[i]);
    }
}

TEST_F(CurveTest, TheFillKeepsToTheBandAndIsNotWrapped)
{
    Load({"GR"}, EveryMetre({50, 150, 50}));
    gr->m_bFill = true;
    gr->m_bPattern = true;
    gr->m_strFillCurve = "@Left";
    const auto fills = [&] {
        rec->Clear();
        gr->DrawClientParts(&dc, true, false);
        return Briefs();
    };
    const std::vector<std::string> before = fills();
    // Two empty lists would be equal as well, so the comparison below means something only if a
    // fill was drawn.
    ASSERT_FALSE(before.empty());
    gr->m_bWrap = true;
    EXPECT_EQ(fills(), before);
}

// ---- the header ----

class CurveWrapHead : public CurveTest {
protected:
    void SetUp() override
    {
        CurveTest::SetUp();
        // On the scale of 0 to 150 set below, 180 and 200 run past the right end and fall in the
        // next span, 150 to 300. That is the range the header should name.
        WellLogData data = MakeTable({"GR"}, EveryMetre({50, 180, 200, 60}));
        data.columns[0].unit = "GAPI";
        log.SetTable(data);
        gr->m_fLeft = 0;
        gr->m_fRight = 150;
        gr->m_bWrap = true;
        mgr.PositObjs();
    }
    std::vector<DCRecord> Texts() const { return OfKind(Drawn(), DCRecord::Kind::Text); }
    std::vector<std::string> TextsOf() const
    {
        std::vector<std::string> out;
        for (const DCRecord& r : Texts())
            out.push_back(r.text);
        return out;
    }
};

TEST_F(CurveWrapHead, TheRangeTheDataRunsIntoBesideTheTitleOrOnItsOwnLine)
{
    gr->SetHeadHeight(30);
    mgr.PositObjs();
    gr->DrawHead(&dc);
    // The texts come in the order of drawing: the two scale ends, the unit, the two ends of the
    // range, then the title. The indices 3 and 5 used below rely on it.
    EXPECT_EQ(TextsOf(), (std::vector<std::string>{"0", "150", "GAPI", "150", "300", "GR"})) << Listing();
    const std::vector<DCRecord> texts = Texts();
    EXPECT_EQ(texts[3].ref.y, texts[5].ref.y) << "on the title's line";

    // a taller header gives it a line of its own, with the backup pen between
    gr->SetHeadHeight(45);
    mgr.PositObjs();
    rec->Clear();
    gr->DrawHead(&dc);
    const std::vector<DCRecord> tall = Texts();
    ASSERT_EQ(tall.size(), 6u) << Listing();
    EXPECT_GT(tall[3].ref.y, tall[5].ref.y + 10) << Listing();
    const std::vector<DCRecord> lines = OfKind(Drawn(), DCRecord::Kind::Polyline);
    // The first line is the curve's own sample, the second the backup's.
    ASSERT_EQ(lines.size(), 2u) << Listing();
    EXPECT_EQ(lines[1].pen.style, PS_DASH);

    // samples below the scale's left end give the range under it
    WellLogData low = MakeTable({"GR"}, EveryMetre({-20, -30, 60}));
    low.columns[0].unit = "GAPI";
    // Here -20 and -30 lie within one span of 150 below zero, so the range becomes -150 to 0.
    // Nothing is positioned again: the header has to take the range from the log's present data.
    log.SetTable(low);
    rec->Clear();
    gr->DrawHead(&dc);
    ASSERT_EQ(Texts().size(), 6u) << Listing();
    EXPECT_EQ(Texts()[3].text, "-150") << Listing();
    EXPECT_EQ(Texts()[4].text, "0") << Listing();

    // without the wrap the header is as it was
    gr->m_bWrap = false;
    rec->Clear();
    gr->DrawHead(&dc);
    EXPECT_EQ(TextsOf(), (std::vector<std::string>{"0", "150", "GAPI", "GR"})) << Listing();
}

TEST_F(CurveWrapHead, AtEveryWidthAndHeightTheRangeStaysInsideTheHeaderAndOffTheOtherTexts)
{
    struct Scale {
        float left, right;
    };
    const Scale scales[] = {{0, 150}, {1.95f, 2.95f}, {140, 40}, {-0.15f, 2000}};
    int drawn = 0;
    for (int headHeight : {20, 30, 45, 60}) {
        for (const Scale& s : scales) {
            // Widths run from 200 down to 20, which with four heights and four scales makes 496
            // layouts. Many are too tight for the range, and leaving it out is allowed; drawing it
            // over something else is not.
            for (int width = 200; width >= 16; width -= 6) {
                SCOPED_TRACE("width " + std::to_string(width) + " height " + std::to_string(headHeight));
                track->SetWidth(width);
                gr->SetHeadHeight(headHeight);
                gr->m_fLeft = s.left;
                gr->m_fRight = s.right;
                mgr.PositObjs();
                rec->Clear();
                gr->DrawHead(&dc);
                const std::vector<DCRecord> texts = Texts();
                // the scale ends, maybe the unit, then maybe the range's two
                // ends, then the title
                if (texts.size() < 5) continue;
                // Five texts are the fewest that include the range: two scale ends, two range ends
                // and the title. Without it there are at most four, the unit among them.
                ++drawn;
                const CRect& head = gr->m_rcHead;
                // The places are counted from the back because the unit may be missing, which
                // would shift them if counted from the front.
                for (size_t i : {texts.size() - 3, texts.size() - 2}) {
                    const CRect box = TextBox(texts[i]);
                    EXPECT_TRUE(box.left >= head.left && box.right <= head.right && box.top >= head.top &&
                                box.bottom <= head.bottom)
                        << Listing();
                    // Each end of the range is held against the scale ends, the title and the unit
                    // if drawn, but not against the other end.
                    for (size_t other = 0; other < texts.size(); ++other) {
                        if (other == texts.size() - 3 || other == texts.size() - 2) continue;
                        EXPECT_FALSE(Overlap(box, TextBox(texts[other]))) << other << "\n" << Listing();
                    }
                }
            }
        }
    }
    // Layouts without the range are skipped above, so without this count the test would pass even
    // if the range never appeared.
    EXPECT_GT(drawn, 50) << "the range was hardly ever drawn";
}

} // namespace
