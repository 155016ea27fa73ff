#pragma once
/// @file CxLogDepth.h

#include "CxLogCurve.h"

/// The depth (or time) scale, a kind of curve that lives in a track.
class CxLogDepth : public CxLogCurve {
public:
    CxLogDepth();
    ~CxLogDepth() override;

    bool Serialize(CXmlArchive& ar) override;
    CVDClassInfo* GetClass() override;
    bool OnProperties() override;
    void DrawHead(CDC* pDC) override;
    void DrawClient(CDC* pDC) override;
    /// Whether the track that holds it plots curves too: the track then
    /// draws it over them, on no ground of its own, each number on a white
    /// ground so that it stays readable over the lines.
    bool SharesTrackWithCurves() const;

    static CVDClassInfo sClassInfo;
    static const char* const classCxLogDepth;
    static CVDFile* CreateObject();
    static CVDClassInfo* GetBaseClass();

    bool m_bDepth = true;       ///< depth scaler on
    bool m_bTime = false;       ///< time scaler on
    signed char m_nTextLoc = 1; ///< both scalers: 1 centre, 2 left/right, 3 top/bottom
};
