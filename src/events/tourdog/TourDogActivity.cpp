#include "events/tourdog/TourDogActivity.h"

#include <algorithm>

#include "engine/anim/Figure.h"
#include "engine/scene/Fields.h"

COMPONENT(TourDogActivity) {}

// The page puts the dog into its state as soon as it is made, before any start.
void TourDogActivity::onCreate() {
    skeletonAnimation = object().require<Figure>();
}

// A page built behind the closed centre is made inactive, and its dog is not created until the centre opens.
Figure& TourDogActivity::figure() {
    if (!skeletonAnimation) skeletonAnimation = object().require<Figure>();
    return *skeletonAnimation;
}

void TourDogActivity::onFixedStep() {
    if (!go) return;
    a = std::clamp(a - fadePerStep, 0.f, 1.f);
    figure().color.a = a;
    object().setLocalPosition(object().localPosition() + Vec3(stridePerStep, 0, 0));
}

void TourDogActivity::goToTour() {
    figure().play("walk");
    go = true;
}

void TourDogActivity::giveReward() {
    figure().play("teshu1");
}

void TourDogActivity::vXShare() {
    figure().play("teshu2");
}

void TourDogActivity::waitGo() {
    figure().play("huxi");
}
