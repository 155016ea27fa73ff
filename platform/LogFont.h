#pragma once
/// @file LogFont.h
/// The 60-byte ANSI font record. The face name is stored in code page 936,
/// exactly as stored plots carry it; use the helpers to read or set it as UTF-8.

#include "WinTypes.h"

#include <string>

constexpr int LF_FACESIZE = 32;

struct LOGFONT {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement; ///< tenths of a degree, counter-clockwise
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE]; ///< NUL-terminated, code page 936
};
static_assert(sizeof(LOGFONT) == 60, "LOGFONT must keep the 60-byte stored layout");

using LOGFONTA = LOGFONT;

/// The face name decoded from code page 936 to UTF-8.
std::string GetFaceNameUtf8(const LOGFONT& lf);
/// Stores a UTF-8 face name encoded in code page 936, cut to fit with its NUL.
/// Returns false when the name cannot be encoded (the face is then left empty).
bool SetFaceNameUtf8(LOGFONT& lf, const char* utf8);
/// All fields equal, face name compared up to its NUL.
bool EqualLogFont(const LOGFONT& a, const LOGFONT& b);
