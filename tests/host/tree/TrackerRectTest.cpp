/*
 * Runs mouse drags from a scripted message queue and reads back, from a recording backend, what
 * the band drew. A test loads a window with messages, lets TrackerRect or DragBand consume them
 * until the drag ends, then checks the result, the rectangle, the drawing and the mouse capture.
 * The fixture doubles the scale, so mouse positions and recorded shapes are in device units while
 * the returned rectangle is in logical ones. The band is drawn in R2_NOTXORPEN, where drawing the
 * same shape twice restores the pixels, so draws must come in pairs.
 */
#include "host/tree/TrackerRect.h"

#include "platform/RecordingBackend.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

namespace {

/// A window whose message queue is a script; messages it is handed back
/// are kept.
class ScriptedWnd : public CWnd {
public:
    explicit ScriptedWnd(std::vector<MSG> script) : m_script(script.begin(), script.end()) {}
    void SetCapture() override { ++captures; }
    void ReleaseCapture() override { ++releases; }
    void UpdateWindow() override {}
    void Invalidate(BOOL) override {}
    bool GetMessage(MSG& msg) override
    {
        // An empty script returns false, as GetMessage does on WM_QUIT, so a drag that is never
        // released still ends.
        if (m_script.empty()) return false;
        msg = m_script.front();
        m_script.pop_front();
        return true;
    }
    void DispatchMessage(const MSG& msg) override { dispatched.push_back(msg.message); }
    // The button counts as held while messages remain, so a true result after a drag also shows
    // that some were left unread.
    bool IsLButtonDown() const override { return !m_script.empty(); }
    CRect GetClientRect() const override { return {0, 0, 800, 600}; }

    int captures = 0;
    int releases = 0;
    std::vector<UINT> dispatched;

private:
    std::deque<MSG> m_script;
};

MSG Mouse(UINT message, int x, int y)
{
    // The position is in device units: x = 40 here is logical 20 under the fixture's scale.
    return {message, 0, MAKELPARAM_XY(x, y)};
}
MSG Key(int vk)
{
    return {WM_KEYDOWN, static_cast<WPARAM>(vk), 0};
}

class Tracker : public ::testing::Test {
protected:
    Tracker()
    {
        // 200 %: device positions are twice the logical ones.
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(48, 48);
        dc.SetViewportExt(96, 96);
        // Drops whatever the setup recorded, so that the tests see only what the drag draws.
        rec->Clear();
    }
    // Must be declared before dc, which is initialised from it.
    std::shared_ptr<RecordingBackend> rec = std::make_shared<RecordingBackend>(800, 600);
    CDC dc{rec};
};

TEST_F(Tracker, TheBandFollowsTheMouseInNotXorAndIsErasedAtTheEnd)
{
    // Remembered before the drag, to check that the same pen and brush are selected again
    // afterwards.
    CPen* pen = dc.GetCurrentPen();
    CBrush* brush = dc.GetCurrentBrush();
    ScriptedWnd wnd({Mouse(WM_MOUSEMOVE, 40, 60),
                     {WM_PAINT, 0, 0},
                     Mouse(WM_MOUSEMOVE, 60, 80),
                     Mouse(WM_LBUTTONUP, 62, 84),
                     Mouse(WM_MOUSEMOVE, 0, 0)});
    CRect out;
    EXPECT_TRUE(TrackerRect(CPoint(10, 10), &dc, &wnd, out, 0));
    // The corner comes from the release, not from the last move: 62 / 2 = 31 and 84 / 2 = 42.
    EXPECT_EQ(out, CRect(10, 10, 31, 42));

    const auto drawn = rec->Primitives();
    // Two pairs in device units: the band to (40, 60) drawn and erased, then the one to (60, 80).
    // The release at (62, 84) sets the result but draws no band of its own.
    const CRect expected[] = {{20, 20, 40, 60}, {20, 20, 40, 60}, {20, 20, 60, 80}, {20, 20, 60, 80}};
    ASSERT_EQ(drawn.size(), 4u) << rec->Listing();
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].kind, DCRecord::Kind::Rectangle);
        EXPECT_EQ(drawn[i].rect, expected[i]) << i;
        EXPECT_EQ(drawn[i].attrs.rop2, R2_NOTXORPEN);
        EXPECT_EQ(drawn[i].pen.style, PS_DOT);
        EXPECT_TRUE(drawn[i].pen.cosmetic);
        EXPECT_TRUE(drawn[i].brush.IsNull());
    }
    EXPECT_EQ(wnd.captures, 1);
    EXPECT_EQ(wnd.releases, 1);
    // Messages the drag does not use are passed on, so painting goes on during it; the mouse
    // messages are consumed.
    EXPECT_EQ(wnd.dispatched, (std::vector<UINT>{WM_PAINT}));
    EXPECT_TRUE(wnd.IsLButtonDown()) << "messages after the release are left alone";
    EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
    EXPECT_EQ(dc.GetCurrentPen(), pen);
    EXPECT_EQ(dc.GetCurrentBrush(), brush);
}

