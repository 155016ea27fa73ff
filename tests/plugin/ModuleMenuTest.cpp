// The module's context menus in both languages: "…" on exactly the items
// that open a dialog (adding a track, a curve or a depth track opens its
// properties; deleting and saving a template ask nothing).
#include "plugin/res/ModuleMenu.h"
#include "plugin/res/ModuleStrings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The translator outlives a test, so it is removed after each one; otherwise strings would still
// be English in whatever runs next.
class ModuleMenuTest : public ::testing::Test {
protected:
    void TearDown() override { RemoveModuleTranslator(); }
};

// Works on bytes, so "…" counts as its three UTF-8 bytes. The length check comes first because the
// unsigned subtraction would wrap for a shorter text and compare() would throw.
bool EndsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

TEST_F(ModuleMenuTest, AnEllipsisMarksExactlyTheItemsThatOpenADialogInBothLanguages)
{
    const std::map<unsigned, bool> opensDialog = {
        {ID_TVN_NEW_TRACK, true},
        {ID_TVN_NEW_CURVE, true},
        {ID_TVN_NEW_DEPTH, true},
        {ID_TVN_PROPERTIES, true},
        {ID_TVN_DELETE_TRACK, false},
        {ID_TVN_SAVE_TEMPLATE, false},
        {ID_TVN_SAVE_TEMPLATE_PROJECT, false},
    };
    // Chinese has to come first: once installed, the translator stays until TearDown.
    for (const bool english : {false, true}) {
        if (english) {
            ASSERT_TRUE(InstallModuleTranslator());
        }
        for (const unsigned menu : {IDR_WELLLOG_MENU, IDR_CURVESET_MENU}) {
            const std::vector<ModuleMenuItem> items = LoadModuleMenu(menu);
            ASSERT_FALSE(items.empty()) << menu;
            for (const ModuleMenuItem& item : items) {
                // Items without a command id have no entry in the table and would stop the test at
                // the lookup.
                if (item.id == 0) continue;
                const std::string text = item.text.c_str();
                const auto entry = opensDialog.find(item.id);
                ASSERT_NE(entry, opensDialog.end()) << "an item the table does not know: " << text;
                EXPECT_EQ(EndsWith(text, "…"), entry->second) << text << (english ? " (English)" : "");
                EXPECT_FALSE(EndsWith(text, "...")) << text << ": the ellipsis is one character";
                if (english) {
                    // The bytes E4 to E9 lead the UTF-8 form of the common Chinese characters,
                    // U+4E00 to U+9FFF. The ellipsis begins with E2, so it does not trip this
                    // check.
                    EXPECT_EQ(text.find_first_of("\xe4\xe5\xe6\xe7\xe8\xe9"), std::string::npos) << text;
                }
            }
        }
    }
}
