/*
 * Draws the built-in lithology tiles as bit grids and turns brush records into platform brushes. A
 * tile is found by set and symbol name and its bits are copied into the brush; CreateBrush later
 * colours those bits into a bitmap, kept in m_tile until a setter clears it. FillPolygon joins the
 * steps for a caller: it makes the platform brush, selects it with a null pen and draws. A symbol
 * that is not found gives a null brush from MakeSymbol and false from SetSymbol.
 */
#include "CWBrush.h"

#include "CBrushEx.h"
#include "CPenEx.h"

#include "platform/CString.h"

#include <cstdlib>
#include <utility>

namespace {

constexpr const char* kLithology = "Lithology";

/// A monochrome tile being drawn; coordinates wrap, so a mark may cross an
/// edge and the tiles still join seamlessly.
struct Tile {
    std::string name;
    int width = 16;
    int height = 16;
    // Row after row: pixel (x, y) is at y * width + x, so (3, 2) in a tile 16 wide is entry 35.
    std::vector<bool> bits;

    Tile(std::string n, int w, int h) : name(std::move(n)), width(w), height(h), bits(size_t(w) * size_t(h))
    {
    }

    void Set(int x, int y)
    {
        // C++ % keeps the sign, so the width is added and the remainder taken again: at width 16,
        // x = -1 becomes 15 and x = 17 becomes 1.
        x = ((x % width) + width) % width;
        y = ((y % height) + height) % height;
        bits[size_t(y) * size_t(width) + size_t(x)] = true;
    }
    void HLine(int x0, int x1, int y)
    {
        for (int x = x0; x <= x1; ++x)
            Set(x, y);
    }
    void VLine(int x, int y0, int y1)
    {
        for (int y = y0; y <= y1; ++y)
            Set(x, y);
    }
    /// Every other pixel, for the lighter outlines.
    void DottedHLine(int x0, int x1, int y)
    {
        for (int x = x0; x <= x1; x += 2)
            Set(x, y);
    }
    void DottedVLine(int x, int y0, int y1)
    {
        for (int y = y0; y <= y1; y += 2)
            Set(x, y);
    }
    // Bresenham's line for any direction, both ends included. dy is kept negative so that err
    // serves both axes, and one step may move x, y or both. Line(1, 7, 4, 1) starts with err = 3 -
    // 6 = -3 and sets (1, 7), (2, 6), (2, 5), (3, 4), (3, 3), (4, 2), (4, 1).
    void Line(int x0, int y0, int x1, int y1)
    {
        const int dx = std::abs(x1 - x0);
        const int dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1;
        const int sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            Set(x0, y0);
            // Tested before stepping, so a line whose ends coincide sets one pixel and stops.
            if (x0 == x1 && y0 == y1) break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }
    // Midpoint circle: walks one octant from (r, 0) to the diagonal and mirrors each point into
    // the other seven. A negative err keeps x, otherwise x moves in by one. For r = 3 the octant
    // is (3, 0), (3, 1), (2, 2).
    void Circle(int cx, int cy, int r)
    {
        int x = r;
        int y = 0;
        int err = 1 - r;
        while (x >= y) {
            const int pts[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
            for (const auto& p : pts)
                Set(cx + p[0], cy + p[1]);
            ++y;
            if (err < 0) {
                err += 2 * y + 1;
            } else {
                --x;
                err += 2 * (y - x) + 1;
            }
        }
    }
    void Fill() { bits.assign(bits.size(), true); }
    void Cross(int cx, int cy, int arm)
    {
        HLine(cx - arm, cx + arm, cy);
        VLine(cx, cy - arm, cy + arm);
    }
};

// The tiles follow the customary look of lithology columns: dots for sand,
// dashes for shale, bricks for the carbonates, crosses for salt.
std::vector<Tile> MakeLithology()
{
    std::vector<Tile> set;

    Tile sand("Sandstone", 16, 16);
    for (const auto& p : {std::pair{1, 1}, {9, 2}, {5, 5}, {13, 6}, {2, 9}, {10, 10}, {6, 13}, {14, 14}})
        sand.Set(p.first, p.second);
    set.push_back(sand);

    Tile shale("Shale", 16, 16);
    shale.HLine(0, 5, 3);
    shale.HLine(8, 13, 3);
    shale.HLine(4, 9, 11);
    // Runs past the right edge: x = 16 and 17 wrap to 0 and 1, so the dash continues into the next
    // tile.
    shale.HLine(12, 17, 11);
    set.push_back(shale);

    Tile silt("Siltstone", 16, 16);
    silt.HLine(1, 5, 3);
    silt.Set(9, 3);
    silt.Set(13, 3);
    silt.HLine(9, 13, 11);
    silt.Set(1, 11);
    silt.Set(5, 11);
    set.push_back(silt);

    Tile lime("Limestone", 16, 16);
    lime.HLine(0, 15, 0);
    lime.HLine(0, 15, 8);
    // The joints stand at x = 0 in the upper course and x = 8 in the lower, which staggers the
    // bricks by half their length.
    lime.VLine(0, 1, 7);
    lime.VLine(8, 9, 15);
    set.push_back(lime);

    // bricks whose joints lean: the rhombs of dolomite
    Tile dolo("Dolomite", 16, 16);
    dolo.HLine(0, 15, 0);
    dolo.HLine(0, 15, 8);
    dolo.Line(1, 7, 4, 1);
    dolo.Line(9, 15, 12, 9);
    set.push_back(dolo);

    // limestone bricks over a row of shale dashes
    Tile marl("Marl", 16, 16);
    marl.HLine(0, 15, 0);
    marl.VLine(0, 1, 6);
    marl.VLine(8, 1, 6);
    marl.HLine(0, 15, 7);
    marl.HLine(2, 6, 12);
    marl.HLine(10, 14, 12);
    set.push_back(marl);

    Tile coal("Coal", 16, 16);
    // Every bit is foreground, so the background colour of a coal brush never shows.
    coal.Fill();
    set.push_back(coal);

    Tile anhy("Anhydrite", 16, 16);
    anhy.HLine(0, 15, 0);
    anhy.HLine(0, 15, 8);
    // The diagonals that end at 16 wrap to column or row 0, where they meet those of the
    // neighbouring tile.
    anhy.Line(0, 8, 8, 0);
    anhy.Line(8, 8, 16, 0);
    anhy.Line(0, 16, 8, 8);
    anhy.Line(8, 16, 16, 8);
    set.push_back(anhy);

    Tile salt("Salt", 16, 16);
    salt.Cross(4, 4, 2);
    salt.Cross(12, 12, 2);
    set.push_back(salt);

    Tile cong("Conglomerate", 32, 32);
    cong.Circle(7, 7, 5);
    cong.Circle(22, 10, 4);
    cong.Circle(12, 22, 4);
    cong.Circle(26, 26, 3);
    cong.Set(17, 3);
    cong.Set(3, 17);
    cong.Set(29, 18);
    cong.Set(20, 29);
    set.push_back(cong);

    // the bricks of limestone, drawn lightly
    Tile chalk("Chalk", 16, 16);
    chalk.DottedHLine(0, 15, 0);
    chalk.DottedHLine(0, 15, 8);
    chalk.DottedVLine(0, 2, 6);
    chalk.DottedVLine(8, 10, 14);
    set.push_back(chalk);

    Tile igne("Igneous", 16, 16);
    igne.Line(1, 2, 3, 5);
    igne.Line(3, 5, 5, 2);
    igne.Cross(12, 11, 2);
    igne.Line(9, 1, 10, 3);
    igne.Line(10, 3, 11, 1);
    igne.Cross(4, 12, 1);
    set.push_back(igne);

    return set;
}

const std::vector<Tile>* FindSet(const char* name)
{
    // Built on the first call and kept until the program ends, so the Tile pointers that FindTile
    // returns stay valid.
    static const std::vector<Tile> lithology = MakeLithology();
    if (name && EqualNoCaseAscii(kLithology, name)) return &lithology;
    return nullptr;
}

const Tile* FindTile(const char* set, const char* symbol)
{
    const std::vector<Tile>* tiles = FindSet(set);
    if (!tiles || !symbol) return nullptr;
    for (const Tile& t : *tiles)
        if (EqualNoCaseAscii(t.name, symbol)) return &t;
    return nullptr;
}

bool ValidTile(int width, int height, const std::vector<bool>& bits)
{
    return width > 0 && height > 0 && width <= CWBrush::kMaxTile && height <= CWBrush::kMaxTile &&
           bits.size() == size_t(width) * size_t(height);
}

} // namespace

CWBrush::CWBrush() = default;

CWBrush CWBrush::MakeSolid(COLORREF color)
{
    CWBrush b;
    b.m_fore = color;
    return b;
}

CWBrush CWBrush::MakeHatch(int hatch, COLORREF fore, COLORREF back, bool opaque)
{
    CWBrush b;
    // Only the style is set on this path, so the null brush keeps the default white colours and
    // not those passed in.
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) {
        b.m_style = Style::Null;
        return b;
    }
    b.m_style = Style::Hatch;
    b.m_hatch = hatch;
    b.m_fore = fore;
    b.m_back = back;
    b.m_opaque = opaque;
    return b;
}

