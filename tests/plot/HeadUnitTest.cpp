// Where a curve header puts its column's unit, as a table of headers.
#include "plot/HeadUnit.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

struct PlaceCase {
    const char* what;
    int left, right;         // the header's sides; it runs from y 30 to 80
    int leftEnd, rightStart; // the scale values' inner ends
    int titleBottom;
    CSize unit;
    bool drawn;
    CPoint at;
};

// Units 10 high, so a blank of 3 and one to spare lie between them and a
// number; the scale line's values end at 75.
const PlaceCase kPlaces[] = {
    {"centred in the header between the numbers", 10, 110, 30, 80, 45, {24, 10}, true, {60, 75}},
    {"a long left number moves it right", 10, 110, 60, 100, 45, {24, 10}, true, {80, 75}},
    {"a long right number moves it left", 10, 110, 20, 60, 45, {24, 10}, true, {40, 75}},
    {"just fits between the numbers", 10, 110, 30, 62, 45, {24, 10}, true, {46, 75}},
    {"no room between the numbers: a line above them", 10, 110, 30, 61, 45, {24, 10}, true, {60, 64}},
    {"numbers that overlap: a line above them", 10, 40, 45, 20, 45, {24, 10}, true, {25, 64}},
    {"that line would touch the title: not drawn", 10, 40, 45, 20, 55, {24, 10}, false, {}},
    {"wider than the header: not drawn", 10, 36, 45, 20, 45, {24, 10}, false, {}},
    {"a header too low for the scale line under the title", 10, 110, 30, 80, 66, {24, 10}, false, {}},
    {"an empty unit", 10, 110, 30, 80, 45, {0, 10}, false, {}},
};

class HeadUnitPlaces : public ::testing::TestWithParam<PlaceCase> {};

} // namespace

TEST_P(HeadUnitPlaces, OnTheScaleLineElseAboveItElseNowhere)
{
    const PlaceCase& c = GetParam();
    HeadUnitRoom room;
    room.head = CRect(c.left, 30, c.right, 80);
    room.leftEnd = c.leftEnd;
    room.rightStart = c.rightStart;
    room.scaleBottom = 75;
    room.titleBottom = c.titleBottom;
    const HeadUnitPlace place = PlaceHeadUnit(room, c.unit);
    ASSERT_EQ(place.drawn, c.drawn);
    if (!c.drawn) return;
    EXPECT_EQ(place.at, c.at);
    // whatever the case, the unit's box keeps inside the header and off the title
    const long long half = (c.unit.cx + 1) / 2;
    EXPECT_GE(place.at.x - half, c.left);
    EXPECT_LE(place.at.x + half, c.right);
    EXPECT_GE(place.at.y - c.unit.cy, c.titleBottom);
    if (place.at.y == room.scaleBottom) {
        EXPECT_GT(place.at.x - half, c.leftEnd);
        EXPECT_LT(place.at.x + half, c.rightStart);
    }
}

INSTANTIATE_TEST_SUITE_P(Headers, HeadUnitPlaces, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<PlaceCase>& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST(HeadUnit, ATitleThatEndsWithItsUnitIsNotGivenItAgain)
{
    const struct {
        const char* title;
        const char* unit;
        bool shown;
    } cases[] = {
        {"GR (GAPI)", "GAPI", true},    {"RHOB (g/cc) ", "G/CC", true}, {"GR", "GAPI", false},
        {"GR (GAPI) x", "GAPI", false}, {"GR GAPI)", "GAPI", false},    {"(GAPI)", "GAPI", true},
        {"DT (US/F)", "US/M", false},   {"GR ()", "", false},           {"", "GAPI", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TitleShowsUnit(c.title, c.unit), c.shown) << c.title << " / " << c.unit;
}
