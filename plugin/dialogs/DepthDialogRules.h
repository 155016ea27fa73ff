#pragma once
/// @file DepthDialogRules.h
/// What the "Depth Properties" dialog decides, apart from its widgets.

#include "platform/CDC.h"
#include "platform/CRect.h"

/// The placement radio buttons are enabled only with both scalers on.
bool DepthPlacementEnabled(int bDepth, int bTime);

/// Paints the sample scale into a control whose client rectangle is client:
/// two edge lines, and ticks every 10 units (major every 50) with the
/// numbers the chosen scalers and placement give. It uses the DC's default
/// font and pen; the fonts chosen in the dialog are not applied.
void DrawDepthSample(CDC* pDC, const CRect& client, int bDepth, int bTime, int nTextLoc);
