#pragma once
/// @file CBrushEx.h

#include "platform/CDC.h"

/// A brush selected into a DC for the object's lifetime; the previous brush
/// is put back when it is destroyed.
class CBrushEx {
public:
    /// A solid brush.
    CBrushEx(CDC* pDC, COLORREF color);
    /// A hatched brush (HS_* style).
    CBrushEx(CDC* pDC, int hatch, COLORREF color);
    /// A copy of an existing brush.
    CBrushEx(CDC* pDC, const CBrush& brush);
    ~CBrushEx();
    CBrushEx(const CBrushEx&) = delete;
    CBrushEx& operator=(const CBrushEx&) = delete;

private:
    void Select();
    CDC* m_pDC;
    CBrush m_brush;
    CBrush* m_pOld = nullptr;
    bool m_selected = false;
};
