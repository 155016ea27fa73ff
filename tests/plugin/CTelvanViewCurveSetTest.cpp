// The plot view showing the bundled curve set in the plot's place, driven
// as the user drives it: the selection they see, the context menu of a set
// with each of its edits one undo step, and the readout of the members
// under the pointer.
#include "ViewFixture.h"

#include "host/welllog/CWellLog.h"
#include "plot/CxLogDrawMgr2.h"
#include "plugin/res/ModuleMenu.h"
#include "plugin/res/ModuleStrings.h"
#include "view/HostCommands.h"
#include "view/QtPainterBackend.h"

#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>

namespace {

constexpr QRgb kRed = qRgb(255, 0, 0);

/// The bundled well with the bundled curve set shown over it: DEPTH, GR
/// over SP in one column from x 70 to 270, NPHI over RHOB in the next to
/// 470; GR's header is (70, 60)-(270, 90).
class CurveSetTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        view.resize(700, 600);
        const std::string source = std::getenv("TELVAN_SOURCE_DIR");
        log.SetSourcePath((source + "/examples/KESTREL-1.las").c_str());
        ASSERT_TRUE(log.LoadData());
        CVornOpenViewp param;
        param.m_objects = {&log};
        ASSERT_TRUE(view.OnOpenView(0, &param, nullptr));
        std::string error;
        ASSERT_TRUE(view.LoadPlotFile((source + "/examples/curveset.plot.xml").c_str(), &error)) << error;
        ASSERT_TRUE(view.m_pCurveSet);
        ASSERT_EQ(Member(1)->GetName(), std::string("GR"));
        ASSERT_EQ(Member(1)->m_rcHead, CRect(70, 60, 270, 90));
        view.MarkSaved();
        view.ClearHistory();
        QApplication::processEvents();
    }
    CxLogCurve* Member(int i) { return view.m_pCurveSet->GetCurveAt(i); }
    QImage Shown()
    {
        QApplication::processEvents();
        return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    bool Enabled(UINT id)
    {
        CCmdUI state(id);
        return view.QueryCommand(id, state) && state.m_bEnabled;
    }
    /// Opens the context menu by a right click, notes what it shows and
    /// picks the item of command pick (none for 0).
    MenuSeen RightClick(QPoint at, UINT pick) { return RightClickMenu(view, at, pick); }
    CWellLog log;
};

TEST_F(CurveSetTest, AClickFramesTheSelectedMemberAsAPlotOfTracksFramesACurve)
{
    // GR's left edge, and its top edge beside the drag marker
    const QPoint left(70, 75);
    const QPoint top(120, 60);
    QImage shown = Shown();
    ASSERT_NE(shown.pixel(left), kRed);
    ASSERT_NE(shown.pixel(top), kRed);

    Press({170, 75});
    ASSERT_EQ(view.m_pCurveSet->GetSelCurve(), Member(1));
    shown = Shown();
    EXPECT_EQ(shown.pixel(left), kRed);
    EXPECT_EQ(shown.pixel(top), kRed);
    EXPECT_EQ(shown.pixel(269, 75), kRed) << "the right edge";
    EXPECT_NE(shown.pixel(70, 45), kRed) << "SP, above it, is not framed";
    EXPECT_EQ(view.m_undoMgr.UndoCount(), 0) << "a selection is no change";
    EXPECT_FALSE(view.IsModified());

    // a click in empty space takes the selection, and the frame, away
    Press({600, 500});
    EXPECT_EQ(view.m_pCurveSet->GetSelCurve(), nullptr);
    EXPECT_NE(Shown().pixel(left), kRed);
}

TEST_F(CurveSetTest, ThePrintedSetShowsNoSelection)
{
    view.m_pCurveSet->Select(Member(1));
    QImage page(700, 600, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        CDC dc(std::make_shared<QtPainterBackend>(&painter, true, 96, 96));
        view.OnPrepareDC(&dc);
        view.OnDraw(&dc);
    }
    ASSERT_EQ(page.pixel(100, 20), qRgb(100, 200, 255)) << "the title band is drawn";
    for (int y = 60; y <= 90; ++y)
        EXPECT_NE(page.pixel(70, y), kRed) << y;
}

