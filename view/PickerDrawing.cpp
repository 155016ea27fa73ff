/*
 * Draws the samples of the line, font, fill and colour-map pickers on a CDC, and edits the pegs of
 * a colour map. The drawing functions do nothing without a CDC. PegX and PegPositionAt convert
 * between ramp positions and bar columns, and both the marks and the hit test use PegX, so a click
 * finds a peg where it is drawn. Each edit copies the peg list, changes the copy and hands it back
 * through SetPegs, after which a peg may have another index.
 */
#include "PickerDrawing.h"

#include "host/draw/CBrushEx.h"
#include "host/draw/CFontEx.h"
#include "host/draw/CLine.h"
#include "host/draw/CPenEx.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kGrey = 0x808080;

// The right and bottom edges of r lie outside it, so the outline runs at right - 1 and bottom - 1:
// a rectangle from 0 to 10 is framed at 0 and 9.
void Frame(CDC* pDC, const CRect& r, COLORREF color)
{
    CPenEx pen(pDC, color, 0);
    const POINT pts[5] = {{r.left, r.top},
                          {r.right - 1, r.top},
                          {r.right - 1, r.bottom - 1},
                          {r.left, r.bottom - 1},
                          {r.left, r.top}};
    pDC->Polyline(pts, 5);
}

} // namespace

void DrawLineSample(CDC* pDC, const CRect& r, const SPen& pen)
{
    if (!pDC) return;
    pDC->FillSolidRect(&r, kWhite);
    const int y = (r.top + r.bottom) / 2;
    CLine line(pDC, pen);
    line.MoveTo(r.left + 4, y);
    line.LineTo(r.right - 4, y);
}

void DrawFontSample(CDC* pDC, const CRect& r, const LOGFONT& lf, COLORREF color, const char* text)
{
    if (!pDC) return;
    pDC->FillSolidRect(&r, kWhite);
    LOGFONT upright = lf;
    upright.lfEscapement = 0;
    upright.lfOrientation = 0;
    // Saved before the clip, text colour, background mode and alignment change, so that RestoreDC
    // gives the caller its own settings back.
    const int saved = pDC->SaveDC();
    pDC->IntersectClipRect(&r);
    CFontEx font(pDC, upright);
    pDC->SetTextColor(color);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextAlign(TA_CENTER | TA_BASELINE);
    const CString sample(text ? text : "");
    // The baseline goes three tenths of the text height below the middle: in a rectangle from 0 to
    // 40, a height of 20 gives 20 + 20 * 3 / 10 = 26.
    const CSize extent = pDC->GetTextExtent(sample);
    // the baseline sits where the text's cell is centred
    const int y = (r.top + r.bottom) / 2 + std::abs(extent.cy) * 3 / 10;
    pDC->TextOut((r.left + r.right) / 2, y, sample);
    pDC->RestoreDC(saved);
}

void DrawFillSample(CDC* pDC, const CRect& r, const CWBrush& brush)
{
    if (!pDC) return;
    pDC->FillSolidRect(&r, kWhite);
    const POINT pts[4] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    CWBrush::FillPolygon(pDC, &brush, pts, 4);
    Frame(pDC, r, kGrey);
}

void DrawColorMapBar(CDC* pDC, const CRect& r, const CColorMap& map)
{
    if (!pDC || r.Width() <= 0) return;
    const int w = r.Width();
    for (int i = 0; i < w; ++i) {
        // Dividing by w - 1 puts the last column at exactly 1; a bar one column wide would divide
        // by zero and takes 0 instead.
        const double f = w > 1 ? static_cast<double>(i) / (w - 1) : 0.0;
        pDC->FillSolidRect(r.left + i, r.top, 1, r.Height(), map.GetRGB(f));
    }
}

void DrawPegMarks(CDC* pDC, const CRect& bar, const CColorMap& map, int selected)
{
    if (!pDC) return;
    const auto& pegs = map.Pegs();
    CPenEx pen(pDC, 0x000000, 0);
    for (size_t i = 0; i < pegs.size(); ++i) {
        const int x = PegX(bar, pegs[i].pos);
        // The mark reaches 8 pixels below the bar, which the caller has to leave free. Later pegs
        // are painted over earlier ones where marks overlap.
        const POINT tri[3] = {{x, bar.bottom + 1}, {x - 4, bar.bottom + 8}, {x + 4, bar.bottom + 8}};
        CBrushEx fill(pDC, static_cast<int>(i) == selected ? 0x000000 : pegs[i].color);
        pDC->Polygon(tri, 3);
    }
}

std::vector<FillChoice> FillChoices(const char* set)
{
    std::vector<FillChoice> out;
    out.push_back({CWBrush::Style::Null, 0, {}});
    out.push_back({CWBrush::Style::Solid, 0, {}});
    for (int h = HS_HORIZONTAL; h <= HS_DIAGCROSS; ++h)
        out.push_back({CWBrush::Style::Hatch, h, {}});
    if (set && *set)
        for (const std::string& name : CWBrush::SymbolNames(set))
            out.push_back({CWBrush::Style::Symbol, 0, name});
    return out;
}

