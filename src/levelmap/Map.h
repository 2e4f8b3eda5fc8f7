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
    /// The pictures of collection nodes, and the pairs of picture nodes.
    List<Sprite> Collection_info_List, Picture_info_Map_List;

    /// Locks a main level that the player has not reached, and gives a passed one its stars.
    static void applyProgress(Plat& level);

    /// Makes a ring node stand for main level `index` + 1, as far as the player has come, and draws it.
    void Setmap(int index);
    /// Makes the play button stand for the player's current level, which may lie beyond the last.
    void standForCurrentLevel();
    /// Draws a ring node as locked, open or played.
    void SetMapInfo();
    /// The same for two styles of node that no map uses yet, so nothing calls them; `type` counts the pictures from 1.
    void SetCollectionMapInfo(int type);
    void SetPictureMapInfo(int type);
    /// Doudong: a ring node's shake, during which the ring stands still.
    void Doudong() { setShaking(true); }
    void StopDoudong() { setShaking(false); }

    /// Whether a tap on it now would be heard: no panel stands over the home, and the finger meets its collider
    /// first. A guide that points at it waits for this.
    bool answersTaps() const;
    void onPress() override;
    void onRelease() override;
    void onExit() override { is_MouseHover = false; }
    /// What a tap on it leads to, once the tap is let through: for a go button on a panel, which comes here under
    /// its own backdrop and so past the button's refusal while something stands over the home.
    void open();
    /// Opens the level's pop-up; the first levels start at once.
    /// Shows the face of a played or of an unplayed level, and says which.
    bool showFace();
    void setShaking(bool shaking);
    void enterLevel();
};
