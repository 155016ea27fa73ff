/*
 * Converts print settings between typed text and stored values. The parsers for paper,
 * orientation, heading, dpi and overlap write their output argument only once the text is
 * accepted, so a refused entry leaves the earlier setting in place. The ratio entry is brought to
 * one form and handed to ParseRatio.
 */
#include "PrintSettings.h"

#include "host/welllog/DepthRatio.h"

#include <QCoreApplication>

bool ParsePaper(const QString& text, Paper& paper)
{
    // Matching against PaperName keeps parsing and display in step: a new paper must be added to
    // kPapers to be typed at all, and to PaperName's switch, or it would read as continuous.
    for (const Paper p : kPapers) {
        if (text.compare(PaperName(p), Qt::CaseInsensitive) == 0) {
            paper = p;
            return true;
        }
    }
    return false;
}

QString PaperName(Paper paper)
{
    switch (paper) {
    case Paper::A4:
        return QStringLiteral("A4");
    case Paper::Letter:
        return QStringLiteral("Letter");
    case Paper::Legal:
        return QStringLiteral("Legal");
    case Paper::A3:
        return QStringLiteral("A3");
    case Paper::Continuous:
        break;
    }
    return QStringLiteral("continuous");
}

QPageSize::PageSizeId PageSizeIdOf(Paper paper)
{
    switch (paper) {
    case Paper::Letter:
        return QPageSize::Letter;
    case Paper::Legal:
        return QPageSize::Legal;
    case Paper::A3:
        return QPageSize::A3;
    case Paper::A4:
    case Paper::Continuous:
        break;
    }
    return QPageSize::A4;
}

bool ParseOrientation(const QString& text, PaperOrientation& orientation)
{
    if (text == QLatin1String("portrait"))
        orientation = PaperOrientation::Portrait;
    else if (text == QLatin1String("landscape"))
        orientation = PaperOrientation::Landscape;
    else
        return false;
    return true;
}

bool ParseHeading(const QString& text, HeadingChoice& heading)
{
    if (text == QLatin1String("full"))
        heading = HeadingChoice::Full;
    else if (text == QLatin1String("none"))
        heading = HeadingChoice::None;
    else
        return false;
    return true;
}

bool ParseDpi(const QString& text, int& dpi)
{
    bool ok = false;
    const int d = text.toInt(&ok);
    // Text such as "300.5" or an empty entry clears ok.
    if (!ok || d < 1 || d > kMaxDpi) return false;
    dpi = d;
    return true;
}

bool ParseOverlap(const QString& text, double& overlap)
{
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    if (!ok || !(d >= 0) || d > kMaxOverlap) return false;
    overlap = d;
    return true;
}

bool ParseRatioEntry(const QString& text, double& n)
{
    const QString t = text.trimmed();
    // An entry of 200 becomes 1:200, while one that has a colon goes through as typed.
    const std::string ratio = (t.contains(QLatin1Char(':')) ? t : QStringLiteral("1:") + t).toStdString();
    return ParseRatio(ratio, n);
}

QString RatioChoiceText(double n)
{
    // Zero, a negative number and NaN all take this branch.
    if (!(n > 0)) return QCoreApplication::translate("PrintSettings", "plot's own scale");
    return QString::fromStdString(RatioText(n));
}
