#include "LogFill.h"

#include "host/draw/CColorMap.h"
#include "host/draw/CPenEx.h"
#include "host/draw/CWBrush.h"

#include "platform/IntRange.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

/// The colour of a band line for the distance between the two lines at its
/// height, out of a band width.
COLORREF DistanceColour(int X, int x, int width, CColorMap& map)
{
    const int distance = ClampToInt(std::llabs(static_cast<long long>(X) - x));
    return static_cast<COLORREF>(GetLineColor(0, width, distance, map));
}

/// How a colour fill picks its colours: by distance from the map, except on
/// the crossover side (the curve, line 1, left of its partner) when the fill
/// has a crossover colour.
struct BandColours {
    CColorMap& map;
    int width;
    const COLORREF* crossover; ///< null: one map for both sides
    bool driveIsCurve;         ///< the driving line is line 1

    /// X on the searched line, x on the driving one, at one height.
    COLORREF At(int X, int x) const
    {
        if (crossover) {
            const int curveX = driveIsCurve ? x : X;
            const int partnerX = driveIsCurve ? X : x;
            if (curveX < partnerX) return *crossover;
        }
        return DistanceColour(X, x, width, map);
    }
};

// The products are taken in 64 bits: the same value as in int wherever int
// does not overflow, and the true one where it would.
int SegmentX(const POINT& p0, const POINT& p1, int y)
{
    if (y == p0.y) return p0.x;
    if (y == p1.y) return p1.x;
    const long long num = static_cast<long long>(p0.x) * (static_cast<long long>(y) - p1.y) +
                          static_cast<long long>(p1.x) * (static_cast<long long>(p0.y) - y);
    const double den = static_cast<double>(static_cast<long long>(p0.y) - p1.y);
    return static_cast<int>(static_cast<double>(num) / den + 0.5);
}

/// The first segment in line order that reaches y.
bool ScanX(const POINT* line, int n, int y, int& x)
{
    for (int i = 0; i + 1 < n; ++i) {
        const POINT& p0 = line[i];
        const POINT& p1 = line[i + 1];
        if (y == p0.y || y == p1.y || (p0.y < y && y < p1.y)) {
            x = SegmentX(p0, p1, y);
            return true;
        }
    }
    return false;
}

/// Line 1 in its order, line 2 reversed, closed on the first point.
std::vector<POINT> Outline(const POINT* line1, int count1, const POINT* line2, int count2)
{
    std::vector<POINT> pts;
    pts.reserve(static_cast<size_t>(count1) + static_cast<size_t>(count2) + 1);
    pts.insert(pts.end(), line1, line1 + count1);
    for (int i = count2 - 1; i >= 0; --i)
        pts.push_back(line2[i]);
    pts.push_back(pts.front());
    return pts;
}

void PatternFill(CDC* pDC, CWBrush* brush, const POINT* line1, int count1, const POINT* line2, int count2)
{
    const std::vector<POINT> pts = Outline(line1, count1, line2, count2);
    CWBrush::FillPolygon(pDC, brush, pts.data(), static_cast<int>(pts.size()));
}

/// The pens and brushes of the colour bands. Each row's line has its own
/// solid 2-wide pen, each band between rows its own solid brush and no
/// outline; a pen or brush is selected again only when it changes, since
/// the DC keeps a copy of what was selected. The DC's pen and brush are put
/// back at the end.
class BandTools {
public:
    explicit BandTools(CDC* pDC) : m_pDC(pDC), m_pen(pDC, CLR_NOPEN), m_oldBrush(pDC->GetCurrentBrush())
    {
        m_pen.SetPen(PS_NULL, 0, 0);
    }
    ~BandTools()
    {
        if (m_brushSelected) m_pDC->SelectObject(m_oldBrush);
    }
    BandTools(const BandTools&) = delete;
    BandTools& operator=(const BandTools&) = delete;

