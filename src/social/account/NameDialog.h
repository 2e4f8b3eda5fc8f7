#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

class InputField;
class Text;

/// The settings' dialog `PlayerName` in which the player chooses a nickname and an avatar. Its siblings are the
/// settings panel "Setting" and its "Back", which it stands in for while it shows.
class NameDialog : public Component {
public:
    static constexpr int nameCharacters = 12;
    /// A player who has never chosen a nickname is named this and their id; a nickname that holds it is unchosen.
    static constexpr std::string_view unchosenName = "Player";

    /// The avatars' grid, and the template of one of its cells.
    Ref<Object> headgroup, HeadPrefab;
    Ref<InputField> nameField;
    Ref<Text> hint;
    /// The number of the avatar last chosen; kept while the home scene lives.
    std::string rename;

    bool isOpen() const;
    void ChangePlayerNameOpen();
    void confirm();
    void cancel();

private:
    void select(const Ref<Object>& cell);
    void showSettings(bool shown);
    void updateSettingsCard();
};
