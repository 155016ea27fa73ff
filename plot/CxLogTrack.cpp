// The track's model: registration, the layout of its curve stripes, and the
// routing of clicks, commands and value queries to its curves. Drawing lives
// in CxLogTrackDraw.cpp.
#include "CxLogTrack.h"

#include "platform/IntRange.h"

#include "CxLogCurve.h"
#include "CxLogDrawMgr.h"
#include "PropertyEditor.h"

#include <algorithm>
#include <new>

namespace {

constexpr int kMinHeadHeight = 20;

// Hit bands straddling the top edge of the head: [top - above, top + below).
CRect TopBand(const CRect& head, int above, int below)
{
    return {head.left, head.top - above, head.right, head.top + below};
}

} // namespace

const char* const CxLogTrack::classCxLogTrack = "CxLogTrack";
CVDClassInfo CxLogTrack::sClassInfo(CxLogTrack::classCxLogTrack, &CxLogTrack::CreateObject,
                                    &CxLogTrack::GetBaseClass);

CVDFile* CxLogTrack::CreateObject()
{
    return new (std::nothrow) CxLogTrack;
}
CVDClassInfo* CxLogTrack::GetBaseClass()
{
    return &CVDFile::sClassInfo;
}
CVDClassInfo* CxLogTrack::GetClass()
{
    return &sClassInfo;
}

CxLogTrack::CxLogTrack()
{
    m_bReserved1 = 0;
    m_bReserved2 = 0;
    // its curves and depth tracks are taken as curves
    SetChildClass(&CxLogCurve::sClassInfo);
}

CxLogTrack::~CxLogTrack() = default;

CxLogCurve* CxLogTrack::GetCurve(int i) const
{
    return dynamic_cast<CxLogCurve*>(GetFileAt(i));
}

bool CxLogTrack::IsSelected() const
{
    return m_pMgr && m_pMgr->GetSelTrack() == this;
}

void CxLogTrack::OnInitialize()
{
    for (int i = 0; i < GetCurveCount(); ++i)
        if (CxLogCurve* curve = GetCurve(i)) curve->OnInitialize();
}

void CxLogTrack::UpdateMgr()
{
    for (int i = 0; i < GetCurveCount(); ++i) {
        CxLogCurve* curve = GetCurve(i);
        if (!curve) continue;
        curve->m_pTrack = this;
        curve->m_pMgr = m_pMgr;
    }
}

void CxLogTrack::SetWidth(int width)
{
    m_rcHead.right = m_rcHead.left + width;
    m_rcClient.right = m_rcClient.left + width;
    for (int i = 0; i < GetCurveCount(); ++i) {
        CxLogCurve* curve = GetCurve(i);
        if (!curve) continue;
        curve->m_rcHead.left = m_rcHead.left;
        curve->m_rcHead.right = m_rcHead.right;
        curve->m_rcClient.left = m_rcClient.left;
        curve->m_rcClient.right = m_rcClient.right;
    }
}

int CxLogTrack::PositObjs(bool measure)
{
    if (measure) {
        // in 64 bits: stored stripes may be of any height
        long long sum = 0;
        CxLogCurve* prev = nullptr;
        for (int i = 0; i < GetCurveCount(); ++i) {
            CxLogCurve* curve = GetCurve(i);
            if (!curve) continue;
            curve->m_pPrev = prev;
            curve->m_pNext = nullptr;
            if (prev) prev->m_pNext = curve;
            prev = curve;
            sum += curve->GetHeadHeight();
        }
        return ClampToInt(std::max<long long>(sum, kMinHeadHeight));
    }

    // stripes stack upwards: the first curve sits right above the client area
    long long y = m_rcHead.bottom;
    for (int i = 0; i < GetCurveCount(); ++i) {
        CxLogCurve* curve = GetCurve(i);
        if (!curve) continue;
        const int h = curve->GetHeadHeight();
        curve->m_rcHead.SetRect(m_rcHead.left, ClampToInt(y - h), m_rcHead.right, ClampToInt(y));
        y -= h;
        curve->m_rcClient = m_rcClient;
        curve->m_pMgr = m_pMgr;
        curve->m_pTrack = this;
    }
    return 0;
}

// ---- mouse ----

