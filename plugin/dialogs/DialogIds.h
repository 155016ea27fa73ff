/*
 * Numbers that tie the dialog templates to the code that looks their controls up. Each builder
 * keeps its own map, so an id has to be unique within one template only and may serve in several
 * dialogs.
 */
#pragma once
/// @file DialogIds.h
/// Dialog and control ids of the properties dialogs.

constexpr int IDD_CURVE_PROPERTIES = 13500;
constexpr int IDD_GRID_PROPERTIES = 13501;
constexpr int IDD_DEPTH_PROPERTIES = 13502;

// Shared by the controls that are not looked up by id; the builder leaves them out of its map.
constexpr int IDC_STATIC = -1;
// The builder connects accept and reject to the literal ids 1 and 2, so these two values must not
// change on their own.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// "Grid Properties"
constexpr int IDC_DRAWLINE1 = 1001;
constexpr int IDC_DRAWLINE2 = 1002;
constexpr int IDC_DRAWLINE3 = 1003;
constexpr int IDC_SCALE = 1005;
constexpr int IDC_DRAWSCALELINE = 1007;
// Serves the track's bounds in one dialog and the curve's in another.
constexpr int IDC_LEFTSCALE = 1008;
constexpr int IDC_GRID1 = 1010;
constexpr int IDC_GRID2 = 1011;
constexpr int IDC_GRID3 = 1012;
constexpr int IDC_LINEAR = 1016;
constexpr int IDC_LOG10 = 1017;
constexpr int IDC_PREVIEW = 1020;
constexpr int IDC_RIGHTSCALE = 1021;
constexpr int IDC_SCALENUM = 1022;
constexpr int IDC_TRACKWIDTH = 1030;

// "Curve Properties" (1008, 1020 and 1021 as above)
constexpr int IDC_ALIAS = 1000;
constexpr int IDC_NAME = 1004;
constexpr int IDC_LINESTYLE = 1009;
constexpr int IDC_FILLSTYLE = 1013;
constexpr int IDC_FILLCURVE = 1014;
constexpr int IDC_FILL = 1015;
constexpr int IDC_HEADFONT = 1019;
constexpr int IDC_SCALEFONT = 1023;
constexpr int IDC_UNIT = 1024;
constexpr int IDC_EXTRAFONT = 1025;
constexpr int IDC_SCALEAUTO = 1026;
constexpr int IDC_WRAP = 1027;
constexpr int IDC_PATTERN = 3002;
constexpr int IDC_COLOR = 3003;
constexpr int IDC_COLORMAPBTN = 3004;
constexpr int IDC_COLORMAP = 3012;

// "Depth Properties" (1019 as above)
constexpr int IDC_DEPTHSCALEFONT = 1006;
constexpr int IDC_DEPTHALIAS = 1018;
constexpr int IDC_DEPTHSCALER = 3006;
constexpr int IDC_TIMESCALER = 3007;
constexpr int IDC_DEPTHSAMPLE = 3008;
constexpr int IDC_ALIGNCENTER = 3009;
constexpr int IDC_ALIGNLEFTRIGHT = 3010;
constexpr int IDC_ALIGNTOPBOTTOM = 3011;
