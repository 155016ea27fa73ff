/*
 * Reads a plot node through its class record and public fields. Each query first narrows the node
 * with AsTrackManager and then takes log 0, so a null node, another kind of node or a manager
 * without a log gives false or 0.
 */
#include "PlotNodes.h"

#include "host/welllog/CWellLog.h"
#include "plot/CxLogDrawMgr.h"

#include <cstring>

// The class is told by its record's name: the plug-in's own classes are not
// linked here, so a dynamic_cast has nothing to go by.
CxLogDrawMgr* AsTrackManager(CVDFile* node)
{
    // The name has to match exactly: a class derived from CxLogDrawMgr gives null, too.
    if (!node || !node->GetClass() || std::strcmp(node->GetClass()->GetName(), "CxLogDrawMgr") != 0)
        return nullptr;
    return static_cast<CxLogDrawMgr*>(node);
}

bool TitleAfterWell(CVDFile* plotNode)
{
    CxLogDrawMgr* mgr = AsTrackManager(plotNode);
    CWellLog* log = mgr ? mgr->GetLog(0) : nullptr;
    if (!log || !mgr->m_strTitle.IsEmpty()) return false;
    mgr->m_strTitle = WellTitle(*log).c_str();
    return true;
}

int CurvesOfTheLog(CVDFile* plotNode)
{
    CxLogDrawMgr* mgr = AsTrackManager(plotNode);
    CWellLog* log = mgr ? mgr->GetLog(0) : nullptr;
    // Null when no such class is registered, and nothing is counted then.
    const CVDClassInfo* curve = CVDClassInfo::FromName("CxLogCurve");
    const CVDClassInfo* depth = CVDClassInfo::FromName("CxLogDepth");
    if (!log || !curve) return 0;
    int found = 0;
    for (int t = 0; t < mgr->m_tracks.GetFileCount(); ++t) {
        const CVDFile* track = mgr->m_tracks.GetFileAt(t);
        for (int i = 0; track && i < track->GetFileCount(); ++i) {
            CVDFile* node = track->GetFileAt(i);
            const CVDClassInfo* cls = node ? node->GetClass() : nullptr;
            if (!cls || !cls->IsDerivedFrom(curve) || (depth && cls->IsDerivedFrom(depth))) continue;
            // Counts nodes, not distinct names: a curve drawn in two tracks adds 2, so the result
            // can exceed the log's column count.
            found += log->GetCvi(node->GetName()) >= 0 ? 1 : 0;
        }
    }
    return found;
}

int CurvesInTheLog(CVDFile* plotNode)
{
    CxLogDrawMgr* mgr = AsTrackManager(plotNode);
    CWellLog* log = mgr ? mgr->GetLog(0) : nullptr;
    return log ? log->GetColumnCount() : 0;
}
