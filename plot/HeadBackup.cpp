#include "HeadBackup.h"

#include <algorithm>

HeadBackupPlace PlaceHeadBackup(const HeadBackupRoom& room, CSize leftText, CSize rightText)
{
    const CRect& h = room.head;
    const long long lw = std::max<LONG>(leftText.cx, 0);
    const long long rw = std::max<LONG>(rightText.cx, 0);
    const long long tall = std::max<LONG>(std::max(leftText.cy, rightText.cy), 0);
    if (lw == 0 || rw == 0 || tall == 0) return {};
    const long long gap = std::max<long long>(2, tall / 3) + 1;
    const long long x0 = static_cast<long long>(h.left) + 2;
    const long long x1 = static_cast<long long>(h.right) - 2;
    if (lw + gap + rw > x1 - x0) return {};
    HeadBackupPlace place;
    place.left = CPoint(static_cast<int>(x0), 0);
    place.right = CPoint(static_cast<int>(x1), 0);

    // a line of its own, clear of the title above and the scale below
    const long long ownTop = static_cast<long long>(room.lowerTop) - 1 - tall;
    if (ownTop >= static_cast<long long>(room.titleBottom) + 1 && ownTop >= h.top) {
        place.drawn = place.ownLine = true;
        place.left.y = place.right.y = static_cast<int>(ownTop);
        return place;
    }
    // the ends of the title's line, clear of the title and of the line below
    const long long top = room.titleTop;
    if (top + tall <= room.lowerTop && top >= h.top && x0 + lw + gap <= room.titleLeft &&
        x1 - rw - gap >= room.titleRight) {
        place.drawn = true;
        place.left.y = place.right.y = static_cast<int>(top);
        return place;
    }
    return {};
}
