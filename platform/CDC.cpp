/*
 * Implements a drawing context over a DCBackend. The selected objects, colours, position and clip
 * live in m_state, which SaveDC and RestoreDC copy as a whole; the clip is in device units, while
 * the pen, font and position stay in logical ones. A drawing call resolves the tools it needs from
 * m_state, converts its points to device units and passes them to the backend. Without a backend
 * the state can still be set but nothing is drawn, and a muted context reports success without
 * drawing. Whatever replaces the backend or the clip has to hand the clip over again through
 * PushClip.
 */
#include "CDC.h"

#include "FontSubstitution.h"
#include "GdiDescribe.h"

#include <cmath>
#include <cstring>

namespace d = gdi_describe;

namespace {

/// The text as drawn: one longer than kMaxDrawnText bytes is cut at a
/// character boundary and ends in an ellipsis.
std::string_view DrawnText(std::string_view utf8, std::string& storage)
{
    // Short text comes back as a view of the caller's bytes and cut text as a view of storage, so
    // both must outlive the result.
    if (utf8.size() <= CDC::kMaxDrawnText) return utf8;
    constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
    // Room for the three bytes of the ellipsis is taken off first, so the result never exceeds
    // kMaxDrawnText. utf8[cut] is the first byte dropped: if it continues a character, the loop
    // steps back to where that character starts and the whole of it goes.
    size_t cut = CDC::kMaxDrawnText - kEllipsis.size();
    // back to the first byte of a character, never into its continuation bytes
    while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80)
        --cut;
    storage.assign(utf8.substr(0, cut));
    storage += kEllipsis;
    return storage;
}

LOGFONT MakeLogFont(const char* face, LONG height)
{
    LOGFONT lf{};
    // By the platform's convention a negative height asks for the height of the characters and a
    // positive one for that of the cell; the stock fonts use negative heights.
    lf.lfHeight = height;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = 1; // DEFAULT_CHARSET
    SetFaceNameUtf8(lf, face);
    return lf;
}

CFont MakeFont(const char* face, LONG height)
{
    CFont f;
    const LOGFONT lf = MakeLogFont(face, height);
    f.CreateFontIndirect(&lf);
    return f;
}

CBrush MakeNullBrush()
{
    CBrush b;
    b.CreateNullBrush();
    return b;
}

DevBrush ToDevBrush(const LOGBRUSH& lb, const std::shared_ptr<const PatternBits>& pattern)
{
    DevBrush b;
    b.style = static_cast<int>(lb.lbStyle);
    b.color = lb.lbColor;
    // lbHatch means a hatch only for BS_HATCHED, and the pattern is carried only for BS_PATTERN;
    // for other styles both stay at neutral values, so no leftover reaches the backend.
    b.hatch = lb.lbStyle == BS_HATCHED ? static_cast<int>(lb.lbHatch) : 0;
    if (lb.lbStyle == BS_PATTERN) b.pattern = pattern;
    return b;
}

int RegionType(const std::optional<CRect>& clip)
{
    // No clip at all counts as a simple region, since drawing is then not limited by one. Only a
    // clip that is present and empty gives NULLREGION.
    return clip && clip->IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

} // namespace

CGdiObject* CDC::GetStockObject(int index)
{
    // The objects are built together on the first call and shared by all contexts. Callers get a
    // pointer to a static object and must not delete it. An unknown index gives null.
    static CBrush whiteBrush(RGB(255, 255, 255));
    static CBrush ltgrayBrush(RGB(192, 192, 192));
    static CBrush grayBrush(RGB(128, 128, 128));
    static CBrush dkgrayBrush(RGB(64, 64, 64));
    static CBrush blackBrush(RGB(0, 0, 0));
    static CBrush nullBrush = MakeNullBrush();
    static CPen whitePen(PS_SOLID, 0, RGB(255, 255, 255));
    static CPen blackPen(PS_SOLID, 0, RGB(0, 0, 0));
    static CPen nullPen(PS_NULL, 0, RGB(0, 0, 0));
    static CFont systemFont = MakeFont("MS Sans Serif", -13);
    static CFont guiFont = MakeFont("MS Shell Dlg", -11);
    switch (index) {
    case WHITE_BRUSH:
        return &whiteBrush;
    case LTGRAY_BRUSH:
        return &ltgrayBrush;
    case GRAY_BRUSH:
        return &grayBrush;
    case DKGRAY_BRUSH:
        return &dkgrayBrush;
    case BLACK_BRUSH:
        return &blackBrush;
    case NULL_BRUSH:
        return &nullBrush;
    case WHITE_PEN:
        return &whitePen;
    case BLACK_PEN:
        return &blackPen;
    case NULL_PEN:
        return &nullPen;
    case SYSTEM_FONT:
        return &systemFont;
    case DEFAULT_GUI_FONT:
        return &guiFont;
    default:
        return nullptr;
    }
}

