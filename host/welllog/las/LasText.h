#pragma once
/// @file LasText.h

#include "LasMessages.h"

#include <string>
#include <string_view>

/// The text of a log file as UTF-8: a UTF-8 byte-order mark is dropped,
/// UTF-16 (marked, or recognised by its NUL bytes) is converted, and header
/// strings are converted from Windows-1252 when the header is not UTF-8.
class LasText {
public:
    enum class Kind { Utf8, Utf16LE, Utf16BE, Binary, LiDAR };

    /// What the bytes of a file hold, from their first few hundred bytes.
    static Kind Detect(std::string_view raw);

    /// The UTF-8 text of raw: a view into raw, or into storage when it had
    /// to be converted. False (with the error set) when it is not text.
    static bool Decode(std::string_view raw, std::string& storage, std::string_view& text,
                       LasMessages& messages);

    /// True when s is well-formed UTF-8.
    static bool IsUtf8(std::string_view s);

    /// Header strings pass through unchanged, or are converted from
    /// Windows-1252 once SetWindows1252 has been called.
    LasText() = default;
    ~LasText();
    LasText(const LasText&) = delete;
    LasText& operator=(const LasText&) = delete;
    void SetWindows1252();
    bool IsWindows1252() const { return m_windows1252; }
    std::string String(std::string_view s) const;

private:
    bool m_windows1252 = false;
    void* m_iconv = nullptr; ///< an iconv_t from Windows-1252 to UTF-8
};
