#pragma once
/// @file FontConvert.h
/// A font record to Qt's font and back, for the font picker's font choice.
/// A record's height is in plot units, 96 to the inch at full size, so a
/// height of -16 is a 12-point font; faces go through the plot's font
/// substitution, so the choice starts from the face the plot draws with.

#include "platform/LogFont.h"

#include <QFont>

QFont LogFontToQFont(const LOGFONT& lf);
/// Writes the face, size, weight, slant, underline and strike-out of font
/// into lf; the escapement and the other fields stay.
void QFontToLogFont(const QFont& font, LOGFONT& lf);
