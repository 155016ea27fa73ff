#pragma once
/// @file CMemDC.h

#include "platform/CDC.h"

/// Double buffering over a DC's clip box. Construction makes a memory DC and
/// a compatible bitmap as many pixels wide and high as the clip box has
/// logical units, moves the memory DC's window origin to the clip box's
/// top-left and fills it with the background colour of the target's
/// attribute DC. Destruction copies the clip box back to the target,
/// stretched by the target's mapping. A printing target is drawn on directly;
/// so is an off-screen image, after its clip box is filled as the buffer
/// would have been.
class CMemDC : public CDC {
public:
    explicit CMemDC(CDC* pDC);
    ~CMemDC() override;

    /// The DC to draw on: this memory DC, or the target itself when printing
    /// or when no buffer could be made.
    CDC* Get() { return m_bMemDC ? static_cast<CDC*>(this) : m_pDC; }
    CDC* operator->() { return Get(); }
    const CRect& ClipBox() const { return m_rect; }

private:
    CDC* m_pDC;
    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap = nullptr;
    CRect m_rect;
    bool m_bMemDC = false;
};
