// The dialogs' rules without widgets: the scale rounding of "?", the
// enabling tables, the check made on OK, and the three previews drawn
// exactly on the recording backend.

#include "DialogTestSupport.h"

#include "plugin/dialogs/CurveDialogRules.h"
#include "plugin/dialogs/DepthDialogRules.h"
#include "plugin/dialogs/DialogTemplate.h"
#include "plugin/dialogs/TrackDialogRules.h"

#include "host/welllog/CWellLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

// Floor and ceil go by magnitude here, not by order: -19 with one digit gives -10 as floor and -20
// as ceil, so for a negative x the ceil is the smaller number.
TEST(CurveScaleRounding, SignificantDigitsTowardAndAwayFromZero)
{
    struct Case {
        float x;
        int digits;
        float floor;
        float ceil;
    };
    const Case cases[] = {
        {137.2f, 1, 100.0f, 200.0f},
        {137.2f, 2, 130.0f, 140.0f},
        {137.2f, 3, 137.0f, 138.0f},
        {-19.0f, 1, -10.0f, -20.0f},
        {0.0f, 2, 0.0f, 0.0f},
        {27.75f, 1, 20.0f, 30.0f},
        {-0.15f, 1, -0.1f, -0.2f},
        {2.95f, 2, 2.9f, 3.0f},
        {0.0123f, 2, 0.012f, 0.013f},
        // digits that end at the cut: single precision lands one unit low
        {0.05f, 1, 0.04f, 0.05f},
        {2000.0f, 1, 1000.0f, 2000.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " with " << c.digits);
        EXPECT_FLOAT_EQ(FloorToDigits(c.x, c.digits), c.floor);
        EXPECT_FLOAT_EQ(CeilToDigits(c.x, c.digits), c.ceil);
    }
}

// One, two and then three digits are tried, with the low end from the floor rounding and the high
// end from the ceil rounding. The first span no wider than the data wins, else three digits stand.
// For 15.25 ... 27.75 the data span is 12.5: one digit gives 10 ... 30, two give 15 ... 28, a span
// of 13, and three give 15.2 ... 27.8, which is still wider but is the last try.
TEST(CurveScaleRounding, AutoScaleTakesTheFewestDigitsNoWiderThanTheData)
{
    struct Case {
        float min, max, lo, hi;
    };
    const Case cases[] = {
        {15.25f, 27.75f, 15.2f, 27.8f}, // one and two digits are wider than the data
        {-19.0f, 10.0f, -10.0f, 10.0f}, // the rounded span 20 is below 29: it stands
        {137.2f, 137.2f, 137.0f, 138.0f},
        {20.0f, 100.0f, 20.0f, 100.0f},   // one digit already holds the span
        {0.0f, 150.0f, 0.0f, 150.0f},     // two digits
        {5.03f, 148.3f, 5.03f, 149.0f},   // never narrow enough: three digits stand
        {-19.0f, 137.2f, -19.0f, 138.0f}, // a negative minimum moves toward zero
        {1363.636f, 2100.4f, 1360.0f, 2110.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << " ... " << c.max);
        float lo = 0, hi = 0;
        AutoScale(c.min, c.max, lo, hi);
        EXPECT_FLOAT_EQ(lo, c.lo);
        EXPECT_FLOAT_EQ(hi, c.hi);
    }
}

