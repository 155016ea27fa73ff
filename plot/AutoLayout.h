#pragma once
/// @file AutoLayout.h
/// A first plot of a well log built from the log's own curves, by the curve
/// families of plot/CurveFamilies.txt: gamma ray, SP and caliper in the first
/// track, the depth scale beside it, resistivities on a logarithmic track,
/// the porosity tools together, and every other curve in further tracks.
/// The plug-in's own capability: a program reaches it through the module's
/// entry point TelvanAutoLayout (view/ModuleApi.h).

#include "host/draw/SPen.h"

#include <cstddef>
#include <string>
#include <vector>

class CVDFile;
struct CurveFamily;
class CWellLog;
class CxLogDrawMgr;

/// Where a curve goes: the correlation track (Main), the resistivity,
/// porosity and sonic tracks, a narrow track of mud resistivities, or the
/// further tracks.
enum class LayoutTrack { Main, Resistivity, Porosity, Sonic, Mud, Other };

/// How much the automatic layout shows: the main plot of the usual tracks
/// (correlation, depth, resistivity, porosity, sonic and PE), or every curve.
enum class LayoutExtent { Main, Full };

/// One curve of the layout: its column, its track and how it is drawn.
struct CurvePlan {
    std::string name;
    std::string title;               ///< the name with the unit, "GR (GAPI)"
    std::string unit;                ///< the column's unit, as the file gave it
    std::string family;              ///< the curve family, empty for none
    const CurveFamily* of = nullptr; ///< the same family's entry in the table
    LayoutTrack track = LayoutTrack::Other;
    bool logarithmic = false; ///< on a logarithmic track, which sets the scale
    float left = 0;
    float right = 1;
    float max = 0;         ///< the highest sample
    float p99 = 0;         ///< the 99th percentile, which a logarithmic track reaches
    std::string matrix;    ///< the matrix of a porosity (lime, sand, dolomite), else empty
    std::string set;       ///< the stem of an array set (AF for AF10 ... AF90), else empty
    bool mainPlot = false; ///< shown in the main plot, not only in the full layout
    bool byUnit = false;   ///< its family comes from its unit alone
    SPen pen;
};

/// The spread of a column's samples, missing ones aside.
struct PercentileRange {
    bool present = false; ///< false: the column has no sample
    float p1 = 0;         ///< the 1st and 99th percentiles (nearest rank below)
    float p99 = 0;
    float min = 0;
    float max = 0;
    size_t count = 0; ///< the samples
};
PercentileRange DataPercentiles(CWellLog& log, int column);

/// The scale of a curve without a standard one, from its 1st and 99th
/// percentiles: outward to whole steps of 1, 2 or 5 x 10^n, a tenth of the
/// span apart. A constant gets a range symmetric round its value.
void ScaleOfData(float p1, float p99, float& left, float& right);

/// The curves of the layout, family by family in the order of the curve
/// family table (curves of no family last), within a family in file order.
/// A family comes from mnemonic, unit and description (IdentifyCurve).
/// Left out: the time channel of a plot drawn by depth, a column without a
/// sample, and a column that repeats an earlier one sample for sample. The
/// main plot takes the best curve of each of its families: the first gamma
/// ray, SP, caliper and bit size; the deep, medium, shallow and micro
/// resistivities (or, without them, the largest array set whole); density,
/// its correction and the neutron on the log's matrix (limestone unless
/// the header's MATR or DMA says otherwise); sonic and PE. The time taken
/// grows with the columns.
std::vector<CurvePlan> PlanAutoLayout(CWellLog& log, bool byDepth);

/// Replaces the tracks of a plot manager node with the auto layout of its
/// log, chooses the depth grids for its scale (ChooseDepthGrids) and titles
/// it after the well; then lays it out. The main plot shows its curves
/// only, unless it would have none; the full layout adds the rest in
/// further tracks. False, with the cause, when the node is not a plot
/// manager or has no log.
bool BuildAutoLayout(CVDFile* plotNode, std::string& error, LayoutExtent extent = LayoutExtent::Main);
