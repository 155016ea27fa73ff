#pragma once
/// @file IniFont.h

#include "platform/LogFont.h"

/// The host's default font: "MS Sans Serif", normal weight, height -12.
void INIFONT(LOGFONT& lf);
inline void INIFONT(LOGFONT* lf)
{
    INIFONT(*lf);
}
