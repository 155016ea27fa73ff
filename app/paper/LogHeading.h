#pragma once
/// @file LogHeading.h
/// The log heading: the well information and the parameters of a LAS
/// header that a printed log carries above its plot, as a bordered table.
/// It is the program's own, drawn around the plot on paper; the plot's
/// stored form knows nothing of it.

#include "platform/CRect.h"

#include <string>
#include <vector>

class CDC;
struct WellLogHeader;

/// One cell of the heading: what it is and what the header says.
struct HeadingRow {
    std::string label;
    std::string value;
};

/// What the heading shows of a header: its title (the well's name) and the
/// rows that have a value, in the order a heading reads.
struct HeadingContent {
    std::string title;
    std::vector<HeadingRow> rows;
    bool Empty() const { return title.empty() && rows.empty(); }
};

HeadingContent HeadingOf(const WellLogHeader& header);

/// The heading laid out across width logical units (96 to the inch), with
/// the room below it that parts it from the plot.
class LogHeading {
public:
    LogHeading(HeadingContent content, int width) : m_content(std::move(content)), m_width(width) {}

    /// Columns of label and value pairs that fit the width: two, or one on a
    /// narrow plot.
    int Columns() const;
    /// The height the heading takes, its gap below included, with its text
    /// measured on dc; 0 when it has nothing to show. A label or value too
    /// long for its cell runs on to more lines of the cell, and a long title
    /// to more lines of its own: none is ever cut.
    int Height(CDC& dc) const;
    /// Draws the heading with its top-left at origin, in dc's logical units.
    void Draw(CDC& dc, POINT origin) const;

    static constexpr int kRowHeight = 16;
    static constexpr int kTitleHeight = 24;
    static constexpr int kTitleLine = 18; ///< each further line of a long title
    static constexpr int kGap = 8;

private:
    /// The lines of the title, and of each row's label and value as its
    /// cell holds them, and the width of the label column, in dc's fonts.
    struct Lines {
        std::vector<std::string> title;
        std::vector<std::vector<std::string>> labels;
        std::vector<std::vector<std::string>> values;
        int labelWidth = 0;
    };
    Lines LayOut(CDC& dc) const;
    /// The height of each line of cells, in rows of kRowHeight.
    std::vector<int> RowLines(const Lines& lines) const;
    int TitleHeight(const Lines& lines) const;
    int Height(const Lines& lines) const;

    HeadingContent m_content;
    int m_width;
};
