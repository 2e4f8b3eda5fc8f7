#include "social/friends/PlayerNames.h"

#include "engine/ui/PlainText.h"
#include "social/account/NameDialog.h"

std::string shownPlayerName(std::string_view name) {
    return oneLineName(name, NameDialog::nameCharacters);
}
