#include "WellLogData.h"

#include "platform/ControlText.h"

std::string LoadMessage::Format() const
{
    std::string out = file;
    if (line > 0) {
        out += ':';
        out += std::to_string(line);
    }
    out += ": ";
    out += text;
    // a message quotes the file's own text, control characters and all
    return EscapeControls(out);
}
