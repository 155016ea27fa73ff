// The depth track's XML form: the curve's, then its own "type" element. Its
// binary form is the curve's, without these three fields.
#include "plot/CxLogDepth.h"

#include "host/archive/CXmlArchive.h"

bool CxLogDepth::Serialize(CXmlArchive& ar)
{
    if (!CxLogCurve::Serialize(ar)) return false;
    if (ar.IsStoring()) {
        ar << "<type";
        ar.StoreAttributes(
            {CXmlVar("bdepth", m_bDepth), CXmlVar("btime", m_bTime), CXmlVar("textloc", m_nTextLoc)});
        ar << " />\n";
        return true;
    }
    CXmlArchive type(ar, "type");
    type.LoadAttributes(
        {CXmlVar("bdepth", m_bDepth), CXmlVar("btime", m_bTime), CXmlVar("textloc", m_nTextLoc)});
    return true;
}
