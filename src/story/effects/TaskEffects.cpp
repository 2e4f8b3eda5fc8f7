/*
 * Plays one task's effect from the zoom to its room up to the flag that lets the task go on.
 * AfterMapFankui starts StartMissionEffect, which waits for the zoom, puts the base skin back,
 * finds the effect by name in a table of member functions and awaits it; endEffect then returns
 * control. The effects share the SceneWhile veil, behind which dust and furniture are switched. A
 * cleaning hides the parts of the room's pieces and adds to Mtime, and FinishDasaoEffect brings
 * them back later.
 */
#include "story/effects/TaskEffects.h"

#include "core/sound/SoundController.h"
#include "core/tables/Table.h"
#include "core/timers/Func.h"
#include "engine/anim/Tween.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "home/CameraMovement.h"
#include "story/GestureScrollRect.h"
#include "story/StoryRows.h"
#include "story/dialogue/HouseCast.h"
#include "story/effects/WhiteFlash.h"
#include "story/house/HouseFurniture.h"
#include "story/tasks/TaskFlow.h"

COMPONENT(TaskEffects) {
    FIELD(SceneWhile);
    FIELD(PointPos);
    HANDLER(FinishDasaoEffect);
}

// All effects share one signature so that they fit in one table; that is why the repair effect
// takes a room it does not use.
struct TaskEffects::Effect {
    std::string_view name;
    Routine (TaskEffects::*play)(int room);
};

namespace {

constexpr float secondsPerPiece = 0.25f;
/// The `PositionType` of furniture on the outer wall.
constexpr int outdoors = 2;

// endEffect undoes the two setEnabled calls but leaves Top hidden.
void suspendHome() {
    home().setEnabled(false);
    home().Top->setActive(false);
    home()._gestureScrollRect->setEnabled(false);
}

/// The rest of the task's sequence brings back the HUD and the characters.
void endEffect() {
    home().setEnabled(true);
    home()._gestureScrollRect->setEnabled(true);
    home().is_RoomEffect = false;
    home().tasks().TaskTeXiaoEnd = true;
}

// The animation becomes a sibling of Top, not a child, so it stays visible while suspendHome keeps
// Top hidden.
void playOverScreen(const std::string& name, float scale, float seconds, float y = 0) {
    destroy(story::spawn("EffectPref/Map/Skel/" + name, home().Top->parent(), {0, y}, scale), seconds);
}

// The position is in the space of the parent of the furniture layer, the same space in which the
// van and the broom are moved.
Ref<Object> spawnInHouse(const std::string& name, Vec2 position, float scale) {
    return story::spawn("EffectPref/" + name, home().furniture().FurnitureParent->parent(), position, scale);
}

Ref<Object> dustOf(int room) {
    return home().furniture().OldFurniture->at(toText(room));
}

List<int> furnitureOf(int room) {
    List<int> ids;
    for (const RegionConfig& region : DataLoader::MyRegionData)
        if (region.roomId == room) ids = region.furniturename;
    // The list is assigned, not extended: if several regions name the room, the last in table
    // order counts. A room without a region gives an empty list.
    return ids;
}

}  // namespace

const TaskEffects::Effect* TaskEffects::findEffect(std::string_view name) {
    static const Effect effects[] = {{"开锁", &TaskEffects::ShowUnlockEffect},
                                     {"打扫", &TaskEffects::ShowRoomEffect},
                                     {"购买", &TaskEffects::ShowGouwuEffect},
                                     {"修整", &TaskEffects::ShowXiuzhengEffect}};
    for (const Effect& effect : effects)
        if (effect.name == name) return &effect;
    return nullptr;
}

bool TaskEffects::isEffect(std::string_view name) {
    // "null" is a valid entry in the column but has no row in the effect table, so it needs its
    // own test.
    return name == "null" || findEffect(name);
}

List<Vec2> TaskEffects::cleaningPath(int room) {
    const std::string name = "RoomEffect" + toText(room);
    // Columns 0 and 1 of each row are x and y. Room 3, for instance, reads the table
    // "RoomEffect3".
    const List<Vec2> path =
        tables::records(name, [](const TableRow& row) { return Vec2(row.integer(0), row.integer(1)); });
    if (path.empty()) fail("{} has no point", name);
    return path;
}

