#pragma once
/// @file CxLogDrawMgr2.h

#include "CurveReading.h"
#include "CxLogCurveSetOwner.h"

#include "host/draw/CGraphScale.h"
#include "host/tree/CVDFile.h"
#include "host/tree/CVDisk.h"

#include "platform/CCmdUI.h"
#include "platform/CDC.h"
#include "platform/CPoint.h"
#include "platform/CRect.h"
#include "platform/CString.h"
#include "platform/LogFont.h"

#include <vector>

class CWellLog;
class CxLogCurve;

/// Members of a curve set whose client areas overlap, in a column that no
/// other member's client area reaches.
struct CurveSetColumn {
    CRect client;                     ///< the union of its members' client areas
    std::vector<CxLogCurve*> members; ///< in the set's order
};

/// A plot manager whose members are curves held directly, without tracks:
/// the title band, depth window, plot mode, handle dragging and command
/// routing of the track-based manager, over curves that the set does not
/// lay out. Each member keeps its own header and client rectangles; the
/// set draws no selection frame of itself and GetValueAt reads out no
/// values. A window that shows the set draws its selection with
/// DrawSelection and reads its members with ReadValues.
class CxLogDrawMgr2 : public CVDFile {
public:
    CxLogDrawMgr2();
    ~CxLogDrawMgr2() override;

    // Node slots.
    bool Serialize(CXmlArchive& ar) override;
    bool Serialize(CArchive& ar) override;
    CVDClassInfo* GetClass() override;

    static CVDClassInfo sClassInfo;
    static const char* const classCxLogDrawMgr2;
    static CVDFile* CreateObject();
    static CVDClassInfo* GetBaseClass();

