#include "CLine.h"

// The pen is set apart from the constructor: passed there, a stored colour
// of CLR_NOPEN would select no pen at all.
CLine::CLine(CDC* pDC, const SPen& pen)
    : m_pDC(pDC), m_pen(pDC, CLR_NOPEN), m_null(pen.style == PS_NULL || !pDC)
{
    if (!m_null) m_pen.SetPen(pen);
}

CLine::~CLine()
{
    if (!m_null) Flush();
}

void CLine::MoveTo(const POINT& p)
{
    if (m_null) return;
    Flush();
    m_run.clear();
    m_run.push_back(p);
}

void CLine::LineTo(const POINT& p)
{
    if (m_null) return;
    // A line that was never moved starts where the DC's pen stands.
    if (m_run.empty()) m_run.push_back(m_pDC->GetCurrentPosition());
    m_run.push_back(p);
}

void CLine::Flush()
{
    if (m_null || m_run.size() < 2) return;
    m_pDC->Polyline(m_run.data(), static_cast<int>(m_run.size()));
    // Points that follow continue from where the drawn run ended.
    const POINT last = m_run.back();
    m_run.clear();
    m_run.push_back(last);
}
