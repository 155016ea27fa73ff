#pragma once
/// @file CurveFamilies.h
/// The curve families of plot/CurveFamilies.txt: which mnemonics and units
/// name a kind of measurement, where the automatic layout puts it, its
/// standard scale, and how the units of its dimension convert.

#include <string>
#include <vector>

#include <map>

class CWellLog;

/// Where the automatic layout puts a family's curves.
enum class FamilyTrack { Correlation, Resistivity, Porosity, Sonic, Mud, Other };

struct CurveFamily {
    std::string name; ///< "gamma", "deep_resistivity" ...
    FamilyTrack track = FamilyTrack::Other;
    bool logarithmic = false; ///< drawn on a logarithmic grid
    bool fromData = true;     ///< the scale comes from the samples
    float left = 0;           ///< the standard scale, in unit
    float right = 1;
    std::string unit; ///< the unit the scale is in; empty when it has none
    std::vector<std::string> names;
    std::map<std::string, std::string> matrixOf; ///< a name measured on a matrix: NPHS -> sand
    std::vector<std::vector<std::string>> words; ///< the description's clues, each its word beginnings
};

/// What a curve is: its family (null for none) and the rock matrix its
/// porosity is computed for (lime, sand, dolomite; empty when it says none).
struct CurveIdentity {
    const CurveFamily* family = nullptr;
    std::string matrix;
    bool byUnit = false; ///< the family comes from the unit alone, the weakest clue
};

/// The families in their order. The table is parsed once, on first use;
/// a line that cannot be read is skipped (the table is built with the
/// plug-in, and its test reads every line).
const std::vector<CurveFamily>& CurveFamilies();

/// The family by its name; null when there is none.
const CurveFamily* FamilyNamed(const std::string& name);

/// The family of a curve from its mnemonic and its unit together: the first
/// family that names the mnemonic and whose dimension the unit does not
/// contradict (a neutron in counts per second is not a porosity), else the
/// family the unit alone tells; null for neither.
const CurveFamily* FamilyOf(const std::string& mnemonic, const std::string& unit);

/// The family and matrix of a curve from its mnemonic, unit and
/// description: the mnemonic as FamilyOf reads it, then without its suffixes
/// and run or tool prefixes, then the description's clues, then the unit
/// alone. The matrix comes from the name, a suffix or the description.
CurveIdentity IdentifyCurve(const std::string& mnemonic, const std::string& unit,
                            const std::string& description);

/// FamilyOf with the description as a further clue.
const CurveFamily* FamilyOf(const std::string& mnemonic, const std::string& unit,
                            const std::string& description);

/// The matrix a word names ("LIME", "Sandstone", "DOL"); empty for none.
std::string MatrixNamed(const std::string& word);

/// The matrix a log's porosities were computed for, by its MATR or DMA
/// parameter (a name, or a grain density: 2.71 lime, 2.65 sand, 2.87
/// dolomite); empty when the header says nothing.
std::string LogMatrix(const CWellLog& log);

/// The columns of a log whose family is `family`, best first: a column with
/// samples before an empty one, then one the name or description tells
/// before one only the unit does, then one on `matrix` (when it is not
/// empty) before one on no matrix before one on another, then file order. The
/// binding of a template's curve and the automatic layout take the first.
std::vector<int> RankFamilyColumns(const CWellLog& log, const CurveFamily& family,
                                   const std::string& matrix = {});

/// Whether a column has at least one sample that is not missing.
bool ColumnHasSamples(const CWellLog& log, int column);

/// A unit as a curve shows it: "(NONE)" and "NONE" say there is none.
std::string ShownUnit(const std::string& unit);

/// The lines of the table that could not be read, for its test.
std::vector<std::string> CurveFamilyTableErrors();

/// How many of unit `to` make one of unit `from` (100 from V/V to PU), when
/// both are spellings in one dimension; 1 and false otherwise.
bool UnitFactor(const std::string& from, const std::string& to, double& factor);

/// The dimension of a unit ("fraction", "length" ...); empty when unknown.
std::string DimensionOf(const std::string& unit);

/// A mnemonic as the table compares it: upper case, without a copy number.
std::string FamilyKey(const std::string& mnemonic);
