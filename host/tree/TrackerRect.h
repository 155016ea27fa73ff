#pragma once
/// @file TrackerRect.h

#include "platform/CDC.h"
#include "platform/CPoint.h"
#include "platform/CRect.h"
#include "platform/CWnd.h"

#include <functional>

/// How a drag ended.
enum class DragEnd {
    Released,   ///< the left button went up
    Cancelled,  ///< Escape or the right button
    NoMessages, ///< the window has no more (the application quits)
};

/// What a drag does with a key other than Escape.
enum class DragKeys {
    Dispatch, ///< hands it to the window, as any other message
    Drop,     ///< ignores it
};

/// The loop every mouse drag runs. It reads pWnd's messages until the left
/// button goes up, Escape or the right button cancels, or the window has no
/// more. Each mouse move, and the release, goes to onPoint with its position
/// in pDC's logical units and whether it is the release. Other messages are
/// dispatched to the window, and so are keys other than Escape unless keys
/// drops them. Capture, drawing and what the points mean are the caller's;
/// both pointers must be valid.
DragEnd RunDrag(CDC* pDC, CWnd* pWnd, DragKeys keys, const std::function<void(CPoint, bool)>& onPoint);

/// The rubber band of TrackerRect, telling how it ended: out is the
/// rectangle from start to the last point, whatever its size, so that a
/// caller may take a band of one dimension. Both pointers must be valid.
DragEnd DragBand(CPoint start, CDC* pDC, CWnd* pWnd, CRect& out);

/// Drags a rubber-band rectangle from start while the left button is down,
/// drawing it on pDC and reading the window's messages until the button is
/// released (or Escape or the right button cancels). out is the rectangle
/// from start to the last point, in pDC's logical units and not normalised.
/// True when the button was released and the rectangle has width and
/// height; false at once without a window. flags is reserved.
bool TrackerRect(CPoint start, CDC* pDC, CWnd* pWnd, CRect& out, int flags);
