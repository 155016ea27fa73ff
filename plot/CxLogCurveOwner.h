#pragma once
/// @file CxLogCurveOwner.h

class CWellLog;
class CxLogCurve;

/// What a curve (and a depth track) needs of the plot that holds it: the
/// well log, the depth mapping and plot mode, the depth window and grid
/// steps, the selection and the plot's flags. Both plot managers implement
/// it, so a curve does not care whether it sits in a track or in a curve set.
class CxLogCurveOwner {
public:
    virtual CWellLog* GetLog(int index = 0) = 0;

    /// Height of a depth below the top of the client areas, and back.
    /// DepthToH is plotmgr::DepthToH over the start of the depth window and
    /// GetDepthScale, which a curve drawing many rows takes once.
    virtual int DepthToH(double depth) const = 0;
    /// Depth units per 1000 logical units.
    virtual float GetDepthScale() const = 0;
    virtual double HToDepth(int h) const = 0;
    virtual bool IsDrawByDepth() const = 0;

    /// The depth (or time) window and the depth-grid steps.
    virtual float GetStartPlotDepth() const = 0;
    virtual float GetEndPlotDepth() const = 0;
    virtual float GetGrid2() const = 0;
    virtual float GetGrid3() const = 0;

    virtual CxLogCurve* GetSelCurve() const = 0;
    /// Selects the curve and clears any selected track.
    virtual void Select(CxLogCurve* curve) = 0;
    /// Selects the curve and leaves the selected track as it is.
    virtual void SetSelCurve(CxLogCurve* curve) = 0;

    virtual void SetModified(bool modified = true) = 0;
    virtual void UpdateViewSize(bool on) = 0;

    /// A curve of the given name held by the owner itself rather than by a
    /// track, as a fill's partner; a plot of tracks holds none.
    virtual CxLogCurve* FindMember(const char* /*name*/) const { return nullptr; }

    /// Whether curve headers draw their column's unit with the scale: a
    /// setting of the view that shows the plot, kept by no stored form.
    virtual bool ShowsCurveUnits() const { return false; }

protected:
    // never deleted through the interface: the object tree owns its nodes
    ~CxLogCurveOwner() = default;
};
