/*
 * Walks a text as views into it, not copies, so the text must outlive the lines handed out. Next
 * ends a line at the nearer of the next LF and CR, whose positions Find caches and renews only
 * once the reader has passed them.
 */
#include "LasLineReader.h"

#include <algorithm>
#include <cstring>

bool LasLineReader::Next(std::string_view& line, int& number)
{
    if (m_pos >= m_text.size()) return false;
    const size_t start = m_pos;
    const size_t end = std::min(Find('\n', m_nextLf), Find('\r', m_nextCr));
    line = m_text.substr(start, end - start);
    m_pos = end;
    if (m_pos < m_text.size()) {
        // CRLF is one line end: without skipping its LF here, an empty line would follow and shift
        // the numbers.
        if (m_text[m_pos] == '\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '\n') ++m_pos;
        ++m_pos;
    }
    number = ++m_number;
    return true;
}

void LasLineReader::Seek(size_t pos, int nextNumber)
{
    m_pos = std::min(pos, m_text.size());
    m_number = nextNumber - 1;
    // After a jump backwards, nearer line ends could lie before the cached ones.
    m_nextLf = m_nextCr = std::string_view::npos;
}

bool LasLineReader::EndsWithLineEnd() const
{
    return m_text.empty() || m_text.back() == '\n' || m_text.back() == '\r';
}

size_t LasLineReader::Find(char c, size_t& cached)
{
    if (cached == std::string_view::npos || cached < m_pos) {
        const void* p = std::memchr(m_text.data() + m_pos, c, m_text.size() - m_pos);
        // A missing character is cached as the text size, which m_pos cannot pass, so it is not
        // searched for again.
        cached = p ? static_cast<size_t>(static_cast<const char*>(p) - m_text.data()) : m_text.size();
    }
    return cached;
}

int LasLineReader::CountLines(std::string_view text)
{
    if (text.empty()) return 0;
    size_t n = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    if (!std::memchr(p, '\r', text.size())) {
        while (const void* nl = std::memchr(p, '\n', static_cast<size_t>(end - p))) {
            ++n;
            p = static_cast<const char*>(nl) + 1;
        }
    } else {
        for (; p < end; ++p)
            if (*p == '\n' || (*p == '\r' && (p + 1 == end || p[1] != '\n'))) ++n;
    }
    if (!text.empty() && text.back() != '\n' && text.back() != '\r') ++n;
    return static_cast<int>(n);
}
