#pragma once
/// @file PageRecording.h

#include "platform/DeviceRecording.h"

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

/// What the drawing of one output page hands its device backends, in order,
/// kept so that it can be painted later: in pieces, each on a painter of
/// its own, and still call for call what one paint of the page would give.
///
/// A page is drawn through several backends in turn (the heading, the
/// plot's bands, the footer), each placed on the painter and set up on its
/// own: a segment. A piece that starts within a segment first sets the
/// segment up again and the clip it had there, so it paints under the same
/// state as one paint. The backends' calls are kept in the device stream
/// every recorder keeps (DeviceRecording), the page's own steps as its marks.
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

    /// Keeps one op of the open segment's backend (see RecordingSurface),
    /// after handing the ops kept before on when a piece starts at it.
    void Add(DeviceRecording::Op&& op, const POINT* pts = nullptr, DeviceRecording::TextItem* text = nullptr,
             std::shared_ptr<DCBackend> surface = nullptr);

    size_t Size() const { return m_stream.Size(); }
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
    /// The page's own steps, as the tags of its marks.
    enum class Step : uint32_t { FillPage, Begin, End };
    static bool IsStep(const DeviceRecording::Op& op, Step step)
    {
        return op.kind == DeviceRecording::Kind::Mark && op.count == static_cast<uint32_t>(step);
    }
    /// Whether the backend paints the fills it gathered when op reaches it.
    static bool Flushes(const DeviceRecording::Op& op, const DeviceRecording::TextItem* text);
    /// The work op costs the output, roughly in points written.
    static uint64_t Weight(const DeviceRecording::Op& op);

    QSize m_device;
    DeviceRecording m_stream;
    std::vector<Segment> m_segments;
    std::vector<QColor> m_colours; ///< of the page fills
    bool m_joinable = true;
    bool m_open = false;
    uint32_t m_segment = 0;                        ///< the open one
    std::optional<DeviceRecording::Op> m_lastClip; ///< within the open segment
    uint64_t m_weight = 0;                         ///< of the ops kept
    uint64_t m_pieceWeight = 0;                    ///< 0: no hand-off
    uint64_t m_runWeight = 0;
    std::function<void(PageRecording&&)> m_take;
};
