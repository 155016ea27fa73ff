#include "app/paper/PagePlan.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct PlanCase {
    const char* name;
    PageInput input;
    size_t pages;
    int firstBottom; ///< the client rows page 1 shows
};

// the page: 1000 rows; bands 150 and footer 50 on every page, heading 200 on the first
const PlanCase kPlans[] = {
    {"fits_one_page", {200, 150, 500, 50, 1000}, 1, 500},
    {"exactly_one_page", {200, 150, 600, 50, 1000}, 1, 600},
    {"one_row_over", {200, 150, 601, 50, 1000}, 2, 600},
    {"long", {200, 150, 600 + 8 * 800 + 1, 50, 1000}, 10, 600},
    {"no_heading", {0, 150, 1600, 50, 1000}, 2, 800},
    {"continuous", {200, 150, 123456, 0, 0}, 1, 123456},
    {"heading_leaves_no_room", {790, 150, 100, 50, 1000}, 2, 0},
};

TEST(PagePlan, PagesAbutSoThatNoDepthIsShownTwiceOrMissed)
{
    for (const PlanCase& c : kPlans) {
        SCOPED_TRACE(c.name);
        PagePlan plan;
        std::string error;
        ASSERT_TRUE(PlanPages(c.input, plan, error)) << error;
        ASSERT_EQ(plan.pages.size(), c.pages);
        EXPECT_EQ(plan.footed, c.input.pageHeight > 0);
        EXPECT_EQ(plan.pages.front().clientTop, 0);
        EXPECT_EQ(plan.pages.front().clientBottom, c.firstBottom);
        EXPECT_EQ(plan.pages.front().heading, c.input.heading > 0);
        EXPECT_EQ(plan.pages.back().clientBottom, c.input.client);
        for (size_t i = 1; i < plan.pages.size(); ++i) {
            const PageSlice& before = plan.pages[i - 1];
            const PageSlice& page = plan.pages[i];
            EXPECT_EQ(page.clientTop, before.clientBottom) << "page " << i + 1;
            EXPECT_FALSE(page.heading);
            // what a page holds never passes its paper
            const int used = c.input.bands + c.input.footer + (page.clientBottom - page.clientTop);
            EXPECT_LE(used, c.input.pageHeight);
            EXPECT_GT(page.clientBottom, page.clientTop);
        }
    }
}

struct BreakCase {
    const char* name;
    PageInput input;
    std::vector<std::pair<int, int>> pages; ///< each page's client rows, [top, bottom)
};

// The page: 1000 rows; bands 150 and footer 50 on every page, so 800 rows
// of log on each (600 on the first, below a heading of 200); a round depth
// every 300 rows from row 100, as a plot starting between two numbers has.
const std::vector<int> kEvery300 = {100, 400, 700, 1000, 1300, 1600, 1900, 2200, 2500};
const BreakCase kBreaks[] = {
    {"at_the_last_round_depth_that_fits",
     {200, 150, 2700, 50, 1000, kEvery300},
     {{0, 400}, {400, 1000}, {1000, 1600}, {1600, 2200}, {2200, 2700}}},
    {"shorter_than_a_page", {200, 150, 550, 50, 1000, kEvery300}, {{0, 550}}},
    {"last_page_partly_filled", {0, 150, 1750, 50, 1000, kEvery300}, {{0, 700}, {700, 1300}, {1300, 1750}}},
    // no round depth within a page's room: that page ends where the paper does
    {"a_page_with_no_round_depth",
     {0, 150, 2000, 50, 1000, {100, 1800}},
     {{0, 100}, {100, 900}, {900, 1700}, {1700, 2000}}},
    {"overlap_repeats_the_foot",
     {0, 150, 1750, 50, 1000, kEvery300, 100},
     {{0, 700}, {600, 1300}, {1200, 1750}}},
    // the overlap's round depth, when known, is where the page begins
    {"overlap_from_its_own_rows",
     {0, 150, 1750, 50, 1000, kEvery300, 100, {0, 298, 601, 899, 1199, 1500, 1800, 2100, 2400}},
     {{0, 700}, {601, 1300}, {1199, 1750}}},
    {"overlap_after_a_heading_only_page", {790, 150, 100, 50, 1000, {}, 40}, {{0, 0}, {0, 100}}},
};

TEST(PagePlan, PagesEndAtTheLastRoundDepthTheirPaperHoldsAndMayOverlap)
{
    for (const BreakCase& c : kBreaks) {
        SCOPED_TRACE(c.name);
        PagePlan plan;
        std::string error;
        ASSERT_TRUE(PlanPages(c.input, plan, error)) << error;
        std::vector<std::pair<int, int>> pages;
        for (const PageSlice& p : plan.pages)
            pages.emplace_back(p.clientTop, p.clientBottom);
        EXPECT_EQ(pages, c.pages);
        for (size_t i = 0; i < plan.pages.size(); ++i) {
            const PageSlice& page = plan.pages[i];
            const int room =
                c.input.pageHeight - c.input.bands - c.input.footer - (i == 0 ? c.input.heading : 0);
            EXPECT_LE(page.clientBottom - page.clientTop, room)
                << "page " << i + 1 << " holds more than its paper";
        }
    }
}

TEST(PagePlan, AnOverlapThatLeavesAPageNoRoomIsRefused)
{
    PagePlan plan;
    std::string error;
    // 800 rows of log a page, of which at least a tenth of the page must be new
    EXPECT_FALSE(PlanPages({0, 150, 5000, 50, 1000, {}, 701}, plan, error));
    EXPECT_EQ(error, "the overlap leaves a page no room for more of the log");
    EXPECT_TRUE(PlanPages({0, 150, 5000, 50, 1000, {}, 700}, plan, error)) << error;
    // each page past the first shows 100 rows more
    EXPECT_EQ(plan.pages.size(), 43u);
}

TEST(PagePlan, APageWithoutRoomOrAPlotOfTooManyPagesIsRefused)
{
    PagePlan plan;
    std::string error;
    EXPECT_FALSE(PlanPages({0, 900, 5000, 50, 1000}, plan, error));
    EXPECT_EQ(error, "the page has no room for the log below the title and header bands");
    EXPECT_TRUE(plan.pages.empty());

    EXPECT_FALSE(PlanPages({0, 100, 800 * kMaxPages + 1, 100, 1000}, plan, error));
    EXPECT_NE(error.find("more than 10000 pages"), std::string::npos) << error;
    EXPECT_TRUE(plan.pages.empty());
    EXPECT_TRUE(PlanPages({0, 100, 800 * kMaxPages, 100, 1000}, plan, error)) << error;
    EXPECT_EQ(plan.pages.size(), static_cast<size_t>(kMaxPages));
}

} // namespace
