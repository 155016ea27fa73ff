#include "CMemDC.h"

#include <algorithm>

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
    if (pDC->GetDeviceClipBox(&m_device) == NULLREGION) return;
    if (!CreateCompatibleDC(pDC)) return;
    // One pixel per device pixel of the target, whatever its mapping: a
    // buffer of logical units stretched to a zoom would scale its text as a
    // bitmap, and merge or drop pixels of it below 100 percent.
    if (!m_bitmap.CreateCompatibleBitmap(pDC, m_device.Width(), m_device.Height())) return;
    m_pOldBitmap = SelectObject(&m_bitmap);
    const CDC* attrib = pDC->GetAttribDC();
    SetMapMode(attrib->GetMapMode());
    SetWindowExt(attrib->GetWindowExt());
    SetViewportExt(attrib->GetViewportExt());
    SetWindowOrg(attrib->GetWindowOrg());
    const CPoint vp = attrib->GetViewportOrg();
    SetViewportOrg(vp.x - m_device.left, vp.y - m_device.top);
    SetTextScale(pDC->GetTextScale());
    // two device pixels wider all round: the mapping's rounding must leave
    // no edge of the bitmap unlaid
    CSize margin(2, 2);
    DPtoLP(&margin);
    CRect ground = m_rect;
    ground.InflateRect(std::max<LONG>(1, margin.cx), std::max<LONG>(1, margin.cy));
    FillSolidRect(&ground, pDC->GetAttribDC()->GetBkColor());
    m_bMemDC = true;
}

CMemDC::~CMemDC()
{
    if (!m_bMemDC) return;
    // device to device, so that no rounding of the mapping moves an edge
    if (DCBackend* target = m_pDC->GetBackend(); target && !m_pDC->IsMuted())
        target->Blit(m_device, *GetBackend(), CRect(0, 0, m_device.Width(), m_device.Height()), SRCCOPY);
    SelectObject(m_pOldBitmap);
}