const CDC::State& CDC::InitialState()
{
    // The stock objects never change, so neither does a fresh DC's state;
    // it is worked out once rather than for every DC and every DeleteDC.
    static const State initial = [] {
        State s;
        s.pPen = static_cast<CPen*>(GetStockObject(BLACK_PEN));
        s.pBrush = static_cast<CBrush*>(GetStockObject(WHITE_BRUSH));
        s.pFont = static_cast<CFont*>(GetStockObject(SYSTEM_FONT));
        // The descriptions are copied beside the pointers because drawing works from the copies.
        // The face is resolved here too, so that a new context can draw text without a font having
        // been selected.
        s.pen = s.pPen->GetLogPen();
        s.brush = s.pBrush->GetLogBrush();
        s.font = s.pFont->GetLogFont();
        s.face = GetFaceNameUtf8(s.font);
        s.resolvedFace = SubstituteFace(s.face);
        return s;
    }();
    return initial;
}

CDC::CDC() : m_state(InitialState()) {}

CDC::CDC(std::shared_ptr<DCBackend> backend) : m_backend(std::move(backend)), m_state(InitialState()) {}

CDC::~CDC() = default;

void CDC::AttachBackend(std::shared_ptr<DCBackend> backend)
{
    m_backend = std::move(backend);
    // The clip belongs to this context's state, so a new backend has to be told of it.
    if (m_state.clip) PushClip();
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    // The device is fetched before DeleteDC, which drops this context's own backend; otherwise
    // passing the context to itself would lose the device.
    std::shared_ptr<DCBackend> device = pDC ? pDC->BackendPtr() : nullptr;
    DeleteDC();
    m_bMemory = true;
    m_compatibleWith = std::move(device);
    // without a device to be compatible with, the DC waits for a bitmap
    if (m_compatibleWith && m_defaultBitmap.CreateCompatibleBitmap(this, 1, 1)) {
        // The one-pixel default bitmap gives the context a surface until a real one is selected.
        // It also becomes the previous bitmap that the first SelectObject returns, so callers can
        // select it back.
        m_backend = m_defaultBitmap.Surface();
        m_pBitmap = &m_defaultBitmap;
    }
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    m_backend.reset();
    m_compatibleWith.reset();
    m_bMemory = false;
    m_pBitmap = nullptr;
    m_defaultBitmap = CBitmap();
    m_pAttrib = nullptr;
    // The pointers to selected objects go back to the stock ones, and the saved states, which hold
    // such pointers too, are dropped. The caller's objects are thus no longer referred to and may
    // be destroyed.
    m_state = InitialState();
    m_saved.clear();
    return TRUE;
}

DCBackend* CDC::GetCompatibleBackend() const
{
    // A memory context that still has its default bitmap, or none, answers with the device it was
    // made for, not with the one-pixel surface. Once a caller's bitmap is selected, that bitmap's
    // surface is the answer.
    const bool ownSurface = m_pBitmap && m_pBitmap != &m_defaultBitmap;
    if (m_bMemory && !ownSurface) return m_compatibleWith.get();
    return m_backend.get();
}

// ---- device queries ----

BOOL CDC::IsPrinting() const
{
    const DCBackend* b = Attrib()->m_backend.get();
    return b && b->IsPrinting() ? TRUE : FALSE;
}

BOOL CDC::IsOffscreenImage() const
{
    const DCBackend* b = Attrib()->m_backend.get();
    return b && b->IsOffscreenImage() ? TRUE : FALSE;
}