    void Line(const POINT& from, const POINT& to, COLORREF colour)
    {
        if (!m_linePen || m_penColour != colour) {
            m_pen.SetPen(PS_SOLID, 2, colour);
            m_linePen = true;
            m_penColour = colour;
        }
        m_pDC->MoveTo(from);
        m_pDC->LineTo(to);
    }
    void Band(const POINT (&quad)[4], COLORREF colour)
    {
        if (m_linePen) {
            m_pen.SetPen(PS_NULL, 0, 0);
            m_linePen = false;
        }
        if (!m_brushSelected || m_brushColour != colour) {
            m_brush.CreateSolidBrush(colour);
            m_pDC->SelectObject(&m_brush);
            m_brushSelected = true;
            m_brushColour = colour;
        }
        m_pDC->Polygon(quad, 4);
    }

private:
    CDC* m_pDC;
    CPenEx m_pen;
    CBrush m_brush;
    CBrush* m_oldBrush;
    bool m_linePen = false;
    bool m_brushSelected = false;
    COLORREF m_penColour = 0;
    COLORREF m_brushColour = 0;
};

/// The bands of one driving line against the line it searches, fed a point
/// at a time in the line's order.
///
/// Points that fall on one pixel row are drawn as lines of the same pen
/// width at the same y, each over the ones before it. On a long log many
/// rows share a pixel row, and most of those lines are painted over by the
/// rest of the row: a line whose span lies within the spans drawn after it
/// on that row changes no pixel, so it is left out. The others are drawn in
/// their order, so the picture is the one every line would give.
class BandDriver {
public:
    BandDriver(BandTools& tools, LineInterpolator& searched, const BandColours& colours)
        : m_tools(tools), m_searched(searched), m_colours(colours)
    {
    }
    BandDriver(const BandDriver&) = delete;
    BandDriver& operator=(const BandDriver&) = delete;

    void Add(const POINT& p)
    {
        // the points of one pixel row are drawn once the row is complete
        if (!m_row.empty() && p.y != m_row.front().p.y) Flush();
        const int X = m_searched.XAt(p.y);
        // A point below the one before is a band that joins the two, and
        // only points on the same row are lines. Bands of neighbouring
        // rows share their edges, so the fill is one surface at any
        // mapping; 2-wide lines for rows 1 or 2 apart, between bands,
        // left a pixel row white wherever a band's open bottom edge met
        // a line drawn a row further down.
        const bool band = m_points > 0 && p.y != m_prev.y;
        m_row.push_back({p, X, band, true});
        m_prev = p;
        ++m_points;
    }
    void Finish() { Flush(); }

private:
    struct Row {
        POINT p;
        int X;
        bool band;
        bool shown;
        // the colour of the lines' distance, worked out only for what is drawn
        COLORREF Colour(const BandColours& c) const { return c.At(X, p.x); }
    };

    void Flush()
    {
        if (m_row.empty()) return;
        // from the last line back: the span the later lines cover, as long as
        // they overlap one another
        long long lo = 0;
        long long hi = -1;
        for (size_t k = m_row.size(); k-- > 0;) {
            Row& r = m_row[k];
            if (r.band) continue;
            const long long a = std::min(r.X, r.p.x);
            const long long b = std::max(r.X, r.p.x);
            if (lo <= a && b <= hi) {
                r.shown = false;
            } else if (hi < lo) {
                lo = a;
                hi = b;
            } else if (a <= hi && b >= lo) {
                lo = std::min(lo, a);
                hi = std::max(hi, b);
            }
        }
        for (const Row& r : m_row) {
            if (r.band) {
                // only a row's first point can be a band: it joins the last
                // point of the row before
                const POINT before = m_before;
                const POINT quad[4] = {
                    {r.X, r.p.y}, {r.p.x, r.p.y}, {before.x, before.y}, {m_prevX, before.y}};
                m_tools.Band(quad, r.Colour(m_colours));
            } else if (r.shown) {
                m_tools.Line({r.X, r.p.y}, r.p, r.Colour(m_colours));
            }
        }
        m_prevX = m_row.back().X;
        m_before = m_row.back().p;
        m_row.clear();
    }

