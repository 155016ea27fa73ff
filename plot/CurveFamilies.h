#pragma once
/// @file CurveFamilies.h
/// The curve families of plot/CurveFamilies.txt: which mnemonics and units
/// name a kind of measurement, where the automatic layout puts it, its
/// standard scale, and how the units of its dimension convert.

#include <string>
#include <vector>

/// Where the automatic layout puts a family's curves.
enum class FamilyTrack { Correlation, Resistivity, Porosity, Other };

struct CurveFamily {
    std::string name; ///< "gamma", "deep_resistivity" ...
    FamilyTrack track = FamilyTrack::Other;
    bool logarithmic = false; ///< drawn on a logarithmic grid
    bool fromData = true;     ///< the scale comes from the samples
    float left = 0;           ///< the standard scale, in unit
    float right = 1;
    std::string unit; ///< the unit the scale is in; empty when it has none
    std::vector<std::string> names;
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

/// The lines of the table that could not be read, for its test.
std::vector<std::string> CurveFamilyTableErrors();

/// How many of unit `to` make one of unit `from` (100 from V/V to PU), when
/// both are spellings in one dimension; 1 and false otherwise.
bool UnitFactor(const std::string& from, const std::string& to, double& factor);

/// The dimension of a unit ("fraction", "length" ...); empty when unknown.
std::string DimensionOf(const std::string& unit);

/// A mnemonic as the table compares it: upper case, without a copy number.
std::string FamilyKey(const std::string& mnemonic);
