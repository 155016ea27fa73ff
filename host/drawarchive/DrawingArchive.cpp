/*
 * Stores pens, brushes and colour maps in a binary and an XML form and reads them back. The binary
 * operators depend on field order and width alone, so each reader must extract exactly the types
 * its writer inserted, in the same sequence. The XML loaders look attributes up by name and start
 * from the caller's object, so what is absent keeps its current value. Both brush readers fill a
 * local brush and assign it last. Bad input goes to Fail, which the code relies on not to return.
 */
#include "DrawingArchive.h"

#include "platform/CString.h"

#include <array>
#include <limits>
#include <string>

namespace {

// Indexed by the numeric value of CWBrush::Style, so the order must follow that enum. The array's
// size is also the upper bound for style numbers read from binary.
constexpr std::array<const char*, 5> kStyleNames = {"null", "solid", "hatch", "pattern", "symbol"};

bool StyleFromNumber(long long n, CWBrush::Style& out)
{
    if (n < 0 || n >= static_cast<long long>(kStyleNames.size())) return false;
    out = static_cast<CWBrush::Style>(n);
    return true;
}

// Reverses the packing of the binary writer: bit 10 comes from byte 1, shifted right by 5. The
// caller must supply at least (count + 7) / 8 bytes, as nothing is checked here.
std::vector<bool> UnpackBits(const std::vector<BYTE>& packed, std::size_t count)
{
    std::vector<bool> bits(count);
    for (std::size_t i = 0; i < count; ++i)
        bits[i] = (packed[i / 8] >> (7 - i % 8)) & 1;
    return bits;
}

/// A 16-bit unsigned field read as an int, for the pen's WORDs.
bool LoadWord(CXmlArchive& ar, const char* name, WORD& out)
{
    // Read through an int so that the range check sees the real number: 70000 is refused instead
    // of wrapping to 4464.
    int v = out;
    if (!ar.LoadAttribute(CXmlVar(name, v))) return false;
    if (v < 0 || v > 0xFFFF)
        ar.Fail(CArchiveException::badSchema, std::string("the attribute \"") + name + "\" holds " +
                                                  std::to_string(v) + ", not a 16-bit unsigned number");
    out = static_cast<WORD>(v);
    return true;
}

} // namespace

// ---- binary ----

CArchive& operator<<(CArchive& ar, const SPen& pen)
{
    return ar << pen.style << pen.width << pen.color;
}

CArchive& operator>>(CArchive& ar, SPen& pen)
{
    return ar >> pen.style >> pen.width >> pen.color;
}

CArchive& operator<<(CArchive& ar, const CWBrush& brush)
{
    ar << static_cast<int>(brush.GetStyle()) << brush.GetForeColor() << brush.GetBackColor()
       << brush.GetHatch() << static_cast<BYTE>(brush.IsOpaque() ? 1 : 0)
       << static_cast<WORD>(brush.GetTileWidth()) << static_cast<WORD>(brush.GetTileHeight());
    const std::vector<bool>& bits = brush.GetBits();
    // The size rounds up, and bits run on across rows without padding: a 5 x 2 tile takes 2 bytes,
    // its last bit landing in byte 1 under mask 0x40. The reader derives the byte count from width
    // x height, so the bit count must agree with them or the strings that follow are misread.
    std::vector<BYTE> packed((bits.size() + 7) / 8, 0);
    for (std::size_t i = 0; i < bits.size(); ++i)
        if (bits[i]) packed[i / 8] |= static_cast<BYTE>(0x80u >> (i % 8));
    if (!packed.empty()) ar.Write(packed.data(), static_cast<UINT>(packed.size()));
    return ar << CString(brush.GetSymbolSet()) << CString(brush.GetSymbolName());
}

