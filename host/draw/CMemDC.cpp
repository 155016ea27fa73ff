#include "CMemDC.h"

CMemDC::CMemDC(CDC* pDC) : m_pDC(pDC)
{
    if (!pDC || pDC->IsPrinting()) return;
    const int region = pDC->GetClipBox(&m_rect);
    if (region == NULLREGION || region == ERROR || m_rect.IsRectEmpty()) return;
    if (pDC->IsOffscreenImage()) {
        // the buffer's ground, laid where the copy would have put it
        pDC->FillSolidRect(&m_rect, pDC->GetAttribDC()->GetBkColor());
        return;
    }
    if (!CreateCompatibleDC(pDC)) return;
    // One pixel per logical unit of the target: the blit at the end scales
    // the buffer by the target's mapping.
    if (!m_bitmap.CreateCompatibleBitmap(pDC, m_rect.Width(), m_rect.Height())) return;
    m_pOldBitmap = SelectObject(&m_bitmap);
    SetWindowOrg(m_rect.left, m_rect.top);
    FillSolidRect(&m_rect, pDC->GetAttribDC()->GetBkColor());
    m_bMemDC = true;
}

CMemDC::~CMemDC()
{
    if (!m_bMemDC) return;
    m_pDC->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top,
                  SRCCOPY);
    SelectObject(m_pOldBitmap);
}
