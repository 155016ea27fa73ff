/*
 * Paints the sample scale of the depth dialog and answers when the placement choice applies. The
 * two scaler flags and the placement number are first reduced to one layout, which then decides
 * where the ticks start and which numbers stand beside them. One loop walks down the rectangle in
 * steps of 10 and draws ticks, with numbers at the multiples of 50. Time is shown as 0.2 per unit
 * of height.
 */
#include "DepthDialogRules.h"

#include "host/draw/CPenEx.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

enum class Layout { None, Single, Columns, TopBottom };

std::string Number(const char* format, double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

void Line(CDC* pDC, int x0, int y, int x1)
{
    pDC->MoveTo(x0, y);
    pDC->LineTo(x1, y);
}

} // namespace

// Both flags must be exactly 1, as in the sample; any other non-zero value counts as off.
bool DepthPlacementEnabled(int bDepth, int bTime)
{
    return bDepth == 1 && bTime == 1;
}

void DrawDepthSample(CDC* pDC, const CRect& client, int bDepth, int bTime, int nTextLoc)
{
    if (!pDC) return;
    pDC->FillSolidRect(&client, 0xFFFFFF);
    const int L = client.left, T = client.top, R = client.right, B = client.bottom;
    const int a = L + 20;
    const int b = R - 20;
    const int m = (a + b) / 2;
    // Only the size of the extent matters, so a negative height still shifts the numbers
    // downwards.
    const int h = std::abs(pDC->GetTextExtent("HHHH", 4).cy);

    pDC->MoveTo(a, T);
    pDC->LineTo(a, B);
    pDC->MoveTo(b, T);
    pDC->LineTo(b, B);

    // Stays None with both scalers off, or with both on and a placement outside 1 to 3; the sample
    // then shows just its edge lines.
    Layout layout = Layout::None;
    // the single scale's number, for its scaler or pair
    const char* single = nullptr;
    if (bDepth == 1 && bTime == 0) {
        layout = Layout::Single;
        single = "%d";
    } else if (bDepth == 0 && bTime == 1) {
        layout = Layout::Single;
        single = "%.1f";
    } else if (bDepth == 1 && bTime == 1) {
        if (nTextLoc == 1) {
            layout = Layout::Single;
            single = "%d-%.1f";
        } else if (nTextLoc == 2) {
            layout = Layout::Columns;
        } else if (nTextLoc == 3) {
            layout = Layout::TopBottom;
        }
    }
    if (layout == Layout::None) return;
    if (layout == Layout::Columns) {
        pDC->MoveTo(m, T);
        pDC->LineTo(m, B);
    }

    // With TA_BOTTOM the y given to TextOut is the foot of the text, so y + h / 2 centres a number
    // on its tick.
    const UINT oldAlign = pDC->SetTextAlign(TA_CENTER | TA_BOTTOM);
    const auto singleText = [&](int y) {
        char buf[96];
        if (bDepth == 1 && bTime == 1)
            std::snprintf(buf, sizeof buf, single, y, y * 0.2);
        else if (bDepth == 1)
            std::snprintf(buf, sizeof buf, single, y);
        else
            std::snprintf(buf, sizeof buf, single, y * 0.2);
        return std::string(buf);
    };
    // the sample steps from the top whatever the rectangle's origin; a
    // control's client area starts at 0
    for (int y = T; y <= B; y += 10) {
        if (y % 50 == 0) {
            {
                // The inner block ends the pen's life before the numbers and the next minor ticks
                // are drawn.
                CPenEx major(pDC, 0x000000, 2);
                if (layout == Layout::Columns) {
                    Line(pDC, m, y, m + 10);
                    Line(pDC, m, y, m - 10);
                } else {
                    Line(pDC, a, y, a + 10);
                    Line(pDC, b, y, b - 10);
                }
            }
            // A number at 0 would reach above the top edge, so only its tick is drawn.
            if (y == 0) continue;
            if (layout == Layout::Single) {
                pDC->TextOut(m, y + h / 2, CString(singleText(y)));
            } else if (layout == Layout::Columns) {
                pDC->TextOut((m + a) / 2, y + h / 2, CString(Number("%.0f", y)));
                pDC->TextOut((m + b) / 2, y + h / 2, CString(Number("%.1f", y * 0.2)));
            } else {
                // The depth hangs below the tick and the time stands on it: at y = 100, "100" is
                // under the line and "20.0" above.
                pDC->TextOut(m, y + h, CString(Number("%.0f", y)));
                pDC->TextOut(m, y, CString(Number("%.1f", y * 0.2)));
            }
        } else if (y % 10 == 0) {
            if (layout == Layout::Columns) {
                Line(pDC, m, y, m + 5);
                Line(pDC, m, y, m - 5);
            } else {
                Line(pDC, a, y, a + 5);
                Line(pDC, b, y, b - 5);
            }
        }
    }
    pDC->SetTextAlign(oldAlign);
}