void TaskEffects::AfterMapFankui(int level) {
    const TaskAnalysis& task = story::task(level);
    home().is_RoomEffect = true;
    home().Top->setActive(false);
    // The value that showRoom returns becomes the delay before the effect, so the zoom must be
    // started before the routine.
    start(StartMissionEffect(task.effect, task.RoomId, home()._gestureScrollRect->showRoom(task.RoomId)));
}

// The name is taken by value because the routine lives on after AfterMapFankui has returned.
Routine TaskEffects::StartMissionEffect(std::string fankui, int room, float delay) {
    co_await waitSeconds(delay);
    co_await RenwuChangeRoomSkin(room);
    if (const Effect* effect = findEffect(fankui)) {
        Routine show = (this->*effect->play)(room);
        co_await show;
    } else {
        logs::error("task {} has the unknown effect \"{}\"", home().tasks().task.Id, fankui);
    }
    // An unknown name ends here too, so the task's sequence still gets its flag and the home
    // controller is enabled.
    endEffect();
}

Routine TaskEffects::RenwuChangeRoomSkin(int RoomID) {
    // Rooms count from 1 and the list from 0, so room 3 is entry 2. A room already in its base
    // skin returns at once, with no flash and no wait.
    if (DataLoader::MySceneData.first().RoomList[RoomID - 1] == RoomSkin::baseSort) co_return;
    SceneWhile->show();
    // This builds every piece of the house anew, so a reference to a piece taken before this call
    // is stale afterwards.
    home().furniture().resetSkin(RoomID);
    co_await waitSeconds(2);
    SceneWhile->hide();
}

Routine TaskEffects::ShowUnlockEffect(int room) {
    constexpr int levelWithLowLock = 33;
    // The padlock goes at once, as the unlocking animation takes its place; the dark veil around
    // it stays until the flash covers the screen.
    dustOf(room)->at("biack/lock")->setActive(false);
    home().cast().hidePeople();
    suspendHome();
    playOverScreen("Kaisuo", 100, 2, DataLoader::player.Unlocklevel == levelWithLowLock ? -238 : 0);
    co_await waitSeconds(2);
    SceneWhile->show();
    // One second is longer than the 0.35 s fade of the flash, so the veil is removed and the
    // characters return while the screen is covered.
    co_await waitSeconds(1);
    dustOf(room)->at("biack")->setActive(false);
    home().cast().ShowNpc();
    SceneWhile->hide();
}

/// Cleaning: a feather duster (jimaotan) visits each point, and raises smoke (yanwu) there.
Routine TaskEffects::ShowRoomEffect(int room) {
    constexpr float strokeSeconds = 0.5f, glideSeconds = 0.2f, smokeDelay = 0.1f, flashSeconds = 2.2f;
    home().cast().hideEveryone();
    suspendHome();
    List<Vec2> path;
    // A missing or malformed table costs only the strokes: the path stays empty, the loop is
    // skipped, and the furniture and dust are still handled below.
    logs::guarded(fmt::format("the cleaning of room {}", room), [&] { path = cleaningPath(room); });

    // Stroke i falls at 0.5 * i seconds. With four points the strokes come at 0, 0.5, 1 and 1.5 s,
    // and the broom goes at 2 s.
    const float seconds = strokeSeconds * path.size();
    const Ref<Object> broom = spawnInHouse("Map/Skel/Jimaotan", path.empty() ? Vec2(0) : path.first(), 100);
    destroy(broom, seconds);
    for (int i = 0; i < path.size(); ++i) {
        // The broom glides over between strokes, so that it stands on each point at the stroke's moment.
        if (i > 0) {
            co_await waitSeconds(strokeSeconds - glideSeconds);
            tween::moveTo(broom, Vec3(path[i], 0), glideSeconds, {.ease = Ease::OutQuad, .local = true});
            co_await waitSeconds(glideSeconds);
        }
        sounds().Dasao();
        const Ref<Object> smoke = spawnInHouse("Map/Skel/Yanwu", path[i], 100);
        smoke->setActive(false);
        broom->setSiblingIndex(-1);
        // The smoke is created hidden and shown 0.1 s later, so that it rises just after the
        // stroke.
        Func::DelayedSetable(smokeDelay, smoke, true);
        // Later clouds live for less time, so that all of them vanish together with the broom: of
        // four, the first lasts 2 s and the last 0.5 s.
        destroy(smoke, seconds - strokeSeconds * i);
    }
    SceneWhile->show();
    SetFurnitureZero(room);
    co_await waitSeconds(flashSeconds);
    // The dust leaves under the veil; the gleam is then placed where the dust lay, since an
    // inactive object keeps its position.
    dustOf(room)->setActive(false);
    SceneWhile->hide();
    destroy(spawnInHouse("Furniture/Gleam", Vec2(dustOf(room)->localPosition()), 1), 3);
}

