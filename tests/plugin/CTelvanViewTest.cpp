// The plot view: its mapping, scroll size, opening, zoom commands, mouse
// forwarding and a paint through the whole screen path.

#include "plugin/CTelvanView.h"
#include "view/CVornViewClass.h"
#include "view/HostCommands.h"
#include "view/QtPainterBackend.h"

#include "host/welllog/CWellLog.h"
#include "persist/PlotFile.h"
#include "platform/RecordingBackend.h"
#include "plot/CxLogCurve.h"
#include "plot/CxLogDrawMgr2.h"
#include "plot/CxLogTrack.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

// the title band's fill
constexpr QRgb kTitleBlue = qRgb(100, 200, 255);

/// A view that notes where it is asked to scroll back to and reads its
/// template from wherever the test says.
class SpyView : public CTelvanView {
public:
    // Notes the position, then forwards it, so the view really scrolls and GetScrollPosition stays
    // meaningful. A test's own calls land in the list too, which is why tests clear it before the
    // step they measure.
    void ScrollToPosition(CPoint pos) override
    {
        restored.push_back(pos);
        CTelvanView::ScrollToPosition(pos);
    }
    // An empty templatePath stands for the view's own default. Tests that open a view set a path
    // that does not exist, so that a template lying at the default place cannot change their
    // outcome.
    CString TemplatePath() const override
    {
        return templatePath.IsEmpty() ? DefaultTemplatePath() : templatePath;
    }

    std::vector<CPoint> restored;
    CString templatePath;
};

/// A track placed by hand, so the plot's extent does not depend on layout.
CxLogTrack* AddTrack(CTelvanView& view, const CRect& head, const CRect& client)
{
    // The rectangles are set by direct assignment, and UpdateMgr runs after them so that it works
    // on the final figures. A null track is handed back for the caller to check.
    CxLogTrack* track = view.m_drawMgr.NewTrack(nullptr);
    if (!track) return nullptr;
    track->m_rcHead = head;
    track->m_rcClient = client;
    view.m_drawMgr.UpdateMgr();
    return track;
}

/// The plot of the sizing cases: title and headers from (10, 10), client
/// areas down to (500, 700).
CxLogTrack* AddPlot(CTelvanView& view)
{
    // At zoom 100 on a 96 dpi screen one unit is one pixel, so this corner plus the margins of 20
    // and 30 gives the total of 520 by 730 that the sizing tests expect.
    return AddTrack(view, CRect(10, 30, 500, 70), CRect(10, 71, 500, 700));
}

/// A well folder holding one log of depths 1200 to 1250.
struct Well {
    // The two flags set which of the two nodes counts as a data item; the naming test runs through
    // their combinations. The defaults give the plain case, a data item inside a folder that is
    // not one.
    explicit Well(bool logIsItem = true, bool folderIsItem = false)
    {
        folder.SetName("W1");
        folder.SetDataItem(folderIsItem);
        auto made = std::make_unique<CWellLog>();
        made->SetName("GR");
        made->SetDataItem(logIsItem);
        WellLogData data;
        // Three values to a row, laid end to end, with the depth second: the rows are at 1200,
        // 1225 and 1250. Opening a view on this log therefore gives a depth window of 1200 to
        // 1250.
        data.rowCount = 3;
        data.table = {0, 1200, 0, 1, 1225, 0, 2, 1250, 0};
        made->SetTable(std::move(data));
        // The folder takes over the log and the raw pointer only refers to it. Declare a Well
        // before the view that opens it, so that the view is destroyed first.
        log = static_cast<CWellLog*>(folder.AddFile(std::move(made)));
        param.m_objects = {log};
    }
    CVDFile folder;
    CWellLog* log = nullptr;
    CVornOpenViewp param;
};

} // namespace

// The window extent is 9600 / zoom and does not depend on the resolution: 9600 / 70 is 137.1,
// taken as 137. The resolution goes into the viewport extent alone, so one inch of units covers
// one inch on each device.
TEST(TelvanViewMapping, ZoomSetsTheWindowExtentAndTheDeviceTheViewportExtent)
{
    struct Case {
        int zoom;
        int units; // logical units per inch
    };
    const Case cases[] = {{100, 96}, {30, 320}, {70, 137}, {800, 12}, {10, 960}};
    for (int dpi : {96, 120, 300}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " dpi " << dpi);
            CTelvanView view;
            view.m_nZoom = c.zoom;
            CDC dc(std::make_shared<RecordingBackend>(2000, 2000, dpi));
            view.OnPrepareDC(&dc);
            EXPECT_EQ(dc.GetMapMode(), MM_ANISOTROPIC);
            EXPECT_EQ(dc.GetWindowExt(), CSize(c.units, c.units));
            EXPECT_EQ(dc.GetViewportExt(), CSize(dpi, dpi));
            // One inch across and two down, so that swapped axes would show. With c.units in both
            // the point and the window extent, the result is dpi and 2 * dpi at each zoom.
            POINT inch{c.units, 2 * c.units};
            dc.LPtoDP(&inch);
            EXPECT_EQ(inch.x, dpi);
            EXPECT_EQ(inch.y, 2 * dpi);
        }
    }
}

