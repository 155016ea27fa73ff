#include "CxLogCurve.h"

#include "CxLogDrawMgr.h"
#include "CxLogTrack.h"
#include "PropertyEditor.h"

#include <new>

const char* const CxLogCurve::classCxLogCurve = "CxLogCurve";
CVDClassInfo CxLogCurve::sClassInfo(CxLogCurve::classCxLogCurve, &CxLogCurve::CreateObject,
                                    &CxLogCurve::GetBaseClass);

CVDFile* CxLogCurve::CreateObject()
{
    return new (std::nothrow) CxLogCurve;
}
CVDClassInfo* CxLogCurve::GetBaseClass()
{
    return &CVDFile::sClassInfo;
}
CVDClassInfo* CxLogCurve::GetClass()
{
    return &sClassInfo;
}

CxLogCurve::CxLogCurve()
{
    m_lfHead.lfHeight = 10;
    SetFaceNameUtf8(m_lfHead, "宋体");
    m_lfScale = m_lfHead;
}

CxLogCurve::~CxLogCurve() = default;

// The stored forms are written elsewhere.
bool CxLogCurve::Serialize(CXmlArchive&)
{
    return false;
}
bool CxLogCurve::Serialize(CArchive&)
{
    return false;
}

void CxLogCurve::OnInitialize() {}

CWellLog* CxLogCurve::GetLog()
{
    return m_pMgr ? m_pMgr->GetLog(0) : nullptr;
}

bool CxLogCurve::IsLog() const
{
    return m_pTrack && m_pTrack->m_bDrawLogScale && m_pTrack->m_fLog10LeftScale > 0.0f &&
           m_pTrack->m_fLog10RightScale > 0.0f;
}

bool CxLogCurve::IsSelected() const
{
    return m_pMgr && m_pMgr->GetSelCurve() == this;
}

void CxLogCurve::SelectThis()
{
    // unlike Select, this leaves the manager's selected track alone
    if (m_pMgr) m_pMgr->m_pSelCurve = this;
}

bool CxLogCurve::OnLDown(CDC*, const CPoint& pt)
{
    if (!m_pMgr || !m_rcHead.PtInRect(pt)) return false;
    m_pMgr->Select(this);
    return true;
}

bool CxLogCurve::OnLDClik(CDC*, const CPoint& pt)
{
    return m_rcHead.PtInRect(pt) && OnProperties();
}

bool CxLogCurve::OnRDown(CDC*, const CPoint&)
{
    return false;
}
bool CxLogCurve::OnCommand(UINT)
{
    return false;
}
bool CxLogCurve::OnUpdateCommand(CCmdUI*)
{
    return false;
}

bool CxLogCurve::OnProperties()
{
    IPropertyEditor* editor = GetPropertyEditor();
    if (!editor || !editor->EditCurve(*this)) return false;
    if (m_pMgr) m_pMgr->SetModified(true);
    return true;
}

void CxLogCurve::SetWidth(int w)
{
    m_rcHead.right = m_rcHead.left + w;
    m_rcClient.right = m_rcClient.left + w;
}

void CxLogCurve::SetHeadHeight(int h)
{
    m_rcHead.bottom = m_rcHead.top + h;
}

// The curve line, its header and its readout come with the curve drawing.
void CxLogCurve::DrawHead(CDC*) {}
void CxLogCurve::DrawClient(CDC*) {}
bool CxLogCurve::GetValueAt(CPoint&, CString&)
{
    return false;
}
