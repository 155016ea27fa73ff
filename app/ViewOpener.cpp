/*
 * Creates a plot view from the class registry, opens it on a document's log and applies the depth
 * window and zoom, returning null or false with a cause in error when a step is refused.
 */
#include "ViewOpener.h"

#include "WellDocument.h"

#include "host/CWellLog.h"
#include "view/CVornOpenViewp.h"
#include "view/CVornView.h"
#include "view/CVornViewClass.h"

std::unique_ptr<CVornView> OpenPlotView(WellDocument& doc, QString& error)
{
    const CVornViewClass* cls = CVornViewClass::FromName(kPlotViewClass);
    if (!cls) {
        error = QString("the plot view class %1 is not registered").arg(kPlotViewClass);
        return nullptr;
    }
    // Owned from here on, so the early return after a refused log also destroys the view.
    std::unique_ptr<CVornView> view(cls->CreateObject());
    if (!view) {
        error = QString("cannot create the plot view %1").arg(kPlotViewClass);
        return nullptr;
    }
    CVornOpenViewp param;
    param.m_objects.push_back(doc.Log());
    if (!view->OnOpenView(1, &param, nullptr)) {
        error = QString("%1: the plot view cannot show this log").arg(doc.Path());
        return nullptr;
    }
    return view;
}

bool ApplyZoom(CVornView& view, int zoom, QString& error)
{
    // The view keeps its zoom to itself; starting from 100 percent makes the
    // number of steps known.
    bool ok = view.SendCommand(kCmdZoomActual);
    // For zoom 120 this sends two steps in and the loop below none; for 80 only the loop below
    // runs, twice. The first refused command stops both.
    for (int z = 100; ok && z < zoom; z += 10)
        ok = view.SendCommand(kCmdZoomIn);
    for (int z = 100; ok && z > zoom; z -= 10)
        ok = view.SendCommand(kCmdZoomOut);
    if (!ok) error = QStringLiteral("the plot view does not handle the zoom commands");
    return ok;
}

bool ApplyViewOptions(CVornView& view, const Options& options, QString& error)
{
    // Runs before the zoom, so a plot without a depth axis fails with its zoom untouched.
    if (options.hasDepthWindow && !view.SetDepthWindow(options.start, options.end)) {
        error = QString("%1: the plot has no depth axis for --start and --end").arg(options.input);
        return false;
    }
    if (options.zoom != 100 && !ApplyZoom(view, options.zoom, error)) {
        error = options.input + QStringLiteral(": ") + error;
        return false;
    }
    return true;
}

QString ViewName(CVornView& view)
{
    return QString::fromUtf8(view.GetName());
}
