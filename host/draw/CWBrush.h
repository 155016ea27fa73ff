#pragma once
/// @file CWBrush.h

#include "platform/CDC.h"
#include "platform/WinTypes.h"

#include <string>
#include <vector>

/// A fill style: solid, hatched, a bitmap pattern with foreground and
/// background colours, a symbol from a named set (lithology tiles), or none.
class CWBrush {
public:
    enum class Style : int { Null = 0, Solid = 1, Hatch = 2, Pattern = 3, Symbol = 4 };

    /// The host's default brush: a solid white fill.
    CWBrush();
    CWBrush(const CWBrush&) = default;
    CWBrush& operator=(const CWBrush&) = default;

    static CWBrush MakeSolid(COLORREF color);
    static CWBrush MakeHatch(int hatch, COLORREF fore, COLORREF back, bool opaque = true);
    /// A monochrome tile: rows of bits, bit set = foreground.
    static CWBrush MakePattern(int width, int height, const std::vector<bool>& bits, COLORREF fore,
                               COLORREF back);
    /// A tile from a loaded symbol set ("Lithology"); unknown names give a null brush.
    static CWBrush MakeSymbol(const char* set, const char* symbol, COLORREF fore, COLORREF back);

    Style GetStyle() const { return m_style; }
    COLORREF GetForeColor() const { return m_fore; }
    COLORREF GetBackColor() const { return m_back; }
    int GetHatch() const { return m_hatch; }
    const std::string& GetSymbolSet() const { return m_set; }
    const std::string& GetSymbolName() const { return m_symbol; }
    int GetTileWidth() const { return m_width; }
    int GetTileHeight() const { return m_height; }
    const std::vector<bool>& GetBits() const { return m_bits; }
    bool IsOpaque() const { return m_opaque; }

    // Plain setters, for readers of the stored forms. None of them changes
    // the style, so a brush is read back field by field.
    void SetStyle(Style style)
    {
        m_style = style;
        m_tile = CBitmap();
    }
    void SetForeColor(COLORREF color)
    {
        m_fore = color;
        m_tile = CBitmap();
    }
    void SetBackColor(COLORREF color)
    {
        m_back = color;
        m_tile = CBitmap();
    }
    void SetHatch(int hatch) { m_hatch = hatch; }
    void SetOpaque(bool opaque) { m_opaque = opaque; }
    /// The tile of a pattern or symbol; false, and nothing changed, unless
    /// bits holds width x height entries of a tile at most kMaxTile square.
    bool SetTile(int width, int height, const std::vector<bool>& bits);
    /// Names the symbol; when the set holds it, its tile is taken too (true).
    bool SetSymbol(const char* set, const char* symbol);

    static constexpr int kMaxTile = 256;

    /// Makes the platform brush that paints this style; false for a null style.
    bool CreateBrush(CBrush& out) const;

    /// Fills a polygon with the brush, with no outline, on any DC.
    static void FillPolygon(CDC* pDC, const CWBrush* brush, const POINT* pts, int n);

    /// Loads a named symbol set; "Lithology" is built in. True when the set is available.
    static bool LoadCustomizeSymbols(const char* set);
    /// The symbol names of a loaded set, in order.
    static std::vector<std::string> SymbolNames(const char* set);

    bool operator==(const CWBrush& o) const;
    bool operator!=(const CWBrush& o) const { return !(*this == o); }

private:
    Style m_style = Style::Solid;
    COLORREF m_fore = 0xFFFFFF;
    COLORREF m_back = 0xFFFFFF;
    int m_hatch = 0;
    bool m_opaque = true;
    int m_width = 0;
    int m_height = 0;
    std::vector<bool> m_bits;
    std::string m_set;
    std::string m_symbol;
    /// The pixels CreateBrush last made for a pattern or symbol, kept so that
    /// every fill with this brush hands the DC the same pattern and the
    /// device's pattern cache finds it. Any setter that changes the pixels
    /// clears it; equality ignores it.
    mutable CBitmap m_tile;
};
