#pragma once

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/input/Collider.h"

struct Plat;

/// The tappable marker of one level: a node of the ring, or the home screen's play button.
class Map : public Component, public ColliderHandler {
public:
    std::shared_ptr<Plat> map;
    /// A press began here and the pointer has not left.
    bool is_MouseHover = false;
    /// A ring node's empty star and full star.
    List<Sprite> MapSprite;

    /// Makes a ring node stand for main level `index` + 1, as far as the player has come, and draws it.
    void Setmap(int index);
    /// Makes the play button stand for the player's current level, which may lie beyond the last.
    void standForCurrentLevel();
    /// Draws a ring node as locked, open or played.
    void SetMapInfo();

    /// Acts as a tap does.
    void tap();
    void onPress() override;
    void onRelease() override;
    void onExit() override { is_MouseHover = false; }
    /// Opens the level's pop-up; the first levels start at once.
    void enterLevel();
};
