#pragma once
/// @file PagePlan.h
/// How a plot runs over pages: every page repeats the title and header
/// bands, the first also carries the log heading, and the client area is
/// cut into slices that abut, so that no depth is shown twice or missed,
/// or that overlap by as many rows as asked. A page ends at the last row
/// where it may break (a round depth) that its paper has room for, and
/// only where there is none, at the last row the paper holds.
/// All lengths are device pixels of the page.

#include <string>
#include <vector>

/// What goes on paper, measured at the output's resolution.
struct PageInput {
    int heading = 0;    ///< the log heading with its gap; page 1 only
    int bands = 0;      ///< title and header bands, repeated on every page
    int client = 0;     ///< the client area's rows, all of them
    int footer = 0;     ///< the footer of a paged output
    int pageHeight = 0; ///< the paper's printable height; 0 for one page that fits it all
    /// Client rows a page may end at (and the next begin at), ascending;
    /// none lets a page end at any row.
    std::vector<int> breaks{};
    /// Client rows each page repeats from the foot of the one before.
    int overlap = 0;
    /// Where the page after each break begins with the overlap, when the
    /// rows of the overlap's round depth are known (one for every break);
    /// otherwise overlap rows above the break.
    std::vector<int> overlapTops{};
};

/// One page: the rows of the client area it shows, [clientTop, clientBottom).
struct PageSlice {
    int clientTop = 0;
    int clientBottom = 0;
    bool heading = false;
};

struct PagePlan {
    std::vector<PageSlice> pages;
    /// Every page repeats bands and a footer.
    bool footed = false;
};

/// The most pages an output is cut into.
inline constexpr int kMaxPages = 10000;

/// The pages for input; false with the cause when a page has no room for
/// client rows below its bands or beyond the overlap, or the plot would
/// take more than kMaxPages.
bool PlanPages(const PageInput& input, PagePlan& plan, std::string& error);
