/*
 * Turns pens, brushes, fonts, alignment and drawing modes into short text for a listing. The
 * functions keep no state: small ones name a single value, and those for whole objects join these
 * names with the object's numbers. Style, hatch and mode values without a name come out as
 * numbers, so an unusual setting stays visible in the listing.
 */
#pragma once
/// @file GdiDescribe.h
/// Readable names for drawing values, shared by the DC's state notes and the
/// recording backend's listing so that both read alike.

#include "GdiObjects.h"
#include "LogFont.h"
#include "WinTypes.h"

#include <string>

namespace gdi_describe {

inline std::string Rgb(COLORREF c)
{
    return "rgb(" + std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," +
           std::to_string(GetBValue(c)) + ")";
}

// A style without a case keeps its number, so 8 reads "style8".
inline std::string PenStyle(int style)
{
    switch (style) {
    case PS_SOLID:
        return "solid";
    case PS_DASH:
        return "dash";
    case PS_DOT:
        return "dot";
    case PS_DASHDOT:
        return "dashdot";
    case PS_DASHDOTDOT:
        return "dashdotdot";
    case PS_NULL:
        return "null";
    default:
        return "style" + std::to_string(style);
    }
}

inline std::string Hatch(int hatch)
{
    switch (hatch) {
    case HS_HORIZONTAL:
        return "horizontal";
    case HS_VERTICAL:
        return "vertical";
    case HS_FDIAGONAL:
        return "fdiagonal";
    case HS_BDIAGONAL:
        return "bdiagonal";
    case HS_CROSS:
        return "cross";
    case HS_DIAGCROSS:
        return "diagcross";
    default:
        return "hatch" + std::to_string(hatch);
    }
}

// The names must stay in the order of the R2_ codes, which run without gaps from R2_BLACK (1) to
// R2_WHITE (16). R2_COPYPEN is 13 and so picks index 12, "copypen". A code outside the range does
// not reach the table: 17 reads "rop17".
inline std::string Rop2(int rop)
{
    static const char* const names[] = {"black",      "notmergepen", "masknotpen", "notcopypen",
                                        "maskpennot", "not",         "xorpen",     "notmaskpen",
                                        "maskpen",    "notxorpen",   "nop",        "mergenotpen",
                                        "copypen",    "mergepennot", "mergepen",   "white"};
    if (rop >= R2_BLACK && rop <= R2_WHITE) return names[rop - R2_BLACK];
    return "rop" + std::to_string(rop);
}

inline std::string BkMode(int mode)
{
    return mode == TRANSPARENT ? "transparent" : mode == OPAQUE ? "opaque" : std::to_string(mode);
}

inline std::string PolyFill(int mode)
{
    return mode == ALTERNATE ? "alternate" : mode == WINDING ? "winding" : std::to_string(mode);
}

inline std::string Align(UINT a)
{
    // TA_CENTER (6) contains the TA_RIGHT bit (2), and TA_BASELINE (24) contains the TA_BOTTOM bit
    // (8), so the wider masks are compared whole and first. With the tests swapped, centred text
    // would read "right". Flags of 6 | 24 give "center|baseline".
    std::string s = (a & TA_CENTER) == TA_CENTER ? "center" : (a & TA_RIGHT) ? "right" : "left";
    s += (a & TA_BASELINE) == TA_BASELINE ? "|baseline" : (a & TA_BOTTOM) ? "|bottom" : "|top";
    if (a & TA_UPDATECP) s += "|updatecp";
    return s;
}

inline std::string Point(POINT p)
{
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

inline std::string Rect(const RECT& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) +
           "," + std::to_string(r.bottom) + ")";
}

// The selected objects as the DC notes them, in logical units.

inline std::string LogPen(const LOGPEN& lp)
{
    // A LOGPEN keeps its width in the x part of a point, and y is not printed. A solid red pen one
    // unit wide reads "pen solid w=1 rgb(255,0,0)".
    return "pen " + PenStyle(static_cast<int>(lp.lopnStyle)) + " w=" + std::to_string(lp.lopnWidth.x) + " " +
           Rgb(lp.lopnColor);
}

/// A brush without its wrapping ("solid rgb(...)", "null", ...), for the DC's
/// notes and the recorder's listing alike. The style is wide enough for both
/// the logical brush's unsigned style and the device brush's signed one.
inline std::string BrushBody(long long style, COLORREF color, int hatch, const PatternBits* pattern)
{
    switch (style) {
    case BS_SOLID:
        return "solid " + Rgb(color);
    case BS_NULL:
        return "null";
    case BS_HATCHED:
        return "hatched " + Hatch(hatch) + " " + Rgb(color);
    case BS_PATTERN:
        // Without the bits there is no size to print, so the pointer is checked before it is read.
        // The colour argument is left out for patterns.
        if (!pattern) return "pattern";
        return "pattern " + std::to_string(pattern->width) + "x" + std::to_string(pattern->height) +
               (pattern->monochrome ? " mono" : " colour");
    default:
        return "style" + std::to_string(style);
    }
}

inline std::string LogBrush(const LOGBRUSH& lb, const PatternBits* pattern)
{
    return "brush " + BrushBody(lb.lbStyle, lb.lbColor, static_cast<int>(lb.lbHatch), pattern);
}

// The face comes from the caller, and the name inside lf is not read. Height keeps its sign
// because negative means character height and positive means cell height, so h=-12 and h=12 are
// different fonts.
inline std::string LogFontText(const LOGFONT& lf, const std::string& face)
{
    std::string s = "font \"" + face + "\" h=" + std::to_string(lf.lfHeight) +
                    " w=" + std::to_string(lf.lfWidth) + " esc=" + std::to_string(lf.lfEscapement) +
                    " wt=" + std::to_string(lf.lfWeight);
    if (lf.lfItalic) s += " italic";
    if (lf.lfUnderline) s += " underline";
    if (lf.lfStrikeOut) s += " strikeout";
    return s;
}

inline std::string Size(SIZE s)
{
    return "(" + std::to_string(s.cx) + "," + std::to_string(s.cy) + ")";
}

} // namespace gdi_describe
