/*
 * Turns option words into enum values or a flag, returning false and leaving the caller's variable
 * untouched when the word is unknown.
 */
#include "Options.h"

bool FormatFromName(const QString& name, OutputFormat& format)
{
    const QString n = name.toLower();
    if (n == QLatin1String("png"))
        format = OutputFormat::Png;
    else if (n == QLatin1String("svg"))
        format = OutputFormat::Svg;
    else if (n == QLatin1String("pdf"))
        format = OutputFormat::Pdf;
    else
        return false;
    return true;
}

bool PlotFormFromName(const QString& name, PlotForm& form)
{
    const QString n = name.toLower();
    if (n == QLatin1String("xml"))
        form = PlotForm::Xml;
    else if (n == QLatin1String("tplt") || n == QLatin1String("plt"))
        form = PlotForm::Binary;
    else
        return false;
    return true;
}

bool SwitchFromName(const QString& name, bool& on)
{
    // Compared as typed, without lowering the case first, so "ON" is refused here while "PNG"
    // passes as a format name.
    if (name == QLatin1String("on"))
        on = true;
    else if (name == QLatin1String("off"))
        on = false;
    else
        return false;
    return true;
}
