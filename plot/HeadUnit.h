#pragma once
/// @file HeadUnit.h
/// Where a curve header puts its column's unit. As on a printed log, the
/// unit sits on the scale line centred between the two scale ends; where
/// the numbers leave no room for it there, it goes on a line of its own just
/// above them, and where the header has no room for that either it is left
/// out rather than drawn over other text or outside the header.

#include "platform/CPoint.h"
#include "platform/CRect.h"
#include "platform/CSize.h"

#include <string_view>

/// The texts of a header around the unit, in logical units.
struct HeadUnitRoom {
    CRect head;          ///< the header stripe
    int leftEnd = 0;     ///< the right end of the left scale value
    int rightStart = 0;  ///< the left end of the right scale value
    int scaleBottom = 0; ///< the bottom of the scale values' line
    int titleBottom = 0; ///< the bottom of the title
};

/// Where the unit is drawn, bottom-centre aligned.
struct HeadUnitPlace {
    bool drawn = false;
    CPoint at;
};

/// The place of a unit of the given extent in room; not drawn when it
/// fits nowhere.
HeadUnitPlace PlaceHeadUnit(const HeadUnitRoom& room, CSize unit);

/// Whether a title already ends with its unit in brackets ("GR (GAPI)", as
/// the automatic layout and many templates write it); the unit is then not
/// drawn a second time. Letters are compared without case.
bool TitleShowsUnit(std::string_view title, std::string_view unit);