TEST(DialogEnabling, ScaleChoiceFillSwitchAndScalers)
{
    const TrackEnabling linear = TrackEnablingFor(0);
    const TrackEnabling log = TrackEnablingFor(1);
    // The two choices exclude each other: 0 opens the line and count entries of the linear scale,
    // 1 opens the left and right ends of the logarithmic one.
    EXPECT_TRUE(linear.scaleLine && linear.scaleNum && !linear.leftScale && !linear.rightScale);
    EXPECT_TRUE(!log.scaleLine && !log.scaleNum && log.leftScale && log.rightScale);

    struct FillCase {
        int fill, pattern;
        bool style, partner, radios, mapButton;
    };
    // The two switches act independently. The fill switch alone opens the partner, the pattern
    // radios and the colour; the pattern value alone decides between the fill style (1) and the
    // colour map button (0), even with the fill off.
    const FillCase fills[] = {
        {0, 1, true, false, false, false},
        {0, 0, false, false, false, true},
        {1, 1, true, true, true, false},
        {1, 0, false, true, true, true},
    };
    for (const FillCase& c : fills) {
        SCOPED_TRACE(testing::Message() << "fill " << c.fill << " pattern " << c.pattern);
        const CurveFillEnabling e = CurveFillEnablingFor(c.fill, c.pattern);
        EXPECT_EQ(e.fillStyle, c.style);
        EXPECT_EQ(e.fillCurve, c.partner);
        EXPECT_EQ(e.pattern, c.radios);
        EXPECT_EQ(e.color, c.radios);
        EXPECT_EQ(e.colorMapBtn, c.mapButton);
    }
    // Placement matters only when there are two numbers to arrange, so both scalers must be on.
    EXPECT_TRUE(DepthPlacementEnabled(1, 1));
    EXPECT_FALSE(DepthPlacementEnabled(1, 0));
    EXPECT_FALSE(DepthPlacementEnabled(0, 1));
}

TEST(DialogEnabling, OkNeedsANameAndWithTheFillOnAPartner)
{
    // A text of blanks counts as empty, both for the name and for the partner. The partner is
    // looked at only when the fill is on, so the third call passes with none.
    EXPECT_FALSE(CurveEntriesAccepted("", 0, ""));
    EXPECT_FALSE(CurveEntriesAccepted("   ", 0, ""));
    EXPECT_TRUE(CurveEntriesAccepted("GR", 0, ""));
    EXPECT_FALSE(CurveEntriesAccepted("GR", 1, ""));
    EXPECT_FALSE(CurveEntriesAccepted("GR", 1, "  "));
    EXPECT_TRUE(CurveEntriesAccepted(" GR", 1, "@Left"));
}

