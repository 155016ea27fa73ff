// The owner of a curve set's members: every answer comes from the set.
#include "CxLogCurveSetOwner.h"

#include "CxLogCurve.h"
#include "CxLogDrawMgr2.h"
#include "DepthMap.h"

CWellLog* CxLogCurveSetOwner::GetLog(int index)
{
    return m_set.GetLog(index);
}
int CxLogCurveSetOwner::DepthToH(double depth) const
{
    // The mapping is built afresh from the set's current start and scale on each call, so a change
    // to either field holds from the next call.
    return DepthMap(m_set.m_fStartPlotDepth, m_set.m_fScale).ToH(depth);
}
double CxLogCurveSetOwner::HToDepth(int h) const
{
    return m_set.HToDepth(h);
}
bool CxLogCurveSetOwner::IsDrawByDepth() const
{
    return m_set.IsDrawByDepth();
}
float CxLogCurveSetOwner::GetDepthScale() const
{
    // Passed on unchecked, so zero or negative can come through; CxLogDepth::DrawClient tests for
    // that and then draws no ticks.
    return m_set.m_fScale;
}
float CxLogCurveSetOwner::GetStartPlotDepth() const
{
    return m_set.m_fStartPlotDepth;
}
float CxLogCurveSetOwner::GetEndPlotDepth() const
{
    return m_set.m_fEndPlotDepth;
}
float CxLogCurveSetOwner::GetGrid2() const
{
    // Step of the depth track's unlabelled minor ticks; GetGrid3 gives that of the numbered ones.
    return m_set.m_fGrid2;
}
float CxLogCurveSetOwner::GetGrid3() const
{
    return m_set.m_fGrid3;
}
CxLogCurve* CxLogCurveSetOwner::GetSelCurve() const
{
    return m_set.GetSelCurve();
}
void CxLogCurveSetOwner::Select(CxLogCurve* curve)
{
    m_set.Select(curve);
}
void CxLogCurveSetOwner::SetSelCurve(CxLogCurve* curve)
{
    m_set.Select(curve);
}
void CxLogCurveSetOwner::SetModified(bool modified)
{
    m_set.SetModified(modified);
}
void CxLogCurveSetOwner::UpdateViewSize(bool on)
{
    m_set.UpdateViewSize(on);
}
CxLogCurve* CxLogCurveSetOwner::FindMember(const char* name) const
{
    // The cast gives null for an entry that is not a curve, so callers must test the result.
    return dynamic_cast<CxLogCurve*>(m_set.m_curves.FindFile(name));
}
bool CxLogCurveSetOwner::ShowsCurveUnits() const
{
    return m_set.m_bCurveUnits;
}