TEST(TelvanViewMapping, ResolutionComesFromTheAttributeDC)
{
    CTelvanView view;
    // The two contexts differ in resolution, 300 against 96, so the viewport extent tells which
    // one was asked. Reading the output context instead would give 96.
    CDC printer(std::make_shared<RecordingBackend>(2000, 2000, 300, true));
    CDC dc(std::make_shared<RecordingBackend>(2000, 2000, 96));
    dc.SetAttribDC(&printer);
    view.OnPrepareDC(&dc);
    EXPECT_EQ(dc.GetViewportExt(), CSize(300, 300));
}

TEST(TelvanViewMapping, AtZoom100On96DpiLogicalUnitsArePixels)
{
    // A new view is at zoom 100: 9600 / 100 is 96 units, mapped onto 96 pixels, so points pass
    // through unchanged. Other tests lean on this when they use logical coordinates as mouse
    // positions.
    CTelvanView view;
    CDC dc(std::make_shared<RecordingBackend>());
    view.OnPrepareDC(&dc);
    POINT p{123, 457};
    dc.LPtoDP(&p);
    EXPECT_EQ(p.x, 123);
    EXPECT_EQ(p.y, 457);
}

// Holds a shown view that is much smaller than the sample plot, so there is something to scroll.
// The expected totals are in device pixels and hold at 96 dpi; a failed assertion in SetUp keeps
// the test body from running.
class TelvanViewSizing : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.resize(200, 150);
        view.show();
        ASSERT_EQ(view.viewport()->logicalDpiX(), 96) << "the cases assume a 96 dpi screen";
    }
    SpyView view;
};

// At zoom 200, 48 units cover 96 pixels, so the corner (500, 700) lands on (1000, 1400), and the
// margins make it (1020, 1430). At zoom 50 it lands on (250, 350), giving (270, 380). The margins
// are added after the zoom and are not scaled by it.
TEST_F(TelvanViewSizing, TotalIsThePlotsDeviceCornerPlusMargins)
{
    struct Case {
        int zoom;
        CSize total;
    };
    for (const Case& c : {Case{100, {520, 730}}, Case{200, {1020, 1430}}, Case{50, {270, 380}}}) {
        SpyView fresh;
        fresh.m_nZoom = c.zoom;
        ASSERT_NE(AddPlot(fresh), nullptr);
        fresh.SetViewSize();
        EXPECT_EQ(fresh.GetTotalSize(), c.total) << "zoom " << c.zoom;
    }
}

TEST_F(TelvanViewSizing, PlotWithoutTracksSizesToItsTitleBand)
{
    // the default plot rectangle's title band ends at (200, 30)
    view.SetViewSize();
    // The band's corner (200, 30) plus the same margins of 20 and 30 that a plot with tracks gets.
    EXPECT_EQ(view.GetTotalSize(), CSize(220, 60));
}

TEST_F(TelvanViewSizing, SameSizeTwiceChangesNothingTheSecondTime)
{
    AddPlot(view);
    view.SetViewSize();
    ASSERT_EQ(view.GetTotalSize(), CSize(520, 730));
    // Drops whatever the first sizing recorded, so the list speaks for the second call alone.
    view.restored.clear();

    // both sides are over 100 now, so only the equal size keeps it from
    // scrolling back
    view.SetViewSize();
    EXPECT_TRUE(view.restored.empty());
    EXPECT_EQ(view.GetTotalSize(), CSize(520, 730));
}

TEST_F(TelvanViewSizing, ScrollPositionIsKeptOnlyWhenBothSidesExceed100)
{
    struct Case {
        CSize current;
        bool kept;
    };
    // Both sides have to be over 100, and the bound itself is not enough: 100 by 500 loses the
    // position, 101 by 101 keeps it. The cases with one long side show that the two are not judged
    // separately.
    const Case cases[] = {
        {{0, 0}, false}, {{500, 80}, false}, {{80, 500}, false}, {{100, 500}, false}, {{101, 101}, true},
    };
    for (const Case& c : cases) {
        SpyView fresh;
        fresh.resize(200, 150);
        fresh.show();
        AddPlot(fresh);
        // Plants the current size directly. None of the planted sizes equals the plot's 520 by
        // 730, so the next call has a real change to make and cannot stop early on an equal size.
        fresh.SetScrollSizes(MM_TEXT, c.current);
        fresh.SetViewSize();
        EXPECT_EQ(fresh.restored.size(), c.kept ? 1u : 0u) << c.current.cx << "x" << c.current.cy;
        EXPECT_EQ(fresh.GetTotalSize(), CSize(520, 730));
    }
}

TEST_F(TelvanViewSizing, GrowingWhileScrolledScrollsBackToTheSamePlace)
{
    CxLogTrack* track = AddPlot(view);
    view.SetViewSize();
    // Lets the events queued by showing and sizing the view run first, so that they cannot disturb
    // the scroll position set next.
    QApplication::processEvents();
    view.ScrollToPosition(CPoint(40, 60));
    view.restored.clear();

    // Head and client are widened together, as they share their right edge. The new total is 900 +
    // 20 wide and still 730 high; taking the scroll offset of (40, 60) off it would give 880 by
    // 670.
    track->m_rcHead.right = 900;
    track->m_rcClient.right = 900;
    view.SetViewSize();
    ASSERT_EQ(view.restored.size(), 1u);
    EXPECT_EQ(view.restored[0], CPoint(40, 60));
    EXPECT_EQ(view.GetScrollPosition(), CPoint(40, 60));
    // the scroll offset must not come off the total
    EXPECT_EQ(view.GetTotalSize(), CSize(920, 730));
}

