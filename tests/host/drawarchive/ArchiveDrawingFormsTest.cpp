// The stored forms of the pen record, the pattern brush and the colour map.
#include "host/archive/CMemFile.h"
#include "host/drawarchive/DrawingArchive.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Stores a value, reloads it from the bytes and returns the copy, handing out the bytes if asked.
// The check for nothing remaining catches a loader that reads fewer bytes than were stored, even
// when the value looks right. T needs a default constructor and both stream operators.
template <typename T> T BinaryRoundTrip(const T& value, std::vector<BYTE>* bytes = nullptr)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << value;
        // Closed before the bytes are taken, so that nothing is still held back in the archive's
        // buffer.
        ar.Close();
    }
    if (bytes) *bytes = file.GetData();
    CMemFile in(file.GetData().data(), file.GetData().size());
    CArchive ar(&in, CArchive::load);
    T back;
    ar >> back;
    EXPECT_EQ(ar.GetRemaining(), 0u);
    return back;
}

// Goes through text and not just through the archive in memory, so formatting and parsing are
// tested too. The content is wrapped in a node element, which callers open on the returned archive
// before they load from it.
CXmlArchive Reloaded(const std::function<void(CXmlArchive&)>& write)
{
    CXmlArchive out(CXmlArchive::store);
    out << "<node>";
    write(out);
    out << "</node>";
    CXmlArchive in(CXmlArchive::load);
    in.LoadText(out.SaveText());
    return in;
}

// A '1' gives true and any other character gives false; the string's length sets the number of
// bits.
std::vector<bool> Bits(const char* pattern)
{
    std::vector<bool> bits;
    for (const char* p = pattern; *p; ++p)
        bits.push_back(*p == '1');
    return bits;
}

struct BrushCase {
    const char* what;
    CWBrush brush;
};

std::vector<BrushCase> Brushes()
{
    CWBrush none;
    none.SetStyle(CWBrush::Style::Null);
    // Built as a pattern and then turned into a symbol whose set the host does not know. It must
    // survive storing and loading without the name being resolved.
    CWBrush unknownSymbol = CWBrush::MakePattern(2, 2, Bits("1001"), 1, 2);
    unknownSymbol.SetStyle(CWBrush::Style::Symbol);
    unknownSymbol.SetSymbol("Private set", "Reef");
    std::vector<BrushCase> cases = {
        {"the default brush", CWBrush()},
        {"a null brush", none},
        {"a solid brush", CWBrush::MakeSolid(0x00123456)},
        {"an opaque hatch", CWBrush::MakeHatch(HS_DIAGCROSS, 0x000000FF, 0x0000FF00, true)},
        {"a transparent hatch", CWBrush::MakeHatch(HS_BDIAGONAL, 0x000000FF, 0x0000FF00, false)},
        {"a pattern", CWBrush::MakePattern(5, 3, Bits("101100111000110"), 0x00AAAAAA, 0x00555555)},
        {"a symbol of a set the host lacks", unknownSymbol},
    };
    // The symbol case is added only when the host offers names for this set; with none, the other
    // cases still run.
    const auto names = CWBrush::SymbolNames("Lithology");
    if (!names.empty())
        cases.push_back({"a symbol", CWBrush::MakeSymbol("Lithology", names.front().c_str(), 1, 2)});
    return cases;
}

TEST(DrawingForms, APenIsItsEightBytes)
{
    std::vector<BYTE> bytes;
    const SPen back = BinaryRoundTrip(SPen{PS_DASHDOT, 0x0102, 0x00A0B0C0}, &bytes);
    // Style, width and colour follow one another, low byte first: 3 is PS_DASHDOT, width 0x0102
    // becomes 2, 1, and the colour fills the last four bytes.
    EXPECT_EQ(bytes, (std::vector<BYTE>{3, 0, 2, 1, 0xC0, 0xB0, 0xA0, 0}));
    EXPECT_EQ(back.style, PS_DASHDOT);
    EXPECT_EQ(back.width, 0x0102);
    EXPECT_EQ(back.color, 0x00A0B0C0u);

    // 65535 is the largest 16-bit width, and would come back negative if it were read as signed.
    CXmlArchive in = Reloaded([](CXmlArchive& ar) { StorePen(ar, "pen", SPen{PS_NULL, 65535, 0x00FFFFFF}); });
    CXmlArchive node(in, "node");
    SPen pen;
    EXPECT_TRUE(LoadPen(node, "pen", pen));
    EXPECT_EQ(pen.style, PS_NULL);
    EXPECT_EQ(pen.width, 65535);
    EXPECT_EQ(pen.color, 0x00FFFFFFu);
    EXPECT_FALSE(LoadPen(node, "other", pen));
}

