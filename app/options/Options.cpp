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
