/*
 * Works out what a curve's dialog offers, accepts and shows, with no window of its own: callers
 * pass in the log, the entries or a device context and get back values, flags or a drawing.
 * Nothing is kept between calls, so they may come in any order. Scale limits go through one shared
 * rounding step, and column lookups strip leading blanks from the name first.
 */
#include "CurveDialogRules.h"

#include "DataExchange.h"

#include "host/draw/CFontEx.h"
#include "host/draw/CPenEx.h"
#include "host/welllog/CWellLog.h"

#include <cmath>
#include <cstdio>

namespace {

// the single-precision third, bit pattern 0x3EAAAAAB
constexpr float kThird = 0.33333334f;

/// Shared steps of the two roundings; round is floor or ceil.
template <class Round> float ToDigits(float x, int n, Round round)
{
    // Zero has no logarithm, so it must leave before log10.
    if (x == 0.0f) return 0.0f;
    const float sign = x < 0 ? -1.0f : 1.0f;
    const double lg = std::log10(std::fabs(static_cast<double>(x)));
    const float e = static_cast<float>(lg);
    float p = static_cast<float>(std::trunc(lg));
    float m = static_cast<float>(std::pow(10.0, static_cast<double>(e - p)));
    // Truncating goes toward zero, so a magnitude below 1 can leave a mantissa under 1: 0.05 gives
    // 0.5 with exponent -1, which becomes 5 with -2.
    if (m < 1.0f) {
        m = m * 10.0f;
        p = p - 1.0f;
    }
    // Scaling by 10^(n-1) puts the n kept digits before the point: for 0.0537 and n = 2, 53.7 is
    // cut to 53 or 54, giving 0.053 or 0.054.
    const float q = static_cast<float>(std::pow(10.0, n - 1));
    const float cut = static_cast<float>(round(static_cast<double>(m * q)));
    return static_cast<float>(static_cast<double>(cut / q) * std::pow(10.0, static_cast<double>(p)) * sign);
}

std::string Format(float v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

} // namespace

float FloorToDigits(float x, int n)
{
    return ToDigits(x, n, [](double v) { return std::floor(v); });
}

float CeilToDigits(float x, int n)
{
    return ToDigits(x, n, [](double v) { return std::ceil(v); });
}

void AutoScale(float min, float max, float& lo, float& hi)
{
    // Both spans carry the same factor, so the test below compares the spans themselves.
    const float spanData = std::fabs(max - min) * kThird;
    for (int digits = 1; digits <= 3; ++digits) {
        lo = FloorToDigits(min, digits);
        hi = CeilToDigits(max, digits);
        // Stops at the fewest digits that do not widen the data's span; otherwise the three-digit
        // limits stand. For 0 to 87, one digit gives 90, so a second is tried.
        if (std::fabs(hi - lo) * kThird <= spanData) break;
    }
}

CString ColumnUnit(const CWellLog* log, const CString& name)
{
    const int col = log ? log->GetCvi(StripLeadingBlanks(name)) : -1;
    if (col < 0) return {};
    return CString(log->GetChannel(col).unit.c_str());
}

std::vector<CString> FillPartnerChoices(const CWellLog* log, const CString& name)
{
    std::vector<CString> choices{"@Left", "@Right"};
    if (!log) return choices;
    // the curve's column as the curve finds it, whatever the letter case
    const int own = log->GetCvi(StripLeadingBlanks(name));
    // A name the log lacks gives a negative index, so no column is left out.
    for (int i = 0; i < log->GetColumnCount(); ++i)
        if (i != own) choices.emplace_back(log->GetColumnName(i));
    return choices;
}

CurveFillEnabling CurveFillEnablingFor(int bFill, int bPattern)
{
    CurveFillEnabling e;
    e.fillCurve = e.pattern = e.color = bFill != 0;
    // the pattern picker and the colour-map button follow the choice alone
    e.fillStyle = bPattern == 1;
    // A bPattern other than 0 or 1 enables neither control.
    e.colorMapBtn = bPattern == 0;
    return e;
}

bool CurveEntriesAccepted(const CString& name, int bFill, const CString& fillCurve)
{
    // A fill partner is required only while filling is on.
    return !StripLeadingBlanks(name).IsEmpty() && (bFill == 0 || !StripLeadingBlanks(fillCurve).IsEmpty());
}

void DrawCurvePreview(CDC* pDC, const CRect& client, const CurvePreview& p)
{
    if (!pDC) return;
    CRect r = client;
    r.DeflateRect(1, 1);
    pDC->FillSolidRect(&r, 0xFFFFFF);
    r.DeflateRect(1, 1);

    {
        CPenEx pen(pDC, p.pen);
        pDC->MoveTo(r.left, r.bottom - 7);
        pDC->LineTo(r.right, r.bottom - 7);
    }

    CFontEx font(pDC, p.lfScale);
    const COLORREF oldColor = pDC->SetTextColor(p.clrScale);
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    const UINT oldAlign = pDC->SetTextAlign(TA_BOTTOM | TA_LEFT);
    pDC->TextOut(r.left + 3, r.bottom - 8, CString(Format(p.left)));
    pDC->SetTextAlign(TA_BOTTOM | TA_RIGHT);
    pDC->TextOut(r.right - 3, r.bottom - 8, CString(Format(p.right)));

    font.SetFont(p.lfHead);
    pDC->SetTextColor(p.clrHead);
    pDC->SetTextAlign(TA_BOTTOM | TA_CENTER);
    pDC->TextOut(r.left + (r.right - r.left) / 2, r.bottom - 9, p.alias.IsEmpty() ? p.name : p.alias);

    // Puts back the caller's text settings.
    pDC->SetTextAlign(oldAlign);
    pDC->SetBkMode(oldMode);
    pDC->SetTextColor(oldColor);
}
