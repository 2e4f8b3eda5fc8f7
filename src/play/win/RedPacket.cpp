/*
 * Swaps the sealed page for the opened one, filled from the stored points, and on taking hides the
 * packet before telling its listeners.
 */
#include "play/win/RedPacket.h"

#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"

COMPONENT(RedPacket) {
    HANDLER(Open);
    HANDLER(Take);
}

void RedPacket::Open() {
    // A double, so that the division keeps its fraction: 12500 points read 1.25.
    constexpr double pointsPerYuan = 10000;
    const int points = prefs::getInt(pointsKey);
    at("Close")->setActive(false);
    at("Open")->setActive(true);
    at<Text>("Open/Yuan")->text = fmt::format("{:.2f}", points / pointsPerYuan);
    at<Text>("Open/Yuan/zuan")->text = "= " + toText(points) + "钻石";
}

void RedPacket::Take() {
    object().setActive(false);
    onTaken.invoke();
}