TEST_F(Tracker, HowTheDragEnds)
{
    struct Case {
        const char* what;
        std::vector<MSG> script;
        bool result;
        CRect out;
        std::vector<UINT> dispatched;
    };
    // The result is true only for a release with both width and height. A release at (20, 90)
    // gives the corner (10, 45), whose x equals the start, so it is false. When the drag is broken
    // off, the rectangle keeps the last move, (40, 40) giving 20, and ignores the right button's
    // own position. The 'A' key is dispatched, while Escape is consumed.
    const Case cases[] = {
        {"released", {Mouse(WM_LBUTTONUP, 100, 100)}, true, {10, 10, 50, 50}, {}},
        {"dragged up and left: not normalised", {Mouse(WM_LBUTTONUP, 0, 4)}, true, {10, 10, 0, 2}, {}},
        {"no width", {Mouse(WM_MOUSEMOVE, 40, 40), Mouse(WM_LBUTTONUP, 20, 90)}, false, {10, 10, 10, 45}, {}},
        {"no height", {Mouse(WM_LBUTTONUP, 90, 20)}, false, {10, 10, 45, 10}, {}},
        {"escape",
         {Mouse(WM_MOUSEMOVE, 40, 40), Key('A'), Key(VK_ESCAPE), Mouse(WM_LBUTTONUP, 90, 90)},
         false,
         {10, 10, 20, 20},
         {WM_KEYDOWN}},
        {"right button",
         {Mouse(WM_MOUSEMOVE, 40, 40), Mouse(WM_RBUTTONDOWN, 60, 60)},
         false,
         {10, 10, 20, 20},
         {}},
        {"the application quits", {Mouse(WM_MOUSEMOVE, 40, 40)}, false, {10, 10, 20, 20}, {}},
    };
    for (const Case& c : cases) {
        rec->Clear();
        ScriptedWnd wnd(c.script);
        CRect out;
        EXPECT_EQ(TrackerRect(CPoint(10, 10), &dc, &wnd, out, 0), c.result) << c.what;
        EXPECT_EQ(out, c.out) << c.what;
        EXPECT_EQ(wnd.dispatched, c.dispatched) << c.what;
        EXPECT_EQ(wnd.releases, 1) << c.what;
        // An odd count would mean that a band was left on the screen.
        EXPECT_EQ(rec->Primitives().size() % 2, 0u) << c.what << ": every band drawn is erased\n"
                                                    << rec->Listing();
    }
}

TEST_F(Tracker, TheBandTellsHowItEndedWhateverItsSize)
{
    struct Case {
        const char* what;
        std::vector<MSG> script;
        DragEnd end;
        CRect out;
    };
    // DragBand reports how the drag ended and leaves size to the caller: the release at (20, 90),
    // which TrackerRect turns into false, is Released here. Without any move the rectangle stays
    // empty at the start point.
    const Case cases[] = {
        {"straight down",
         {Mouse(WM_MOUSEMOVE, 20, 60), Mouse(WM_LBUTTONUP, 20, 90)},
         DragEnd::Released,
         {10, 10, 10, 45}},
        {"straight across", {Mouse(WM_LBUTTONUP, 90, 20)}, DragEnd::Released, {10, 10, 45, 10}},
        {"escape", {Mouse(WM_MOUSEMOVE, 20, 60), Key(VK_ESCAPE)}, DragEnd::Cancelled, {10, 10, 10, 30}},
        {"right button", {Mouse(WM_RBUTTONDOWN, 20, 60)}, DragEnd::Cancelled, {10, 10, 10, 10}},
        {"the application quits", {}, DragEnd::NoMessages, {10, 10, 10, 10}},
    };
    for (const Case& c : cases) {
        rec->Clear();
        ScriptedWnd wnd(c.script);
        CRect out;
        EXPECT_EQ(DragBand(CPoint(10, 10), &dc, &wnd, out), c.end) << c.what;
        EXPECT_EQ(out, c.out) << c.what;
        EXPECT_EQ(wnd.releases, 1) << c.what;
        EXPECT_EQ(rec->Primitives().size() % 2, 0u) << c.what << "\n" << rec->Listing();
    }
}

TEST_F(Tracker, ABandStraightDownShowsAsItsLine)
{
    // Device x = 20 is logical 10, the start's own x, so the band has no width. The release
    // repeats the move's position, leaving one draw and one erase.
    ScriptedWnd wnd({Mouse(WM_MOUSEMOVE, 20, 60), Mouse(WM_LBUTTONUP, 20, 60)});
    CRect out;
    ASSERT_EQ(DragBand(CPoint(10, 10), &dc, &wnd, out), DragEnd::Released);
    // a rectangle without width draws nothing; the line is drawn and erased
    const auto drawn = rec->Primitives();
    ASSERT_EQ(drawn.size(), 2u) << rec->Listing();
    for (const DCRecord& r : drawn) {
        EXPECT_EQ(r.kind, DCRecord::Kind::Polyline) << rec->Listing();
        EXPECT_EQ(r.points, (std::vector<POINT>{{20, 20}, {20, 60}})) << rec->Listing();
        EXPECT_EQ(r.attrs.rop2, R2_NOTXORPEN);
    }
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(0, 0)) << "the DC's position is left as it was";
}

TEST_F(Tracker, WithoutAWindowNothingHappens)
{
    CRect out(1, 2, 3, 4);
    // The DC is valid and only the window is null; the call must return false before it records
    // anything.
    EXPECT_FALSE(TrackerRect(CPoint(10, 10), &dc, nullptr, out, 0));
    EXPECT_TRUE(rec->Records().empty());
}

} // namespace