CWBrush CWBrush::MakePattern(int width, int height, const std::vector<bool>& bits, COLORREF fore,
                             COLORREF back)
{
    CWBrush b;
    if (!b.SetTile(width, height, bits)) {
        b.m_style = Style::Null;
        return b;
    }
    b.m_style = Style::Pattern;
    b.m_fore = fore;
    b.m_back = back;
    return b;
}

CWBrush CWBrush::MakeSymbol(const char* set, const char* symbol, COLORREF fore, COLORREF back)
{
    CWBrush b;
    const Tile* tile = FindTile(set, symbol);
    if (!tile) {
        b.m_style = Style::Null;
        return b;
    }
    b.m_style = Style::Symbol;
    // The set's own spelling is stored, not the caller's, so brushes made from "sandstone" and
    // "Sandstone" compare equal.
    b.m_set = kLithology;
    b.m_symbol = tile->name;
    b.m_width = tile->width;
    b.m_height = tile->height;
    b.m_bits = tile->bits;
    b.m_fore = fore;
    b.m_back = back;
    return b;
}

bool CWBrush::SetTile(int width, int height, const std::vector<bool>& bits)
{
    if (!ValidTile(width, height, bits)) return false;
    m_width = width;
    m_height = height;
    m_bits = bits;
    // The cached pixels belong to the old bits; if they stayed, CreateBrush would go on painting
    // the old tile.
    m_tile = CBitmap();
    return true;
}

