/*
 * Tests the table that replaces Windows font names with fonts installed here. Chinese faces, under
 * their Chinese or Latin names, go to a font with Chinese glyphs; the others go to a sans, serif
 * or fixed-width face of matching style. Names match regardless of ASCII case, and an empty name
 * gets the default sans face.
 */
#include "platform/FontSubstitution.h"

#include <gtest/gtest.h>

namespace {

TEST(FontSubstitution, MapsHomePlatformFacesToInstalledOnes)
{
    struct Case {
        const char* requested;
        const char* installed;
    };
    const Case cases[] = {
        {"宋体", "WenQuanYi Zen Hei"},
        {"SimSun", "WenQuanYi Zen Hei"},
        {"新宋体", "WenQuanYi Zen Hei"},
        {"NSimSun", "WenQuanYi Zen Hei"},
        {"黑体", "WenQuanYi Zen Hei"},
        {"SimHei", "WenQuanYi Zen Hei"},
        {"Microsoft YaHei", "WenQuanYi Zen Hei"},
        {"微软雅黑", "WenQuanYi Zen Hei"},
        {"MS Sans Serif", "DejaVu Sans"},
        {"MS Shell Dlg", "DejaVu Sans"},
        {"MS Shell Dlg 2", "DejaVu Sans"},
        {"System", "DejaVu Sans"},
        {"Arial", "DejaVu Sans"},
        {"Tahoma", "DejaVu Sans"},
        {"Verdana", "DejaVu Sans"},
        {"Microsoft Sans Serif", "DejaVu Sans"},
        {"Times New Roman", "DejaVu Serif"},
        {"Courier New", "DejaVu Sans Mono"},
        {"Courier", "DejaVu Sans Mono"},
        {"", "DejaVu Sans"},
        {"simsun", "WenQuanYi Zen Hei"},
        {"ARIAL", "DejaVu Sans"},
        {"times new ROMAN", "DejaVu Serif"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SubstituteFace(c.requested), c.installed) << c.requested;
}

TEST(FontSubstitution, KeepsOtherFacesAsGiven)
{
    EXPECT_EQ(SubstituteFace("Noto Sans"), "Noto Sans");
    // The whole name has to match: sharing the start "Arial" is not enough, and a leading space is
    // not trimmed away.
    EXPECT_EQ(SubstituteFace("Arial Black"), "Arial Black");
    EXPECT_EQ(SubstituteFace(" Arial"), " Arial");
}

} // namespace
