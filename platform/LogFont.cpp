/*
 * Reads and writes a font record's face name as UTF-8 and compares records. Reading and comparing
 * both take the name up to its first NUL, so leftover bytes after it never count.
 */
#include "LogFont.h"

#include "CodePage.h"

#include <cstring>
#include <string_view>

namespace {

std::string_view StoredFace(const LOGFONT& lf)
{
    // A field without a NUL is read to its 32 bytes and no further.
    return {lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE)};
}

/// The longest prefix of CP936 text that fits in max bytes without cutting a
/// double-byte character in half.
size_t FittingPrefix(std::string_view cp936, size_t max)
{
    // With 30 single bytes taken, a double-byte character would end at 32, past a max of 31, so
    // the cut falls at 30.
    size_t i = 0;
    while (i < cp936.size()) {
        const auto c = static_cast<unsigned char>(cp936[i]);
        const size_t width = (c >= 0x81 && c <= 0xFE) ? 2 : 1;
        if (i + width > max) break;
        i += width;
    }
    return i;
}

} // namespace

std::string GetFaceNameUtf8(const LOGFONT& lf)
{
    return Cp936ToUtf8(StoredFace(lf)).value_or(std::string());
}

bool SetFaceNameUtf8(LOGFONT& lf, const char* utf8)
{
    // Zeroing first leaves the face empty if encoding fails, and supplies the NUL, as at most 31
    // bytes are copied.
    std::memset(lf.lfFaceName, 0, sizeof lf.lfFaceName);
    const auto encoded = Utf8ToCp936(utf8 ? utf8 : "");
    if (!encoded) return false;
    const size_t n = FittingPrefix(*encoded, LF_FACESIZE - 1);
    std::memcpy(lf.lfFaceName, encoded->data(), n);
    return true;
}

bool EqualLogFont(const LOGFONT& a, const LOGFONT& b)
{
    return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfEscapement == b.lfEscapement &&
           a.lfOrientation == b.lfOrientation && a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic &&
           a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut && a.lfCharSet == b.lfCharSet &&
           a.lfOutPrecision == b.lfOutPrecision && a.lfClipPrecision == b.lfClipPrecision &&
           a.lfQuality == b.lfQuality && a.lfPitchAndFamily == b.lfPitchAndFamily &&
           StoredFace(a) == StoredFace(b);
}
