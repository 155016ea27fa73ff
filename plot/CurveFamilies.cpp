/*
 * Tells what kind of measurement a log curve is from its mnemonic, unit and description, and ranks
 * a log's columns for a given kind. A line-based text table is parsed and indexed once, on first
 * use, and the lookups read that one constant table. IdentifyCurve tries the curve's name first,
 * then the words of its description, then its unit; FamilyOf and RankFamilyColumns build on it.
 * Families are handed out as pointers into the table, so they stay valid while the program runs
 * and can be compared by address. Mnemonics, units and description words are upper-cased before
 * they are compared.
 */
#include "CurveFamilies.h"

#include "host/welllog/CWellLog.h"
#include "host/welllog/LogNull.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <unordered_map>

// the text of plot/CurveFamilies.txt, built in (a function, not a global:
// the program and the plug-in both carry the table)
const char* CurveFamilyTableText();

namespace {

// The cast to unsigned char is needed: std::toupper is undefined for a negative value, which a
// char beyond ASCII can be, such as a degree sign in a unit.
std::string Upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// With V/V at 1 and PU at 100, one V/V is 100 PU. Parse admits only factors above zero, so
// UnitFactor can divide by them.
struct Unit {
    std::string dimension;
    double perFirst = 1; ///< how many of this unit make one of the dimension's first
};

// The keys of units, unitFamily and matrixWord are upper case, so a word must go through Upper
// before it is looked up. byName and stems hold positions in families rather than pointers.
struct Table {
    std::vector<CurveFamily> families;
    std::map<std::string, Unit> units;
    std::map<std::string, std::string> unitFamily; ///< unit -> family name
    std::vector<std::string> suffixes;             ///< "_LIM", "_DESPIKED" ...
    std::vector<std::string> prefixes;             ///< "DL", "NC" ...
    std::map<std::string, std::string> matrixWord; ///< "SAND" -> sand
    std::vector<std::string> errors;
    /// the families by the names they list, in table order, and the stems of
    /// their "#" names: a name is looked up, not compared with every one
    std::unordered_map<std::string, std::vector<size_t>> byName;
    std::vector<std::pair<std::string, size_t>> stems;
};

// True only when the whole text is a number: empty text leaves end at the start, and "2.71 G/CC"
// stops it at the blank. value is overwritten even on false.
bool ParseNumber(const std::string& text, double& value)
{
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end != text.c_str() && !*end;
}

// Unlike ParseNumber, leaves value as it was when the text is no number.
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
                                                                  {"sonic", FamilyTrack::Sonic},
                                                                  {"mud", FamilyTrack::Mud},
                                                                  {"other", FamilyTrack::Other}};
    for (const auto& [name, t] : kTracks)
        if (word == name) {
            track = t;
            return true;
        }
    return false;
}

