#pragma once
/// @file CxLogCurve.h

#include "CurveReading.h"
#include "CxLogCurveOwner.h"
#include "ValueMap.h"

#include "host/draw/CColorMap.h"
#include "host/draw/CWBrush.h"
#include "host/draw/SPen.h"
#include "host/tree/CVDFile.h"
#include "host/welllog/LogNull.h"

#include "platform/CCmdUI.h"
#include "platform/CDC.h"
#include "platform/CPoint.h"
#include "platform/CRect.h"
#include "platform/CString.h"
#include "platform/IntRange.h"
#include "platform/LogFont.h"

#include <cstring>
#include <vector>

class CFontEx;
class CxLogTrack;
class CWellLog;

/// One column of the well log drawn in a track: a header stripe with its
/// title, scale ends and pen sample, and a line in the client band. Its node
/// name is the name of the column it shows.
class CxLogCurve : public CVDFile {
public:
    CxLogCurve();
    ~CxLogCurve() override;

    bool Serialize(CXmlArchive& ar) override;
    bool Serialize(CArchive& ar) override;
    CVDClassInfo* GetClass() override;

    static CVDClassInfo sClassInfo;
    static const char* const classCxLogCurve;
    static CVDFile* CreateObject();
    static CVDClassInfo* GetBaseClass();

    // The curve's own virtual slots, in order.
    virtual void OnInitialize();
    virtual CWellLog* GetLog();
    virtual bool OnLDClik(CDC* pDC, const CPoint& pt);
    virtual bool OnLDown(CDC* pDC, const CPoint& pt);
    virtual bool OnRDown(CDC* pDC, const CPoint& pt);
    virtual bool OnCommand(UINT nID);
    virtual bool OnUpdateCommand(CCmdUI* pCmdUI);
    virtual bool OnProperties();
    virtual void DrawHead(CDC* pDC);
    virtual void DrawClient(CDC* pDC);
    /// The two parts of the client drawing, the fill and the line over it;
    /// DrawClient draws both. A layered paint may put them in layers of
    /// their own.
    void DrawClientParts(CDC* pDC, bool fill, bool line);
    /// How many items of a layered paint the curve is (see
    /// CxLogTrack::LayerItemCount): two for a plain curve that fills (its
    /// fill, then its line), one otherwise.
    int LayerItems();
    virtual bool GetValueAt(CPoint& span, CString& text);
    /// The reading of rows span.x to span.y (screen y of the first and last
    /// row); false when there is no row there, out then as it was. Rows whose
    /// samples are all missing read as missing.
    bool ReadValue(const CPoint& span, CurveReading& out);

    bool IsLog() const;
    bool IsSelected() const;
    void SelectThis();
    void SetWidth(int w);
    void SetHeadHeight(int h);
    int GetHeadHeight() const { return ClampToInt(static_cast<long long>(m_rcHead.bottom) - m_rcHead.top); }

    // Mapping of depth to y and of values to x.
    int DepthToY(double depth) const;
    double YToDepth(int y) const;
    int VtoX(float v) const;
    /// One point per row, rows first to last of column col, missing samples
    /// included so that lists of two curves stay row for row; count is not
    /// read, pts has room for last - first + 1 points.
    void GetCurve(int col, POINT* pts, int count, int first, int last);
    /// The rows that repaint the DC's clip box, and the y of the first and
    /// last of them (either pointer may be null); false when there are none.
    bool GetDrawRangeInClipBox(CDC* pDC, int& first, int& last, int* yFirst, int* yLast);
    /// The line the fill runs to for rows first to last (their y given):
    /// another curve of the track, an edge of the client band or a value's
    /// baseline; false when m_strFillCurve names none of these. partnerCol,
    /// when given, gets the log column m_strFillCurve names, or -1.
    bool GetFillPartner(int first, int last, int yFirst, int yLast, std::vector<POINT>& partner,
                        int* partnerCol = nullptr);

    // Fields, in declaration order.
    /// The plot that holds the curve, a track manager or a curve set.
    CxLogCurveOwner* m_pMgr = nullptr;
    CxLogTrack* m_pTrack = nullptr;
    CxLogCurve* m_pPrev = nullptr;
    CxLogCurve* m_pNext = nullptr;
    CRect m_rcHead{0, 0, 10, 20};
    CRect m_rcClient{0, 0, 20, 20};
    CString m_strAlias;
    CString m_strUnit;
    CString m_strFillCurve;
    float m_fRight = 100.0f;
    float m_fLeft = 0.0f;
    float m_fNullData = LOG_NULL_VALUE;
    bool m_bFill = false;
    bool m_bCut = true;
    bool m_bPattern = false;
    bool m_bHasCurve = true;
    SPen m_pen{PS_SOLID, 2, 0};
    LOGFONT m_lfHead{};
    COLORREF m_clrHead = 0;
    LOGFONT m_lfScale{};
    COLORREF m_clrScale = 0;
    CWBrush m_brush;
    CColorMap m_colorMap;
    /// A colour fill's other side: where the curve lies left of the line it
    /// is filled to (density left of neutron: the gas crossover), the fill
    /// is m_clrFillCross rather than the map's colour of the distance.
    bool m_bFillCross = false;
    COLORREF m_clrFillCross = RGB(60, 190, 60);
    /// The wrap-around (backup) scale: the line past an edge of the band is
    /// drawn again from the other edge in the backup pen (CurveWrap.h), and
    /// the header gives the backup range. Off unless a plot asks for it.
    bool m_bWrap = false;

private:
    /// The unit the header shows beside the scale: the column's, as the
    /// log gives it, when the plot's view shows units; empty otherwise.
    CString HeadUnit();
    /// Draws the unit between the scale ends (see HeadUnit.h), in the
    /// scale's font, which font holds on entry and on return.
    /// Returns the top of the unit where it has a line of its own above
    /// the scale line, else INT_MAX.
    int DrawHeadUnit(CDC* pDC, CFontEx& font, const CString& left, const CString& right,
                     const CString& title);
    /// Writes the backup range (HeadBackup.h), in the scale's font and
    /// colour, which are selected on entry, above lowerTop.
    void DrawHeadBackup(CDC* pDC, CFontEx& font, const CString& title, int lowerTop);
    /// Which way the samples run off the scale most: 1 past the right edge,
    /// -1 past the left; when none do, the side of the scale's larger end.
    int BackupSide();

    /// Row position (depth or time) of a row.
    float RowPosition(const float* row) const;
    /// The value scale across the client band: the track's when it is
    /// logarithmic, the curve's own otherwise.
    ValueMap Map() const;
    /// x of a value before clamping into the band, unrounded.
    double UnclampedX(float v) const;
    int CutToBand(int x) const;
};