CWBrush BrushForChoice(const FillChoice& choice, const char* set, COLORREF fore, COLORREF back)
{
    switch (choice.style) {
    case CWBrush::Style::Null: {
        // Made solid first and then restyled, so that a choice of no fill still carries the
        // picker's two colours.
        CWBrush b = CWBrush::MakeSolid(fore);
        b.SetStyle(CWBrush::Style::Null);
        b.SetBackColor(back);
        return b;
    }
    case CWBrush::Style::Hatch:
        return CWBrush::MakeHatch(choice.hatch, fore, back);
    case CWBrush::Style::Symbol:
        return CWBrush::MakeSymbol(set ? set : "", choice.symbol.c_str(), fore, back);
    default: {
        CWBrush b = CWBrush::MakeSolid(fore);
        b.SetBackColor(back);
        return b;
    }
    }
}

CWBrush SwatchBrush(const CWBrush& brush)
{
    const CWBrush::Style style = brush.GetStyle();
    if (style != CWBrush::Style::Hatch && style != CWBrush::Style::Pattern && style != CWBrush::Style::Symbol)
        return brush;
    // a transparent hatch is seen on the swatch's white
    const COLORREF ground = brush.IsOpaque() ? brush.GetBackColor() : kWhite;
    const auto channel = [](COLORREF c, int shift) { return static_cast<int>((c >> shift) & 0xFFu); };
    // The widest gap in any one channel decides: grey 0x808080 on 0xC0C0C0 is 64 apart and stays,
    // while white on white is 0 apart and is recoloured.
    int apart = 0;
    for (const int shift : {0, 8, 16})
        apart = std::max(apart, std::abs(channel(brush.GetForeColor(), shift) - channel(ground, shift)));
    // lines a quarter of the range from their ground can be told apart
    if (apart >= 64) return brush;
    // The weights add up to 1000, hence the limit of 128 * 1000. A white ground gives 255000 and
    // gets black lines; a pure blue one gives 255 * 114 = 29070 and gets white.
    const int light = channel(ground, 0) * 299 + channel(ground, 8) * 587 + channel(ground, 16) * 114;
    return WithColors(brush, light >= 128 * 1000 ? 0x000000 : kWhite, brush.GetBackColor());
}

CWBrush WithColors(const CWBrush& brush, COLORREF fore, COLORREF back)
{
    CWBrush b = brush;
    b.SetForeColor(fore);
    b.SetBackColor(back);
    return b;
}

float PegPositionAt(const CRect& bar, int x)
{
    // The span is one less than the width, so the last column is 1: in a bar 101 wide, column 25
    // is 0.25. Columns beyond either end are clamped, so a drag may leave the bar.
    const int span = bar.Width() - 1;
    if (span <= 0) return 0.0f;
    return std::clamp(static_cast<float>(x - bar.left) / static_cast<float>(span), 0.0f, 1.0f);
}

int PegX(const CRect& bar, float pos)
{
    const int span = std::max(0, bar.Width() - 1);
    return bar.left + static_cast<int>(std::lround(std::clamp(pos, 0.0f, 1.0f) * static_cast<float>(span)));
}

int PegAt(const CColorMap& map, const CRect& bar, int x, int tolerance)
{
    int best = -1;
    // Starting at tolerance + 1 lets a peg exactly tolerance away count. The comparison is strict,
    // so of two pegs equally near, the earlier in the list wins.
    int bestDistance = tolerance + 1;
    const auto& pegs = map.Pegs();
    for (size_t i = 0; i < pegs.size(); ++i) {
        const int d = std::abs(PegX(bar, pegs[i].pos) - x);
        if (d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

namespace {

/// The index of the peg equal to p after sorting, the last such one.
int IndexOf(const CColorMap& map, const CColorMap::Peg& p, int hint)
{
    const auto& pegs = map.Pegs();
    int found = -1;
    for (size_t i = 0; i < pegs.size(); ++i) {
        if (pegs[i] == p) {
            found = static_cast<int>(i);
            // The search ends at the first equal peg whose index is at least hint; with the 0 that
            // AddPeg and MovePeg pass, that is the first equal peg.
            if (found >= hint) break;
        }
    }
    return found;
}

} // namespace

int AddPeg(CColorMap& map, float pos)
{
    const float at = std::clamp(pos, 0.0f, 1.0f);
    // The colour is read before the peg goes in, so it is the one the ramp already shows there.
    const CColorMap::Peg peg{at, map.GetRGB(at)};
    auto pegs = map.Pegs();
    pegs.push_back(peg);
    map.SetPegs(pegs);
    return IndexOf(map, peg, 0);
}

int MovePeg(CColorMap& map, int index, float pos)
{
    auto pegs = map.Pegs();
    if (index < 0 || index >= static_cast<int>(pegs.size())) return -1;
    CColorMap::Peg& p = pegs[static_cast<size_t>(index)];
    p.pos = std::clamp(pos, 0.0f, 1.0f);
    const CColorMap::Peg moved = p;
    map.SetPegs(pegs);
    // The peg is looked up by value because it may have passed its neighbours. A caller that goes
    // on dragging must use the returned index in place of the old one; -1 above means the index
    // was out of range and the map is unchanged.
    return IndexOf(map, moved, 0);
}

bool RemovePeg(CColorMap& map, int index)
{
    auto pegs = map.Pegs();
    if (pegs.size() <= 1 || index < 0 || index >= static_cast<int>(pegs.size())) return false;
    pegs.erase(pegs.begin() + index);
    map.SetPegs(pegs);
    return true;
}

void SetPegColor(CColorMap& map, int index, COLORREF color)
{
    auto pegs = map.Pegs();
    if (index < 0 || index >= static_cast<int>(pegs.size())) return;
    pegs[static_cast<size_t>(index)].color = color;
    map.SetPegs(pegs);
}
