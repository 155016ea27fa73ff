#include "HeadUnit.h"

#include <algorithm>
#include <cctype>

HeadUnitPlace PlaceHeadUnit(const HeadUnitRoom& room, CSize unit)
{
    const CRect& h = room.head;
    const long long w = std::max<LONG>(unit.cx, 0);
    const long long tall = std::max<LONG>(unit.cy, 0);
    if (w == 0 || tall == 0) return {};
    // the title is centred too: a header too low for a line under it has
    // no room for the unit anywhere
    if (static_cast<long long>(room.scaleBottom) - tall < room.titleBottom) return {};
    // about a blank's width between the unit and a number, and a unit to
    // spare for the rounding of a centred text's ends
    const long long gap = std::max<long long>(2, tall / 3) + 1;
    const long long centre = h.left + (static_cast<long long>(h.right) - h.left) / 2;

    // on the scale line: centred in the header when the numbers leave that
    // free, else centred in the room between them
    const long long lo = static_cast<long long>(room.leftEnd) + gap;
    const long long hi = static_cast<long long>(room.rightStart) - gap;
    if (w <= hi - lo) {
        long long x = centre;
        if (x - (w + 1) / 2 < lo || x + (w + 1) / 2 > hi) x = lo + (hi - lo) / 2;
        return {true, CPoint(static_cast<int>(x), room.scaleBottom)};
    }

    // a line of its own above the numbers, clear of the title
    const long long bottom = static_cast<long long>(room.scaleBottom) - tall - 1;
    const long long top = bottom - tall;
    const long long inner = static_cast<long long>(h.right) - h.left - 4;
    if (top >= room.titleBottom && top >= h.top && w + 2 <= inner)
        return {true, CPoint(static_cast<int>(centre), static_cast<int>(bottom))};
    return {};
}

bool TitleShowsUnit(std::string_view title, std::string_view unit)
{
    while (!title.empty() && std::isspace(static_cast<unsigned char>(title.back())))
        title.remove_suffix(1);
    if (unit.empty() || title.size() < unit.size() + 2 || title.back() != ')') return false;
    const std::string_view inner = title.substr(title.size() - 1 - unit.size(), unit.size());
    if (title[title.size() - 2 - unit.size()] != '(') return false;
    return std::equal(inner.begin(), inner.end(), unit.begin(), [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
    });
}
