#include "TextFit.h"

#include "host/draw/CFontEx.h"

#include <cmath>
#include <cstdlib>

namespace textfit {

namespace {
// a few steps below the proportional guess at most: widths do not shrink
// exactly with the height, since glyphs are hinted to whole pixels
constexpr int kMaxSteps = 8;
} // namespace

LOGFONT FontToFit(CDC* pDC, const LOGFONT& lf, const CString& text, int room)
{
    if (!pDC || room <= 0 || text.IsEmpty()) return lf;
    LOGFONT fitted = lf;
    CFontEx font(pDC, fitted);
    CSize size = pDC->GetTextExtent(text);
    const LONG width = std::labs(size.cx);
    if (width <= room) return lf;
    // a font that asks for no height has the device's; start from what it measured
    const LONG height = lf.lfHeight != 0 ? lf.lfHeight : -std::labs(size.cy);
    const double ratio = static_cast<double>(room) / static_cast<double>(width);
    const auto scaled = [ratio](LONG v, int step) {
        if (v == 0) return LONG{0};
        const LONG magnitude = std::labs(v);
        LONG m = static_cast<LONG>(std::floor(magnitude * ratio)) - step;
        if (m < 1) m = 1;
        return v < 0 ? -m : m;
    };
    for (int step = 0; step <= kMaxSteps; ++step) {
        fitted.lfHeight = scaled(height, step);
        fitted.lfWidth = scaled(lf.lfWidth, step);
        font.SetFont(fitted);
        size = pDC->GetTextExtent(text);
        if (std::labs(size.cx) <= room || std::labs(fitted.lfHeight) <= 1) break;
    }
    return fitted;
}

long long ShiftInto(long long lo, long long hi, long long top, long long bottom)
{
    long long shift = 0;
    if (hi > bottom) shift = bottom - hi;
    if (lo + shift < top) shift = top - lo;
    return shift;
}

} // namespace textfit
