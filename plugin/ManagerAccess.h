#pragma once
/// @file ManagerAccess.h

#include "view/PlotAccess.h"

#include <memory>

class CxLogDrawMgr;
class CxLogDrawMgr2;

/// The plug-in's answer to PlotAccess for the plot a plot view shows: its
/// curve set while it holds one, otherwise its plot of tracks. It follows
/// the view's own fields, so it stays right when the curve set comes or
/// goes.
class ManagerAccess final : public PlotAccess {
public:
    ManagerAccess(CxLogDrawMgr& tracks, const std::unique_ptr<CxLogDrawMgr2>& curveSet)
        : m_tracks(tracks), m_curveSet(curveSet)
    {
    }

    bool LaysOut() const override;
    float StartDepth() const override;
    float EndDepth() const override;
    float Scale() const override;
    bool IsDrawByTime() const override;
    const CWellLog* Log() const override;
    CRect PlotRect() const override;
    int TitleHeight() const override;
    bool ClientTop(int& top) const override;
    double WindowHeight(double scale) const override;
    double ScaleForHeight(double height) const override;
    double DepthAtRow(int row, double pixelsPerUnit) const override;
    int CurvesOfTheLog() const override;
    int CurvesInTheLog() const override;
    int SmallestTextHeight() const override;
    bool PaintPlan(std::vector<PaintColumn>& columns) const override;
    bool CurveUnits() const override;
    /// Sets both managers: the view gives a curve set it makes the setting
    /// of its plot of tracks, which it keeps throughout.
    void SetCurveUnits(bool on) override;
    void SetScale(float scale) override;
    bool FitDepthGrids() override;
    DepthGridState DepthGrids() const override;
    void SetDepthGrids(const DepthGridState& grids) override;
    bool TitleAfterWell() override;

private:
    /// Calls f with the plot shown; both managers have the fields it reads.
    template <class F> decltype(auto) Shown(F&& f) const
    {
        if (m_curveSet) return f(*m_curveSet);
        return f(m_tracks);
    }

    CxLogDrawMgr& m_tracks;
    const std::unique_ptr<CxLogDrawMgr2>& m_curveSet;
};
