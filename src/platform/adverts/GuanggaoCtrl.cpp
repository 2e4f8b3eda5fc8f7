/*
 * Copies each message to the log and, if a text field is set, to the screen.
 */
#include "platform/adverts/GuanggaoCtrl.h"

#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

COMPONENT(GuanggaoCtrl) {
    OPTIONAL_FIELD(logField);
}

void GuanggaoCtrl::Log(const std::string& message) {
    constexpr int fullLength = 100;
    logs::info("[adverts] {}", message);
    if (!logField) return;
    // Measured before the message is added, so the text may outgrow the limit.
    logField->text = utf16Length(logField->text) <= fullLength ? logField->text + "\n" + message : message;
}