CArchive& operator>>(CArchive& ar, CWBrush& brush)
{
    int style = 0, hatch = 0;
    DWORD fore = 0, back = 0;
    BYTE opaque = 0;
    WORD width = 0, height = 0;
    ar >> style >> fore >> back >> hatch >> opaque >> width >> height;
    CWBrush::Style s{};
    if (!StyleFromNumber(style, s))
        ar.Fail(CArchiveException::badSchema, "a brush style " + std::to_string(style) + " is not known");
    // Widened before multiplying, because two WORDs promote to int and 65535 x 65535 would
    // overflow it.
    const std::size_t count = std::size_t(width) * height;
    // Both sides zero means no tile and is accepted; just one zero side is not.
    if ((width == 0) != (height == 0) || width > CWBrush::kMaxTile || height > CWBrush::kMaxTile)
        ar.Fail(CArchiveException::badSchema, "a brush tile of " + std::to_string(width) + " x " +
                                                  std::to_string(height) + " cannot be right");
    ar.CheckAvailable((count + 7) / 8, "a brush tile");
    std::vector<BYTE> packed((count + 7) / 8);
    if (!packed.empty()) ar.ReadExact(packed.data(), static_cast<UINT>(packed.size()));
    CString set, symbol;
    ar >> set >> symbol;

    // The caller's brush is replaced only after every field has been read, so a read that throws
    // leaves it as it was.
    CWBrush b;
    b.SetStyle(s);
    b.SetForeColor(fore);
    b.SetBackColor(back);
    b.SetHatch(hatch);
    b.SetOpaque(opaque != 0);
    // The result needs no check: the limits were tested above and UnpackBits returns exactly count
    // entries. This must come before SetSymbol, whose tile takes precedence.
    if (count > 0) b.SetTile(width, height, UnpackBits(packed, count));
    // a symbol from a set we hold takes the set's tile, one we lack keeps the stored one
    if (!set.IsEmpty() || !symbol.IsEmpty()) b.SetSymbol(set, symbol);
    brush = b;
    return ar;
}

CArchive& operator<<(CArchive& ar, const CColorMap& map)
{
    ar << map.GetMin() << map.GetMax() << static_cast<DWORD>(map.Pegs().size());
    for (const CColorMap::Peg& p : map.Pegs())
        ar << p.pos << p.color;
    return ar;
}

CArchive& operator>>(CArchive& ar, CColorMap& map)
{
    double lo = 0, hi = 0;
    DWORD count = 0;
    ar >> lo >> hi >> count;
    // A peg takes 8 bytes, a 4-byte position and a 4-byte colour. The product is 64-bit because a
    // count of 0x20000000 would wrap to 0 in 32 bits, and the check precedes the allocation that
    // count controls.
    ar.CheckAvailable(std::uint64_t{count} * 8, "a colour map");
    std::vector<CColorMap::Peg> pegs(count);
    for (CColorMap::Peg& p : pegs)
        ar >> p.pos >> p.color;
    map.SetMMX(lo, hi);
    map.SetPegs(std::move(pegs));
    return ar;
}

// ---- XML ----

void StorePen(CXmlArchive& ar, const char* tag, const SPen& pen)
{
    int style = pen.style, width = pen.width;
    DWORD color = pen.color;
    // The tag is left open here so that the attributes can follow; the last write closes it.
    ar << (std::string("<") + tag).c_str();
    ar.StoreAttributes({CXmlVar("style", style), CXmlVar("width", width), CXmlVar("color", color)});
    ar << " />\n";
}

bool LoadPen(CXmlArchive& ar, const char* tag, SPen& pen)
{
    CXmlArchive el(ar, tag);
    if (!el.IsValid()) return false;
    // The results are ignored because each attribute is optional.
    LoadWord(el, "style", pen.style);
    LoadWord(el, "width", pen.width);
    el.LoadAttribute(CXmlVar("color", pen.color));
    return true;
}

void StoreBrush(CXmlArchive& ar, const char* tag, const CWBrush& brush)
{
    // A style number outside the name table is stored as "null" rather than indexing past its end.
    const auto styleIndex = static_cast<std::size_t>(brush.GetStyle());
    CString style(styleIndex < kStyleNames.size() ? kStyleNames[styleIndex] : "null");
    DWORD fore = brush.GetForeColor(), back = brush.GetBackColor();
    int hatch = brush.GetHatch(), width = brush.GetTileWidth(), height = brush.GetTileHeight();
    bool opaque = brush.IsOpaque();
    std::string bitText;
    for (bool bit : brush.GetBits())
        bitText += bit ? '1' : '0';
    CString bits(bitText), set(brush.GetSymbolSet()), symbol(brush.GetSymbolName());
    ar << (std::string("<") + tag).c_str();
    ar.StoreAttributes({CXmlVar("style", style), CXmlVar("fore", fore), CXmlVar("back", back),
                        CXmlVar("hatch", hatch), CXmlVar("opaque", opaque), CXmlVar("width", width),
                        CXmlVar("height", height), CXmlVar("bits", bits), CXmlVar("set", set),
                        CXmlVar("symbol", symbol)});
    ar << " />\n";
}