    // The set's own virtual slots, in order.
    virtual CWellLog* GetLog(int index = 0);
    virtual void OnDraw(CDC* pDC);
    virtual void DrawHead(CDC* pDC);
    virtual void DrawClient(CDC* pDC);
    virtual bool OnLDown(CDC* pDC, CPoint pt);
    virtual bool OnRDown(CDC* pDC, CPoint pt);
    virtual bool OnLDClik(CDC* pDC, CPoint pt);
    /// Does nothing: the members keep the rectangles they were given.
    virtual void PositObjs();
    virtual void PositObjsBy(CRect* rect, CGraphScale* scale);
    virtual void OnInitialize();
    /// Always an empty text: true, or false when a rectangle was dragged.
    virtual bool GetValueAt(CPoint& pt, CString& text, CDC* pDC);
    virtual bool LoadTemplate(const char* path);
    virtual bool Template(CArchive& ar);
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pInfo);

    // Members.
    /// A new curve, last or in front of before.
    CxLogCurve* NewCurve(CxLogCurve* before);
    /// The i-th member, or null out of range.
    CxLogCurve* GetCurveAt(int i) const;
    int GetCurveCount() const { return m_curves.GetFileCount(); }
    /// Has no effect: nothing in a set needs handing on.
    void UpdateMgr() {}
    /// Gives every member the set's owner (and no track). The set does this
    /// itself before it hands its members any work.
    void AdoptCurves();
    CxLogCurveOwner& Owner() { return m_owner; }

    // Log and depth window.
    void Attach(CWellLog* log) { m_pLog = log; }
    void Attach(const char* path);
    CWellLog* FindLog(const char* path);
    void UpdatePlotDepth();
    bool IsDrawByDepth() const { return (m_dwFlags & 1u) != 0; }
    bool IsDrawByTime() const { return !IsDrawByDepth(); }
    /// The plot mode; with a name, the first depth track found among the
    /// members' children is set up for it.
    void SetDrawByDepth(bool byDepth, const char* name);
    double HToDepth(int h) const;
    float CalcDepthScale(int h, float span) const;

    void PositObjs(POINT origin, int width);

    // Rectangles.
    void GetRect(CRect& r) const { r = m_rect; }
    /// The union of the members' client areas; false, with r as it was, for
    /// an empty set.
    bool GetClientRect(CRect& r) const;
    /// The union of the members' header rectangles raised by the title
    /// height; false, with r as it was, for an empty set.
    bool GetHeadRect(CRect& r) const;
    bool GetTitleRect(CRect& r) const;
    /// The columns the members' client areas fall into, left to right, for a
    /// painter that paints each column apart, clipped to it, beside one band
    /// across the top for the headers. False, with none, when that could
    /// differ from painting the set whole: when the client areas do not all
    /// start on one row, when a header or the title band, with room for its
    /// text below its top, reaches down to that row, or when a member fills
    /// with a pattern (its tiles start at the corner of the buffer drawn in).
    bool PaintColumns(std::vector<CurveSetColumn>& columns) const;

    // Selection and small accessors.
    void Select(CxLogCurve* c) { m_pSelCurve = c; }
    CxLogCurve* GetSelCurve() const { return m_pSelCurve; }
    void SetTitle(const char* title) { m_strTitle = title; }
    const char* GetTitle() const { return m_strTitle; }
    bool IsUpdateViewSize() const { return m_bUpdateViewSize; }
    void UpdateViewSize(bool on) { m_bUpdateViewSize = on; }
    void SetFixedWidth(bool on) { m_bFixedWidth = on; }
    bool bFixedWidth() const { return m_bFixedWidth; }

    /// The frame and drag markers of the selected member's header, as the
    /// track-based manager frames a selected curve; nothing on a printer or
    /// without a selection. DrawHead never calls it: only a window shows it.
    void DrawSelection(CDC* pDC);
    /// What the members read at pt: every member whose client area holds
    /// the point, or with pEnd every member over the rows from pt to pEnd.
    std::vector<CurveReading> ReadValues(const CPoint& pt, const CPoint* pEnd);
    /// Rubber-bands a span from pt while the left button is down, as the
    /// track-based manager does; true, with end, when one was dragged.
    bool DragValueSpan(CPoint& pt, CDC* pDC, CPoint& end);

    int GetHandle(CRect& r, CPoint& pt);
    bool TrackHandle(int handle, CRect& r, CPoint pt, CDC* pDC);

    // Fields, in declaration order.
    CWellLog* m_pLog = nullptr;
    CxLogCurve* m_pSelCurve = nullptr;
    CString m_strTitle;
    int m_nTitleHeight = 20;
    LOGFONT m_lfTitle{};
    COLORREF m_clrTitle = 0;
    CRect m_rect{10, 10, 200, 800};
    CVDisk m_curves;
    DWORD m_dwFlags = 1;
    bool m_bFixedWidth = false;
    bool m_bUpdateViewSize = false;
    short m_nPlotWidth = 300;
    float m_fGrid1 = 1.0f;
    float m_fGrid2 = 5.0f;
    float m_fGrid3 = 10.0f;
    float m_fStartPlotDepth = 1000.0f;
    float m_fEndPlotDepth = 1500.0f;
    float m_fScale = 500.0f;
    BOOL m_bDrawTitle = 1;
    /// Stored in both forms; nothing in the set reads them.
    BOOL m_bFillHead = 1;
    BOOL m_bDrawBound = 1;
    BOOL m_bDrawGrid = 1;

    /// A log path read from a stored plot that named no log where it was
    /// read; written back while no log is attached (as the track-based
    /// manager keeps it).
    CString m_strStoredLog;
    /// The log's file, kept by the XML form alone (as the track-based
    /// manager keeps it).
    CString m_strLogFile;

    /// The view's setting that member headers show units; in no stored form.
    bool m_bCurveUnits = true;

protected:
    /// Kept for hosts; the set draws no selection markers.
    void DrawSelMarker(CDC* pDC, CPoint pt);

private:
    CxLogCurveSetOwner m_owner{*this};
};
