#pragma once
/// @file PageRecording.h

#include "platform/DCBackend.h"

#include <QColor>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QPainter;
class QtPainterBackend;

/// What the drawing of one output page hands its device backends, in order,
/// kept so that it can be painted later: in pieces, each on a painter of
/// its own, and still call for call what one paint of the page would give.
///
/// A page is drawn through several backends in turn (the heading, the
/// plot's bands, the footer), each placed on the painter and set up on its
/// own: a segment. A piece that starts within a segment first sets the
/// segment up again and the clip it had there, so it paints under the same
/// state as one paint.
class PageRecording {
public:
    /// How a segment's backend sits on the page: placed at row y of it, at
    /// dpi, showing only the band of the drawing's device pixels when page
    /// is given, and merging colour fills when merge.
    struct Segment {
        int y = 0;
        int dpi = 96;
        bool printing = true;
        std::optional<CRect> page;
        bool merge = false;
    };

    explicit PageRecording(QSize device) : m_device(device) {}

    /// The page's device (the generator or writer) size, in device pixels.
    QSize Device() const { return m_device; }

    /// The page painted over with colour, before any segment.
    void FillPage(const QRect& area, const QColor& colour);
    /// A new segment; what follows is drawn through its backend.
    void Begin(const Segment& segment);
    /// The segment's end: its fills painted, the painter put back.
    void End();

    // the backend's primitives, as a DCBackend receives them
    void Clip(const RECT* deviceRect);
    void Polyline(const POINT* pts, int n, const DevPen& pen, const DevAttrs& a);
    void Polygon(const POINT* pts, int n, const DevPen& pen, const DevBrush& brush, const DevAttrs& a);
    void Rectangle(const RECT& r, const DevPen& pen, const DevBrush& brush, const DevAttrs& a);
    void FillRect(const RECT& r, const DevBrush& brush, const DevAttrs& a);
    void Text(const POINT& ref, UINT align, std::string_view utf8, const DevFont& font, const DevAttrs& a);
    /// The source's pixels as they are now (a copy is kept) onto dst.
    void Blit(const RECT& dst, DCBackend& src, const RECT& srcRect, DWORD rop);

    size_t Size() const { return m_ops.size(); }
    /// Whether pieces painted on separate devices can be joined: no fill
    /// with a pattern, which a device keeps once for the whole file.
    bool Joinable() const { return m_joinable; }

    /// Hands the drawing on in pieces as it is recorded: once the ops kept
    /// weigh weight (their rough cost to paint), the next op at which the
    /// backend paints the fills it gathered starts a new piece, and the
    /// kept ones go to take. A piece that starts within a segment begins
    /// with the segment's set-up and the clip it had there, so it paints
    /// under the state of one paint, and the pieces in order make one
    /// paint's calls. Only a run of colour fills that goes on past
    /// runWeight is cut within: its two parts are merged each on its own,
    /// which at one device pixel to the unit shows the same pixels, as a
    /// merged run shows exactly the pixels of its fills. The cuts depend on
    /// the drawing alone, so the pieces are the same on any machine.
    void HandOffEvery(uint64_t weight, uint64_t runWeight, std::function<void(PageRecording&&)> take);

    /// Paints the whole recording on the painter, which is active on a
    /// device of Device()'s size and in its initial state.
    void Replay(QPainter& painter) const;

    /// Moves what the painter draws next by (0, y) of device pixels,
    /// whatever world transform the drawing sets for itself; Unplace puts
    /// the painter back. Segments are placed so, painted or replayed.
    static void Place(QPainter& painter, int y);
    static void Unplace(QPainter& painter);

private:
    enum class Kind : uint8_t { FillPage, Begin, End, Clip, NoClip, Polyline, Polygon, Rectangle, FillRect, Text, Blit };
    struct Op {
        Kind kind = Kind::End;
        uint32_t first = 0; ///< points, text, segment or image index
        uint32_t count = 0; ///< points
        CRect rect;
        CRect src;
        POINT ref{0, 0};
        UINT align = 0;
        DevPen pen;
        DevBrush brush;
        DevAttrs attrs;
        QColor colour;
    };
    struct TextItem {
        std::string utf8;
        DevFont font;
    };
    /// Whether the backend paints the fills it gathered when op reaches it.
    static bool Flushes(const Op& op, const TextItem* text);
    /// The work op costs the output, roughly in points written.
    static uint64_t Weight(const Op& op);
    /// Keeps the op and its points, text or image, after handing the ops
    /// kept before on when a piece starts at it.
    void Add(Op&& op, const POINT* pts = nullptr, TextItem* text = nullptr,
             std::shared_ptr<QtPainterBackend> image = nullptr);

    QSize m_device;
    std::vector<Op> m_ops;
    std::vector<POINT> m_points;
    std::vector<TextItem> m_texts;
    std::vector<Segment> m_segments;
    std::vector<std::shared_ptr<QtPainterBackend>> m_images;
    bool m_joinable = true;
    bool m_open = false;
    uint32_t m_segment = 0;          ///< the open one
    std::optional<Op> m_lastClip;    ///< within the open segment
    uint64_t m_weight = 0;           ///< of the ops kept
    uint64_t m_pieceWeight = 0;      ///< 0: no hand-off
    uint64_t m_runWeight = 0;
    std::function<void(PageRecording&&)> m_take;
};