// Reads one directive a line: a key, then words parted by blanks. Units, unit families, suffixes,
// prefixes and matrix words belong to the whole table and may stand before any family; the other
// keys fill the family opened last. What cannot be read goes to errors, and reading goes on.
Table Parse(const char* text)
{
    Table t;
    std::istringstream in(text);
    std::string line;
    // Blank and comment lines count too, so the number in an error is the line's place in the
    // text.
    int number = 0;
    CurveFamily* family = nullptr;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        std::string key;
        // Only a '#' that begins the line's first word makes a comment; the '#' that ends a name
        // is kept.
        if (!(words >> key) || key[0] == '#') continue;
        std::vector<std::string> rest;
        for (std::string w; words >> w;)
            rest.push_back(w);
        auto fail = [&] { t.errors.push_back("line " + std::to_string(number) + ": " + line); };
        // The branches test the number of words along with the key, so a known key with the wrong
        // number falls through to one of the fail() calls below.
        if (key == "family" && rest.size() == 1) {
            t.families.push_back({});
            // push_back may move the families, so the pointer is taken anew after each one.
            family = &t.families.back();
            family->name = rest[0];
        } else if (key == "dimension" && rest.size() >= 2) {
            for (size_t i = 1; i < rest.size(); ++i) {
                // Splitting at the last '=' lets the unit's spelling hold one itself. The test
                // !(factor > 0) also turns away NaN, which strtod accepts. A bad entry is reported
                // alone; the others on its line still count.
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
        } else if (key == "suffix" && !rest.empty()) {
            for (const std::string& w : rest)
                t.suffixes.push_back(Upper(w));
        } else if (key == "prefix" && !rest.empty()) {
            for (const std::string& w : rest)
                t.prefixes.push_back(Upper(w));
        } else if (key == "matrixword" && rest.size() >= 2) {
            for (size_t i = 1; i < rest.size(); ++i)
                t.matrixWord[Upper(rest[i])] = rest[0];
        } else if (!family) {
            // The keys from here on write to the open family, so this test must come before them.
            fail();
        } else if (key == "track" && rest.size() == 1) {
            if (!TrackNamed(rest[0], family->track)) fail();
        } else if (key == "log" && rest.empty()) {
            family->logarithmic = true;
        } else if (key == "scale" && rest.size() == 1 && rest[0] == "data") {
            family->fromData = true;
        } else if (key == "scale" && rest.size() == 2) {
            // No order is asked of the two limits, so left may be the larger.
            if (ParseFloat(rest[0], family->left) && ParseFloat(rest[1], family->right))
                family->fromData = false;
            else
                fail();
        } else if (key == "units" && rest.size() == 1) {
            family->unit = Upper(rest[0]);
        } else if (key == "names") {
            for (const std::string& n : rest)
                family->names.push_back(Upper(n));
        } else if (key == "matrix" && rest.size() >= 2) {
            for (size_t i = 1; i < rest.size(); ++i) {
                // The name goes into both lists: names lets the lookup find the family, matrixOf
                // then gives the matrix.
                family->names.push_back(Upper(rest[i]));
                family->matrixOf[Upper(rest[i])] = rest[0];
            }
        } else if (key == "words" && !rest.empty()) {
            for (const std::string& clue : rest) {
                std::vector<std::string> parts;
                std::istringstream split(clue);
                // A clue such as GAM+RAY becomes the parts GAM and RAY, which must all be met;
                // empty parts are dropped.
                for (std::string part; std::getline(split, part, '+');)
                    if (!part.empty()) parts.push_back(Upper(part));
                if (parts.empty())
                    fail();
                else
                    family->words.push_back(std::move(parts));
            }
        } else {
            fail();
        }
    }
    return t;
}

// Runs after Parse, once the positions of the families are final.
void Index(Table& t)
{
    for (size_t i = 0; i < t.families.size(); ++i)
        for (const std::string& n : t.families[i].names) {
            // AF# is kept as the stem AF, to be followed by digits.
            if (!n.empty() && n.back() == '#') {
                t.stems.emplace_back(n.substr(0, n.size() - 1), i);
                continue;
            }
            std::vector<size_t>& of = t.byName[n];
            // Families are walked in order, so looking at the last entry is enough to keep a
            // family that lists a name twice from entering twice.
            if (of.empty() || of.back() != i) of.push_back(i);
        }
}

// A local static is built on the first call, and the language makes that safe when several threads
// call at once.
const Table& TheTable()
{
    static const Table table = [] {
        Table t = Parse(CurveFamilyTableText());
        Index(t);
        return t;
    }();
    return table;
}

const Unit* UnitNamed(const std::string& unit)
{
    if (unit.empty()) return nullptr;
    const auto& units = TheTable().units;
    const auto it = units.find(Upper(unit));
    return it == units.end() ? nullptr : &it->second;
}

} // namespace

// "GR:2" gives "GR"; without a colon, find returns npos and the whole name is kept.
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

// Compares the name as written, upper and lower case apart.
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

