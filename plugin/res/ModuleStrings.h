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

/// Whether this process should show the module's strings in English: the
/// host's rule, English in every locale but a Chinese one.
bool UseEnglishStrings();

/// Installs the English translation of the module's strings; false when it
/// could not be loaded. Installing twice keeps one translator.
bool InstallModuleTranslator();
/// Removes it again; nothing when it is not installed.
void RemoveModuleTranslator();