    BandTools& m_tools;
    LineInterpolator& m_searched;
    const BandColours& m_colours;
    std::vector<Row> m_row; ///< the points of the pixel row being gathered
    POINT m_prev{0, 0};
    POINT m_before{0, 0}; ///< the last point of the row before
    int m_prevX = 0;      ///< where the searched line is at that point
    long long m_points = 0;
};

void DriveBands(BandTools& tools, const POINT* drive, int nDrive, LineInterpolator& searched,
                const BandColours& colours)
{
    BandDriver driver(tools, searched, colours);
    for (int i = 0; i < nDrive; ++i)
        driver.Add(drive[i]);
    driver.Finish();
}

void ColourFill(CDC* pDC, const POINT* line1, int count1, const POINT* line2, int count2, CColorMap& map,
                int width, const COLORREF* crossover)
{
    // the line with more points drives; on a tie the partner does
    const bool line1Drives = count1 > count2;
    LineInterpolator searched(line1Drives ? line2 : line1, line1Drives ? count2 : count1);
    BandTools tools(pDC);
    const BandColours colours{map, width, crossover, line1Drives};
    DriveBands(tools, line1Drives ? line1 : line2, line1Drives ? count1 : count2, searched, colours);
}

int BandWidth(const CRect& rc)
{
    return ClampToInt(static_cast<long long>(rc.right) - rc.left);
}

bool Missing(const std::vector<bool>* missing, int i)
{
    return missing && static_cast<size_t>(i) < missing->size() && (*missing)[static_cast<size_t>(i)];
}

/// The part of a partner line between two heights: where it is at each of
/// them, and its points strictly between, in its own order.
std::vector<POINT> CutToHeights(LineInterpolator& partner, const POINT* line, int n, int yFrom, int yTo)
{
    const int lo = std::min(yFrom, yTo);
    const int hi = std::max(yFrom, yTo);
    std::vector<POINT> cut;
    int x = 0;
    if (partner.Find(yFrom, x)) cut.push_back({x, yFrom});
    if (partner.IsMonotone()) {
        const POINT* first =
            std::upper_bound(line, line + n, lo, [](int y, const POINT& p) { return y < p.y; });
        for (const POINT* p = first; p != line + n && p->y < hi; ++p)
            cut.push_back(*p);
    } else {
        for (int i = 0; i < n; ++i)
            if (line[i].y > lo && line[i].y < hi) cut.push_back(line[i]);
    }
    if (yTo != yFrom && partner.Find(yTo, x)) cut.push_back({x, yTo});
    return cut;
}

} // namespace

LineInterpolator::LineInterpolator(const POINT* line, int n) : m_line(line), m_n(line ? std::max(n, 0) : 0)
{
    m_monotone = true;
    for (int i = 0; i + 1 < m_n && m_monotone; ++i)
        m_monotone = m_line[i].y <= m_line[i + 1].y;
}

bool LineInterpolator::Find(int y, int& x)
{
    if (m_n < 2) return false;
    if (!m_monotone) return ScanX(m_line, m_n, y, x);
    // y never decreases, so the first segment reaching y is the one ending
    // at the first point at or below y, unless the line starts at y
    if (y < m_line[0].y) return false;
    if (y == m_line[0].y) {
        x = m_line[0].x;
        return true;
    }
    auto before = [y](const POINT& p) { return p.y < y; };
    int lo = 1;
    int hi = m_n;
    if (m_cursor == 1 || before(m_line[m_cursor - 1])) {
        // at or past the cursor: gallop forward, then bisect what was stepped over
        lo = m_cursor;
        int step = 1;
        hi = lo;
        while (hi < m_n && before(m_line[hi])) {
            lo = hi + 1;
            hi = step < m_n - hi ? hi + step : m_n;
            step *= 2;
        }
    } else {
        hi = m_cursor;
    }
    const POINT* j = std::partition_point(m_line + lo, m_line + hi, before);
    m_cursor = static_cast<int>(j - m_line);
    if (m_cursor == m_n) return false;
    x = SegmentX(*(j - 1), *j, y);
    return true;
}

