#pragma once
/// @file CPenEx.h

#include "SPen.h"

#include "platform/CDC.h"

/// Colour that means "no pen yet": a CPenEx made with it selects nothing
/// until SetPen is called.
constexpr COLORREF CLR_NOPEN = 0xFFFFFFFF;

/// A pen selected into a DC for the object's lifetime; the previous pen is
/// put back when it is destroyed.
class CPenEx {
public:
    CPenEx(CDC* pDC, COLORREF color, int width = 1, int style = PS_SOLID);
    CPenEx(CDC* pDC, const SPen& pen);
    ~CPenEx();
    CPenEx(const CPenEx&) = delete;
    CPenEx& operator=(const CPenEx&) = delete;

    /// Replaces the selected pen.
    void SetPen(int style, int width, COLORREF color);
    void SetPen(const SPen& pen) { SetPen(pen.style, pen.width, pen.color); }

private:
    CDC* m_pDC;
    CPen m_pen;
    CPen* m_pOld = nullptr;
    bool m_selected = false;
};
