#pragma once
/// @file LasDataParser.h

#include "LasHeader.h"
#include "LasMessages.h"
#include "host/welllog/WellLogData.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// A data section read from a file a window at a time: each window whole
/// lines, each cut into parts that one thread reads, surveyed before the
/// section is parsed so that the table is made once, at its size.
class LasDataWindows {
public:
    struct Part {
        size_t bytes = 0;
        size_t dataLines = 0;      ///< lines neither blank nor comments
        bool decimalComma = false; ///< holds "123,42"
        int lines = 0;             ///< lines, the last one counted without its line end
    };
    struct Window {
        size_t offset = 0; ///< from the start of the section
        size_t bytes = 0;
        std::vector<Part> parts; ///< in order; their bytes add up to the window's
    };

    virtual ~LasDataWindows() = default;
    virtual const std::vector<Window>& Windows() const = 0;
    /// The section's bytes.
    virtual size_t Bytes() const = 0;
    /// Window i's text, valid until the next call; false (the error set)
    /// when it cannot be read as it was surveyed.
    virtual bool Read(size_t i, std::string_view& text) = 0;
    /// The whole section in one string, for the rules that need it at once.
    virtual bool ReadAll(std::string& text) = 0;
};

/// Reads a data section into the row table: time, depth, an unused 0, then
/// the values after the index, missing samples as LOG_NULL_VALUE. Large
/// sections are parsed by several threads, each on whole lines of its own
/// stretch of the text, straight into its own rows of the table.
class LasDataParser {
public:
    struct Setup {
        size_t width = 0; ///< values per line, the index included
        LasDelimiter delimiter = LasDelimiter::Space;
        bool findDecimalComma = false; ///< look for "123,42" (decided for the whole section)
        bool wrapped = false;
        double nullValue = -999.25;
        bool timeIndex = false;
        int otherAxis = -1;            ///< the value column that gives the other axis, or -1
        std::vector<bool> textColumns; ///< value columns declared as text: no warning for their text
        int threads = 1;               ///< as LasThreads resolved them
        bool atEndOfFile = true;       ///< the section runs to the end of the file
    };

    LasDataParser(Setup setup, LasMessages& messages) : m_setup(std::move(setup)), m_messages(messages) {}

    /// Parses block, whose first line is line number firstLine, into data
    /// (table and rowCount). False, with the error set, when the rows cannot
    /// be kept.
    bool Parse(std::string_view block, int firstLine, WellLogData& data);
    /// Parses a section read a window at a time; each window's rows are in
    /// the table before the next window is read.
    bool Parse(LasDataWindows& windows, int firstLine, WellLogData& data);

    /// The source line of a row of the table as Parse left it.
    int LineOfRow(size_t row) const;
    /// True when Parse read "," as the decimal mark.
    bool DecimalComma() const { return m_decimalComma; }

    /// The index as the rows came, in file order: gathered while parsing so
    /// that checking the order and the header's range costs no pass of its own.
    struct IndexStats {
        float first = 0, last = 0;
        double minStep = 0, maxStep = 0; ///< of the differences between neighbouring rows
        size_t rows = 0;
        void Add(float index);
        void Add(const IndexStats& next);
    };
    const IndexStats& Index() const { return m_index; }

    /// True when a space- or tab-separated data section writes its decimals
    /// with a comma ("123,42"). Decided once for the whole file.
    static bool UsesDecimalComma(std::string_view block);
    /// The values of the first data line, split the way Parse splits them.
    static std::vector<std::string_view> FirstLineTokens(std::string_view block, LasDelimiter delimiter);
    /// Where the section that follows start begins: the first line, starting
    /// in [from, to), whose first non-blank is "~"; npos when there is none.
    static size_t SectionStart(std::string_view text, size_t start, size_t from, size_t to);
    /// Cuts a window of whole lines into parts for up to `threads` threads
    /// and surveys each.
    static std::vector<LasDataWindows::Part> Survey(std::string_view window, int threads);

    struct Chunk; ///< one thread's stretch of lines and what it read there

private:
    bool Prepare(std::vector<Chunk>& chunks, size_t bytes, size_t lines, WellLogData& data);
    void Merge(std::vector<Chunk>& chunks, int firstLine, WellLogData& data);

    Setup m_setup;
    LasMessages& m_messages;
    std::vector<std::pair<size_t, int>> m_breaks; ///< (row, line) where rows stop following lines
    bool m_decimalComma = false;
    IndexStats m_index;
};
