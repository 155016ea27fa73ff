#include "HostLanguage.h"

#include <cstdlib>

namespace {

bool IsSet(const char* value)
{
    return value && *value;
}

// "C", "C.UTF-8" and "POSIX": the locale that asks for no language at all
bool IsCLocale(const QString& name)
{
    return name == QLatin1String("C") || name.startsWith(QLatin1String("C.")) ||
           name == QLatin1String("POSIX");
}

} // namespace

QString MessagesLocaleName(const char* language, const char* lcAll, const char* lcMessages, const char* lang)
{
    QString locale;
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (!IsSet(value)) continue;
        locale = QString::fromLocal8Bit(value);
        break;
    }
    // LANGUAGE is a list of preferences; it is not read in the C locale,
    // whose messages are the program's own
    if (locale.isEmpty() || IsCLocale(locale)) return {};
    if (IsSet(language)) {
        const QString first = QString::fromLocal8Bit(language).section(QLatin1Char(':'), 0, 0);
        if (!first.isEmpty()) return first;
    }
    return locale;
}

bool PrefersChineseMessages(const char* language, const char* lcAll, const char* lcMessages, const char* lang)
{
    const QString locale = MessagesLocaleName(language, lcAll, lcMessages, lang);
    // "zh", "zh_CN.UTF-8", "zh_TW@radical": the language is what comes
    // before the territory, the codeset and the modifier
    return locale.section(QLatin1Char('_'), 0, 0)
               .section(QLatin1Char('.'), 0, 0)
               .section(QLatin1Char('@'), 0, 0) == QLatin1String("zh");
}

QString HostMessagesLocale()
{
    return MessagesLocaleName(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                              std::getenv("LANG"));
}

bool HostUsesEnglish()
{
    return !PrefersChineseMessages(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                   std::getenv("LANG"));
}
