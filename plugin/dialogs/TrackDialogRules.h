#pragma once
/// @file TrackDialogRules.h
/// What the "Grid Properties" dialog decides, apart from its widgets: which
/// controls a scale choice enables and what its preview draws.

#include "platform/CDC.h"
#include "platform/CRect.h"

#include <string>

/// The dialog's values, named as the track's and the manager's fields.
struct TrackDialogValues {
    int m_bDrawLine1 = 0;
    int m_bDrawLine2 = 0;
    int m_bDrawLine3 = 0;
    float m_fScale = 0;
    int m_bDrawScaleLine = 0;
    float m_fGrid1 = 0;
    float m_fGrid2 = 0;
    float m_fGrid3 = 0;
    int m_nValueScaleNum = 0;
    float m_fLog10LeftScale = 0;
    float m_fLog10RightScale = 0;
    int m_nLogScale = -1; ///< 0 linear, 1 logarithmic
    /// The track's width in the plot's units, a pixel at zoom 100 (1/96 in);
    /// a new track's until the track's own is copied in.
    int m_nWidth = 150;
};

/// Which controls the scale choice enables: the tick switch and count for a
/// linear scale, the two bounds for a logarithmic one.
struct TrackEnabling {
    bool scaleLine = false;  ///< 1007
    bool scaleNum = false;   ///< 1022
    bool leftScale = false;  ///< 1008
    bool rightScale = false; ///< 1021
};
TrackEnabling TrackEnablingFor(int nLogScale);

/// Whether the preview shows anything: every interval, the count and the
/// depth scale above 0 (the switches are not looked at).
bool TrackPreviewDrawn(const TrackDialogValues& v);

/// Paints the preview into a frame whose client rectangle is client, in the
/// frame's own pixels: white inside a one-pixel border, the linear
/// divisions in black, the checked depth intervals in green from depth 1000
/// at the top, and a green edge on either side.
void DrawTrackPreview(CDC* pDC, const CRect& client, const TrackDialogValues& v);

/// Whether a track may be given the width: no narrower than a resize of
/// its edge leaves it, so that the edge can still be grabbed.
bool TrackWidthAccepted(int width);
/// The message of a width that is not accepted, naming the field.
std::string TrackWidthMessage(bool english);

/// What the depth scale field's stored figure is on paper, shown beside
/// the field: "prints at 1:755.91" for 200 in metres ("纸上 1:755.91"),
/// the ratio to two decimals as View › Depth Scale names it. The index unit
/// is the log's; one that is neither metres nor feet counts as metres, as
/// the ratio does. Empty when the figure is no positive number.
std::string PaperRatioNote(float scale, const std::string& indexUnit, bool english);
