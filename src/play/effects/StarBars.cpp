/*
 * Turns a stack of waiting increments into the filling of three bars, each needing more than the
 * one before. Once the last is full, updates stop taking from the stack.
 */
#include "play/effects/StarBars.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "play/effects/OneShot.h"

COMPONENT(StarBars) {}

namespace {

constexpr int barCount = 3;
constexpr int incrementsToFill[barCount] = {20, 50, 100};

}  // namespace

Ref<Object> StarBars::fillingBar() const {
    return object().child(std::min(fullBars_, barCount - 1));
}

void StarBars::onUpdate() {
    if (EnergyStack == 0 || fullBars_ == barCount) return;
    --EnergyStack;
    const Ref<Object> bar = fillingBar();
    const int needed = incrementsToFill[fullBars_];
    // The cast avoids integer division: the first increment of bar one shows 1 / 20 = 0.05.
    bar->at<Image>("Fill")->fillAmount = static_cast<float>(++increments_) / needed;
    if (increments_ < needed) return;

    increments_ = 0;
    ++fullBars_;
    for (const Ref<Object>& image : bar->children()) image->setActive(image->name == "Star");
    OneShot{"Fx_13", 0.5f, -1}.under(bar->at("Star"));
}
