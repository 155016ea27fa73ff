/*
 * Builds a sample plot and a curve set in memory and checks two of them against each other field
 * by field. The builders write straight into the members of the managers, tracks and curves, and
 * the curve set takes its values from a freshly built plot. The ExpectSame functions walk an
 * expected and an actual tree side by side, from the settings down to the single curve, and report
 * mismatches through GoogleTest. A field added to one of these classes has to be added both to the
 * builder and to its comparison, or its loss goes unnoticed. The remaining helpers work on the
 * serialized bytes of a single node.
 */
#include "PlotSamples.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The caller picks height, weight and face; the other fields get fixed values, none of them zero.
// A field lost on the way to a file and back would come back as zero and differ.
LOGFONT Font(int height, int weight, const char* face)
{
    // Zeroed first, so whatever SetFaceNameUtf8 leaves unwritten in the face buffer has a known
    // value.
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWidth = 3;
    lf.lfEscapement = 450;
    lf.lfOrientation = 450;
    lf.lfWeight = weight;
    lf.lfItalic = 1;
    lf.lfUnderline = 1;
    lf.lfStrikeOut = 1;
    lf.lfCharSet = 134;
    lf.lfOutPrecision = 3;
    lf.lfClipPrecision = 2;
    lf.lfQuality = 1;
    lf.lfPitchAndFamily = 49;
    SetFaceNameUtf8(lf, face);
    return lf;
}

// Returns w * h bits, row after row from the top, with no padding between rows. The bits form
// diagonal stripes: for w = 8, row 0 is 10010010 and row 1 is 00100100. A row read backwards gives
// 01001001, so a mirrored pattern does not pass for the original.
std::vector<bool> Checker(int w, int h)
{
    std::vector<bool> bits;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bits.push_back((x + y) % 3 == 0);
    return bits;
}

} // namespace

