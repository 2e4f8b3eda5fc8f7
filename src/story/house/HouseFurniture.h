#pragma once

#include "engine/scene/Component.h"

struct Furniture;

/// The furniture of every room, and the dust and locks over it: `home().furniture()`.
class HouseFurniture : public Component {
public:
    /// The layers of the indoor and the outdoor pieces.
    Ref<Object> FurnitureParent, ExteriorwallParent;
    /// A child for each room: its dust, with the veil "biack" and the padlock "biack/lock".
    Ref<Object> OldFurniture;
    /// The templates of a piece and of one of its parts (zujian).
    Ref<Object> Furniturepre, FurnitureZujianpre;
    /// The tint of a placeholder.
    Color furnColor;

    /// Every piece of the shown skins, in table order.
    List<Ref<Object>> FurnitureList;

    /// Builds all pieces anew for the skins that the rooms show.
    void CreateFurniture();
    /// Takes the veils and the dust off the rooms whose tasks are finished.
    void BlackGroundAndLock();
    /// Gives a piece its owned (1) or its placeholder (0) look.
    void ChangeFurnitureZujianSkin(int skinid, const Ref<Object>& piece);
    /// Makes the piece the player's, and shows it if its skin is shown.
    void grant(int furnitureId);
    /// Returns a room to its base skin.
    void resetSkin(int room);

    /// Absent when its skin is not shown.
    Ref<Object> piece(int furnitureId) const;
    /// A finished copy of a piece, for showing: it takes no taps.
    Ref<Object> displayCopy(const Ref<Object>& original, const Ref<Object>& parent) const;
    /// Scales a copy to fill a panel's frame and stands it at height `y`. Returns the height of its middle.
    static float fitIntoFrame(const Ref<Object>& copy, float y);
    /// The box round its parts, in its own space.
    static Rect boundsOf(const Ref<Object>& piece);
    /// Shows a piece with a bounce. Harmless on an absent one.
    static void popIn(const Ref<Object>& piece);
    /// The white burst over the whole screen.
    void celebrate();

    void CloseFurnitureCollider();
    void ShowFurnitureCollider();

    /// Bizhi: wallpaper, which shows before it is earned and does not fly in.
    static bool isWallpaper(std::string_view name);

private:
    void build(const Furniture& row);
    void showSkinEffect(int skinId);
};
