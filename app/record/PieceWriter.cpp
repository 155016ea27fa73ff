#include "PieceWriter.h"

#include "PageRecording.h"
#include "app/pdfjoin/PdfJoin.h"
#include "platform/Parallel.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr int kMaxThreads = 16;

/// Paints a recording on a new generator into svg.
bool PaintSvg(const PageRecording& page, const std::function<void(QSvgGenerator&)>& setup, QByteArray& svg)
{
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    setup(generator);
    QPainter painter;
    if (!painter.begin(&generator)) return false;
    page.Replay(painter);
    return painter.end();
}

/// Paints a recording on a new PDF writer into pdf.
bool PaintPdf(const PageRecording& page, const std::function<void(QPdfWriter&)>& setup, QByteArray& pdf)
{
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    setup(writer);
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    page.Replay(painter);
    return painter.end();
}

/// Where the drawing of a generator's file starts and ends: after the line
/// that opens its group of default attributes, which follows an empty
/// definitions block, and before the group's close and the file's end.
/// Nothing else of a file refers across the drawing, so drawings join.
bool DrawingOf(const QByteArray& svg, qsizetype& from, qsizetype& to)
{
    static const QByteArray defaults = QByteArrayLiteral("<defs>\n</defs>\n<g ");
    static const QByteArray tail = QByteArrayLiteral("</g>\n</svg>\n");
    const qsizetype at = svg.indexOf(defaults);
    if (at < 0 || svg.indexOf(defaults, at + 1) >= 0 || !svg.endsWith(tail)) return false;
    const qsizetype line = svg.indexOf('\n', at + defaults.size());
    if (line < 0) return false;
    from = line + 1;
    to = svg.size() - tail.size();
    return from <= to;
}