// Assigns the settings but only adds tracks, removing none. On a manager that already has tracks
// the sample's two come in addition, so index 0 is the sample's first track only when m starts out
// empty.
void BuildSamplePlot(CxLogDrawMgr& m)
{
    // Quotes, angle brackets and the ampersand need escaping in XML, the line break has to survive
    // as it is, and the last character of the first line is not ASCII.
    m.m_strTitle = "KESTREL-1 \"main\" <&> 井\nsecond line";
    m.m_nTitleHeight = 33;
    m.m_lfTitle = Font(-15, 700, "黑体");
    m.m_clrTitle = 0x00123456;
    m.m_rect = CRect(5, 6, 700, 900);
    // 250.5, 1500.25 and 2000.5 have exact float values, so they also print without rounding where
    // the tree description is tested.
    m.m_fScale = 250.5f;
    m.m_fGrid1 = 2.0f;
    m.m_fGrid2 = 10.0f;
    m.m_fGrid3 = 50.0f;
    m.m_fStartPlotDepth = 1500.25f;
    m.m_fEndPlotDepth = 2000.5f;
    m.m_bDrawTitle = 0;
    m.m_bFillHead = 0;
    m.m_bDrawBound = 1;
    m.m_bDrawGrid = 0;

    CxLogTrack* t = m.NewTrack(nullptr);
    // Right minus left gives 210 - 10 = 200, the width that the tree description test expects for
    // this track.
    t->m_rcHead = CRect(10, 36, 210, 120);
    t->m_rcClient = CRect(10, 121, 210, 1121);
    t->m_nValueScaleNum = 7;
    t->m_bDrawLogScale = true;
    t->m_bDrawLine1 = true;
    t->m_bDrawLine3 = false;
    t->m_bDrawScaleLine = false;
    // 0.2 has no exact float value. A text form has to write enough digits for the very same float
    // to be read back, because ExpectSameTrack compares with plain equality.
    t->m_fLog10LeftScale = 0.2f;
    t->m_fLog10RightScale = 20000.0f;
    t->m_bDrawHead = false;
    t->m_bDrawBound = false;

    // The class name passed in decides what is created, and the cast must name a type that fits
    // it, since the pointer is used at once without a check.
    auto* gr = dynamic_cast<CxLogCurve*>(t->CreateFileA("GR", nullptr, CxLogCurve::classCxLogCurve));
    gr->m_rcHead = CRect(10, 60, 210, 90);
    gr->m_rcClient = CRect(10, 121, 210, 1121);
    // The blanks at both ends are part of the value: a reader that trims text would fail the
    // comparison. The escapes spell one two-byte UTF-8 character.
    gr->m_strAlias = "  Gamma Ray \xCE\xB3 ";
    gr->m_strUnit = "GAPI";
    gr->m_strFillCurve = "@Left";
    gr->m_fRight = 150.0f;
    gr->m_fLeft = -0.5f;
    gr->m_fNullData = -999.25f;
    gr->m_bFill = true;
    gr->m_bCut = false;
    gr->m_bPattern = false;
    gr->m_pen = SPen{PS_DASH, 3, 0x0000FF00};
    gr->m_brush = CWBrush::MakeHatch(HS_CROSS, 0x000000FF, 0x00FFFF00, false);
    gr->m_clrHead = 0x00111111;
    gr->m_lfHead = Font(12, 700, "Arial");
    gr->m_clrScale = 0x00222222;
    gr->m_lfScale = Font(9, 400, "宋体");
    gr->m_colorMap.InitPegs(CColorMap::SandShale);
    gr->m_colorMap.SetMMX(0.0, 1.0);

    // Only the fill settings are set here; the scale, pen and fonts keep what the constructor gave
    // them, so a curve made mostly of defaults is covered too.
    auto* cali = dynamic_cast<CxLogCurve*>(t->CreateFileA("CALI", nullptr, CxLogCurve::classCxLogCurve));
    // The fill partner is given by the name of the other curve, where GR uses the special word
    // "@Left".
    cali->m_strFillCurve = "GR";
    cali->m_bFill = true;
    cali->m_bPattern = true;
    // Width and height differ, so a reader or writer that swaps them does not get the same brush
    // back.
    cali->m_brush = CWBrush::MakePattern(8, 6, Checker(8, 6), 0x00404040, 0x00C0C0C0);

    auto* md = dynamic_cast<CxLogDepth*>(t->CreateFileA("MD", nullptr, CxLogDepth::classCxLogDepth));
    md->m_strAlias = "MD";
    md->m_bDepth = false;
    md->m_bTime = true;
    md->m_nTextLoc = 3;

    // A track without children covers the empty list. Its width is 290 - 210 = 80.
    CxLogTrack* empty = m.NewTrack(nullptr);
    empty->m_rcHead = CRect(210, 36, 290, 120);
}

