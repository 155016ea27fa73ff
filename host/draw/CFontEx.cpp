/*
 * Remembers the DC's font before selecting its own, so destruction can restore it; a null DC
 * disables everything.
 */
#include "CFontEx.h"

CFontEx::CFontEx(CDC* pDC, const LOGFONT& lf) : m_pDC(pDC), m_pOld(pDC ? pDC->GetCurrentFont() : nullptr)
{
    SetFont(lf);
}

CFontEx::~CFontEx()
{
    if (m_selected) m_pDC->SelectObject(m_pOld);
}

void CFontEx::SetFont(const LOGFONT& lf)
{
    if (!m_pDC) return;
    m_font.CreateFontIndirect(&lf);
    m_pDC->SelectObject(&m_font);
    m_selected = true;
}
