#pragma once
/// @file GdiObjects.h
/// Drawing objects that a CDC selects: pens, brushes, fonts, bitmaps and
/// rectangular clip regions. They are plain value holders; the DC copies
/// their attributes when it selects them, so a destroyed object never
/// leaves the DC drawing with freed state.

#include "CRect.h"
#include "LogFont.h"
#include "WinTypes.h"

#include <memory>
#include <vector>

class DCBackend;
class CDC;

struct LOGPEN {
    UINT lopnStyle;
    POINT lopnWidth; ///< only x is used
    COLORREF lopnColor;
};

struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    long lbHatch;
};

/// Pixels of a pattern brush. A monochrome pattern draws its set bits in the
/// DC's text colour and its clear bits in the background colour, as the
/// platform does; a colour pattern carries its own COLORREF pixels.
struct PatternBits {
    int width = 0;
    int height = 0;
    bool monochrome = false;
    std::vector<COLORREF> pixels; ///< row-major; for monochrome 0 or 1
};

enum class GdiKind { Pen, Brush, Font, Bitmap, Region };

class CGdiObject {
public:
    explicit CGdiObject(GdiKind k) : m_kind(k) {}
    virtual ~CGdiObject() = default;
    CGdiObject(const CGdiObject&) = default;
    CGdiObject& operator=(const CGdiObject&) = default;

    GdiKind Kind() const { return m_kind; }
    /// True once the object holds a created pen, brush, font, bitmap or region.
    bool IsCreated() const { return m_created; }
    void DeleteObject() { m_created = false; }

protected:
    bool m_created = false;

private:
    GdiKind m_kind;
};

class CPen : public CGdiObject {
public:
    CPen() : CGdiObject(GdiKind::Pen) {}
    CPen(int style, int width, COLORREF color) : CPen() { CreatePen(style, width, color); }
    BOOL CreatePen(int style, int width, COLORREF color);
    BOOL CreatePenIndirect(const LOGPEN& lp);
    const LOGPEN& GetLogPen() const { return m_lp; }

private:
    LOGPEN m_lp{PS_SOLID, {0, 0}, 0};
};

class CBitmap;

class CBrush : public CGdiObject {
public:
    CBrush() : CGdiObject(GdiKind::Brush) {}
    explicit CBrush(COLORREF color) : CBrush() { CreateSolidBrush(color); }
    CBrush(int hatch, COLORREF color) : CBrush() { CreateHatchBrush(hatch, color); }
    BOOL CreateSolidBrush(COLORREF color);
    BOOL CreateHatchBrush(int hatch, COLORREF color);
    /// Copies the bitmap's pixels; the bitmap may be destroyed afterwards.
    BOOL CreatePatternBrush(const CBitmap* bitmap);
    BOOL CreateNullBrush();
    const LOGBRUSH& GetLogBrush() const { return m_lb; }
    const std::shared_ptr<const PatternBits>& Pattern() const { return m_pattern; }

private:
    LOGBRUSH m_lb{BS_SOLID, 0xFFFFFF, 0};
    std::shared_ptr<const PatternBits> m_pattern;
};

class CFont : public CGdiObject {
public:
    CFont() : CGdiObject(GdiKind::Font) {}
    BOOL CreateFontIndirect(const LOGFONT* lf);
    /// Height in tenths of a point at the DC's vertical resolution, as the
    /// platform's point-size helper does; without a DC 96 pixels per inch.
    BOOL CreatePointFont(int pointSize10, const char* faceUtf8, CDC* pDC = nullptr);
    const LOGFONT& GetLogFont() const { return m_lf; }

private:
    LOGFONT m_lf{};
};

/// A bitmap is either a pattern (pixels held here) or, once created
/// compatible with a DC, a drawing surface that a memory DC can select.
class CBitmap : public CGdiObject {
public:
    CBitmap() : CGdiObject(GdiKind::Bitmap) {}
    /// A monochrome (bitsPerPixel 1) or 32-bit (0x00RRGGBB words) bitmap
    /// from packed rows; monochrome rows are padded to 16 bits as the
    /// platform stores them.
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    /// A colour pattern from COLORREF pixels, row-major.
    BOOL CreateFromPixels(int width, int height, std::vector<COLORREF> pixels);
    /// A surface of width x height pixels of the same kind as the DC's device
    /// (see CDC::GetCompatibleBackend); a zero size gives 1 x 1, as the
    /// platform does.
    BOOL CreateCompatibleBitmap(CDC* pDC, int width, int height);

    CSize GetSize() const { return {m_width, m_height}; }
    const std::shared_ptr<const PatternBits>& Pattern() const { return m_pattern; }
    const std::shared_ptr<DCBackend>& Surface() const { return m_surface; }

private:
    int m_width = 0;
    int m_height = 0;
    std::shared_ptr<const PatternBits> m_pattern;
    std::shared_ptr<DCBackend> m_surface;
};

/// A rectangular region in device units.
class CRgn : public CGdiObject {
public:
    CRgn() : CGdiObject(GdiKind::Region) {}
    BOOL CreateRectRgn(int l, int t, int r, int b);
    BOOL CreateRectRgnIndirect(const RECT* r);
    const CRect& GetRect() const { return m_rect; }

private:
    CRect m_rect;
};