// The folder's name is put in front only when the log is a data item, has a parent, and that
// parent is not a data item itself. Each of the last three cases breaks one of these conditions
// and gets the plain name.
TEST(TelvanViewOpen, NameFollowsTheDataItemRule)
{
    struct Case {
        const char* what;
        bool logIsItem;
        bool folderIsItem;
        bool underFolder;
        const char* name;
    };
    const Case cases[] = {
        {"a data item in a well folder", true, false, true, "W1测井曲线"},
        {"a log that is not a data item", false, false, true, "测井曲线"},
        {"a data item inside another data item", true, true, true, "测井曲线"},
        {"a data item with no parent", true, false, false, "测井曲线"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Well well(c.logIsItem, c.folderIsItem);
        // Takes over the log when it is released from its folder, as param still points at it.
        // Being declared before the view, it keeps the log alive until the view is gone.
        std::unique_ptr<CVDFile> loose;
        if (!c.underFolder) {
            loose = well.folder.ReleaseFile(well.log);
            ASSERT_NE(loose, nullptr);
        }
        CTelvanView view;
        ASSERT_TRUE(view.OnOpenView(0, &well.param, nullptr));
        EXPECT_STREQ(view.GetName(), c.name);
    }
}

TEST(TelvanViewOpen, OpeningAttachesTheLogTakesItsDepthsAndLaysOut)
{
    Well well;
    CTelvanView view;
    // The track is made before the opening, so the layout done on opening has a client area to
    // size.
    CxLogTrack* track = view.m_drawMgr.NewTrack(nullptr);
    ASSERT_NE(track, nullptr);
    // Kept from before the opening, to show that taking the log's depths changes the window but
    // not the scale.
    const float scale = view.m_drawMgr.m_fScale;

    ASSERT_TRUE(view.OnOpenView(0, &well.param, nullptr));
    EXPECT_EQ(view.m_pLog, well.log);
    EXPECT_EQ(view.m_drawMgr.GetLog(), well.log);
    EXPECT_FLOAT_EQ(view.m_drawMgr.m_fStartPlotDepth, 1200);
    EXPECT_FLOAT_EQ(view.m_drawMgr.m_fEndPlotDepth, 1250);
    EXPECT_FLOAT_EQ(view.m_drawMgr.m_fScale, scale) << "the template's scale stays";
    // 50 depth units at 500 per 1000 logical units
    EXPECT_EQ(track->m_rcClient.Height(), 100);
    EXPECT_EQ(view.GetTotalSize().cy, track->m_rcClient.bottom + 30);
}

// Whether the log is read depends on its already holding rows, not on its having a source path.
// Both logs here name the same file; one has three rows set by hand and the other has none.
TEST(TelvanViewOpen, ALogTheHostHasReadIsNotReadAgain)
{
    // the source names a file of other rows: reading it again would show it
    const std::string example = std::string(std::getenv("TELVAN_SOURCE_DIR")) + "/examples/KESTREL-1.las";
    Well well;
    well.log->SetSourcePath(example.c_str());
    CTelvanView view;
    ASSERT_TRUE(view.OnOpenView(0, &well.param, nullptr));
    EXPECT_EQ(well.log->GetRowCount(), 3);
    EXPECT_FLOAT_EQ(view.m_drawMgr.m_fEndPlotDepth, 1250);

    // The counterpart that gives the first half its meaning: the same path does lead to a readable
    // file of more than three rows, so a second reading of the first log would have been noticed.
    CWellLog unread;
    unread.SetSourcePath(example.c_str());
    CVornOpenViewp param;
    param.m_objects = {&unread};
    CTelvanView other;
    ASSERT_TRUE(other.OnOpenView(0, &param, nullptr));
    EXPECT_GT(unread.GetRowCount(), 3) << "a log not read yet is read on opening";
}

// No parameter and a parameter with an empty object list are treated alike: the open succeeds, the
// view keeps its default name, and nothing is repainted, although opening a log with the same
// first argument of 0 repaints once.
TEST(TelvanViewOpen, WithoutAnObjectTheViewStaysEmpty)
{
    CVornOpenViewp none;
    for (CVornOpenViewp* param : {static_cast<CVornOpenViewp*>(nullptr), &none}) {
        CTelvanView view;
        EXPECT_TRUE(view.OnOpenView(0, param, nullptr));
        EXPECT_EQ(view.m_pLog, nullptr);
        EXPECT_EQ(view.m_drawMgr.GetLog(), nullptr);
        EXPECT_STREQ(view.GetName(), "测井曲线");
        EXPECT_EQ(view.InvalidateCount(), 0);
    }
}

// Unlike an empty list, a list whose entry cannot be used is a failure. The entry is null in one
// case and a folder, which is no well log, in the other. The view must come out of it with no log
// attached to itself or to its plot.
TEST(TelvanViewOpen, ANullOrForeignObjectFailsTheOpen)
{
    Well well;
    for (CVDFile* object : {static_cast<CVDFile*>(nullptr), &well.folder}) {
        CTelvanView view;
        CVornOpenViewp param;
        param.m_objects = {object};
        EXPECT_FALSE(view.OnOpenView(0, &param, nullptr));
        EXPECT_EQ(view.m_pLog, nullptr);
        EXPECT_EQ(view.m_drawMgr.GetLog(), nullptr);
    }
}

// The first argument of OnOpenView decides: 0 repaints once, while 1 and 2 leave the repaint count
// at zero. The template path leads nowhere, so a template plays no part in the counts.
TEST(TelvanViewOpen, OnlyAReopenInvalidates)
{
    struct Case {
        int first;
        int invalidations;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 0}, Case{2, 0}}) {
        Well well;
        SpyView view;
        view.templatePath = "/nonexistent/Defaults/WellLog.tplt";
        ASSERT_TRUE(view.OnOpenView(c.first, &well.param, nullptr));
        EXPECT_EQ(view.InvalidateCount(), c.invalidations) << "first " << c.first;
    }
}

