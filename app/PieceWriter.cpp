#include "PieceWriter.h"

#include "PageRecording.h"
#include "PngEncoder.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <condition_variable>
#include <deque>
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
    void Work(const std::function<void(QSvgGenerator&)>& setup, bool wait)
    {
        for (;;) {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (wait) m_ready.wait(lock, [&] { return m_closed || !m_todo.empty(); });
            if (m_todo.empty()) return;
            auto [index, piece] = std::move(m_todo.front());
            m_todo.pop_front();
            lock.unlock();
            QByteArray svg;
            const bool ok = PaintSvg(*piece, setup, svg);
            piece.reset();
            lock.lock();
            m_files[index] = std::move(svg);
            m_painted[index] = ok ? 1 : 0;
        }
    }
    // read once the work is done
    std::deque<QByteArray>& Files() { return m_files; }
    bool AllPainted() const { return std::all_of(m_painted.begin(), m_painted.end(), [](char p) { return p; }); }

private:
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<std::pair<size_t, std::unique_ptr<PageRecording>>> m_todo;
    std::deque<QByteArray> m_files;
    std::deque<char> m_painted;
    bool m_closed = false;
};

} // namespace

PieceWriter::PieceWriter(int threads)
    : m_threads(threads > 0 ? std::min(threads, kMaxThreads) : std::min(PngEncoder::UsableCores(), kMaxThreads))
{
}

bool PieceWriter::WriteSvg(QSize device, const std::function<void(PageRecording&)>& draw,
                           const std::function<void(QSvgGenerator&)>& setup, QByteArray& out) const
{
    out.clear();
    PieceQueue queue;
    std::vector<std::thread> workers;
    for (int t = 1; t < m_threads; ++t) {
        try {
            workers.emplace_back([&] { queue.Work(setup, true); });
        } catch (const std::system_error&) {
            break; // the pieces are painted by the threads there are
        }
    }
    bool joinable = true;
    {
        PageRecording page(device);
        page.HandOffEvery(kPieceWeight, [&](PageRecording&& piece) { queue.Push(std::move(piece)); });
        draw(page);
        joinable = page.Joinable();
        page.HandOffEvery(0, {});
        queue.Push(std::move(page));
    }
    queue.Close();
    queue.Work(setup, false);
    for (std::thread& t : workers)
        t.join();

    std::deque<QByteArray>& files = queue.Files();
    std::vector<std::pair<qsizetype, qsizetype>> drawings(files.size());
    bool joins = joinable && queue.AllPainted();
    qsizetype size = 0;
    for (size_t i = 0; joins && i < files.size(); ++i) {
        joins = DrawingOf(files[i], drawings[i].first, drawings[i].second);
        size += drawings[i].second - drawings[i].first;
    }
    if (!joins) {
        // drawn again, as one piece
        files.clear();
        PageRecording page(device);
        draw(page);
        return PaintSvg(page, setup, out);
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
