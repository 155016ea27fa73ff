#pragma once
/// @file PlotSettings.h

/// Copies the settings both stored forms carry, the log apart, from one
/// manager to another: the track plot and the curve set hold them under the
/// same names, so either may be copied into either.
template <class From, class To> void CopyPlotSettings(const From& from, To& to)
{
    to.m_strTitle = from.m_strTitle;
    to.m_nTitleHeight = from.m_nTitleHeight;
    to.m_lfTitle = from.m_lfTitle;
    to.m_clrTitle = from.m_clrTitle;
    to.m_rect = from.m_rect;
    to.m_fScale = from.m_fScale;
    to.m_fGrid1 = from.m_fGrid1;
    to.m_fGrid2 = from.m_fGrid2;
    to.m_fGrid3 = from.m_fGrid3;
    to.m_fStartPlotDepth = from.m_fStartPlotDepth;
    to.m_fEndPlotDepth = from.m_fEndPlotDepth;
    to.m_bDrawTitle = from.m_bDrawTitle;
    to.m_bFillHead = from.m_bFillHead;
    to.m_bDrawBound = from.m_bDrawBound;
    to.m_bDrawGrid = from.m_bDrawGrid;
}
