#pragma once
/// @file DrawingArchive.h
/// The stored forms of the drawing helpers that plots keep: the pen record,
/// the pattern brush and the colour map, binary and XML. docs/FORMATS.md
/// describes them.

#include "host/archive/CArchive.h"
#include "host/archive/CXmlArchive.h"
#include "host/draw/CColorMap.h"
#include "host/draw/CWBrush.h"
#include "host/draw/SPen.h"

/// style (u16), width (u16), colour (u32): the record byte for byte.
CArchive& operator<<(CArchive& ar, const SPen& pen);
CArchive& operator>>(CArchive& ar, SPen& pen);

/// style (i32), fore and back colours (u32), hatch (i32), opaque (u8), tile
/// width and height (u16), the tile's bits row by row packed eight to a
/// byte, first bit highest, then the symbol set and symbol (strings).
CArchive& operator<<(CArchive& ar, const CWBrush& brush);
CArchive& operator>>(CArchive& ar, CWBrush& brush);

/// min and max (f64), the peg count (u32), then each peg's position (f32)
/// and colour (u32).
CArchive& operator<<(CArchive& ar, const CColorMap& map);
CArchive& operator>>(CArchive& ar, CColorMap& map);

/// <tag style="" width="" color="" />
void StorePen(CXmlArchive& ar, const char* tag, const SPen& pen);
/// Reads the attributes that are present; false when there is no such element.
bool LoadPen(CXmlArchive& ar, const char* tag, SPen& pen);

/// <tag style="solid" fore="" back="" hatch="" opaque="" width="" height=""
/// bits="" set="" symbol="" />, the style by name (null, solid, hatch,
/// pattern, symbol) and the bits as a '0'/'1' text row by row.
void StoreBrush(CXmlArchive& ar, const char* tag, const CWBrush& brush);
bool LoadBrush(CXmlArchive& ar, const char* tag, CWBrush& brush);

/// Writes the map's content into the element the archive is writing:
/// <range min="" max="" /> and one <peg pos="" color="" /> per peg.
void StoreColorMap(CXmlArchive& ar, const CColorMap& map);
/// Reads content written by StoreColorMap from the element the archive
/// stands on. A <preset name="" /> (a preset's name or number) starts the
/// map from that preset, so that hand-written plots can name one; pegs, when
/// present, replace it.
void LoadColorMap(CXmlArchive& ar, CColorMap& map);