int CDC::GetDeviceCaps(int index) const
{
    const DCBackend* b = Attrib()->m_backend.get();
    switch (index) {
    case LOGPIXELSX:
        // Without a backend the resolution is taken as 96 dots to the inch, so scale computations
        // have a usable value, while the sizes below are 0.
        return b ? b->DpiX() : 96;
    case LOGPIXELSY:
        return b ? b->DpiY() : 96;
    case HORZRES:
        return b ? b->Bounds().Width() : 0;
    case VERTRES:
        return b ? b->Bounds().Height() : 0;
    default:
        return 0;
    }
}

// ---- selection ----

CPen* CDC::SelectObject(CPen* pen)
{
    // A null or uncreated object is refused and the current selection stays as it was.
    if (!pen || !pen->IsCreated()) return nullptr;
    CPen* prev = m_state.pPen;
    m_state.pPen = pen;
    // Drawing uses this copy, not the object, so a change made to the pen afterwards shows only
    // when it is selected again. The pointer is kept to be returned as the previous selection.
    m_state.pen = pen->GetLogPen();
    // The description is built only when Noting() asks for it, which spares the string work on
    // ordinary drawing.
    if (Noting()) Note(DCEvent::SelectPen, d::LogPen(m_state.pen));
    return prev;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    if (!brush || !brush->IsCreated()) return nullptr;
    CBrush* prev = m_state.pBrush;
    m_state.pBrush = brush;
    m_state.brush = brush->GetLogBrush();
    // The pattern is shared, not copied: holding it here keeps the bits alive for as long as this
    // state or a saved copy of it refers to them.
    m_state.pattern = brush->Pattern();
    if (Noting()) Note(DCEvent::SelectBrush, d::LogBrush(m_state.brush, m_state.pattern.get()));
    return prev;
}

CFont* CDC::SelectObject(CFont* font)
{
    if (!font || !font->IsCreated()) return nullptr;
    CFont* prev = m_state.pFont;
    m_state.pFont = font;
    m_state.font = font->GetLogFont();
    m_state.face = GetFaceNameUtf8(m_state.font);
    // Substitution is done once at selection, so that measuring and drawing text need not repeat
    // it and both use the same face.
    m_state.resolvedFace = SubstituteFace(m_state.face);
    if (Noting()) Note(DCEvent::SelectFont, d::LogFontText(m_state.font, m_state.face));
    return prev;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    // Only a memory context takes a bitmap, and only one with a surface to draw on. Null is also
    // the result when a first bitmap goes into a context that had no default one, so null alone
    // does not prove a refusal.
    if (!m_bMemory || !bitmap || !bitmap->IsCreated() || !bitmap->Surface()) return nullptr;
    CBitmap* prev = m_pBitmap;
    m_pBitmap = bitmap;
    m_backend = bitmap->Surface();
    // The new surface does not know this context's clip, so it is set, or cleared when there is
    // none.
    PushClip();
    const CSize size = bitmap->GetSize();
    if (Noting())
        Note(DCEvent::SelectBitmap, "bitmap " + std::to_string(size.cx) + "x" + std::to_string(size.cy));
    return prev;
}

CGdiObject* CDC::SelectStockObject(int index)
{
    CGdiObject* obj = GetStockObject(index);
    if (!obj) return nullptr;
    // The kind decides the cast, so that the overload for the real type runs and copies the
    // matching description.
    switch (obj->Kind()) {
    case GdiKind::Pen:
        return SelectObject(static_cast<CPen*>(obj));
    case GdiKind::Brush:
        return SelectObject(static_cast<CBrush*>(obj));
    case GdiKind::Font:
        return SelectObject(static_cast<CFont*>(obj));
    default:
        return nullptr;
    }
}

// ---- attributes ----

COLORREF CDC::SetTextColor(COLORREF c)
{
    const COLORREF prev = m_state.attrs.textColor;
    m_state.attrs.textColor = c;
    if (Noting()) Note(DCEvent::SetTextColor, "text colour " + d::Rgb(c));
    return prev;
}

COLORREF CDC::SetBkColor(COLORREF c)
{
    const COLORREF prev = m_state.attrs.bkColor;
    m_state.attrs.bkColor = c;
    if (Noting()) Note(DCEvent::SetBkColor, "bk colour " + d::Rgb(c));
    return prev;
}

