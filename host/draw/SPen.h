#pragma once
/// @file SPen.h

#include "platform/WinTypes.h"

/// The host's pen record: line style (5 is the null pen), width in logical
/// units (0 is one device pixel) and colour.
struct SPen {
    WORD style = PS_SOLID;
    WORD width = 1;
    COLORREF color = 0;
};
static_assert(sizeof(SPen) == 8, "the pen record is 8 bytes");
