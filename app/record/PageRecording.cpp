#include "PageRecording.h"

#include "view/QtPainterBackend.h"

#include <QPainter>
#include <QPaintDevice>

#include <algorithm>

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
    painter.setClipping(false);
    painter.setWindow(device);
    painter.setViewport(device);
}

void PageRecording::HandOffEvery(uint64_t weight, uint64_t runWeight, std::function<void(PageRecording&&)> take)
{
    m_pieceWeight = weight;
    m_runWeight = runWeight;
    m_take = std::move(take);
}

void PageRecording::Add(Op&& op, const POINT* pts, TextItem* text, std::shared_ptr<QtPainterBackend> image)
{
    if (m_pieceWeight > 0 && m_take && m_weight >= m_pieceWeight && op.kind != Kind::End &&
        (m_weight >= std::max(m_runWeight, m_pieceWeight) || Flushes(op, text))) {
        PageRecording piece(m_device);
        piece.m_ops = std::move(m_ops);
        piece.m_points = std::move(m_points);
        piece.m_texts = std::move(m_texts);
        piece.m_images = std::move(m_images);
        piece.m_segments = m_segments;
        piece.m_joinable = m_joinable;
        m_ops.clear();
        m_points.clear();
        m_texts.clear();
        m_images.clear();
        m_weight = 0;
        if (m_open) {
            // the open segment set up again, and its clip
            Op begin;
            begin.kind = Kind::Begin;
            begin.first = m_segment;
            m_ops.push_back(std::move(begin));
            if (m_lastClip) m_ops.push_back(*m_lastClip);
        }
        m_take(std::move(piece));
    }
    // the op's data goes with it, into the piece it starts
    if (pts) {
        op.first = static_cast<uint32_t>(m_points.size());
        m_points.insert(m_points.end(), pts, pts + op.count);
    } else if (text) {
        op.first = static_cast<uint32_t>(m_texts.size());
        m_texts.push_back(std::move(*text));
    } else if (image) {
        op.first = static_cast<uint32_t>(m_images.size());
        m_images.push_back(std::move(image));
    }
    m_weight += Weight(op);
    m_ops.push_back(std::move(op));
}

void PageRecording::FillPage(const QRect& area, const QColor& colour)
{
    Op op;
    op.kind = Kind::FillPage;
    op.rect = CRect(area.left(), area.top(), area.left() + area.width(), area.top() + area.height());
    op.colour = colour;
    Add(std::move(op));
}

void PageRecording::Begin(const Segment& segment)
{
    if (m_open) End();
    Op op;
    op.kind = Kind::Begin;
    op.first = static_cast<uint32_t>(m_segments.size());
    m_segments.push_back(segment);
    Add(std::move(op));
    m_open = true;
    m_segment = op.first;
    m_lastClip.reset();
}

void PageRecording::End()
{
    if (!m_open) return;
    Op op;
    op.kind = Kind::End;
    Add(std::move(op));
    m_open = false;
    m_lastClip.reset();
}

void PageRecording::Clip(const RECT* deviceRect)
{
    Op op;
    op.kind = deviceRect ? Kind::Clip : Kind::NoClip;
    if (deviceRect) op.rect = CRect(*deviceRect);
    if (m_open) m_lastClip = op;
    Add(std::move(op));
}

void PageRecording::Polyline(const POINT* pts, int n, const DevPen& pen, const DevAttrs& a)
{
    if (!pts || n < 0) return;
    Op op;
    op.kind = Kind::Polyline;
    op.count = static_cast<uint32_t>(n);
    op.pen = pen;
    op.attrs = a;
    Add(std::move(op), pts);
}

void PageRecording::Polygon(const POINT* pts, int n, const DevPen& pen, const DevBrush& brush, const DevAttrs& a)
{
    if (!pts || n < 0) return;
    Op op;
    op.kind = Kind::Polygon;
    op.count = static_cast<uint32_t>(n);
    op.pen = pen;
    op.brush = brush;
    op.attrs = a;
    if (brush.style == BS_PATTERN) m_joinable = false;
    Add(std::move(op), pts);
}

