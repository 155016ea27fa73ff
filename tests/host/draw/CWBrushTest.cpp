// The pattern brush: its kinds and the platform brush each makes, the
// lithology tiles, filling a polygon on any DC, and copies.
#include "host/draw/CWBrush.h"

#include "platform/RecordingBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace {

std::vector<bool> Checker(int w, int h)
{
    std::vector<bool> bits;
    // Row by row from the top, so bit (x, y) sits at y * w + x, the order the tiles use. A 4 by 2
    // board starts 1, 0, 1, 0 and its second row 0, 1, 0, 1.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bits.push_back((x + y) % 2 == 0);
    return bits;
}

TEST(WBrush, TheDefaultIsASolidWhiteFill)
{
    const CWBrush b;
    EXPECT_EQ(b.GetStyle(), CWBrush::Style::Solid);
    CBrush platform;
    ASSERT_TRUE(b.CreateBrush(platform));
    EXPECT_EQ(platform.GetLogBrush().lbStyle, static_cast<UINT>(BS_SOLID));
    EXPECT_EQ(platform.GetLogBrush().lbColor, RGB(255, 255, 255));
    EXPECT_EQ(b, CWBrush::MakeSolid(RGB(255, 255, 255)));
}

TEST(WBrush, EachKindMakesItsPlatformBrush)
{
    CBrush solid;
    ASSERT_TRUE(CWBrush::MakeSolid(RGB(1, 2, 3)).CreateBrush(solid));
    EXPECT_EQ(solid.GetLogBrush().lbStyle, static_cast<UINT>(BS_SOLID));
    EXPECT_EQ(solid.GetLogBrush().lbColor, RGB(1, 2, 3));

    CBrush hatch;
    ASSERT_TRUE(CWBrush::MakeHatch(HS_BDIAGONAL, RGB(9, 8, 7), RGB(1, 1, 1)).CreateBrush(hatch));
    EXPECT_EQ(hatch.GetLogBrush().lbStyle, static_cast<UINT>(BS_HATCHED));
    EXPECT_EQ(hatch.GetLogBrush().lbHatch, HS_BDIAGONAL);
    // The platform brush carries the foreground only. A hatch's background is a matter for the DC,
    // which is why FillPolygon sets it there.
    EXPECT_EQ(hatch.GetLogBrush().lbColor, RGB(9, 8, 7));

    // the tile's set bits take the foreground, its clear bits the background
    CBrush pattern;
    const COLORREF fore = RGB(0, 0, 128);
    const COLORREF back = RGB(255, 255, 200);
    // Unequal sides reveal a swap of width and height. The bits read as rows 1 0 0 and 0 1 1,
    // hence fore, back, back and then back, fore, fore.
    ASSERT_TRUE(
        CWBrush::MakePattern(3, 2, {true, false, false, false, true, true}, fore, back).CreateBrush(pattern));
    EXPECT_EQ(pattern.GetLogBrush().lbStyle, static_cast<UINT>(BS_PATTERN));
    ASSERT_TRUE(pattern.Pattern());
    EXPECT_EQ(pattern.Pattern()->width, 3);
    EXPECT_EQ(pattern.Pattern()->height, 2);
    EXPECT_EQ(pattern.Pattern()->pixels, (std::vector<COLORREF>{fore, back, back, back, fore, fore}));

    CBrush coal;
    // The lower-case name still finds "Coal", whose tile has its bits all set, so the 256 pixels
    // are foreground.
    ASSERT_TRUE(CWBrush::MakeSymbol("Lithology", "coal", fore, back).CreateBrush(coal));
    ASSERT_TRUE(coal.Pattern());
    EXPECT_EQ(coal.Pattern()->pixels, std::vector<COLORREF>(16 * 16, fore));

    CBrush none;
    CWBrush null;
    null.SetStyle(CWBrush::Style::Null);
    // A false return leaves the platform brush uncreated, so a caller has to test the result
    // before selecting it.
    EXPECT_FALSE(null.CreateBrush(none));
    EXPECT_FALSE(none.IsCreated());
}