int CDC::SetBkMode(int mode)
{
    // 0 is no valid mode, so as a result it tells the caller that the mode was refused and the old
    // one kept.
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    const int prev = m_state.attrs.bkMode;
    m_state.attrs.bkMode = mode;
    if (Noting()) Note(DCEvent::SetBkMode, "bk mode " + d::BkMode(mode));
    return prev;
}

UINT CDC::SetTextAlign(UINT flags)
{
    const UINT prev = m_state.textAlign;
    m_state.textAlign = flags;
    if (Noting()) Note(DCEvent::SetTextAlign, "text align " + d::Align(flags));
    return prev;
}

int CDC::SetROP2(int rop)
{
    // The raster operations are consecutive numbers from R2_BLACK to R2_WHITE, so a range test
    // covers them.
    if (rop < R2_BLACK || rop > R2_WHITE) return 0;
    const int prev = m_state.attrs.rop2;
    m_state.attrs.rop2 = rop;
    if (Noting()) Note(DCEvent::SetROP2, "rop2 " + d::Rop2(rop));
    return prev;
}

int CDC::SetPolyFillMode(int mode)
{
    if (mode != ALTERNATE && mode != WINDING) return 0;
    const int prev = m_state.attrs.polyFillMode;
    m_state.attrs.polyFillMode = mode;
    if (Noting()) Note(DCEvent::SetPolyFillMode, "poly fill " + d::PolyFill(mode));
    return prev;
}

// ---- resolved objects ----

DevPen CDC::ResolvePen() const
{
    DevPen p;
    // The low four bits hold the line style; the other style bits are dropped.
    p.style = static_cast<int>(m_state.pen.lopnStyle & 0x0F);
    p.color = m_state.pen.lopnColor;
    const LONG width = m_state.pen.lopnWidth.x;
    // Width 0, as in the stock pens, means one device pixel at any scale. Other widths are scaled,
    // rounded and kept to at least one pixel: width 3 at scale 2 gives 6, while width 1 at scale
    // 0.3 rounds to 0 and is raised to 1, so that thin lines do not vanish when zoomed out.
    p.cosmetic = width <= 0;
    p.width = p.cosmetic ? 1.0 : std::max(1.0, std::round(width * ScaleX()));
    return p;
}

DevBrush CDC::ResolveBrush() const
{
    return ToDevBrush(m_state.brush, m_state.pattern);
}

DevFont CDC::ResolveFont() const
{
    const LOGFONT& lf = m_state.font;
    DevFont f;
    // The height follows the vertical scale and the width the horizontal one, and the text scale
    // multiplies both. The sign of the height is carried through as it stands, since it tells
    // character height from cell height.
    f.height = lf.lfHeight * ScaleY() * m_textScale;
    f.width = lf.lfWidth * ScaleX() * m_textScale;
    f.escapement = lf.lfEscapement;
    f.weight = lf.lfWeight == FW_DONTCARE ? FW_NORMAL : lf.lfWeight;
    f.italic = lf.lfItalic != 0;
    f.underline = lf.lfUnderline != 0;
    f.strikeOut = lf.lfStrikeOut != 0;
    f.face = m_state.face;
    f.resolvedFace = m_state.resolvedFace;
    return f;
}

void CDC::SetTextScale(double scale)
{
    // Zero, negative, infinite and NaN scales all fall back to 1, so font sizes are never
    // multiplied by such a value.
    m_textScale = std::isfinite(scale) && scale > 0 ? scale : 1.0;
}

// ---- lines and shapes ----

CPoint CDC::MoveTo(int x, int y)
{
    const CPoint prev = m_state.curPos;
    m_state.curPos = CPoint(x, y);
    return prev;
}

BOOL CDC::LineTo(int x, int y)
{
    // The start point is read before the position moves. The move happens even with no backend, a
    // null pen or a muted context, so that a following LineTo starts from the right place.
    POINT pts[2] = {m_state.curPos, {x, y}};
    m_state.curPos = CPoint(x, y);
    if (!m_backend) return FALSE;
    const DevPen pen = ResolvePen();
    if (pen.IsNull()) return TRUE;
    if (m_muted) return TRUE;
    LPtoDP(pts, 2);
    m_backend->Polyline(pts, 2, pen, m_state.attrs);
    return TRUE;
}

