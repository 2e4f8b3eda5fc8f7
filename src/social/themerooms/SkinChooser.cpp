/*
 * Puts a skin on a room by two paths that meet in RoomSkinSwitch::switchRoom. From the carousel,
 * ZhuangBan takes the current offer's skin, lets CheckRoom decide between a tip and a switch,
 * closes the carousel and hands over to UseZhuTiWuSkin after a delay. From the chooser,
 * ChangeRoomSkinTanChu builds a cell for each skin of the room, a tap goes to select, and
 * useSelected switches the room to the skin of selected_. A cell carries its skin's id as its
 * object name, which leads from a tap back to the table row.
 */
#include "social/themerooms/SkinChooser.h"

#include "core/DataLoader.h"
#include "core/buttons/Rebind.h"
#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "core/timers/Func.h"
#include "core/timers/TimeMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "home/HomePopUps.h"
#include "social/themerooms/RoomSkinSwitch.h"
#include "social/themerooms/ThemeRoomCarousel.h"
#include "social/themerooms/ThemeRoomRecords.h"

COMPONENT(SkinChooser) {
    FIELD(GeZi);
    HANDLER(ZhuangBan);
    HANDLER(closeChooser);
    HANDLER(useSelected);
}

namespace {

enum RoomState { notFurnished = 0, canWear = 1, wears = 2 };
constexpr float applyDelay = 0.7f, tipSeconds = 1.5f;
constexpr Vec2 lifted{0, 50};
constexpr const char* tipPath = "Bottom/YiLing/Anniu";
constexpr const char* inUse = "使用中";
constexpr const char* notInUse = "未使用";

bool owns(int skinId) {
    return DataLoader::player.RoomSkinGet.contains(skinId);
}

// Reads back the id that ChangeRoomSkinTanChu wrote into the cell's name; null when the name is no
// number or the table has no such skin.
const RoomSkin* skinOfCell(const Ref<Object>& cell) {
    const auto id = tryParseInt(cell->name);
    return id ? findRoomSkin(*id) : nullptr;
}

// The in-use label sits under "bk/bottom", so it shows only while its cell is lifted.
void lift(const Ref<Object>& cell, bool up) {
    cell->at("bk")->setLocalPosition(up ? lifted : Vec2(0));
    cell->at("bk/bottom")->setActive(up);
}

}  // namespace

// A room without a region in MyRegionData counts as not furnished, since the result is raised only
// inside the loop.
int SkinChooser::CheckRoom(int SkinID) {
    const RoomSkin* skin = findRoomSkin(SkinID);
    const int room = skin ? skin->roonid : 0;
    // The count runs on from one region of the room to the next; the last region decides.
    int owned = 0, result = notFurnished;
    for (const RegionConfig& region : DataLoader::MyRegionData) {
        if (region.roomId != room) continue;
        for (int id : region.furniturename) owned += DataLoader::player.FurnitureGet.contains(id);
        result = notFurnished;
        if (owned >= region.furniturename.size())
            result = RoomSkinSwitch::wornSkin(room) == skin->skinsort ? wears : canWear;
    }
    return result;
}

void SkinChooser::ZhuangBan() {
    ThemeRoomCarousel& carousel = inScene<ThemeRoomCarousel>();
    if (!carousel.takesTaps()) return;
    Func::PlayAnim(carousel.at("Bottom/YiLing"), "Button5-11");
    sounds().Click();
    const auto offer = ThemeRoomData::ZhuTiWuing;
    const RoomSkin* skin = offer ? offer->skin() : nullptr;
    if (!skin) return;
    switch (CheckRoom(skin->id)) {
    case notFurnished:
        return showTip("请解锁房间后再来装扮!");
    case wears:
        return showTip("装扮已完成!");
    default:
        break;
    }
    carousel.CloseZhuTiWu();
    home().iszhuangban = true;
    // The switch runs after this call has returned, so the lambda carries its own copy of the row.
    // Its delay of 0.7 s equals the carousel's closeSeconds.
    const RoomSkin chosen = *skin;
    TimeMgr::Wait(applyDelay, [self = Ref(this), chosen] {
        if (self) self->UseZhuTiWuSkin(chosen);
    });
}

