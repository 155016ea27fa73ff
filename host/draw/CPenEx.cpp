#include "CPenEx.h"

CPenEx::CPenEx(CDC* pDC, COLORREF color, int width, int style)
    : m_pDC(pDC), m_pOld(pDC ? pDC->GetCurrentPen() : nullptr)
{
    if (color != CLR_NOPEN) SetPen(style, width, color);
}

CPenEx::CPenEx(CDC* pDC, const SPen& pen) : CPenEx(pDC, pen.color, pen.width, pen.style) {}

CPenEx::~CPenEx()
{
    // A null previous pen is the DC's own default, which selecting null restores.
    if (m_selected) m_pDC->SelectObject(m_pOld);
}

void CPenEx::SetPen(int style, int width, COLORREF color)
{
    if (!m_pDC) return;
    m_pen.CreatePen(style, width, color);
    // The DC copies a pen's attributes when it is selected, so a changed pen
    // has to be selected again.
    m_pDC->SelectObject(&m_pen);
    m_selected = true;
}
