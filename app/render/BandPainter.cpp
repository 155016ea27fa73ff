#include "BandPainter.h"

#include "LargeImage.h"

#include "view/CVornView.h"
#include "view/PlotAccess.h"
#include "view/QtPainterBackend.h"

#include "platform/CDC.h"
#include "platform/Parallel.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace {

constexpr int kScreenDpi = 96;
constexpr int kMaxThreads = 16;

/// How long a part of the drawing takes, in units of a plain curve's line
/// on a long log, as the plot's paint plan weighs its items: what the bands
/// and layers are balanced by.
constexpr double kGroundWeight = 0.7; ///< a track's grid and frame
constexpr double kHeaderWeight = 0.5; ///< the header band

/// A band of the image: the header band, or the column of one track.
struct Band {
    CRect area;
    int track = -1;            ///< its track's index in the plot, or -1
    std::vector<double> items; ///< the weight of each of its layer items, when it may be cut into layers
    double ground = kHeaderWeight;
    std::vector<int> cuts{0}; ///< the first item of each layer; one layer when a single entry
    bool whole = true;        ///< painted as one: no layers, or they could not be laid
};

struct Task {
    size_t band;
    size_t layer;
    double weight;
};

/// An image over memory that holds the area, laid with its ground.
QImage Grounded(uchar* bits, qsizetype bytesPerLine, QImage::Format format, const CRect& area,
                const QColor& ground)
{
    QImage image(bits, area.Width(), area.Height(), bytesPerLine, format);
    image.fill(ground);
    return image;
}

/// A DC onto a piece of memory that holds the area, placed at the area.
struct AreaPainter {
    QImage image;
    QPainter painter;
    std::shared_ptr<QtPainterBackend> backend;
    CDC dc;

    AreaPainter(uchar* bits, qsizetype bytesPerLine, QImage::Format format, const CRect& area,
                const QColor& ground)
        : image(Grounded(bits, bytesPerLine, format, area, ground)), painter(&image),
          backend(std::make_shared<QtPainterBackend>(&painter, false, kScreenDpi, kScreenDpi)), dc(backend)
    {
        backend->SetPage(area);
        // the view is drawn one to one (see OneToOne), so a buffer would give
        // these very pixels, a band's worth of memory and a copy later
        backend->SetOffscreenImage(true);
    }
};

/// Paints the view's area of the image into that area alone.
void PaintArea(CVornView& view, uchar* bits, qsizetype bytesPerLine, QImage::Format format, const CRect& area)
{
    // a view of the image's own memory: no copy, and no other band's pixels;
    // white paper under the plot, laid by the band's own thread
    AreaPainter p(bits + area.top * bytesPerLine + area.left * qsizetype(sizeof(QRgb)), bytesPerLine, format,
                  area, Qt::white);
    view.PaintClient(p.dc, area);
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

/// The bands of a plot of the image's size: the header band across the
/// whole width, then below it a column from each track's left edge to the
/// next one's. Empty when the plot has no tracks to cut between, or draws
/// what bands would not draw alike.
std::vector<Band> Bands(CVornView& view, int width, int height)
{
    const PlotAccess* plot = view.Plot();
    std::vector<PaintColumn> columns;
    if (!plot || !plot->PaintPlan(columns)) return {};
    if (columns.size() < 2) return {};
    const int top = columns.front().client.top;
    std::vector<int> cuts;
    for (const PaintColumn& c : columns) {
        // the columns hold whole tracks only when every track's area starts
        // on one row, to the right of the one before
        if (c.client.top != top || c.client.IsRectEmpty() || (!cuts.empty() && c.client.left < cuts.back()))
            return {};
        cuts.push_back(c.client.left);
    }
    if (top <= 0 || top >= height || cuts.front() < 0 || columns.back().client.right > width) return {};
    std::vector<Band> bands(1);
    bands[0].area = CRect(0, 0, width, top);
    cuts.front() = 0;
    cuts.push_back(width);
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        if (cuts[i] >= cuts[i + 1]) continue;
        Band b;
        b.area = CRect(cuts[i], top, cuts[i + 1], height);
        b.track = columns[i].track;
        b.ground = kGroundWeight;
        if (columns[i].layerable)
            b.items = columns[i].items;
        else
            for (double w : columns[i].items)
                b.ground += w;
        bands.push_back(std::move(b));
    }
    return bands;
}