void SkinChooser::showTip(const char* text) {
    // A tap while a tip shows is dropped, so one timer runs at a time and the text cannot change
    // midway: after a second tap at 1 s the tip still ends at 1.5 s.
    if (zhutiwuanniu) return;
    ThemeRoomCarousel& carousel = inScene<ThemeRoomCarousel>();
    carousel.at<Text>(std::string(tipPath) + "/MengxinDuihuan/MengxinDuihuan")->text = text;
    zhutiwuanniu = true;
    carousel.at(tipPath)->setActive(true);
    TimeMgr::Wait(tipSeconds, [self = Ref(this)] {
        if (!self) return;
        self->zhutiwuanniu = false;
        inScene<ThemeRoomCarousel>().at(tipPath)->setActive(false);
    });
}

// Ends what ZhuangBan began: iszhuangban is cleared whether or not switchRoom changed the room.
void SkinChooser::UseZhuTiWuSkin(const RoomSkin& skin) {
    RoomSkinSwitch::switchRoom(skin, RoomSkinSwitch::Form::Apply);
    closeChooser();
    home().iszhuangban = false;
}

void SkinChooser::ChangeRoomSkinTanChu(int room) {
    RoomID = room;
    // The old cells are destroyed next, so the selection must not go on pointing to one of them.
    selected_ = {};
    const Ref<Object> cells = at("kuang");
    destroyChildren(cells);
    // The house shows through while the room's skins are chosen.
    panels::open(Ref(&object()), {.covers = {homeDimmer({.tint = CameraMovement::toumingzi})}, .plays = false});
    // This counts as an opening for the carousel too: a carousel close still under way sees the
    // changed number and leaves TanChuangCunZai as it is.
    ++ThemeRoomCarousel::openings;
    for (const RoomSkin& skin : DataLoader::MyRoomSkinInfo) {
        if (skin.roonid != room) continue;
        const Ref<Object> cell = instantiate(GeZi, cells);
        cell->name = toText(skin.id);
        // A room without pictures of its skins shows its bare walls.
        const Sprite picture = Sprite::find("MainSceneTop", "chengjiu" + toText(skin.id));
        cell->at<Image>("bk/sp")->sprite = picture ? picture : Sprite::find("House", "Room" + toText(room));
        cell->at<Image>("bk/tips")->sprite = Sprite::find("MainScene4", "name");
        // A locked cell can still be tapped and lifted; useSelected is where ownership is checked.
        cell->at("bk/lock")->setActive(!owns(skin.id));
        cell->at<Text>("bk/tips/Text")->text = skin.name;
        const bool worn = RoomSkinSwitch::wornSkin(room) == skin.skinsort;
        cell->at<Text>("bk/bottom/Text")->text = worn ? inUse : notInUse;
        // The worn skin's cell stands lifted from the start while selected_ is still empty, so
        // useSelected does nothing until a cell is tapped.
        lift(cell, worn);
        rebind(cell->at("bk"), [this, cell] { select(cell); });
    }
}

void SkinChooser::select(const Ref<Object>& cell) {
    for (const Ref<Object>& other : at("kuang")->children())
        if (other != cell) lift(other, false);
    lift(cell, true);
    selected_ = cell;
}

void SkinChooser::useSelected() {
    if (!selected_) return;
    const RoomSkin* skin = skinOfCell(selected_);
    if (!skin) return;
    if (!owns(skin->id)) {
        logs::info("未拥有皮肤");
        at("tip")->setActive(true);
        Func::DelayedSetable(tipSeconds, at("tip"), false);
        return;
    }
    selected_->at<Text>("bk/bottom/Text")->text = inUse;
    if (!RoomSkinSwitch::switchRoom(*skin, RoomSkinSwitch::Form::Chooser)) return;
    for (const Ref<Object>& other : at("kuang")->children())
        if (other != selected_) other->at<Text>("bk/bottom/Text")->text = notInUse;
    closeChooser();
}

// The cells stay under "kuang" until the next opening destroys them.
void SkinChooser::closeChooser() {
    panels::hide(Ref(&object()));
    selected_ = {};
}
