/*
 * Animates waiting indicators: each waits out a count of seconds or frames, resets it and takes
 * one step.
 */
#include "platform/loading/Indicators.h"

#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "engine/ui/Text.h"

COMPONENT(LoadAnim) {
    FIELD(DianList);
}

COMPONENT(DianLoad) {}

COMPONENT(storeloading) {
    FIELD(zongshu);
}

COMPONENT(UnlockController) {}

namespace {

constexpr float secondsPerDot = 0.3f;

}  // namespace

void LoadAnim::onUpdate() {
    time_ -= frame::deltaTime();
    if (time_ > 0) return;
    time_ = secondsPerDot;
    // Advances before showing, so the first update lights two dots, the next step three, then one.
    index_ = (index_ + 1) % 3;
    for (int i = 0; i < DianList.size(); ++i) DianList[i]->setActive(i <= index_);
}

void DianLoad::onFixedStep() {
    if (dianTime_ > 0) {
        dianTime_ -= frame::deltaTime();
        return;
    }
    std::string& dots = object().require<Text>()->text;
    // The length runs 0, 1, 2, 3 and starts over.
    dots = utf16Length(dots) > 2 ? "" : dots + ".";
    dianTime_ = secondsPerDot;
}

void storeloading::onUpdate() {
    // With zongshu at 8, every eighth update turns the object; at 1 or less, every update does.
    if (++frame_ < zongshu) return;
    frame_ = 0;
    object().rotate({0, 0, 30});
}
