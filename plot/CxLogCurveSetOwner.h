#pragma once
/// @file CxLogCurveSetOwner.h

#include "CxLogCurveOwner.h"

class CxLogDrawMgr2;

/// The owner a curve set gives its members: it answers what a curve asks
/// of its plot (the log, the depth mapping, the plot mode, the depth window
/// and selection) from the set's own fields, so a curve draws, fills and
/// reads out in a set as it does in a track. The set itself offers no
/// depth mapping of its own; this is where its members find one.
class CxLogCurveSetOwner final : public CxLogCurveOwner {
public:
    explicit CxLogCurveSetOwner(CxLogDrawMgr2& set) : m_set(set) {}
    CxLogCurveSetOwner(const CxLogCurveSetOwner&) = delete;
    CxLogCurveSetOwner& operator=(const CxLogCurveSetOwner&) = delete;

    CWellLog* GetLog(int index = 0) override;
    int DepthToH(double depth) const override;
    double HToDepth(int h) const override;
    bool IsDrawByDepth() const override;
    float GetStartPlotDepth() const override;
    float GetEndPlotDepth() const override;
    float GetDepthScale() const override;
    float GetGrid2() const override;
    float GetGrid3() const override;
    CxLogCurve* GetSelCurve() const override;
    /// A set has no tracks: both ways of selecting select the curve alone.
    void Select(CxLogCurve* curve) override;
    void SetSelCurve(CxLogCurve* curve) override;
    void SetModified(bool modified = true) override;
    void UpdateViewSize(bool on) override;
    CxLogCurve* FindMember(const char* name) const override;
    bool ShowsCurveUnits() const override;

    CxLogDrawMgr2& Set() const { return m_set; }

private:
    CxLogDrawMgr2& m_set;
};
