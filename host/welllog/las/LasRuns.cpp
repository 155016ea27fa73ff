/*
 * Picks a run's name, number and last data line out of section text; the strings returned are
 * views, not copies, so the caller's text must outlive them.
 */
#include "LasRuns.h"

#include "LasAscii.h"

#include <charconv>

namespace LasRuns {

using namespace LasAscii;

std::string_view Association(std::string_view title)
{
    const size_t bar = title.find('|');
    if (bar == std::string_view::npos) return {};
    return Trim(title.substr(bar + 1));
}

std::string_view Name(std::string_view title)
{
    // An empty title has no first character to drop, and substr(1) on it would throw.
    const std::string_view rest = Trim(title.substr(title.empty() ? 0 : 1));
    size_t end = 0;
    while (end < rest.size() && !IsBlank(rest[end]) && rest[end] != '|')
        ++end;
    return rest.substr(0, end);
}

int Number(std::string_view title)
{
    const std::string_view name = Name(title);
    const size_t open = name.find('[');
    if (open == std::string_view::npos) return 0;
    const size_t close = name.find(']', open);
    if (close == std::string_view::npos) return 0;
    int n = 0;
    const auto [end, ec] = std::from_chars(name.data() + open + 1, name.data() + close, n);
    // Digits must fill the brackets: "[2]" gives 2, while "[2a]", "[]", "[0]" and a number too
    // large for int give 0.
    return ec == std::errc() && end == name.data() + close && n > 0 ? n : 0;
}

std::string_view LastDataLine(std::string_view block)
{
    // Working back from the end reads just the trailing lines, however long the block.
    size_t end = block.size();
    while (end > 0) {
        size_t start = end;
        while (start > 0 && !IsLineEnd(block[start - 1]))
            --start;
        const std::string_view line = Trim(block.substr(start, end - start));
        if (!line.empty() && line.front() != '#') return line;
        end = start;
        while (end > 0 && IsLineEnd(block[end - 1]))
            --end;
    }
    return {};
}

} // namespace LasRuns
