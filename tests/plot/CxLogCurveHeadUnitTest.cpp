// The unit a curve header draws between its scale ends, from its log's
// column, checked on the recording backend: where it goes, that it stays in
// the header and off the numbers at every width, and when it is not drawn.
#include "PlotFixture.h"

#include "plot/CxLogDrawMgr2.h"

#include "host/welllog/CWellLog.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

/// A log of one row whose columns have the units given.
WellLogData TableWithUnits(const std::vector<std::pair<std::string, std::string>>& columns)
{
    WellLogData data;
    data.table = {2000, 1000, 0};
    for (const auto& [name, unit] : columns) {
        data.columns.push_back({name, unit, ""});
        data.table.push_back(1);
    }
    data.rowCount = 1;
    return data;
}

class CurveHeadUnit : public PlotTest {
protected:
    void SetUp() override
    {
        track = AddTrack(100);
        gr = AddCurve(track, "GR", 30);
        log.SetTable(TableWithUnits({{"GR", "GAPI"}, {"RHOB", "G/C3"}, {"DT", "US/F"}, {"NONE", ""}}));
        mgr.Attach(&log);
        mgr.PositObjs();
        gr->m_fLeft = 0;
        gr->m_fRight = 150;
    }
    std::vector<DCRecord> Texts() const { return OfKind(Drawn(), DCRecord::Kind::Text); }

    CWellLog log;
    CxLogTrack* track = nullptr;
    CxLogCurve* gr = nullptr;
};

} // namespace

TEST_F(CurveHeadUnit, TheColumnsUnitIsCentredOnTheScaleLineInTheScaleFont)
{
    ASSERT_EQ(gr->m_rcHead, CRect(10, 30, 110, 60));
    gr->m_clrScale = RGB(255, 0, 0);
    gr->m_clrHead = RGB(0, 128, 0);
    gr->m_strUnit = "API"; // the stored field is not what is drawn
    gr->DrawHead(&dc);
    const std::vector<std::string> expected = {
        "line w=2 c=000000: 13,57 107,57", "text \"0\" at 12,55",         "text \"150\" at 108,55",
        "text \"GAPI\" at 60,55 center",   "text \"GR\" at 60,33 center",
    };
    ASSERT_EQ(Briefs(), expected) << Listing();
    const DCRecord unit = Texts()[2];
    EXPECT_EQ(unit.align, TA_BOTTOM | TA_CENTER);
    EXPECT_EQ(unit.attrs.textColor, RGB(255, 0, 0));
    EXPECT_EQ(unit.font.height, gr->m_lfScale.lfHeight);
    // the head still leaves the DC's text state as the title set it
    EXPECT_EQ(dc.GetTextAlign(), TA_TOP | TA_CENTER);
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 128, 0));
    EXPECT_EQ(gr->m_strUnit.str(), "API");
}

TEST_F(CurveHeadUnit, NoUnitWhenTheViewHidesThemWithoutALogOrWithoutAUnit)
{
    gr->DrawHead(&dc);
    ASSERT_EQ(Texts().size(), 4u) << Listing();

    struct Case {
        const char* what;
        bool shown;
        bool attached;
        const char* column;
    };
    const Case cases[] = {
        {"the view hides units", false, true, "GR"},
        {"no log", true, false, "GR"},
        {"a column without a unit", true, true, "NONE"},
        {"a name that is no column", true, true, "XX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mgr.m_bCurveUnits = c.shown;
        mgr.Attach(c.attached ? &log : nullptr);
        gr->SetName(c.column);
        gr->m_strUnit = "GAPI";
        rec->Clear();
        gr->DrawHead(&dc);
        const std::vector<DCRecord> texts = Texts();
        ASSERT_EQ(texts.size(), 3u) << Listing();
        EXPECT_EQ(texts[2].align, TA_TOP | TA_CENTER) << "the title, as without units";
    }
}

TEST_F(CurveHeadUnit, AtEveryWidthTheUnitKeepsOffTheNumbersAndInsideTheHeader)
{
    struct Scale {
        const char* column;
        float left, right;
    };
    const Scale scales[] = {{"GR", 0, 150}, {"RHOB", 1.95f, 2.95f}, {"DT", 140, 40}, {"GR", -0.15f, 2000}};
    for (int headHeight : {30, 45}) {
        for (const Scale& s : scales) {
            for (int width = 200; width >= 16; width -= 2) {
                SCOPED_TRACE(std::string(s.column) + " width " + std::to_string(width) + " height " +
                             std::to_string(headHeight));
                track->SetWidth(width);
                gr->SetHeadHeight(headHeight);
                gr->SetName(s.column);
                gr->m_fLeft = s.left;
                gr->m_fRight = s.right;
                mgr.PositObjs();
                rec->Clear();
                gr->DrawHead(&dc);
                const std::vector<DCRecord> texts = Texts();
                // a header of the usual width has room on the scale line, a
                // taller one above it; only the narrowest leave the unit out
                if (texts.size() == 3) {
                    EXPECT_LT(width, headHeight == 45 ? 40 : 100) << Listing();
                    continue;
                }
                ASSERT_EQ(texts.size(), 4u) << Listing();
                const CRect unit = TextBox(texts[2]);
                const CRect& head = gr->m_rcHead;
                EXPECT_TRUE(unit.left >= head.left && unit.right <= head.right && unit.top >= head.top &&
                            unit.bottom <= head.bottom)
                    << Listing();
                for (size_t other : {0u, 1u, 3u})
                    EXPECT_FALSE(Overlap(unit, TextBox(texts[other]))) << other << "\n" << Listing();
            }
        }
    }
}

TEST_F(CurveHeadUnit, ACurveSetsMembersFollowTheSetsSetting)
{
    CxLogDrawMgr2 set;
    set.Attach(&log);
    CxLogCurve* member = set.NewCurve(nullptr);
    member->SetName("GR");
    member->m_rcHead = CRect(0, 0, 100, 30);
    set.AdoptCurves();
    for (bool shown : {true, false}) {
        set.m_bCurveUnits = shown;
        rec->Clear();
        member->DrawHead(&dc);
        EXPECT_EQ(Texts().size(), shown ? 4u : 3u) << Listing();
    }
}
