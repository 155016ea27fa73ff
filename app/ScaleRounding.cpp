/*
 * Rounds the ends of a data range to few significant digits, using logarithms to split a number
 * into mantissa and decimal exponent. RoundedDataRange tries one digit, then two, then three,
 * through the floor and ceil wrappers of one shared routine.
 */
#include "ScaleRounding.h"

#include <bit>
#include <cmath>

namespace {

// a third in single precision (0x3EAAAAAB), as the dialog holds it
constexpr float kThird = std::bit_cast<float>(0x3EAAAAABu);

enum class Cut { Floor, Ceil };

float ToDigits(float x, int n, Cut cut)
{
    // Zero has no finite logarithm, so it must leave before log10.
    if (x == 0.0f) return 0.0f;
    const double sign = x < 0 ? -1.0 : 1.0;
    const double magnitude = std::fabs(static_cast<double>(x));
    const float e = static_cast<float>(std::log10(magnitude));
    float p = static_cast<float>(std::trunc(std::log10(magnitude)));
    float m = static_cast<float>(std::pow(10.0, static_cast<double>(e - p)));
    // below 1 the exponent was cut toward zero from a negative logarithm
    if (m < 1.0f) {
        // For 0.034, truncation gives exponent -1 and mantissa 0.34; this makes them -2 and 3.4,
        // so one digit floors to 0.03.
        m = m * 10.0f;
        p = p - 1.0f;
    }
    const float q = static_cast<float>(std::pow(10.0, n - 1));
    const float mq = m * q;
    const float kept = cut == Cut::Floor ? std::floor(mq) : std::ceil(mq);
    return static_cast<float>(kept / q * std::pow(10.0, static_cast<double>(p)) * sign);
}

} // namespace

float FloorToDigits(float x, int n)
{
    return ToDigits(x, n, Cut::Floor);
}

float CeilToDigits(float x, int n)
{
    return ToDigits(x, n, Cut::Ceil);
}

void RoundedDataRange(float min, float max, float& left, float& right)
{
    const float spanData = std::fabs(max - min) * kThird;
    float lo = min;
    float hi = max;
    for (int digits = 1; digits <= 3; ++digits) {
        lo = FloorToDigits(min, digits);
        hi = CeilToDigits(max, digits);
        // From -19 to 19, one digit gives -10 to 20, 30 wide against 38, and the search stops. If
        // no pass fits, the three-digit ends stand.
        if (std::fabs(hi - lo) * kThird <= spanData) break;
    }
    left = lo;
    right = hi;
}