// A template that cannot be found does not fail the open or stop it halfway: the plot has no
// tracks, yet the log is attached.
TEST(TelvanViewOpen, MissingTemplateIsSkippedSilently)
{
    Well well;
    SpyView view;
    view.templatePath = "/nonexistent/Defaults/WellLog.tplt";
    EXPECT_TRUE(view.OnOpenView(1, &well.param, nullptr));
    EXPECT_EQ(view.m_drawMgr.GetTrackCount(), 0);
    EXPECT_EQ(view.m_pLog, well.log);
}

TEST(TelvanViewOpen, DefaultTemplateIsInDefaultsBesideThePluginFolder)
{
    namespace fs = std::filesystem;
    // Both sides are compared as paths in resolved form. weakly_canonical accepts a path whose
    // last parts do not exist, so no template has to be present in the build folder.
    const fs::path expected =
        fs::weakly_canonical(fs::path(TELVAN_TEST_BINARY_DIR) / "Defaults" / "WellLog.tplt");
    EXPECT_EQ(fs::path(CTelvanView::DefaultTemplatePath().c_str()), expected);
}

TEST(TelvanViewZoom, CommandsStepByTenWithinTenToEightHundred)
{
    struct Case {
        int start;
        UINT command;
        int times;
        int zoom;
        int invalidations;
    };
    // Repaints count real changes: nine steps from 100 reach 190 with nine repaints, while zooming
    // in at 800 or out at 10 gives none. ID_VIEW_ZOOM goes straight to 100 from either side with a
    // single repaint.
    const Case cases[] = {
        {100, ID_VIEW_ZOOMIN, 9, 190, 9}, {790, ID_VIEW_ZOOMIN, 1, 800, 1}, {800, ID_VIEW_ZOOMIN, 1, 800, 0},
        {20, ID_VIEW_ZOOMOUT, 1, 10, 1},  {10, ID_VIEW_ZOOMOUT, 2, 10, 0},  {370, ID_VIEW_ZOOM, 1, 100, 1},
        {10, ID_VIEW_ZOOM, 1, 100, 1},
    };
    for (const Case& c : cases) {
        CTelvanView view;
        view.m_nZoom = c.start;
        // The command is reported as handled at a limit too, where the zoom stays as it is.
        for (int i = 0; i < c.times; ++i)
            EXPECT_TRUE(view.SendCommand(c.command));
        EXPECT_EQ(view.m_nZoom, c.zoom) << c.start << " command " << c.command;
        EXPECT_EQ(view.InvalidateCount(), c.invalidations) << c.start << " command " << c.command;
    }
}

// A command that can do nothing at its limit is still offered. The query is answered with the
// state enabled and without the enable-changed flag set, and asking must not run the command.
TEST(TelvanViewZoom, ZoomCommandsStayEnabledAtTheirLimits)
{
    struct Case {
        int zoom;
        UINT command;
    };
    for (const Case& c : {Case{800, ID_VIEW_ZOOMIN}, Case{10, ID_VIEW_ZOOMOUT}, Case{100, ID_VIEW_ZOOM}}) {
        CTelvanView view;
        view.m_nZoom = c.zoom;
        CCmdUI state(c.command);
        EXPECT_TRUE(view.QueryCommand(c.command, state));
        EXPECT_TRUE(state.m_bEnabled);
        EXPECT_FALSE(state.m_bEnableChanged);
        EXPECT_EQ(view.m_nZoom, c.zoom) << "asking for the state changes nothing";
    }
}

TEST(TelvanViewZoom, ZoomResizesTheScrollArea)
{
    CTelvanView view;
    AddPlot(view);
    view.SetViewSize();
    ASSERT_TRUE(view.SendCommand(ID_VIEW_ZOOMIN));
    // 110 percent maps 96 pixels to 9600 / 110 = 87 units: (500, 700) lands on (552, 772)
    EXPECT_EQ(view.GetTotalSize(), CSize(572, 802));
    // Going back to 100 has to restore the first total exactly, so the rounding at 110 percent
    // must not carry over into the next size.
    ASSERT_TRUE(view.SendCommand(ID_VIEW_ZOOM));
    EXPECT_EQ(view.GetTotalSize(), CSize(520, 730));
}

// False tells the caller that neither the view nor its plot took the command. The last check uses
// a command the view does own, but as a state request with a null state: it is refused, and the
// zoom still at 100 shows that it was not run as a command either.
TEST(TelvanViewCommands, OtherCommandsGoOnToThePlotAndAreNotTaken)
{
    CTelvanView view;
    AddPlot(view);
    EXPECT_FALSE(view.SendCommand(12345));
    CCmdUI state(12345);
    EXPECT_FALSE(view.QueryCommand(12345, state));
    EXPECT_FALSE(view.OnCmdMsg(ID_VIEW_ZOOMIN, CN_UPDATE_COMMAND_UI, nullptr, nullptr))
        << "a state request without its state object is not answered";
    EXPECT_EQ(view.m_nZoom, 100);
}

