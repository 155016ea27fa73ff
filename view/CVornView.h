#pragma once
/// @file CVornView.h

#include "CVornOpenViewp.h"

#include "platform/CCmdUI.h"
#include "platform/CDC.h"
#include "platform/CPrintInfo.h"
#include "platform/CString.h"
#include "platform/CWnd.h"
#include "platform/PaintLayer.h"

#include <QAbstractScrollArea>

#include <functional>
#include <memory>
#include <vector>

class CVDFile;
class CVornViewClass;
class PlotAccess;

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
    /// One layer of OnDraw's drawing (see PaintLayer); false when the view
    /// cannot draw that layer on pDC, as by default.
    virtual bool OnDrawLayer(CDC* /*pDC*/, const PaintLayer& /*layer*/) { return false; }
    virtual void OnInitialUpdate() {}
    virtual const char* GetName() { return m_strName; }
    virtual bool OnOpenView(int first, CVornOpenViewp* param, CVornView* other);
    /// Routes a command (CN_COMMAND with pExtra null) or a command-state
    /// request (CN_UPDATE_COMMAND_UI with a CCmdUI in pExtra); TRUE when handled.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pInfo);
    /// The node of the plot the view shows, for hosts that adjust it; null
    /// when the view has none.
    virtual CVDFile* GetPlotNode() { return nullptr; }
    /// The plot the view shows, as a host may know and change it (see
    /// PlotAccess); null when the view has none. It stays the view's and
    /// follows whichever plot the view shows.
    virtual PlotAccess* Plot() { return nullptr; }
    /// Shows the given depth (or time) window; false when the view has no
    /// depth axis.
    virtual bool SetDepthWindow(double start, double end);
    /// The host changed the plot node's layout: the view sizes its scroll
    /// area to the plot again and repaints.
    virtual void PlotChanged() {}

    // Editing, for hosts that change the plot node themselves.
    /// Runs change on the plot as one step the user can undo; the base has
    /// no history and only runs it. True when change answered true.
    virtual bool EditPlot(const char* what, const std::function<bool()>& change)
    {
        (void)what;
        return change();
    }
    /// Whether the plot differs from the one last opened or saved.
    virtual bool IsModified() const { return false; }
    /// The plot as it stands is the one saved (or opened).
    virtual void MarkSaved() {}
    /// Forgets every step that could be undone or redone.
    virtual void ClearHistory() {}

    // Message handlers, positions in device (client) pixels.
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnLButtonUp(UINT flags, CPoint point);
    virtual void OnLButtonDblClk(UINT flags, CPoint point);
    virtual void OnRButtonDown(UINT flags, CPoint point);
    virtual void OnMouseMove(UINT flags, CPoint point);
    /// The pointer left the client area.
    virtual void OnMouseLeave() {}
    /// A wheel turn of delta (120 a notch, away from the user positive) at
    /// point; TRUE when the view took it, otherwise the view scrolls.
    virtual BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    /// True when the handler painted the background itself.
    virtual BOOL OnEraseBkgnd(CDC* pDC);

    // Scrolling, in device pixels.
    void SetScrollSizes(int mapMode, CSize total, CSize page = CSize(0, 0), CSize line = CSize(0, 0));
    CSize GetTotalSize() const { return m_totalSize; }
    CPoint GetScrollPosition() const;
    /// Scrolls so that pos is at the top-left, within the scroll ranges.
    virtual void ScrollToPosition(CPoint pos);

    /// A DC for the view's client area, for mapping conversions and the
    /// feedback of drags; the caller prepares it. What it draws goes onto an
    /// overlay over the window's picture, mixed with it as the DC's raster
    /// operation says (so an XOR outline drawn twice is gone), until the
    /// next full repaint.
    std::unique_ptr<CDC> GetClientDC();
    /// Prepares dc as OnPrepareDC does, for the region of the client area
    /// that holds point (device pixels): in the frozen top band the view
    /// does not scroll vertically.
    void PrepareDCAt(CDC* dc, CPoint point);
    /// The pointer's position on the screen.
    CPoint GetCursorPos() const;
    /// Paints the given client area (device pixels) onto dc as a repaint
    /// would: clip to the area, prepare the DC, erase unless the view
    /// erases itself, then OnDraw. Used by the paint event and by headless
    /// rendering.
    void PaintClient(CDC& dc, const CRect& area);
    /// Paints one layer of the client area as PaintClient paints the whole
    /// (see PaintLayer); only the first layer erases. False, with nothing
    /// drawn, when the view does not draw in layers or not on that DC.
    bool PaintClientLayer(CDC& dc, const CRect& area, const PaintLayer& layer);

    /// Sends a command through OnCmdMsg; true when handled.
    bool SendCommand(UINT nID);
    /// Asks for a command's state; false when no handler answered.
    bool QueryCommand(UINT nID, CCmdUI& state);

    // The frozen top band: the rows of device pixels at the top of the client
    // area that do not scroll vertically while the rest of it does.
    void SetFreezeTop(bool on);
    bool IsFreezeTop() const { return m_bFreezeTop; }
    /// How many device rows at the top stay put when frozen; 0 for none.
    virtual int FrozenHeight() { return 0; }
    /// The height of the frozen band in use now: 0 unless frozen and
    /// scrolled down.
    int ActiveFrozenHeight();

    /// One item of a popup menu; id 0 is a separator.
    struct PopupItem {
        UINT id = 0;
        CString text;
    };
    /// Shows a popup menu at screen, each item enabled as its command state
    /// says (an item without a handler is disabled), and sends the chosen
    /// command to the view. Returns the chosen command, 0 for none.
    UINT TrackPopupMenu(const std::vector<PopupItem>& items, CPoint screen);

    /// What the host shows for the view: a line in the status bar, a text
    /// in a readout panel the user can copy, and a call when the view's
    /// state (modified, undo, selection) has changed.
    struct HostHooks {
        std::function<void(const char*)> message;
        std::function<void(const char*)> readout;
        std::function<void()> stateChanged;
        std::function<void(const char*)> error;
    };
    void SetHostHooks(HostHooks hooks);
    void SetMessageText(const char* text);
    void ShowReadoutPanel(const char* text);
    void NotifyStateChanged();
    /// Shows a failure to the user: through the host's hook, or in a box.
    void ReportError(const char* text);
    /// Schedules a repaint of part of the client area (device pixels),
    /// keeping what client DCs drew.
    void InvalidateRect(const CRect& device);

    /// The size of the plot's text in the window, in percent of what the
    /// zoom gives (100 by default), apart from the zoom: it reaches only the
    /// window's own paint, never a render, a print or an export, nor what
    /// the plot stores. Values are kept within 25 to 400; a change repaints.
    void SetTextScale(int percent);
    int TextScale() const { return m_textScale; }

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
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;

    /// Draws what only the window shows (a cursor line, say) after OnDraw,
    /// on the same prepared DC.
    virtual void OnDrawFeedback(CDC* /*pDC*/) {}

    CString m_strName;

private:
    /// The scroll offset OnPrepareDC applies: none vertically while the
    /// frozen band is painted or its points are converted.
    CPoint DrawOrigin() const;
    /// Scroll ranges from the total size and the client area.
    void UpdateScrollBars();
    /// Drops what client DCs drew.
    void ClearOverlay();

    struct Impl;
    std::unique_ptr<Impl> m_impl;
    CSize m_totalSize{0, 0};
    int m_invalidations = 0;
    int m_textScale = 100;
    bool m_bFreezeTop = false;
    bool m_bFrozenPass = false;
};
