#include "LasFileText.h"

#include "LasAscii.h"
#include "LasParallel.h"
#include "platform/Parallel.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace {

// The parse keeps every core busy; two threads suffice to read ahead of it.
constexpr int kParseReadThreads = 2;

/// Where a window of text read at offset ends: after its last line end,
/// or nowhere (0) when it holds none. A CR as the last byte read may be
/// the first half of a CRLF, so it does not end the window.
size_t AfterLastLineEnd(const char* text, size_t size)
{
    for (size_t i = size; i > 0; --i) {
        if (text[i - 1] == '\n') return i;
        if (text[i - 1] == '\r' && i < size) return i;
    }
    return 0;
}

/// The first line of text that is neither blank nor a comment.
std::string_view FirstDataLineOf(std::string_view text)
{
    size_t at = 0;
    while (at < text.size()) {
        size_t end = at;
        while (end < text.size() && !LasAscii::IsLineEnd(text[end]))
            ++end;
        const std::string_view line = LasAscii::Trim(text.substr(at, end - at));
        if (!line.empty() && line.front() != '#') return text.substr(at, end - at);
        at = end + 1;
    }
    return {};
}

} // namespace

bool LasReadParts(int fd, char* buffer, size_t offset, size_t size, int threads)
{
    constexpr size_t kPerThread = 8u << 20;
    const size_t parts = LasParts(size, kPerThread, threads);
    std::vector<char> whole(parts, 0);
    ParallelFor(parts, static_cast<int>(parts), [&](size_t i) {
        size_t at = size * i / parts;
        const size_t end = size * (i + 1) / parts;
        while (at < end) {
            const ssize_t n = ::pread(fd, buffer + at, end - at, static_cast<off_t>(offset + at));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            at += static_cast<size_t>(n);
        }
        whole[i] = 1;
    });
    return std::all_of(whole.begin(), whole.end(), [](char w) { return w != 0; });
}

LasFileText::LasFileText(int fd, size_t size, size_t window, int threads, LasMessages& messages)
    : m_fd(fd), m_size(size), m_window(std::max<size_t>(window, 64)), m_threads(threads), m_messages(messages)
{
}

LasFileText::~LasFileText()
{
    Drop();
}

bool LasFileText::ReadAt(size_t offset, size_t size, char* into)
{
    return LasReadParts(m_fd, into, offset, size, m_threads) || Refused();
}

// Every read checks that the file still holds what fstat said it did: a
// file cut short, or rewritten, while it is read is refused as such.
bool LasFileText::Refused()
{
    struct stat st {};
    if (::fstat(m_fd, &st) == 0 && static_cast<size_t>(st.st_size) < m_size)
        return m_messages.Fail(0, "the file was cut short while it was read: it is " +
                                      std::to_string(st.st_size) + " bytes now, " + std::to_string(m_size) +
                                      " when it was opened");
    return m_messages.Fail(0, "cannot read the file: it changed while it was read");
}

char* LasFileText::Buffer(int i, size_t size)
{
    if (size > m_capacity[i]) {
        m_buffers[i].reset();
        m_buffers[i] = std::make_unique_for_overwrite<char[]>(size);
        m_capacity[i] = size;
    }
    return m_buffers[i].get();
}

void LasFileText::Start(size_t offset, size_t size, int threads)
{
    Drop();
    // A small window is read faster than a thread starts.
    constexpr size_t kReadAheadBytes = 32u << 10;
    if (size < kReadAheadBytes) return;
    const int other = 1 - m_current;
    char* into = Buffer(other, size);
    // Without a thread to read ahead, the window is read when it is taken.
    try {
        auto done = std::async(std::launch::async, [this, into, offset, size, threads] {
            return LasReadParts(m_fd, into, offset, size, threads);
        });
        m_pending.emplace(Pending{offset, size, other, std::move(done)});
    } catch (const std::system_error&) {
        m_pending.reset();
    }
}

const char* LasFileText::Take(size_t offset, size_t size)
{
    if (m_pending && m_pending->offset == offset && m_pending->size >= size) {
        const bool read = m_pending->done.get();
        m_current = m_pending->buffer;
        m_pending.reset();
        if (!read) {
            Refused();
            return nullptr;
        }
        return m_buffers[m_current].get();
    }
    Drop();
    char* into = Buffer(m_current, size);
    return ReadAt(offset, size, into) ? into : nullptr;
}

