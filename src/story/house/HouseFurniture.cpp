/*
 * Builds the pieces for the skin each room has chosen and keeps their look in step with what the
 * player owns. CreateFurniture finds the shown skins, build() puts each piece together from its
 * part rows, and ChangeFurnitureZujianSkin gives it the finished or the placeholder look. Other
 * code reaches a piece by id through piece(), which searches FurnitureList. The list is replaced
 * at every rebuild, so references should not be kept across one.
 */
#include "story/house/HouseFurniture.h"

#include "core/sound/SoundController.h"
#include "engine/anim/Tween.h"
#include "engine/base/Text.h"
#include "engine/input/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "home/CameraMovement.h"
#include "story/StoryRows.h"
#include "story/house/FurnitureCtrl.h"

COMPONENT(HouseFurniture) {
    FIELD(FurnitureParent);
    FIELD(ExteriorwallParent);
    FIELD(OldFurniture);
    FIELD(Furniturepre);
    FIELD(FurnitureZujianpre);
    FIELD(furnColor);
}

namespace {

constexpr int indoors = 1;

const FurnitureZujian& rowOf(const Ref<Object>& part) {
    return part->require<FurnitureZujianCtrl>()->row;
}

// showSkinEffect gives the object this name and resetSkin finds it again by the same name, so both
// must build it here.
std::string skinEffectName(int skinId) {
    return "FurnituresBuff_" + toText(skinId);
}

Ref<Object> skinEffects() {
    return home().Scrollview->at("RoomEffect");
}

// Also undoes what a placeholder or an effect has left: the tint, a disabled image and old effect
// objects. Clearing the latter keeps effects from piling up when a look is applied twice.
void showFinished(const Ref<Object>& part) {
    const Ref<Image> image = part->require<Image>();
    image->sprite = Sprite::load("Furniture/" + part->name + "1");
    image->color = {};
    image->setEnabled(true);
    destroyChildren(part->at("Effect"));
}

void addEffect(const Ref<Object>& part) {
    const FurnitureZujian& row = rowOf(part);
    if (row.EffectName.empty()) return;
    const Ref<Object> effect =
        story::spawn("EffectPref/Scene/" + row.EffectName, part->at("Effect"), {row.Effectposx, row.Effectposy}, 1);
    effect->name = row.EffectName;
    effect->setLocalScale({row.Effectscalex, row.Effectscaley, 1});
    // An effect with is_cover 1 takes the place of the part's picture. This must come after
    // showFinished, which enables the image again.
    part->require<Image>()->setEnabled(row.is_cover != 1);
}

// The granted piece must already be in FurnitureGet, or it would itself count as missing. For a
// region of pieces 4, 5 and 6 with 4 and 5 owned, adding 6 gives true. Only the first region that
// lists the piece is looked at.
bool completesRegion(int furnitureId) {
    const auto isMissing = [](int id) { return !DataLoader::player.FurnitureGet.contains(id); };
    for (const RegionConfig& region : DataLoader::MyRegionData)
        if (region.furniturename.contains(furnitureId)) return region.furniturename.indexIf(isMissing) < 0;
    return false;
}

}  // namespace

bool HouseFurniture::isWallpaper(std::string_view name) {
    return contains(name, "Bizhi");
}

void HouseFurniture::CreateFurniture() {
    // The list is emptied before the old pieces are destroyed, so it never holds a piece that is
    // gone.
    for (const Ref<Object>& old : std::exchange(FurnitureList, {})) destroyNow(old);

    List<int> shownSkins;
    const List<int>& chosen = DataLoader::MySceneData.first().RoomList;
    for (int i = 0; i < chosen.size(); ++i) {
        // The key joins the room, counted from 1, and its chosen sort: sort 2 in the third room
        // looks for "3-2".
        const std::string key = fmt::format("{}-{}", i + 1, chosen[i]);
        const int row = DataLoader::MyRoomSkinInfo.indexIf([&](const RoomSkin& skin) { return skin.num == key; });
        // A room whose key matches no skin gets no furniture.
        if (row < 0) continue;
        shownSkins.add(DataLoader::MyRoomSkinInfo[row].id);
        if (chosen[i] > RoomSkin::baseSort) showSkinEffect(shownSkins.last());
    }
    for (const Furniture& row : DataLoader::MyFurnitureData)
        if (shownSkins.contains(row.roomid)) build(row);
}