void PageRecording::Rectangle(const RECT& r, const DevPen& pen, const DevBrush& brush, const DevAttrs& a)
{
    Op op;
    op.kind = Kind::Rectangle;
    op.rect = CRect(r);
    op.pen = pen;
    op.brush = brush;
    op.attrs = a;
    if (brush.style == BS_PATTERN) m_joinable = false;
    Add(std::move(op));
}

void PageRecording::FillRect(const RECT& r, const DevBrush& brush, const DevAttrs& a)
{
    Op op;
    op.kind = Kind::FillRect;
    op.rect = CRect(r);
    op.brush = brush;
    op.attrs = a;
    if (brush.style == BS_PATTERN) m_joinable = false;
    Add(std::move(op));
}

void PageRecording::Text(const POINT& ref, UINT align, std::string_view utf8, const DevFont& font,
                         const DevAttrs& a)
{
    Op op;
    op.kind = Kind::Text;
    op.ref = ref;
    op.align = align;
    op.attrs = a;
    TextItem text{std::string(utf8), font};
    Add(std::move(op), nullptr, &text);
}

void PageRecording::Blit(const RECT& dst, DCBackend& src, const RECT& srcRect, DWORD rop)
{
    // only an image surface has pixels to give, as on the painting backend
    const auto* source = dynamic_cast<const QtPainterBackend*>(&src);
    if (!source || !source->Image() || source->Image()->isNull()) return;
    const QImage& image = *source->Image();
    // the source is drawn on again after this: keep its pixels of now
    auto copy = QtPainterBackend::CreateImageSurface(image.width(), image.height(), source->DpiX());
    const RECT whole{0, 0, image.width(), image.height()};
    copy->Blit(whole, src, whole, SRCCOPY);
    Op op;
    op.kind = Kind::Blit;
    op.count = rop;
    op.rect = CRect(dst);
    op.src = CRect(srcRect);
    Add(std::move(op), nullptr, nullptr, std::move(copy));
}

bool PageRecording::Flushes(const Op& op, const TextItem* text)
{
    // Each of these has the backend paint the fills it gathered before it
    // has any effect of its own (see QtPainterBackend); the other ops may
    // join a run of fills.
    switch (op.kind) {
    case Kind::FillPage:
    case Kind::Begin:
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
    case Kind::End:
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
        backend->Flush();
        Unplace(painter);
        backend.reset();
    };
    auto clip = [&](const Op& op) {
        if (!backend) return;
        if (op.kind == Kind::Clip) {
            const RECT r = op.rect;
            backend->SetClip(&r);
        } else {
            backend->SetClip(nullptr);
        }
    };
    for (const Op& op : m_ops) {
        const auto points = [&] { return m_points.data() + op.first; };
        const int n = static_cast<int>(op.count);
        switch (op.kind) {
        case Kind::FillPage:
            painter.fillRect(QRect(op.rect.left, op.rect.top, op.rect.Width(), op.rect.Height()), op.colour);
            break;
        case Kind::Begin:
            close();
            open(m_segments[op.first]);
            break;
        case Kind::End:
            close();
            break;
        case Kind::Clip:
        case Kind::NoClip:
            clip(op);
            break;
        case Kind::Polyline:
            if (backend) backend->Polyline(points(), n, op.pen, op.attrs);
            break;
        case Kind::Polygon:
            if (backend) backend->Polygon(points(), n, op.pen, op.brush, op.attrs);
            break;
        case Kind::Rectangle:
            if (backend) backend->Rectangle(op.rect, op.pen, op.brush, op.attrs);
            break;
        case Kind::FillRect:
            if (backend) backend->FillRect(op.rect, op.brush, op.attrs);
            break;
        case Kind::Text:
            if (backend) backend->Text(op.ref, op.align, m_texts[op.first].utf8, m_texts[op.first].font, op.attrs);
            break;
        case Kind::Blit:
            if (backend) backend->Blit(op.rect, *m_images[op.first], op.src, op.count);
            break;
        }
    }
    close();
}
