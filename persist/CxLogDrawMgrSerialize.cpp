// The stored forms of both plot managers, binary and XML, and their template
// operations. The track-based manager and the curve set write the same
// record; only the disk of members differs ("tracks" or "CurveSet").
#include "FreshRead.h"
#include "PlotLogFile.h"
#include "PlotSettings.h"
#include "StoredRect.h"

#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogDrawMgr2.h"
#include "plot/CxLogTrack.h"

#include "host/archive/CFile.h"
#include "host/archive/CVDArchive.h"
#include "host/archive/CXmlSpace.h"
#include "host/archive/NodeArchive.h"
#include "host/welllog/CWellLog.h"

#include <memory>
#include <optional>
#include <vector>

namespace {

// data older than this has no title block
constexpr WORD kTitleVersion = 0x0101;

// What differs between the managers' records: the disk of members, and how
// the members get their owners back after a read.
CVDisk& Members(CxLogDrawMgr& m)
{
    return m.m_tracks;
}
CVDisk& Members(CxLogDrawMgr2& m)
{
    return m.m_curves;
}
void GiveOwners(CxLogDrawMgr& m)
{
    m.UpdateMgr();
}
void GiveOwners(CxLogDrawMgr2& m)
{
    // a set's UpdateMgr hands nothing on; its members take the set's owner
    m.AdoptCurves();
}
void ClearSelection(CxLogDrawMgr& m)
{
    m.m_pSelTrack = nullptr;
    m.m_pSelCurve = nullptr;
}
void ClearSelection(CxLogDrawMgr2& m)
{
    m.m_pSelCurve = nullptr;
}

/// The log's path when the log lies on the manager's own disk; "/" is kept
/// as an empty path. Without such a log there is no path to store, unless
/// the manager holds one it read and could not resolve.
template <class Mgr> std::optional<CString> StoredLogPath(Mgr& mgr)
{
    CWellLog* log = mgr.GetLog(0);
    if (!log && !mgr.m_strStoredLog.IsEmpty()) return mgr.m_strStoredLog;
    CVDisk* disk = mgr.GetDisk();
    if (!log || !disk || log->GetDisk() != disk) return std::nullopt;
    CString path = log->GetVDPathName();
    if (path == "/") path.Empty();
    return path;
}

/// Attaches a stored path to into, looked up from place's position in the
/// tree (the two differ while a fresh manager is read for a real one).
template <class Mgr> void AttachStored(Mgr& into, Mgr& place, const char* path)
{
    // not found, into keeps its log: a fresh manager starts with place's
    if (CWellLog* log = place.FindLog(path)) into.m_pLog = log;
    // a path that found nothing here is kept to be written back
    const bool unresolved = !into.m_pLog && path && *path;
    into.m_strStoredLog = unresolved ? path : "";
}

int Flag(BOOL b)
{
    return b ? 1 : 0;
}

BOOL ReadFlag(CArchive& ar)
{
    int v = 0;
    ar >> v;
    return v != 0 ? 1 : 0;
}

template <class Mgr> void SerializeBinary(Mgr& m, CArchive& ar, Mgr& place)
{
    if (ar.IsStoring()) {
        ar << StoredLogPath(m).value_or(CString()) << m.m_rect;
        ar << m.m_strTitle << m.m_nTitleHeight << m.m_lfTitle << m.m_clrTitle;
        ar << m.m_fScale << m.m_fGrid1 << m.m_fGrid2 << m.m_fGrid3 << m.m_fStartPlotDepth
           << m.m_fEndPlotDepth;
        ar << Flag(m.m_bDrawTitle) << Flag(m.m_bFillHead) << Flag(m.m_bDrawBound) << Flag(m.m_bDrawGrid);
        CVDArchive tracks(&m, CArchive::store, 4096, nullptr);
        tracks << Members(m);
        tracks.Close();
        return;
    }
    CString path;
    ar >> path;
    AttachStored(m, place, path);
    ar >> m.m_rect;
    CheckStoredRect(ar, "plot rect", m.m_rect, false);
    if (m.GetReadVersion() >= kTitleVersion)
        ar >> m.m_strTitle >> m.m_nTitleHeight >> m.m_lfTitle >> m.m_clrTitle;
    ar >> m.m_fScale >> m.m_fGrid1 >> m.m_fGrid2 >> m.m_fGrid3 >> m.m_fStartPlotDepth >> m.m_fEndPlotDepth;
    m.m_bDrawTitle = ReadFlag(ar);
    m.m_bFillHead = ReadFlag(ar);
    m.m_bDrawBound = ReadFlag(ar);
    m.m_bDrawGrid = ReadFlag(ar);
    CVDArchive tracks(&m, CArchive::load, 4096, nullptr);
    tracks >> Members(m);
    tracks.Close();
    GiveOwners(m);
    m.SetModified(false);
}

template <class Mgr> void SerializeXml(Mgr& m, CXmlArchive& ar, Mgr& place)
{
    if (ar.IsStoring()) {
        if (auto path = StoredLogPath(m)) ar << CXmlVar("log", *path);
        // an element of its own, which readers that do not know it pass over
        if (!m.m_strLogFile.IsEmpty()) ar << CXmlVar(kLogFileElement, m.m_strLogFile);
        ar << CXmlVar("rect", m.m_rect);
        ar << "<title";
        ar.StoreAttributes({CXmlVar("name", m.m_strTitle), CXmlVar("height", m.m_nTitleHeight),
                            CXmlVar("font", m.m_lfTitle), CXmlVar("color", m.m_clrTitle),
                            CXmlVar("drawTitle", m.m_bDrawTitle), CXmlVar("fillHead", m.m_bFillHead)});
        ar << " />\n";
        ar << "<grid";
        ar.StoreAttributes({CXmlVar("scale", m.m_fScale), CXmlVar("grid1", m.m_fGrid1),
                            CXmlVar("grid2", m.m_fGrid2), CXmlVar("grid3", m.m_fGrid3),
                            CXmlVar("startPlotDepth", m.m_fStartPlotDepth),
                            CXmlVar("endPlotDepth", m.m_fEndPlotDepth), CXmlVar("drawBound", m.m_bDrawBound),
                            CXmlVar("drawGrid", m.m_bDrawGrid)});
        ar << " />\n";
        CXmlSpace space(ar);
        ar << Members(m);
        return;
    }
    CString path;
    if (ar >> CXmlVar("log", path)) AttachStored(m, place, path);
    // a plot saved without its log's file keeps none
    m.m_strLogFile.Empty();
    ar >> CXmlVar(kLogFileElement, m.m_strLogFile);
    // written "rect"; the archive's lookup ignores case, so this finds it
    ar >> CXmlVar("Rect", m.m_rect);
    CheckStoredRect(ar, "plot rect", m.m_rect, false);
    CXmlArchive title(ar, "title");
    title.LoadAttributes({CXmlVar("name", m.m_strTitle), CXmlVar("height", m.m_nTitleHeight),
                          CXmlVar("font", m.m_lfTitle), CXmlVar("color", m.m_clrTitle),
                          CXmlVar("drawTitle", m.m_bDrawTitle), CXmlVar("fillHead", m.m_bFillHead)});
    CXmlArchive grid(ar, "grid");
    grid.LoadAttributes({CXmlVar("scale", m.m_fScale), CXmlVar("grid1", m.m_fGrid1),
                         CXmlVar("grid2", m.m_fGrid2), CXmlVar("grid3", m.m_fGrid3),
                         CXmlVar("startPlotDepth", m.m_fStartPlotDepth),
                         CXmlVar("endPlotDepth", m.m_fEndPlotDepth), CXmlVar("drawBound", m.m_bDrawBound),
                         CXmlVar("drawGrid", m.m_bDrawGrid)});
    ar >> Members(m);
    GiveOwners(m);
    m.SetModified(false);
}

/// The manager a read fills before its result replaces a real one's.
template <class Mgr> class FreshMgr final : public Mgr {
public:
    explicit FreshMgr(Mgr& place) : m_place(place) {}
    bool Serialize(CArchive& ar) override
    {
        SerializeBinary<Mgr>(*this, ar, m_place);
        return true;
    }
    bool Serialize(CXmlArchive& ar) override
    {
        SerializeXml<Mgr>(*this, ar, m_place);
        return true;
    }

private:
    Mgr& m_place;
};

/// The settings both stored forms carry, and the attached log.
template <class Mgr> void CopySettings(const Mgr& from, Mgr& to)
{
    to.m_pLog = from.m_pLog;
    to.m_strStoredLog = from.m_strStoredLog;
    to.m_strLogFile = from.m_strLogFile;
    CopyPlotSettings(from, to);
}

/// Moves every child of from to the end of to, in order.
void MoveChildren(CVDFile& from, CVDFile& to)
{
    while (from.GetFileCount() > 0)
        to.AddFile(from.ReleaseFile(from.GetFileAt(0)));
}

template <class Mgr> void ReadFresh(Mgr& target, const std::function<void(Mgr& fresh)>& read)
{
    FreshMgr<Mgr> fresh(target);
    CopySettings<Mgr>(target, fresh);
    read(fresh);

    // the selection points into the members about to go
    ClearSelection(target);
    Members(target).DeleteAllFiles();
    MoveChildren(Members(fresh), Members(target));
    MoveChildren(fresh, target);
    CopySettings<Mgr>(fresh, target);
    target.SetReadVersion(fresh.GetReadVersion());
    GiveOwners(target);
    target.SetModified(false);
}

template <class Mgr> bool LoadTemplateFile(Mgr& m, const char* path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead)) return false;
    CArchive ar(&file, CArchive::load, 4096, nullptr);
    return m.Template(ar);
}