void BuildSampleCurveSet(CxLogDrawMgr2& s)
{
    // the settings of the sample plot, so the two records can be compared
    CxLogDrawMgr plot;
    // The plot is a local that ends with this function, so the set gets curves of its own, created
    // in s.m_curves and filled by assignment. The settings are copied one by one because the two
    // managers are different types.
    BuildSamplePlot(plot);
    s.m_strTitle = plot.m_strTitle;
    s.m_nTitleHeight = plot.m_nTitleHeight;
    s.m_lfTitle = plot.m_lfTitle;
    s.m_clrTitle = plot.m_clrTitle;
    s.m_rect = plot.m_rect;
    s.m_fScale = plot.m_fScale;
    s.m_fGrid1 = plot.m_fGrid1;
    s.m_fGrid2 = plot.m_fGrid2;
    s.m_fGrid3 = plot.m_fGrid3;
    s.m_fStartPlotDepth = plot.m_fStartPlotDepth;
    s.m_fEndPlotDepth = plot.m_fEndPlotDepth;
    s.m_bDrawTitle = plot.m_bDrawTitle;
    // the three switches the set only stores, each off
    s.m_bFillHead = 0;
    s.m_bDrawBound = 0;
    s.m_bDrawGrid = 0;

    // the members are the sample track's curves, each in its own place
    CxLogTrack* track = plot.GetTrack(0);
    for (int i = 0; i < track->GetFileCount(); ++i) {
        auto* from = dynamic_cast<CxLogCurve*>(track->GetFileAt(i));
        // Creating the copy by the source's class name keeps the kind of each member: MD becomes a
        // CxLogDepth again, the others plain curves.
        CVDClassInfo* cls = from->GetClass();
        auto* to =
            dynamic_cast<CxLogCurve*>(s.m_curves.CreateFileA(from->GetName(), nullptr, cls->GetName()));
        // Each place is 110 wide and starts 120 after the one before, which leaves a gap of 10:
        // member 0 spans 10 to 120, member 1 spans 130 to 240, member 2 spans 250 to 360.
        to->m_rcHead = CRect(10 + 120 * i, 40, 120 + 120 * i, 70);
        to->m_rcClient = CRect(10 + 120 * i, 71, 120 + 120 * i, 1071);
        to->m_strAlias = from->m_strAlias;
        to->m_strUnit = from->m_strUnit;
        to->m_strFillCurve = from->m_strFillCurve;
        to->m_fRight = from->m_fRight;
        to->m_fLeft = from->m_fLeft;
        to->m_fNullData = from->m_fNullData;
        to->m_bFill = from->m_bFill;
        to->m_bCut = from->m_bCut;
        to->m_bPattern = from->m_bPattern;
        to->m_pen = from->m_pen;
        to->m_brush = from->m_brush;
        to->m_clrHead = from->m_clrHead;
        to->m_lfHead = from->m_lfHead;
        to->m_clrScale = from->m_clrScale;
        to->m_lfScale = from->m_lfScale;
        to->m_colorMap = from->m_colorMap;
        to->m_bFillCross = from->m_bFillCross;
        to->m_clrFillCross = from->m_clrFillCross;
        to->m_bWrap = from->m_bWrap;
        // Both objects have the same class, so once the copy proves to be a depth track, the cast
        // of the source succeeds as well and needs no check.
        if (auto* d = dynamic_cast<CxLogDepth*>(to)) {
            auto* fromDepth = dynamic_cast<CxLogDepth*>(from);
            d->m_bDepth = fromDepth->m_bDepth;
            d->m_bTime = fromDepth->m_bTime;
            d->m_nTextLoc = fromDepth->m_nTextLoc;
        }
    }
}

void ExpectSameCurveSet(CxLogDrawMgr2& e, CxLogDrawMgr2& a, bool withDepthFields)
{
    ExpectSameManagerSettings(e, a);
    // Stops here when the counts differ, because the loop uses the expected count to index both
    // sets. ASSERT leaves only this function; the calling test goes on.
    ASSERT_EQ(a.GetCurveCount(), e.GetCurveCount());
    for (int i = 0; i < e.GetCurveCount(); ++i) {
        SCOPED_TRACE("member " + std::to_string(i));
        CxLogCurve* ec = e.GetCurveAt(i);
        CxLogCurve* ac = a.GetCurveAt(i);
        ASSERT_NE(ac, nullptr);
        EXPECT_STREQ(ac->GetName(), ec->GetName());
        EXPECT_STREQ(ac->GetClass()->GetName(), ec->GetClass()->GetName());
        // Catches a loaded member that still points at another manager or at none. The owner is
        // compared with that of the actual set, not the expected one.
        EXPECT_EQ(ac->m_pMgr, &a.Owner()) << "the member's owner is set";
        ExpectSameCurve(*ec, *ac);
        auto* ed = dynamic_cast<CxLogDepth*>(ec);
        auto* ad = dynamic_cast<CxLogDepth*>(ac);
        // A difference in kind has already been reported by the class name check above, so here
        // the pair is just skipped.
        if (ed && ad && withDepthFields) ExpectSameDepthFields(*ed, *ad);
    }
}

// A null track yields null instead of a crash, so a test can check the result in one step.
CxLogCurve* CurveAt(CxLogDrawMgr& mgr, int track, int child)
{
    CxLogTrack* t = mgr.GetTrack(track);
    return t ? t->GetCurve(child) : nullptr;
}

// Copies the first rectangle into a CRect so that EqualRect can be called on any RECT. Both
// arguments are expanded five times, so pass plain members, not expressions with side effects.
#define EXPECT_RECT_EQ(a, b)                                                                                 \
    EXPECT_TRUE(CRect(a).EqualRect(b))                                                                       \
        << #a << " (" << (a).left << "," << (a).top << "," << (a).right << "," << (a).bottom << ") vs ("     \
        << (b).left << "," << (b).top << "," << (b).right << "," << (b).bottom << ")"