/// The pieces handed on and what was painted of them, in the page's order.
class PieceQueue {
public:
    void Push(PageRecording&& piece)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_todo.emplace_back(m_files.size(), std::make_unique<PageRecording>(std::move(piece)));
            m_files.emplace_back();
            m_painted.push_back(0);
        }
        m_ready.notify_one();
    }
    void Close()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_closed = true;
        }
        m_ready.notify_all();
    }
    /// Paints pieces until the queue is closed and empty; with wait false,
    /// only those already there.
    void Work(const std::function<bool(const PageRecording&, QByteArray&)>& paint, bool wait)
    {
        for (;;) {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (wait) m_ready.wait(lock, [&] { return m_closed || !m_todo.empty(); });
            if (m_todo.empty()) return;
            auto [index, piece] = std::move(m_todo.front());
            m_todo.pop_front();
            lock.unlock();
            QByteArray file;
            // a page that cannot be joined is painted again whole: its
            // pieces from the first that cannot are not worth painting
            bool ok = false;
            try {
                ok = piece->Joinable() && paint(*piece, file);
            } catch (const std::exception&) {
                // out of memory on a thread: the page is painted again whole,
                // where a failure reaches the caller
                file.clear();
            }
            piece.reset();
            lock.lock();
            m_files[index] = std::move(file);
            m_painted[index] = ok ? 1 : 0;
        }
    }
    // read once the work is done
    std::deque<QByteArray>& Files() { return m_files; }
    bool AllPainted() const
    {
        return std::all_of(m_painted.begin(), m_painted.end(), [](char p) { return p; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<std::pair<size_t, std::unique_ptr<PageRecording>>> m_todo;
    std::deque<QByteArray> m_files;
    std::deque<char> m_painted;
    bool m_closed = false;
};

} // namespace

PieceWriter::PieceWriter(int threads, uint64_t pieceWeight, uint64_t runWeight)
    : m_threads(threads > 0 ? std::min(threads, kMaxThreads) : std::min(UsableCores(), kMaxThreads)),
      m_pieceWeight(pieceWeight), m_runWeight(runWeight)
{
}

bool PieceWriter::PaintPieces(QSize device, const std::function<void(PageRecording&)>& draw,
                              const PaintPiece& paint, std::deque<QByteArray>& files) const
{
    PieceQueue queue;
    std::vector<std::thread> workers;
    for (int t = 1; t < m_threads; ++t) {
        try {
            workers.emplace_back([&] { queue.Work(paint, true); });
        } catch (const std::system_error&) {
            break; // the pieces are painted by the threads there are
        }
    }
    bool joinable = true;
    {
        PageRecording page(device);
        page.HandOffEvery(m_pieceWeight, m_runWeight,
                          [&](PageRecording&& piece) { queue.Push(std::move(piece)); });
        draw(page);
        joinable = page.Joinable();
        page.HandOffEvery(0, 0, {});
        queue.Push(std::move(page));
    }
    queue.Close();
    queue.Work(paint, false);
    for (std::thread& t : workers)
        t.join();
    files = std::move(queue.Files());
    return joinable && queue.AllPainted();
}

bool PieceWriter::PaintWhole(QSize device, const std::function<void(PageRecording&)>& draw,
                             const PaintPiece& paint, QByteArray& out)
{
    PageRecording page(device);
    draw(page);
    return paint(page, out);
}

bool PieceWriter::WriteSvg(QSize device, const std::function<void(PageRecording&)>& draw,
                           const std::function<void(QSvgGenerator&)>& setup, QByteArray& out) const
{
    out.clear();
    const PaintPiece paint = [&](const PageRecording& page, QByteArray& svg) {
        return PaintSvg(page, setup, svg);
    };
    std::deque<QByteArray> files;
    bool joins = PaintPieces(device, draw, paint, files);
    std::vector<std::pair<qsizetype, qsizetype>> drawings(files.size());
    qsizetype size = 0;
    for (size_t i = 0; joins && i < files.size(); ++i) {
        joins = DrawingOf(files[i], drawings[i].first, drawings[i].second);
        size += drawings[i].second - drawings[i].first;
    }
    if (!joins) {
        files.clear();
        return PaintWhole(device, draw, paint, out);
    }
    if (files.size() == 1) {
        out = std::move(files.front());
        return true;
    }
    const QByteArray& first = files.front();
    out.reserve(drawings.front().first + size + (first.size() - drawings.front().second));
    out.append(first.constData(), drawings.front().first);
    for (size_t i = 0; i < files.size(); ++i)
        out.append(files[i].constData() + drawings[i].first, drawings[i].second - drawings[i].first);
    out.append(first.constData() + drawings.front().second, first.size() - drawings.front().second);
    return true;
}

bool PieceWriter::WritePdf(QSize device, const std::function<void(PageRecording&)>& draw,
                           const std::function<void(QPdfWriter&)>& setup, QByteArray& out,
                           const std::function<void(QByteArray&)>& written) const
{
    out.clear();
    const std::future<void> module = ::LoadPdfModuleAhead();
    const PaintPiece paint = [&](const PageRecording& page, QByteArray& pdf) {
        if (!PaintPdf(page, setup, pdf)) return false;
        if (written) written(pdf);
        return true;
    };
    std::deque<QByteArray> files;
    if (PaintPieces(device, draw, paint, files)) {
        if (files.size() > 1 && JoinPdf(files, out)) return true;
        if (files.size() == 1) {
            SettleInPlace(files.front());
            out = std::move(files.front());
            return true;
        }
    }
    files.clear();
    if (!PaintWhole(device, draw, paint, out)) return false;
    SettleInPlace(out);
    return true;
}

void PieceWriter::SettleInPlace(QByteArray& pdf)
{
    QByteArray settled;
    // without the module the file stays as its writer wrote it
    if (SettlePdf(pdf, settled)) pdf = std::move(settled);
}

std::future<void> PieceWriter::LoadPdfModuleAhead()
{
    return ::LoadPdfModuleAhead();
}
