/*
 * Turns the scrolling of a strip into the turning of a ring of level nodes. Each frame onUpdate
 * compares the strip's x with the last one and passes the difference to RingMove, which rotates
 * the ring and, after a whole level's travel, moves the focus and lets fillWindow renew the nodes.
 * A second component copies the main scrollbar's value to the scenery layers.
 */
#include "levelmap/MapAnimCtrl.h"

#include "core/DataLoader.h"
#include "engine/scene/Fields.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "home/CameraMovement.h"
#include "levelmap/Map.h"

COMPONENT(MapAnimCtrl) {
    FIELD(Ring);
    FIELD(Ring_back);
    FIELD(map);
    FIELD(map_book);
    FIELD(book_index);
    REQUIRED_FIELD(max_map);
    FIELD(is_stroy);
}

COMPONENT(SpaceMapCtrl) {
    FIELD(m_MapScrollbar);
    FIELD(layerScrollbars);
}

namespace {

// 400 units of strip turn the ring by 4 degrees, so 90 levels make the full 360.
constexpr float scrollPerLevel = 400, degreesPerLevel = 4;
constexpr int windowSize = 15;
/// A turn of the ring holds 90 levels; the places of the second half mirror those of the first.
constexpr int levelsPerTurn = 90, halfTurn = levelsPerTurn / 2, lastPlacedLevel = 2 * levelsPerTurn + 1;

}  // namespace

void MapAnimCtrl::onStart() {
    // Must come before the strip is sized and the window filled, as both rely on the capped value.
    max_map = std::min({max_map, DataLoader::MyData.size(), lastPlacedLevel});
    const float travel = scrollPerLevel * static_cast<float>(max_map - 1);
    object().setSize({object().parent()->size().x + travel, object().size().y});
    x_star = x_Map = x_now = object().localPosition().x;
    z = Ring->localRotation().z;
    fillWindow();
}

void MapAnimCtrl::onUpdate() {
    const float x = object().localPosition().x;
    if (x != x_now) RingMove(x - x_now, x - x_Map);
    // The node moves with the finger, so the pointer never leaves it.
    if (object().parent()->require<ScrollView>()->dragging())
        for (const Ref<Map>& node : MapList) node->onExit();
}

void MapAnimCtrl::RingMove(float x, float x_map) {
    // The cast drops the fraction: from level 1, a strip moved by -850 gives 2 steps. The focus
    // becomes level 3 and x_Map moves by -800, so the remaining 50 count towards the next step.
    const int steps = static_cast<int>(-x_map / scrollPerLevel);
    if (is_stroy && steps != 0) {
        MapIndex = std::max(1, MapIndex + steps);
        x_Map = x_star - scrollPerLevel * static_cast<float>(MapIndex - 1);
        CameraMovement::StarPointMoveIndex = MapIndex;
        fillWindow();
    }
    Ring->setLocalRotation({0, 0, z - x / scrollPerLevel * degreesPerLevel});
    z = Ring->localRotation().z;
    x_now = object().localPosition().x;
    // The nodes hang on the ring, so they are turned back by its angle to stay upright. This runs
    // after fillWindow so that nodes just made are included.
    for (const Ref<Map>& node : MapList) node->object().setLocalRotation({0, 0, -z});
}

void MapAnimCtrl::ResetNum() {
    constexpr float stripOrigin = -720;
    MapIndex = 1;
    z = 0;
    x_star = x_now = x_Map = stripOrigin;
}

void MapAnimCtrl::fillWindow() {
    // Focus 20 gives levels 13 to 27. Near the start the window keeps its size, so focus 3 gives 1
    // to 15; near the end it shrinks, as max_map cuts it off.
    const int first = std::max(1, MapIndex - windowSize / 2), last = std::min(first + windowSize - 1, max_map);
    List<Ref<Map>> window;
    for (const Ref<Map>& node : MapList)
        if (node->map->Level < first || node->map->Level > last) destroyNow(node->object());
    for (int level = first; level <= last; ++level) {
        // MapList still holds the entries destroyed above, so the node itself is tested before its
        // level is read. Surviving nodes are reused.
        const int kept = MapList.indexIf([level](const Ref<Map>& node) { return node && node->map->Level == level; });
        window.add(kept >= 0 ? MapList[kept] : createNode(level));
    }
    MapList = std::move(window);
}

Ref<Map> MapAnimCtrl::createNode(int level) {
    const Ref<Object> node = instantiate(book_index.contains(level - 1) ? map_book : map, Ring);
    node->setLocalPosition(placeOf(level));
    const Ref<Map> marker = node->require<Map>();
    marker->Setmap(level - 1);
    return marker;
}

Vec2 MapAnimCtrl::placeOf(int level) const {
    // Levels 1 and 91 share the top of the ring, and 92 starts the next turn.
    const int place = level <= levelsPerTurn + 1 ? level - 1 : level - levelsPerTurn - 1;
    // Level 47 has place 46 and takes child 44 with x negated. Level 91 has place 90 and so comes
    // back to child 0.
    const bool mirrored = place > halfTurn;
    Vec2 spot(Ring_back->child(mirrored ? levelsPerTurn - place : place)->localPosition());
    if (mirrored) spot.x = -spot.x;
    return Vec2(Ring_back->localPosition()) + spot;
}

void SpaceMapCtrl::onUpdate() {
    for (const Ref<Scrollbar>& layer : layerScrollbars) layer->value = m_MapScrollbar->value;
}
