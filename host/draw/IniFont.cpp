/*
 * Zeroes the record first, so fields not set here are zero.
 */
#include "IniFont.h"

#include <cstring>

void INIFONT(LOGFONT& lf)
{
    std::memset(&lf, 0, sizeof lf);
    lf.lfHeight = -12;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = 1;
    std::strncpy(lf.lfFaceName, "MS Sans Serif", LF_FACESIZE - 1);
}
