#include "CDC.h"

#include "GdiDescribe.h"
#include "IntRange.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace d = gdi_describe;

namespace {

/// a * b / c rounded half away from zero. The arguments are 64-bit coordinates
/// and extents, so the product is taken in 128 bits and the quotient pinned
/// to 64: no input overflows.
long long MulDivRound64(long long a, long long b, long long c)
{
    if (c == 0) return 0;
    // Coordinates and extents are mostly far below 2^31, where the same
    // rounding fits 64 bits and the 128-bit division is not needed.
    constexpr long long kSmall = 1LL << 31;
    if (a > -kSmall && a < kSmall && b > -kSmall && b < kSmall && c > -kSmall && c < kSmall) {
        const long long num = a * b;
        const bool negative = (num < 0) != (c < 0);
        const unsigned long long an = static_cast<unsigned long long>(num < 0 ? -num : num);
        const unsigned long long ac = static_cast<unsigned long long>(c < 0 ? -c : c);
        const long long q = static_cast<long long>((2 * an + ac) / (2 * ac));
        return negative ? -q : q;
    }
    const __int128 num = static_cast<__int128>(a) * b;
    const bool negative = (num < 0) != (c < 0);
    const __int128 an = num < 0 ? -num : num;
    const __int128 ac = c < 0 ? -static_cast<__int128>(c) : c;
    const __int128 q = (2 * an + ac) / (2 * ac);
    const __int128 limit = LLONG_MAX;
    const long long pinned = static_cast<long long>(q > limit ? limit : q);
    return negative ? -pinned : pinned;
}

/// The same, pinned to the range of a coordinate: a far-off point stays far
/// off on the same side instead of wrapping round.
LONG MulDivRound(long long a, long long b, long long c)
{
    return ClampToInt(MulDivRound64(a, b, c));
}

} // namespace

// ---- mapping ----
//
// The setters change this DC and its attribute DC alike, so that drawing and
// the queries made through either agree; the readers use the attribute DC.

namespace {
template <class F> void AlsoOnAttrib(CDC* self, CDC* attrib, F f)
{
    if (attrib && attrib != self && attrib->GetAttribDC() == attrib) f(*attrib);
}
} // namespace

int CDC::SetMapMode(int mode)
{
    if (mode != MM_TEXT && mode != MM_ANISOTROPIC) return 0;
    AlsoOnAttrib(this, m_pAttrib, [mode](CDC& dc) { dc.SetMapMode(mode); });
    const int prev = m_state.mapMode;
    m_state.mapMode = mode;
    if (mode == MM_TEXT) m_state.winExt = m_state.vpExt = CSize(1, 1);
    if (Noting()) Note(DCEvent::SetMapping, mode == MM_TEXT ? "map mode text" : "map mode anisotropic");
    return prev;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    AlsoOnAttrib(this, m_pAttrib, [x, y](CDC& dc) { dc.SetWindowOrg(x, y); });
    const CPoint prev = m_state.winOrg;
    m_state.winOrg = CPoint(x, y);
    if (Noting()) Note(DCEvent::SetMapping, "window org " + d::Point(m_state.winOrg));
    return prev;
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    const CSize prev = m_state.winExt;
    if (m_state.mapMode == MM_TEXT || cx == 0 || cy == 0) return prev;
    AlsoOnAttrib(this, m_pAttrib, [cx, cy](CDC& dc) { dc.SetWindowExt(cx, cy); });
    m_state.winExt = CSize(cx, cy);
    if (Noting()) Note(DCEvent::SetMapping, "window ext " + d::Size(m_state.winExt));
    return prev;
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    AlsoOnAttrib(this, m_pAttrib, [x, y](CDC& dc) { dc.SetViewportOrg(x, y); });
    const CPoint prev = m_state.vpOrg;
    m_state.vpOrg = CPoint(x, y);
    if (Noting()) Note(DCEvent::SetMapping, "viewport org " + d::Point(m_state.vpOrg));
    return prev;
}

CPoint CDC::OffsetViewportOrg(int dx, int dy)
{
    return SetViewportOrg(m_state.vpOrg.x + dx, m_state.vpOrg.y + dy);
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    const CSize prev = m_state.vpExt;
    if (m_state.mapMode == MM_TEXT || cx == 0 || cy == 0) return prev;
    AlsoOnAttrib(this, m_pAttrib, [cx, cy](CDC& dc) { dc.SetViewportExt(cx, cy); });
    m_state.vpExt = CSize(cx, cy);
    if (Noting()) Note(DCEvent::SetMapping, "viewport ext " + d::Size(m_state.vpExt));
    return prev;
}

