// The track's stored forms: a 60-byte binary record and two XML elements.
#include "plot/CxLogTrack.h"

#include "host/archive/CArchive.h"
#include "host/archive/CXmlArchive.h"

#include "StoredRect.h"

namespace {

// Byte and Flag differ only in return type, and that type picks the width the archive writes: one
// byte here, a whole int for Flag. Swapping them would shift everything after them in the record.
BYTE Byte(bool b)
{
    return b ? 1 : 0;
}
int Flag(bool b)
{
    return b ? 1 : 0;
}

} // namespace

bool CxLogTrack::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_rcHead << m_rcClient << m_nValueScaleNum;
        // The loading half reads this layout back by position: five switches and a zero in the
        // reserved sixth byte, then the two scales, then three int flags. A field put in between
        // would make records already stored misread.
        ar << Byte(m_bDrawLogScale) << Byte(m_bDrawLine1) << Byte(m_bDrawLine2) << Byte(m_bDrawLine3)
           << Byte(m_bDrawScaleLine) << Byte(false);
        ar << m_fLog10LeftScale << m_fLog10RightScale;
        ar << Flag(m_bDrawHead) << Flag(m_bDrawBound) << Flag(m_bDrawGrid);
        return true;
    }
    // Loading fills the members as it goes, so a read that throws leaves this track half changed.
    // ReadIntoFresh keeps that away from the target plot.
    ar >> m_rcHead;
    CheckStoredRect(ar, "header rect", m_rcHead, true);
    ar >> m_rcClient;
    CheckStoredRect(ar, "client rect", m_rcClient, false);
    ar >> m_nValueScaleNum;
    BYTE bytes[6];
    ar.ReadExact(bytes, sizeof bytes);
    // Any nonzero byte counts as true, so a stored 2 reads as set and is written back as 1.
    m_bDrawLogScale = bytes[0] != 0;
    m_bDrawLine1 = bytes[1] != 0;
    m_bDrawLine2 = bytes[2] != 0;
    m_bDrawLine3 = bytes[3] != 0;
    m_bDrawScaleLine = bytes[4] != 0;
    // bytes[5] is reserved: whatever it holds means nothing
    ar >> m_fLog10LeftScale >> m_fLog10RightScale;
    int flags[3];
    ar >> flags[0] >> flags[1] >> flags[2];
    m_bDrawHead = flags[0] != 0;
    m_bDrawBound = flags[1] != 0;
    m_bDrawGrid = flags[2] != 0;
    return true;
}

bool CxLogTrack::Serialize(CXmlArchive& ar)
{
    if (ar.IsStoring()) {
        ar << "<header";
        ar.StoreAttributes({CXmlVar("rect", m_rcHead), CXmlVar("drawHead", m_bDrawHead)});
        ar << " />\n";
        ar << "<client";
        // drawBound and drawGrid belong to the client element here, though the binary record keeps
        // them beside drawHead at its end. Names, not positions, tie a value to its member, so
        // each must match the loading list below.
        ar.StoreAttributes({CXmlVar("rect", m_rcClient), CXmlVar("valueScaleNum", m_nValueScaleNum),
                            CXmlVar("Log10LeftScale", m_fLog10LeftScale),
                            CXmlVar("Log10RightScale", m_fLog10RightScale),
                            CXmlVar("drawLogScale", m_bDrawLogScale), CXmlVar("drawLine1", m_bDrawLine1),
                            CXmlVar("drawLine2", m_bDrawLine2), CXmlVar("drawLine3", m_bDrawLine3),
                            CXmlVar("drawScaleLine", m_bDrawScaleLine), CXmlVar("drawBound", m_bDrawBound),
                            CXmlVar("drawGrid", m_bDrawGrid)});
        ar << " />\n";
        return true;
    }
    CXmlArchive header(ar, "header");
    header.LoadAttribute(CXmlVar("rect", m_rcHead));
    CheckStoredRect(header, "header rect", m_rcHead, true);
    header.LoadAttribute(CXmlVar("drawHead", m_bDrawHead));
    CXmlArchive client(ar, "client");
    client.LoadAttribute(CXmlVar("rect", m_rcClient));
    CheckStoredRect(client, "client rect", m_rcClient, false);
    client.LoadAttributes(
        {CXmlVar("valueScaleNum", m_nValueScaleNum), CXmlVar("Log10LeftScale", m_fLog10LeftScale),
         CXmlVar("Log10RightScale", m_fLog10RightScale), CXmlVar("drawLogScale", m_bDrawLogScale),
         CXmlVar("drawLine1", m_bDrawLine1), CXmlVar("drawLine2", m_bDrawLine2),
         CXmlVar("drawLine3", m_bDrawLine3), CXmlVar("drawScaleLine", m_bDrawScaleLine),
         CXmlVar("drawBound", m_bDrawBound), CXmlVar("drawGrid", m_bDrawGrid)});
    return true;
}
