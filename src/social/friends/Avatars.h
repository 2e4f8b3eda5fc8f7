#pragma once

#include <string_view>

#include "engine/assets/Sprite.h"

/// FriendHead: the avatar pictures that players choose from, by number.
namespace Avatars {

/// A number outside the pictures, or a text that is none, is the first.
int indexOf(std::string_view text);
int clamp(int index);
Sprite FriendHead(int index);

}  // namespace Avatars
