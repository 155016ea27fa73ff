#pragma once
/// @file TrackerRect.h

#include "platform/CDC.h"
#include "platform/CPoint.h"
#include "platform/CRect.h"
#include "platform/CWnd.h"

/// Drags a rubber-band rectangle from start while the left button is down,
/// drawing it on pDC and reading the window's messages until the button is
/// released (or Escape or the right button cancels). out is the rectangle
/// from start to the last point, in pDC's logical units and not normalised.
/// True when the button was released and the rectangle has width and
/// height; false at once without a window. flags is reserved.
bool TrackerRect(CPoint start, CDC* pDC, CWnd* pWnd, CRect& out, int flags);
