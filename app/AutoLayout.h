#pragma once
/// @file AutoLayout.h
/// A first plot of a well log built by the host from the log's own curves:
/// gamma ray, SP and caliper in the first track, the depth scale beside it,
/// resistivities on a logarithmic track, the porosity tools together, and
/// every other curve in further tracks. The plot is built only through the
/// manager's virtual operations, its public fields and the host library, so
/// the program needs none of the plug-in's code at link time.

#include "host/draw/SPen.h"

#include <string>
#include <vector>

class CVDFile;
class CWellLog;
class CxLogDrawMgr;

/// Where a curve goes.
enum class LayoutTrack { Main, Resistivity, Porosity, Other };

/// One curve of the layout: its column, its track and how it is drawn.
struct CurvePlan {
    std::string name;
    LayoutTrack track = LayoutTrack::Other;
    float left = 0;
    float right = 1;
    SPen pen;
};

/// The curves of the layout, in the order they are placed: the tracks from
/// left to right, within a track from the bottom stripe up. The time
/// channel is left out of a plot drawn by depth.
std::vector<CurvePlan> PlanAutoLayout(CWellLog& log, bool byDepth);

/// The plot node as a track manager, or null when it is another kind.
CxLogDrawMgr* AsTrackManager(CVDFile* node);

/// Replaces the tracks of a plot manager node with the auto layout of its
/// log and lays it out. False, with the cause, when the node is not a plot
/// manager or has no log.
bool BuildAutoLayout(CVDFile* plotNode, std::string& error);

/// What a plot of the log is titled: its WELL item, else the name of the
/// log's parent node (the well).
std::string WellTitle(const CWellLog& log);

/// Gives a plot manager node without a title its log's well name; false
/// when the node is not a manager, has no log or has a title already.
bool TitleAfterWell(CVDFile* plotNode);

/// The curves of a plot manager node (depth tracks aside) whose names are
/// columns of its log.
int CurvesOfTheLog(CVDFile* plotNode);
/// The curves of a plot manager node's log, its index aside; 0 without a log.
int CurvesInTheLog(CVDFile* plotNode);

/// Turns the depth-grid intervals on that are far enough apart at the
/// plot's scale to read; every track of the node.
void ChooseDepthGrids(CVDFile* plotNode);
