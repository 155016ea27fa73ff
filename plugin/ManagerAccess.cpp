#include "ManagerAccess.h"

#include "host/welllog/CWellLog.h"
#include "host/welllog/WellTitle.h"
#include "plot/CxLogCurve.h"
#include "plot/CxLogDepth.h"
#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogDrawMgr2.h"
#include "plot/CxLogTrack.h"
#include "plot/DepthMap.h"
#include "plot/PlotFitting.h"

#include <algorithm>
#include <cstdlib>

namespace {

/// How long a part of a track's drawing takes, in units of a plain curve's
/// line on a long log: what a painter balances its threads by.
constexpr double kCurveWeight = 1.0;
constexpr double kFillWeight = 2.0; ///< a fill, on top of its curve's line
constexpr double kRowsWeight = 0.3; ///< a curve's points, taken again by a fill in a layer of its own

/// The window's span as both managers keep it, in double.
template <class Mgr> double Span(const Mgr& m)
{
    return static_cast<double>(m.m_fEndPlotDepth) - m.m_fStartPlotDepth;
}

/// Whether a curve of the track fills with a pattern.
bool FillsWithPattern(CxLogTrack& track)
{
    for (int i = 0; i < track.GetFileCount(); ++i) {
        const auto* curve = dynamic_cast<const CxLogCurve*>(track.GetFileAt(i));
        if (curve && curve->m_bFill && curve->m_bPattern) return true;
    }
    return false;
}

/// The weight of a curve's drawing in a column: two items for a plain curve
/// that fills, one otherwise.
void AddItems(CxLogCurve& curve, std::vector<double>& items)
{
    if (curve.GetClass() != &CxLogCurve::sClassInfo) {
        // a depth track's labels take about as long as two curves
        items.push_back(2 * kCurveWeight);
    } else if (curve.LayerItems() == 2) {
        // the fill reads its curve's rows again for itself
        items.push_back(kFillWeight + kRowsWeight);
        items.push_back(kCurveWeight);
    } else {
        items.push_back(kCurveWeight);
    }
}

/// The column of the track: the weights of its layer items (a plain curve
/// that fills is two, its fill and its line; see CxLogCurve::LayerItems),
/// and whether it may be cut into layers: when it has two items or more and
/// every child is a plain curve, whose drawing puts the DC back as it found
/// it.
PaintColumn ColumnOf(CxLogTrack& track, int index)
{
    PaintColumn column;
    column.client = track.m_rcClient;
    column.track = index;
    bool plain = true;
    for (int i = 0; i < track.GetFileCount(); ++i) {
        CVDFile* node = track.GetFileAt(i);
        auto* curve = dynamic_cast<CxLogCurve*>(node);
        const bool plainCurve = curve && curve->GetClass() == &CxLogCurve::sClassInfo;
        plain = plain && plainCurve;
        if (curve) AddItems(*curve, column.items);
    }
    column.layerable = plain && column.items.size() >= 2;
    return column;
}

} // namespace

bool ManagerAccess::LaysOut() const
{
    return !m_curveSet;
}

float ManagerAccess::StartDepth() const
{
    return Shown([](const auto& m) { return m.m_fStartPlotDepth; });
}

float ManagerAccess::EndDepth() const
{
    return Shown([](const auto& m) { return m.m_fEndPlotDepth; });
}

float ManagerAccess::Scale() const
{
    return Shown([](const auto& m) { return m.m_fScale; });
}

bool ManagerAccess::IsDrawByTime() const
{
    return Shown([](const auto& m) { return m.IsDrawByTime(); });
}

const CWellLog* ManagerAccess::Log() const
{
    return Shown([](const auto& m) -> const CWellLog* { return m.m_pLog; });
}

CRect ManagerAccess::PlotRect() const
{
    return Shown([](const auto& m) { return m.m_rect; });
}

int ManagerAccess::TitleHeight() const
{
    return Shown([](const auto& m) { return m.m_nTitleHeight; });
}

bool ManagerAccess::ClientTop(int& top) const
{
    if (m_curveSet) return false;
    bool any = false;
    for (int t = 0; t < m_tracks.GetTrackCount(); ++t) {
        const CxLogTrack* track = m_tracks.GetTrack(t);
        if (!track) continue;
        top = any ? std::min(top, static_cast<int>(track->m_rcClient.top))
                  : static_cast<int>(track->m_rcClient.top);
        any = true;
    }
    return any;
}

double ManagerAccess::WindowHeight(double scale) const
{
    return Shown([scale](const auto& m) { return DepthMap::UnitsAt(Span(m), scale); });
}

double ManagerAccess::ScaleForHeight(double height) const
{
    return Shown([height](const auto& m) { return DepthMap::ExactScaleFor(Span(m), height); });
}

double ManagerAccess::DepthAtRow(int row, double pixelsPerUnit) const
{
    return Shown([&](const auto& m) {
        return m.m_fStartPlotDepth + DepthMap::DistanceAt(row / pixelsPerUnit, m.m_fScale);
    });
}

int ManagerAccess::CurvesOfTheLog() const
{
    CWellLog* log = m_tracks.GetLog(0);
    if (m_curveSet || !log) return 0;
    int found = 0;
    for (int t = 0; t < m_tracks.GetTrackCount(); ++t) {
        const CxLogTrack* track = m_tracks.GetTrack(t);
        for (int i = 0; track && i < track->GetFileCount(); ++i) {
            CVDFile* node = track->GetFileAt(i);
            if (!dynamic_cast<CxLogCurve*>(node) || dynamic_cast<CxLogDepth*>(node)) continue;
            found += log->GetCvi(node->GetName()) >= 0 ? 1 : 0;
        }
    }
    return found;
}