TEST_F(CurveSetTest, TheMenuOffersWhatASetSupportsAndEachEditIsOneUndoStep)
{
    const std::vector<std::string> texts = {"属性…", "删除绘图", "-", "保存缺省模板", "保存工程缺省模板"};
    const MenuSeen none = RightClick({600, 500}, 0);
    EXPECT_EQ(none.texts, texts);
    EXPECT_EQ(none.enabled, (std::vector<bool>{false, false, true, true, true}));
    for (UINT trackOnly : {ID_TVN_NEW_TRACK, ID_TVN_NEW_CURVE, ID_TVN_NEW_DEPTH})
        EXPECT_FALSE(Enabled(trackOnly)) << trackOnly;

    // the member's properties, from the menu
    Press({170, 75});
    FakeEditor editor;
    const MenuSeen selected = RightClick({170, 300}, ID_TVN_PROPERTIES);
    EXPECT_EQ(selected.enabled, std::vector<bool>(5, true));
    EXPECT_EQ(editor.curves, 1);
    EXPECT_FLOAT_EQ(Member(1)->m_fRight, 250);
    EXPECT_STREQ(view.UndoName(), "Properties");
    EXPECT_TRUE(view.IsModified());
    EXPECT_TRUE(Enabled(ID_EDIT_UNDO));

    // the member deleted, from the menu; the hidden plot of tracks keeps its own
    const int tracks = view.m_drawMgr.GetTrackCount();
    const int changes = stateChanges;
    RightClick({170, 300}, ID_TVN_DELETE_TRACK);
    EXPECT_EQ(view.m_pCurveSet->GetCurveCount(), 4);
    EXPECT_EQ(view.m_pCurveSet->GetSelCurve(), nullptr);
    EXPECT_EQ(view.m_drawMgr.GetTrackCount(), tracks);
    EXPECT_STREQ(view.UndoName(), "Delete");
    EXPECT_GT(stateChanges, changes) << "the window learns of the change";
    EXPECT_FALSE(Enabled(ID_TVN_DELETE_TRACK)) << "nothing is selected now";

    ASSERT_TRUE(view.SendCommand(ID_EDIT_UNDO));
    ASSERT_EQ(view.m_pCurveSet->GetCurveCount(), 5);
    EXPECT_STREQ(Member(1)->GetName(), "GR");
    ASSERT_TRUE(view.SendCommand(ID_EDIT_UNDO));
    EXPECT_FLOAT_EQ(Member(1)->m_fRight, 150);
    EXPECT_FALSE(view.IsModified()) << "back to what was opened";

    // Cancel changes nothing and records nothing
    view.m_pCurveSet->Select(Member(1));
    FakeEditor cancel(false);
    const int steps = view.m_undoMgr.UndoCount();
    ASSERT_TRUE(view.SendCommand(ID_TVN_PROPERTIES));
    EXPECT_EQ(view.m_undoMgr.UndoCount(), steps);
    EXPECT_FALSE(view.IsModified());
}

TEST_F(CurveSetTest, TheSetsMenuIsShownInEnglishWithTheTranslation)
{
    ASSERT_TRUE(InstallModuleTranslator());
    const std::vector<ModuleMenuItem> items = LoadModuleMenu(IDR_CURVESET_MENU);
    RemoveModuleTranslator();
    std::vector<std::string> texts;
    for (const ModuleMenuItem& item : items)
        texts.push_back(item.text.c_str());
    EXPECT_EQ(texts, (std::vector<std::string>{"Properties…", "Delete", "", "Save Default Template",
                                               "Save Project Default Template"}));
}

