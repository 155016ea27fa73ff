#include "PaperChoice.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kUnitsPerInch = 96;
constexpr double kPointsPerUnit = 72.0 / kUnitsPerInch;
// the plug-in's curve and depth lettering when a plot cannot tell its own
constexpr int kUsualText = 10;

struct Sheet {
    Paper paper;
    PaperOrientation orientation;
};

QString OrientationText(PaperOrientation o)
{
    return o == PaperOrientation::Landscape ? QCoreApplication::translate("PaperChoice", "landscape")
                                            : QCoreApplication::translate("PaperChoice", "portrait");
}

QString SheetText(const Sheet& s)
{
    return QCoreApplication::translate("PaperChoice", "%1 %2").arg(PaperName(s.paper), OrientationText(s.orientation));
}

QString Points(double pt)
{
    return QString::number(pt, 'f', 1);
}

/// The sheets tried in turn for a paper, each wider than the one before.
std::vector<Sheet> SheetsFor(Paper paper)
{
    const PaperOrientation p = PaperOrientation::Portrait;
    const PaperOrientation l = PaperOrientation::Landscape;
    switch (paper) {
    case Paper::A4:
        return {{Paper::A4, p}, {Paper::A4, l}, {Paper::A3, p}, {Paper::A3, l}};
    case Paper::A3:
        return {{Paper::A3, p}, {Paper::A3, l}};
    case Paper::Letter:
        return {{Paper::Letter, p}, {Paper::Letter, l}, {Paper::Legal, p}, {Paper::Legal, l}};
    case Paper::Legal:
        return {{Paper::Legal, p}, {Paper::Legal, l}};
    case Paper::Continuous:
        break;
    }
    return {};
}

} // namespace

double PaperWidthMm(Paper paper, PaperOrientation orientation)
{
    double shortSide = 210;
    double longSide = 297;
    switch (paper) {
    case Paper::A3:
        shortSide = 297;
        longSide = 420;
        break;
    case Paper::Letter:
        shortSide = 215.9;
        longSide = 279.4;
        break;
    case Paper::Legal:
        shortSide = 215.9;
        longSide = 355.6;
        break;
    case Paper::A4:
    case Paper::Continuous:
        break;
    }
    return orientation == PaperOrientation::Landscape ? longSide : shortSide;
}

double FitScale(double plotWidth, double printableMm)
{
    const double room = printableMm / kMmPerInch * kUnitsPerInch;
    if (!(plotWidth > room) || !(room > 0)) return 1;
    return room / plotWidth;
}

PaperChoice ChoosePaper(double plotWidth, int smallestText, const PrintSettings& asked)
{
    PaperChoice choice;
    choice.paper = asked.paper;
    choice.orientation = asked.orientation;
    const double text = (smallestText > 0 ? smallestText : kUsualText) * kPointsPerUnit;
    const auto scaleOn = [&](const Sheet& s) {
        return FitScale(plotWidth, PaperWidthMm(s.paper, s.orientation) - 2 * kPaperMarginMm);
    };
    choice.smallestPoints = text;
    if (asked.paper == Paper::Continuous) return choice;
    const Sheet wanted{asked.paper, asked.orientation};
    choice.scale = scaleOn(wanted);
    choice.smallestPoints = text * choice.scale;
    // lettering set smaller than the floor is the plot's own: the paper
    // only has to leave it as it is
    const double least = std::min(1.0, kMinLetteringPoints / text);
    if (choice.scale >= least) return choice;

    // the sheets in turn, each wider than the last, in the orientation
    // given when the user gave one
    Sheet best = wanted;
    double bestScale = choice.scale;
    double widest = PaperWidthMm(wanted.paper, wanted.orientation);
    for (const Sheet& s : SheetsFor(asked.paper)) {
        if (asked.orientationGiven && s.orientation != asked.orientation) continue;
        const double width = PaperWidthMm(s.paper, s.orientation);
        if (!(width > widest)) continue;
        widest = width;
        best = s;
        bestScale = scaleOn(s);
        if (bestScale >= least) break;
    }
    choice.paper = best.paper;
    choice.orientation = best.orientation;
    choice.scale = bestScale;
    choice.smallestPoints = text * bestScale;
    choice.changed = best.paper != wanted.paper || best.orientation != wanted.orientation;
    choice.readable = bestScale >= least;
    const QString mm = QString::number(plotWidth / kUnitsPerInch * kMmPerInch, 'f', 0);
    const QString first = Points(text * scaleOn(wanted));
    const QString percent = QString::number(bestScale * 100, 'f', 0);
    if (choice.readable) {
        choice.remark = QCoreApplication::translate(
                            "PaperChoice",
                            "the plot is %1 mm wide: on %2 its smallest lettering would be %3 pt, less than "
                            "%4 pt; printed on %5 at %6%, lettering %7 pt")
                            .arg(mm, SheetText(wanted), first, Points(kMinLetteringPoints), SheetText(best),
                                 percent, Points(choice.smallestPoints));
        return choice;
    }
    QString remark = QCoreApplication::translate("PaperChoice",
                                                 "the plot is %1 mm wide, too wide for readable lettering "
                                                 "on %2: printed on %3 at %4%, its smallest lettering is "
                                                 "%5 pt, less than %6 pt")
                         .arg(mm, SheetText(wanted), SheetText(best), percent, Points(choice.smallestPoints),
                              Points(kMinLetteringPoints));
    // would the orientation kept for the user have helped?
    if (asked.orientationGiven) {
        for (const Sheet& s : SheetsFor(asked.paper)) {
            if (s.orientation != asked.orientation && scaleOn(s) > bestScale) {
                remark += QCoreApplication::translate("PaperChoice", "; %1 prints it larger").arg(SheetText(s));
                break;
            }
        }
    }
    choice.remark = remark;
    return choice;
}
