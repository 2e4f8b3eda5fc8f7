/*
 * Looks up theme-room offers, levels and skins, and keeps the jigsaw pop-up's records in step with
 * the current offer. The offers live in shared statics that replies and page builds fill, while
 * skins and jigsaw rows come from the game tables. Until a page build has set `ZhuTiWuing`,
 * mirroring does nothing and a level counts as its own place.
 */
#include "social/themerooms/ThemeRoomRecords.h"

#include "core/tables/GameTables.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"

bool ActivityZhuTiWuInfo::hasFinished(std::string_view level) const {
    const auto wanted = tryParseInt(level);
    // Without the test of `wanted`, an unreadable level would equal any unreadable entry of the
    // list, since two empty optionals compare equal.
    return wanted && FinishLevel.indexIf([&](const std::string& won) { return tryParseInt(won) == wanted; }) >= 0;
}

const RoomSkin* ActivityZhuTiWuInfo::skin() const {
    const auto id = tryParseInt(SkinID);
    return id ? findRoomSkin(*id) : nullptr;
}

void ThemeRoomData::setChance(int chance) {
    for (const auto& offer : _wuinfo) offer->Chance = chance;
    // The current offer is held separately and may no longer be in `_wuinfo`, which a new dispatch
    // clears.
    if (ZhuTiWuing) ZhuTiWuing->Chance = chance;
    _Pintu.chance = chance;
}

std::shared_ptr<ActivityZhuTiWuInfo> ThemeRoomData::offerOfSkin(std::string_view skinId) {
    for (const auto& offer : _wuinfo)
        if (offer->SkinID == skinId) return offer;
    return nullptr;
}

int ThemeRoomData::placeOf(int level) {
    // With levels 12, 7 and 30, level 7 has index 1 and gives 2; level 5 is not among them and
    // gives 5.
    const int place = ZhuTiWuing ? ZhuTiWuing->Level.indexOf(toText(level)) : -1;
    return place >= 0 ? place + 1 : level;
}

void ThemeRoomData::mirrorCurrentOffer() {
    if (!ZhuTiWuing) return;
    const ActivityZhuTiWuInfo& offer = *ZhuTiWuing;
    ActivityPintuInfo& picture = _Pintu;
    picture.furnitureID = tryParseInt(offer.SkinID).value_or(0);
    picture.chance = offer.Chance;
    picture.Endtime = offer.Endtime;
    picture.Open = true;
    picture.getreward = offer.GetSkin;
    // The loop below only appends, so a repeated mirror would double the pieces without this.
    // `shared` is left alone, as the offer knows nothing of it.
    picture.finishlevel.clear();
    picture.levelreward.clear();
    // Piece b stands for the offer's b-th level.
    for (int b = 1; b <= offer.Level.size(); ++b) {
        const std::string& level = offer.Level[b - 1];
        if (offer.hasFinished(level)) picture.finishlevel.add(b);
        if (offer.GetReward.contains(level)) picture.levelreward.add(b);
    }
    _Pintureward = PintuReward{offer.Reward};
}

std::shared_ptr<Plat> jigsawLevel(int level) {
    if (!GameTables::MyPintuMap.hasIndex(level - 1)) return nullptr;
    const Plat& row = *GameTables::MyPintuMap[level - 1];
    auto record = std::make_shared<Plat>();
    record->Level = level;
    record->Name = toText(level);
    record->Is_Prop = row.Is_Prop;
    record->TargetInfo = row.TargetInfo;
    record->RuleList = row.RuleList;
    record->SceneList = row.SceneList;
    record->Scene = Plat::jigsawSet;
    return record;
}

const RoomSkin* findRoomSkin(int id) {
    const List<RoomSkin>& skins = GameTables::MyRoomSkinInfo;
    const int row = skins.indexIf([id](const RoomSkin& skin) { return skin.id == id; });
    return row >= 0 ? &skins[row] : nullptr;
}

namespace {

const statics::Reset resetThemeRoomData(statics::Order::Features,
                                        statics::restore(ThemeRoomData::_wuinfo, ThemeRoomData::ZhuTiWuing,
                                                         ThemeRoomData::_Pintu, ThemeRoomData::_Pintureward));

}  // namespace