const POINT* CDC::ToDevicePoints(const POINT* pts, int n)
{
    // The buffer is a member, reused to avoid an allocation for each shape. The returned pointer
    // holds only until the next call, so the backend call must be done with it before another
    // conversion.
    m_devPts.assign(pts, pts + n);
    LPtoDP(m_devPts.data(), n);
    return m_devPts.data();
}

CRect CDC::ToDeviceRect(const RECT& r) const
{
    CRect dev(r);
    LPtoDP(&dev);
    // A mapping with a flipped axis turns top and bottom round, so the corners are put back in
    // order after the conversion, not before.
    dev.NormalizeRect();
    return dev;
}

BOOL CDC::Polyline(const POINT* pts, int n)
{
    if (!pts || n < 2 || !m_backend) return FALSE;
    const DevPen pen = ResolvePen();
    if (pen.IsNull() || m_muted) return TRUE;
    m_backend->Polyline(ToDevicePoints(pts, n), n, pen, m_state.attrs);
    return TRUE;
}

BOOL CDC::Polygon(const POINT* pts, int n)
{
    if (!pts || n < 2 || !m_backend) return FALSE;
    const DevPen pen = ResolvePen();
    const DevBrush brush = ResolveBrush();
    // The shape is skipped only when neither outline nor inside would show; with one null tool the
    // other is still drawn.
    if ((pen.IsNull() && brush.IsNull()) || m_muted) return TRUE;
    m_backend->Polygon(ToDevicePoints(pts, n), n, pen, brush, m_state.attrs);
    return TRUE;
}

BOOL CDC::Rectangle(int l, int t, int r, int b)
{
    if (!m_backend) return FALSE;
    const DevPen pen = ResolvePen();
    const DevBrush brush = ResolveBrush();
    if ((pen.IsNull() && brush.IsNull()) || m_muted) return TRUE;
    m_backend->Rectangle(ToDeviceRect(RECT{l, t, r, b}), pen, brush, m_state.attrs);
    return TRUE;
}

// Fills are block transfers on the platform: the raster operation of lines
// does not apply to them.
void CDC::FillDevice(const RECT& r, const DevBrush& brush)
{
    if (m_muted) return;
    // Working on a copy leaves the context's own raster operation in force for later lines.
    DevAttrs attrs = m_state.attrs;
    attrs.rop2 = R2_COPYPEN;
    m_backend->FillRect(ToDeviceRect(r), brush, attrs);
}

void CDC::FillSolidRect(const RECT* r, COLORREF c)
{
    // The background colour changes first and stays changed, even when there is no rectangle or
    // backend to fill, so text drawn opaque afterwards uses this colour.
    SetBkColor(c);
    if (!r || !m_backend) return;
    DevBrush brush;
    brush.style = BS_SOLID;
    brush.color = c;
    FillDevice(*r, brush);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF c)
{
    const RECT r{x, y, x + cx, y + cy};
    FillSolidRect(&r, c);
}

void CDC::FillRect(const RECT* r, CBrush* brush)
{
    if (!r || !brush || !brush->IsCreated() || !m_backend) return;
    // The brush is used directly without being selected, so the context's current brush is
    // unaffected.
    const DevBrush dev = ToDevBrush(brush->GetLogBrush(), brush->Pattern());
    if (dev.IsNull()) return;
    FillDevice(*r, dev);
}

// ---- text ----

