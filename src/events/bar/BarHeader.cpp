/*
 * Fills in the bar's part of the level pop-up, hides the jigsaw's part if there is one, and runs
 * the countdown while a chance is missing.
 */
#include "events/bar/BarHeader.h"

#include <fmt/format.h>

#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/centre/ZhuTiWuCountDown.h"
#include "events/records/ActivityRecords.h"
#include "platform/DataBaseLoad.h"

COMPONENT(BarHeader) {
    FIELD(JiubaHD);
    OPTIONAL_FIELD(PintuHD);
    FIELD(level);
    FIELD(chance);
    FIELD(time);
    FIELD(jiu);
    FIELD(jiu5);
}

void BarHeader::show(int glass, int chances, DateTime nextChance) {
    JiubaHD->setActive(true);
    if (PintuHD) PintuHD->setActive(false);
    level->text = fmt::format("第{}杯", glass);
    chance->text = toText(chances);
    // Switched off while its type and end time change, so it is not active with old values.
    time->object().setActive(false);
    if (chances != fullChances) {
        time->type = ZhuTiWuCountDown::BarChance;
        time->endTime = nextChance;
        time->object().setActive(true);
    }
    // A level past the last drink shows the last one, and one below 0 the first. `jiu5` must not
    // be empty, as the upper bound would then be -1, below the lower.
    jiu->sprite = jiu5[std::clamp(DataBaseLoad::_barinfo.Level, 0, jiu5.size() - 1)];
}

void BarHeader::hide() {
    JiubaHD->setActive(false);
}
