#pragma once
/// @file CxLogTrack.h

#include "CurveReading.h"

#include "host/tree/CVDFile.h"

#include "platform/CCmdUI.h"
#include "platform/CDC.h"
#include "platform/CPoint.h"
#include "platform/CRect.h"
#include "platform/CString.h"
#include "platform/IntRange.h"
#include "platform/PaintLayer.h"

#include <vector>

class CxLogDrawMgr;
class CxLogCurve;

/// One vertical column of the plot. Its children are the curves and depth
/// tracks drawn in it; their header stripes stack upwards from the bottom of
/// the track's head band, and each gets a copy of the track's client area.
class CxLogTrack : public CVDFile {
public:
    CxLogTrack();
    ~CxLogTrack() override;

    bool Serialize(CXmlArchive& ar) override;
    bool Serialize(CArchive& ar) override;
    CVDClassInfo* GetClass() override;

    static CVDClassInfo sClassInfo;
    static const char* const classCxLogTrack;
    static CVDFile* CreateObject();
    static CVDClassInfo* GetBaseClass();

    // The track's own virtual slots, in order.
    virtual void OnInitialize();
    virtual void SetWidth(int width);
    virtual bool OnLDClik(CDC* pDC, const CPoint& pt);
    virtual bool OnLDown(CDC* pDC, const CPoint& pt);
    virtual bool OnRDown(CDC* pDC, const CPoint& pt);
    virtual bool OnCommand(UINT nID);
    virtual bool OnUpdateCommand(CCmdUI* pCmdUI);
    virtual bool OnProperties();
    virtual void DrawHead(CDC* pDC);
    virtual void DrawClient(CDC* pDC);
    /// The client drawing's part that one layer of a layered paint draws:
    /// the grid (when the layer is the first), the curves of the layer, the
    /// frame (when it is the last). What the layer does not draw is run
    /// muted (the grid) or left out (the other curves, whose drawing puts
    /// the DC back as it found it).
    void DrawClientLayer(CDC* pDC, const PaintLayer& layer);
    /// The items a layered paint cuts the curves into: one for each curve,
    /// in order, and two for a plain curve that fills (its fill, then its
    /// line), so that a heavy fill and its line can go to layers apart.
    int LayerItemCount() const;
    virtual bool GetValueAt(CPoint& pt, CString& text, CPoint* pEnd);
    /// The readings of every curve of the track that has a value at pt
    /// (inside the client area) or, with pEnd, over the rows from pt's y to
    /// pEnd's, appended to out; how many were added.
    int ReadValues(const CPoint& pt, const CPoint* pEnd, std::vector<CurveReading>& out);
    virtual int PositObjs(bool measure);

    void UpdateMgr();
    bool IsSelected() const;
    /// Whether values are drawn on a logarithmic scale: it is asked for and
    /// both bounds have a logarithm. The value grid and the curves go by this
    /// one rule, so that they agree.
    bool IsLogScale() const
    {
        return m_bDrawLogScale && m_fLog10LeftScale > 0.0f && m_fLog10RightScale > 0.0f;
    }
    void DrawGridScale(CDC* pDC);
    void DrawGridDepth(CDC* pDC);

    int GetWidth() const { return ClampToInt(static_cast<long long>(m_rcHead.right) - m_rcHead.left); }
    int GetCurveCount() const { return GetFileCount(); }
    /// The i-th child as a curve, or null.
    CxLogCurve* GetCurve(int i) const;

    // Fields, in declaration order.
    CxLogDrawMgr* m_pMgr = nullptr;
    short m_nValueScaleNum = 5;
    bool m_bDrawLogScale = false;
    bool m_bDrawLine1 = false;
    bool m_bDrawLine2 = false;
    bool m_bDrawLine3 = true;
    bool m_bDrawScaleLine = true;
    float m_fLog10LeftScale = 2.0f;
    float m_fLog10RightScale = 2000.0f;
    bool m_bDrawHead = true;
    bool m_bDrawBound = true;
    bool m_bDrawGrid = true;
    CRect m_rcHead{0, 0, 150, 100};
    CRect m_rcClient{0, 0, 100, 100};

private:
    /// The vertical range a grid may draw in: the clip box widened by 2,
    /// cut to the client area. False when empty.
    bool GridRange(CDC* pDC, int& yTop, int& yBottom) const;
    /// The children's indices in the order their clients are drawn: child
    /// order, but the depth tracks after the curves when the track has both.
    std::vector<int> ClientDrawOrder() const;
};