TEST(WBrush, WhatCannotBeMadeIsANullBrush)
{
    // HS_DIAGCROSS is the highest of the hatch constants, so one more and -1 lie just outside
    // either end.
    EXPECT_EQ(CWBrush::MakeHatch(HS_DIAGCROSS + 1, 0, 0).GetStyle(), CWBrush::Style::Null);
    EXPECT_EQ(CWBrush::MakeHatch(-1, 0, 0).GetStyle(), CWBrush::Style::Null);
    // Three bits cannot fill 2 by 2. In the 300 by 1 row below the count does match, so there it
    // is the size itself that is refused.
    EXPECT_EQ(CWBrush::MakePattern(2, 2, {true, false, true}, 0, 0).GetStyle(), CWBrush::Style::Null);
    EXPECT_EQ(CWBrush::MakePattern(0, 0, {}, 0, 0).GetStyle(), CWBrush::Style::Null);
    EXPECT_EQ(CWBrush::MakePattern(300, 1, std::vector<bool>(300), 0, 0).GetStyle(), CWBrush::Style::Null);
    EXPECT_EQ(CWBrush::MakeSymbol("Lithology", "granite wash", 0, 0).GetStyle(), CWBrush::Style::Null);
    EXPECT_EQ(CWBrush::MakeSymbol("Fossils", "coal", 0, 0).GetStyle(), CWBrush::Style::Null);
    EXPECT_EQ(CWBrush::MakeSymbol(nullptr, nullptr, 0, 0).GetStyle(), CWBrush::Style::Null);

    // Built through setters, a brush can have the hatch style without a usable hatch. CreateBrush
    // is then the place where it is turned down.
    CWBrush bad;
    bad.SetStyle(CWBrush::Style::Hatch);
    bad.SetHatch(42);
    CBrush platform;
    EXPECT_FALSE(bad.CreateBrush(platform));
}

// ---- lithology ----

TEST(Lithology, TheSetHoldsTheCommonRocksAsMonochromeTiles)
{
    EXPECT_TRUE(CWBrush::LoadCustomizeSymbols("Lithology"));
    EXPECT_FALSE(CWBrush::LoadCustomizeSymbols("Fossils"));
    EXPECT_FALSE(CWBrush::LoadCustomizeSymbols(nullptr));
    EXPECT_TRUE(CWBrush::SymbolNames("Fossils").empty());

    const std::vector<std::string> names = CWBrush::SymbolNames("Lithology");
    for (const char* rock : {"Sandstone", "Shale", "Siltstone", "Limestone", "Dolomite", "Marl", "Coal",
                             "Anhydrite", "Salt", "Conglomerate", "Chalk", "Igneous"})
        EXPECT_NE(std::find(names.begin(), names.end(), rock), names.end()) << rock;

    // A set keeps equal tiles once, so two rocks with the same drawing would make it smaller than
    // the list of names.
    std::set<std::vector<bool>> distinct;
    for (const std::string& name : names) {
        // The set name is given in lower case, yet GetSymbolSet must return the proper spelling,
        // "Lithology".
        const CWBrush b = CWBrush::MakeSymbol("lithology", name.c_str(), 0, RGB(255, 255, 255));
        ASSERT_EQ(b.GetStyle(), CWBrush::Style::Symbol) << name;
        EXPECT_EQ(b.GetSymbolSet(), "Lithology");
        EXPECT_EQ(b.GetSymbolName(), name);
        const int w = b.GetTileWidth();
        EXPECT_TRUE((w == 16 || w == 32) && b.GetTileHeight() == w) << name;
        const auto set = std::count(b.GetBits().begin(), b.GetBits().end(), true);
        if (name == "Coal") {
            EXPECT_EQ(set, w * w);
        } else {
            // For a 16 by 16 tile this means fewer than 128 set bits, for 32 by 32 fewer than 512.
            // Coal is excepted because it is solid.
            EXPECT_TRUE(set > 0 && set < w * w / 2) << name << " is mostly background";
        }
        distinct.insert(b.GetBits());
    }
    EXPECT_EQ(distinct.size(), names.size()) << "every rock has its own tile";
}

/// Bit (x, y) of a symbol's tile.
bool Bit(const CWBrush& b, int x, int y)
{
    // Tiles are stored row by row. x and y must lie inside the tile, since the index is not
    // checked here: x equal to the width would read the start of the next row.
    return b.GetBits()[static_cast<size_t>(y * b.GetTileWidth() + x)];
}

