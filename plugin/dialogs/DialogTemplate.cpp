/*
 * Looks up controls in a dialog's template and turns its dialog units into pixels. DialogBaseUnits
 * measures the font once, and DialogUnitsToPixels scales each rectangle by that result.
 */
#include "DialogTemplate.h"

#include "plugin/res/ModuleStrings.h"

#include <cstdlib>

namespace {

/// a × b / c rounded half away from zero, as the platform's MulDiv.
int MulDiv(int a, int b, int c)
{
    if (c == 0) return -1;
    const long long p = static_cast<long long>(a) * b;
    // Adding half the divisor before dividing rounds: 7 × 6 / 4 is 10.5, and (84 + 4) / 8 gives
    // 11.
    const long long q = std::llabs(p) * 2 + std::llabs(c);
    const long long r = q / (2 * std::llabs(c));
    return static_cast<int>(((p < 0) != (c < 0)) ? -r : r);
}

} // namespace

const ControlTemplate* DialogTemplate::Find(int controlId) const
{
    for (const ControlTemplate& c : controls)
        if (c.id == controlId) return &c;
    return nullptr;
}

const ControlTemplate* DialogTemplate::CaptionOf(int controlId) const
{
    const ControlTemplate* field = Find(controlId);
    if (!field) return nullptr;
    const ControlTemplate* best = nullptr;
    for (const ControlTemplate& c : controls) {
        if (c.kind != ControlKind::Label && c.kind != ControlKind::CheckBox) continue;
        if (!*c.text) continue;
        const bool sameRow = c.y < field->y + field->cy && field->y < c.y + c.cy;
        // a caption may reach a unit or two under the field it names
        const bool leftOf = c.x < field->x && c.x + c.cx <= field->x + 2;
        // On equal right edges the earlier control in tab order stays.
        if (sameRow && leftOf && (!best || c.x + c.cx > best->x + best->cx)) best = &c;
    }
    return best;
}

CSize DialogBaseUnits(int alphabetWidth, int fontHeight)
{
    // A width of 338 gives 338 / 26 = 13, then 14 / 2 = 7.
    return CSize((alphabetWidth / 26 + 1) / 2, fontHeight);
}

CRect DialogUnitsToPixels(int x, int y, int cx, int cy, CSize base)
{
    // Scaling x + cx instead of cx makes neighbours that share an edge in units share it in
    // pixels.
    return CRect(MulDiv(x, base.cx, 4), MulDiv(y, base.cy, 8), MulDiv(x + cx, base.cx, 4),
                 MulDiv(y + cy, base.cy, 8));
}

DialogLanguage CurrentDialogLanguage()
{
    return UseEnglishStrings() ? DialogLanguage::English : DialogLanguage::Chinese;
}
