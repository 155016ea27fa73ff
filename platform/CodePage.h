#pragma once
/// @file CodePage.h
/// Text conversion between UTF-8 (in memory) and code page 936 (in stored
/// records), through iconv.

#include <optional>
#include <string>
#include <string_view>

/// Code page 936 bytes to UTF-8; nullopt when the bytes are not valid CP936.
std::optional<std::string> Cp936ToUtf8(std::string_view cp936);
/// UTF-8 to code page 936; nullopt when the text holds characters CP936 lacks
/// or is not valid UTF-8.
std::optional<std::string> Utf8ToCp936(std::string_view utf8);
/// Text from one iconv encoding to another ("UTF-16LE", "CP936", ...);
/// nullopt when the input is not valid in its encoding or the output cannot
/// hold it.
std::optional<std::string> ConvertEncoding(const char* to, const char* from, std::string_view in);
/// True when the bytes form valid UTF-8.
bool IsValidUtf8(std::string_view s);
