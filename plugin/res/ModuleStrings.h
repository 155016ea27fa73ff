#pragma once
/// @file ModuleStrings.h
/// The module's string table. The texts are Chinese, the product's own
/// language; for English users the module's translator gives them in English.

#include "platform/CString.h"

/// The view's name, shown after the well's name.
constexpr unsigned IDS_WELLLOG = 13503;
/// How a view's name joins the well's name (%1) and IDS_WELLLOG (%2).
constexpr unsigned IDS_VIEWNAME = 13504;
/// The live readout's label for the depth, and for the time, under the pointer.
constexpr unsigned IDS_READOUT_DEPTH = 13520;
constexpr unsigned IDS_READOUT_TIME = 13521;

/// The string of that id in the current language, UTF-8; empty for an
/// unknown id.
CString LoadModuleString(unsigned id);
/// The string of that id with %1 and %2 replaced by the arguments.
CString FormatModuleString(unsigned id, const char* arg1, const char* arg2);

/// Whether the environment asks for English messages: the first of
/// LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG that is set
/// and not empty decides, as it does for the C library's messages.
bool PrefersEnglish(const char* language, const char* lcAll, const char* lcMessages, const char* lang);
/// Whether this process should show the module's strings in English: the
/// default locale's language is English, or the environment asks for it.
bool UseEnglishStrings();

/// Installs the English translation of the module's strings; false when it
/// could not be loaded. Installing twice keeps one translator.
bool InstallModuleTranslator();
/// Removes it again; nothing when it is not installed.
void RemoveModuleTranslator();
