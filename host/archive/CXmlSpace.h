#pragma once
/// @file CXmlSpace.h

#include "CXmlArchive.h"

/// Raises an XML archive's indentation level by one for its lifetime, so the
/// level comes back down however the nested output is left.
class CXmlSpace {
public:
    explicit CXmlSpace(CXmlArchive& ar) : m_ar(ar), m_previous(ar.SetHeaddSpace(ar.GetHeaddSpace() + 1)) {}
    ~CXmlSpace() { m_ar.SetHeaddSpace(m_previous); }
    CXmlSpace(const CXmlSpace&) = delete;
    CXmlSpace& operator=(const CXmlSpace&) = delete;

private:
    CXmlArchive& m_ar;
    int m_previous;
};
