#include "CurveFamilies.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <sstream>

// the text of plot/CurveFamilies.txt, built in (a function, not a global:
// the program and the plug-in both carry the table)
const char* CurveFamilyTableText();

namespace {

std::string Upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

struct Unit {
    std::string dimension;
    double perFirst = 1; ///< how many of this unit make one of the dimension's first
};

struct Table {
    std::vector<CurveFamily> families;
    std::map<std::string, Unit> units;
    std::map<std::string, std::string> unitFamily; ///< unit -> family name
    std::vector<std::string> errors;
};

bool ParseNumber(const std::string& text, double& value)
{
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end != text.c_str() && !*end;
}

bool ParseFloat(const std::string& text, float& value)
{
    double v = 0;
    if (!ParseNumber(text, v)) return false;
    value = static_cast<float>(v);
    return true;
}

bool TrackNamed(const std::string& word, FamilyTrack& track)
{
    static const std::pair<const char*, FamilyTrack> kTracks[] = {{"correlation", FamilyTrack::Correlation},
                                                                  {"resistivity", FamilyTrack::Resistivity},
                                                                  {"porosity", FamilyTrack::Porosity},
                                                                  {"other", FamilyTrack::Other}};
    for (const auto& [name, t] : kTracks)
        if (word == name) {
            track = t;
            return true;
        }
    return false;
}

Table Parse(const char* text)
{
    Table t;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    CurveFamily* family = nullptr;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        std::string key;
        if (!(words >> key) || key[0] == '#') continue;
        std::vector<std::string> rest;
        for (std::string w; words >> w;)
            rest.push_back(w);
        auto fail = [&] { t.errors.push_back("line " + std::to_string(number) + ": " + line); };
        if (key == "family" && rest.size() == 1) {
            t.families.push_back({});
            family = &t.families.back();
            family->name = rest[0];
        } else if (key == "dimension" && rest.size() >= 2) {
            for (size_t i = 1; i < rest.size(); ++i) {
                const size_t eq = rest[i].rfind('=');
                double factor = 0;
                if (eq == std::string::npos || !ParseNumber(rest[i].substr(eq + 1), factor) ||
                    !(factor > 0)) {
                    fail();
                    continue;
                }
                t.units[Upper(rest[i].substr(0, eq))] = {rest[0], factor};
            }
        } else if (key == "unitfamily" && rest.size() >= 2) {
            for (size_t i = 1; i < rest.size(); ++i)
                t.unitFamily[Upper(rest[i])] = rest[0];
        } else if (!family) {
            fail();
        } else if (key == "track" && rest.size() == 1) {
            if (!TrackNamed(rest[0], family->track)) fail();
        } else if (key == "log" && rest.empty()) {
            family->logarithmic = true;
        } else if (key == "scale" && rest.size() == 1 && rest[0] == "data") {
            family->fromData = true;
        } else if (key == "scale" && rest.size() == 2) {
            if (ParseFloat(rest[0], family->left) && ParseFloat(rest[1], family->right))
                family->fromData = false;
            else
                fail();
        } else if (key == "units" && rest.size() == 1) {
            family->unit = Upper(rest[0]);
        } else if (key == "names") {
            for (const std::string& n : rest)
                family->names.push_back(Upper(n));
        } else {
            fail();
        }
    }
    return t;
}

const Table& TheTable()
{
    static const Table table = Parse(CurveFamilyTableText());
    return table;
}

bool NameMatches(const std::string& pattern, const std::string& key)
{
    if (pattern.empty() || pattern.back() != '#') return pattern == key;
    const size_t stem = pattern.size() - 1;
    if (key.size() <= stem || key.compare(0, stem, pattern, 0, stem) != 0) return false;
    return std::all_of(key.begin() + static_cast<std::ptrdiff_t>(stem), key.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

const Unit* UnitNamed(const std::string& unit)
{
    const auto& units = TheTable().units;
    const auto it = units.find(Upper(unit));
    return it == units.end() ? nullptr : &it->second;
}

} // namespace

std::string FamilyKey(const std::string& mnemonic)
{
    return Upper(mnemonic.substr(0, mnemonic.find(':')));
}

const std::vector<CurveFamily>& CurveFamilies()
{
    return TheTable().families;
}

std::vector<std::string> CurveFamilyTableErrors()
{
    return TheTable().errors;
}

const CurveFamily* FamilyNamed(const std::string& name)
{
    for (const CurveFamily& f : CurveFamilies())
        if (f.name == name) return &f;
    return nullptr;
}

std::string DimensionOf(const std::string& unit)
{
    const Unit* u = UnitNamed(unit);
    return u ? u->dimension : std::string();
}

bool UnitFactor(const std::string& from, const std::string& to, double& factor)
{
    factor = 1;
    const Unit* a = UnitNamed(from);
    const Unit* b = UnitNamed(to);
    if (!a || !b || a->dimension != b->dimension) return false;
    factor = b->perFirst / a->perFirst;
    return true;
}

const CurveFamily* FamilyOf(const std::string& mnemonic, const std::string& unit)
{
    const std::string key = FamilyKey(mnemonic);
    const std::string dimension = DimensionOf(unit);
    for (const CurveFamily& f : CurveFamilies()) {
        if (std::none_of(f.names.begin(), f.names.end(),
                         [&](const std::string& n) { return NameMatches(n, key); }))
            continue;
        // a unit of another dimension says the name means something else here
        const std::string own = f.unit.empty() ? std::string() : DimensionOf(f.unit);
        if (!dimension.empty() && !own.empty() && dimension != own) continue;
        if (f.logarithmic && !dimension.empty() && dimension != "resistivity") continue;
        return &f;
    }
    const auto& byUnit = TheTable().unitFamily;
    const auto it = byUnit.find(Upper(unit));
    return it == byUnit.end() ? nullptr : FamilyNamed(it->second);
}
