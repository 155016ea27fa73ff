#pragma once
/// @file CVornView.h

#include "CVornOpenViewp.h"

#include "platform/CCmdUI.h"
#include "platform/CDC.h"
#include "platform/CPrintInfo.h"
#include "platform/CString.h"
#include "platform/CWnd.h"

#include <QAbstractScrollArea>

#include <memory>

class CVDFile;
class CVornViewClass;

// Key and button state of a mouse message, in its flags (wParam).
constexpr UINT MK_LBUTTON = 0x0001;
constexpr UINT MK_RBUTTON = 0x0002;
constexpr UINT MK_SHIFT = 0x0004;
constexpr UINT MK_CONTROL = 0x0008;
constexpr UINT MK_MBUTTON = 0x0010;

/// The host's scrolling view. It owns the window, the scroll area and the
/// translation of Qt's events into the handlers a plot view overrides; the
/// derived view never sees Qt. Scroll sizes and positions are in device
/// pixels (the text mapping), as the host's scroll views keep them.
class CVornView : public QAbstractScrollArea, public CWnd {
public:
    explicit CVornView(QWidget* parent = nullptr);
    ~CVornView() override;

    static const CVornViewClass& ClassRecord();

    // Slots a view overrides.
    /// Prepares any DC the view uses; the base applies the scroll offset
    /// (screen DCs only) in the text mapping.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnInitialUpdate() {}
    virtual const char* GetName() { return m_strName; }
    virtual bool OnOpenView(int first, CVornOpenViewp* param, CVornView* other);
    /// Routes a command (CN_COMMAND with pExtra null) or a command-state
    /// request (CN_UPDATE_COMMAND_UI with a CCmdUI in pExtra); TRUE when handled.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pInfo);
    /// The node of the plot the view shows, for hosts that adjust it; null
    /// when the view has none.
    virtual CVDFile* GetPlotNode() { return nullptr; }
    /// Shows the given depth (or time) window; false when the view has no
    /// depth axis.
    virtual bool SetDepthWindow(double start, double end);
    /// The host changed the plot node's layout: the view sizes its scroll
    /// area to the plot again and repaints.
    virtual void PlotChanged() {}

    // Message handlers, positions in device (client) pixels.
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnLButtonUp(UINT flags, CPoint point);
    virtual void OnLButtonDblClk(UINT flags, CPoint point);
    virtual void OnRButtonDown(UINT flags, CPoint point);
    virtual void OnMouseMove(UINT flags, CPoint point);
    /// True when the handler painted the background itself.
    virtual BOOL OnEraseBkgnd(CDC* pDC);

    // Scrolling, in device pixels.
    void SetScrollSizes(int mapMode, CSize total, CSize page = CSize(0, 0), CSize line = CSize(0, 0));
    CSize GetTotalSize() const { return m_totalSize; }
    CPoint GetScrollPosition() const;
    /// Scrolls so that pos is at the top-left, within the scroll ranges.
    virtual void ScrollToPosition(CPoint pos);

    /// A DC for the view's client area that draws nothing visible, for
    /// mapping conversions in handlers; the caller prepares it.
    std::unique_ptr<CDC> GetClientDC();
    /// Paints the given client area (device pixels) onto dc as a repaint
    /// would: clip to the area, prepare the DC, erase unless the view
    /// erases itself, then OnDraw. Used by the paint event and by headless
    /// rendering.
    void PaintClient(CDC& dc, const CRect& area);

    /// Sends a command through OnCmdMsg; true when handled.
    bool SendCommand(UINT nID);
    /// Asks for a command's state; false when no handler answered.
    bool QueryCommand(UINT nID, CCmdUI& state);

    void SetName(const char* name) { m_strName = name; }
    /// Calls that scheduled a full repaint since the last reset; tests read it.
    int InvalidateCount() const { return m_invalidations; }
    void ResetInvalidateCount() { m_invalidations = 0; }

    // CWnd.
    void SetCapture() override;
    void ReleaseCapture() override;
    void UpdateWindow() override;
    void Invalidate(BOOL erase = TRUE) override;
    bool GetMessage(MSG& msg) override;
    void DispatchMessage(const MSG& msg) override;
    bool IsLButtonDown() const override;
    CRect GetClientRect() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;

    CString m_strName;

private:
    /// Scroll ranges from the total size and the client area.
    void UpdateScrollBars();

    struct Impl;
    std::unique_ptr<Impl> m_impl;
    CSize m_totalSize{0, 0};
    int m_invalidations = 0;
};
