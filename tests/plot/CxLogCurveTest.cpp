// Curves, depth tracks and the curve-set manager as far as the tracks need them.
#include "PlotFixture.h"

#include "plot/CxLogDrawMgr2.h"

#include "host/draw/IniFont.h"
#include "host/welllog/CWellLog.h"

#include <cstring>

namespace {

// Both the curve's and the depth track's default fonts go through this check; only the escapement
// differs between them, in tenths of a degree.
void ExpectSongTiHeight10(const LOGFONT& lf, LONG escapement)
{
    EXPECT_EQ(lf.lfHeight, 10);
    EXPECT_EQ(lf.lfEscapement, escapement);
    EXPECT_EQ(lf.lfWidth, 0);
    EXPECT_EQ(lf.lfOrientation, 0);
    EXPECT_EQ(lf.lfWeight, 0);
    EXPECT_EQ(lf.lfCharSet, 0);
    // The terminating zero is part of the comparison, so a longer name that merely begins with
    // these bytes fails. The name is then checked once more after conversion to UTF-8.
    const unsigned char face[] = {0xCB, 0xCE, 0xCC, 0xE5, 0x00};
    EXPECT_EQ(std::memcmp(lf.lfFaceName, face, sizeof face), 0);
    EXPECT_EQ(GetFaceNameUtf8(lf), "宋体");
}

TEST(CurveDefaults, MatchTheDocumentedValues)
{
    CxLogCurve c;
    EXPECT_EQ(c.m_pMgr, nullptr);
    EXPECT_EQ(c.m_pTrack, nullptr);
    EXPECT_EQ(c.m_pPrev, nullptr);
    EXPECT_EQ(c.m_pNext, nullptr);
    EXPECT_EQ(c.m_rcHead, CRect(0, 0, 10, 20));
    EXPECT_EQ(c.m_rcClient, CRect(0, 0, 20, 20));
    EXPECT_TRUE(c.m_strAlias.IsEmpty());
    EXPECT_TRUE(c.m_strUnit.IsEmpty());
    EXPECT_TRUE(c.m_strFillCurve.IsEmpty());
    EXPECT_EQ(c.m_fRight, 100.0f);
    EXPECT_EQ(c.m_fLeft, 0.0f);
    EXPECT_TRUE(IsLogNull(c.m_fNullData));
    EXPECT_FALSE(c.m_bFill);
    EXPECT_TRUE(c.m_bCut);
    EXPECT_FALSE(c.m_bPattern);
    EXPECT_TRUE(c.m_bHasCurve);
    EXPECT_EQ(c.m_pen.style, PS_SOLID);
    EXPECT_EQ(c.m_pen.width, 2);
    EXPECT_EQ(c.m_pen.color, 0u);
    EXPECT_EQ(c.m_clrHead, 0u);
    EXPECT_EQ(c.m_clrScale, 0u);
    ExpectSongTiHeight10(c.m_lfHead, 0);
    EXPECT_TRUE(EqualLogFont(c.m_lfScale, c.m_lfHead));
    EXPECT_EQ(c.GetHeadHeight(), 20);
}

TEST(CurveGeometry, SetWidthKeepsTheLeftEdgesAndSetHeadHeightTheTop)
{
    CxLogCurve c;
    c.m_rcHead = CRect(5, 40, 50, 60);
    c.m_rcClient = CRect(5, 61, 70, 900);
    c.SetWidth(30);
    c.SetHeadHeight(12);
    // Widths are measured from each rectangle's own left edge, 5 + 30 = 35, and the header's
    // height from its top, 40 + 12 = 52. The client's top stays at 61: changing the header height
    // does not move the client along with it.
    EXPECT_EQ(c.m_rcHead, CRect(5, 40, 35, 52));
    EXPECT_EQ(c.m_rcClient, CRect(5, 61, 35, 900));
}

TEST(CurveLog, LogarithmicOnlyWithATrackWhoseBoundsArePositive)
{
    struct Case {
        bool flag;
        float left;
        float right;
        bool log;
    };
    // Both bounds have to be above zero, since neither zero nor a negative number has a logarithm.
    // Their order does not matter: 1000 to 1 is a reversed scale and still logarithmic.
    const Case cases[] = {
        {true, 2, 2000, true}, {false, 2, 2000, false}, {true, 0, 2000, false},
        {true, 2, -1, false},  {true, 1000, 1, true},
    };
    CxLogCurve c;
    EXPECT_FALSE(c.IsLog()) << "no track";
    CxLogTrack t;
    c.m_pTrack = &t;
    // The same curve and track serve every case, so the answer has to follow the track's present
    // fields and not one worked out earlier.
    for (const Case& k : cases) {
        t.m_bDrawLogScale = k.flag;
        t.m_fLog10LeftScale = k.left;
        t.m_fLog10RightScale = k.right;
        EXPECT_EQ(c.IsLog(), k.log) << k.flag << " " << k.left << " " << k.right;
    }
}

TEST_F(PlotTest, CurveSelectionGoesThroughTheManager)
{
    CxLogTrack* t = AddTrack(100);
    CxLogCurve* c = AddCurve(t, "GR", 20);
    EXPECT_FALSE(c->IsSelected());
    c->SelectThis(); // no manager yet: nothing happens
    EXPECT_EQ(mgr.GetSelCurve(), nullptr);

    // Positioning is what gives the curve its manager; the same call to SelectThis that did
    // nothing above takes effect after it.
    mgr.PositObjs();
    mgr.Select(t);
    c->SelectThis();
    EXPECT_TRUE(c->IsSelected());
    EXPECT_EQ(mgr.GetSelTrack(), t) << "SelectThis leaves the selected track alone";
}

TEST_F(PlotTest, ALeftPressInTheHeaderSelectsTheCurve)
{
    CxLogTrack* t = AddTrack(100);
    CxLogCurve* c = AddCurve(t, "GR", 20);
    mgr.PositObjs(); // header (10, 30)-(110, 50)
    // A track is selected beforehand so that the last check can tell that the press cleared it.
    mgr.Select(t);
    struct Case {
        CPoint pt;
        bool hit;
    };
    // Left and top edges belong to the header, right and bottom edges do not: x 110 and y 50 miss,
    // while the corner (10, 30) hits. The hit comes last because the misses expect no selected
    // curve and the loop never clears the selection.
    for (const Case k :
         {Case{{110, 40}, false}, Case{{10, 50}, false}, Case{{9, 40}, false}, Case{{10, 30}, true}}) {
        EXPECT_EQ(c->OnLDown(&dc, k.pt), k.hit) << k.pt.x << "," << k.pt.y;
        EXPECT_EQ(mgr.GetSelCurve(), k.hit ? c : nullptr);
    }
    EXPECT_EQ(mgr.GetSelTrack(), nullptr) << "Select clears the track";
}

TEST_F(PlotTest, ADoubleClickInTheHeaderEditsTheCurveAndMarksThePlotModified)
{
    CxLogTrack* t = AddTrack(100);
    CxLogCurve* c = AddCurve(t, "GR", 20);
    mgr.PositObjs();
    EXPECT_FALSE(c->OnLDClik(&dc, CPoint(50, 40))) << "no editor installed";

    ScriptedEditor editor;
    EditorScope scope(&editor);
    // At y 60 the point is below the header, which ends at 50, so the editor must not even be
    // asked.
    EXPECT_FALSE(c->OnLDClik(&dc, CPoint(50, 60)));
    EXPECT_EQ(editor.curves, 0);

    // A refused edit has to be tried before an accepted one: the modified flag is not reset in
    // between, and would hide a refusal that set it.
    editor.answer = false;
    EXPECT_FALSE(c->OnLDClik(&dc, CPoint(50, 40)));
    EXPECT_FALSE(mgr.IsModified());

    editor.answer = true;
    EXPECT_TRUE(c->OnLDClik(&dc, CPoint(50, 40)));
    EXPECT_EQ(editor.lastCurve, c);
    EXPECT_TRUE(mgr.IsModified());
}

TEST_F(PlotTest, ACurveTakesNoRightClickOrCommandAndWithoutALogDrawsNoLine)
{
    CxLogTrack* t = AddTrack(100);
    CxLogCurve* c = AddCurve(t, "GR", 20);
    mgr.PositObjs();
    CCmdUI ui;
    EXPECT_FALSE(c->OnRDown(&dc, CPoint(50, 40)));
    EXPECT_FALSE(c->OnCommand(43500));
    EXPECT_FALSE(c->OnUpdateCommand(&ui));
    // No log was attached, so the client draws nothing, and the value lookup fails without
    // touching the text.
    c->DrawClient(&dc);
    EXPECT_TRUE(Drawn().empty());
    CPoint span(100, 200);
    CString text;
    EXPECT_FALSE(c->GetValueAt(span, text));
    EXPECT_TRUE(text.IsEmpty());
}

TEST_F(PlotTest, ACurveReadsTheManagersLog)
{
    CxLogTrack* t = AddTrack(100);
    CxLogCurve* c = AddCurve(t, "GR", 20);
    EXPECT_EQ(c->GetLog(), nullptr);
    CWellLog log;
    mgr.Attach(&log);
    // The log is attached to the manager, not to the curve. The curve finds it through its
    // manager, which it has only once the objects are positioned.
    mgr.PositObjs();
    EXPECT_EQ(c->GetLog(), &log);
}

// ---- depth track ----

TEST(DepthDefaults, ATurnedTitleCalledDepthAndNoCurveProperties)
{
    CxLogDepth d;
    EXPECT_STREQ(d.m_strAlias, "DEPTH");
    // The title is turned by -900 tenths of a degree, a quarter turn clockwise, so it reads
    // downwards; the scale's numbers stay level.
    ExpectSongTiHeight10(d.m_lfHead, -900);
    ExpectSongTiHeight10(d.m_lfScale, 0);
    EXPECT_FALSE(d.m_bHasCurve);
    EXPECT_TRUE(d.m_bDepth);
    EXPECT_FALSE(d.m_bTime);
    EXPECT_EQ(d.m_nTextLoc, 1);
}

TEST_F(PlotTest, ADepthTrackOpensTheDepthEditor)
{
    CxLogTrack* t = AddTrack(100);
    // The cast holds only because AddCurve is asked for this class by name; without that argument
    // the object would be a plain curve.
    auto* d = static_cast<CxLogDepth*>(AddCurve(t, "DEPT", 20, "CxLogDepth"));
    mgr.PositObjs();
    EXPECT_FALSE(d->OnProperties()) << "no editor installed";

    ScriptedEditor editor;
    EditorScope scope(&editor);
    // The double click has to end in the depth track's own editor call. The separate counters show
    // that the curve editor was not opened instead.
    EXPECT_TRUE(d->OnLDClik(&dc, CPoint(50, 40)));
    EXPECT_EQ(editor.depths, 1);
    EXPECT_EQ(editor.curves, 0);
    EXPECT_EQ(editor.lastDepth, d);
    editor.answer = false;
    EXPECT_FALSE(d->OnProperties());

    d->DrawClient(&dc);
    EXPECT_TRUE(Drawn().empty()) << "without a log there is no scale";
}

// ---- curve-set manager ----

TEST(CurveSetDefaults, MatchTheTrackManagersAndHoldACurveSetDisk)
{
    CxLogDrawMgr2 m;
    EXPECT_EQ(m.m_pLog, nullptr);
    EXPECT_EQ(m.m_pSelCurve, nullptr);
    EXPECT_TRUE(m.m_strTitle.IsEmpty());
    EXPECT_EQ(m.m_nTitleHeight, 20);
    EXPECT_EQ(m.m_clrTitle, 0u);
    EXPECT_EQ(m.m_rect, CRect(10, 10, 200, 800));
    EXPECT_EQ(m.m_dwFlags, 1u);
    EXPECT_FALSE(m.m_bFixedWidth);
    EXPECT_FALSE(m.m_bUpdateViewSize);
    EXPECT_EQ(m.m_nPlotWidth, 300);
    EXPECT_EQ(m.m_fGrid1, 1.0f);
    EXPECT_EQ(m.m_fGrid2, 5.0f);
    EXPECT_EQ(m.m_fGrid3, 10.0f);
    EXPECT_EQ(m.m_fStartPlotDepth, 1000.0f);
    EXPECT_EQ(m.m_fEndPlotDepth, 1500.0f);
    EXPECT_EQ(m.m_fScale, 500.0f);
    EXPECT_EQ(m.m_bDrawTitle, 1);
    EXPECT_EQ(m.GetVersion(), 0x0101);

    // Only the height differs from the common default font. It is set after INIFONT, which fills
    // the structure.
    LOGFONT expected;
    INIFONT(expected);
    expected.lfHeight = 12;
    EXPECT_TRUE(EqualLogFont(m.m_lfTitle, expected));

    EXPECT_STREQ(m.m_curves.GetName(), "CurveSet");
    EXPECT_STREQ(m.m_curves.GetFileType(), "");
    // Although the manager is the parent, the path has just the one name: the manager adds none of
    // its own.
    EXPECT_EQ(m.m_curves.GetParent(), &m);
    EXPECT_STREQ(m.m_curves.GetVDPathName(), "/CurveSet");
}

} // namespace
