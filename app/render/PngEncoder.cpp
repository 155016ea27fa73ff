#include "PngEncoder.h"

#include "platform/Parallel.h"

#include <QImage>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>

namespace {

// Level 3 on unfiltered rows: on the plot of a long log, smaller than Qt's
// default file (level 6, filters chosen per row) at a third of its time, and
// as fast as level 1 on rows less the row above, whose file is half as large
// again. A plot's runs of one colour along a row and its rows repeated down
// a track are what deflate finds best in the rows as they stand.
constexpr int kLevel = 3;
constexpr unsigned char kFilterNone = 0;
// Rows filtered and handed to zlib at a time: small enough to stay in cache.
constexpr int kRowsPerStep = 16;
// A band below this many rows is not worth a thread of its own.
constexpr int kMinBandRows = 128;
constexpr int kMaxThreads = 16;
constexpr qsizetype kMaxChunk = qsizetype(1) << 20;

void PutU32(QByteArray& out, uint32_t v)
{
    const char b[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
    out.append(b, 4);
}

void PutChunk(QByteArray& out, const char type[4], const char* data, qsizetype size)
{
    PutU32(out, static_cast<uint32_t>(size));
    const qsizetype start = out.size();
    out.append(type, 4);
    if (size > 0) out.append(data, size);
    const auto* crcFrom = reinterpret_cast<const Bytef*>(out.constData() + start);
    PutU32(out, static_cast<uint32_t>(crc32(0L, crcFrom, static_cast<uInt>(size + 4))));
}

/// One row as the format stores it: the filter byte, then each pixel's red,
/// green and blue.
void FilterRow(const QImage& image, int y, unsigned char* out)
{
    const int w = image.width();
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    *out++ = kFilterNone;
    for (int x = 0; x < w; ++x) {
        *out++ = static_cast<unsigned char>(qRed(row[x]));
        *out++ = static_cast<unsigned char>(qGreen(row[x]));
        *out++ = static_cast<unsigned char>(qBlue(row[x]));
    }
}

/// A band of rows deflated on its own: raw deflate data that ends on a byte
/// boundary (the last band ends the stream), and the Adler-32 of its input.
struct Band {
    int first = 0;
    int end = 0;
    bool last = false;
    std::vector<unsigned char> deflated;
    uLong adler = 1;
    uLong inputSize = 0;
    bool ok = false;
};

void DeflateBand(const QImage& image, Band& band)
{
    const size_t rowBytes = 1 + 3 * static_cast<size_t>(image.width());
    z_stream z{};
    if (deflateInit2(&z, kLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    const std::unique_ptr<z_stream, int (*)(z_stream*)> end(&z, deflateEnd);
    try {
        std::vector<unsigned char> rows(rowBytes * kRowsPerStep);
        band.deflated.resize(
            std::max<size_t>(4096, rowBytes * static_cast<size_t>(band.end - band.first) / 8));
        size_t used = 0;
        for (int y = band.first;;) {
            const int n = std::min(kRowsPerStep, band.end - y);
            for (int i = 0; i < n; ++i)
                FilterRow(image, y + i, rows.data() + rowBytes * static_cast<size_t>(i));
            y += n;
            const bool final = y >= band.end;
            const size_t size = rowBytes * static_cast<size_t>(n);
            band.adler = adler32(band.adler, rows.data(), static_cast<uInt>(size));
            band.inputSize += size;
            z.next_in = rows.data();
            z.avail_in = static_cast<uInt>(size);
            const int flush = !final ? Z_NO_FLUSH : band.last ? Z_FINISH : Z_SYNC_FLUSH;
            for (;;) {
                if (used == band.deflated.size()) band.deflated.resize(band.deflated.size() * 2);
                z.next_out = band.deflated.data() + used;
                z.avail_out = static_cast<uInt>(
                    std::min<size_t>(band.deflated.size() - used, std::numeric_limits<uInt>::max()));
                const uInt before = z.avail_out;
                const int rc = deflate(&z, flush);
                used += before - z.avail_out;
                if (rc == Z_STREAM_ERROR) return;
                if (flush == Z_FINISH ? rc == Z_STREAM_END : (z.avail_in == 0 && z.avail_out > 0)) break;
            }
            if (final) break;
        }
        band.deflated.resize(used);
        band.ok = true;
    } catch (const std::bad_alloc&) {
        band.ok = false;
    }
}

} // namespace

PngEncoder::PngEncoder(int threads) : m_threads(threads > 0 ? std::min(threads, kMaxThreads) : 0) {}

bool PngEncoder::Encode(const QImage& source, QByteArray& out) const
{
    if (source.isNull()) return false;
    const QImage image = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();

    const int threads = std::min(m_threads > 0 ? m_threads : std::min(::UsableCores(), kMaxThreads),
                                 std::max(1, h / kMinBandRows));
    std::vector<Band> bands(static_cast<size_t>(threads));
    for (int i = 0; i < threads; ++i) {
        Band& b = bands[static_cast<size_t>(i)];
        b.first = static_cast<int>(static_cast<long long>(h) * i / threads);
        b.end = static_cast<int>(static_cast<long long>(h) * (i + 1) / threads);
        b.last = i == threads - 1;
    }
    // a band a thread, or this one's when no thread can be had
    ParallelFor(bands.size(), threads, [&](size_t i) { DeflateBand(image, bands[i]); });

    // the zlib stream: its header (deflate, 32K window, a fast level, as
    // zlib marks levels 2 to 5), the bands in order, and the Adler-32 of all
    // the rows
    QByteArray stream;
    stream.append("\x78\x5e", 2);
    uLong adler = 1;
    for (const Band& b : bands) {
        if (!b.ok) return false;
        stream.append(reinterpret_cast<const char*>(b.deflated.data()),
                      static_cast<qsizetype>(b.deflated.size()));
        adler = adler32_combine(adler, b.adler, static_cast<z_off_t>(b.inputSize));
    }
    PutU32(stream, static_cast<uint32_t>(adler));

    out.clear();
    out.reserve(stream.size() + 128);
    out.append("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    PutU32(header, static_cast<uint32_t>(w));
    PutU32(header, static_cast<uint32_t>(h));
    // 8 bits per sample, truecolour, deflate, adaptive filters, no interlace
    header.append("\x08\x02\x00\x00\x00", 5);
    PutChunk(out, "IHDR", header.constData(), header.size());
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        QByteArray phys;
        PutU32(phys, static_cast<uint32_t>(image.dotsPerMeterX()));
        PutU32(phys, static_cast<uint32_t>(image.dotsPerMeterY()));
        phys.append('\x01'); // the unit is the metre
        PutChunk(out, "pHYs", phys.constData(), phys.size());
    }
    for (qsizetype at = 0; at < stream.size(); at += kMaxChunk)
        PutChunk(out, "IDAT", stream.constData() + at, std::min(kMaxChunk, stream.size() - at));
    PutChunk(out, "IEND", nullptr, 0);
    return true;
}