namespace {

// both managers store the same settings
template <class Mgr> void ExpectSameSettings(const Mgr& e, const Mgr& a)
{
    // One template serves both managers because their settings have the same member names. Here
    // and below the actual value is the macro's first argument, although the functions take the
    // expected object first.
    EXPECT_EQ(a.m_strTitle, e.m_strTitle);
    EXPECT_EQ(a.m_nTitleHeight, e.m_nTitleHeight);
    EXPECT_TRUE(EqualLogFont(a.m_lfTitle, e.m_lfTitle)) << "m_lfTitle";
    EXPECT_EQ(a.m_clrTitle, e.m_clrTitle);
    EXPECT_RECT_EQ(a.m_rect, e.m_rect);
    EXPECT_EQ(a.m_fScale, e.m_fScale);
    EXPECT_EQ(a.m_fGrid1, e.m_fGrid1);
    EXPECT_EQ(a.m_fGrid2, e.m_fGrid2);
    EXPECT_EQ(a.m_fGrid3, e.m_fGrid3);
    EXPECT_EQ(a.m_fStartPlotDepth, e.m_fStartPlotDepth);
    EXPECT_EQ(a.m_fEndPlotDepth, e.m_fEndPlotDepth);
    EXPECT_EQ(a.m_bDrawTitle, e.m_bDrawTitle);
    EXPECT_EQ(a.m_bFillHead, e.m_bFillHead);
    EXPECT_EQ(a.m_bDrawBound, e.m_bDrawBound);
    EXPECT_EQ(a.m_bDrawGrid, e.m_bDrawGrid);
}

} // namespace

void ExpectSameManagerSettings(const CxLogDrawMgr& e, const CxLogDrawMgr& a)
{
    ExpectSameSettings(e, a);
}

void ExpectSameManagerSettings(const CxLogDrawMgr2& e, const CxLogDrawMgr2& a)
{
    ExpectSameSettings(e, a);
}

void ExpectSameTrack(const CxLogTrack& e, const CxLogTrack& a)
{
    EXPECT_RECT_EQ(a.m_rcHead, e.m_rcHead);
    EXPECT_RECT_EQ(a.m_rcClient, e.m_rcClient);
    EXPECT_EQ(a.m_nValueScaleNum, e.m_nValueScaleNum);
    EXPECT_EQ(a.m_bDrawLogScale, e.m_bDrawLogScale);
    EXPECT_EQ(a.m_bDrawLine1, e.m_bDrawLine1);
    EXPECT_EQ(a.m_bDrawLine2, e.m_bDrawLine2);
    EXPECT_EQ(a.m_bDrawLine3, e.m_bDrawLine3);
    EXPECT_EQ(a.m_bDrawScaleLine, e.m_bDrawScaleLine);
    EXPECT_EQ(a.m_fLog10LeftScale, e.m_fLog10LeftScale);
    EXPECT_EQ(a.m_fLog10RightScale, e.m_fLog10RightScale);
    EXPECT_EQ(a.m_bDrawHead, e.m_bDrawHead);
    EXPECT_EQ(a.m_bDrawBound, e.m_bDrawBound);
    EXPECT_EQ(a.m_bDrawGrid, e.m_bDrawGrid);
}

