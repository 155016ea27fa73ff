#pragma once
/// @file HeaderDrag.h
/// The drag of a whole header, which carries a track to another place in
/// the row or a curve into another track. A press on a header is also the
/// click that selects, so the drag begins only once the pointer has moved
/// some way from the press; a press released, or cancelled, before that is
/// the click it always was.

#include "platform/CDC.h"
#include "platform/CPoint.h"
#include "platform/CRect.h"

#include <functional>

namespace plotmgr {

/// How far, in logical units along either axis, the pointer moves from the
/// press before a header drag begins: a hand that trembles while clicking
/// must not move a track.
constexpr int kHeaderDragStart = 5;

/// How a header drag ended.
enum class HeaderDragEnd {
    Click,     ///< the drag never began: the press is a click
    Dropped,   ///< released after the drag began, at the drop point
    Cancelled, ///< Escape or the right button after the drag began
};

/// Runs the drag of a header pressed at pt, with the mouse of pDC's window.
/// Once it has begun, markAt gives for each pointer position the mark of
/// where the drop would land (an empty rectangle for none), drawn in XOR
/// so that drawing it again wipes it; no mark is left when the drag ends.
/// drop gets the release point. Without a window it is a click.
HeaderDragEnd DragHeader(CDC* pDC, CPoint pt, const std::function<CRect(CPoint)>& markAt, CPoint& drop);

/// Whether the pointer at p has gone far enough from the press at pt for a
/// header drag to begin.
inline bool HeaderDragBegins(CPoint pt, CPoint p)
{
    const int dx = p.x - pt.x;
    const int dy = p.y - pt.y;
    return dx >= kHeaderDragStart || -dx >= kHeaderDragStart || dy >= kHeaderDragStart ||
           -dy >= kHeaderDragStart;
}

} // namespace plotmgr
