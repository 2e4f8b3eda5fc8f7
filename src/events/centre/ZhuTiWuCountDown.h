#pragma once

#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"

class Text;

/// Zhutiwu: the countdown label of the activity pages, on the text that it writes. A page sets `type` and `endTime` and
/// shows the object; the component does the rest in every frame.
///
/// - Type 1: the time left as "02天05时09分"; the object hides once `endTime` has passed.
/// - Type 2, the bar's next chance: "恢复时间   05小时09分钟后". When it runs out the object hides and, unless `chance`
///   reads 2, the number that `chance` shows goes up by one; if it then reads 1, the countdown starts again for three
///   hours. Only the shown number changes: the bar's chances themselves come from the server.
class ZhuTiWuCountDown : public Component {
public:
    enum Kind { EndDate = 1, BarChance = 2 };

    int type = EndDate;
    /// On the device's clock.
    DateTime endTime;
    /// The bar panel's chance count, for type 2. Without it a finished type 2 only hides.
    Ref<Text> chance;

    void onStart() override;
    void onUpdate() override;

private:
    void chanceRecovered();

    Ref<Text> timelimitCountTime;
};
