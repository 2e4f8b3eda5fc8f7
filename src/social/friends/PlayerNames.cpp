#include "social/friends/PlayerNames.h"

#include "engine/ui/PlainText.h"
#include "social/account/NameDialog.h"

namespace {

constexpr std::string_view unchosenName = "Player";
/// The longest id a server may give: a 64-bit number.
constexpr int idCharacters = 20;

}  // namespace

std::string shownPlayerName(std::string_view name, std::string_view id) {
    std::string shown = oneLineName(name, NameDialog::nameCharacters);
    if (!drawsNothing(shown)) return shown;
    return oneLineName(std::string(unchosenName) + std::string(id), unchosenName.size() + idCharacters);
}
