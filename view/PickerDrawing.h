#pragma once
/// @file PickerDrawing.h
/// What the host's style pickers draw and how the colour-map editor changes
/// a map, as plain functions: the pickers only hand them a CDC and a mouse
/// position, so the samples are what the plot draws and can be checked on
/// the recording backend.

#include "host/draw/CColorMap.h"
#include "host/draw/CWBrush.h"
#include "host/draw/SPen.h"

#include "platform/CDC.h"
#include "platform/CRect.h"
#include "platform/LogFont.h"

#include <string>
#include <vector>

/// A pen sample: white ground, a line across the middle with the pen.
void DrawLineSample(CDC* pDC, const CRect& r, const SPen& pen);
/// A font sample: white ground, the text centred in its colour. The font
/// is drawn upright whatever its escapement, which the picker does not edit.
void DrawFontSample(CDC* pDC, const CRect& r, const LOGFONT& lf, COLORREF color, const char* text);
/// A fill swatch: the area filled with the brush itself, framed in grey.
void DrawFillSample(CDC* pDC, const CRect& r, const CWBrush& brush);
/// The ramp as a bar, one colour per column from its left to its right end.
void DrawColorMapBar(CDC* pDC, const CRect& r, const CColorMap& map);
/// Peg marks below a bar: a small triangle under each peg's position, the
/// selected one filled black.
void DrawPegMarks(CDC* pDC, const CRect& bar, const CColorMap& map, int selected);

/// One choice of the fill picker's grid.
struct FillChoice {
    CWBrush::Style style = CWBrush::Style::Solid;
    int hatch = 0;
    std::string symbol; ///< for a symbol of the loaded set
};
/// The grid of the fill picker: none, solid, the six hatches, then every
/// symbol of the set (none when set is empty or unknown).
std::vector<FillChoice> FillChoices(const char* set);
/// The brush a choice gives with the picker's colours.
CWBrush BrushForChoice(const FillChoice& choice, const char* set, COLORREF fore, COLORREF back);
/// The brush with its colours changed and its pattern kept.
CWBrush WithColors(const CWBrush& brush, COLORREF fore, COLORREF back);
/// The brush a swatch of the grid is drawn with: the choice itself, except
/// that a hatch, pattern or symbol whose lines would not show on their
/// ground (the picker's colours alike, as white on the default white fill)
/// is drawn in black, or in white on a dark ground. Choosing the swatch
/// still gives the picker's own colours.
CWBrush SwatchBrush(const CWBrush& brush);

// Editing the pegs of a map drawn as a bar over r.
/// The ramp position of a column, 0 at the left edge and 1 at the right.
float PegPositionAt(const CRect& bar, int x);
/// The column of a ramp position.
int PegX(const CRect& bar, float pos);
/// The peg whose column is within tolerance of x, the nearest one; -1 for none.
int PegAt(const CColorMap& map, const CRect& bar, int x, int tolerance = 4);
/// Adds a peg of the ramp's own colour at pos; returns its index.
int AddPeg(CColorMap& map, float pos);
/// Moves a peg; the pegs stay sorted, so the index it ends at is returned.
int MovePeg(CColorMap& map, int index, float pos);
/// Removes a peg; the last one stays. True when one was removed.
bool RemovePeg(CColorMap& map, int index);
void SetPegColor(CColorMap& map, int index, COLORREF color);
