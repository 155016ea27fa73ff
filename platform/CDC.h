#pragma once
/// @file CDC.h

#include "CPoint.h"
#include "CRect.h"
#include "CSize.h"
#include "CString.h"
#include "DCBackend.h"
#include "GdiObjects.h"
#include "WinTypes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CWnd;

/// A device context with the drawing semantics the plot code is written
/// against: mapping modes, selected objects, current position, text
/// alignment, raster operation, clipping and saved states. Everything it
/// draws is mapped to device pixels and handed to its backend.
class CDC {
public:
    CDC();
    explicit CDC(std::shared_ptr<DCBackend> backend);
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    void AttachBackend(std::shared_ptr<DCBackend> backend);
    DCBackend* GetBackend() const { return m_backend.get(); }
    const std::shared_ptr<DCBackend>& BackendPtr() const { return m_backend; }

    /// A memory DC whose device is of the same kind as pDC's; it has no
    /// surface of its own (only a 1x1 default bitmap) until a compatible
    /// bitmap is selected.
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();
    /// The device that compatible bitmaps are made from: for a memory DC
    /// without a bitmap of its own the device it is compatible with,
    /// otherwise its backend. Null when there is none.
    DCBackend* GetCompatibleBackend() const;

    /// The DC used for mapping and device queries; itself unless set.
    CDC* GetAttribDC() { return m_pAttrib ? m_pAttrib : this; }
    void SetAttribDC(CDC* pDC) { m_pAttrib = pDC; }

    /// The window the DC paints, or null (memory, image and printer DCs).
    CWnd* GetWindow() const { return m_pWnd; }
    void SetWindow(CWnd* pWnd) { m_pWnd = pWnd; }

    // Device queries.
    BOOL IsPrinting() const;
    /// See DCBackend::IsOffscreenImage.
    BOOL IsOffscreenImage() const;
    int GetDeviceCaps(int index) const;

    // Mapping.
    int SetMapMode(int mode);
    int GetMapMode() const { return m_state.mapMode; }
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT p) { return SetWindowOrg(p.x, p.y); }
    CPoint GetWindowOrg() const { return m_state.winOrg; }
    CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(SIZE s) { return SetWindowExt(s.cx, s.cy); }
    CSize GetWindowExt() const { return m_state.winExt; }
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT p) { return SetViewportOrg(p.x, p.y); }
    CPoint OffsetViewportOrg(int dx, int dy);
    CPoint GetViewportOrg() const { return m_state.vpOrg; }
    CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(SIZE s) { return SetViewportExt(s.cx, s.cy); }
    CSize GetViewportExt() const { return m_state.vpExt; }

    void LPtoDP(POINT* pts, int n = 1) const;
    void LPtoDP(RECT* r) const;
    /// Extents: sizes are scaled, never offset.
    void LPtoDP(SIZE* s) const;
    void DPtoLP(POINT* pts, int n = 1) const;
    void DPtoLP(RECT* r) const;
    void DPtoLP(SIZE* s) const;

    // Selection. Each returns the previously selected object of that kind
    // (a stock object, or the memory DC's default bitmap, until something
    // else is selected). A null or not-created object changes nothing and
    // returns null; so does a bitmap without a surface, or any bitmap for a
    // DC that is not a memory DC.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    /// Region selection: returns the region type, as SelectClipRgn.
    int SelectObject(CRgn* rgn) { return SelectClipRgn(rgn); }
    CGdiObject* SelectStockObject(int index);
    /// The shared stock object of that index (WHITE_BRUSH ... DEFAULT_GUI_FONT),
    /// or null for an unknown index.
    static CGdiObject* GetStockObject(int index);
    CPen* GetCurrentPen() const { return m_state.pPen; }
    CBrush* GetCurrentBrush() const { return m_state.pBrush; }
    CFont* GetCurrentFont() const { return m_state.pFont; }
    CBitmap* GetCurrentBitmap() const { return m_pBitmap; }
    const LOGPEN& GetCurrentLogPen() const { return m_state.pen; }
    const LOGBRUSH& GetCurrentLogBrush() const { return m_state.brush; }
    const LOGFONT& GetCurrentLogFont() const { return m_state.font; }

    // Attributes.
    COLORREF SetTextColor(COLORREF c);
    COLORREF GetTextColor() const { return m_state.attrs.textColor; }
    COLORREF SetBkColor(COLORREF c);
    COLORREF GetBkColor() const { return m_state.attrs.bkColor; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_state.attrs.bkMode; }
    UINT SetTextAlign(UINT flags);
    UINT GetTextAlign() const { return m_state.textAlign; }
    int SetROP2(int rop);
    int GetROP2() const { return m_state.attrs.rop2; }
    int SetPolyFillMode(int mode);
    int GetPolyFillMode() const { return m_state.attrs.polyFillMode; }

    // Lines and shapes.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
    CPoint GetCurrentPosition() const { return m_state.curPos; }
    BOOL Polyline(const POINT* pts, int n);
    BOOL Polygon(const POINT* pts, int n);
    BOOL Rectangle(int l, int t, int r, int b);
    BOOL Rectangle(const RECT* r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
    /// Fills with a solid colour, which also becomes the background colour.
    void FillSolidRect(const RECT* r, COLORREF c);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF c);
    void FillRect(const RECT* r, CBrush* brush);

    // Text.
    /// The longest text drawn or measured, in bytes of UTF-8: anything longer
    /// is cut there and ends in an ellipsis, so that a megabyte of header
    /// never reaches the text engine.
    static constexpr size_t kMaxDrawnText = 1024;
    BOOL TextOut(int x, int y, const char* text, int n);
    BOOL TextOut(int x, int y, const CString& text);
    CSize GetTextExtent(const char* text, int n) const;
    CSize GetTextExtent(const CString& text) const;

    // Clipping, in device units for regions and logical units otherwise.
    int SelectClipRgn(CRgn* rgn);
    int IntersectClipRect(int l, int t, int r, int b);
    int IntersectClipRect(const RECT* r) { return IntersectClipRect(r->left, r->top, r->right, r->bottom); }
    /// The visible area in logical units; NULLREGION when nothing is visible.
    int GetClipBox(RECT* r) const;
    /// The same in device pixels, exactly as the device clips.
    int GetDeviceClipBox(RECT* r) const;
    BOOL RectVisible(const RECT* r) const;
    BOOL PtVisible(int x, int y) const;

    // State stack.
    int SaveDC();
    /// Restores a saved level: positive absolute, negative relative (-1 the last).
    BOOL RestoreDC(int saved);

    // Block transfer from another DC: destination and source in their own
    // logical units; different sizes stretch.
    BOOL BitBlt(int x, int y, int w, int h, CDC* src, int xSrc, int ySrc, DWORD rop);
    BOOL StretchBlt(int x, int y, int w, int h, CDC* src, int xSrc, int ySrc, int wSrc, int hSrc, DWORD rop);

    /// A muted DC draws nothing and keeps every other effect of a call: its
    /// state, the current position, what it measures. A paint cut into
    /// layers (see PaintLayer) runs the steps before its own part muted, for
    /// the state they leave. Not part of the state SaveDC keeps.
    void SetMuted(bool muted) { m_muted = muted; }
    bool IsMuted() const { return m_muted; }

    /// A factor on the size of every font, drawn and measured, over what the
    /// mapping gives: a window's text made larger or smaller than its zoom
    /// alone would, for reading. 1 by default; a factor that is not a
    /// positive number counts as 1. Not part of the state SaveDC keeps.
    void SetTextScale(double scale);
    double GetTextScale() const { return m_textScale; }

    /// Whether the top and bottom of the clip are the edges of a sheet of
    /// paper (a page of a print), not of a strip of a window being painted:
    /// text that belongs inside the sheet is kept inside them. False by
    /// default; not part of the state SaveDC keeps.
    void SetSheetEdges(bool sheet) { m_sheetEdges = sheet; }
    bool HasSheetEdges() const { return m_sheetEdges; }

    /// The device pen, brush and font the next primitive would use.
    DevPen ResolvePen() const;
    DevBrush ResolveBrush() const;
    DevFont ResolveFont() const;

