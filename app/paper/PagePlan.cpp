#include "PagePlan.h"

#include <algorithm>

namespace {

/// Where a page from top, with room for rows up to limit, ends: at the
/// foot of the client area when it fits, else at the last break past after
/// and within the limit, else at the limit.
int PageBottom(const PageInput& in, int client, int after, int limit)
{
    if (client <= limit) return client;
    const auto past = std::upper_bound(in.breaks.begin(), in.breaks.end(), limit);
    if (past != in.breaks.begin() && *(past - 1) > after) return *(past - 1);
    return limit;
}

} // namespace

bool PlanPages(const PageInput& in, PagePlan& plan, std::string& error)
{
    plan = {};
    const int client = std::max(0, in.client);
    if (in.pageHeight <= 0) {
        plan.pages.push_back({0, client, in.heading > 0});
        return true;
    }
    plan.footed = true;
    const int first = in.pageHeight - in.heading - in.bands - in.footer;
    const int later = in.pageHeight - in.bands - in.footer;
    // a page must show some log, or the headers would repeat for nothing; a
    // tenth of the page is the least that is worth a sheet
    const int least = std::max(1, in.pageHeight / 10);
    if (later < least) {
        error = "the page has no room for the log below the title and header bands";
        return false;
    }
    const int overlap = std::max(0, in.overlap);
    if (overlap > 0 && later - overlap < least) {
        error = "the overlap leaves a page no room for more of the log";
        return false;
    }
    int bottom = 0;
    // a first page whose heading leaves no room starts the log on page 2
    if (first < least) {
        plan.pages.push_back({0, 0, true});
    } else {
        bottom = PageBottom(in, client, 0, first);
        plan.pages.push_back({0, bottom, in.heading > 0});
    }
    while (bottom < client) {
        if (static_cast<int>(plan.pages.size()) >= kMaxPages) {
            error = "the plot would take more than " + std::to_string(kMaxPages) +
                    " pages; print less with a shorter depth window or a smaller ratio";
            plan = {};
            return false;
        }
        // the rows before the foot of the page before are shown again, when
        // it showed any
        int top = bottom - (bottom > 0 ? overlap : 0);
        if (overlap > 0 && bottom > 0 && in.overlapTops.size() == in.breaks.size()) {
            const auto at = std::lower_bound(in.breaks.begin(), in.breaks.end(), bottom);
            if (at != in.breaks.end() && *at == bottom)
                top = std::min(bottom - 1, in.overlapTops[static_cast<size_t>(at - in.breaks.begin())]);
        }
        top = std::max(0, top);
        const int next = PageBottom(in, client, bottom, top + later);
        plan.pages.push_back({top, next, false});
        bottom = next;
    }
    return true;
}