int LineInterpolator::XAt(int y)
{
    int x = 0;
    Find(y, x);
    return x;
}

void Fill2Curves(CDC* pDC, int* x1, int* y1, int count1, int* x2, int* y2, int count2)
{
    if (!pDC) return;
    count1 = x1 && y1 ? std::max(count1, 0) : 0;
    count2 = x2 && y2 ? std::max(count2, 0) : 0;
    if (count1 + count2 == 0) return;
    std::vector<POINT> line1(static_cast<size_t>(count1));
    std::vector<POINT> line2(static_cast<size_t>(count2));
    for (int i = 0; i < count1; ++i)
        line1[static_cast<size_t>(i)] = {x1[i], y1[i]};
    for (int i = 0; i < count2; ++i)
        line2[static_cast<size_t>(i)] = {x2[i], y2[i]};
    const std::vector<POINT> pts = Outline(line1.data(), count1, line2.data(), count2);
    pDC->Polygon(pts.data(), static_cast<int>(pts.size()));
}

void Fill2Curves(CDC* pDC, CWBrush* brush, POINT* line1, int count1, POINT* line2, int count2, int pattern,
                 CColorMap& map, CRect rc, const COLORREF* crossover)
{
    if (!pDC) return;
    count1 = line1 ? std::max(count1, 0) : 0;
    count2 = line2 ? std::max(count2, 0) : 0;
    if (count1 + count2 == 0) return;
    if (pattern)
        PatternFill(pDC, brush, line1, count1, line2, count2);
    else
        ColourFill(pDC, line1, count1, line2, count2, map, BandWidth(rc), crossover);
}

void Fill2Curves(CDC* pDC, CWBrush* brush, POINT* line1, int count1, POINT* line2, int count2, int pattern,
                 CColorMap& map, CRect rc, const std::vector<bool>* missing1,
                 const std::vector<bool>* missing2, const COLORREF* crossover)
{
    if (!pDC) return;
    count1 = line1 ? std::max(count1, 0) : 0;
    count2 = line2 ? std::max(count2, 0) : 0;
    const bool aligned = count2 == count1;
    auto absent = [&](int row) { return Missing(missing1, row) || (aligned && Missing(missing2, row)); };

    bool any = false;
    for (int i = 0; i < count1 && !any; ++i)
        any = absent(i);
    if (!any) {
        Fill2Curves(pDC, brush, line1, count1, line2, count2, pattern, map, rc, crossover);
        return;
    }

    const int width = BandWidth(rc);
    // a partner row for row is read by index; only one that is not is searched
    std::optional<LineInterpolator> partner;
    if (!aligned) partner.emplace(line2, count2);
    for (int a = 0; a < count1;) {
        if (absent(a)) {
            ++a;
            continue;
        }
        int b = a;
        while (b + 1 < count1 && !absent(b + 1))
            ++b;
        const int rows = b - a + 1;
        std::vector<POINT> cut;
        const POINT* part = line2 + (aligned ? a : 0);
        int partCount = rows;
        if (!aligned) {
            cut = CutToHeights(*partner, line2, count2, line1[a].y, line1[b].y);
            part = cut.data();
            partCount = static_cast<int>(cut.size());
        }
        if (partCount == 0) {
            // the partner does not reach these rows: nothing to fill against
        } else if (rows >= 2) {
            if (pattern)
                PatternFill(pDC, brush, line1 + a, rows, part, partCount);
            else
                ColourFill(pDC, line1 + a, rows, part, partCount, map, width, crossover);
        } else if (!pattern) {
            // one row has no area: its band is the line between the two at
            // its height, drawn from the searched line to the driving one as above
            const POINT drive = aligned ? line2[a] : line1[a];
            const int X = aligned ? line1[a].x : partner->XAt(drive.y);
            BandTools tools(pDC);
            const BandColours colours{map, width, crossover, !aligned};
            tools.Line({X, drive.y}, drive, colours.At(X, drive.x));
        }
        a = b + 1;
    }
}

