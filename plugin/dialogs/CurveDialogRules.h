#pragma once
/// @file CurveDialogRules.h
/// What the "Curve Properties" dialog decides, apart from its widgets: the
/// scale rounding of its "?" button, its enabling rules, the check made on
/// OK and the preview.

#include "host/draw/SPen.h"

#include "platform/CDC.h"
#include "platform/CRect.h"
#include "platform/CString.h"
#include "platform/LogFont.h"

#include <vector>

class CWellLog;

/// x with its magnitude cut to n significant digits toward zero, every
/// step in single precision; 0 stays 0.
float FloorToDigits(float x, int n);
/// The same, away from zero.
float CeilToDigits(float x, int n);
/// The scale the "?" button gives for a column's minimum and maximum: the
/// fewest digits (1 to 3) whose rounded span is no wider than the data's
/// span, else the three-digit rounding.
void AutoScale(float min, float max, float& lo, float& hi);

/// The unit the Unit field shows for the column a curve names: the log's,
/// which is what the header draws; empty without a log, for a name that is
/// no column, or for a column without one. The curve's stored unit is not
/// shown: nothing draws it.
CString ColumnUnit(const CWellLog* log, const CString& name);

/// What the fill list offers a curve that shows column name: the two edges
/// and every column of the log but the one the curve itself shows (a curve
/// filled to itself fills nothing), in the log's order.
std::vector<CString> FillPartnerChoices(const CWellLog* log, const CString& name);

/// Enabled states of the fill controls for the fill switch and the choice
/// of pattern (1) or colour map (0).
struct CurveFillEnabling {
    bool fillStyle = false;   ///< 1013, the pattern picker
    bool fillCurve = false;   ///< 1014
    bool pattern = false;     ///< 3002
    bool color = false;       ///< 3003
    bool colorMapBtn = false; ///< 3004
};
CurveFillEnabling CurveFillEnablingFor(int bFill, int bPattern);

/// Whether OK may close the dialog: a name, and a fill partner when the
/// fill is on. Both texts are taken without their leading blanks.
bool CurveEntriesAccepted(const CString& name, int bFill, const CString& fillCurve);

/// What the preview shows.
struct CurvePreview {
    SPen pen;
    LOGFONT lfScale{};
    COLORREF clrScale = 0;
    LOGFONT lfHead{};
    COLORREF clrHead = 0;
    float left = 0;
    float right = 0;
    CString alias;
    CString name;
};
/// Paints the preview into a frame whose client rectangle is client: the
/// pen's line, the two scale ends in the scale font and the title (or the
/// name) in the title font, as a curve header shows them.
void DrawCurvePreview(CDC* pDC, const CRect& client, const CurvePreview& p);
