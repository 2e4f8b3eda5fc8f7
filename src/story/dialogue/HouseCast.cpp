/*
 * Creates the figures of the cast, spreads them over the open rooms and shows or hides them.
 * `NPCCreate` fills the lists of people and pets, `ShowNpc` enters those it shows in `NpcAct`, and
 * `SetNpcPos` moves only figures found there. Hiding sets the scale to 0 and leaves a figure
 * active; `ShowNpc` gives it its size back.
 */
#include "story/dialogue/HouseCast.h"

#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "home/CameraMovement.h"
#include "home/MapScene.h"
#include "story/StoryRows.h"
#include "story/dialogue/NpcTalkingCtrl.h"

COMPONENT(HouseCast) {
    FIELD(NpcTra);
    FIELD(TalkNpc);
    FIELD(RoomPos);
    FIELD(RoomMidPos);
    FIELD(RoomSize);
}

namespace {

constexpr int anchorsInARoom = 3, drawsForAFreeAnchor = 10;
// Bans nothing, as room ids start at 1.
constexpr int noRoom = 0;

struct Place {
    int room, anchor;
    bool operator==(const Place&) const = default;
};

List<int> openRooms() {
    List<int> rooms{story::outsideRoom};
    for (const RoomConfig& room : DataLoader::MyRoomData)
        if (DataLoader::player.CurMission.contains(room.KaisuoTaskID)) rooms.add(room.Id);
    return rooms;
}

bool hasJoined(const JueseInfo& role) {
    // `level` is a task id. Being in `Mission` is enough, so a figure can join before its task is
    // finished.
    return role.level == 0 || story::isFinished(role.level) || DataLoader::player.Mission.contains(role.level);
}

void shrinkAway(const List<Ref<Object>>& characters) {
    for (const Ref<Object>& character : characters)
        if (character->active()) character->setLocalScale(0);
}

}  // namespace

void HouseCast::NPCCreate() {
    CameraMovement& controller = home();
    if (controller.NpcList.empty()) controller.NpcList.add(TalkNpc);
    // Row 0 is the narrator.
    for (int row = 1; row < DataLoader::MyJueseInfo.size(); ++row) {
        const JueseInfo& role = DataLoader::MyJueseInfo[row];
        // Looked up by the name given below, so a repeated call adds only those who have joined
        // since.
        if (!hasJoined(role) || NpcTra->find(role.s_name)) continue;
        const Ref<Object> character = instantiate(loadTemplate("EffectPref/Map/NPC/Scene/" + role.s_name), NpcTra);
        character->name = role.s_name;
        character->setActive(false);
        (role.type == JueseInfo::person ? controller.NpcList : controller.PetList).add(character);
        scatter({character}, noRoom);
    }
    MapScene::_map->Initialization();
}

void HouseCast::ShowNpc() {
    const auto show = [this](const Ref<Object>& character, float scale) {
        character->setActive(true);
        character->setLocalScale({scale, scale, 1});
        if (!NpcAct.contains(character)) NpcAct.add(character);
    };
    for (const Ref<Object>& person : home().NpcList)
        if (person != TalkNpc) show(person, personScale);
    for (const Ref<Object>& pet : home().PetList)
        if (pet->name == petCode) show(pet, petScale);
}

void HouseCast::hidePeople() {
    shrinkAway(home().NpcList);
}

void HouseCast::hideEveryone() {
    hidePeople();
    shrinkAway(home().PetList);
}

void HouseCast::SetNpcPos() {
    scatter(NpcAct, noRoom);
}

void HouseCast::SetNpcPos(int BanRoomID) {
    List<Ref<Object>> offStage = NpcAct;
    // Active figures keep their places, even when shrunk to 0.
    offStage.removeIf([](const Ref<Object>& character) { return character->active(); });
    scatter(offStage, BanRoomID);
}

void HouseCast::resumeIdling() {
    int stage = noRoom;
    // The others are kept out of the room of the last active figure; with none active, no room is
    // banned.
    for (const Ref<Object>& character : NpcAct)
        if (character->active()) stage = character->require<NpcTalkingCtrl>()->roomId;
    SetNpcPos(stage);
    ShowNpc();
}

void HouseCast::scatter(const List<Ref<Object>>& characters, int bannedRoom) {
    List<int> rooms = openRooms();
    // Until the first room is open, figures may share an anchor.
    const bool avoidSharing = rooms.contains(DataLoader::MyRoomData.first().Id);
    // A sole open room stays even if banned, or the draw below would have nothing to pick from.
    if (rooms.size() > 1) rooms.remove(bannedRoom);

    List<Place> taken;
    for (const Ref<Object>& character : characters) {
        Place place{};
        // If all ten draws hit taken places, the last one is used all the same, so sharing stays
        // possible.
        for (int draw = 0; draw < drawsForAFreeAnchor; ++draw) {
            place = {rooms[rng::range(0, rooms.size())], rng::range(0, anchorsInARoom)};
            if (!avoidSharing || !taken.contains(place)) break;
        }
        taken.add(place);
        character->require<NpcTalkingCtrl>()->standAt(0, place.room);
        character->setLocalPosition(RoomPos->at(toText(place.room))->child(place.anchor)->localPosition());
    }
}

std::string HouseCast::codeOf(std::string_view displayName) {
    const List<JueseInfo>& roles = DataLoader::MyJueseInfo;
    const int row = roles.indexIf([&](const JueseInfo& role) { return role.name == displayName; });
    // The narrator in row 0 and an unknown name both give an empty code, which `characterNamed`
    // turns into an empty reference.
    return row > 0 ? roles[row].s_name : "";
}

Ref<Object> HouseCast::characterNamed(std::string_view displayName) const {
    const std::string code = codeOf(displayName);
    return code.empty() ? Ref<Object>() : NpcTra->find(code);
}