/// The weight of each layer of the band, its ground in the first.
std::vector<double> LayerWeights(const Band& b)
{
    std::vector<double> w(b.cuts.size(), 0.0);
    w[0] = b.ground;
    const size_t n = b.items.size();
    for (size_t l = 0; l < b.cuts.size(); ++l) {
        const size_t end = l + 1 < b.cuts.size() ? static_cast<size_t>(b.cuts[l + 1]) : n;
        for (size_t c = static_cast<size_t>(b.cuts[l]); c < end; ++c)
            w[l] += b.items[c];
    }
    return w;
}

/// Cuts the band's items into `layers` runs of even weight (the ground
/// counts towards the first): the least sum of the squares of their weights,
/// which lightens the heaviest and evens out the rest as well.
void CutIntoLayers(Band& b, size_t layers)
{
    const size_t n = b.items.size();
    std::vector<double> before(n + 1, 0.0); // weight of items [0, i)
    for (size_t i = 0; i < n; ++i)
        before[i + 1] = before[i] + b.items[i];
    // best[l][i]: the least sum for items [0, i) in l + 1 layers
    constexpr double kNone = 1e300;
    std::vector<std::vector<double>> best(layers, std::vector<double>(n + 1, kNone));
    std::vector<std::vector<size_t>> from(layers, std::vector<size_t>(n + 1, 0));
    for (size_t i = 1; i <= n; ++i)
        best[0][i] = (b.ground + before[i]) * (b.ground + before[i]);
    for (size_t l = 1; l < layers; ++l) {
        for (size_t i = l + 1; i <= n; ++i) {
            for (size_t j = l; j < i; ++j) {
                const double w = before[i] - before[j];
                const double sum = best[l - 1][j] + w * w;
                if (sum < best[l][i]) {
                    best[l][i] = sum;
                    from[l][i] = j;
                }
            }
        }
    }
    std::vector<int> cuts(layers, 0);
    size_t i = n;
    for (size_t l = layers; l-- > 1;) {
        i = from[l][i];
        cuts[l] = static_cast<int>(i);
    }
    b.cuts = std::move(cuts);
}

double Heaviest(const Band& b)
{
    const std::vector<double> w = LayerWeights(b);
    return *std::max_element(w.begin(), w.end());
}

/// The weight of the band's heaviest layer of two or more items, which one
/// more layer can split; 0 when it has none.
double HeaviestSplittable(const Band& b)
{
    const std::vector<double> w = LayerWeights(b);
    double most = 0;
    for (size_t l = 0; l < b.cuts.size(); ++l) {
        const int end = l + 1 < b.cuts.size() ? b.cuts[l + 1] : static_cast<int>(b.items.size());
        if (end - b.cuts[l] >= 2) most = std::max(most, w[l]);
    }
    return most;
}

/// The weight of all of the band's work.
double Weight(const Band& b)
{
    double w = b.ground;
    for (double item : b.items)
        w += item;
    return w;
}

/// Joins neighbouring light columns into bands of several: every band walks
/// the whole plot clipped to its area, and a plot of a thousand columns
/// would cost more in those walks than in its curves. A column joins the
/// band before it while both stay within an even share of the work among a
/// few bands a thread; a heavier one keeps a band of its own, and may still
/// be cut into layers. A plot of fewer columns than that keeps them all.
void JoinLightColumns(std::vector<Band>& bands, int threads)
{
    constexpr size_t kBandsPerThread = 4;
    const size_t wanted = kBandsPerThread * static_cast<size_t>(std::max(threads, 1));
    if (bands.size() <= wanted + 1) return;
    double total = 0;
    for (size_t i = 1; i < bands.size(); ++i)
        total += Weight(bands[i]);
    const double share = total / static_cast<double>(wanted);
    std::vector<Band> joined;
    joined.push_back(std::move(bands[0]));
    bool open = false; // whether the last band may take another column
    for (size_t i = 1; i < bands.size(); ++i) {
        Band& b = bands[i];
        const double w = Weight(b);
        if (open && Weight(joined.back()) + w <= share) {
            Band& last = joined.back();
            // painted whole: its columns are not one track's to cut
            last.ground = Weight(last) + w;
            last.items.clear();
            last.track = -1;
            last.area.right = b.area.right;
            continue;
        }
        open = w <= share;
        joined.push_back(std::move(b));
    }
    bands = std::move(joined);
}