namespace {

/// ColourFill of points from to from + rows of line1 against line2, line1
/// taken a piece at a time when it drives, as it does when it has more
/// points than line2.
void ColourFillByRows(CDC* pDC, const LinePoints& line1, int from, int rows, const POINT* line2, int count2,
                      CColorMap& map, int width, const COLORREF* crossover)
{
    if (rows <= count2) {
        std::vector<POINT> pts(static_cast<size_t>(rows));
        line1(from, rows, pts.data());
        ColourFill(pDC, pts.data(), rows, line2, count2, map, width, crossover);
        return;
    }
    LineInterpolator searched(line2, count2);
    BandTools tools(pDC);
    const BandColours colours{map, width, crossover, true};
    BandDriver driver(tools, searched, colours);
    constexpr int kPiece = 1024;
    POINT piece[kPiece];
    for (int at = 0; at < rows; at += kPiece) {
        const int count = std::min(kPiece, rows - at);
        line1(from + at, count, piece);
        for (int i = 0; i < count; ++i)
            driver.Add(piece[i]);
    }
    driver.Finish();
}

} // namespace

void Fill2CurvesByRows(CDC* pDC, CWBrush* brush, const LinePoints& line1, int count1, POINT* line2,
                       int count2, int pattern, CColorMap& map, CRect rc, const std::vector<bool>* missing1,
                       const std::vector<bool>* missing2, const COLORREF* crossover)
{
    if (!pDC) return;
    count1 = line1 ? std::max(count1, 0) : 0;
    count2 = line2 ? std::max(count2, 0) : 0;
    if (pattern || count2 == count1) {
        // a pattern's outline and a partner row for row take the line whole
        std::vector<POINT> whole(static_cast<size_t>(count1));
        if (count1 > 0) line1(0, count1, whole.data());
        Fill2Curves(pDC, brush, whole.data(), count1, line2, count2, pattern, map, rc, missing1, missing2,
                    crossover);
        return;
    }
    // as Fill2Curves does it for a partner of another count, which is searched
    const int width = BandWidth(rc);
    bool any = false;
    for (int i = 0; i < count1 && !any; ++i)
        any = Missing(missing1, i);
    if (!any) {
        if (count1 + count2 > 0)
            ColourFillByRows(pDC, line1, 0, count1, line2, count2, map, width, crossover);
        return;
    }
    LineInterpolator partner(line2, count2);
    for (int a = 0; a < count1;) {
        if (Missing(missing1, a)) {
            ++a;
            continue;
        }
        int b = a;
        while (b + 1 < count1 && !Missing(missing1, b + 1))
            ++b;
        const int rows = b - a + 1;
        POINT top{};
        POINT bottom{};
        line1(a, 1, &top);
        line1(b, 1, &bottom);
        const std::vector<POINT> cut = CutToHeights(partner, line2, count2, top.y, bottom.y);
        if (cut.empty()) {
            // the partner does not reach these rows: nothing to fill against
        } else if (rows >= 2) {
            ColourFillByRows(pDC, line1, a, rows, cut.data(), static_cast<int>(cut.size()), map, width,
                             crossover);
        } else {
            // one row has no area: its band is the line between the two at
            // its height, drawn from the partner to the curve
            const int X = partner.XAt(top.y);
            BandTools tools(pDC);
            const BandColours colours{map, width, crossover, true};
            tools.Line({X, top.y}, top, colours.At(X, top.x));
        }
        a = b + 1;
    }
}

int GetInterpolateX(POINT* line, int n, int y)
{
    int x = 0;
    if (line) ScanX(line, n, y, x);
    return x;
}

unsigned long GetLineColor(int lo, int hi, int v, CColorMap& map)
{
    if (lo >= hi) return 0;
    return map.GetRGB((static_cast<double>(v) - lo) / (static_cast<double>(hi) - lo));
}