// Also used for depth tracks, whose own three fields are compared separately by
// ExpectSameDepthFields.
void ExpectSameCurve(const CxLogCurve& e, const CxLogCurve& a)
{
    EXPECT_RECT_EQ(a.m_rcHead, e.m_rcHead);
    EXPECT_RECT_EQ(a.m_rcClient, e.m_rcClient);
    EXPECT_EQ(a.m_strAlias, e.m_strAlias);
    EXPECT_EQ(a.m_strUnit, e.m_strUnit);
    EXPECT_EQ(a.m_strFillCurve, e.m_strFillCurve);
    EXPECT_EQ(a.m_fRight, e.m_fRight);
    EXPECT_EQ(a.m_fLeft, e.m_fLeft);
    // Compared as bits, because a NaN is unequal to itself and 0.0 equals -0.0 under ordinary
    // float comparison.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(a.m_fNullData), std::bit_cast<std::uint32_t>(e.m_fNullData));
    EXPECT_EQ(a.m_bFill, e.m_bFill);
    EXPECT_EQ(a.m_bCut, e.m_bCut);
    EXPECT_EQ(a.m_bPattern, e.m_bPattern);
    EXPECT_EQ(a.m_pen.style, e.m_pen.style);
    EXPECT_EQ(a.m_pen.width, e.m_pen.width);
    EXPECT_EQ(a.m_pen.color, e.m_pen.color);
    EXPECT_TRUE(a.m_brush == e.m_brush) << "m_brush";
    EXPECT_EQ(a.m_clrHead, e.m_clrHead);
    EXPECT_TRUE(EqualLogFont(a.m_lfHead, e.m_lfHead)) << "m_lfHead";
    EXPECT_EQ(a.m_clrScale, e.m_clrScale);
    EXPECT_TRUE(EqualLogFont(a.m_lfScale, e.m_lfScale)) << "m_lfScale";
    EXPECT_TRUE(a.m_colorMap == e.m_colorMap) << "m_colorMap";
    EXPECT_EQ(a.m_bFillCross, e.m_bFillCross);
    EXPECT_EQ(a.m_bWrap, e.m_bWrap);
    // the colour is stored only with the crossover
    if (e.m_bFillCross) {
        EXPECT_EQ(a.m_clrFillCross, e.m_clrFillCross);
    }
}

void ExpectSameDepthFields(const CxLogDepth& e, const CxLogDepth& a)
{
    EXPECT_EQ(a.m_bDepth, e.m_bDepth);
    EXPECT_EQ(a.m_bTime, e.m_bTime);
    EXPECT_EQ(a.m_nTextLoc, e.m_nTextLoc);
}

void ExpectSamePlot(CxLogDrawMgr& e, CxLogDrawMgr& a, bool withDepthFields)
{
    ExpectSameManagerSettings(e, a);
    // Guards the loop below, as the check on the curve counts does for the inner one: neither
    // index may run past the end of the actual plot.
    ASSERT_EQ(a.GetTrackCount(), e.GetTrackCount());
    for (int i = 0; i < e.GetTrackCount(); ++i) {
        SCOPED_TRACE("track " + std::to_string(i));
        CxLogTrack* et = e.GetTrack(i);
        CxLogTrack* at = a.GetTrack(i);
        ASSERT_NE(at, nullptr);
        EXPECT_STREQ(at->GetName(), et->GetName());
        EXPECT_EQ(at->m_pMgr, &a) << "the track's owner is set";
        ExpectSameTrack(*et, *at);
        ASSERT_EQ(at->GetCurveCount(), et->GetCurveCount());
        for (int j = 0; j < et->GetCurveCount(); ++j) {
            CxLogCurve* ec = et->GetCurve(j);
            CxLogCurve* ac = at->GetCurve(j);
            // The label uses the expected curve only, so it can be built before the actual one is
            // known to exist.
            SCOPED_TRACE(std::string("curve ") + ec->GetName());
            ASSERT_NE(ac, nullptr);
            EXPECT_STREQ(ac->GetClass()->GetName(), ec->GetClass()->GetName());
            EXPECT_STREQ(ac->GetName(), ec->GetName());
            ExpectSameCurve(*ec, *ac);
            auto* ed = dynamic_cast<CxLogDepth*>(ec);
            auto* ad = dynamic_cast<CxLogDepth*>(ac);
            // From here on both are depth tracks or neither is, which is why testing ed alone is
            // enough before both are dereferenced.
            ASSERT_EQ(ed != nullptr, ad != nullptr);
            if (ed && withDepthFields) ExpectSameDepthFields(*ed, *ad);
        }
    }
}

std::string RecordOf(CVDFile& node)
{
    return Bytes([&](CArchive& ar) { node.Serialize(ar); });
}

// Writing 0x11223344 at offset 4 puts 44 33 22 11 into bytes 4 to 7. The string never grows: at()
// throws std::out_of_range when a byte lies past the end.
void PutU32(std::string& b, size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.at(at + static_cast<size_t>(i)) = static_cast<char>(v >> (8 * i));
}
