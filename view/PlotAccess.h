#pragma once
/// @file PlotAccess.h
/// What a host may know of and do to the plot a view shows, without the
/// plot's classes: the program does not link the plug-in, so it asks these
/// questions and makes these changes through the view (CVornView::Plot),
/// and the plug-in answers them for whichever kind of plot it shows.

#include "platform/CRect.h"

#include <vector>

class CWellLog;

/// One column of a plot, a track's or that of a curve set's members whose
/// areas overlap, as a painter that paints the columns on threads of their
/// own plans it.
struct PaintColumn {
    CRect client;              ///< the track's client area (the members' union), logical units
    int track = -1;            ///< the track's index in the plot (PaintLayer::column)
    std::vector<double> items; ///< how long each of its layer items takes, in plain curves' lines
    bool layerable = false;    ///< whether it may be cut into layers (see PaintLayer)
};

/// A plot's depth grids as a host keeps them across a passing change of
/// scale: the three steps and, three flags a track, which lines it draws.
struct DepthGridState {
    float steps[3] = {0, 0, 0};
    std::vector<unsigned char> lines;
    bool operator==(const DepthGridState&) const = default;
};

/// The plot of a view, for its host.
class PlotAccess {
public:
    virtual ~PlotAccess() = default;

    // ---- facts ----
    /// Whether the plot lays itself out from its depth window and scale (a
    /// plot of tracks): its height, its bands and its columns follow them.
    /// A curve set keeps the rectangles its file gave its members, so a
    /// host leaves its scale, its window and its paper layout alone.
    virtual bool LaysOut() const = 0;
    virtual float StartDepth() const = 0;
    virtual float EndDepth() const = 0;
    /// Depth units to a thousand logical units.
    virtual float Scale() const = 0;
    virtual bool IsDrawByTime() const = 0;
    /// The log the plot shows; null when none is attached.
    virtual const CWellLog* Log() const = 0;
    /// The plot's rectangle and the height of its title band, logical units.
    virtual CRect PlotRect() const = 0;
    virtual int TitleHeight() const = 0;
    /// The top of the highest track's client area; false when the plot has
    /// no tracks.
    virtual bool ClientTop(int& top) const = 0;
    /// The height in logical units that the depth window takes at scale;
    /// negative for a window that runs upwards. The rule is its own
    /// inverse: given a height, it answers the scale that gives it.
    virtual double WindowHeight(double scale) const = 0;
    /// The scale at which the depth window is height logical units high.
    virtual double ScaleForHeight(double height) const = 0;
    /// The depth (or time) at a row of a drawing of the whole plot made at
    /// pixelsPerUnit device rows to the logical unit, rows counted from the
    /// top of the depth window.
    virtual double DepthAtRow(int row, double pixelsPerUnit) const = 0;
    /// The curves of the plot's tracks (depth tracks aside) whose names are
    /// columns of its log; 0 for a curve set, which the automatic layout
    /// does not replace.
    virtual int CurvesOfTheLog() const = 0;
    /// The curves of the log that an automatic layout would lay out, its
    /// index aside; 0 without a log and for a curve set.
    virtual int CurvesInTheLog() const = 0;
    /// The em of the smallest lettering the plot sets, in logical units (96
    /// to the inch): its curves' and depth tracks' titles and scale numbers
    /// and its title; 0 when it cannot tell. Paper keeps it readable.
    virtual int SmallestTextHeight() const { return 0; }

    // ---- the paint plan ----
    /// The columns of the plot's tracks, or of a curve set's members (see
    /// CxLogDrawMgr2::PaintColumns; never cut into layers), left to right.
    /// False when the plot cannot be painted by columns at all: a fill with
    /// a pattern, whose tiles start at the corner of the buffer drawn in and
    /// so would not line up between columns, or a curve set whose headers
    /// may draw below the top of its members' areas.
    virtual bool PaintPlan(std::vector<PaintColumn>& columns) const = 0;

    // ---- view settings ----
    // Settings of the view's drawing, not of the plot: no stored form has
    // them, so neither an edit nor its undo sees them change.
    /// Whether curve headers draw their column's unit between the scale
    /// ends; on by default. A curve without a log or a column without a
    /// unit draws the same either way.
    virtual bool CurveUnits() const = 0;
    virtual void SetCurveUnits(bool on) = 0;

    // ---- changes ----
    // Each lays the plot out again; none is an undo step of itself: a change
    // the user makes runs inside CVornView::EditPlot.
    /// Sets the depth scale.
    virtual void SetScale(float scale) = 0;
    /// Gives depth grids that do not read at the plot's scale steps that do,
    /// as opening a log does (TelvanFitGrids); grids that read are kept.
    /// True when they changed; a curve set has none.
    virtual bool FitDepthGrids() = 0;
    /// The depth grids, and puts back grids taken before.
    virtual DepthGridState DepthGrids() const = 0;
    virtual void SetDepthGrids(const DepthGridState& grids) = 0;
    /// Gives a plot of tracks without a title its log's well name; false,
    /// and nothing changed, without a log, with a title or for a curve set,
    /// which is shown as its file has it.
    virtual bool TitleAfterWell() = 0;
};
