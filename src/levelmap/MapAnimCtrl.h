#pragma once

#include "engine/scene/Component.h"

class Map;
class Scrollbar;

/// The ring of level nodes. It sits on the content of an unseen strip, and turns the ring as that is scrolled.
/// Only the fifteen nodes around the focused level exist.
class MapAnimCtrl : public Component {
public:
    static inline Ref<MapAnimCtrl> mapAnim;

    Ref<Object> Ring;
    /// Turns with the ring. Its children 0 to 45 are where the nodes of half a turn stand, 4 degrees apart;
    /// the other half is their mirror image.
    Ref<Object> Ring_back;
    /// The node templates, and the level indices from 0 that get the second.
    Ref<Object> map, map_book;
    List<int> book_index;
    /// The highest level that may get a node: at most the last level, and at most 181, the last with a place.
    int max_map = 0;
    /// Nodes are made and destroyed as the ring turns.
    bool is_stroy = true;

    /// The live nodes, in level order.
    List<Ref<Map>> MapList;
    /// The focused level.
    int MapIndex = 1;

    void onCreate() override { mapAnim = this; }
    void onStart() override;
    void onUpdate() override;

    /// `x` is this frame's movement of the strip, and `x_map` that since the last step.
    void RingMove(float x, float x_map);
    /// Counts from level 1 again; the ring and its nodes stay as they are. A scene may bind it; none does, and no code
    /// calls it.
    void ResetNum();

private:
    void fillWindow();
    Ref<Map> createNode(int level);
    /// Where the node of that level stands on the ring.
    Vec2 placeOf(int level) const;

    /// The strip's x at the start, at the last step and at the last movement.
    float x_star = 0, x_Map = 0, x_now = 0;
    /// The ring's angle.
    float z = 0;
};

/// Keeps the scenery behind the ring in step with it.
class SpaceMapCtrl : public Component {
public:
    Ref<Scrollbar> m_MapScrollbar;
    List<Ref<Scrollbar>> layerScrollbars;

    void onUpdate() override;
};
