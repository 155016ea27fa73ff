#include "DialogTemplate.h"

#include "plugin/res/ModuleStrings.h"

#include <cstdlib>

namespace {

/// a × b / c rounded half away from zero, as the platform's MulDiv.
int MulDiv(int a, int b, int c)
{
    if (c == 0) return -1;
    const long long p = static_cast<long long>(a) * b;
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

CSize DialogBaseUnits(int alphabetWidth, int fontHeight)
{
    return CSize((alphabetWidth / 26 + 1) / 2, fontHeight);
}

CRect DialogUnitsToPixels(int x, int y, int cx, int cy, CSize base)
{
    return CRect(MulDiv(x, base.cx, 4), MulDiv(y, base.cy, 8), MulDiv(x + cx, base.cx, 4),
                 MulDiv(y + cy, base.cy, 8));
}

DialogLanguage CurrentDialogLanguage()
{
    return UseEnglishStrings() ? DialogLanguage::English : DialogLanguage::Chinese;
}
