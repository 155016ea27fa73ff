#pragma once
/// @file CLine.h

#include "CPenEx.h"
#include "SPen.h"

#include "platform/CDC.h"

#include <vector>

/// A line drawn with a pen record. Points are gathered and drawn as one
/// polyline per run, so a long curve is a single primitive; the pen is
/// selected for the object's lifetime and the previous pen put back after.
class CLine {
public:
    CLine(CDC* pDC, const SPen& pen);
    ~CLine();
    CLine(const CLine&) = delete;
    CLine& operator=(const CLine&) = delete;

    /// Ends the current run and starts a new one at p.
    void MoveTo(const POINT& p);
    void MoveTo(int x, int y) { MoveTo(POINT{x, y}); }
    void LineTo(const POINT& p);
    void LineTo(int x, int y) { LineTo(POINT{x, y}); }
    /// Draws what has been gathered so far.
    void Flush();

private:
    CDC* m_pDC;
    /// Destroyed after ~CLine has drawn the last run, so the run is drawn
    /// with this pen before the previous one is put back.
    CPenEx m_pen;
    bool m_null = false;
    std::vector<POINT> m_run;
};
