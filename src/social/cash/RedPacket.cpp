/*
 * Builds the red packet from a template and turns it from its sealed page to its open one. Whether
 * one waits and how many points it shows are kept in the preferences, so the packet carries no
 * amount of its own. Whoever shows it decides through a callback what taking it does.
 */
#include "social/cash/RedPacket.h"

#include <array>

#include "core/sound/SoundController.h"
#include "core/timers/Func.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/DataBaseLoad.h"
#include "social/cash/MoneyText.h"

COMPONENT(RedPacket) {
    HANDLER(Open);
    HANDLER(Take);
    HANDLER(TapBackdrop);
}

namespace {

struct Picture {
    const char* path;
    const char* sprite;
};

constexpr std::array pictures = {
    Picture{"Close", "Untitled-2_0000s_0000_3"},
    Picture{"Close/Button", "Untitled-2_0000s_0001_Group-14567"},
    Picture{"Close/Text2/Image", "Untitled-2_0000s_0002_Group-14531"},
    Picture{"Open", "Untitled-2_0000s_0003_3-2"},
    Picture{"Open/Image", "Untitled-2_0000s_0005_Group-14566"},
    Picture{"Open/Button", "Untitled-2_0000s_0004_Layer-556"},
};

}  // namespace

bool RedPacket::waits() {
    return DataBaseLoad::_xianJinaActivity && prefs::getInt(waitingKey) == 1;
}

// The waiting mark is cleared as soon as the packet is made, not when it is opened, so a packet
// closed unopened does not wait again. The points stay stored, because opening reads them later.
Ref<RedPacket> RedPacket::show(const Ref<Object>& parent) {
    const Ref<Object> packet = instantiate(loadTemplate("EffectPref/LiChengBei/HongBao"), parent);
    for (const Picture& picture : pictures)
        packet->at<Image>(picture.path)->sprite = Sprite::load(std::string("HongBao/") + picture.sprite);
    prefs::setInt(waitingKey, 0);
    return packet->require<RedPacket>();
}

void RedPacket::Open() {
    const int points = prefs::getInt(pointsKey);
    sounds().Click();
    Func::PlayAnim(at("Close/Button"), "Button5-11");
    at("Close")->setActive(false);
    at("Open")->setActive(true);
    at<Text>("Open/Yuan/zuan")->text = "= " + toText(points) + "钻石";
    at<Text>("Open/Yuan")->text = moneyText(points);
}

// With a callback set, hiding or destroying the packet is left to that callback.
void RedPacket::Take() {
    if (onTaken) return onTaken();
    object().setActive(false);
}

void RedPacket::TapBackdrop() {
    if (backdropCloses) Take();
}