// Works without a log. The span of 100 depth units at 500 per 1000 logical units makes the client
// area 200 high, and the whole change costs one repaint.
TEST(TelvanViewDepthWindow, NewWindowIsLaidOutSizedAndRepainted)
{
    CTelvanView view;
    CxLogTrack* track = view.m_drawMgr.NewTrack(nullptr);
    ASSERT_NE(track, nullptr);
    EXPECT_TRUE(view.SetDepthWindow(2000, 2100));
    EXPECT_FLOAT_EQ(view.m_drawMgr.m_fStartPlotDepth, 2000);
    EXPECT_FLOAT_EQ(view.m_drawMgr.m_fEndPlotDepth, 2100);
    EXPECT_EQ(track->m_rcClient.Height(), 200);
    EXPECT_EQ(view.GetTotalSize().cy, track->m_rcClient.bottom + 30);
    EXPECT_EQ(view.InvalidateCount(), 1);
}

// The handler is called directly with device positions. At zoom 200 two pixels make one unit, so
// (100, 600) is logical (50, 300), inside the client area of 71 to 500. Used unconverted, (100,
// 100) would miss the header, which ends at 70.
TEST(TelvanViewMouse, LeftClickReachesThePlotInLogicalUnits)
{
    CTelvanView view;
    view.m_nZoom = 200;
    CxLogTrack* track = AddTrack(view, CRect(10, 30, 160, 70), CRect(10, 71, 160, 500));
    ASSERT_NE(track, nullptr);

    struct Case {
        CPoint device;
        CxLogTrack* selected;
        int invalidations;
    };
    // The clicks share one view and build on each other: the second needs the selection made by
    // the first, and the third is the same click with nothing left to clear. Keep their order.
    const Case clicks[] = {
        {{100, 100}, track, 1},   // logical (50, 50): the track's header
        {{100, 600}, nullptr, 1}, // its client area: the selection is cleared
        {{100, 600}, nullptr, 0}, // nothing selected, nothing changes
    };
    for (const Case& c : clicks) {
        view.ResetInvalidateCount();
        view.OnLButtonDown(MK_LBUTTON, c.device);
        EXPECT_EQ(view.m_drawMgr.GetSelTrack(), c.selected) << c.device.x << "," << c.device.y;
        EXPECT_EQ(view.InvalidateCount(), c.invalidations) << c.device.x << "," << c.device.y;
    }
}

// At zoom 200 the band covers device (20, 20) to (400, 60), so (200, 40) is inside it and (200,
// 15) above it. At zoom 100 that second point would have to be the one inside, at y 15, so a band
// left unzoomed is caught.
TEST(TelvanViewPaint, TitleBandShowsAtItsZoomedPlace)
{
    struct Case {
        int zoom;
        QPoint inBand;
        QPoint aboveBand;
    };
    // the band spans (10, 10) to (200, 30) in logical units
    for (const Case& c : {Case{100, {100, 20}, {100, 5}}, Case{200, {200, 40}, {200, 15}}}) {
        CTelvanView view;
        view.m_nZoom = c.zoom;
        QImage image(500, 300, QImage::Format_RGB32);
        // Starts black so that the white found later must have come from the paint, which has to
        // fill the whole area and not just the plot.
        image.fill(Qt::black);
        {
            // The block ends the painter before the pixels are read. The context is declared after
            // the painter it draws with and so is destroyed before it.
            QPainter painter(&image);
            CDC dc(std::make_shared<QtPainterBackend>(&painter, false, 96, 96));
            dc.SetWindow(&view);
            view.PaintClient(dc, CRect(0, 0, 500, 300));
        }
        EXPECT_EQ(image.pixel(c.inBand), kTitleBlue) << "zoom " << c.zoom;
        EXPECT_EQ(image.pixel(c.aboveBand), qRgb(255, 255, 255)) << "zoom " << c.zoom;
        EXPECT_EQ(image.pixel(450, 250), qRgb(255, 255, 255)) << "the buffer covers the whole area";
    }
}

