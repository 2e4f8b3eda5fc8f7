#pragma once

#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"

class Text;

/// The countdown of a growing harvest on its card, "26:03:04 后领取". When it ends while the achievements panel shows,
/// the panel is rebuilt, and the card turns ripe.
class ShouCiaTimeCout : public Component {
public:
    Ref<Text> timelimitCountTime;
    DateTime endTime;
    bool isCanTimeCout = false;

    void start(DateTime end);
    void onUpdate() override;

    /// Hours, with 24 for each whole day, then minutes and seconds, each of at least two digits.
    static std::string textOf(TimeSpan left);
};
