#include "PagePlan.h"

#include <algorithm>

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
    int top = 0;
    // a first page whose heading leaves no room starts the log on page 2
    if (first < least) {
        plan.pages.push_back({0, 0, true});
    } else {
        top = std::min(client, first);
        plan.pages.push_back({0, top, in.heading > 0});
    }
    while (top < client) {
        if (static_cast<int>(plan.pages.size()) >= kMaxPages) {
            error = "the plot would take more than " + std::to_string(kMaxPages) +
                    " pages; print less with a shorter depth window or a smaller ratio";
            plan = {};
            return false;
        }
        const int bottom = std::min(client, top + later);
        plan.pages.push_back({top, bottom, false});
        top = bottom;
    }
    return true;
}