// An unknown unit on either side gives false, even when both spellings are the same.
bool UnitFactor(const std::string& from, const std::string& to, double& factor)
{
    factor = 1;
    const Unit* a = UnitNamed(from);
    const Unit* b = UnitNamed(to);
    if (!a || !b || a->dimension != b->dimension) return false;
    // Both factors count from the dimension's first unit, so it cancels out: with V/V at 1 and PU
    // at 100, PU to V/V is 1 / 100 = 0.01.
    factor = b->perFirst / a->perFirst;
    return true;
}

namespace {

// The family that names key, its unit not contradicting it; null for none.
// named tells whether any family names it, whatever the unit.
const CurveFamily* FamilyByName(const std::string& key, const std::string& dimension, bool& named)
{
    const Table& t = TheTable();
    std::vector<size_t> candidates;
    if (const auto it = t.byName.find(key); it != t.byName.end()) candidates = it->second;
    // At least one digit must follow the stem, and nothing else: AF# takes AF90, but not AF or
    // AF90A.
    for (const auto& [stem, i] : t.stems)
        if (key.size() > stem.size() && key.compare(0, stem.size(), stem) == 0 &&
            std::all_of(key.begin() + static_cast<std::ptrdiff_t>(stem.size()), key.end(),
                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
            candidates.push_back(i);
    if (candidates.empty()) return nullptr;
    // Exact names and stems were gathered apart; sorting the positions restores table order, so
    // the earlier family wins however it matched.
    std::sort(candidates.begin(), candidates.end());
    for (size_t i : candidates) {
        const CurveFamily& f = t.families[i];
        // Set before the unit is tested and never cleared here, so the caller can gather it over
        // several keys.
        named = true;
        // a unit of another dimension says the name means something else here
        const std::string own = f.unit.empty() ? std::string() : DimensionOf(f.unit);
        if (!dimension.empty() && !own.empty() && dimension != own) continue;
        // Also covers a logarithmic family that gives no unit, which the test above lets pass. An
        // unknown unit has an empty dimension and contradicts nothing.
        if (f.logarithmic && !dimension.empty() && dimension != "resistivity") continue;
        return &f;
    }
    return nullptr;
}

bool EndsWith(const std::string& s, const std::string& end)
{
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

bool StartsWith(const std::string& s, const std::string& start)
{
    return s.size() >= start.size() && s.compare(0, start.size(), start) == 0;
}

// A name without the suffixes of the table, as many as it ends in
// (RHOB_DESPIKED_CORR is RHOB); the matrix a suffix named, if one did.
std::string WithoutSuffixes(std::string key, std::string& matrix)
{
    // Each cut shortens the key and starts again from the first suffix, so suffixes come off in
    // any order and the loop ends.
    for (bool again = true; again;) {
        again = false;
        for (const std::string& suffix : TheTable().suffixes) {
            // At least two characters of the name must remain.
            if (key.size() < suffix.size() + 2 || !EndsWith(key, suffix)) continue;
            const std::string word = suffix[0] == '_' ? suffix.substr(1) : suffix;
            const std::string m = MatrixNamed(word);
            // Suffixes come off from the end, so when several name a matrix, the last one in the
            // name counts.
            if (!m.empty() && matrix.empty()) matrix = m;
            key.erase(key.size() - suffix.size());
            again = true;
            break;
        }
    }
    return key;
}

// The words of a description, upper case, split at anything not a letter.
std::vector<std::string> WordsOf(const std::string& text)
{
    // The last entry is the word being built. A new one is opened only after a non-empty word, so
    // just the last can be empty, and it is dropped at the end. "Gamma-Ray 2" gives GAMMA and RAY.
    std::vector<std::string> words(1);
    for (char c : text) {
        if (std::isalpha(static_cast<unsigned char>(c)))
            words.back() += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

// The family whose clue of most words the description bears.
const CurveFamily* FamilyByDescription(const std::vector<std::string>& words, const std::string& dimension)
{
    const CurveFamily* best = nullptr;
    size_t most = 0;
    if (words.empty()) return best;
    for (const CurveFamily& f : CurveFamilies()) {
        if (f.words.empty()) continue;
        const std::string own = f.unit.empty() ? std::string() : DimensionOf(f.unit);
        if (!dimension.empty() && !own.empty() && dimension != own) continue;
        if (f.logarithmic && !dimension.empty() && dimension != "resistivity") continue;
        for (const std::vector<std::string>& clue : f.words) {
            // Each part must begin some word, in any order: GAM+RAY fits "Ray, gamma".
            const bool all = std::all_of(clue.begin(), clue.end(), [&](const std::string& part) {
                return std::any_of(words.begin(), words.end(),
                                   [&](const std::string& w) { return StartsWith(w, part); });
            });
            // Strictly more parts are needed to replace the best, so on a tie the family earlier
            // in the table stays.
            if (all && clue.size() > most) {
                best = &f;
                most = clue.size();
            }
        }
    }
    return best;
}

// key must be the form of the name that found the family, perhaps already without suffix or
// prefix, since matrixOf lists names exactly.
std::string MatrixOfName(const CurveFamily& f, const std::string& key)
{
    const auto it = f.matrixOf.find(key);
    return it == f.matrixOf.end() ? std::string() : it->second;
}

} // namespace

std::string MatrixNamed(const std::string& word)
{
    const auto& words = TheTable().matrixWord;
    const auto it = words.find(Upper(word));
    return it == words.end() ? std::string() : it->second;
}

std::string ShownUnit(const std::string& unit)
{
    const std::string u = Upper(unit);
    return u == "(NONE)" || u == "NONE" ? std::string() : unit;
}

// The first source that gives a family ends the search. The matrix is looked for only once there
// is one, and stays empty when nothing names it.
CurveIdentity IdentifyCurve(const std::string& mnemonic, const std::string& unit,
                            const std::string& description)
{
    CurveIdentity id;
    const std::string shown = ShownUnit(unit);
    const std::string key = FamilyKey(mnemonic);
    const std::string dimension = DimensionOf(shown);
    const std::vector<std::string> words = WordsOf(description);
    auto fromDescription = [&] {
        for (const std::string& w : words) {
            const std::string m = MatrixNamed(w);
            if (!m.empty()) return m;
        }
        return std::string();
    };
    // the name as written, then without its suffixes, then without a run or
    // tool prefix as well
    std::string suffixMatrix;
    const std::string stem = WithoutSuffixes(key, suffixMatrix);
    std::vector<std::string> keys = {key};
    if (stem != key) keys.push_back(stem);
    // Prefixes are cut from the name already without suffixes, one prefix for each key, and at
    // least two characters must remain.
    for (const std::string& prefix : TheTable().prefixes)
        if (stem.size() >= prefix.size() + 2 && StartsWith(stem, prefix))
            keys.push_back(stem.substr(prefix.size()));
    bool named = false;
    for (const std::string& k : keys) {
        // A key refused for its unit does not end the search: the shorter keys are still tried,
        // and named remembers the refusal.
        if (const CurveFamily* f = FamilyByName(k, dimension, named)) {
            id.family = f;
            id.matrix = MatrixOfName(*f, k);
            if (id.matrix.empty()) id.matrix = suffixMatrix;
            if (id.matrix.empty()) id.matrix = fromDescription();
            return id;
        }
    }
    // a name a family has, in a unit of another dimension, means something
    // this table does not know: neither its description nor its unit says what
    if (named) return id;
    id.family = FamilyByDescription(words, dimension);
    // Reached only when neither name nor description gave a family. byUnit marks such a find, and
    // RankFamilyColumns places it lower.
    if (!id.family && !shown.empty()) {
        const auto& byUnit = TheTable().unitFamily;
        const auto it = byUnit.find(Upper(shown));
        if (it != byUnit.end()) id.family = FamilyNamed(it->second);
        id.byUnit = id.family != nullptr;
    }
    if (id.family) {
        id.matrix = suffixMatrix;
        if (id.matrix.empty()) id.matrix = fromDescription();
    }
    return id;
}

const CurveFamily* FamilyOf(const std::string& mnemonic, const std::string& unit,
                            const std::string& description)
{
    return IdentifyCurve(mnemonic, unit, description).family;
}

// Without a description that step finds nothing, but suffixes and prefixes are still tried.
const CurveFamily* FamilyOf(const std::string& mnemonic, const std::string& unit)
{
    return IdentifyCurve(mnemonic, unit, {}).family;
}

std::string LogMatrix(const CWellLog& log)
{
    // The names are the outer loop, so a MATR anywhere in the header is read before any DMA.
    for (const char* name : {"MATR", "DMA", "MATRIX", "RHOMA"}) {
        for (const WellLogItem& item : log.GetHeader().parameters) {
            if (Upper(item.mnemonic) != name) continue;
            double density = 0;
            if (ParseNumber(item.value, density) && density > 0) {
                // a grain density, in g/cm3 or kg/m3
                if (density > 100) density /= 1000;
                const std::pair<double, const char*> grains[] = {
                    {2.65, "sand"}, {2.71, "lime"}, {2.87, "dolomite"}};
                // The nearest two grains are 0.06 apart, so windows of 0.025 on either side cannot
                // overlap. A density between them, such as 2.68, names none, and the search goes
                // on with the next parameter.
                for (const auto& [rho, m] : grains)
                    if (std::fabs(density - rho) < 0.025) return m;
                continue;
            }
            for (const std::string& w : WordsOf(item.value + " " + item.description)) {
                const std::string m = MatrixNamed(w);
                if (!m.empty()) return m;
            }
        }
    }
    return {};
}

bool ColumnHasSamples(const CWellLog& log, int column)
{
    // the log's extremes, once worked out, pass over missing samples and
    // give a column without one the null value: no need to look at every
    // row, unless an infinity among them leaves it open
    if (log.HasMMX()) {
        // One finite extreme proves a sample. With both infinite, finite values may still lie
        // between them, so the rows are read.
        const float least = log.GetMin(column);
        if (IsLogNull(least)) return false;
        if (std::isfinite(least) || std::isfinite(log.GetMax(column))) return true;
    }
    for (int i = 0; i < log.GetRowCount(); ++i) {
        // A column's value stands three places further on in its row.
        const float x = log.GetRow(i)[column + 3];
        if (!IsLogNull(x) && std::isfinite(x)) return true;
    }
    return false;
}

// family must be the table's own entry, since it is matched by address and a copy would match
// nothing. Columns without samples are kept, at the end; the result is empty when no column fits.
std::vector<int> RankFamilyColumns(const CWellLog& log, const CurveFamily& family, const std::string& matrix)
{
    struct Candidate {
        int column;
        int rank;
    };
    std::vector<Candidate> candidates;
    for (int c = 0; c < log.GetColumnCount(); ++c) {
        const WellLogChannel& ch = log.GetChannel(c);
        const CurveIdentity id = IdentifyCurve(ch.mnemonic, ch.unit, ch.description);
        if (id.family != &family) continue;
        // The weights keep the criteria in order, since the lesser ones never add up to the next:
        // a column with samples known by its unit alone and on another matrix has 4 + 2 = 6, still
        // before an empty one at 8.
        int rank = (ColumnHasSamples(log, c) ? 0 : 8) + (id.byUnit ? 4 : 0);
        if (!matrix.empty()) rank += id.matrix == matrix ? 0 : id.matrix.empty() ? 1 : 2;
        candidates.push_back({c, rank});
    }
    // The sort must be stable to keep file order among equal ranks.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });
    std::vector<int> columns;
    for (const Candidate& c : candidates)
        columns.push_back(c.column);
    return columns;
}
