#pragma once
/// @file CxLogDrawMgr.h

#include "CurveReading.h"
#include "CxLogCurveOwner.h"

#include "host/draw/CGraphScale.h"
#include "host/tree/CVDFile.h"
#include "host/tree/CVDisk.h"

#include "platform/CCmdUI.h"
#include "platform/CDC.h"
#include "platform/CPoint.h"
#include "platform/CRect.h"
#include "platform/CString.h"
#include "platform/LogFont.h"
#include "platform/PaintLayer.h"

#include <vector>

class CWellLog;
class CxLogTrack;
class CxLogCurve;

/// The plot as a whole: the attached well log, the row of tracks, the title,
/// the depth window with its scale and the plot rectangle. It maps depth to
/// height and back and lays out the title band, the header band and the
/// client areas from the top of the plot rectangle down.
class CxLogDrawMgr : public CVDFile, public CxLogCurveOwner {
public:
    CxLogDrawMgr();
    ~CxLogDrawMgr() override;

    // Node slots.
    bool Serialize(CXmlArchive& ar) override;
    bool Serialize(CArchive& ar) override;
    CVDClassInfo* GetClass() override;

    static CVDClassInfo sClassInfo;
    static const char* const classCxLogDrawMgr;
    static CVDFile* CreateObject();
    static CVDClassInfo* GetBaseClass();