int ManagerAccess::CurvesInTheLog() const
{
    CWellLog* log = m_tracks.GetLog(0);
    return m_curveSet || !log ? 0 : log->GetColumnCount();
}

namespace {

/// The em of a font in logical units; 0 leaves the size to the painter,
/// which sets 12.
int Em(const LOGFONT& font)
{
    return font.lfHeight == 0 ? 12 : static_cast<int>(std::min(1000000L, std::labs(font.lfHeight)));
}

void TakeSmaller(int& smallest, const CxLogCurve& curve)
{
    for (const LOGFONT* f : {&curve.m_lfHead, &curve.m_lfScale}) {
        const int em = Em(*f);
        if (smallest == 0 || em < smallest) smallest = em;
    }
}

} // namespace

int ManagerAccess::SmallestTextHeight() const
{
    int smallest = 0;
    if (m_curveSet) {
        for (int i = 0; i < m_curveSet->GetCurveCount(); ++i)
            if (const CxLogCurve* c = m_curveSet->GetCurveAt(i)) TakeSmaller(smallest, *c);
        return smallest;
    }
    for (int t = 0; t < m_tracks.GetTrackCount(); ++t) {
        const CxLogTrack* track = m_tracks.GetTrack(t);
        for (int i = 0; track && i < track->GetFileCount(); ++i)
            if (const auto* c = dynamic_cast<const CxLogCurve*>(track->GetFileAt(i)))
                TakeSmaller(smallest, *c);
    }
    return smallest;
}

bool ManagerAccess::PaintPlan(std::vector<PaintColumn>& columns) const
{
    columns.clear();
    if (m_curveSet) {
        // a set is painted by the columns its members' areas fall into,
        // each whole: its members are not a track's to cut into layers
        std::vector<CurveSetColumn> sets;
        if (!m_curveSet->PaintColumns(sets)) return false;
        for (size_t i = 0; i < sets.size(); ++i) {
            PaintColumn column;
            column.client = sets[i].client;
            column.track = static_cast<int>(i);
            for (CxLogCurve* curve : sets[i].members)
                AddItems(*curve, column.items);
            columns.push_back(std::move(column));
        }
        return true;
    }
    for (int i = 0; i < m_tracks.m_tracks.GetFileCount(); ++i) {
        CVDFile* node = m_tracks.m_tracks.GetFileAt(i);
        if (!node || node->GetClass() != &CxLogTrack::sClassInfo) continue;
        auto& track = static_cast<CxLogTrack&>(*node);
        if (FillsWithPattern(track)) {
            columns.clear();
            return false;
        }
        columns.push_back(ColumnOf(track, i));
    }
    return true;
}

bool ManagerAccess::CurveUnits() const
{
    return Shown([](const auto& m) { return m.m_bCurveUnits; });
}

void ManagerAccess::SetCurveUnits(bool on)
{
    m_tracks.m_bCurveUnits = on;
    if (m_curveSet) m_curveSet->m_bCurveUnits = on;
}

void ManagerAccess::SetScale(float scale)
{
    Shown([scale](auto& m) {
        m.m_fScale = scale;
        m.PositObjs();
    });
}

bool ManagerAccess::FitDepthGrids()
{
    if (m_curveSet || !::FitDepthGrids(m_tracks, nullptr)) return false;
    m_tracks.PositObjs();
    return true;
}

DepthGridState ManagerAccess::DepthGrids() const
{
    DepthGridState grids;
    if (m_curveSet) return grids;
    grids.steps[0] = m_tracks.m_fGrid1;
    grids.steps[1] = m_tracks.m_fGrid2;
    grids.steps[2] = m_tracks.m_fGrid3;
    for (int i = 0; i < m_tracks.GetTrackCount(); ++i) {
        const CxLogTrack* track = m_tracks.GetTrack(i);
        grids.lines.push_back(track && track->m_bDrawLine1);
        grids.lines.push_back(track && track->m_bDrawLine2);
        grids.lines.push_back(track && track->m_bDrawLine3);
    }
    return grids;
}

void ManagerAccess::SetDepthGrids(const DepthGridState& grids)
{
    if (m_curveSet || grids.lines.size() != 3 * static_cast<size_t>(m_tracks.GetTrackCount())) return;
    m_tracks.m_fGrid1 = grids.steps[0];
    m_tracks.m_fGrid2 = grids.steps[1];
    m_tracks.m_fGrid3 = grids.steps[2];
    for (int i = 0; i < m_tracks.GetTrackCount(); ++i) {
        CxLogTrack* track = m_tracks.GetTrack(i);
        if (!track) continue;
        track->m_bDrawLine1 = grids.lines[3 * i] != 0;
        track->m_bDrawLine2 = grids.lines[3 * i + 1] != 0;
        track->m_bDrawLine3 = grids.lines[3 * i + 2] != 0;
    }
    m_tracks.PositObjs();
}

bool ManagerAccess::TitleAfterWell()
{
    CWellLog* log = m_tracks.GetLog(0);
    if (m_curveSet || !log || !m_tracks.m_strTitle.IsEmpty()) return false;
    m_tracks.m_strTitle = WellTitle(*log).c_str();
    return true;
}