void LasFileText::Drop()
{
    if (m_pending) {
        m_pending->done.wait();
        m_pending.reset();
    }
}

size_t LasFileText::TextEnd()
{
    // DOS end-of-file marks and block padding at the end are not text.
    size_t end = m_size;
    char tail[4096];
    while (end > 0) {
        const size_t n = std::min(end, sizeof tail);
        if (!ReadAt(end - n, n, tail)) return std::string::npos;
        size_t keep = n;
        while (keep > 0 && (tail[keep - 1] == '\x1A' || tail[keep - 1] == '\0'))
            --keep;
        end -= n - keep;
        if (keep > 0) break;
    }
    return end;
}

bool LasFileText::ReadHead(size_t headBytes)
{
    m_end = TextEnd();
    if (m_end == std::string::npos) return false;
    size_t want = std::min(std::max<size_t>(headBytes, 64), m_end);
    while (true) {
        m_head = std::make_unique_for_overwrite<char[]>(want);
        if (!ReadAt(0, want, m_head.get())) return false;
        m_headBytes = want == m_end ? want : AfterLastLineEnd(m_head.get(), want);
        if (m_headBytes > 0) return true;
        want = std::min(want * 2, m_end);
    }
}

bool LasFileText::Survey(size_t start)
{
    m_start = start;
    m_windows.clear();
    m_lines = 0;
    m_firstDataLine.clear();
    size_t pos = start;
    bool haveFirst = false;
    while (pos < m_end) {
        // a window of whole lines: grown when one line is longer than it
        size_t want = std::min(m_window, m_end - pos), bytes = 0;
        const char* at = nullptr;
        while (true) {
            if (!(at = Take(pos, want))) return false;
            bytes = pos + want == m_end ? want : AfterLastLineEnd(at, want);
            if (bytes > 0) break;
            want = std::min(want * 2, m_end - pos);
        }
        // The next window is read while this one is looked at, by every
        // thread: a look is quicker than a read.
        if (pos + bytes < m_end) Start(pos + bytes, std::min(m_window, m_end - pos - bytes), m_threads);
        const std::string_view text(at, bytes);
        // The section ends at the first line that opens another; a window
        // starts a line, so its first byte counts as a line start.
        const size_t parts = LasParts(bytes, 16u << 20, m_threads);
        std::vector<size_t> found(parts, std::string_view::npos);
        ParallelFor(parts, static_cast<int>(parts), [&](size_t i) {
            found[i] = LasDataParser::SectionStart(text, 0, bytes * i / parts, bytes * (i + 1) / parts);
        });
        const auto next =
            std::find_if(found.begin(), found.end(), [](size_t f) { return f != std::string_view::npos; });
        const bool ends = next != found.end();
        if (ends) bytes = *next;
        if (!haveFirst) {
            const std::string_view line = FirstDataLineOf(text.substr(0, bytes));
            m_firstDataLine.assign(line);
            haveFirst = !line.empty();
        }
        if (bytes > 0) {
            Window w;
            w.offset = pos - start;
            w.bytes = bytes;
            w.parts = LasDataParser::Survey(text.substr(0, bytes), m_threads);
            for (const Part& p : w.parts)
                m_lines += p.lines;
            m_windows.push_back(std::move(w));
        }
        pos += bytes;
        if (ends) break;
    }
    Drop();
    m_bytes = pos - start;
    // the parse reads the first window again first
    if (!m_windows.empty()) Start(m_start + m_windows[0].offset, m_windows[0].bytes, kParseReadThreads);
    return true;
}

bool LasFileText::ReadTail(std::string& tail)
{
    const size_t from = m_start + m_bytes;
    tail.resize(m_end > from ? m_end - from : 0);
    return tail.empty() || ReadAt(from, tail.size(), tail.data());
}

bool LasFileText::Read(size_t i, std::string_view& text)
{
    const Window& w = m_windows[i];
    const char* at = Take(m_start + w.offset, w.bytes);
    if (!at) return false;
    if (i + 1 < m_windows.size())
        Start(m_start + m_windows[i + 1].offset, m_windows[i + 1].bytes, kParseReadThreads);
    text = std::string_view(at, w.bytes);
    return true;
}

bool LasFileText::ReadAll(std::string& text)
{
    Drop();
    for (int i = 0; i < 2; ++i) {
        m_buffers[i].reset();
        m_capacity[i] = 0;
    }
    text.resize(m_bytes);
    return m_bytes == 0 || ReadAt(m_start, m_bytes, text.data());
}