    // The manager's own virtual slots, in order.
    CWellLog* GetLog(int index = 0) override;
    virtual void OnDraw(CDC* pDC);
    virtual void DrawHead(CDC* pDC);
    virtual void DrawClient(CDC* pDC);
    /// One layer of the client area's drawing (see PaintLayer; the column is
    /// a track's index): the tracks before the layer's track are drawn in
    /// the first layer and run muted in the others, the tracks after it are
    /// drawn in the last layer only.
    void DrawClientLayer(CDC* pDC, const PaintLayer& layer);
    virtual bool OnLDown(CDC* pDC, CPoint pt);
    virtual bool OnRDown(CDC* pDC, CPoint pt);
    virtual bool OnLDClik(CDC* pDC, CPoint pt);
    virtual void PositObjs();
    virtual void PositObjsBy(CRect* rect, CGraphScale* scale);
    virtual void OnInitialize();
    virtual CxLogTrack* NewTrack(CxLogTrack* before);
    virtual bool GetValueAt(CPoint& pt, CString& text, CDC* pDC);
    /// The readings of every curve of the first track with a value at pt,
    /// or, with pEnd, of every curve of every track over the rows from pt's
    /// y to pEnd's.
    std::vector<CurveReading> ReadValues(const CPoint& pt, const CPoint* pEnd);
    /// The rubber band of a span readout, as GetValueAt drags it: pt and
    /// end become its top-left and bottom-right; false when none was dragged.
    bool DragValueSpan(CPoint& pt, CDC* pDC, CPoint& end);
    virtual bool LoadTemplate(const char* path);
    virtual bool Template(CArchive& ar);
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pInfo);

    // Log and depth window.
    void Attach(CWellLog* log) { m_pLog = log; }
    /// Attaches the well log at path; a path that finds none leaves the
    /// attached log as it is.
    void Attach(const char* path);
    /// The well log at path, looked up from the manager's place in the tree;
    /// null for the root ("/"), for no node there, or for a node that is not
    /// a well log.
    CWellLog* FindLog(const char* path);
    void UpdatePlotDepth();
    bool IsDrawByDepth() const override { return (m_dwFlags & 1u) != 0; }
    bool IsDrawByTime() const { return !IsDrawByDepth(); }
    void SetDrawByDepth(bool byDepth, const char* name);

    // Depth mapping.
    /// Height of a depth below the client top; 0 for every depth while the
    /// scale is not positive, and pinned to the int range far off.
    int DepthToH(double depth) const override;
    double HToDepth(int h) const override;
    /// The scale that fits span into h units; the current scale for h == 0.
    float CalcDepthScale(int h, float span) const;

    void PositObjs(POINT origin, int width);

    // Rectangles.
    void GetRect(CRect& r) const { r = m_rect; }
    /// The union of the tracks' client areas; false, with r as it was, when
    /// there are no tracks.
    bool GetClientRect(CRect& r) const;
    /// The union of the tracks' header bands and the title band above them;
    /// false, with r as it was, when there are no tracks.
    bool GetHeadRect(CRect& r) const;
    bool GetTitleRect(CRect& r) const;

    // Tracks.
    int GetTrackCount() const { return m_tracks.GetFileCount(); }
    CxLogTrack* GetTrack(int i) const;
    void UpdateMgr();

    // Moving tracks and curves, as the header drags do.
    /// Moves track to place index of the row (0 the leftmost; an index past
    /// the end puts it last) and lays the plot out; false, with nothing
    /// changed, when it is not one of these tracks or is there already.
    bool MoveTrack(CxLogTrack* track, int index);
    /// Moves curve into track as its last curve, the top of the header
    /// stack, keeping its properties, and lays the plot out. A fill that
    /// ran between this curve and one of its old track no longer finds its
    /// partner and is switched off, on either side; a fill to an edge, a
    /// baseline or a curve of the same name in the new track stays. False,
    /// with nothing changed, for a depth track (either as the curve or as
    /// the track taking it), for a curve that is not in one of these tracks
    /// and for the track it is in.
    bool MoveCurve(CxLogCurve* curve, CxLogTrack* track);
    /// Whether a curve may be moved into the track: any but a depth track
    /// (one that holds the depth scale), whose numbers a curve would cover.
    static bool TakesCurves(CxLogTrack& track);
    /// The track whose column (header band and client area) holds pt; null
    /// for none.
    CxLogTrack* TrackAt(CPoint pt) const;

    /// What the last press (OnLDown) did while the button was held.
    enum class PressDrag {
        None,      ///< a click, or a drag that changed nothing
        Resize,    ///< an edge was dragged
        MoveTrack, ///< a track was carried to another place
        MoveCurve, ///< a curve was carried into another track
    };
    PressDrag LastPressDrag() const { return m_lastPressDrag; }

    // Selection and small accessors.
    void Select(CxLogTrack* t)
    {
        m_pSelCurve = nullptr;
        m_pSelTrack = t;
    }
    void Select(CxLogCurve* c) override
    {
        m_pSelTrack = nullptr;
        m_pSelCurve = c;
    }
    CxLogTrack* GetSelTrack() const { return m_pSelTrack; }
    CxLogCurve* GetSelCurve() const override { return m_pSelCurve; }
    void SetSelCurve(CxLogCurve* c) override { m_pSelCurve = c; }
    void SetTitle(const char* title) { m_strTitle = title; }
    const char* GetTitle() const { return m_strTitle; }
    bool IsUpdateViewSize() const { return m_bUpdateViewSize; }
    void UpdateViewSize(bool on) override { m_bUpdateViewSize = on; }
    void SetFixedWidth(bool on) { m_bFixedWidth = on; }
    bool bFixedWidth() const { return m_bFixedWidth; }

    // What the curves read of the plot.
    float GetStartPlotDepth() const override { return m_fStartPlotDepth; }
    float GetEndPlotDepth() const override { return m_fEndPlotDepth; }
    float GetDepthScale() const override { return m_fScale; }
    float GetGrid2() const override { return m_fGrid2; }
    float GetGrid3() const override { return m_fGrid3; }
    void SetModified(bool modified = true) override { CVDFile::SetModified(modified); }
    bool ShowsCurveUnits() const override { return m_bCurveUnits; }

    /// The grab handle of r under pt: 0-7 corners and edges clockwise from
    /// the top-left, 8 inside, -1 elsewhere.
    int GetHandle(CRect& r, CPoint& pt);
    bool TrackHandle(int handle, CRect& r, CPoint pt, CDC* pDC);

    // Fields, in declaration order.
    CWellLog* m_pLog = nullptr;
    CxLogTrack* m_pSelTrack = nullptr;
    CxLogCurve* m_pSelCurve = nullptr;
    CString m_strTitle;
    int m_nTitleHeight = 20;
    LOGFONT m_lfTitle{};
    COLORREF m_clrTitle = 0;
    CRect m_rect{10, 10, 200, 800};
    CVDisk m_tracks;
    DWORD m_dwFlags = 1;
    bool m_bFixedWidth = false;
    bool m_bUpdateViewSize = false;
    /// The view's setting that curve headers show units (ShowsCurveUnits);
    /// neither stored form has it, so a file reads the same either way.
    bool m_bCurveUnits = true;
    short m_nPlotWidth = 300;
    float m_fGrid1 = 1.0f;
    float m_fGrid2 = 5.0f;
    float m_fGrid3 = 10.0f;
    float m_fStartPlotDepth = 1000.0f;
    float m_fEndPlotDepth = 1500.0f;
    float m_fScale = 500.0f;
    BOOL m_bDrawTitle = 1;
    BOOL m_bFillHead = 1;
    BOOL m_bDrawBound = 1;
    BOOL m_bDrawGrid = 1;

    /// A log path read from a stored plot that named no log where the plot
    /// was read (a plot file read on its own, to convert it, say). While no
    /// log is attached it is written back, so that a plot passed through
    /// keeps the log it was made for.
    CString m_strStoredLog;
    /// The file the log was read from, as the XML form of a plot file keeps
    /// it for the program that opens the plot again: relative to the plot's
    /// folder or absolute. Never in the binary form or a template.
    CString m_strLogFile;

protected:
    void DrawSelMarker(CDC* pDC, CPoint pt);

private:
    /// The header drags of OnLDown: a selected track carried sideways, a
    /// selected curve carried into another track. Click when the press
    /// turned out to be a click, which OnLDown then handles as one.
    enum class HeaderPress { Click, Handled };
    HeaderPress DragTrack(CDC* pDC, CPoint pt);
    HeaderPress DragCurve(CDC* pDC, CPoint pt);
    /// The place among the tracks where a dragged track lands for the
    /// pointer at x: before the first other track whose centre lies right
    /// of x.
    int TrackDropIndex(const CxLogTrack* dragged, int x) const;

    PressDrag m_lastPressDrag = PressDrag::None;

    /// The union of one rectangle of every track, into r; false, with r as
    /// it was, when there are no tracks.
    bool UnionOfTracks(CRect CxLogTrack::*part, CRect& r) const;
};
