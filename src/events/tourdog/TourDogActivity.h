#pragma once

#include "engine/scene/Component.h"

class Figure;

/// The dog of the tour-dog page: it breathes, begs, shows off its reward, or walks off to the right and fades out.
class TourDogActivity : public Component {
public:
    static constexpr float fadePerStep = 0.024f;
    static constexpr float stridePerStep = 8;

    Ref<Figure> skeletonAnimation;
    /// Walking off.
    bool go = false;
    /// The dog's opacity.
    float a = 1;

    void onCreate() override;
    void onFixedStep() override;

    void goToTour();
    void giveReward();
    void vXShare();
    void waitGo();

private:
    Figure& figure();
};