// On screen the plot is drawn into a buffer of the device's own pixels with
// the zoom's mapping, and copied back unstretched: text is shaped at its size
// on the device. A buffer of logical units stretched to the zoom made zoomed
// text a scaled-up bitmap and merged digits below 100 percent.
TEST(TelvanViewPaint, TextIsShapedAtTheDevicesSizeAtEveryZoom)
{
    for (const int zoom : {90, 100, 150, 300}) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        CTelvanView view;
        view.m_nZoom = zoom;
        view.m_drawMgr.SetTitle("KESTREL-1");
        const double logical = std::abs(static_cast<double>(view.m_drawMgr.m_lfTitle.lfHeight));
        auto rec = std::make_shared<RecordingBackend>(1000, 600, 96);
        CDC dc(rec);
        dc.SetWindow(&view);
        view.PaintClient(dc, CRect(0, 0, 1000, 600));

        const DCRecord* blit = nullptr;
        // Keeps the last blit, the copy of the finished buffer to the device. What was drawn into
        // the buffer hangs below that record as nested, which is where the title is looked for.
        for (const DCRecord& r : rec->Records())
            if (r.kind == DCRecord::Kind::Blit) blit = &r;
        ASSERT_NE(blit, nullptr) << rec->Listing();
        EXPECT_EQ(blit->rect.Width(), blit->srcRect.Width()) << "copied back pixel for pixel";
        EXPECT_EQ(blit->rect.Height(), blit->srcRect.Height());
        const DCRecord* title = nullptr;
        for (const DCRecord& r : blit->nested)
            if (r.kind == DCRecord::Kind::Text && r.text == "KESTREL-1") title = &r;
        ASSERT_NE(title, nullptr) << rec->Listing();
        // the window maps 9600 / zoom logical units to 96 pixels, rounded
        const double scale = 96.0 / (9600 / zoom);
        // At zoom 150 the window is 9600 / 150 = 64 units, so the scale is 96 / 64 = 1.5 and the
        // font must be 1.5 times its logical height. The title's y is then expected near 30, give
        // or take 13. Heights are compared without their sign.
        EXPECT_NEAR(std::abs(title->font.height), logical * scale, 1e-9);
        // the band's middle, 20 logical units down, on the device
        EXPECT_NEAR(title->ref.y, 20 * scale, 8 * scale + 1) << "placed on the device's grid";
    }
}

// Drawn two ways at the same zoom, through the window's buffer and straight
// onto an image, the plot gives the same pixels: the buffer adds nothing of
// its own, no stretch of text or lines.
TEST(TelvanViewPaint, TheBufferGivesThePixelsOfADirectPaint)
{
    for (const int zoom : {90, 300}) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        CTelvanView view;
        view.m_nZoom = zoom;
        view.m_drawMgr.SetTitle("KESTREL-1 -80 16 150");
        ASSERT_NE(AddPlot(view), nullptr);
        // Paints the same view in one of two ways: the flag marks the device as an offscreen
        // image, which makes the view draw straight onto it instead of through a buffer.
        // Everything else has to stay equal between the two calls.
        const auto paint = [&view](bool direct) {
            QImage image(640, 240, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            auto device = std::make_shared<QtPainterBackend>(&painter, false, 96, 96);
            device->SetOffscreenImage(direct);
            CDC dc(device);
            dc.SetWindow(&view);
            view.PaintClient(dc, CRect(0, 0, 640, 240));
            // Finishes the painting before the image is handed back, as the painter would
            // otherwise still be active on it at the return.
            painter.end();
            return image;
        };
        const QImage buffered = paint(false);
        const QImage direct = paint(true);
        // Counts pixels where some colour channel differs by more than 8, so slight differences in
        // edge smoothing pass. Not one pixel may go beyond that.
        int differing = 0;
        for (int y = 0; y < direct.height(); ++y)
            for (int x = 0; x < direct.width(); ++x) {
                const QRgb a = buffered.pixel(x, y);
                const QRgb b = direct.pixel(x, y);
                if (std::abs(qRed(a) - qRed(b)) > 8 || std::abs(qGreen(a) - qGreen(b)) > 8 ||
                    std::abs(qBlue(a) - qBlue(b)) > 8)
                    ++differing;
            }
        // A mismatch leaves both pictures in the working directory for comparison by eye; a
        // passing run writes nothing.
        if (differing > 0) {
            buffered.save(QStringLiteral("buffered_%1.png").arg(zoom));
            direct.save(QStringLiteral("direct_%1.png").arg(zoom));
        }
        EXPECT_EQ(differing, 0) << "written to buffered_" << zoom << ".png and direct_" << zoom << ".png";
    }
}

// Goes through the widget's own painting instead of a context built by the test. The point (100,
// 20) lies in the title band of (10, 10) to (200, 30), and (250, 150) lies outside the plot.
TEST(TelvanViewPaint, WindowRepaintShowsThePlot)
{
    CTelvanView view;
    view.resize(300, 200);
    view.show();
    const QImage shown = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixel(100, 20), kTitleBlue);
    EXPECT_EQ(shown.pixel(250, 150), qRgb(255, 255, 255));
}

// The host knows the view by its name alone, so the string, the record and the created type have
// to agree. The new object belongs to the caller, hence the unique_ptr.
TEST(TelvanViewClass, PluginRegistersTheViewByName)
{
    const CVornViewClass* record = CVornViewClass::FromName("CTelvanView");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record, &CTelvanView::ClassRecord());
    EXPECT_STREQ(record->GetBaseName(), "CVornView");
    EXPECT_EQ(record->GetSchema(), 0xFFFFu);
    std::unique_ptr<CVornView> made(record->CreateObject());
    auto* view = dynamic_cast<CTelvanView*>(made.get());
    ASSERT_NE(view, nullptr);
    EXPECT_STREQ(view->GetName(), "测井曲线");
    EXPECT_EQ(view->m_nZoom, 100);
    EXPECT_EQ(view->m_pLog, nullptr);
    // Reporting the background as erased goes with the paint tests above: the paint fills its
    // whole area itself.
    EXPECT_TRUE(view->OnEraseBkgnd(nullptr));
}

// ---- a curve set in the plot's place ----

