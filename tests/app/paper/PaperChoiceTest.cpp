#include "app/paper/PaperChoice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr PaperOrientation P = PaperOrientation::Portrait;
constexpr PaperOrientation L = PaperOrientation::Landscape;

struct ChoiceCase {
    const char* name;
    double width; ///< the plot, logical units at 96 to the inch
    int text;     ///< its smallest lettering, logical units (0: unknown)
    Paper paper;  ///< as asked
    PaperOrientation orientation;
    bool given; ///< the orientation was given
    Paper chosen;
    PaperOrientation turned;
    double scale;
    bool readable;
    const char* remark; ///< a part of the remark; "" for none
};

// Printable widths at 10 mm margins: A4 718 units across (1047 turned, as A3
// upright), A3
// turned 1512, Letter 740 (980 turned), Legal turned 1268. Lettering of 10
// units is 7.5 pt, so it may shrink to 80%.
const ChoiceCase kChoices[] = {
    {"fits", 600, 10, Paper::A4, P, false, Paper::A4, P, 1, true, ""},
    {"shrinks_but_reads", 850, 10, Paper::A4, P, false, Paper::A4, P, 718.11 / 850, true, ""},
    {"turned", 1000, 10, Paper::A4, P, false, Paper::A4, L, 1, true,
     "the plot is 265 mm wide: on A4 portrait its smallest lettering would be 5.4 pt, less than 6.0 pt; "
     "printed on A4 landscape at 100%, lettering 7.5 pt"},
    // A3 upright is no wider than A4 turned, so it is passed over
    {"larger_sheet", 1500, 10, Paper::A4, P, false, Paper::A3, L, 1, true, "printed on A3 landscape at 100%"},
    {"larger_sheet_shrunk", 1800, 10, Paper::A4, P, false, Paper::A3, L, 1511.81 / 1800, true, "at 84%"},
    {"nothing_reads", 2400, 10, Paper::A4, P, false, Paper::A3, L, 1511.81 / 2400, false,
     "the plot is 635 mm wide, too wide for readable lettering on A4 portrait: printed on A3 landscape at "
     "63%, its smallest lettering is 4.7 pt, less than 6.0 pt"},
    {"portrait_given_grows_upright", 1000, 10, Paper::A4, P, true, Paper::A3, P, 1, true, "on A3 portrait"},
    {"portrait_given_warns", 1500, 10, Paper::A4, P, true, Paper::A3, P, 1046.93 / 1500, false,
     "less than 6.0 pt; A3 landscape prints it larger"},
    {"landscape_given_fits", 1000, 10, Paper::A4, L, true, Paper::A4, L, 1, true, ""},
    {"a3_turned", 1500, 10, Paper::A3, P, false, Paper::A3, L, 1, true, "on A3 landscape"},
    {"letter_turned", 1000, 10, Paper::Letter, P, false, Paper::Letter, L, 980.41 / 1000, true,
     "on Letter landscape"},
    // Legal upright is Letter's width; turned, it is the widest US sheet
    {"letter_to_legal", 1300, 10, Paper::Letter, P, false, Paper::Legal, L, 1268.41 / 1300, true,
     "on Legal landscape"},
    {"letter_portrait_given", 1000, 10, Paper::Letter, P, true, Paper::Letter, P, 740.41 / 1000, false,
     "Letter landscape prints it larger"},
    {"continuous", 5000, 10, Paper::Continuous, P, false, Paper::Continuous, P, 1, true, ""},
    // the floor follows the plot's fonts: large lettering may shrink further
    {"large_lettering_shrinks", 1500, 20, Paper::A4, P, false, Paper::A4, P, 718.11 / 1500, true, ""},
    {"unknown_lettering_is_usual", 1000, 0, Paper::A4, P, false, Paper::A4, L, 1, true, "A4 landscape"},
    // lettering already under the floor is not the paper's doing, but the
    // paper must not make it smaller still
    {"small_lettering_kept_whole", 800, 6, Paper::A4, P, false, Paper::A4, L, 1, true, "lettering 4.5 pt"},
};

class PaperChoiceTable : public testing::TestWithParam<ChoiceCase> {};

TEST_P(PaperChoiceTable, KeepsLetteringReadableOrSaysSo)
{
    const ChoiceCase& c = GetParam();
    PrintSettings asked;
    asked.paper = c.paper;
    asked.orientation = c.orientation;
    asked.orientationGiven = c.given;
    const PaperChoice got = ChoosePaper(c.width, c.text, asked);
    EXPECT_EQ(got.paper, c.chosen);
    EXPECT_EQ(got.orientation, c.turned);
    EXPECT_NEAR(got.scale, c.scale, 1e-4);
    EXPECT_EQ(got.readable, c.readable);
    EXPECT_EQ(got.changed, c.chosen != c.paper || c.turned != c.orientation);
    const std::string remark = got.remark.toStdString();
    if (*c.remark == '\0') {
        EXPECT_EQ(remark, "");
    } else {
        EXPECT_NE(remark.find(c.remark), std::string::npos) << remark;
    }
    // a remark whenever the paper is not as asked or the lettering fails
    EXPECT_EQ(remark.empty(), !got.changed && got.readable);
}

INSTANTIATE_TEST_SUITE_P(Papers, PaperChoiceTable, testing::ValuesIn(kChoices),
                         [](const testing::TestParamInfo<ChoiceCase>& i) {
                             return std::string(i.param.name);
                         });

TEST(PaperChoice, WidthsAcross)
{
    EXPECT_DOUBLE_EQ(PaperWidthMm(Paper::A4, P), 210);
    EXPECT_DOUBLE_EQ(PaperWidthMm(Paper::A4, L), 297);
    EXPECT_DOUBLE_EQ(PaperWidthMm(Paper::A3, L), 420);
    EXPECT_DOUBLE_EQ(PaperWidthMm(Paper::Letter, L), 279.4);
    EXPECT_DOUBLE_EQ(PaperWidthMm(Paper::Legal, L), 355.6);
    EXPECT_DOUBLE_EQ(FitScale(500, 190), 1);
    EXPECT_NEAR(FitScale(1436.22, 190), 0.5, 1e-5);
}

} // namespace
