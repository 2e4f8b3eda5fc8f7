#pragma once

struct RoomSkin;

/// Puts a room in one of its skins. The three ways differ in what they check, show and save.
namespace RoomSkinSwitch {

enum class Form {
    /// See: a look for the moment, never saved; a skin the player lacks may be seen.
    Preview,
    /// YiLing: from the carousel, zooming to the room; only an owned skin.
    Apply,
    /// The room's chooser; only an owned skin.
    Chooser,
};

/// Whether the room changed. The house view zooms to the room first in the preview and the apply form.
bool switchRoom(const RoomSkin& skin, Form form);

/// The skin that room `room` shows, by its number within the room.
int wornSkin(int room);

}  // namespace RoomSkinSwitch
