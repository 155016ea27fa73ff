#pragma once
// Lays a plot out and draws it as the plot view does, on the recording
// backend: what a file read by a fuzzer leads to once it is shown. Both the
// LAS fuzzer and the plot-file fuzzers use it.

#include "plot/CxLogDrawMgr.h"

#include "platform/CDC.h"
#include "platform/IntRange.h"
#include "platform/RecordingBackend.h"

#include <memory>

/// The view's mapping at a zoom in percent: 96 logical units to the inch on
/// a 96-dpi device, scaled by the zoom.
inline void PrepareAsView(CDC& dc, int zoom)
{
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetViewportExt(96, 96);
    const int units = 9600 / zoom;
    dc.SetWindowExt(units, units);
}

/// Lays the plot (of tracks or a curve set) out, sizes it as the view sizes its scroll area, and
/// draws its header band and client area at a fixed zoom. Returns the
/// number of primitives drawn, so that the work cannot be optimised away.
template <class Mgr> size_t DrawAsView(Mgr& mgr, int zoom = 150)
{
    mgr.PositObjs();
    auto backend = std::make_shared<RecordingBackend>(640, 480, 96);
    CDC dc(backend);
    PrepareAsView(dc, zoom);
    CRect plot;
    CRect client;
    CRect head;
    if (mgr.GetClientRect(client) && mgr.GetHeadRect(head))
        plot.UnionRect(client, head);
    else
        mgr.GetTitleRect(plot);
    dc.LPtoDP(&plot);
    // the view's scroll size, with its margins
    const CSize total(ClampToInt(plot.right + 20LL), ClampToInt(plot.bottom + 30LL));
    if (total.cx <= 0 || total.cy <= 0) return 0;
    mgr.DrawHead(&dc);
    mgr.DrawClient(&dc);
    return backend->Records().size();
}
