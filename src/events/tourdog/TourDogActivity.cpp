#include "events/tourdog/TourDogActivity.h"

#include <algorithm>

#include "engine/anim/Figure.h"
#include "engine/scene/Fields.h"

COMPONENT(TourDogActivity) {}

// The page puts the dog into its state as soon as it is made, before any start.
void TourDogActivity::onCreate() {
    skeletonAnimation = object().require<Figure>();
}

void TourDogActivity::onFixedStep() {
    if (!go) return;
    a = std::clamp(a - fadePerStep, 0.f, 1.f);
    skeletonAnimation->color.a = a;
    object().setLocalPosition(object().localPosition() + Vec3(stridePerStep, 0, 0));
}

void TourDogActivity::goToTour() {
    skeletonAnimation->play("walk");
    go = true;
}

void TourDogActivity::giveReward() {
    skeletonAnimation->play("teshu1");
}

void TourDogActivity::vXShare() {
    skeletonAnimation->play("teshu2");
}

void TourDogActivity::waitGo() {
    skeletonAnimation->play("huxi");
}

void TourDogActivity::RunChangeHome(int /*roomid*/, int /*apperapos*/) {}