namespace {

/// A plot file holding a curve set of two members placed side by side.
std::string CurveSetFile(const QTemporaryDir& dir)
{
    CxLogDrawMgr2 set;
    set.SetTitle("set");
    set.m_fStartPlotDepth = 3000; // a template's window, which the view's log overrides
    const struct {
        const char* name;
        CRect head;
    } members[] = {{"GR", {10, 30, 160, 70}}, {"SP", {170, 30, 320, 70}}};
    // Head and client share left and right edges, and the two members stand 10 units apart. The
    // outermost corner is (320, 600), which fixes the total size expected after loading.
    for (const auto& m : members) {
        CxLogCurve* c = set.NewCurve(nullptr);
        c->SetName(m.name);
        c->m_rcHead = m.head;
        c->m_rcClient = CRect(m.head.left, 71, m.head.right, 600);
    }
    const std::string path = dir.filePath(QStringLiteral("set.xml")).toStdString();
    std::string error;
    // An EXPECT, since the ASSERT macros return without a value and cannot be used in a function
    // that returns a string.
    EXPECT_TRUE(SavePlotFile(set, path.c_str(), PlotFileFormat::Xml, &error)) << error;
    return path;
}

// Queues the event instead of sending it. Qt owns a posted event and deletes it after delivery, so
// it has to come from new.
void PostMouse(CTelvanView& view, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    const QPointF p(at);
    QApplication::postEvent(view.viewport(), new QMouseEvent(type, p, p, view.viewport()->mapToGlobal(p),
                                                             Qt::LeftButton, buttons, Qt::NoModifier));
}

} // namespace

TEST(TelvanViewCurveSet, APlotFileOfACurveSetIsShownInThePlotsPlaceAndKeepsTheLog)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Well well;
    CTelvanView view;
    // The log is opened before the file is loaded, so the set can take over the log and its window
    // of 1200 to 1250 in place of the stored start of 3000.
    ASSERT_TRUE(view.OnOpenView(0, &well.param, nullptr));

    std::string error;
    ASSERT_TRUE(view.LoadPlotFile(CurveSetFile(dir).c_str(), &error)) << error;
    ASSERT_TRUE(view.m_pCurveSet);
    EXPECT_EQ(view.GetPlotNode(), view.m_pCurveSet.get());
    EXPECT_EQ(view.m_pCurveSet->GetLog(), well.log);
    EXPECT_FLOAT_EQ(view.m_pCurveSet->m_fStartPlotDepth, 1200) << "the well's window, not the file's";
    EXPECT_EQ(view.m_pCurveSet->GetCurveCount(), 2);
    EXPECT_EQ(view.GetTotalSize(), CSize(320 + 20, 600 + 30)) << "sized to the members";

    // the view's own commands still work, the rest go to the set
    EXPECT_TRUE(view.SendCommand(ID_VIEW_ZOOMIN));
    // False, as with a plot of tracks, for a command that neither the view nor the set takes.
    EXPECT_FALSE(view.SendCommand(43502));
    EXPECT_TRUE(view.SetDepthWindow(1210, 1240));
    EXPECT_FLOAT_EQ(view.m_pCurveSet->m_fEndPlotDepth, 1240);

    // a plot of tracks puts the view's own plot back, with the set's window
    const std::string tracks = dir.filePath(QStringLiteral("tracks.xml")).toStdString();
    // Saved with its own depth window, yet after loading the end depth must be 1240: the window
    // set while the curve set was shown moves over to the plot of tracks.
    CxLogDrawMgr plot;
    plot.NewTrack(nullptr);
    ASSERT_TRUE(SavePlotFile(plot, tracks.c_str(), PlotFileFormat::Xml, &error)) << error;
    ASSERT_TRUE(view.LoadPlotFile(tracks.c_str(), &error)) << error;
    EXPECT_FALSE(view.m_pCurveSet);
    EXPECT_EQ(view.GetPlotNode(), &view.m_drawMgr);
    EXPECT_FLOAT_EQ(view.m_drawMgr.m_fEndPlotDepth, 1240);

    // The failed load has to name the file in its message and leave the plot that is shown in
    // place.
    EXPECT_FALSE(view.LoadPlotFile(dir.filePath(QStringLiteral("absent.xml")).toStdString().c_str(), &error));
    EXPECT_NE(error.find("absent.xml"), std::string::npos) << error;
    EXPECT_EQ(view.GetPlotNode(), &view.m_drawMgr) << "a failed read changes nothing";
}