bool CWBrush::SetSymbol(const char* set, const char* symbol)
{
    // The names are stored before the lookup, so an unknown symbol keeps its names together with
    // whatever tile the brush already had. The archive readers rely on this.
    m_set = set ? set : "";
    m_symbol = symbol ? symbol : "";
    m_tile = CBitmap();
    const Tile* tile = FindTile(set, symbol);
    if (!tile) return false;
    m_width = tile->width;
    m_height = tile->height;
    m_bits = tile->bits;
    return true;
}

bool CWBrush::CreateBrush(CBrush& out) const
{
    switch (m_style) {
    case Style::Solid:
        return out.CreateSolidBrush(m_fore) != FALSE;
    case Style::Hatch:
        // the hatch's background is the DC's: FillPolygon sets it from m_back
        return out.CreateHatchBrush(m_hatch, m_fore) != FALSE;
    case Style::Pattern:
    case Style::Symbol: {
        // The setters do not tie style to tile: SetStyle(Pattern) on a default brush leaves a 0 x
        // 0 tile, which is refused here.
        if (!ValidTile(m_width, m_height, m_bits)) return false;
        if (!m_tile.IsCreated()) {
            // the colours go into the pixels, so the brush needs no DC colours
            std::vector<COLORREF> pixels(m_bits.size());
            for (size_t i = 0; i < pixels.size(); ++i)
                pixels[i] = m_bits[i] ? m_fore : m_back;
            if (!m_tile.CreateFromPixels(m_width, m_height, std::move(pixels))) return false;
        }
        return out.CreatePatternBrush(&m_tile) != FALSE;
    }
    case Style::Null:
        break;
    }
    return false;
}

void CWBrush::FillPolygon(CDC* pDC, const CWBrush* brush, const POINT* pts, int n)
{
    if (!pDC || !brush || !pts || n < 2) return;
    // Declared before the objects that use it, so it is destroyed after them.
    CBrush platform;
    if (!brush->CreateBrush(platform)) return;
    CBrushEx selected(pDC, platform);
    // Colour 0 is not CLR_NOPEN, so the null pen really is selected and the polygon gets no
    // outline; the previous pen returns on leaving.
    CPenEx pen(pDC, 0, 0, PS_NULL);
    if (brush->m_style != Style::Hatch) {
        pDC->Polygon(pts, n);
        return;
    }
    // Only a hatch depends on the DC's background: opaque paints the gaps between the lines with
    // m_back, transparent leaves what is there. Both settings are put back after drawing.
    const int mode = pDC->SetBkMode(brush->m_opaque ? OPAQUE : TRANSPARENT);
    const COLORREF back = pDC->SetBkColor(brush->m_back);
    pDC->Polygon(pts, n);
    pDC->SetBkColor(back);
    pDC->SetBkMode(mode);
}

bool CWBrush::LoadCustomizeSymbols(const char* set)
{
    // Nothing is read from outside; the first call with a known name builds the tiles.
    return FindSet(set) != nullptr;
}

std::vector<std::string> CWBrush::SymbolNames(const char* set)
{
    std::vector<std::string> names;
    if (const std::vector<Tile>* tiles = FindSet(set))
        for (const Tile& t : *tiles)
            names.push_back(t.name);
    return names;
}

bool CWBrush::operator==(const CWBrush& o) const
{
    // Fields count even when the style does not paint them: two solid brushes that differ only in
    // back colour are unequal.
    return m_style == o.m_style && m_fore == o.m_fore && m_back == o.m_back && m_hatch == o.m_hatch &&
           m_opaque == o.m_opaque && m_width == o.m_width && m_height == o.m_height && m_bits == o.m_bits &&
           m_set == o.m_set && m_symbol == o.m_symbol;
}
