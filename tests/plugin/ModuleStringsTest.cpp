// The module's strings: Chinese as written, English through the module's
// translator, and the choice between them.

#include "plugin/res/ModuleStrings.h"
#include "plugin/CTelvanView.h"

#include "host/welllog/CWellLog.h"

#include <gtest/gtest.h>

#include <memory>

extern "C" int TelvanModuleInit();

namespace {

/// Puts the module's own strings back whatever a test installed.
class ModuleStringsTest : public ::testing::Test {
protected:
    void TearDown() override { RemoveModuleTranslator(); }
};

/// The name a view takes when opened on a data-item log, under a folder
/// named well when that is given.
CString OpenedName(const char* well)
{
    CVDFile folder;
    folder.SetName(well ? well : "");
    auto log = std::make_unique<CWellLog>();
    log->SetDataItem(well != nullptr);
    CVornOpenViewp param;
    param.m_objects = {folder.AddFile(std::move(log))};
    CTelvanView view;
    view.OnOpenView(0, &param, nullptr);
    return view.GetName();
}

} // namespace

TEST_F(ModuleStringsTest, StringsAreChineseWithoutTheTranslator)
{
    EXPECT_EQ(LoadModuleString(IDS_WELLLOG), "测井曲线");
    EXPECT_EQ(LoadModuleString(1), "") << "an unknown id";
    EXPECT_EQ(FormatModuleString(IDS_VIEWNAME, "W1", "测井曲线"), "W1测井曲线");
    EXPECT_EQ(OpenedName("W1"), "W1测井曲线");
}

TEST_F(ModuleStringsTest, EnglishTranslatorNamesViewsInEnglish)
{
    ASSERT_TRUE(InstallModuleTranslator());
    EXPECT_TRUE(InstallModuleTranslator()) << "a second install keeps the first";
    EXPECT_EQ(LoadModuleString(IDS_WELLLOG), "Well Log");
    EXPECT_EQ(OpenedName("W1"), "W1 Well Log");
    EXPECT_EQ(OpenedName(nullptr), "Well Log");
    EXPECT_STREQ(CTelvanView().GetName(), "Well Log");

    RemoveModuleTranslator();
    EXPECT_EQ(LoadModuleString(IDS_WELLLOG), "测井曲线");
    EXPECT_EQ(OpenedName("W1"), "W1测井曲线");
}

TEST_F(ModuleStringsTest, ModuleStartUpFollowsTheLocale)
{
    EXPECT_EQ(TelvanModuleInit(), 1);
    EXPECT_EQ(LoadModuleString(IDS_WELLLOG), UseEnglishStrings() ? "Well Log" : "测井曲线");
}
