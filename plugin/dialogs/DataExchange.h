#pragma once
/// @file DataExchange.h
/// How the properties dialogs turn field texts into numbers and back: the
/// C library's "%d" and "%f" conversions, the host framework's number
/// format, and the one rule by which a field is read back (the whole text
/// is the number), kept apart from any widget so that they can be checked
/// on their own.

#include "platform/CString.h"

#include <string>

/// Reads an integer as sscanf's "%d" does: leading white space, a sign and
/// decimal digits, whatever follows ignored; a value beyond the int range
/// keeps its low 32 bits. False, and value unchanged, when no digit starts
/// the text.
bool ScanInt(const char* text, int& value);
/// Reads a float as sscanf's "%f" does: the longest number at the start of
/// the text (after white space), whatever follows ignored. False, and value
/// unchanged, when the text does not begin with a number.
bool ScanFloat(const char* text, float& value);
/// The framework's own float check: the whole text, blanks around it aside,
/// is one number. False for an empty text or one with anything after the
/// number.
bool ParseWholeFloat(const char* text, float& value);

/// A float as the framework writes it into a field: "%.6g".
std::string FloatText(float value);
/// An int as "%d".
std::string IntText(int value);

/// The low 16 bits of a count, as the 16-bit field that stores it keeps them.
short LowWord(int value);

/// The text without its leading white space; trailing white space stays.
CString StripLeadingBlanks(const CString& text);

/// The one rule of every number field the dialogs read back: the whole
/// text, blanks around it aside, is one number ("12", " -2.5 ", "1e3").
/// Anything else ("", "abc", "12x", "inf") is a bad field, which leaves its member
/// as it was and is reported by name.
bool ReadFloatField(const char* text, float& value);
/// The same for an integer field: an optional sign and decimal digits; a
/// value beyond the int range keeps its low 32 bits, as "%d" gives it.
bool ReadIntField(const char* text, int& value);

/// The name a field is known by in its messages: the caption of its label,
/// with the label's trailing ":" (and the "1:" of a ratio) and repeated
/// blanks taken out ("Depth Scale  1:" names "Depth Scale").
std::string FieldName(const char* label);
/// The message for a field whose text is not a number, naming the field,
/// in the dialogs' language.
std::string EnterNumberMessage(bool english, const std::string& field);
