#include "CBrushEx.h"

CBrushEx::CBrushEx(CDC* pDC, COLORREF color) : m_pDC(pDC)
{
    m_brush.CreateSolidBrush(color);
    Select();
}

CBrushEx::CBrushEx(CDC* pDC, int hatch, COLORREF color) : m_pDC(pDC)
{
    m_brush.CreateHatchBrush(hatch, color);
    Select();
}

CBrushEx::CBrushEx(CDC* pDC, const CBrush& brush) : m_pDC(pDC), m_brush(brush)
{
    Select();
}

CBrushEx::~CBrushEx()
{
    if (m_selected) m_pDC->SelectObject(m_pOld);
}

void CBrushEx::Select()
{
    // A brush that could not be made (an unknown hatch, say) leaves the DC's
    // brush as it was.
    if (!m_pDC || !m_brush.IsCreated()) return;
    m_pOld = m_pDC->GetCurrentBrush();
    m_pDC->SelectObject(&m_brush);
    m_selected = true;
}