void HouseFurniture::showSkinEffect(int skinId) {
    const std::string name = skinEffectName(skinId);
    // A rebuild does not clear the effect layer, so an effect that is already there is kept
    // instead of doubled.
    if (skinEffects()->find(name)) return;
    if (const Ref<Object> effect = loadTemplate("EffectPref/ZhuTiWuEffect/" + name))
        instantiate(effect, skinEffects())->name = name;
}

void HouseFurniture::build(const Furniture& row) {
    const Ref<Object> piece =
        instantiate(Furniturepre, row.PositionType == indoors ? FurnitureParent : ExteriorwallParent);
    piece->name = row.Name;
    piece->setLocalPosition(Vec2(row.posx, row.posy));
    piece->require<FurnitureCtrl>()->FurnitureId = row.Id;
    for (const FurnitureZujian& partRow : DataLoader::MyFurnitureZujian) {
        if (partRow.FurnitureId != row.Id) continue;
        const Ref<Object> part = instantiate(FurnitureZujianpre, piece);
        part->name = partRow.Name;
        part->setSize({partRow.scalex, partRow.scaley});
        part->setLocalPosition(Vec2(partRow.posx, partRow.posy));
        part->require<BoxCollider>()->setEnabled(partRow.is_click == 1);
        const auto control = part->require<FurnitureZujianCtrl>();
        control->row = partRow;
        // A furniture row's roomid names a skin. The part keeps both that id and the real room,
        // since RoomBtnObj works with either.
        control->skinid = row.roomid;
        control->roomid = story::skin(row.roomid).roonid;
    }
    const bool isThemed = story::skin(row.roomid).skinsort > RoomSkin::baseSort;
    // The bool becomes 1 or 0, the two looks the method knows. A piece of a themed skin looks
    // finished whether or not the player owns it.
    ChangeFurnitureZujianSkin(isThemed || DataLoader::player.FurnitureGet.contains(row.Id), piece);
    FurnitureList.add(piece);
}

void HouseFurniture::ChangeFurnitureZujianSkin(int skinid, const Ref<Object>& piece) {
    for (const Ref<Object>& part : piece->children()) {
        // Wallpaper gets its finished picture in either case, but its effect only with look 1.
        if (skinid == 1 || isWallpaper(part->name)) {
            showFinished(part);
            if (skinid == 1) addEffect(part);
        } else {
            part->require<Image>()->sprite = Sprite::load("Furniture/" + rowOf(part).tihuanqianjiaju);
            part->require<Image>()->color = furnColor;
        }
    }
}

void HouseFurniture::grant(int furnitureId) {
    // The look is renewed even if the piece is already owned. When its skin is not shown there is
    // nothing to change, and only the ownership is recorded.
    if (const Ref<Object> shown = piece(furnitureId)) {
        ChangeFurnitureZujianSkin(1, shown);
        // A cleaning may have switched the parts off.
        for (const Ref<Object>& part : shown->children()) part->setActive(true);
    }
    if (!DataLoader::player.FurnitureGet.contains(furnitureId)) {
        DataLoader::player.FurnitureGet.add(furnitureId);
        // Asked only for a newly added piece, so granting one twice does not repeat the burst.
        if (completesRegion(furnitureId)) celebrate();
    }
    story::save();
}

void HouseFurniture::celebrate() {
    destroy(story::spawn("EffectPref/Furniture/Furniture_Unlock_white", home().Top->parent(), Vec2(0), 1), 3);
    sounds().Perform();
}

void HouseFurniture::resetSkin(int room) {
    // The new choice must be stored before CreateFurniture, which reads RoomList to decide what to
    // build.
    DataLoader::MySceneData.first().RoomList[room - 1] = RoomSkin::baseSort;
    SceneConfigurationUtils::SceneConfigurationSave(DataLoader::MySceneData);
    story::saveEverywhere();
    // The overwritten entry no longer tells which skin was shown, so the effect of each of the
    // room's skins is looked for.
    for (const RoomSkin& skin : DataLoader::MyRoomSkinInfo)
        if (skin.roonid == room) destroy(skinEffects()->find(skinEffectName(skin.id)));
    CreateFurniture();
}

