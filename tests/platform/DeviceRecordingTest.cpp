/*
 * Checks that drawing recorded as a stream of ops can be played onto another device with the same
 * result. The first tests draw through a CDC or straight onto a recording backend and inspect the
 * records that come out, including those nested in a blit. The others build a DeviceRecording by
 * hand to check who owns points and text after Take, and which ops a device receives. Points and
 * text are looked up through the recording an op belongs to, so an op must be read or played with
 * its own recording.
 */
#include "RecordingFixture.h"

#include "platform/DeviceRecording.h"

#include <string>
#include <vector>

namespace {

using Replay = RecordingDCTest;

/// The listing without the state notes, which are the DC's and not the
/// device's: what a replay onto another device should give.
std::string DeviceCalls(const RecordingBackend& backend)
{
    std::string s;
    for (const DCRecord& r : backend.Records())
        if (r.kind != DCRecord::Kind::State) s += RecordingBackend::Describe(r) + "\n";
    return s;
}

void PlayAll(const DeviceRecording& recording, DCBackend& onto)
{
    // Stream order matters, since later drawing covers earlier drawing.
    for (const DeviceRecording::Op& op : recording.Ops())
        recording.Play(op, onto);
}

TEST_F(Replay, HandsAnotherDeviceEveryCallAsTheDcMadeIt)
{
    Zoom(200);
    CPen pen(PS_DASH, 0, RGB(10, 20, 30));
    CBrush hatch(HS_CROSS, RGB(200, 0, 0));
    CFont font;
    LOGFONT lf{};
    lf.lfHeight = -24;
    lf.lfEscapement = 900;
    font.CreateFontIndirect(&lf);
    dc.SelectObject(&pen);
    dc.SelectObject(&hatch);
    dc.SelectObject(&font);
    // Pen, brush, font, raster mode and clip change between the drawing calls, so the replay
    // matches only if a call carries the attributes in force when it was made.
    dc.SetROP2(R2_NOTXORPEN);
    dc.IntersectClipRect(0, 0, 500, 400);
    const POINT line[] = {{0, 0}, {48, 96}, {96, 0}};
    dc.Polyline(line, 3);
    dc.SetPolyFillMode(WINDING);
    const POINT shape[] = {{10, 10}, {90, 10}, {50, 80}, {10, 10}};
    dc.Polygon(shape, 4);
    dc.Rectangle(5, 6, 70, 80);
    dc.FillSolidRect(1, 2, 30, 40, RGB(0, 128, 0));
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(12, 34, CString("depth 宋体"));
    dc.SelectClipRgn(nullptr);

    CDC mem;
    mem.CreateCompatibleDC(&dc);
    CBitmap bmp;
    ASSERT_TRUE(bmp.CreateCompatibleBitmap(&dc, 20, 10));
    CBitmap* old = mem.SelectObject(&bmp);
    mem.FillSolidRect(0, 0, 20, 10, RGB(1, 2, 3));
    dc.BitBlt(0, 0, 20, 10, &mem, 0, 0, SRCCOPY);
    // bmp is declared after mem and so is destroyed first; putting the old bitmap back keeps mem
    // from holding one that is gone.
    mem.SelectObject(old);

    RecordingBackend replayed;
    PlayAll(rec->Recording(), replayed);
    EXPECT_EQ(DeviceCalls(replayed), DeviceCalls(*rec)) << rec->Listing();
    ASSERT_FALSE(replayed.Primitives().empty());
    // The blit was the last thing drawn, so it is the last primitive on both devices.
    const DCRecord blit = replayed.Primitives().back();
    ASSERT_EQ(blit.kind, DCRecord::Kind::Blit);
    const DCRecord original = rec->Primitives().back();
    // Equal sizes are asserted first because the loop indexes both lists with one counter.
    ASSERT_EQ(blit.nested.size(), original.nested.size());
    for (size_t i = 0; i < blit.nested.size(); ++i)
        EXPECT_EQ(RecordingBackend::Describe(blit.nested[i]), RecordingBackend::Describe(original.nested[i]));
}

// A memory surface is drawn on again after it is copied out: the copy
// keeps what it showed then.
TEST_F(Replay, ABlitKeepsTheSourceAsItWasThen)
{
    auto source = std::make_shared<RecordingBackend>(20, 20);
    CDC mem(source);
    mem.FillSolidRect(0, 0, 20, 20, RGB(1, 2, 3));
    rec->Blit(RECT{0, 0, 20, 20}, *source, RECT{0, 0, 20, 20}, SRCCOPY);
    // Drawing again and then clearing the source would show up in the blit if it only referred to
    // the source: the nested fill would be gone, or joined by a second one.
    mem.FillSolidRect(0, 0, 5, 5, RGB(4, 5, 6));
    source->Clear();

    const DCRecord blit = Only();
    std::vector<DCRecord> fills;
    for (const DCRecord& r : blit.nested)
        if (r.kind == DCRecord::Kind::FillRect) fills.push_back(r);
    ASSERT_EQ(fills.size(), 1u) << rec->Listing();
    EXPECT_EQ(fills[0].brush.color, RGB(1, 2, 3));
}

TEST(DeviceRecording, TakenOpsKeepTheirOwnData)
{
    DeviceRecording stream;
    const POINT first[] = {{1, 2}, {3, 4}};
    const POINT second[] = {{5, 6}, {7, 8}, {9, 10}};
    DeviceRecording::TextItem a{"first", DevFont{}};
    DeviceRecording::TextItem b{"second", DevFont{}};
    // The count given to the op has to match the array handed to Add with it.
    stream.Add(DeviceRecording::PolylineOp(2, DevPen{}, DevAttrs{}), first);
    stream.Add(DeviceRecording::TextOp(POINT{0, 0}, 0, DevAttrs{}), nullptr, &a);

    const DeviceRecording taken = stream.Take();
    EXPECT_EQ(stream.Size(), 0u);
    // The second batch differs in length and values, so storage still shared with the taken ops
    // would show: taken point 1 would have y 8 instead of 4.
    stream.Add(DeviceRecording::PolylineOp(3, DevPen{}, DevAttrs{}), second);
    stream.Add(DeviceRecording::TextOp(POINT{0, 0}, 0, DevAttrs{}), nullptr, &b);

    ASSERT_EQ(taken.Size(), 2u);
    ASSERT_EQ(stream.Size(), 2u);
    EXPECT_EQ(taken.Points(taken.Ops()[0])[1].y, 4);
    EXPECT_EQ(taken.TextOf(taken.Ops()[1]).utf8, "first");
    EXPECT_EQ(stream.Points(stream.Ops()[0])[2].x, 9);
    EXPECT_EQ(stream.TextOf(stream.Ops()[1]).utf8, "second");
}

// Notes and an owner's marks stay in the stream, and no device sees them.
TEST(DeviceRecording, NotesAndMarksAreNotPlayed)
{
    DeviceRecording stream;
    DeviceRecording::TextItem note{"pen solid", DevFont{}};
    stream.Add(DeviceRecording::NoteOp(DCEvent::SelectPen), nullptr, &note);
    stream.Add(DeviceRecording::MarkOp(7, 42, CRect(1, 2, 3, 4)));
    ASSERT_EQ(stream.Size(), 2u);
    EXPECT_EQ(stream.Event(stream.Ops()[0]), DCEvent::SelectPen);
    // A mark's two numbers travel in the op's count and first fields, where the owner reads them
    // back.
    EXPECT_EQ(stream.Ops()[1].count, 7u);
    EXPECT_EQ(stream.Ops()[1].first, 42u);

    RecordingBackend onto;
    PlayAll(stream, onto);
    // Records also holds state notes, so an empty list means the note was not passed on even as
    // one of those.
    EXPECT_TRUE(onto.Records().empty()) << onto.Listing();
}

} // namespace