bool LoadBrush(CXmlArchive& ar, const char* tag, CWBrush& brush)
{
    CXmlArchive el(ar, tag);
    if (!el.IsValid()) return false;
    // Begins as a copy of the caller's brush, unlike the binary reader, which begins with a
    // default one.
    CWBrush b = brush;
    CString style;
    if (el.LoadAttribute(CXmlVar("style", style))) {
        bool known = false;
        for (std::size_t i = 0; i < kStyleNames.size() && !known; ++i) {
            if (!EqualNoCaseAscii(style.c_str(), kStyleNames[i])) continue;
            b.SetStyle(static_cast<CWBrush::Style>(i));
            known = true;
        }
        if (!known)
            el.Fail(CArchiveException::badSchema, "the brush style \"" + style.str() +
                                                      "\" is not one of null, solid, hatch, pattern, symbol");
    }
    DWORD fore = b.GetForeColor(), back = b.GetBackColor();
    int hatch = b.GetHatch(), width = b.GetTileWidth(), height = b.GetTileHeight();
    bool opaque = b.IsOpaque();
    if (el.LoadAttribute(CXmlVar("fore", fore))) b.SetForeColor(fore);
    if (el.LoadAttribute(CXmlVar("back", back))) b.SetBackColor(back);
    if (el.LoadAttribute(CXmlVar("hatch", hatch))) b.SetHatch(hatch);
    if (el.LoadAttribute(CXmlVar("opaque", opaque))) b.SetOpaque(opaque);
    // These only reach the brush through SetTile below, so a size without bits changes nothing.
    // Bits without a size are measured against the current tile's size.
    el.LoadAttributes({CXmlVar("width", width), CXmlVar("height", height)});
    CString bits;
    if (el.LoadAttribute(CXmlVar("bits", bits)) && !bits.IsEmpty()) {
        std::vector<bool> tile;
        for (char c : bits.str()) {
            if (c != '0' && c != '1')
                el.Fail(CArchiveException::badSchema, "the brush bits hold something other than 0 and 1");
            tile.push_back(c == '1');
        }
        // The text's length has not been checked before this: an 8 x 8 tile needs exactly 64
        // characters.
        if (!b.SetTile(width, height, tile))
            el.Fail(CArchiveException::badSchema, "the brush bits do not make a tile of " +
                                                      std::to_string(width) + " x " + std::to_string(height));
    }
    CString set, symbol;
    // Both attributes are loaded before the test, so that short-circuiting cannot skip the symbol.
    // Two empty strings, as StoreBrush writes for a brush without a symbol, leave the symbol
    // alone.
    const bool hasSet = el.LoadAttribute(CXmlVar("set", set));
    const bool hasSymbol = el.LoadAttribute(CXmlVar("symbol", symbol));
    if ((hasSet || hasSymbol) && !(set.IsEmpty() && symbol.IsEmpty())) b.SetSymbol(set, symbol);
    brush = b;
    return true;
}

void StoreColorMap(CXmlArchive& ar, const CColorMap& map)
{
    double lo = map.GetMin(), hi = map.GetMax();
    ar << "<range";
    ar.StoreAttributes({CXmlVar("min", lo), CXmlVar("max", hi)});
    ar << " />\n";
    for (CColorMap::Peg p : map.Pegs()) {
        ar << "<peg";
        ar.StoreAttributes({CXmlVar("pos", p.pos), CXmlVar("color", p.color)});
        ar << " />\n";
    }
}

void LoadColorMap(CXmlArchive& ar, CColorMap& map)
{
    CXmlArchive range(ar, "range");
    double lo = map.GetMin(), hi = map.GetMax();
    range.LoadAttributes({CXmlVar("min", lo), CXmlVar("max", hi)});
    map.SetMMX(lo, hi);

    // Applied before the pegs are read, so that explicit pegs override the preset.
    CXmlArchive preset(ar, "preset");
    CString name;
    if (preset.LoadAttribute(CXmlVar("name", name))) {
        const int found = CColorMap::PresetFromName(name);
        if (found < 0)
            preset.Fail(CArchiveException::badSchema,
                        "no colour map preset is called \"" + name.str() + "\"");
        map.InitPegs(found);
    }

    std::vector<CColorMap::Peg> pegs;
    while (true) {
        // Each call is expected to hand out the next peg element; an invalid one ends the loop.
        CXmlArchive el = ar.TakeChild("peg");
        if (!el.IsValid()) break;
        // A fresh peg each time, so a missing attribute means position 0 or black, not the
        // previous peg's value.
        CColorMap::Peg p;
        el.LoadAttributes({CXmlVar("pos", p.pos), CXmlVar("color", p.color)});
        pegs.push_back(p);
    }
    // Without pegs the preset or the existing ramp stays; passing the empty list on would reduce
    // the map to a single black peg.
    if (!pegs.empty()) map.SetPegs(std::move(pegs));
}
