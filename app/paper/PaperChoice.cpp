/*
 * Works out how a plot of a given width goes on a sheet: the scale that fits it between the
 * margins, and whether its smallest lettering still reads at that scale. KeepPaper judges the
 * sheet asked for as it stands. ChoosePaper starts from that answer and, only when the lettering
 * comes out too small, walks the list from SheetsFor towards wider sheets. Both share Measure,
 * which holds the plot's width, its lettering and the least scale that reads, and which words the
 * remark for lettering that stays too small.
 */
#include "PaperChoice.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kUnitsPerInch = 96;
// 0.75 points to a logical unit, so the usual text of 10 units is 7.5 pt at full size.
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
    return QCoreApplication::translate("PaperChoice", "%1 %2")
        .arg(PaperName(s.paper), OrientationText(s.orientation));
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
        // Continuous has no sheets to try, so the loops over this list do nothing for it.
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
    // Continuous has no sheet width of its own and gets A4's from the initial values.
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

namespace {

/// What a plot is on a sheet: its scale and lettering, and a remark when
/// the lettering is too small, with a sheet that prints it larger when the
/// user's orientation (or paper) kept it from being taken.
struct Measure {
    double plotWidth;
    double text; ///< the smallest lettering, points at full size
    // The smallest scale at which the lettering still counts as readable, at most 1.
    double least;

    double ScaleOn(const Sheet& s) const
    {
        return FitScale(plotWidth, PaperWidthMm(s.paper, s.orientation) - 2 * kPaperMarginMm);
    }
    QString Mm() const { return QString::number(plotWidth / kUnitsPerInch * kMmPerInch, 'f', 0); }
    QString Unreadable(const Sheet& wanted, const Sheet& taken, double scale) const
    {
        QString remark = QCoreApplication::translate(
                             "PaperChoice", "the plot is %1 mm wide, too wide for readable lettering "
                                            "on %2: printed on %3 at %4%, its smallest lettering is "
                                            "%5 pt, less than %6 pt")
                             .arg(Mm(), SheetText(wanted), SheetText(taken), Percent(scale),
                                  Points(text * scale), Points(kMinLetteringPoints));
        // Looks through both orientations, even when the user fixed one, and names the first sheet
        // that beats the scale taken. Nothing is added when no listed sheet does.
        for (const Sheet& s : SheetsFor(wanted.paper)) {
            if (ScaleOn(s) > scale) {
                remark +=
                    QCoreApplication::translate("PaperChoice", "; %1 prints it larger").arg(SheetText(s));
                break;
            }
        }
        return remark;
    }
    static QString Percent(double scale) { return QString::number(scale * 100, 'f', 0); }
};

Measure MeasureOf(double plotWidth, int smallestText)
{
    // A smallest text of zero or less means the plot gave none.
    const double text = (smallestText > 0 ? smallestText : kUsualText) * kPointsPerUnit;
    // lettering set smaller than the floor is the plot's own: the paper
    // only has to leave it as it is
    return {plotWidth, text, std::min(1.0, kMinLetteringPoints / text)};
}

} // namespace

PaperChoice KeepPaper(double plotWidth, int smallestText, const PrintSettings& asked)
{
    const Measure m = MeasureOf(plotWidth, smallestText);
    PaperChoice choice;
    choice.paper = asked.paper;
    choice.orientation = asked.orientation;
    choice.smallestPoints = m.text;
    // Scale, readability and remark keep PaperChoice's own defaults here, and the lettering stays
    // at full size.
    if (asked.paper == Paper::Continuous) return choice;
    const Sheet wanted{asked.paper, asked.orientation};
    choice.scale = m.ScaleOn(wanted);
    choice.smallestPoints = m.text * choice.scale;
    choice.readable = choice.scale >= m.least;
    if (!choice.readable) choice.remark = m.Unreadable(wanted, wanted, choice.scale);
    return choice;
}

PaperChoice ChoosePaper(double plotWidth, int smallestText, const PrintSettings& asked)
{
    PaperChoice choice = KeepPaper(plotWidth, smallestText, asked);
    if (choice.readable) return choice;
    const Measure m = MeasureOf(plotWidth, smallestText);
    const Sheet wanted{asked.paper, asked.orientation};

    // the sheets in turn, each wider than the last, in the orientation
    // given when the user gave one
    Sheet best = wanted;
    double bestScale = choice.scale;
    // Starting from the wanted sheet's width keeps the search from trying that sheet again or
    // going to a narrower one.
    double widest = PaperWidthMm(wanted.paper, wanted.orientation);
    for (const Sheet& s : SheetsFor(asked.paper)) {
        if (asked.orientationGiven && s.orientation != asked.orientation) continue;
        const double width = PaperWidthMm(s.paper, s.orientation);
        // Equal widths are passed over, since they give the same scale: after A4 landscape (297
        // mm) A3 portrait is skipped, but with portrait given it follows A4 portrait (210 mm).
        if (!(width > widest)) continue;
        widest = width;
        // Kept even when it does not read yet, so that if no sheet does, the widest one allowed is
        // taken.
        best = s;
        bestScale = m.ScaleOn(s);
        if (bestScale >= m.least) break;
    }
    choice.paper = best.paper;
    choice.orientation = best.orientation;
    choice.scale = bestScale;
    choice.smallestPoints = m.text * bestScale;
    choice.changed = best.paper != wanted.paper || best.orientation != wanted.orientation;
    choice.readable = bestScale >= m.least;
    if (!choice.readable) {
        choice.remark = m.Unreadable(wanted, best, bestScale);
        return choice;
    }
    // Reached only with another sheet taken, as the wanted one failed in KeepPaper. choice.scale
    // now belongs to the new sheet, so the wanted sheet's scale is worked out again for the text.
    choice.remark =
        QCoreApplication::translate(
            "PaperChoice", "the plot is %1 mm wide: on %2 its smallest lettering would be %3 pt, less "
                           "than %4 pt; printed on %5 at %6%, lettering %7 pt")
            .arg(m.Mm(), SheetText(wanted), Points(m.text * m.ScaleOn(wanted)), Points(kMinLetteringPoints),
                 SheetText(best), Measure::Percent(bestScale), Points(choice.smallestPoints));
    return choice;
}
