#pragma once
/// @file TrackDialogRules.h
/// What the "Grid Properties" dialog decides, apart from its widgets: which
/// controls a scale choice enables and what its preview draws.

#include "platform/CDC.h"
#include "platform/CRect.h"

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
