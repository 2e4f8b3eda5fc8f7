#include "social/friends/PlayerNames.h"

#include "engine/ui/PlainText.h"
#include "social/account/NameDialog.h"

namespace {

/// The longest id a server may give: a 64-bit number.
constexpr int idCharacters = 20;

}  // namespace

std::string shownPlayerName(std::string_view name, std::string_view id) {
    std::string shown = oneLineName(name, NameDialog::nameCharacters);
    if (!drawsNothing(shown)) return shown;
    constexpr std::string_view unchosen = NameDialog::unchosenName;
    return oneLineName(std::string(unchosen) + std::string(id), static_cast<int>(unchosen.size()) + idCharacters);
}
