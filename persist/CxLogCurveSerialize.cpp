// The curve's stored forms. The binary record carries every field; the XML
// form carries the curve, scale and fill parts only for nodes that have them.
#include "plot/CxLogCurve.h"

#include "host/archive/CArchive.h"
#include "host/archive/CXmlArchive.h"
#include "host/archive/CXmlSpace.h"
#include "host/drawarchive/DrawingArchive.h"
#include "host/welllog/LogNull.h"

#include "StoredRect.h"

namespace {

constexpr DWORD kFillBit = 1u;
constexpr DWORD kCutBit = 2u;
// The fill's crossover colour rides in the flag word, which readers before
// it ignore beyond its first two bits: such a reader still reads the file,
// drawing the fill in its map's colours on both sides. Files that do not
// use it keep those bits 0 and so stay byte for byte as they were.
constexpr DWORD kCrossBit = 4u;
constexpr int kCrossColourShift = 8;
// The wrap-around scale rides in the same word, in a bit of its own that
// the readers before it pass by: they read such a file whole and draw the
// curve without its backup line. A file without it keeps the bit 0.
constexpr DWORD kWrapBit = 8u;

DWORD FlagsOf(const CxLogCurve& c)
{
    DWORD flags = (c.m_bFill ? kFillBit : 0u) | (c.m_bCut ? kCutBit : 0u);
    if (c.m_bFillCross) flags |= kCrossBit | ((c.m_clrFillCross & 0x00FFFFFFu) << kCrossColourShift);
    if (c.m_bWrap) flags |= kWrapBit;
    return flags;
}

} // namespace

bool CxLogCurve::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_rcHead << m_rcClient << m_strAlias << m_strUnit << m_strFillCurve;
        ar << m_fRight << m_fLeft << m_fNullData;
        ar << FlagsOf(*this);
        ar << m_pen << m_brush << m_clrHead << m_lfHead << m_clrScale << m_lfScale;
        ar << static_cast<DWORD>(m_bPattern ? 1u : 0u) << m_colorMap;
        return true;
    }
    ar >> m_rcHead;
    CheckStoredRect(ar, "header rect", m_rcHead, true);
    ar >> m_rcClient;
    CheckStoredRect(ar, "client rect", m_rcClient, false);
    ar >> m_strAlias >> m_strUnit >> m_strFillCurve;
    ar >> m_fRight >> m_fLeft >> m_fNullData;
    DWORD flags = 0;
    ar >> flags;
    m_bFill = (flags & kFillBit) != 0;
    m_bCut = (flags & kCutBit) != 0;
    m_bFillCross = (flags & kCrossBit) != 0;
    if (m_bFillCross) m_clrFillCross = (flags >> kCrossColourShift) & 0x00FFFFFFu;
    m_bWrap = (flags & kWrapBit) != 0;
    ar >> m_pen >> m_brush >> m_clrHead >> m_lfHead >> m_clrScale >> m_lfScale;
    DWORD pattern = 0;
    ar >> pattern >> m_colorMap;
    m_bPattern = pattern != 0;
    return true;
}

// After the elements of the XML form, a curve also writes its pen and its
// pattern brush (<pen>, <brush>), so that a plot kept as XML keeps its
// line styles; readers that do not know them pass them by.
bool CxLogCurve::Serialize(CXmlArchive& ar)
{
    if (ar.IsStoring()) {
        ar << "<header";
        ar.StoreAttributes({CXmlVar("rect", m_rcHead), CXmlVar("client", m_rcClient),
                            CXmlVar("alias", m_strAlias), CXmlVar("unit", m_strUnit),
                            CXmlVar("fontColor", m_clrHead), CXmlVar("font", m_lfHead)});
        ar << " />\n";
        if (!m_bHasCurve) return true;
        ar << "<curve";
        if (!IsLogNull(m_fNullData)) ar.StoreAttribute(CXmlVar("nullData", m_fNullData));
        ar.StoreAttribute(CXmlVar("bcut", m_bCut));
        ar << " />\n";
        ar << "<scale";
        ar.StoreAttributes({CXmlVar("right", m_fRight), CXmlVar("reft", m_fLeft),
                            CXmlVar("color", m_clrScale), CXmlVar("font", m_lfScale)});
        // only a curve with a wrap-around scale says so: readers that do not
        // know the attribute pass it by, and other plots are written as before
        if (m_bWrap) ar.StoreAttribute(CXmlVar("bwrap", m_bWrap));
        ar << " />\n";
        ar << "<fill";
        ar.StoreAttributes(
            {CXmlVar("bfill", m_bFill), CXmlVar("curve", m_strFillCurve), CXmlVar("bpattern", m_bPattern)});
        // only a fill with a crossover names one, so other plots read as before
        if (m_bFillCross)
            ar.StoreAttributes({CXmlVar("bcross", m_bFillCross), CXmlVar("crossColor", m_clrFillCross)});
        ar << " />\n";
        if (m_bFill && !m_bPattern) {
            ar << "<colormap>\n";
            {
                CXmlSpace space(ar);
                StoreColorMap(ar, m_colorMap);
            }
            ar << "</colormap>\n";
        }
        StorePen(ar, "pen", m_pen);
        StoreBrush(ar, "brush", m_brush);
        return true;
    }
    CXmlArchive header(ar, "header");
    header.LoadAttribute(CXmlVar("rect", m_rcHead));
    CheckStoredRect(header, "header rect", m_rcHead, true);
    header.LoadAttribute(CXmlVar("client", m_rcClient));
    CheckStoredRect(header, "header client", m_rcClient, false);
    header.LoadAttributes({CXmlVar("alias", m_strAlias), CXmlVar("unit", m_strUnit),
                           CXmlVar("fontColor", m_clrHead), CXmlVar("font", m_lfHead)});
    if (!m_bHasCurve) return true;
    CXmlArchive curve(ar, "curve");
    curve.LoadAttributes({CXmlVar("nullData", m_fNullData), CXmlVar("bcut", m_bCut)});
    CXmlArchive scale(ar, "scale");
    scale.LoadAttributes({CXmlVar("right", m_fRight), CXmlVar("reft", m_fLeft), CXmlVar("color", m_clrScale),
                          CXmlVar("font", m_lfScale), CXmlVar("bwrap", m_bWrap)});
    CXmlArchive fill(ar, "fill");
    fill.LoadAttributes({CXmlVar("bfill", m_bFill), CXmlVar("curve", m_strFillCurve),
                         CXmlVar("bpattern", m_bPattern), CXmlVar("bcross", m_bFillCross),
                         CXmlVar("crossColor", m_clrFillCross)});
    if (m_bFill && !m_bPattern) {
        CXmlArchive map(ar, "colormap");
        LoadColorMap(map, m_colorMap);
    }
    LoadPen(ar, "pen", m_pen);
    LoadBrush(ar, "brush", m_brush);
    return true;
}
