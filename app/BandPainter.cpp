#include "BandPainter.h"

#include "PlotNodes.h"
#include "PngEncoder.h"

#include "view/CVornView.h"
#include "view/QtPainterBackend.h"

#include "host/tree/CVDClassInfo.h"
#include "host/tree/CVDFile.h"
#include "platform/CDC.h"
#include "plot/CxLogCurve.h"
#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogTrack.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr int kScreenDpi = 96;
constexpr int kMaxThreads = 16;

/// Paints the view's area of the image into that area alone.
void PaintArea(CVornView& view, uchar* bits, qsizetype bytesPerLine, QImage::Format format, const CRect& area)
{
    // a view of the image's own memory: no copy, and no other band's pixels
    QImage part(bits + area.top * bytesPerLine + area.left * qsizetype(sizeof(QRgb)), area.Width(), area.Height(),
                bytesPerLine, format);
    // white paper under the plot, laid by the band's own thread
    part.fill(Qt::white);
    QPainter painter(&part);
    auto backend = std::make_shared<QtPainterBackend>(&painter, false, kScreenDpi, kScreenDpi);
    backend->SetPage(area);
    CDC dc(backend);
    view.PaintClient(dc, area);
}

/// Whether the view maps its logical units one to one onto device pixels
/// from the origin, as the bands assume.
bool OneToOne(CVornView& view)
{
    CDC dc(std::make_shared<QtPainterBackend>(nullptr, false, kScreenDpi, kScreenDpi));
    view.OnPrepareDC(&dc, nullptr);
    POINT pts[2] = {{0, 0}, {1000, 1000}};
    dc.LPtoDP(pts, 2);
    return pts[0].x == 0 && pts[0].y == 0 && pts[1].x == 1000 && pts[1].y == 1000;
}

/// Whether a curve of the track fills with a pattern. A pattern's tiles
/// start at the corner of the buffer it is drawn in, and a band's buffer
/// starts at the band's corner, so its tiles would not line up with those of
/// one paint.
bool FillsWithPattern(CVDFile& track)
{
    const CVDClassInfo* curve = CVDClassInfo::FromName("CxLogCurve");
    for (int i = 0; i < track.GetFileCount(); ++i) {
        CVDFile* node = track.GetFileAt(i);
        const CVDClassInfo* cls = node ? node->GetClass() : nullptr;
        if (!curve || !cls || !cls->IsDerivedFrom(curve)) continue;
        const auto* c = static_cast<const CxLogCurve*>(node);
        if (c->m_bFill && c->m_bPattern) return true;
    }
    return false;
}

/// The bands of a plot of the image's size: the header band across the
/// whole width, then below it a column from each track's left edge to the
/// next one's. Empty when the plot has no tracks to cut between, or draws
/// what bands would not draw alike.
std::vector<CRect> Bands(CVornView& view, int width, int height)
{
    CxLogDrawMgr* mgr = AsTrackManager(view.GetPlotNode());
    if (!mgr) return {};
    std::vector<CRect> clients;
    for (int i = 0; i < mgr->m_tracks.GetFileCount(); ++i) {
        CVDFile* node = mgr->m_tracks.GetFileAt(i);
        if (!node || !node->GetClass() || std::strcmp(node->GetClass()->GetName(), "CxLogTrack") != 0) continue;
        if (FillsWithPattern(*node)) return {};
        clients.push_back(static_cast<CxLogTrack*>(node)->m_rcClient);
    }
    if (clients.size() < 2) return {};
    const int top = clients.front().top;
    std::vector<int> cuts;
    for (const CRect& c : clients) {
        // the columns hold whole tracks only when every track's area starts
        // on one row, to the right of the one before
        if (c.top != top || c.IsRectEmpty() || (!cuts.empty() && c.left < cuts.back())) return {};
        cuts.push_back(c.left);
    }
    if (top <= 0 || top >= height || cuts.front() < 0 || clients.back().right > width) return {};
    std::vector<CRect> bands{CRect(0, 0, width, top)};
    cuts.front() = 0;
    cuts.push_back(width);
    for (size_t i = 0; i + 1 < cuts.size(); ++i)
        if (cuts[i] < cuts[i + 1]) bands.emplace_back(cuts[i], top, cuts[i + 1], height);
    return bands;
}

} // namespace

void BandPainter::Paint(CVornView& view, QImage& image) const
{
    const int threads = m_threads > 0 ? std::min(m_threads, kMaxThreads)
                                      : std::min(PngEncoder::UsableCores(), kMaxThreads);
    std::vector<CRect> bands;
    if (threads > 1 && OneToOne(view)) bands = Bands(view, image.width(), image.height());
    if (bands.empty()) {
        image.fill(Qt::white);
        QPainter painter(&image);
        CDC dc(std::make_shared<QtPainterBackend>(&painter, false, kScreenDpi, kScreenDpi));
        view.PaintClient(dc, CRect(0, 0, image.width(), image.height()));
        return;
    }
    uchar* bits = image.bits(); // detached here, before any thread writes
    const qsizetype bytesPerLine = image.bytesPerLine();
    const QImage::Format format = image.format();
    // A paint hands the plot's switches down to its tracks; one of a single
    // pixel, alone, does that at little cost, and from then on the bands
    // only read. The pixel is painted again by its band.
    PaintArea(view, bits, bytesPerLine, format, CRect(0, 0, 1, 1));
    // the largest bands first, so that the last to start is a small one
    std::sort(bands.begin(), bands.end(), [](const CRect& a, const CRect& b) {
        return a.Width() * 1LL * a.Height() > b.Width() * 1LL * b.Height();
    });
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < bands.size();)
            PaintArea(view, bits, bytesPerLine, format, bands[i]);
    };
    std::vector<std::thread> workers;
    for (int t = 1; t < std::min<int>(threads, static_cast<int>(bands.size())); ++t) {
        try {
            workers.emplace_back(work);
        } catch (const std::system_error&) {
            break; // the bands left are painted on this thread
        }
    }
    work();
    for (std::thread& t : workers)
        t.join();
}
