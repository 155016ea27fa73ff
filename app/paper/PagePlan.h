#pragma once
/// @file PagePlan.h
/// How a plot runs over pages: every page repeats the title and header
/// bands, the first also carries the log heading, and the client area is
/// cut into slices that abut, so that no depth is shown twice or missed.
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
/// client rows below its bands, or the plot would take more than kMaxPages.
bool PlanPages(const PageInput& input, PagePlan& plan, std::string& error);
