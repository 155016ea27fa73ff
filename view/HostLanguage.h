#pragma once
/// @file HostLanguage.h
/// The language the host's controls and the plug-in's texts are shown in.

/// Whether the environment asks for English messages: the first of
/// LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG that is set
/// and not empty decides, as it does for the C library's messages.
bool PrefersEnglishMessages(const char* language, const char* lcAll, const char* lcMessages,
                            const char* lang);
/// Whether this process shows its texts in English: the default locale's
/// language is English, or the environment asks for it. Chinese otherwise.
bool HostUsesEnglish();
