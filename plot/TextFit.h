#pragma once
/// @file TextFit.h
/// Keeping a text inside the box it belongs to: a font made smaller until
/// the text fits a width, and the shift that brings a span inside an edge.

#include "platform/CDC.h"
#include "platform/LogFont.h"

namespace textfit {

/// The font lf, or the same font made smaller in proportion when text,
/// measured on pDC, is longer than room logical units along its baseline;
/// never below a height of one unit. A room of zero or less leaves lf as
/// it is: there is no box to fit.
LOGFONT FontToFit(CDC* pDC, const LOGFONT& lf, const CString& text, int room);

/// The distance to move the span [lo, hi] so that it lies within
/// [top, bottom]: none when it does already, and the top edge kept when
/// the span is longer than the box.
long long ShiftInto(long long lo, long long hi, long long top, long long bottom);

} // namespace textfit
