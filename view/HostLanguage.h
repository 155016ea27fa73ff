#pragma once
/// @file HostLanguage.h
/// The language the host's controls, the program's texts and the plug-in's
/// texts are shown in: Chinese in a Chinese locale, English in every other.

#include <QString>

/// The locale the messages of this process follow, as the C library's
/// message catalogues read it: the first of LC_ALL, LC_MESSAGES and LANG
/// that is set and not empty; in a locale other than C (or POSIX), the
/// first entry of LANGUAGE goes before it. Empty for the C locale, or when
/// none is set.
QString MessagesLocaleName(const char* language, const char* lcAll, const char* lcMessages, const char* lang);
/// Whether that locale asks for Chinese messages: its language is zh.
bool PrefersChineseMessages(const char* language, const char* lcAll, const char* lcMessages,
                            const char* lang);
/// The messages locale of this process's environment ("zh_CN.UTF-8", say).
QString HostMessagesLocale();
/// Whether this process shows its texts in English: every locale but a
/// Chinese one.
bool HostUsesEnglish();