template <class Mgr> bool TemplateOf(Mgr& m, CArchive& ar)
{
    if (ar.IsStoring()) return ar << m;
    ReadFresh<Mgr>(m, [&](Mgr& fresh) { ar >> fresh; });
    return true;
}

} // namespace

void ReadIntoFresh(CxLogDrawMgr& target, const std::function<void(CxLogDrawMgr& fresh)>& read)
{
    ReadFresh(target, read);
}

void ReadIntoFresh(CxLogDrawMgr2& target, const std::function<void(CxLogDrawMgr2& fresh)>& read)
{
    ReadFresh(target, read);
}

bool CxLogDrawMgr::Serialize(CArchive& ar)
{
    SerializeBinary(*this, ar, *this);
    return true;
}

bool CxLogDrawMgr::Serialize(CXmlArchive& ar)
{
    SerializeXml(*this, ar, *this);
    return true;
}

bool CxLogDrawMgr::LoadTemplate(const char* path)
{
    return LoadTemplateFile(*this, path);
}

bool CxLogDrawMgr::Template(CArchive& ar)
{
    return TemplateOf(*this, ar);
}

// ---- the curve set ----

bool CxLogDrawMgr2::Serialize(CArchive& ar)
{
    SerializeBinary(*this, ar, *this);
    return true;
}

bool CxLogDrawMgr2::Serialize(CXmlArchive& ar)
{
    SerializeXml(*this, ar, *this);
    return true;
}

bool CxLogDrawMgr2::LoadTemplate(const char* path)
{
    return LoadTemplateFile(*this, path);
}

bool CxLogDrawMgr2::Template(CArchive& ar)
{
    return TemplateOf(*this, ar);
}
