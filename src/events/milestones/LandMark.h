#pragma once

#include "engine/scene/Component.h"

/// The milestone track beside the level pop-up at home and the level pages in play: the points of the main line
/// around the player's level, the arrow and fill up to it, the girl on the level last won and the reward markers of
/// the milestones ahead. The player drags its parent sideways; 24 points are built and recycled from end to end.
class LandMark : public Component {
public:
    /// The width of one page of points, and the step by which points are recycled.
    static constexpr float Screen_width = 951.74f, step = 120.347f;
    static constexpr int pointCount = 24;

    Ref<Object> JianTou, PointContent, JiangLiContent, JiangLi, Point;
    /// Where its markers' icons come from: the scene's milestone panel.
    Ref<Object> LCBjiangliPre;
    /// The dragged parent, and the girl beside it.
    Ref<Object> Content, Girl;
    List<Ref<Object>> PointList;

    int maxLock = 0;
    /// Pages of the whole strip.
    int len = 0;
    int local = 0, startPoint = 0, endPoint = 0;
    /// The content's x when the points were last in place.
    float Content_PosX = 0;
    float min = 0, max = 0;

    void onStart() override;
    void onUpdate() override;

    /// The distance between two levels' points: a page holds eight.
    float spacing() const;
    /// The x of level `level`'s point.
    float pointX(int level) const;
    /// Rebuilds the markers of the milestones ahead that lie on a built point.
    void placeMarkers();

private:
    void place();
    void recycle(Ref<Object> point, int label, float x, bool toEnd);
    int labelOf(const Ref<Object>& point) const;

    bool built_ = false;
};
