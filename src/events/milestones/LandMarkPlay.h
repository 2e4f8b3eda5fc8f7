#pragma once

#include "engine/scene/Component.h"

class AfterWinTrack;

/// Builds and plays the after-win track on its first frame: a page of `limits` levels around the level just won,
/// shifted so that the arrow starts between a quarter and three quarters of the way along.
class LandMarkPlay : public Component {
public:
    static constexpr int limits = 8, count = 2;

    Ref<Object> JiangLi, JiangLiContent, JianTou, PointContent, Point;
    List<Ref<Object>> PointObjList;
    int maxLock = 0;
    float Screen_width = 1080;
    int local = 0;
    /// The first and last level of the page.
    int min = 0, max = 0;
    float Girl_PosX1 = 0, Girl_PosX2 = 0;

    /// The page of levels around `local` for a table of `maxLock` levels.
    static std::pair<int, int> pageAround(int local, int maxLock);

    void onStart() override;

private:
    float pointX(int level) const;
    void placeMarkers(AfterWinTrack& track);
    void animate(AfterWinTrack& track);
};
