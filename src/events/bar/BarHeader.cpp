#include "events/bar/BarHeader.h"

#include <fmt/format.h>

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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
    chance->text = std::to_string(chances);
    nextChance_ = nextChance;
    time->object().setActive(chances != fullChances);
    jiu->sprite = jiu5[std::clamp(DataBaseLoad::_barinfo.Level, 0, jiu5.size() - 1)];
    onUpdate();
}

void BarHeader::hide() {
    JiubaHD->setActive(false);
}

void BarHeader::onUpdate() {
    if (!time->object().activeInTree()) return;
    const double seconds = (nextChance_ - wallclock::now()).totalSeconds();
    if (seconds <= 0) return time->object().setActive(false);
    const auto whole = static_cast<long>(seconds);
    time->text = fmt::format("{:02}:{:02}:{:02}后恢复1次", whole / 3600, whole / 60 % 60, whole % 60);
}
