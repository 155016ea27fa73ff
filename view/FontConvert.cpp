/*
 * Converts fonts between LOGFONT records and QFont, sizes going through points at a fixed 96
 * pixels per inch whatever the screen.
 */
#include "FontConvert.h"

#include "platform/FontSubstitution.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// the size a record of height 0 stands for
constexpr double kDefaultPoints = 9.0;
} // namespace

QFont LogFontToQFont(const LOGFONT& lf)
{
    QFont font(QString::fromStdString(SubstituteFace(GetFaceNameUtf8(lf))));
    // The sign of the height is dropped: -16 and 16 both give 12 points.
    const double points = lf.lfHeight == 0 ? kDefaultPoints : std::abs(lf.lfHeight) * 72.0 / 96.0;
    font.setPointSizeF(points);
    font.setWeight(
        static_cast<QFont::Weight>(lf.lfWeight == 0 ? 400 : std::clamp<int>(lf.lfWeight, 1, 1000)));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    return font;
}

void QFontToLogFont(const QFont& font, LOGFONT& lf)
{
    if (!SetFaceNameUtf8(lf, font.family().toUtf8().constData())) SetFaceNameUtf8(lf, "");
    // pointSizeF is -1 for a font sized in pixels.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    // Rounds to whole pixels, so 10 points becomes -13 and reads back as 9.75.
    lf.lfHeight = -static_cast<LONG>(std::lround(points * 96.0 / 72.0));
    lf.lfWidth = 0;
    lf.lfWeight = font.weight();
    lf.lfItalic = font.italic() ? 1 : 0;
    lf.lfUnderline = font.underline() ? 1 : 0;
    lf.lfStrikeOut = font.strikeOut() ? 1 : 0;
}
