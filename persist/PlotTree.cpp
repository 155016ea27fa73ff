/*
 * Turns a plot node and what lies under it into an indented listing. Describe writes the line of
 * one node, with details from Settings, then calls itself one level deeper for the node's
 * children, so a parent comes before its children and siblings keep their index order. All lines
 * are appended to a single string, which DescribePlotTree starts empty and returns.
 */
#include "PlotTree.h"

#include "plot/CxLogCurve.h"
#include "plot/CxLogDepth.h"
#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogDrawMgr2.h"
#include "plot/CxLogTrack.h"

#include "host/tree/CVDClassInfo.h"
#include "platform/ControlText.h"

#include <cstdio>
#include <string>

namespace {

std::string Number(double v)
{
    char buf[32];
    // %g keeps six significant digits and drops trailing zeros: 0.20 gives 0.2, and 1234567 gives
    // 1.23457e+06. Values that differ only beyond that read the same in the listing.
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string Colour(COLORREF c)
{
    char buf[16];
    // A COLORREF holds red in its lowest byte, so the parts are taken out one by one to print red
    // first: 0x000080FF gives #FF8000.
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return buf;
}

const char* PenStyle(int style)
{
    static const char* const names[] = {"solid", "dash", "dot", "dash-dot", "dash-dot-dot", "none"};
    // The table is indexed by the platform's pen style numbers, solid at 0 to none at 5. The style
    // may come from a file, so any other number must not reach the index.
    return style >= 0 && style <= 5 ? names[style] : "style?";
}

template <class Mgr> std::string ManagerSettings(const Mgr& m)
{
    return "title \"" + m.m_strTitle.str() + "\", depth " + Number(m.m_fStartPlotDepth) + " to " +
           Number(m.m_fEndPlotDepth) + ", scale " + Number(m.m_fScale);
}

std::string Rect(const CRect& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) +
           "," + std::to_string(r.bottom) + ")";
}

std::string Settings(const CVDFile& node)
{
    if (const auto* m = dynamic_cast<const CxLogDrawMgr*>(&node)) return ManagerSettings(*m);
    if (const auto* m = dynamic_cast<const CxLogDrawMgr2*>(&node)) return ManagerSettings(*m);
    if (const auto* t = dynamic_cast<const CxLogTrack*>(&node)) {
        std::string s = "width " + std::to_string(t->m_rcHead.right - t->m_rcHead.left);
        if (t->m_bDrawLogScale)
            return s + ", logarithmic " + Number(t->m_fLog10LeftScale) + " to " +
                   Number(t->m_fLog10RightScale);
        return s + ", linear in " + std::to_string(t->m_nValueScaleNum);
    }
    if (const auto* d = dynamic_cast<const CxLogDepth*>(&node)) {
        std::string s = "\"" + d->m_strAlias.str() + "\"";
        if (d->m_bDepth) s += ", depth";
        if (d->m_bTime) s += ", time";
        return s;
    }
    if (const auto* c = dynamic_cast<const CxLogCurve*>(&node)) {
        std::string s;
        if (!c->m_strAlias.IsEmpty()) s += "\"" + c->m_strAlias.str() + "\", ";
        s += Number(c->m_fLeft) + " to " + Number(c->m_fRight);
        if (!c->m_strUnit.IsEmpty()) s += " " + c->m_strUnit.str();
        s += ", pen " + std::string(PenStyle(c->m_pen.style)) + " " + std::to_string(c->m_pen.width) + " " +
             Colour(c->m_pen.color);
        if (c->m_bFill)
            s += ", fill to " + (c->m_strFillCurve.IsEmpty() ? std::string("?") : c->m_strFillCurve.str()) +
                 (c->m_bPattern ? " with the pattern" : " with the colour map");
        // The crossover colour is listed only along with a fill; without one it is left out even
        // when m_bFillCross is set.
        if (c->m_bFill && c->m_bFillCross) s += ", crossover " + Colour(c->m_clrFillCross);
        return s;
    }
    return {};
}

/// inSet: node is a member of a curve set; setDisk: node is a set's disk.
void Describe(const CVDFile& node, int depth, std::string& out, bool inSet = false, bool setDisk = false)
{
    // GetClass only reports the node's record; the tree's API is not const
    CVDClassInfo* info = const_cast<CVDFile&>(node).GetClass();
    // Two spaces a level: a node at depth 3 starts in column 7.
    std::string line(static_cast<size_t>(depth) * 2, ' ');
    line += info ? info->GetName() : "?";
    if (*node.GetName()) line += std::string(" ") + node.GetName();
    std::string settings = Settings(node);
    // a set does not lay out its members, so where each one sits tells them apart
    const auto* curve = dynamic_cast<const CxLogCurve*>(&node);
    if (curve && inSet)
        settings += ", header " + Rect(curve->m_rcHead) + ", client " + Rect(curve->m_rcClient);
    if (!settings.empty()) line += ": " + settings;
    // names and titles are the file's: a line of the listing stays a line
    out += EscapeControls(line) + '\n';
    if (const auto* m = dynamic_cast<const CxLogDrawMgr*>(&node)) Describe(m->m_tracks, depth + 1, out);
    if (const auto* m = dynamic_cast<const CxLogDrawMgr2*>(&node))
        Describe(m->m_curves, depth + 1, out, false, true);
    // A set's disk passes its own setDisk on as the children's inSet, so only its direct children
    // get rectangles; setDisk falls back to false below them.
    for (int i = 0; i < node.GetFileCount(); ++i)
        Describe(*node.GetFileAt(i), depth + 1, out, setDisk);
}

} // namespace

std::string DescribePlotTree(const CVDFile& node)
{
    std::string out;
    Describe(node, 0, out);
    return out;
}
