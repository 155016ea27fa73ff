#pragma once
/// @file CMemDC.h

#include "platform/CDC.h"

/// Double buffering over a DC's clip box. Construction makes a memory DC and
/// a compatible bitmap as many pixels wide and high as the clip box covers
/// on the target's device, gives the memory DC the target's mapping (moved
/// so that the clip box's first device pixel is the bitmap's first) and
/// fills it with the background colour of the target's attribute DC: what
/// is drawn on it is laid out at the device's resolution, text shaped at its
/// real pixel size. Destruction copies the bitmap back pixel for pixel. A
/// printing target is drawn on directly; so is an off-screen image, after
/// its clip box is filled as the buffer would have been.
class CMemDC : public CDC {
public:
    explicit CMemDC(CDC* pDC);
    ~CMemDC() override;

    /// The DC to draw on: this memory DC, or the target itself when printing
    /// or when no buffer could be made.
    CDC* Get() { return m_bMemDC ? static_cast<CDC*>(this) : m_pDC; }
    CDC* operator->() { return Get(); }
    /// The clip box, in the target's logical units.
    const CRect& ClipBox() const { return m_rect; }

private:
    CDC* m_pDC;
    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap = nullptr;
    CRect m_rect;
    CRect m_device; ///< the clip box in the target's device pixels
    bool m_bMemDC = false;
};