TEST(DrawingForms, EveryKindOfBrushComesBackInBothForms)
{
    for (const BrushCase& c : Brushes()) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(BinaryRoundTrip(c.brush) == c.brush);
        CXmlArchive in = Reloaded([&](CXmlArchive& ar) { StoreBrush(ar, "brush", c.brush); });
        CXmlArchive node(in, "node");
        // Starts as a brush that matches none of the cases, so a LoadBrush that returned true
        // without filling it in would fail the comparison.
        CWBrush back = CWBrush::MakeSolid(0x00777777);
        EXPECT_TRUE(LoadBrush(node, "brush", back));
        EXPECT_TRUE(back == c.brush);
    }
}

// The nine bits run on without a break between rows: 101, 100, 011 become 10110001 and 1, giving
// 0xB1 and 0x80. Padding each row to a byte would give 0xA0, 0x80, 0x60 instead.
TEST(DrawingForms, ATilesBitsArePackedRowByRowFirstBitHighest)
{
    std::vector<BYTE> bytes;
    BinaryRoundTrip(CWBrush::MakePattern(3, 3, Bits("101100011"), 0, 0), &bytes);
    // style, colours, hatch, opaque, then width and height, then the bits
    ASSERT_GE(bytes.size(), 23u);
    // Width and height take two bytes each, low byte first, at offsets 17 and 19.
    EXPECT_EQ(bytes[17], 3);
    EXPECT_EQ(bytes[19], 3);
    EXPECT_EQ(bytes[21], 0xB1); // 1011 0001
    EXPECT_EQ(bytes[22], 0x80); // 1, padded
}

TEST(DrawingForms, AColourMapComesBackInBothForms)
{
    for (int preset = 0; preset < CColorMap::PresetCount; ++preset) {
        SCOPED_TRACE(preset);
        CColorMap map;
        map.InitPegs(preset);
        // Both limits are exact in binary, so the equality test after the trip through text does
        // not hang on rounding.
        map.SetMMX(-3.5, 12.25);
        EXPECT_TRUE(BinaryRoundTrip(map) == map);
        CXmlArchive in = Reloaded([&](CXmlArchive& ar) { StoreColorMap(ar, map); });
        CXmlArchive node(in, "node");
        CColorMap back;
        LoadColorMap(node, back);
        EXPECT_TRUE(back == map);
    }
}

TEST(DrawingForms, AHandWrittenColourMapMayNameAPreset)
{
    CColorMap sandShale;
    sandShale.InitPegs(CColorMap::SandShale);
    struct Case {
        const char* xml;
        std::function<bool(const CColorMap&)> holds;
    };
    // A preset may be given by identifier, by its spaced name or by number, and all three must
    // yield the same map. In the last case an explicit peg replaces the preset's pegs and is not
    // added to them, so exactly one remains.
    const Case cases[] = {
        {"<preset name=\"SandShale\" />", [&](const CColorMap& m) { return m == sandShale; }},
        {"<preset name=\"sand to shale\" />", [&](const CColorMap& m) { return m == sandShale; }},
        {"<preset name=\"4\" />", [&](const CColorMap& m) { return m == sandShale; }},
        {"<preset name=\"Grey\" /><peg pos=\"0.5\" color=\"0x000000FF\" />",
         [](const CColorMap& m) { return m.Pegs().size() == 1 && m.Pegs()[0].color == 0xFF; }},
    };
    for (const Case& c : cases) {
        CXmlArchive in(CXmlArchive::load);
        in.LoadText(std::string("<colormap>") + c.xml + "</colormap>");
        CXmlArchive map(in, "colormap");
        CColorMap back;
        LoadColorMap(map, back);
        EXPECT_TRUE(c.holds(back)) << c.xml;
    }
}

} // namespace
