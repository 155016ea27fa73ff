/*
 * Records a page's drawing as a stream of ops and marks, and later plays it back on a painter.
 * Begin, End and FillPage add marks whose index points into the segment or colour list, and Add
 * puts them and the backends' ops in the stream. Once HandOffEvery has set the limits, Add also
 * cuts the stream and hands the earlier part on. Replay walks the stream, opening a backend at
 * each Begin mark and sending it the ops up to the segment's end.
 */
#include "PageRecording.h"

#include "view/QtPainterBackend.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

using Op = DeviceRecording::Op;
using Kind = DeviceRecording::Kind;

// The shift sits in the viewport, which applies after the world transform: with y 300, row 0 of
// the segment lands on device row 300.
void PageRecording::Place(QPainter& painter, int y)
{
    const QRect device(0, 0, painter.device()->width(), painter.device()->height());
    painter.setWindow(device);
    painter.setViewport(device.translated(0, y));
}

void PageRecording::Unplace(QPainter& painter)
{
    const QRect device(0, 0, painter.device()->width(), painter.device()->height());
    painter.resetTransform();
    // A clip left on would also cut the next segment or page fill.
    painter.setClipping(false);
    painter.setWindow(device);
    painter.setViewport(device);
}

// What is recorded after the last cut stays here, so the caller must take the rest itself. A
// weight of 0 stops the cutting.
void PageRecording::HandOffEvery(uint64_t weight, uint64_t runWeight,
                                 std::function<void(PageRecording&&)> take)
{
    m_pieceWeight = weight;
    m_runWeight = runWeight;
    m_take = std::move(take);
}

void PageRecording::Add(Op&& op, const POINT* pts, DeviceRecording::TextItem* text,
                        std::shared_ptr<DCBackend> surface)
{
    // both are known before a piece is cut here: the piece ends under this
    // clip, and cannot be joined when this op fills with a pattern
    if ((op.kind == Kind::Clip || op.kind == Kind::NoClip) && m_open) m_lastClip = op;
    if ((op.kind == Kind::Polygon || op.kind == Kind::Rectangle || op.kind == Kind::FillRect) &&
        op.brush.style == BS_PATTERN)
        m_joinable = false;
    // With limits 100 and 300 and 120 kept, a text with characters cuts at once, while a two-point
    // line waits until 300. An End mark stays with the piece it closes.
    if (m_pieceWeight > 0 && m_take && m_weight >= m_pieceWeight && !IsStep(op, Step::End) &&
        (m_weight >= std::max(m_runWeight, m_pieceWeight) || Flushes(op, text))) {
        PageRecording piece(m_device);
        piece.m_stream = m_stream.Take();
        // Copied, not moved: later marks still use the same indexes.
        piece.m_segments = m_segments;
        piece.m_colours = m_colours;
        piece.m_joinable = m_joinable;
        m_weight = 0;
        if (m_open) {
            // the open segment set up again, and its clip
            m_stream.Add(DeviceRecording::MarkOp(static_cast<uint32_t>(Step::Begin), m_segment));
            if (m_lastClip) m_stream.Add(Op(*m_lastClip));
        }
        // The piece leaves before op is kept, so op falls in the next one.
        m_take(std::move(piece));
    }
    m_weight += Weight(op);
    m_stream.Add(std::move(op), pts, text, std::move(surface));
}

void PageRecording::FillPage(const QRect& area, const QColor& colour)
{
    // QRect::right() is left + width - 1, so the edges are summed: 10 and width 20 give 30, and
    // Width() returns 20 again.
    const CRect rect(area.left(), area.top(), area.left() + area.width(), area.top() + area.height());
    const auto index = static_cast<uint32_t>(m_colours.size());
    m_colours.push_back(colour);
    Add(DeviceRecording::MarkOp(static_cast<uint32_t>(Step::FillPage), index, rect));
}

void PageRecording::Begin(const Segment& segment)
{
    if (m_open) End();
    const auto index = static_cast<uint32_t>(m_segments.size());
    m_segments.push_back(segment);
    Add(DeviceRecording::MarkOp(static_cast<uint32_t>(Step::Begin), index));
    // Set after the mark is added, or a cut there would set up the previous segment again.
    m_open = true;
    m_segment = index;
    m_lastClip.reset();
}

void PageRecording::End()
{
    if (!m_open) return;
    Add(DeviceRecording::MarkOp(static_cast<uint32_t>(Step::End), 0));
    m_open = false;
    m_lastClip.reset();
}

bool PageRecording::Flushes(const Op& op, const DeviceRecording::TextItem* text)
{
    // Each of these has the backend paint the fills it gathered before it
    // has any effect of its own (see QtPainterBackend); the other ops may
    // join a run of fills.
    switch (op.kind) {
    case Kind::Mark:
        return !IsStep(op, Step::End);
    case Kind::Clip:
    case Kind::NoClip:
    case Kind::Rectangle:
    case Kind::FillRect:
    case Kind::Blit:
        return true;
    case Kind::Text:
        return text && !text->utf8.empty();
    case Kind::Polyline:
        return op.count > 2 && !op.pen.IsNull();
    case Kind::Polygon:
        return op.count >= 2 && !op.pen.IsNull();
    case Kind::Note:
        return false;
    }
    return false;
}

uint64_t PageRecording::Weight(const Op& op)
{
    switch (op.kind) {
    case Kind::Polyline:
        // a two-point line is mostly a fill's bar, gathered and merged
        return op.count == 2 ? 16 : op.count;
    case Kind::Polygon:
        return op.count + 12;
    case Kind::Text:
        return 30;
    case Kind::Blit:
        return 100;
    default:
        return 4;
    }
}

void PageRecording::Replay(QPainter& painter) const
{
    std::shared_ptr<QtPainterBackend> backend;
    auto open = [&](const Segment& s) {
        Place(painter, s.y);
        backend = std::make_shared<QtPainterBackend>(&painter, s.printing, s.dpi, s.dpi);
        if (s.page) backend->SetPage(*s.page);
        if (s.merge) backend->MergeFills(true);
    };
    auto close = [&] {
        if (!backend) return;
        // Gathered fills must be painted while the segment's placement still holds.
        backend->Flush();
        Unplace(painter);
        backend.reset();
    };
    for (const Op& op : m_stream.Ops()) {
        if (op.kind != Kind::Mark) {
            if (backend) m_stream.Play(op, *backend);
            continue;
        }
        switch (static_cast<Step>(op.count)) {
        case Step::FillPage:
            painter.fillRect(QRect(op.rect.left, op.rect.top, op.rect.Width(), op.rect.Height()),
                             m_colours[op.first]);
            break;
        case Step::Begin:
            close();
            open(m_segments[op.first]);
            break;
        case Step::End:
            close();
            break;
        }
    }
    // A piece cut within a segment has no End mark, so its backend is closed here.
    close();
}
