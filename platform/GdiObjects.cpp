/*
 * Fills pens, brushes, fonts, bitmaps and regions from the caller's values and marks them created.
 * Where a creator can refuse, it returns FALSE before changing the object, so earlier contents
 * survive a failed call. A bitmap holds either pixels or a surface made by a DC's backend, not
 * both. A pattern brush shares ownership of a bitmap's pixels, so it keeps them when the bitmap is
 * later remade.
 */
#include "GdiObjects.h"

#include "CDC.h"
#include "DCBackend.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    // A negative width becomes 0, the width of a cosmetic pen, which stays one device pixel at
    // every zoom.
    m_lp = LOGPEN{static_cast<UINT>(style), {width < 0 ? 0 : width, 0}, color};
    m_created = true;
    return TRUE;
}

BOOL CPen::CreatePenIndirect(const LOGPEN& lp)
{
    return CreatePen(static_cast<int>(lp.lopnStyle), lp.lopnWidth.x, lp.lopnColor);
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    m_lb = LOGBRUSH{BS_SOLID, color, 0};
    m_pattern.reset();
    m_created = true;
    return TRUE;
}

BOOL CBrush::CreateHatchBrush(int hatch, COLORREF color)
{
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return FALSE;
    m_lb = LOGBRUSH{BS_HATCHED, color, hatch};
    m_pattern.reset();
    m_created = true;
    return TRUE;
}

BOOL CBrush::CreatePatternBrush(const CBitmap* bitmap)
{
    // the pixels are immutable once made, so sharing them is as good as a copy
    if (!bitmap || !bitmap->IsCreated() || !bitmap->Pattern()) return FALSE;
    m_lb = LOGBRUSH{BS_PATTERN, 0, 0};
    m_pattern = bitmap->Pattern();
    m_created = true;
    return TRUE;
}

BOOL CBrush::CreateNullBrush()
{
    m_lb = LOGBRUSH{BS_NULL, 0, 0};
    m_pattern.reset();
    m_created = true;
    return TRUE;
}

BOOL CFont::CreateFontIndirect(const LOGFONT* lf)
{
    if (!lf) return FALSE;
    m_lf = *lf;
    m_created = true;
    return TRUE;
}

BOOL CFont::CreatePointFont(int pointSize10, const char* faceUtf8, CDC* pDC)
{
    LOGFONT lf{};
    lf.lfCharSet = 1; // DEFAULT_CHARSET
    if (!SetFaceNameUtf8(lf, faceUtf8)) return FALSE;
    const int dpiY = pDC ? pDC->GetDeviceCaps(LOGPIXELSY) : 96;
    // The size is in tenths of a point and an inch has 72 points, hence 720: 90 at 96 dpi gives
    // 12. The minus sign asks for character height instead of cell height.
    lf.lfHeight = -static_cast<LONG>(std::lround(static_cast<double>(pointSize10) * dpiY / 720.0));
    return CreateFontIndirect(&lf);
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    if (width <= 0 || height <= 0 || planes != 1) return FALSE;
    if (bitsPerPixel != 1 && bitsPerPixel != 32) return FALSE;

    // The bits are built apart from the members, so brushes that share the old pattern keep their
    // pixels unchanged.
    auto pattern = std::make_shared<PatternBits>();
    pattern->width = width;
    pattern->height = height;
    pattern->monochrome = bitsPerPixel == 1;
    // The zero fill is the final content when the caller passes no bits.
    pattern->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    const auto* in = static_cast<const unsigned char*>(bits);
    if (in) {
        if (bitsPerPixel == 1) {
            // Rows of 1-bit input are padded to 16-bit words: a width of 17 takes 4 bytes per row.
            const size_t stride = static_cast<size_t>((width + 15) / 16) * 2;
            for (int y = 0; y < height; ++y) {
                const unsigned char* row = in + stride * static_cast<size_t>(y);
                for (int x = 0; x < width; ++x) {
                    // The leftmost pixel is the highest bit of its byte, so x = 9 reads byte 1
                    // shifted right by 6.
                    const bool set = (row[x / 8] >> (7 - x % 8)) & 1;
                    pattern->pixels[static_cast<size_t>(y * width + x)] = set ? 1 : 0;
                }
            }
        } else {
            for (size_t i = 0; i < pattern->pixels.size(); ++i) {
                std::uint32_t word;
                // Copying the word avoids an unaligned read. It holds red in bits 16 to 23 and
                // blue in the lowest byte, while a COLORREF has red lowest, so the channels are
                // repacked and the top byte is dropped.
                std::memcpy(&word, in + i * 4, 4);
                pattern->pixels[i] = RGB((word >> 16) & 0xFF, (word >> 8) & 0xFF, word & 0xFF);
            }
        }
    }
    m_width = width;
    m_height = height;
    m_pattern = std::move(pattern);
    m_surface.reset();
    m_created = true;
    return TRUE;
}

BOOL CBitmap::CreateFromPixels(int width, int height, std::vector<COLORREF> pixels)
{
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        return FALSE;
    auto pattern = std::make_shared<PatternBits>();
    pattern->width = width;
    pattern->height = height;
    pattern->pixels = std::move(pixels);
    m_width = width;
    m_height = height;
    m_pattern = std::move(pattern);
    m_surface.reset();
    m_created = true;
    return TRUE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int width, int height)
{
    if (!pDC || width < 0 || height < 0) return FALSE;
    DCBackend* device = pDC->GetCompatibleBackend();
    if (!device) return FALSE;
    // an empty request still yields a 1x1 surface, as the platform does
    if (width == 0 || height == 0) width = height = 1;
    // A request of 50x0 arrives here as 1x1, since one zero side resets both.
    auto surface = device->CreateCompatible(width, height);
    if (!surface) return FALSE;
    m_width = width;
    m_height = height;
    m_surface = std::move(surface);
    m_pattern.reset();
    m_created = true;
    return TRUE;
}

BOOL CRgn::CreateRectRgn(int l, int t, int r, int b)
{
    // Edges are put in order before the empty test, so (10,5,2,20) becomes (2,5,10,20) rather than
    // empty. A region without area, such as (3,3,3,9), is stored as all zeros and still counts as
    // created.
    m_rect.SetRect(l, t, r, b);
    m_rect.NormalizeRect();
    if (m_rect.IsRectEmpty()) m_rect.SetRectEmpty();
    m_created = true;
    return TRUE;
}

BOOL CRgn::CreateRectRgnIndirect(const RECT* r)
{
    if (!r) return FALSE;
    return CreateRectRgn(r->left, r->top, r->right, r->bottom);
}
