#include "WellGenerator.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

// Every number here comes from our own generator and plain IEEE arithmetic
// (no library distributions), and is printed with std::to_chars, which
// ignores the process locale: the same text on every machine and build.

namespace {

// ---------------------------------------------------------------------------
// Random numbers

class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// Uniform in [0, 1).
    double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Between(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    /// Roughly normal, unit variance: the sum of four uniforms, rescaled.
    double Gauss() { return (Uniform() + Uniform() + Uniform() + Uniform() - 2.0) * 1.7320508075688772; }

private:
    std::uint64_t m_state;
};

// ---------------------------------------------------------------------------
// Geology

constexpr double kTop = 1500.0;
constexpr double kStep = 0.1524;
constexpr int kRows = 3282;
constexpr double kNull = -999.25;
constexpr double kBitSize = 8.5;          // in
constexpr double kRw = 0.045;             // formation water at BHT, ohm.m
constexpr double kRmf = 0.184;            // mud filtrate at BHT, ohm.m
constexpr double kStaticSp = -51.0;       // mV for a clean water sand
constexpr double kVelocityAbove = 2200.0; // m/s, average down to the top log depth

enum class Rock { Shale, Sand, Limestone, Coal };
enum class Fluid { Water, Oil, Gas };

/// A bed and the boundary width of its top (how gradational the contact is).
struct Bed {
    double top = 0;
    double base = 0;
    Rock rock = Rock::Shale;
    Fluid fluid = Fluid::Water;
    double contact = 0.6; ///< half-width of the transition at the top, m
    double vsh = 0.9;
    double phi = 0.0;
    double washout = 0.0; ///< caliper over bit size, in
};

/// What the tools would read in the middle of a thick bed.
struct Response {
    double gr, cali, sp, lnRt, lnRi, lnRxo, rhob, nphi, dt, pef;
};

Response Respond(const Bed& b)
{
    Response r{};
    switch (b.rock) {
    case Rock::Shale: {
        const double t = (b.vsh - 0.78) / 0.18; // 0..1 across the shale range
        r.gr = 95.0 + 45.0 * t;
        r.rhob = 2.44 + 0.11 * t;
        r.nphi = 0.30 + 0.10 * t;
        r.dt = 96.0 + 18.0 * t;
        r.pef = 3.0 + 0.5 * t;
        r.lnRt = std::log(2.0 + 2.5 * (1.0 - t));
        r.lnRi = r.lnRt + 0.03;
        r.lnRxo = r.lnRt + 0.08;
        r.sp = 0.0;
        r.cali = kBitSize + 0.15 + b.washout;
        break;
    }
    case Rock::Sand: {
        // Archie in the virgin and the flushed zone; the filtrate is fresher
        // than the formation water, so water sands read highest shallow.
        const double sw = b.fluid == Fluid::Water ? 1.0 : (b.fluid == Fluid::Gas ? 0.14 : 0.22);
        const double sxo = b.fluid == Fluid::Water ? 1.0 : (b.fluid == Fluid::Gas ? 0.60 : 0.72);
        const double rt = kRw / (b.phi * b.phi * sw * sw) * (1.0 + 3.0 * b.vsh);
        const double rxo = kRmf / (b.phi * b.phi * sxo * sxo) * (1.0 + 3.0 * b.vsh);
        const double hcDensity = b.fluid == Fluid::Gas ? 0.20 : 0.80;
        const double hcIndex = b.fluid == Fluid::Gas ? 0.10 : 0.95;
        const double fluidDensity = sxo * 1.02 + (1.0 - sxo) * hcDensity;
        r.gr = 25.0 + 30.0 * (b.vsh - 0.04) / 0.18;
        r.rhob = 2.65 * (1.0 - b.phi - b.vsh) + 2.50 * b.vsh + fluidDensity * b.phi;
        r.nphi = b.phi * (sxo + (1.0 - sxo) * hcIndex) + 0.32 * b.vsh + 0.02;
        r.dt = 55.5 + 0.85 * b.phi * (189.0 - 55.5) + 40.0 * b.vsh + (b.fluid == Fluid::Gas ? 6.0 : 0.0);
        r.pef = 1.82 + 1.4 * b.vsh;
        r.lnRt = std::log(rt);
        r.lnRxo = std::log(rxo);
        r.lnRi = 0.55 * r.lnRt + 0.45 * r.lnRxo;
        r.sp = kStaticSp * (1.0 - 1.6 * b.vsh) * (b.fluid == Fluid::Water ? 1.0 : 0.85);
        r.cali = kBitSize - 0.12 - b.washout; // mudcake
        break;
    }
    case Rock::Limestone:
        r.gr = 16.0;
        r.rhob = 2.68;
        r.nphi = 0.035;
        r.dt = 50.5;
        r.pef = 5.0;
        r.lnRt = std::log(240.0);
        r.lnRi = std::log(190.0);
        r.lnRxo = std::log(150.0);
        r.sp = -22.0;
        r.cali = kBitSize + 0.02;
        break;
    case Rock::Coal:
        r.gr = 31.0;
        r.rhob = 1.34;
        r.nphi = 0.56;
        r.dt = 128.0;
        r.pef = 0.22;
        r.lnRt = std::log(480.0);
        r.lnRi = std::log(420.0);
        r.lnRxo = std::log(330.0);
        r.sp = -8.0;
        r.cali = kBitSize + 0.9;
        break;
    }
    return r;
}

Bed Shale(SplitMix64& rng)
{
    Bed b;
    b.rock = Rock::Shale;
    b.vsh = rng.Between(0.78, 0.96);
    // Most shales cave in somewhat; a few badly.
    const double u = rng.Uniform();
    b.washout =
        u < 0.35 ? rng.Between(0.05, 0.4) : (u < 0.85 ? rng.Between(0.5, 1.8) : rng.Between(2.0, 3.4));
    b.contact = rng.Between(0.3, 1.5);
    return b;
}

Bed Sand(SplitMix64& rng, Fluid fluid)
{
    Bed b;
    b.rock = Rock::Sand;
    b.fluid = fluid;
    b.vsh = rng.Between(0.04, 0.22);
    b.phi = rng.Between(0.18, 0.29);
    b.washout = rng.Between(0.0, 0.1);
    b.contact = rng.Between(0.2, 1.2);
    return b;
}

/// The beds from just above the logged interval to just below it. A few are
/// placed by hand (the reservoirs and the thin beds); the rest alternate
/// between shale and sand at random.
std::vector<Bed> BuildBeds(SplitMix64& rng)
{
    struct Placed {
        double top, base;
        Bed bed;
    };
    std::vector<Placed> placed;
    {
        Bed gas = Sand(rng, Fluid::Gas);
        gas.phi = 0.27;
        gas.vsh = 0.08;
        gas.contact = 0.25;
        placed.push_back({1641.0, 1654.5, gas});

        Bed lime;
        lime.rock = Rock::Limestone;
        lime.contact = 0.12;
        placed.push_back({1716.2, 1717.1, lime});

        Bed oil = Sand(rng, Fluid::Oil);
        oil.phi = 0.24;
        oil.vsh = 0.08;
        oil.contact = 0.4;
        placed.push_back({1779.4, 1788.0, oil});
        // The oil-water contact: the same sand, only the fluid changes.
        Bed water = oil;
        water.fluid = Fluid::Water;
        water.contact = 0.15;
        placed.push_back({1788.0, 1791.2, water});

        Bed coal;
        coal.rock = Rock::Coal;
        coal.contact = 0.08;
        placed.push_back({1864.6, 1865.1, coal});
    }

    std::vector<Bed> beds;
    auto add = [&](Bed b, double top, double base) {
        b.top = top;
        b.base = base;
        beds.push_back(b);
    };
    double z = kTop - 12.0;
    bool sand = false;
    const double end = kTop + kRows * kStep + 12.0;
    size_t next = 0;
    while (z < end) {
        if (next < placed.size() && placed[next].top - z < 1.0) {
            // Too little room for a bed of its own: the one above takes it.
            if (!beds.empty()) beds.back().base = placed[next].top;
            const Placed& p = placed[next++];
            add(p.bed, p.top, p.base);
            z = p.base;
            sand = p.bed.rock == Rock::Sand;
            continue;
        }
        const double limit = next < placed.size() ? placed[next].top : end;
        sand = sand ? rng.Uniform() < 0.15 : rng.Uniform() < 0.75;
        const double thick = sand ? rng.Between(1.0, 12.0) : rng.Between(2.0, 20.0);
        double base = std::min(z + thick, limit);
        if (limit - base < 1.0) base = limit;
        // A placed reservoir sits under a shale seal.
        const bool seal = base == limit && next < placed.size() && placed[next].bed.rock == Rock::Sand;
        add(sand && !seal ? Sand(rng, Fluid::Water) : Shale(rng), z, base);
        z = base;
    }
    return beds;
}

/// 0 well above a contact, 1 well below it, smooth in between.
double Step(double z, double contact, double halfWidth)
{
    double s = (z - contact) / (2.0 * halfWidth) + 0.5;
    s = std::clamp(s, 0.0, 1.0);
    return s * s * (3.0 - 2.0 * s);
}

/// A centred moving average over 2*half+1 samples, shortened at the ends.
std::vector<double> Smooth(const std::vector<double>& v, int half)
{
    const int n = static_cast<int>(v.size());
    std::vector<double> out(v.size());
    for (int i = 0; i < n; ++i) {
        const int a = std::max(0, i - half), b = std::min(n - 1, i + half);
        double sum = 0;
        for (int j = a; j <= b; ++j)
            sum += v[static_cast<size_t>(j)];
        out[static_cast<size_t>(i)] = sum / (b - a + 1);
    }
    return out;
}

/// Slowly varying heterogeneity of unit spread, correlated over a couple of metres.
std::vector<double> Texture(SplitMix64& rng, int n)
{
    std::vector<double> w(static_cast<size_t>(n));
    for (double& x : w)
        x = rng.Gauss();
    std::vector<double> t = Smooth(Smooth(w, 6), 4);
    double sq = 0;
    for (double x : t)
        sq += x * x;
    const double rms = std::sqrt(sq / n);
    for (double& x : t)
        x /= rms;
    return t;
}

// ---------------------------------------------------------------------------
// The log

enum Curve { GR, CALI, SP, ILD, ILM, SFLU, RHOB, NPHI, DT, PEF, TWT, kCurves };

struct CurveInfo {
    const char* mnemonic;
    const char* unit;
    int decimals;
    const char* description;
};

constexpr std::array<CurveInfo, kCurves> kCurveInfo{{
    {"GR", "GAPI", 3, "Gamma ray"},
    {"CALI", "IN", 3, "Caliper"},
    {"SP", "MV", 3, "Spontaneous potential"},
    {"ILD", "OHMM", 4, "Deep induction resistivity"},
    {"ILM", "OHMM", 4, "Medium induction resistivity"},
    {"SFLU", "OHMM", 4, "Shallow focused resistivity"},
    {"RHOB", "G/C3", 4, "Bulk density"},
    {"NPHI", "V/V", 4, "Neutron porosity, limestone matrix"},
    {"DT", "US/F", 3, "Compressional slowness"},
    {"PEF", "B/E", 4, "Photoelectric factor"},
    {"TWT", "MS", 3, "Two-way time from integrated DT"},
}};

double Depth(int i)
{
    return kTop + i * kStep;
}

using Table = std::array<std::vector<double>, kCurves>;

Table Simulate()
{
    SplitMix64 rng(0x4B45535452454C31ull); // "KESTREL1"
    const std::vector<Bed> beds = BuildBeds(rng);

    // Blend the bed responses across gradational contacts: a bed's weight is
    // the step into it at its top minus the step out of it at its base (the
    // next bed's top), so the weights always add up to one.
    constexpr int kBlend = 10;
    std::array<std::vector<double>, kBlend> raw;
    for (auto& v : raw)
        v.assign(kRows, 0.0);
    std::vector<Response> responses;
    for (const Bed& b : beds)
        responses.push_back(Respond(b));
    for (int i = 0; i < kRows; ++i) {
        const double z = Depth(i);
        for (size_t k = 0; k < beds.size(); ++k) {
            const double in = k == 0 ? 1.0 : Step(z, beds[k].top, beds[k].contact);
            const double out = k + 1 < beds.size() ? Step(z, beds[k + 1].top, beds[k + 1].contact) : 0.0;
            const double w = in - out;
            if (w <= 0) continue;
            const Response& r = responses[k];
            const std::array<double, kBlend> v{r.gr,    r.cali, r.sp,   r.lnRt, r.lnRi,
                                               r.lnRxo, r.rhob, r.nphi, r.dt,   r.pef};
            for (int c = 0; c < kBlend; ++c)
                raw[static_cast<size_t>(c)][static_cast<size_t>(i)] += w * v[static_cast<size_t>(c)];
        }
    }

    // Heterogeneity inside beds, then each tool's vertical resolution, then
    // its own measurement noise.
    const std::array<double, kBlend> texture{5.0, 0.12, 1.5, 0.10, 0.09, 0.08, 0.015, 0.012, 2.0, 0.10};
    const std::array<int, kBlend> resolution{2, 1, 10, 5, 3, 1, 1, 1, 2, 1};
    const std::array<double, kBlend> noise{2.2, 0.02, 0.25, 0.015, 0.012, 0.02, 0.008, 0.006, 0.6, 0.05};
    for (int c = 0; c < kBlend; ++c) {
        std::vector<double>& v = raw[static_cast<size_t>(c)];
        const std::vector<double> t = Texture(rng, kRows);
        for (int i = 0; i < kRows; ++i)
            v[static_cast<size_t>(i)] += texture[static_cast<size_t>(c)] * t[static_cast<size_t>(i)];
        v = Smooth(v, resolution[static_cast<size_t>(c)]);
        for (double& x : v)
            x += noise[static_cast<size_t>(c)] * rng.Gauss();
    }

    Table out;
    for (auto& v : out)
        v.assign(kRows, 0.0);
    for (int i = 0; i < kRows; ++i) {
        const size_t s = static_cast<size_t>(i);
        // The SP baseline drifts a few millivolts over the interval.
        const double drift = -14.0 + 6.0 * (Depth(i) - kTop) / 500.0;
        out[GR][s] = std::max(raw[0][s], 5.0);
        out[CALI][s] = raw[1][s];
        out[SP][s] = raw[2][s] + drift;
        out[ILD][s] = std::exp(raw[3][s]);
        out[ILM][s] = std::exp(raw[4][s]);
        out[SFLU][s] = std::exp(raw[5][s]);
        out[RHOB][s] = raw[6][s];
        out[NPHI][s] = raw[7][s];
        out[DT][s] = raw[8][s];
        out[PEF][s] = std::max(raw[9][s], 0.1);
    }
    return out;
}

/// Missing runs: the density tool's top, an edited sonic interval and a
/// short stretch where every tool lost its data.
void PunchGaps(Table& t)
{
    for (int i = 0; i < kRows; ++i) {
        const size_t s = static_cast<size_t>(i);
        const double z = Depth(i);
        if (z < 1512.0) t[RHOB][s] = t[NPHI][s] = t[PEF][s] = kNull;
        if (z >= 1733.5 && z < 1737.2) t[DT][s] = kNull;
        if (z >= 1901.0 && z < 1902.5)
            for (int c = 0; c < TWT; ++c)
                t[static_cast<size_t>(c)][s] = kNull;
    }
}

/// Two-way time by integrating DT down from the first depth; across missing
/// DT the slowness is interpolated, so the time stays defined and rising.
void IntegrateTime(Table& t)
{
    std::vector<double> dt = t[DT];
    int lastGood = -1;
    for (int i = 0; i < kRows; ++i) {
        if (dt[static_cast<size_t>(i)] == kNull) continue;
        if (lastGood >= 0 && i - lastGood > 1) {
            const double a = dt[static_cast<size_t>(lastGood)], b = dt[static_cast<size_t>(i)];
            for (int j = lastGood + 1; j < i; ++j)
                dt[static_cast<size_t>(j)] = a + (b - a) * (j - lastGood) / (i - lastGood);
        }
        lastGood = i;
    }
    double ms = 2.0 * kTop / kVelocityAbove * 1000.0;
    t[TWT][0] = ms;
    for (int i = 1; i < kRows; ++i) {
        const double slowness = 0.5 * (dt[static_cast<size_t>(i) - 1] + dt[static_cast<size_t>(i)]); // us/ft
        ms += 2.0 * slowness * (kStep / 0.3048) * 1e-3;
        t[TWT][static_cast<size_t>(i)] = ms;
    }
}

// ---------------------------------------------------------------------------
// Text

void Append(std::string& out, double v, int decimals, int width)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    const int n = static_cast<int>(r.ptr - buf);
    if (n < width) out.append(static_cast<size_t>(width - n), ' ');
    out.append(buf, static_cast<size_t>(n));
}

