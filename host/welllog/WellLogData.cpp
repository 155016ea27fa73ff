/*
 * Joins a load message into "file:line: text", or "file: text" when line is 0.
 */
#include "WellLogData.h"

std::string LoadMessage::Format() const
{
    std::string out = file;
    if (line > 0) {
        out += ':';
        out += std::to_string(line);
    }
    out += ": ";
    out += text;
    return out;
}
