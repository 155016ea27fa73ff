#pragma once
/// @file PlotTree.h

#include <string>

class CVDFile;

/// The tree under a plot node as indented text, one node a line: its class,
/// its name and the settings that tell nodes apart (a manager's title and
/// depth window, a track's width and scale, a curve's title, scale ends,
/// pen and fill, a depth track's scalers). A manager's tracks are listed
/// under it, and a curve set's members, each with its header and client
/// rectangles, under the set. What it quotes of the file has its control
/// characters escaped (EscapeControls).
std::string DescribePlotTree(const CVDFile& node);