TEST(Lithology, SandIsDotsShaleDashesAndLimestoneBricks)
{
    const CWBrush sand = CWBrush::MakeSymbol("Lithology", "Sandstone", 0, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (Bit(sand, x, y)) {
                // a dot stands alone, also across the tile's edges
                EXPECT_FALSE(Bit(sand, (x + 1) % 16, y));
                // The modulo wraps from 15 to 0 because tiles repeat side by side. Looking right
                // and down is enough, as the left and upper neighbours are checked when the loop
                // visits them. Diagonal neighbours are not tested.
                EXPECT_FALSE(Bit(sand, x, (y + 1) % 16));
            }

    const CWBrush shale = CWBrush::MakeSymbol("Lithology", "Shale", 0, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (Bit(shale, x, y)) {
                EXPECT_FALSE(Bit(shale, x, (y + 1) % 16)) << "dashes are one row thin";
            }

    // courses of brick: full rows, with the joints of one course between those of the next
    const CWBrush lime = CWBrush::MakeSymbol("Lithology", "Limestone", 0, 0);
    int fullRows = 0;
    for (int y = 0; y < 16; ++y) {
        bool full = true;
        for (int x = 0; x < 16; ++x)
            full = full && Bit(lime, x, y);
        // A bool adds as 0 or 1, so this counts the rows that are set from edge to edge.
        fullRows += full;
    }
    EXPECT_EQ(fullRows, 2);
    // Row 4 has its joint at column 0 and row 12 at column 8, so the joints of the two courses are
    // half a tile apart.
    EXPECT_TRUE(Bit(lime, 0, 4) && !Bit(lime, 8, 4));
    EXPECT_TRUE(Bit(lime, 8, 12) && !Bit(lime, 0, 12));

    // dolomite's joints lean, so no joint is a vertical run
    const CWBrush dolo = CWBrush::MakeSymbol("Lithology", "Dolomite", 0, 0);
    // Three set pixels above one another in rows 3 to 5 would be an upright joint, as limestone
    // has.
    for (int x = 0; x < 16; ++x)
        EXPECT_FALSE(Bit(dolo, x, 3) && Bit(dolo, x, 4) && Bit(dolo, x, 5)) << x;
}

// ---- filling ----

class WBrushFill : public ::testing::Test {
protected:
    // Shared with the DC, so a test can read back what the DC drew. It must stay declared before
    // dc, because members are initialised in order of declaration and dc is built from it.
    std::shared_ptr<RecordingBackend> rec = std::make_shared<RecordingBackend>();
    CDC dc{rec};
    // A closed triangle: the first corner is repeated, which makes the count 4.
    const POINT tri[4] = {{10, 10}, {50, 10}, {30, 40}, {10, 10}};
};

TEST_F(WBrushFill, FillsThePolygonWithNoOutlineAndPutsTheDCBack)
{
    // Kept to compare by address afterwards: FillPolygon selects its own pen and brush and has to
    // put these same objects back.
    CPen* pen = dc.GetCurrentPen();
    CBrush* brush = dc.GetCurrentBrush();
    const CWBrush sand = CWBrush::MakeSymbol("Lithology", "Sandstone", RGB(120, 80, 0), RGB(255, 255, 160));
    CWBrush::FillPolygon(&dc, &sand, tri, 4);
    const auto drawn = rec->Primitives();
    // An ASSERT, since drawn[0] below must exist.
    ASSERT_EQ(drawn.size(), 1u) << rec->Listing();
    const DCRecord& r = drawn[0];
    EXPECT_EQ(r.kind, DCRecord::Kind::Polygon);
    ASSERT_EQ(r.points.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(r.points[i].x, tri[i].x);
        EXPECT_EQ(r.points[i].y, tri[i].y);
    }
    // Polygon strokes its outline with the current pen, so filling alone needs a null pen.
    EXPECT_TRUE(r.pen.IsNull());
    EXPECT_EQ(r.brush.style, BS_PATTERN);
    ASSERT_TRUE(r.brush.pattern);
    EXPECT_EQ(r.brush.pattern->width, 16);
    EXPECT_EQ(dc.GetCurrentPen(), pen);
    EXPECT_EQ(dc.GetCurrentBrush(), brush);
}

TEST_F(WBrushFill, AHatchPaintsItsBackgroundOnlyWhenOpaqueAndTheDCKeepsItsOwn)
{
    // Both settings differ from what the hatch asks for in the opaque case, so a DC that was not
    // put back would show.
    dc.SetBkMode(TRANSPARENT);
    dc.SetBkColor(RGB(1, 1, 1));
    struct Case {
        bool opaque;
        int mode;
    };
    for (const Case c : {Case{true, OPAQUE}, Case{false, TRANSPARENT}}) {
        // Drop the previous turn's record, so that the count of one and drawn[0] belong to this
        // case.
        rec->Clear();
        const CWBrush hatch = CWBrush::MakeHatch(HS_FDIAGONAL, RGB(0, 128, 0), RGB(240, 240, 240), c.opaque);
        CWBrush::FillPolygon(&dc, &hatch, tri, 4);
        const auto drawn = rec->Primitives();
        ASSERT_EQ(drawn.size(), 1u) << rec->Listing();
        EXPECT_EQ(drawn[0].brush.style, BS_HATCHED);
        EXPECT_EQ(drawn[0].brush.color, RGB(0, 128, 0));
        EXPECT_EQ(drawn[0].attrs.bkMode, c.mode);
        // The background colour reaches the DC in both cases. The mode decides whether the gaps
        // between the hatch lines are painted with it.
        EXPECT_EQ(drawn[0].attrs.bkColor, RGB(240, 240, 240));
        EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
        EXPECT_EQ(dc.GetBkColor(), RGB(1, 1, 1));
    }
}

TEST_F(WBrushFill, NothingIsDrawnForANullBrushOrTooFewPoints)
{
    CWBrush null;
    null.SetStyle(CWBrush::Style::Null);
    const CWBrush solid = CWBrush::MakeSolid(RGB(5, 5, 5));
    CWBrush::FillPolygon(&dc, &null, tri, 4);
    CWBrush::FillPolygon(&dc, nullptr, tri, 4);
    // One point encloses nothing. The calls around it pass a null brush style, brush, point array
    // and DC in turn, and each must return without drawing.
    CWBrush::FillPolygon(&dc, &solid, tri, 1);
    CWBrush::FillPolygon(&dc, &solid, nullptr, 4);
    CWBrush::FillPolygon(nullptr, &solid, tri, 4);
    EXPECT_TRUE(rec->Primitives().empty()) << rec->Listing();
}

// ---- values ----

TEST(WBrush, CopiesAreEqualAndEveryFieldCounts)
{
    const CWBrush a = CWBrush::MakePattern(4, 2, Checker(4, 2), RGB(1, 2, 3), RGB(4, 5, 6));
    CWBrush b(a);
    EXPECT_EQ(a, b);
    CWBrush c;
    c = a;
    EXPECT_EQ(a, c);

    // Each change works on a new copy of a, so an inequality can come only from that one change.
    auto differs = [&](auto change) {
        CWBrush d = a;
        change(d);
        return d != a;
    };
    EXPECT_TRUE(differs([](CWBrush& d) { d.SetForeColor(0); }));
    EXPECT_TRUE(differs([](CWBrush& d) { d.SetBackColor(0); }));
    EXPECT_TRUE(differs([](CWBrush& d) { d.SetStyle(CWBrush::Style::Symbol); }));
    // The hatch counts although a pattern brush does not draw with it: equality goes by the stored
    // fields and not by the look.
    EXPECT_TRUE(differs([](CWBrush& d) { d.SetHatch(2); }));
    EXPECT_TRUE(differs([](CWBrush& d) { d.SetOpaque(false); }));
    // Still eight bits, but 2 by 4 instead of 4 by 2. The next line keeps the size and changes the
    // bits alone.
    EXPECT_TRUE(differs([](CWBrush& d) { d.SetTile(2, 4, Checker(2, 4)); }));
    EXPECT_TRUE(differs([](CWBrush& d) { d.SetTile(4, 2, std::vector<bool>(8, true)); }));
    EXPECT_TRUE(differs([](CWBrush& d) { d.SetSymbol("Lithology", "Shale"); }));
}

// A reader of a stored brush sets it field by field, by name for a symbol.
TEST(WBrush, ASymbolReadBackByNameDrawsItsTile)
{
    CWBrush read;
    read.SetStyle(CWBrush::Style::Symbol);
    read.SetForeColor(RGB(0, 0, 0));
    read.SetBackColor(RGB(255, 255, 255));
    // Setting the name also fetches the tile. Otherwise the brush could not equal the one from
    // MakeSymbol.
    EXPECT_TRUE(read.SetSymbol("Lithology", "Limestone"));
    EXPECT_EQ(read, CWBrush::MakeSymbol("Lithology", "Limestone", RGB(0, 0, 0), RGB(255, 255, 255)));

    CWBrush refused = read;
    // Neither an empty tile nor one bit for four pixels is accepted, and the old tile has to
    // remain after both.
    EXPECT_FALSE(refused.SetTile(0, 0, {}));
    EXPECT_FALSE(refused.SetTile(2, 2, {true}));
    EXPECT_EQ(refused, read) << "a refused tile changes nothing";

    CBrush platform;
    CWBrush fresh;
    fresh.SetStyle(CWBrush::Style::Symbol);
    // "Salt" exists in Lithology but the set "Fossils" does not, so no tile is found and
    // CreateBrush has nothing to build from.
    fresh.SetSymbol("Fossils", "Salt");
    EXPECT_FALSE(fresh.CreateBrush(platform)) << "a symbol with no tile and no set draws nothing";
}

} // namespace
