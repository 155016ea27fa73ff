/*
 * Asks Qt's default locale first and reads the environment's variables as a second chance for
 * English.
 */
#include "HostLanguage.h"

#include <QLocale>

#include <cstdlib>
#include <cstring>

bool PrefersEnglishMessages(const char* language, const char* lcAll, const char* lcMessages, const char* lang)
{
    for (const char* value : {language, lcAll, lcMessages, lang}) {
        if (!value || !*value) continue;
        // Only the first set value counts: "zh_CN:en" gives false, although English is its second
        // entry.
        return std::strncmp(value, "en", 2) == 0;
    }
    return false;
}

bool HostUsesEnglish()
{
    return QLocale().language() == QLocale::English ||
           PrefersEnglishMessages(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                  std::getenv("LANG"));
}
