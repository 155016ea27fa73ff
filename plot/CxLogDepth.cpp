#include "CxLogDepth.h"

#include "PropertyEditor.h"

#include <new>

const char* const CxLogDepth::classCxLogDepth = "CxLogDepth";
CVDClassInfo CxLogDepth::sClassInfo(CxLogDepth::classCxLogDepth, &CxLogDepth::CreateObject,
                                    &CxLogDepth::GetBaseClass);

CVDFile* CxLogDepth::CreateObject()
{
    return new (std::nothrow) CxLogDepth;
}
CVDClassInfo* CxLogDepth::GetBaseClass()
{
    return &CxLogCurve::sClassInfo;
}
CVDClassInfo* CxLogDepth::GetClass()
{
    return &sClassInfo;
}

CxLogDepth::CxLogDepth()
{
    m_strAlias = "DEPTH";
    // the title reads downwards, a quarter turn clockwise
    m_lfHead.lfEscapement = -900;
    m_bHasCurve = false;
}

CxLogDepth::~CxLogDepth() = default;

bool CxLogDepth::Serialize(CXmlArchive&)
{
    return false;
}

bool CxLogDepth::OnProperties()
{
    IPropertyEditor* editor = GetPropertyEditor();
    return editor && editor->EditDepth(*this);
}

// The scale and its title come with the depth drawing.
void CxLogDepth::DrawHead(CDC*) {}
void CxLogDepth::DrawClient(CDC*) {}