TEST(TelvanViewCurveSet, ASelectedMemberHeaderDragsByItsTopAndBottomEdgesOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CTelvanView view;
    std::string error;
    ASSERT_TRUE(view.LoadPlotFile(CurveSetFile(dir).c_str(), &error)) << error;
    view.resize(800, 800);
    CxLogCurve* gr = view.m_pCurveSet->GetCurveAt(0);

    // Well inside the header of (10, 30) to (160, 70), away from its edges, so the press selects
    // the member and starts no drag.
    view.OnLButtonDown(MK_LBUTTON, CPoint(85, 50)); // at zoom 100 logical units are pixels
    ASSERT_EQ(view.m_pCurveSet->GetSelCurve(), gr);

    struct Case {
        const char* edge;
        QPoint press;
        QPoint release;
        CRect after;
    };
    // The cases work on one header in turn: the bottom goes from 70 to 100, then the top from 30
    // to 10, and the side presses must leave that result alone. Their y of 55 is the middle of the
    // new height, clear of the two edges that do drag.
    const Case cases[] = {
        {"bottom", {85, 70}, {85, 100}, {10, 30, 160, 100}},
        {"top", {85, 30}, {85, 10}, {10, 10, 160, 100}},
        {"left", {10, 55}, {40, 55}, {10, 10, 160, 100}},
        {"right", {159, 55}, {200, 55}, {10, 10, 160, 100}},
    };
    for (const Case& c : cases) {
        // The move and the release are queued before the press because the press handler runs the
        // whole drag and returns only when it has ended. Without a queued release it would wait
        // for one.
        PostMouse(view, QEvent::MouseMove, c.release, Qt::LeftButton);
        PostMouse(view, QEvent::MouseButtonRelease, c.release, Qt::NoButton);
        view.OnLButtonDown(MK_LBUTTON, CPoint(c.press.x(), c.press.y()));
        // what a side-edge press left unread is dropped before the next case
        QApplication::processEvents();
        EXPECT_EQ(gr->m_rcHead, c.after) << c.edge;
        EXPECT_EQ(view.m_pCurveSet->GetSelCurve(), gr) << c.edge;
        EXPECT_FALSE(view.m_pCurveSet->IsUpdateViewSize()) << c.edge << ": the view took the new size";
    }
}

TEST(TelvanViewCurveSet, AMemberHeaderDragIsOneStepThatUndoAndRedoTakeBackAndReplay)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CTelvanView view;
    std::string error;
    ASSERT_TRUE(view.LoadPlotFile(CurveSetFile(dir).c_str(), &error)) << error;
    view.resize(800, 800);
    // Makes the freshly loaded set the saved state, which the modified checks below are measured
    // against.
    view.MarkSaved();
    // Looks the member up anew on each call, so the checks do not depend on the same curve object
    // surviving undo and redo.
    const auto head = [&view] { return view.m_pCurveSet->GetCurveAt(0)->m_rcHead; };

    view.OnLButtonDown(MK_LBUTTON, CPoint(85, 50));
    ASSERT_NE(view.m_pCurveSet->GetSelCurve(), nullptr);
    EXPECT_EQ(view.m_undoMgr.UndoCount(), 0) << "a selection is no change";
    EXPECT_FALSE(view.IsModified());

    PostMouse(view, QEvent::MouseMove, {85, 100}, Qt::LeftButton);
    PostMouse(view, QEvent::MouseButtonRelease, {85, 100}, Qt::NoButton);
    // The press on the bottom edge takes in the queued move and release, so the whole drag from 70
    // to 100 happens in this call and is recorded as one step, however many events it took.
    view.OnLButtonDown(MK_LBUTTON, CPoint(85, 70));
    ASSERT_EQ(head(), CRect(10, 30, 160, 100));
    EXPECT_EQ(view.m_undoMgr.UndoCount(), 1);
    EXPECT_STREQ(view.UndoName(), "Resize");
    EXPECT_TRUE(view.IsModified());
    EXPECT_TRUE(view.m_pCurveSet->IsModified());

    ASSERT_TRUE(view.SendCommand(ID_EDIT_UNDO));
    ASSERT_TRUE(view.m_pCurveSet) << "the set is still shown";
    EXPECT_EQ(head(), CRect(10, 30, 160, 70));
    // Undo returns to the marked state, so the view counts as unmodified again and not as changed
    // a second time.
    EXPECT_FALSE(view.IsModified()) << "back to what was saved";
    EXPECT_NE(view.m_pCurveSet->GetSelCurve(), nullptr) << "the member stays selected";

    ASSERT_TRUE(view.SendCommand(ID_EDIT_REDO));
    EXPECT_EQ(head(), CRect(10, 30, 160, 100));
    EXPECT_TRUE(view.IsModified());
}

TEST(TelvanViewCurveSet, AStepThatPutsACurveSetInThePlotsPlaceIsUndoneToThePlotOfTracks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Well well;
    CTelvanView view;
    ASSERT_TRUE(view.OnOpenView(0, &well.param, nullptr));
    view.MarkSaved();
    const std::string path = CurveSetFile(dir);
    std::string error;
    // EditPlot runs the load as one named step and passes its outcome on. The step replaces the
    // kind of plot shown, so undo has to bring back more than the values inside a plot.
    ASSERT_TRUE(view.EditPlot("Apply Template", [&] { return view.LoadPlotFile(path.c_str(), &error); }))
        << error;
    ASSERT_TRUE(view.m_pCurveSet);
    EXPECT_TRUE(view.IsModified());

    ASSERT_TRUE(view.SendCommand(ID_EDIT_UNDO));
    EXPECT_FALSE(view.m_pCurveSet);
    EXPECT_EQ(view.GetPlotNode(), &view.m_drawMgr);
    EXPECT_FALSE(view.IsModified());

    ASSERT_TRUE(view.SendCommand(ID_EDIT_REDO));
    ASSERT_TRUE(view.m_pCurveSet);
    EXPECT_EQ(view.m_pCurveSet->GetCurveCount(), 2);
    // Redo must connect the set to the log again. The start of 1200 shows that the log's window
    // wins here as it did on loading, where the file holds 3000.
    EXPECT_EQ(view.m_pCurveSet->GetLog(), well.log) << "the set comes back over the view's log";
    EXPECT_FLOAT_EQ(view.m_pCurveSet->m_fStartPlotDepth, 1200);
    EXPECT_TRUE(view.IsModified());
}