/// Cuts columns into layers while there are threads to spare, each time the
/// one with the heaviest layer that can be split, as long as that layer is
/// near the heaviest piece of work: the weights are guesses, so a layer a
/// little lighter than the heaviest may well take longer, but cutting light
/// layers only costs their set-up and memory.
void PlanLayers(std::vector<Band>& bands, int threads)
{
    constexpr double kWorthCutting = 0.7;
    size_t tasks = bands.size();
    while (tasks < static_cast<size_t>(threads)) {
        double heaviest = 0;
        for (const Band& b : bands)
            heaviest = std::max(heaviest, Heaviest(b));
        Band* chosen = nullptr;
        double most = 0;
        for (Band& b : bands) {
            const double m = HeaviestSplittable(b);
            if (m > most) {
                most = m;
                chosen = &b;
            }
        }
        if (!chosen || most < kWorthCutting * heaviest) return;
        CutIntoLayers(*chosen, chosen->cuts.size() + 1);
        ++tasks;
    }
}

/// Lays the layer's opaque pixels onto the band; false when it has a pixel
/// that is neither opaque nor clear, which laying cannot give exactly.
bool LayOver(const QImage& layer, uchar* bits, qsizetype bytesPerLine, const CRect& area)
{
    for (int y = 0; y < area.Height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(bits + (area.top + y) * bytesPerLine) + area.left;
        for (int x = 0; x < area.Width(); ++x) {
            const QRgb p = from[x];
            const int alpha = qAlpha(p);
            if (alpha == 255)
                to[x] = p;
            else if (alpha != 0)
                return false;
        }
    }
    return true;
}

} // namespace

void BandPainter::Paint(CVornView& view, QImage& image) const
{
    const int threads =
        m_threads > 0 ? std::min(m_threads, kMaxThreads) : std::min(UsableCores(), kMaxThreads);
    std::vector<Band> bands;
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

    JoinLightColumns(bands, threads);
    PlanLayers(bands, threads);
    std::vector<Task> tasks;
    // the layers after a band's first are painted apart, on clear ground
    std::vector<std::vector<QImage>> layers(bands.size());
    std::vector<std::atomic<bool>> failed(bands.size());
    for (size_t b = 0; b < bands.size(); ++b) {
        const std::vector<double> w = LayerWeights(bands[b]);
        bands[b].whole = w.size() == 1;
        layers[b].resize(w.size());
        for (size_t l = 0; l < w.size(); ++l)
            tasks.push_back({b, l, w[l]});
    }
    // the heaviest first, so that the last to start is a light one
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const Task& a, const Task& b) { return a.weight > b.weight; });

    const auto paint = [&](size_t t) {
        const Task& task = tasks[t];
        const Band& band = bands[task.band];
        if (band.whole) {
            PaintArea(view, bits, bytesPerLine, format, band.area);
            return;
        }
        const size_t count = band.cuts.size();
        PaintLayer layer;
        layer.column = band.track;
        layer.firstItem = band.cuts[task.layer];
        layer.endItem =
            task.layer + 1 < count ? band.cuts[task.layer + 1] : static_cast<int>(band.items.size());
        layer.first = task.layer == 0;
        layer.last = task.layer + 1 == count;
        bool drawn = false;
        if (layer.first) {
            AreaPainter p(bits + band.area.top * bytesPerLine + band.area.left * qsizetype(sizeof(QRgb)),
                          bytesPerLine, format, band.area, Qt::white);
            drawn = view.PaintClientLayer(p.dc, band.area, layer);
        } else {
            QImage& own = layers[task.band][task.layer];
            own = LargeImage(band.area.Width(), band.area.Height(), QImage::Format_ARGB32_Premultiplied);
            if (!own.isNull()) {
                AreaPainter p(own.bits(), own.bytesPerLine(), own.format(), band.area, Qt::transparent);
                drawn = view.PaintClientLayer(p.dc, band.area, layer);
            }
        }
        if (!drawn) failed[task.band] = true;
    };
    ParallelFor(tasks.size(), threads, paint);

    // each cut band: its layers laid in order over the first, or, should
    // one not lie exactly, the band painted again in one go
    ParallelFor(bands.size(), threads, [&](size_t b) {
        if (bands[b].whole) return;
        bool laid = !failed[b];
        for (size_t l = 1; laid && l < layers[b].size(); ++l)
            laid = LayOver(layers[b][l], bits, bytesPerLine, bands[b].area);
        layers[b].clear();
        if (!laid) PaintArea(view, bits, bytesPerLine, format, bands[b].area);
    });
}
