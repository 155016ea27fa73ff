#include "CxLogDrawMgr2.h"

#include "host/draw/IniFont.h"

#include <new>

const char* const CxLogDrawMgr2::classCxLogDrawMgr2 = "CxLogDrawMgr2";
CVDClassInfo CxLogDrawMgr2::sClassInfo(CxLogDrawMgr2::classCxLogDrawMgr2, &CxLogDrawMgr2::CreateObject,
                                       &CxLogDrawMgr2::GetBaseClass);

CVDFile* CxLogDrawMgr2::CreateObject()
{
    return new (std::nothrow) CxLogDrawMgr2;
}
CVDClassInfo* CxLogDrawMgr2::GetBaseClass()
{
    return &CVDFile::sClassInfo;
}
CVDClassInfo* CxLogDrawMgr2::GetClass()
{
    return &sClassInfo;
}

CxLogDrawMgr2::CxLogDrawMgr2() : m_curves(this)
{
    INIFONT(m_lfTitle);
    m_lfTitle.lfHeight = 12;
    m_curves.SetName("CurveSet");
    m_curves.SetFileType("");
    SetVersion(0x0101);
}

CxLogDrawMgr2::~CxLogDrawMgr2() = default;