void CDC::LPtoDP(POINT* pts, int n) const
{
    if (!pts) return;
    const State& s = Attrib()->m_state;
    if (s.mapMode == MM_TEXT ||
        (s.vpExt.cx == s.winExt.cx && s.vpExt.cy == s.winExt.cy && s.winExt.cx != 0 && s.winExt.cy != 0)) {
        // one unit to a pixel (a plot drawn at its screen size): only the
        // origins move it, as the scaling below would give
        const long long dx = static_cast<long long>(s.vpOrg.x) - s.winOrg.x;
        const long long dy = static_cast<long long>(s.vpOrg.y) - s.winOrg.y;
        for (int i = 0; i < n; ++i) {
            pts[i].x = ClampToInt(pts[i].x + dx);
            pts[i].y = ClampToInt(pts[i].y + dy);
        }
        return;
    }
    for (int i = 0; i < n; ++i) {
        POINT& p = pts[i];
        if (s.mapMode == MM_TEXT) {
            p.x = ClampToInt(static_cast<long long>(p.x) - s.winOrg.x + s.vpOrg.x);
            p.y = ClampToInt(static_cast<long long>(p.y) - s.winOrg.y + s.vpOrg.y);
        } else {
            p.x = ClampToInt(
                MulDivRound64(static_cast<long long>(p.x) - s.winOrg.x, s.vpExt.cx, s.winExt.cx) + s.vpOrg.x);
            p.y = ClampToInt(
                MulDivRound64(static_cast<long long>(p.y) - s.winOrg.y, s.vpExt.cy, s.winExt.cy) + s.vpOrg.y);
        }
    }
}

void CDC::DPtoLP(POINT* pts, int n) const
{
    if (!pts) return;
    const State& s = Attrib()->m_state;
    for (int i = 0; i < n; ++i) {
        POINT& p = pts[i];
        if (s.mapMode == MM_TEXT) {
            p.x = ClampToInt(static_cast<long long>(p.x) - s.vpOrg.x + s.winOrg.x);
            p.y = ClampToInt(static_cast<long long>(p.y) - s.vpOrg.y + s.winOrg.y);
        } else {
            p.x = ClampToInt(MulDivRound64(static_cast<long long>(p.x) - s.vpOrg.x, s.winExt.cx, s.vpExt.cx) +
                             s.winOrg.x);
            p.y = ClampToInt(MulDivRound64(static_cast<long long>(p.y) - s.vpOrg.y, s.winExt.cy, s.vpExt.cy) +
                             s.winOrg.y);
        }
    }
}

void CDC::LPtoDP(RECT* r) const
{
    if (!r) return;
    POINT corners[2] = {{r->left, r->top}, {r->right, r->bottom}};
    LPtoDP(corners, 2);
    *r = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

void CDC::DPtoLP(RECT* r) const
{
    if (!r) return;
    POINT corners[2] = {{r->left, r->top}, {r->right, r->bottom}};
    DPtoLP(corners, 2);
    *r = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

// sizes keep their sign whichever way an axis runs
void CDC::LPtoDP(SIZE* sz) const
{
    const State& s = Attrib()->m_state;
    if (!sz || s.mapMode == MM_TEXT) return;
    sz->cx = MulDivRound(sz->cx, std::abs(s.vpExt.cx), std::abs(s.winExt.cx));
    sz->cy = MulDivRound(sz->cy, std::abs(s.vpExt.cy), std::abs(s.winExt.cy));
}

void CDC::DPtoLP(SIZE* sz) const
{
    const State& s = Attrib()->m_state;
    if (!sz || s.mapMode == MM_TEXT) return;
    sz->cx = MulDivRound(sz->cx, std::abs(s.winExt.cx), std::abs(s.vpExt.cx));
    sz->cy = MulDivRound(sz->cy, std::abs(s.winExt.cy), std::abs(s.vpExt.cy));
}

double CDC::ScaleX() const
{
    const State& s = Attrib()->m_state;
    if (s.mapMode == MM_TEXT) return 1.0;
    return std::fabs(static_cast<double>(s.vpExt.cx) / s.winExt.cx);
}

double CDC::ScaleY() const
{
    const State& s = Attrib()->m_state;
    if (s.mapMode == MM_TEXT) return 1.0;
    return std::fabs(static_cast<double>(s.vpExt.cy) / s.winExt.cy);
}
