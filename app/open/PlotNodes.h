#pragma once
/// @file PlotNodes.h
/// What the program reads of a view's plot node. The program does not link
/// the plug-in: only the node's class record, its public fields and the host
/// library are used here.

#include "host/welllog/WellTitle.h"

class CVDFile;
class CxLogDrawMgr;

/// The plot node as a track manager, or null when it is another kind.
CxLogDrawMgr* AsTrackManager(CVDFile* node);

/// Gives a plot manager node without a title its log's well name; false
/// when the node is not a manager, has no log or has a title already.
bool TitleAfterWell(CVDFile* plotNode);

/// The curves of a plot manager node (depth tracks aside) whose names are
/// columns of its log.
int CurvesOfTheLog(CVDFile* plotNode);
/// The curves of a plot manager node's log, its index aside; 0 without a log.
int CurvesInTheLog(CVDFile* plotNode);
