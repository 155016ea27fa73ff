#pragma once
/// @file LasLineReader.h

#include <cstddef>
#include <string_view>

/// Splits text into lines ending in LF, CRLF or CR; line numbers are 1-based.
class LasLineReader {
public:
    explicit LasLineReader(std::string_view text) : m_text(text) {}

    /// The next line without its line end; false at the end of the text.
    bool Next(std::string_view& line, int& number);
    /// Where the next line starts.
    size_t Pos() const { return m_pos; }
    /// Continues at pos, which starts line number nextNumber.
    void Seek(size_t pos, int nextNumber);
    /// True when the text ends with a line end (or is empty).
    bool EndsWithLineEnd() const;

    /// How many lines text holds (a last line without a line end counts).
    static int CountLines(std::string_view text);

private:
    size_t Find(char c, size_t& cached);

    std::string_view m_text;
    size_t m_pos = 0;
    int m_number = 0;
    // Each kind of line end is searched for once over the text, so a file
    // that uses only one kind costs no rescans for the other.
    size_t m_nextLf = std::string_view::npos; ///< npos until searched
    size_t m_nextCr = std::string_view::npos;
};
