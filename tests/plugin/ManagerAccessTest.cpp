#include "ViewFixture.h"

#include "view/PlotAccess.h"

namespace {

class ManagerAccessLettering : public ViewTest {};

// The paper keeps the plot's smallest lettering readable, so the answer
// must follow the fonts the curves are set in, titles and scale numbers.
TEST_F(ManagerAccessLettering, TheSmallestTextIsTheSmallestFontOfTheCurves)
{
    BuildPlot();
    PlotAccess* plot = view.Plot();
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->SmallestTextHeight(), 10) << "the curves' usual lettering";

    for (int t = 0; t < 2; ++t) {
        Curve(t, 0)->m_lfHead.lfHeight = 20;
        Curve(t, 0)->m_lfScale.lfHeight = 20;
    }
    EXPECT_EQ(plot->SmallestTextHeight(), 20);
    // a negative height is the em too; the second track's scale numbers
    Curve(1, 0)->m_lfScale.lfHeight = -7;
    EXPECT_EQ(plot->SmallestTextHeight(), 7);
    // no height leaves the painter's 12
    Curve(1, 0)->m_lfScale.lfHeight = 0;
    EXPECT_EQ(plot->SmallestTextHeight(), 12);
}

TEST_F(ManagerAccessLettering, APlotWithoutCurvesCannotTell)
{
    EXPECT_EQ(view.Plot()->SmallestTextHeight(), 0);
}

} // namespace