private:
    struct State {
        int mapMode = MM_TEXT;
        CPoint winOrg{0, 0};
        CSize winExt{1, 1};
        CPoint vpOrg{0, 0};
        CSize vpExt{1, 1};
        CPoint curPos{0, 0};
        CPen* pPen = nullptr;
        CBrush* pBrush = nullptr;
        CFont* pFont = nullptr;
        LOGPEN pen{PS_SOLID, {0, 0}, 0};
        LOGBRUSH brush{BS_SOLID, 0xFFFFFF, 0};
        std::shared_ptr<const PatternBits> pattern;
        LOGFONT font{};
        std::string face; ///< font's face decoded once, at selection
        std::string resolvedFace;
        DevAttrs attrs;
        UINT textAlign = TA_TOP | TA_LEFT;
        std::optional<CRect> clip; ///< device pixels
    };

    static const State& InitialState();
    const CDC* Attrib() const { return m_pAttrib ? m_pAttrib : this; }
    /// Device pixels per logical unit, unsigned.
    double ScaleX() const;
    double ScaleY() const;
    /// pts mapped to device pixels, in a buffer the DC keeps so that a fill
    /// drawn band by band does not allocate for every band.
    const POINT* ToDevicePoints(const POINT* pts, int n);
    CRect ToDeviceRect(const RECT& r) const;
    /// Fills a logical rectangle as the fill functions do: with R2_COPYPEN,
    /// whatever the DC's raster operation.
    void FillDevice(const RECT& r, const DevBrush& brush);
    void PushClip();
    void Note(DCEvent e, const std::string& what) const;
    /// Describing a state change costs a string; only a recorder wants it.
    bool Noting() const { return m_backend && m_backend->WantsNotes(); }

    std::shared_ptr<DCBackend> m_backend;
    CDC* m_pAttrib = nullptr;
    CWnd* m_pWnd = nullptr;
    CBitmap* m_pBitmap = nullptr;
    std::shared_ptr<DCBackend> m_compatibleWith; ///< for memory DCs before a bitmap is selected
    bool m_bMemory = false;
    CBitmap m_defaultBitmap; ///< a memory DC's own 1x1 surface
    State m_state;
    std::vector<State> m_saved;
    std::vector<POINT> m_devPts; ///< scratch for ToDevicePoints
    bool m_muted = false;
    double m_textScale = 1.0;
    bool m_sheetEdges = false;
};