void HouseFurniture::BlackGroundAndLock() {
    for (const RoomConfig& room : DataLoader::MyRoomData) {
        // The terrace and the garden have neither dust nor lock.
        const Ref<Object> dust = OldFurniture->find(toText(room.Id));
        if (!dust) continue;
        // Unlocking removes only the veil, with the padlock under it; a finished cleaning hides
        // the room's whole dust object. Nothing is put back here.
        if (story::isFinished(room.KaisuoTaskID)) dust->at("biack")->setActive(false);
        if (story::isFinished(room.DasaoTaskID)) dust->setActive(false);
    }
}

Ref<Object> HouseFurniture::piece(int furnitureId) const {
    for (const Ref<Object>& piece : FurnitureList)
        if (piece->require<FurnitureCtrl>()->FurnitureId == furnitureId) return piece;
    return {};
}

Ref<Object> HouseFurniture::displayCopy(const Ref<Object>& original, const Ref<Object>& parent) const {
    // The copy is not added to FurnitureList, so piece() and the collider switches never touch it.
    const Ref<Object> copy = instantiate(original, parent);
    for (const Ref<Object>& part : copy->children()) {
        part->setActive(true);
        part->require<Collider>()->setEnabled(false);
        // Copying brings along the original's tint, effects and a covered image; this leaves the
        // plain finished picture.
        showFinished(part);
    }
    return copy;
}

Rect HouseFurniture::boundsOf(const Ref<Object>& piece) {
    Rect bounds{Vec2(100), Vec2(0)};
    for (const Ref<Object>& part : piece->children()) {
        // A part's rect is relative to the part, so its local position is added to bring it into
        // the piece's space.
        bounds.min = glm::min(bounds.min, Vec2(part->localPosition()) + part->rect().min);
        bounds.max = glm::max(bounds.max, Vec2(part->localPosition()) + part->rect().max);
    }
    return bounds;
}

float HouseFurniture::fitIntoFrame(const Ref<Object>& copy, float y) {
    const Vec2 frame(932, 675);
    // This floor lamp is shown without its pool of light.
    if (copy->name == "1_2Lishideng(Clone)") {
        for (const Ref<Object>& part : copy->children()) part->setActive(part->siblingIndex() == 0);
        copy->child(0)->setLocalScale(1.5f);
    }
    const Rect bounds = boundsOf(copy);
    const Vec2 share = bounds.size() / frame;
    // The larger share decides, leaving a tenth of the frame free. A box of 1864 by 675 has shares
    // 2 and 1 and is scaled by 0.45. The floor of 0.5 limits enlargement to 1.8, so small pieces
    // do not fill the frame.
    const float scale = 0.9f / std::max({share.x, share.y, 0.5f});
    copy->setLocalScale(scale);
    copy->setLocalPosition(Vec2(0, y));
    // The box's middle is scaled along with the copy: with y -282, a middle at 100 and scale 1.8,
    // the result is -102.
    return y + bounds.center().y * scale;
}

void HouseFurniture::popIn(const Ref<Object>& piece) {
    if (!piece) return;
    // The parts are switched on and the scale set to 0 in the same call, so the piece is not seen
    // at full size before it grows. OutBack overshoots 1 a little before it settles.
    for (const Ref<Object>& part : piece->children()) part->setActive(true);
    piece->setLocalScale(0);
    tween::scaleTo(piece, Vec3(1), 0.5f, {.ease = Ease::OutBack});
}

void HouseFurniture::CloseFurnitureCollider() {
    for (const Ref<Object>& piece : FurnitureList)
        for (const Ref<Object>& part : piece->children()) part->require<Collider>()->setEnabled(false);
}

void HouseFurniture::ShowFurnitureCollider() {
    for (const Ref<Object>& piece : FurnitureList)
        for (const Ref<Object>& part : piece->children())
            part->require<Collider>()->setEnabled(rowOf(part).is_click == 1);
}