BOOL CDC::TextOut(int x, int y, const char* text, int n)
{
    if (!text) return FALSE;
    std::string cut;
    const std::string_view utf8 =
        DrawnText(std::string_view(text, n < 0 ? std::strlen(text) : static_cast<size_t>(n)), cut);
    const UINT align = m_state.textAlign;
    const bool updateCp = (align & TA_UPDATECP) != 0;
    // With TA_UPDATECP the text starts at the current position and x and y are ignored. The start
    // is saved in ref before the position is moved on below.
    POINT ref = updateCp ? POINT(m_state.curPos) : POINT{x, y};

    if (updateCp && !utf8.empty()) {
        // the position moves along the baseline by the text's width
        const LONG w = GetTextExtent(utf8.data(), static_cast<int>(utf8.size())).cx;
        const UINT horz = align & TA_HORZ_MASK;
        // Left-aligned text moves the position forward, right-aligned text moves it back and
        // centred text leaves it.
        const int dir = horz == TA_CENTER ? 0 : horz == TA_RIGHT ? -1 : 1;
        // Escapement is in tenths of a degree, hence 1800 for half a turn. At 900 the angle is 90
        // degrees, so left-aligned text 50 wide leaves x alone and takes 50 off y; y is subtracted
        // because it grows downwards while angles run anticlockwise.
        const double angle = m_state.font.lfEscapement * 3.14159265358979323846 / 1800.0;
        m_state.curPos.x += static_cast<LONG>(std::lround(dir * w * std::cos(angle)));
        m_state.curPos.y -= static_cast<LONG>(std::lround(dir * w * std::sin(angle)));
    }
    if (!m_backend) return FALSE;
    // A muted context leaves only here, after the position has moved, so later text lands where it
    // would have with drawing on.
    if (utf8.empty() || m_muted) return TRUE;
    LPtoDP(&ref, 1);
    // TA_UPDATECP is masked off: the position has been dealt with above and the backend needs only
    // the alignment.
    m_backend->Text(ref, align & (TA_HORZ_MASK | TA_VERT_MASK), utf8, ResolveFont(), m_state.attrs);
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, const CString& text)
{
    return TextOut(x, y, text.c_str(), text.GetLength());
}

CSize CDC::GetTextExtent(const char* text, int n) const
{
    if (!text || !m_backend) return {0, 0};
    std::string cut;
    const std::string_view utf8 =
        DrawnText(std::string_view(text, n < 0 ? std::strlen(text) : static_cast<size_t>(n)), cut);
    // The text is cut the same way as in TextOut, so the measured width is that of what is drawn.
    // The backend measures in device units, and the result is turned back into logical ones.
    CSize size = m_backend->TextExtent(utf8, ResolveFont());
    DPtoLP(&size);
    return size;
}

CSize CDC::GetTextExtent(const CString& text) const
{
    return GetTextExtent(text.c_str(), text.GetLength());
}

// ---- clipping ----

void CDC::PushClip()
{
    if (!m_backend) return;
    if (m_state.clip)
        m_backend->SetClip(&*m_state.clip);
    else
        m_backend->SetClip(nullptr);
}

int CDC::SelectClipRgn(CRgn* rgn)
{
    if (rgn && !rgn->IsCreated()) return ERROR;
    if (rgn) {
        // The region's rectangle is taken as device units and is not converted by the mapping. A
        // null region removes the clip.
        CRect r = rgn->GetRect();
        r.NormalizeRect();
        m_state.clip = r;
    } else {
        m_state.clip.reset();
    }
    PushClip();
    return RegionType(m_state.clip);
}

int CDC::IntersectClipRect(int l, int t, int r, int b)
{
    // The clip only ever shrinks here. With no clip yet it starts from the backend's bounds, or
    // from the new rectangle itself when there is no backend. Clipping 0 to 100 with 50 to 150
    // leaves 50 to 100 on that axis.
    const CRect dev = ToDeviceRect(RECT{l, t, r, b});
    CRect base = dev;
    if (m_state.clip)
        base = *m_state.clip;
    else if (m_backend)
        base = m_backend->Bounds();
    CRect clipped;
    clipped.IntersectRect(base, dev);
    // A clip without overlap is stored as an empty rectangle, not reset, because no clip would
    // mean drawing everywhere.
    m_state.clip = clipped;
    PushClip();
    return RegionType(m_state.clip);
}

namespace {
/// The visible device area: the clip within the device's surface.
std::optional<CRect> DeviceClipBox(const std::optional<CRect>& clip, const DCBackend* backend)
{
    // With neither a clip nor a surface there is no area to report, which callers treat as nothing
    // visible.
    if (!clip && !backend) return std::nullopt;
    if (!clip) return backend->Bounds();
    if (!backend) return clip;
    CRect box;
    box.IntersectRect(*clip, backend->Bounds());
    return box;
}
} // namespace

