/*
 * Maps any number or text to an existing head picture: -1, "abc" and `headPictureCount` itself all
 * give picture 0.
 */
#include "social/friends/Avatars.h"

#include "core/settings/Heads.h"
#include "engine/base/Text.h"

namespace Avatars {

int clamp(int index) {
    return index >= 0 && index < headPictureCount ? index : 0;
}

int indexOf(std::string_view text) {
    return clamp(tryParseInt(text).value_or(0));
}

Sprite FriendHead(int index) {
    return headPicture(clamp(index));
}

}  // namespace Avatars