/// Gouwu: shopping.
Routine TaskEffects::ShowGouwuEffect(int room) {
    constexpr float vanSeconds = 2.7f, parcelSeconds = 2.7f;
    // The van runs as its own routine and is not awaited. It turns the view to the room at 2.8 s,
    // 0.1 s after the shopping animation has begun to play over the screen.
    FastMail(room);
    co_await waitSeconds(vanSeconds);
    suspendHome();
    playOverScreen("Gouwu", 200, parcelSeconds);
    co_await waitSeconds(parcelSeconds);
}

/// Xiuzheng: repairs.
Routine TaskEffects::ShowXiuzhengEffect(int) {
    constexpr float seconds = 3;
    home().cast().hidePeople();
    suspendHome();
    playOverScreen("Xiuzheng", 125, seconds);
    // The wait equals the animation's lifetime, so control returns just as it disappears.
    co_await waitSeconds(seconds);
}

void TaskEffects::FastMail(int room) {
    start(driveVan(room));
}

Routine TaskEffects::driveVan(int room) {
    const Vec2 downTheLane(1644, -1644);
    home().cast().hideEveryone();
    home()._gestureScrollRect->showRoom(story::outsideRoom);
    const Ref<Object> Car = spawnInHouse("Map/Skel/Car", downTheLane, 110);
    // The van arrives after 1.2 s and stands for the remaining 1.6 s, until the view moves on and
    // it is destroyed.
    tween::moveTo(Car, PointPos->localPosition(), 1.2f, {.ease = Ease::OutQuad, .local = true});
    Func::CallAnim(0.5f, Car, "animation2");
    sounds().CarInPlay();
    co_await waitSeconds(2.8f);
    home()._gestureScrollRect->SetState(GSRS_ChangeToBig, room);
    destroy(Car);
}

void TaskEffects::SetFurnitureZero(int roomid) {
    for (int id : furnitureOf(roomid)) {
        // Counted before the outdoor test on purpose of timing: FinishDasaoEffect also gives each
        // listed piece a slot, outdoor ones included. Six listed pieces add 1.5 s.
        Mtime += secondsPerPiece;
        if (story::furniture(id).PositionType == outdoors) continue;
        // The parts are hidden, not the piece itself, so that popIn can switch them on again and
        // scale the piece as a whole.
        if (const Ref<Object> piece = home().furniture().piece(id))
            for (const Ref<Object>& part : piece->children()) part->setActive(false);
        else
            logs::error("the house has no {}", story::furniture(id).Name);
    }
}

void TaskEffects::FinishDasaoEffect(int roomid) {
    const Vec2 middle(story::room(roomid).middle_x, story::room(roomid).middle_y);
    // The burst outlasts the pieces: after one cleaning of six it lives 5.5 s, while the last
    // piece starts to appear at 1.25 s.
    destroy(spawnInHouse("Furniture/Furniture_Unlock_white", middle, 1), Mtime + 4);
    float delay = 0;
    for (int id : furnitureOf(roomid)) {
        // The piece is looked up by id when its turn comes, because the house may have been
        // rebuilt since; popIn accepts an absent one.
        TimeMgr::Wait(delay, [id] { HouseFurniture::popIn(home().furniture().piece(id)); });
        delay += secondsPerPiece;
    }
}