// The curve's own column is found as the curve finds it, in any case and
// after leading blanks; a name that is no column leaves every column in.
TEST(CurveColumn, TheUnitIsTheLogsAndTheFillChoicesLeaveTheCurveOut)
{
    CWellLog log;
    WellLogData data;
    // RAW has an empty unit on purpose: ColumnUnit answers the same for it as for the unknown XX,
    // and only the list of choices shows that RAW was found and XX was not.
    data.columns = {{"GR", "GAPI", ""}, {"RHOB", "G/C3", ""}, {"RAW", "", ""}};
    data.table = {0, 1000, 0, 1, 2, 3};
    data.rowCount = 1;
    log.SetTable(std::move(data));
    struct Case {
        const char* name;
        const char* unit;
        std::vector<std::string> choices;
    };
    const Case cases[] = {
        {"GR", "GAPI", {"@Left", "@Right", "RHOB", "RAW"}},
        {"rhob", "G/C3", {"@Left", "@Right", "GR", "RAW"}},
        {"  GR", "GAPI", {"@Left", "@Right", "RHOB", "RAW"}},
        {"RAW", "", {"@Left", "@Right", "GR", "RHOB"}},
        {"XX", "", {"@Left", "@Right", "GR", "RHOB", "RAW"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ColumnUnit(&log, c.name).str(), c.unit);
        std::vector<std::string> choices;
        // The two edges come first, then the columns in the log's own order without the curve
        // itself.
        for (const CString& s : FillPartnerChoices(&log, c.name))
            choices.push_back(s.str());
        EXPECT_EQ(choices, c.choices);
    }
    // A null log is accepted by both functions.
    EXPECT_TRUE(ColumnUnit(nullptr, "GR").IsEmpty());
    EXPECT_EQ(FillPartnerChoices(nullptr, "GR").size(), 2u) << "the edges alone without a log";
}

TEST(DialogTemplates, DialogUnitsScaleEachEdgeWithTheFontsBaseUnits)
{
    EXPECT_EQ(DialogBaseUnits(286, 13), CSize(6, 13));
    // Horizontal units are quarters of the base width and vertical ones eighths of the base
    // height. Here left is 184 * 6 / 4 = 276 and right is (184 + 37) * 6 / 4 = 331.5, rounded to
    // 332. Right and bottom are scaled as edges, not as sizes added to a rounded corner: in the
    // next check size 1 would round to 2 and end at 4, while the edge ends at 3.
    EXPECT_EQ(DialogUnitsToPixels(184, 7, 37, 12, CSize(6, 13)), CRect(276, 11, 332, 31));
    // halves round away from zero
    EXPECT_EQ(DialogUnitsToPixels(1, 1, 1, 1, CSize(6, 12)), CRect(2, 2, 3, 3));
    for (DialogLanguage lang : {DialogLanguage::Chinese, DialogLanguage::English}) {
        for (const DialogTemplate* t :
             {&TrackDialogTemplate(lang), &CurveDialogTemplate(lang), &DepthDialogTemplate(lang)}) {
            SCOPED_TRACE(t->caption);
            for (const ControlTemplate& c : t->controls) {
                EXPECT_LE(c.x + c.cx, t->cx) << "control " << c.id << " reaches past the right edge";
                // The height of a combo box in a template includes its dropped-down list, which
                // may reach past the dialog, so only its right edge is checked.
                if (c.kind != ControlKind::ComboBox) {
                    EXPECT_LE(c.y + c.cy, t->cy) << "control " << c.id << " reaches past the bottom";
                }
            }
        }
    }
}

namespace {

// A linear track with only the third grid line and the value lines switched on. It is returned by
// value, so each test can change its own copy.
TrackDialogValues Defaults()
{
    TrackDialogValues v;
    v.m_bDrawLine3 = 1;
    v.m_bDrawScaleLine = 1;
    v.m_fScale = 500;
    v.m_fGrid1 = 1;
    v.m_fGrid2 = 5;
    v.m_fGrid3 = 10;
    v.m_nValueScaleNum = 5;
    v.m_fLog10LeftScale = 2;
    v.m_fLog10RightScale = 2000;
    v.m_nLogScale = 0;
    return v;
}

} // namespace

TEST(TrackPreview, DefaultsDrawFourDivisionsAndMajorLinesTenDepthUnitsApart)
{
    Recorder r;
    DrawTrackPreview(&r.dc, CRect(0, 0, 147, 290), Defaults());
    // The list is in drawing order: ground, value lines, depth lines, edges. The edges at 3 and
    // 144 are 141 apart, and a count of 5 makes steps of 28.2, so the four inner lines fall at 31,
    // 59, 87 and 115 with the fraction cut off. The depth lines keep their fraction from step to
    // step: seven steps cover 275 rows, where whole steps of 39 would cover only 273.
    const std::vector<std::string> expected = {
        "fill FFFFFF: 1,1 146,289",
        "line w=1 c=000000: 31,3 31,287",
        "line w=1 c=000000: 59,3 59,287",
        "line w=1 c=000000: 87,3 87,287",
        "line w=1 c=000000: 115,3 115,287",
        // depth 1000 at the top, then 39 or 40 rows per 10 units at scale 1:500
        "line w=3 c=008000: 4,3 143,3",
        "line w=3 c=008000: 4,42 143,42",
        "line w=3 c=008000: 4,81 143,81",
        "line w=3 c=008000: 4,121 143,121",
        "line w=3 c=008000: 4,160 143,160",
        "line w=3 c=008000: 4,200 143,200",
        "line w=3 c=008000: 4,239 143,239",
        "line w=3 c=008000: 4,278 143,278",
        "line w=2 c=008000: 3,3 3,287",
        "line w=2 c=008000: 144,3 144,287",
    };
    EXPECT_EQ(r.Briefs(), expected) << r.rec->Listing();
}

TEST(TrackPreview, NothingIsDrawnWithoutPositiveIntervalsCountAndScale)
{
    struct Case {
        const char* what;
        void (*change)(TrackDialogValues&);
    };
    // Each row spoils one field of otherwise valid values, so the empty drawing is due to that
    // field. The second interval counts although its line is not drawn, and not even the ground is
    // painted.
    const Case cases[] = {
        {"count 0", [](TrackDialogValues& v) { v.m_nValueScaleNum = 0; }},
        {"scale 0", [](TrackDialogValues& v) { v.m_fScale = 0; }},
        {"scale -5", [](TrackDialogValues& v) { v.m_fScale = -5; }},
        {"interval 0", [](TrackDialogValues& v) { v.m_fGrid2 = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TrackDialogValues v = Defaults();
        c.change(v);
        Recorder r;
        DrawTrackPreview(&r.dc, CRect(0, 0, 147, 290), v);
        EXPECT_TRUE(r.Briefs().empty()) << r.rec->Listing();
    }
}

TEST(TrackPreview, AnIntervalFinerThanARowFillsEveryRowOnceAndEnds)
{
    TrackDialogValues v = Defaults();
    v.m_bDrawLine3 = 0;
    v.m_bDrawLine1 = 1;
    // Added to a depth near 1000, 1e-30 is lost in rounding, so the sum does not change. A loop
    // that relied on the addition alone would never end.
    v.m_fGrid1 = 1e-30f;
    // With the value lines off, the polylines counted below are only the depth lines and the two
    // edges.
    v.m_bDrawScaleLine = 0;
    Recorder r;
    DrawTrackPreview(&r.dc, CRect(0, 0, 40, 30), v);
    const auto lines = r.Of(DCRecord::Kind::Polyline);
    // rows 3 ... 27 once each, then the two edges
    ASSERT_EQ(lines.size(), 25u + 2u);
    EXPECT_EQ(lines.front(), "line w=1 c=008000: 4,3 36,3");
    EXPECT_EQ(lines[24], "line w=1 c=008000: 4,27 36,27");
}

TEST(CurvePreview, LineScaleEndsAndTitleAtTheirPlaces)
{
    CurvePreview p;
    p.pen = SPen{PS_DASH, 2, 0x0000FF};
    p.left = 0.5f;
    p.right = 150;
    // An empty alias makes the name the title; the second half of the test sets the alias and sees
    // it take over.
    p.alias = "";
    p.name = "GR";
    Recorder r;
    DrawCurvePreview(&r.dc, CRect(0, 0, 153, 65), p);
    const std::vector<std::string> expected = {
        "fill FFFFFF: 1,1 152,64", "line w=2 c=0000FF style=1: 2,56 151,56",
        "text \"0.5\" at 5,55",    "text \"150\" at 148,55",
        "text \"GR\" at 76,54",
    };
    EXPECT_EQ(r.Briefs(), expected) << r.rec->Listing();
    const auto texts = r.rec->Primitives();
    // Records 0 and 1 are the ground and the line, so the texts start at index 2. The left number
    // grows to the right and the right number to the left, which keeps both inside the sample.
    EXPECT_EQ(texts[2].align, static_cast<UINT>(TA_BOTTOM | TA_LEFT));
    EXPECT_EQ(texts[3].align, static_cast<UINT>(TA_BOTTOM | TA_RIGHT));
    EXPECT_EQ(texts[4].align, static_cast<UINT>(TA_BOTTOM | TA_CENTER));

    p.alias = "Gamma";
    // A new recorder is needed because the first one still holds the earlier drawing.
    Recorder titled;
    DrawCurvePreview(&titled.dc, CRect(0, 0, 153, 65), p);
    EXPECT_EQ(titled.Briefs().back(), "text \"Gamma\" at 76,54") << "the title wins over the name";
}

TEST(DepthSample, TicksEveryTenUnitsMajorEveryFiftyAndNumbersByScaler)
{
    struct Case {
        int depth, time, loc;
        std::vector<std::string> numbers; // in order
    };
    // Placement has no effect on the numbers of a single scaler. With both on, 1 joins them into
    // one text, while 2 and 3 draw them apart, depth before time.
    const Case cases[] = {
        {1, 0, 1, {"50", "100"}},
        {0, 1, 1, {"10.0", "20.0"}},
        {1, 1, 1, {"50-10.0", "100-20.0"}},
        {1, 1, 2, {"50", "10.0", "100", "20.0"}},
        {1, 1, 3, {"50", "10.0", "100", "20.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.depth << c.time << c.loc);
        Recorder r;
        DrawDepthSample(&r.dc, CRect(0, 0, 150, 120), c.depth, c.time, c.loc);
        // The height of the text depends on the font, so it is measured on the same device context
        // and the expected positions are built from it. The sign is dropped, as only the size
        // matters.
        const int h = std::abs(r.dc.GetTextExtent("HHHH", 4).cy);
        std::vector<std::string> numbers;
        for (const DCRecord& rec : r.rec->Primitives())
            if (rec.kind == DCRecord::Kind::Text) numbers.push_back(rec.text);
        EXPECT_EQ(numbers, c.numbers) << "no number at the top edge";
        // The ground is record 0, so the edges are records 1 and 2.
        const auto all = r.Briefs();
        // the two edges at a = 20 and b = 130, centre 75
        EXPECT_EQ(all[1], "line w=1 c=000000: 20,0 20,120");
        EXPECT_EQ(all[2], "line w=1 c=000000: 130,0 130,120");
        const auto has = [&](const std::string& s) {
            return std::find(all.begin(), all.end(), s) != all.end();
        };
        // Placement 2 splits the sample at the centre line, and each number sits in the middle of
        // its half: (20 + 75) / 2 gives 47 and (75 + 130) / 2 gives 102, fractions cut off. Ticks
        // start from the centre line as well, 10 long for a major one and 5 for a minor one.
        if (c.loc == 2 && c.depth && c.time) {
            EXPECT_TRUE(has("line w=1 c=000000: 75,0 75,120")) << "the centre line";
            EXPECT_TRUE(has("line w=2 c=000000: 75,50 85,50"));
            EXPECT_TRUE(has("line w=1 c=000000: 75,10 70,10"));
            EXPECT_TRUE(has("text \"50\" at 47," + std::to_string(50 + h / 2)));
            EXPECT_TRUE(has("text \"10.0\" at 102," + std::to_string(50 + h / 2)));
        } else {
            // Without the split the ticks grow inward from both edges, so those on the right run
            // toward smaller x.
            EXPECT_TRUE(has("line w=2 c=000000: 20,50 30,50"));
            EXPECT_TRUE(has("line w=2 c=000000: 130,100 120,100"));
            EXPECT_TRUE(has("line w=1 c=000000: 20,10 25,10"));
            EXPECT_TRUE(has("line w=1 c=000000: 130,110 125,110"));
            // The two numbers share the centre x and lie one text height apart, so that they do
            // not overlap.
            if (c.loc == 3 && c.depth && c.time) {
                EXPECT_TRUE(has("text \"50\" at 75," + std::to_string(50 + h)));
                EXPECT_TRUE(has("text \"10.0\" at 75,50"));
            } else {
                // A single or joined number is shifted by half its height to stand level with its
                // tick.
                EXPECT_TRUE(has("text \"" + c.numbers[0] + "\" at 75," + std::to_string(50 + h / 2)));
            }
        }
    }
}

TEST(DepthSample, WithoutAScalerOrPlacementOnlyTheEdgesAreDrawn)
{
    // Three ways to get no numbers and no ticks: both scalers off, or both on with a placement
    // just below or just above the range 1 to 3.
    for (const auto& [depth, time, loc] : {std::tuple{0, 0, 1}, std::tuple{1, 1, 0}, std::tuple{1, 1, 4}}) {
        SCOPED_TRACE(testing::Message() << depth << time << loc);
        Recorder r;
        DrawDepthSample(&r.dc, CRect(0, 0, 150, 120), depth, time, loc);
        const std::vector<std::string> expected = {
            "fill FFFFFF: 0,0 150,120", "line w=1 c=000000: 20,0 20,120", "line w=1 c=000000: 130,0 130,120"};
        EXPECT_EQ(r.Briefs(), expected);
    }
}