TEST_F(CurveSetTest, SaveTemplateWritesTheSetThatTheNextLogOpensWith)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    view.templatePath = dir.filePath(QStringLiteral("Defaults/WellLog.tplt")).toStdString().c_str();
    view.projectPath = dir.filePath(QStringLiteral("project/Defaults/WellLog.tplt")).toStdString().c_str();
    for (UINT id : {ID_TVN_SAVE_TEMPLATE, ID_TVN_SAVE_TEMPLATE_PROJECT}) {
        SCOPED_TRACE(id);
        const CString path = id == ID_TVN_SAVE_TEMPLATE ? view.templatePath : view.projectPath;
        ASSERT_TRUE(view.SendCommand(id));
        std::string error;
        std::unique_ptr<CVDFile> saved = LoadAnyPlotFile(path, &error);
        ASSERT_TRUE(saved) << error;
        auto* set = dynamic_cast<CxLogDrawMgr2*>(saved.get());
        ASSERT_NE(set, nullptr) << "a set is saved as a set";
        EXPECT_EQ(set->GetCurveCount(), 5);
        EXPECT_NE(view.StatusText().Find(path), -1) << view.StatusText().c_str();
    }
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(view.m_undoMgr.CanUndo()) << "a save is no change to the plot";

    // the next log opened there shows the set, the project's before the global
    Member(1)->SetName("GR2");
    ASSERT_TRUE(view.SendCommand(ID_TVN_SAVE_TEMPLATE));
    TestView next;
    next.templatePath = view.templatePath;
    next.projectPath = view.projectPath;
    CVornOpenViewp param;
    param.m_objects = {&log};
    ASSERT_TRUE(next.OnOpenView(1, &param, nullptr));
    ASSERT_TRUE(next.m_pCurveSet);
    EXPECT_STREQ(next.m_pCurveSet->GetCurveAt(1)->GetName(), "GR");
    EXPECT_EQ(next.m_pCurveSet->GetLog(), &log);
    TestView global;
    global.templatePath = view.templatePath;
    global.projectPath = dir.filePath(QStringLiteral("none/WellLog.tplt")).toStdString().c_str();
    ASSERT_TRUE(global.OnOpenView(1, &param, nullptr));
    ASSERT_TRUE(global.m_pCurveSet);
    EXPECT_STREQ(global.m_pCurveSet->GetCurveAt(1)->GetName(), "GR2");
}

TEST_F(CurveSetTest, TheReadoutReadsTheMembersUnderThePointer)
{
    // ten units to a row of the log, twenty rows from the top, where every
    // member has a value
    view.m_pCurveSet->m_fScale = 15.24f;
    view.m_pCurveSet->m_fStartPlotDepth = log.GetRow(280)[1];
    const float* row = log.GetRow(300);
    const int y = Member(1)->m_rcClient.top + view.m_pCurveSet->Owner().DepthToH(row[1]) + 2;
    const auto value = [&](const char* name) {
        CString v;
        v.Format("%g", static_cast<double>(row[log.GetCvi(name) + 3]));
        return std::string(v.c_str());
    };
    CString depth;
    depth.Format("%s %.2f", LoadModuleString(IDS_READOUT_DEPTH).c_str(),
                 view.m_pCurveSet->HToDepth(y - Member(1)->m_rcClient.top));

    MoveTo({170, y});
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(),
              std::string(depth.c_str()) + "    GR=" + value("GR") + " GAPI    SP=" + value("SP") + " MV");
    EXPECT_EQ(view.CursorLine(), y);
    EXPECT_EQ(Shown().pixel(120, y), qRgb(0, 90, 200)) << "the cursor line crosses the set";

    MoveTo({370, y});
    EXPECT_EQ(messages.back(), std::string(depth.c_str()) + "    NPHI=" + value("NPHI") +
                                   " V/V    RHOB=" + value("RHOB") + " G/C3");

    MoveTo({600, y}); // beside the set
    EXPECT_EQ(messages.back(), "");
    EXPECT_FALSE(view.CursorLine());
}

TEST_F(CurveSetTest, AShiftDragReadsEveryMemberOverTheSpan)
{
    const int top = Member(1)->m_rcClient.top + 100;
    view.leftDown = true;
    PostMove({170, top + 100});
    PostRelease({170, top + 100});
    PressForDrag({170, top}, Qt::ShiftModifier);
    view.leftDown = false;
    ASSERT_EQ(readouts.size(), 1u);
    const std::string& text = readouts[0];
    EXPECT_EQ(text.rfind("sdepth=", 0), 0u) << text;
    for (const char* member : {"\nGR=", "\nSP=", "\nNPHI=", "\nRHOB="})
        EXPECT_NE(text.find(member), std::string::npos) << member << " in " << text;
    EXPECT_FALSE(view.m_undoMgr.CanUndo());
}

} // namespace
