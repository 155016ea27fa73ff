#pragma once
/// @file DCBackend.h
/// The small interface through which a CDC reaches a device. The DC keeps all
/// drawing state (mapping, selected objects, position, alignment, clip and
/// saved states) and hands the backend primitives in device pixels together
/// with the attributes they need, so a backend stays a thin painter.

#include "CRect.h"
#include "GdiObjects.h"
#include "WinTypes.h"

#include <memory>
#include <string>
#include <string_view>

/// A pen resolved for the device.
struct DevPen {
    int style = PS_SOLID;
    double width = 1.0;   ///< device pixels; cosmetic pens are 1
    bool cosmetic = true; ///< logical width 0: one device pixel at every zoom
    COLORREF color = 0;
    bool IsNull() const { return style == PS_NULL; }
};

/// A brush resolved for the device.
struct DevBrush {
    int style = BS_SOLID;
    COLORREF color = 0xFFFFFF;
    int hatch = 0;
    std::shared_ptr<const PatternBits> pattern;
    bool IsNull() const { return style == BS_NULL; }
};

/// A font resolved for the device: sizes in device pixels, the face already
/// substituted for an installed one.
struct DevFont {
    double height = 0;  ///< as LOGFONT: negative = character height, positive = cell height
    double width = 0;   ///< average character width, 0 = natural
    int escapement = 0; ///< tenths of a degree, counter-clockwise
    int weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::string face;         ///< the requested face, UTF-8
    std::string resolvedFace; ///< the installed face to use
};

/// The attributes every primitive is painted with.
struct DevAttrs {
    int rop2 = R2_COPYPEN;
    int bkMode = OPAQUE;
    COLORREF bkColor = 0xFFFFFF;
    COLORREF textColor = 0;
    int polyFillMode = ALTERNATE;
};

/// Text measurements in device pixels.
struct DevTextMetrics {
    double ascent = 0;
    double descent = 0;
    double height = 0; ///< ascent + descent
    double aveCharWidth = 0;
};

/// A state change, offered to the backend for recording. Painting backends
/// ignore these: the DC passes the resolved state with each primitive.
enum class DCEvent {
    SelectPen,
    SelectBrush,
    SelectFont,
    SelectBitmap,
    SelectClip,
    SetTextColor,
    SetBkColor,
    SetBkMode,
    SetTextAlign,
    SetROP2,
    SetPolyFillMode,
    SetMapping,
    SaveDC,
    RestoreDC
};

class DCBackend {
public:
    virtual ~DCBackend() = default;

    virtual int DpiX() const = 0;
    virtual int DpiY() const = 0;
    virtual bool IsPrinting() const = 0;
    /// Whether a double buffer over this device would only cost: the device
    /// is an image that nothing shows until it is whole, so drawing on it
    /// directly looks the same and saves a buffer of its size and a copy.
    virtual bool IsOffscreenImage() const { return false; }
    /// The whole device surface in device pixels.
    virtual CRect Bounds() const = 0;

    /// The clip rectangle in device pixels, or none.
    virtual void SetClip(const RECT* deviceRect) = 0;

    virtual void Polyline(const POINT* pts, int n, const DevPen& pen, const DevAttrs& a) = 0;
    virtual void Polygon(const POINT* pts, int n, const DevPen& pen, const DevBrush& brush,
                         const DevAttrs& a) = 0;
    /// The platform's rectangle: outline on the given edges, interior filled.
    virtual void Rectangle(const RECT& r, const DevPen& pen, const DevBrush& brush, const DevAttrs& a) = 0;
    /// Fills exactly the pixels left..right-1, top..bottom-1.
    virtual void FillRect(const RECT& r, const DevBrush& brush, const DevAttrs& a) = 0;
    /// Text with its reference point and the DC's alignment flags (the
    /// horizontal and vertical ones only: the DC has already resolved
    /// TA_UPDATECP into ref); a turned font aligns along its own baseline.
    virtual void Text(const POINT& ref, UINT align, std::string_view utf8, const DevFont& font,
                      const DevAttrs& a) = 0;
    virtual CSize TextExtent(std::string_view utf8, const DevFont& font) = 0;
    virtual DevTextMetrics Metrics(const DevFont& font) = 0;

    /// A memory surface of the same kind, width x height pixels.
    virtual std::shared_ptr<DCBackend> CreateCompatible(int width, int height) = 0;
    /// Copies src's srcRect onto dst, stretching when the sizes differ.
    virtual void Blit(const RECT& dst, DCBackend& src, const RECT& srcRect, DWORD rop) = 0;

    /// A drawing-state change, described for a listing.
    virtual void Note(DCEvent, const std::string& /*description*/) {}
    /// Whether Note is worth calling: painting backends ignore notes.
    virtual bool WantsNotes() const { return false; }
};
