#pragma once
/// @file HeadBackup.h
/// Where a curve header writes the range of its wrap-around scale: its two
/// ends, at the header's left and right like the scale's own. They take a
/// line of their own between the title and the scale line where the header
/// has one free; in a header of two lines they go to the ends of the title's
/// line, beside the centred title; and where neither leaves room they are
/// left out rather than drawn over other text or outside the header.

#include "platform/CPoint.h"
#include "platform/CRect.h"
#include "platform/CSize.h"

/// The texts of a header around the backup range, in logical units.
struct HeadBackupRoom {
    CRect head;       ///< the header stripe
    int titleTop = 0; ///< the title's line
    int titleBottom = 0;
    int titleLeft = 0; ///< the ends of the centred title
    int titleRight = 0;
    /// the top of the highest text under the title: the scale line, or the
    /// unit where it has a line of its own above it
    int lowerTop = 0;
};

/// Where the two ends are drawn: the left one left-aligned at left, the
/// right one right-aligned at right, both with their tops at top.
struct HeadBackupPlace {
    bool drawn = false;
    bool ownLine = false; ///< on a line of its own, with room for a pen sample between
    CPoint left;
    CPoint right;
};

HeadBackupPlace PlaceHeadBackup(const HeadBackupRoom& room, CSize leftText, CSize rightText);
