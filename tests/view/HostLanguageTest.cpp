// The host's language rule: Chinese for a Chinese locale only, English for
// every other, with the locale variables read in the C library's order.

#include "view/HostLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct Case {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    bool chinese;
    const char* locale; ///< the messages locale the rule reads
};

std::string Describe(const Case& c)
{
    auto shown = [](const char* v) { return v ? "'" + std::string(v) + "'" : std::string("unset"); };
    return "LANGUAGE=" + shown(c.language) + " LC_ALL=" + shown(c.lcAll) +
           " LC_MESSAGES=" + shown(c.lcMessages) + " LANG=" + shown(c.lang);
}

const Case kCases[] = {
    // the defaults of servers and containers, and no locale at all
    {nullptr, nullptr, nullptr, "C.UTF-8", false, ""},
    {nullptr, nullptr, nullptr, "C", false, ""},
    {nullptr, nullptr, nullptr, "POSIX", false, ""},
    {nullptr, nullptr, nullptr, nullptr, false, ""},
    {"", "", "", "", false, ""},
    // languages other than Chinese are English
    {nullptr, nullptr, nullptr, "en_US.UTF-8", false, "en_US.UTF-8"},
    {nullptr, nullptr, nullptr, "fr_FR.UTF-8", false, "fr_FR.UTF-8"},
    {nullptr, nullptr, nullptr, "de_DE", false, "de_DE"},
    // Chinese, whatever the territory, codeset or modifier
    {nullptr, nullptr, nullptr, "zh_CN.UTF-8", true, "zh_CN.UTF-8"},
    {nullptr, nullptr, nullptr, "zh_TW.UTF-8", true, "zh_TW.UTF-8"},
    {nullptr, nullptr, nullptr, "zh_HK.Big5HKSCS", true, "zh_HK.Big5HKSCS"},
    {nullptr, nullptr, nullptr, "zh", true, "zh"},
    {nullptr, nullptr, nullptr, "zh.UTF-8", true, "zh.UTF-8"},
    // a name that only begins with the letters is no Chinese
    {nullptr, nullptr, nullptr, "zhx_XX", false, "zhx_XX"},
    // LC_ALL goes before LC_MESSAGES, which goes before LANG
    {nullptr, "C.UTF-8", nullptr, "zh_CN.UTF-8", false, ""},
    {nullptr, "zh_CN.UTF-8", nullptr, "en_US.UTF-8", true, "zh_CN.UTF-8"},
    {nullptr, nullptr, "zh_TW.UTF-8", "C.UTF-8", true, "zh_TW.UTF-8"},
    {nullptr, "en_GB.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", false, "en_GB.UTF-8"},
    {nullptr, "", "zh_CN.UTF-8", "C", true, "zh_CN.UTF-8"},
    // LANGUAGE, its first entry, goes before them in a locale other than C
    {"zh_CN:en", nullptr, nullptr, "en_US.UTF-8", true, "zh_CN"},
    {"en:zh_CN", nullptr, nullptr, "zh_CN.UTF-8", false, "en"},
    {"", nullptr, nullptr, "zh_CN.UTF-8", true, "zh_CN.UTF-8"},
    // but not in the C locale
    {"zh_CN", nullptr, nullptr, "C.UTF-8", false, ""},
    {"zh_CN", nullptr, nullptr, nullptr, false, ""},
};

} // namespace

TEST(HostLanguage, ChineseOnlyForAChineseLocale)
{
    for (const Case& c : kCases) {
        EXPECT_EQ(PrefersChineseMessages(c.language, c.lcAll, c.lcMessages, c.lang), c.chinese)
            << Describe(c);
        EXPECT_EQ(MessagesLocaleName(c.language, c.lcAll, c.lcMessages, c.lang).toStdString(), c.locale)
            << Describe(c);
    }
}

// The process's answer is the rule over its own environment.
TEST(HostLanguage, TheProcessFollowsItsEnvironment)
{
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::string kept[4];
    bool had[4];
    for (int i = 0; i < 4; ++i) {
        const char* v = std::getenv(names[i]);
        had[i] = v != nullptr;
        kept[i] = v ? v : "";
    }
    for (const Case& c : kCases) {
        const char* values[] = {c.language, c.lcAll, c.lcMessages, c.lang};
        for (int i = 0; i < 4; ++i) {
            if (values[i])
                setenv(names[i], values[i], 1);
            else
                unsetenv(names[i]);
        }
        EXPECT_EQ(HostUsesEnglish(), !c.chinese) << Describe(c);
        EXPECT_EQ(HostMessagesLocale().toStdString(), c.locale) << Describe(c);
    }
    for (int i = 0; i < 4; ++i) {
        if (had[i])
            setenv(names[i], kept[i].c_str(), 1);
        else
            unsetenv(names[i]);
    }
}
