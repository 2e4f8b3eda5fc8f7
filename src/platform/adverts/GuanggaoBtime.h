#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"

/// Shows an advert's five-minute cooldown in the text "Button/Text". The button works all the same.
class GuanggaoBtime : public Component {
public:
    /// 1 for the mission panel's advert, 2 for the advert of type 3.
    int type = 0;

    void onCreate() override;
    void onEnable() override;

private:
    Routine showEverySecond();

    /// The last advert's time of day, as it was stored when this was made.
    std::optional<TimeSpan> datetime_;
};
