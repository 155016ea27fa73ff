#pragma once
/// @file CColorMap.h

#include "platform/WinTypes.h"

#include <string>
#include <vector>

/// A colour ramp: pegs of position (0 ... 1) and colour, interpolated
/// linearly. GetRGB takes a fraction of the ramp; fractions outside 0 ... 1
/// take the nearer end. SetMMX gives the value range the ramp spans for
/// callers that index it by value.
class CColorMap {
public:
    struct Peg {
        float pos = 0; ///< 0 ... 1
        COLORREF color = 0;
        bool operator==(const Peg&) const = default;
    };

    /// The presets InitPegs knows; 0 is the default map.
    enum Preset {
        Default = 0, ///< blue - cyan - green - yellow - red
        Rainbow = 1,
        Grey = 2,
        Heat = 3,
        SandShale = 4, ///< yellow to brown, for shading gamma ray
        PresetCount = 5
    };

    CColorMap();

    /// Replaces the pegs with a preset; an unknown number gives the default.
    void InitPegs(int preset);
    static const char* PresetName(int preset);
    /// The preset a stored name means: its code name ("SandShale") or display
    /// name, either without regard to ASCII case, or its number; -1 for none.
    static int PresetFromName(const char* name);

    void SetMMX(double min, double max)
    {
        m_min = min;
        m_max = max;
    }
    double GetMin() const { return m_min; }
    double GetMax() const { return m_max; }

    /// The colour at a fraction of the ramp.
    COLORREF GetRGB(double fraction) const;
    /// The colour of a value within the SetMMX range.
    COLORREF GetValueRGB(double value) const;

    const std::vector<Peg>& Pegs() const { return m_pegs; }
    /// Replaces the pegs; they are sorted by position and clamped into 0 ... 1.
    /// An empty list leaves a single black peg.
    void SetPegs(std::vector<Peg> pegs);

    bool operator==(const CColorMap& o) const = default;
    bool operator!=(const CColorMap& o) const { return !(*this == o); }

private:
    std::vector<Peg> m_pegs;
    double m_min = 0;
    double m_max = 1;
};
