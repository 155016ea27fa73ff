#pragma once
/// @file ProgramTranslations.h
/// The program's texts in the host's language. They are written in
/// English; in a Chinese locale the program's translation and Qt's own (for
/// the standard dialogs' buttons and labels) are installed.

/// Installs the translations the host's language asks for and removes
/// those it does not, so that it can be called again after the
/// environment changes. True when the program's texts are in that
/// language: always in English, in Chinese when the translation loaded.
bool InstallProgramTranslations();
