/*
 * Lets templates set a line's type and call its removal handler.
 */
#include "match/clears/LineObj.h"

#include "engine/scene/Fields.h"

void parseField(Line& out, std::string_view text) {
    parseField(out.lineType, text);
}

COMPONENT(LineObj) {
    FIELD(line);
    HANDLER(Removeitem);
}