int CDC::GetClipBox(RECT* r) const
{
    const std::optional<CRect> box = DeviceClipBox(m_state.clip, m_backend.get());
    const bool empty = !box || box->IsRectEmpty();
    if (r) {
        CRect logical = empty ? CRect() : *box;
        if (!empty) {
            // Only a real area is converted; an empty one is reported as a zero rectangle. The
            // order of the corners is restored afterwards, as the mapping may flip an axis.
            DPtoLP(&logical);
            logical.NormalizeRect();
        }
        *r = logical;
    }
    return empty ? NULLREGION : SIMPLEREGION;
}

int CDC::GetDeviceClipBox(RECT* r) const
{
    const std::optional<CRect> box = DeviceClipBox(m_state.clip, m_backend.get());
    const bool empty = !box || box->IsRectEmpty();
    if (r) *r = empty ? CRect() : *box;
    return empty ? NULLREGION : SIMPLEREGION;
}

BOOL CDC::RectVisible(const RECT* r) const
{
    if (!r) return FALSE;
    const std::optional<CRect> box = DeviceClipBox(m_state.clip, m_backend.get());
    if (!box) return FALSE;
    CRect overlap;
    // The test is made in device units, where the clip is kept, so the caller's logical rectangle
    // is converted first.
    return overlap.IntersectRect(ToDeviceRect(*r), *box) ? TRUE : FALSE;
}

BOOL CDC::PtVisible(int x, int y) const
{
    const std::optional<CRect> box = DeviceClipBox(m_state.clip, m_backend.get());
    if (!box) return FALSE;
    POINT p{x, y};
    LPtoDP(&p, 1);
    return box->PtInRect(p) ? TRUE : FALSE;
}

// ---- state stack ----

int CDC::SaveDC()
{
    // The selected bitmap and the backend are not part of m_state, so saving and restoring leaves
    // them alone.
    m_saved.push_back(m_state);
    const int level = static_cast<int>(m_saved.size());
    if (Noting()) Note(DCEvent::SaveDC, "save " + std::to_string(level));
    return level;
}

BOOL CDC::RestoreDC(int saved)
{
    const int depth = static_cast<int>(m_saved.size());
    // A positive number names a level and a negative one counts back from the newest. With three
    // states saved, -1 gives level 3 and -3 gives level 1; 0 and anything outside 1 to 3 is
    // refused.
    const int level = saved > 0 ? saved : depth + saved + 1;
    if (saved == 0 || level < 1 || level > depth) return FALSE;
    m_state = m_saved[static_cast<size_t>(level - 1)];
    // The restored level goes along with those above it: restoring level 2 of 3 leaves one saved
    // state.
    m_saved.resize(static_cast<size_t>(level - 1));
    if (Noting()) Note(DCEvent::RestoreDC, "restore " + std::to_string(level));
    // The backend still has the clip that was in force before, so the restored one is handed to
    // it.
    PushClip();
    return TRUE;
}

// ---- block transfer ----

BOOL CDC::BitBlt(int x, int y, int w, int h, CDC* src, int xSrc, int ySrc, DWORD rop)
{
    return StretchBlt(x, y, w, h, src, xSrc, ySrc, w, h, rop);
}

BOOL CDC::StretchBlt(int x, int y, int w, int h, CDC* src, int xSrc, int ySrc, int wSrc, int hSrc, DWORD rop)
{
    if (!src || !m_backend || !src->m_backend) return FALSE;
    CRect dst(x, y, x + w, y + h);
    LPtoDP(&dst);
    CRect from(xSrc, ySrc, xSrc + wSrc, ySrc + hSrc);
    // The source rectangle goes through the source context's own mapping, which may differ from
    // this one's. Neither rectangle is put in order here, as ToDeviceRect would do, so a negative
    // width or height is not straightened out before Blit.
    src->LPtoDP(&from);
    if (m_muted) return TRUE;
    m_backend->Blit(dst, *src->m_backend, from, rop);
    return TRUE;
}

void CDC::Note(DCEvent e, const std::string& what) const
{
    if (m_backend) m_backend->Note(e, what);
}