std::string Fixed(double v, int decimals)
{
    std::string s;
    Append(s, v, decimals, 0);
    return s;
}

/// One header line with the mnemonic, unit, value and description in
/// columns, as logging companies lay them out.
void Item(std::string& out, const char* mnemonic, const char* unit, const std::string& value,
          const char* description)
{
    std::string left = std::string(" ") + mnemonic;
    left.resize(6, ' ');
    left += '.';
    left += unit;
    if (left.size() < 14) left.resize(14, ' ');
    std::string mid = value;
    if (mid.size() < 34) mid.insert(0, 34 - mid.size(), ' ');
    out += left;
    out += ' ';
    out += mid;
    out += " : ";
    out += description;
    out += '\n';
}

std::string Header()
{
    std::string h;
    h += "~Version Information\n";
    Item(h, "VERS", "", "2.0", "CWLS log ASCII standard - version 2.0");
    Item(h, "WRAP", "", "NO", "One line per depth step");
    h += "~Well Information\n";
    h += "#MNEM.UNIT                               DATA : DESCRIPTION\n";
    Item(h, "STRT", "M", Fixed(Depth(0), 4), "Start depth");
    Item(h, "STOP", "M", Fixed(Depth(kRows - 1), 4), "Stop depth");
    Item(h, "STEP", "M", Fixed(kStep, 4), "Step");
    Item(h, "NULL", "", Fixed(kNull, 2), "Null value");
    Item(h, "COMP", "", "Tarnwick Basin Petroleum Ltd.", "Company");
    Item(h, "WELL", "", "KESTREL-1", "Well");
    Item(h, "FLD", "", "Kestrel", "Field");
    Item(h, "LOC", "", "Licence TB-17, 57.3141 N 1.8823 E", "Location");
    Item(h, "SRVC", "", "Corvane Logging Services", "Service company");
    Item(h, "DATE", "", "14-SEP-2023", "Log date");
    Item(h, "UWI", "", "TB17-0001-KS1-00", "Unique well identifier");
    h += "~Curve Information\n";
    h += "#MNEM.UNIT                          API CODE : DESCRIPTION\n";
    Item(h, "DEPT", "M", "", "Measured depth");
    for (const CurveInfo& c : kCurveInfo)
        Item(h, c.mnemonic, c.unit, "", c.description);
    h += "~Parameter Information\n";
    h += "#MNEM.UNIT                             VALUE : DESCRIPTION\n";
    Item(h, "BHT", "DEGC", "78.0", "Bottom hole temperature");
    Item(h, "BS", "IN", "8.500", "Bit size");
    Item(h, "MUD", "", "KCl polymer", "Mud type");
    Item(h, "DFD", "G/C3", "1.18", "Drilling fluid density");
    Item(h, "RM", "OHMM", "0.550", "Mud resistivity");
    Item(h, "RMT", "DEGC", "22.0", "Mud sample temperature");
    Item(h, "RMF", "OHMM", "0.420", "Mud filtrate resistivity");
    Item(h, "RMFT", "DEGC", "22.0", "Mud filtrate sample temperature");
    Item(h, "MDEN", "G/C3", "2.650", "Matrix density for density porosity");
    Item(h, "FDEN", "G/C3", "1.000", "Fluid density");
    Item(h, "MATR", "", "LIME", "Neutron matrix");
    Item(h, "EKB", "M", "31.40", "Elevation of the kelly bushing");
    Item(h, "EGL", "M", "24.80", "Elevation of the ground level");
    Item(h, "TDD", "M", "2015.0", "Total depth, driller");
    Item(h, "TDL", "M", "2013.6", "Total depth, logger");
    h += "~Other Information\n";
    h += "RHOB, NPHI and PEF start at 1512.0 m, the top of the density-neutron run.\n";
    h += "DT edited out from 1733.5 m to 1737.2 m (cycle skipping).\n";
    h += "All tools lost data from 1901.0 m to 1902.5 m; TWT is carried through.\n";
    h += "TWT integrates DT from 1363.636 ms at 1500 m, interpolating DT over gaps.\n";
    h += "~A         DEPT";
    for (const CurveInfo& c : kCurveInfo) {
        std::string m = c.mnemonic;
        if (m.size() < 11) m.insert(0, 11 - m.size(), ' ');
        h += m;
    }
    h += '\n';
    return h;
}

} // namespace

std::string GenerateKestrel1Las()
{
    Table t = Simulate();
    PunchGaps(t);
    IntegrateTime(t);

    std::string out = Header();
    out.reserve(out.size() + static_cast<size_t>(kRows) * (12 + 11 * kCurves + 1));
    for (int i = 0; i < kRows; ++i) {
        Append(out, Depth(i), 4, 13);
        for (int c = 0; c < kCurves; ++c) {
            const double v = t[static_cast<size_t>(c)][static_cast<size_t>(i)];
            Append(out, v, v == kNull ? 2 : kCurveInfo[static_cast<size_t>(c)].decimals, 11);
        }
        out += '\n';
    }
    return out;
}
