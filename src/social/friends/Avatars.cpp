#include "social/friends/Avatars.h"

#include "core/player/Player.h"
#include "engine/base/Text.h"

namespace Avatars {

int clamp(int index) {
    return index >= 0 && index < Player::headCount ? index : 0;
}

int indexOf(std::string_view text) {
    return clamp(tryParseInt(text).value_or(0));
}

Sprite FriendHead(int index) {
    return Sprite::load("FriendHead/" + toText(clamp(index)));
}

}  // namespace Avatars
