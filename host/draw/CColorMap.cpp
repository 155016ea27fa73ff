#include "CColorMap.h"

#include "platform/CString.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

struct PresetDef {
    const char* id;   ///< the name the code gives it, as the Preset enum
    const char* name; ///< the name shown
    std::vector<CColorMap::Peg> pegs;
};

const std::vector<PresetDef>& Presets()
{
    static const std::vector<PresetDef> presets = {
        {"Default",
         "Default",
         {{0.0f, RGB(0, 0, 255)},
          {0.25f, RGB(0, 255, 255)},
          {0.5f, RGB(0, 255, 0)},
          {0.75f, RGB(255, 255, 0)},
          {1.0f, RGB(255, 0, 0)}}},
        {"Rainbow",
         "Rainbow",
         {{0.0f, RGB(148, 0, 211)},
          {1.0f / 6, RGB(75, 0, 130)},
          {2.0f / 6, RGB(0, 0, 255)},
          {3.0f / 6, RGB(0, 255, 0)},
          {4.0f / 6, RGB(255, 255, 0)},
          {5.0f / 6, RGB(255, 127, 0)},
          {1.0f, RGB(255, 0, 0)}}},
        {"Grey", "Grey", {{0.0f, RGB(0, 0, 0)}, {1.0f, RGB(255, 255, 255)}}},
        {"Heat",
         "Heat",
         {{0.0f, RGB(0, 0, 0)},
          {0.35f, RGB(192, 0, 0)},
          {0.7f, RGB(255, 192, 0)},
          {1.0f, RGB(255, 255, 255)}}},
        {"SandShale",
         "Sand to shale",
         {{0.0f, RGB(255, 255, 0)}, {0.5f, RGB(205, 133, 63)}, {1.0f, RGB(110, 60, 20)}}},
    };
    return presets;
}

int Channel(int a, int b, double t)
{
    return static_cast<int>(std::floor(a + (b - a) * t + 0.5));
}

} // namespace

CColorMap::CColorMap()
{
    InitPegs(Default);
}

void CColorMap::InitPegs(int preset)
{
    if (preset < 0 || preset >= PresetCount) preset = Default;
    m_pegs = Presets()[static_cast<size_t>(preset)].pegs;
}

const char* CColorMap::PresetName(int preset)
{
    if (preset < 0 || preset >= PresetCount) return "";
    return Presets()[static_cast<size_t>(preset)].name;
}

int CColorMap::PresetFromName(const char* name)
{
    if (!name) return -1;
    for (int i = 0; i < PresetCount; ++i) {
        const PresetDef& p = Presets()[static_cast<size_t>(i)];
        if (EqualNoCaseAscii(name, p.id) || EqualNoCaseAscii(name, p.name) || name == std::to_string(i))
            return i;
    }
    return -1;
}

void CColorMap::SetPegs(std::vector<Peg> pegs)
{
    for (Peg& p : pegs) {
        // a position that is no number sits at the start, like a NaN fraction
        p.pos = std::isnan(p.pos) ? 0.0f : std::clamp(p.pos, 0.0f, 1.0f);
        p.color &= 0xFFFFFF;
    }
    // stable, so pegs at one position keep their order and make a step
    std::stable_sort(pegs.begin(), pegs.end(), [](const Peg& a, const Peg& b) { return a.pos < b.pos; });
    if (pegs.empty()) pegs.push_back(Peg{0.0f, 0});
    m_pegs = std::move(pegs);
}

COLORREF CColorMap::GetRGB(double fraction) const
{
    if (m_pegs.empty()) return 0;
    if (std::isnan(fraction)) fraction = 0.0;
    // the first peg above the fraction: at a step the later colour holds
    const auto above = std::upper_bound(m_pegs.begin(), m_pegs.end(), fraction,
                                        [](double f, const Peg& p) { return f < p.pos; });
    if (above == m_pegs.begin()) return m_pegs.front().color;
    if (above == m_pegs.end()) return m_pegs.back().color;
    const Peg& lo = *(above - 1);
    const Peg& hi = *above;
    const double t = (fraction - lo.pos) / (static_cast<double>(hi.pos) - lo.pos);
    return RGB(Channel(GetRValue(lo.color), GetRValue(hi.color), t),
               Channel(GetGValue(lo.color), GetGValue(hi.color), t),
               Channel(GetBValue(lo.color), GetBValue(hi.color), t));
}

COLORREF CColorMap::GetValueRGB(double value) const
{
    // an empty range gives an infinite or undefined fraction, which the ends resolve
    return GetRGB((value - m_min) / (m_max - m_min));
}