bool CxLogTrack::OnLDClik(CDC* pDC, const CPoint& pt)
{
    const CRect reach(m_rcHead.left, m_rcHead.top - 10, m_rcHead.right, m_rcHead.bottom);
    if (!reach.PtInRect(pt) && !m_rcClient.PtInRect(pt)) return false;
    if (TopBand(m_rcHead, 10, 4).PtInRect(pt)) return OnProperties();
    for (int i = 0; i < GetCurveCount(); ++i) {
        CxLogCurve* curve = GetCurve(i);
        if (curve && curve->IsSelected() && curve->OnLDClik(pDC, pt)) return true;
    }
    return false;
}

bool CxLogTrack::OnLDown(CDC* pDC, const CPoint& pt)
{
    if (TopBand(m_rcHead, 6, 5).PtInRect(pt)) {
        if (m_pMgr) m_pMgr->Select(this);
        return true;
    }
    if (!m_rcHead.PtInRect(pt)) return false;
    if (GetCurveCount() == 0) {
        if (m_pMgr) m_pMgr->Select(this);
        return true;
    }
    // the point is in the head band from here on, where the curves answer
    for (int i = 0; i < GetCurveCount(); ++i) {
        CxLogCurve* curve = GetCurve(i);
        if (!curve) continue;
        if (curve->OnLDown(pDC, pt)) {
            curve->SelectThis();
            if (m_pMgr) m_pMgr->UpdateViewSize(true);
            return true;
        }
    }
    // the head's empty part, above the stripes, is the track's own
    if (m_pMgr) m_pMgr->Select(this);
    return true;
}

bool CxLogTrack::OnRDown(CDC* pDC, const CPoint& pt)
{
    if (!m_rcClient.PtInRect(pt) && !m_rcHead.PtInRect(pt)) return false;
    for (int i = 0; i < GetCurveCount(); ++i) {
        CxLogCurve* curve = GetCurve(i);
        if (curve && curve->OnRDown(pDC, pt)) return true;
    }
    return false;
}

// ---- commands ----

bool CxLogTrack::OnCommand(UINT nID)
{
    for (int i = 0; i < GetCurveCount(); ++i) {
        CxLogCurve* curve = GetCurve(i);
        if (curve && curve->IsSelected()) return curve->OnCommand(nID);
    }
    return false;
}

bool CxLogTrack::OnUpdateCommand(CCmdUI* pCmdUI)
{
    for (int i = 0; i < GetCurveCount(); ++i) {
        CxLogCurve* curve = GetCurve(i);
        if (curve && curve->OnUpdateCommand(pCmdUI)) return true;
    }
    return false;
}

bool CxLogTrack::OnProperties()
{
    IPropertyEditor* editor = GetPropertyEditor();
    if (!editor || !editor->EditTrack(*this)) return false;
    // the depth scale may have changed, and with it the plot's height
    if (m_pMgr) {
        m_pMgr->PositObjs();
        m_pMgr->UpdateViewSize(true);
        m_pMgr->SetModified(true);
    }
    return true;
}

// ---- value readout ----

int CxLogTrack::ReadValues(const CPoint& pt, const CPoint* pEnd, std::vector<CurveReading>& out)
{
    if (!pEnd && !m_rcClient.PtInRect(pt)) return 0;
    const CPoint query(pt.y, pEnd ? pEnd->y : pt.y);
    int answered = 0;
    // every curve of the track: the readout is of all that is drawn here
    for (int i = 0; i < GetCurveCount(); ++i) {
        CxLogCurve* curve = GetCurve(i);
        CurveReading reading;
        if (!curve || !curve->ReadValue(query, reading)) continue;
        out.push_back(std::move(reading));
        ++answered;
    }
    return answered;
}

bool CxLogTrack::GetValueAt(CPoint& pt, CString& text, CPoint* pEnd)
{
    // a single point is answered only over the client area; a span is
    // answered wherever it was dragged
    if (!pEnd && !m_rcClient.PtInRect(pt)) return false;
    // the query carries the first and last screen y of the span
    CPoint query(pt.y, pEnd ? pEnd->y : pt.y);
    int answered = 0;
    for (int i = 0; i < GetCurveCount(); ++i) {
        CxLogCurve* curve = GetCurve(i);
        if (!curve) continue;
        if (curve->GetValueAt(query, text)) {
            if (!pEnd) return true;
            ++answered;
        }
    }
    return answered > 0;
}
