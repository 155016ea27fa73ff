#include "app/paper/PagePlan.h"

#include <gtest/gtest.h>

#include <string>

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
