/*
 * Runs the direction keys of a jigsaw set: an open key starts the slide to another board when it
 * is tapped, and a locked one waits for a flying key. The level entry sets lock and direction
 * through setState. A broken piece's key picks a lock, flies to it and starts Unlock, which opens
 * the lock at its end; only then do the taps and the chasing light work.
 */
#include "pieces/obstacles/FangxiangObj.h"

#include "core/player/PLayerInfo.h"
#include "core/player/SaveKeys.h"
#include "core/tables/LevelTables.h"
#include "core/timers/TimeMgr.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Frame.h"
#include "multiboard/JigsawBoards.h"
#include "pieces/BoardQueries.h"
#include "play/GameController.h"
#include "play/effects/EffectSpawner.h"
#include "tutorial/PlayGuideCtrl.h"

namespace {

constexpr int segments = 3;
/// Seconds between two flashes, and those for which each segment is lit.
constexpr float JiangeTime = 2, ShanguangTime = 0.15f;
constexpr float keyHoverSeconds = 1, keyFlightSeconds = 0.2f;

/// The lesson of this level waits for a tap on a direction key.
bool isDirectionLesson() {
    constexpr int lessonLevel = JigsawBoards::lessonLevel;
    const auto& level = PLayerInfo::MapPlayer;
    return level && level->Level == lessonLevel && level->Scene == Plat::mainSet &&
           prefs::getInt(SaveKeys::numbered(SaveKeys::GUIDEMAP_DATA, lessonLevel)) == 0;
}

void flyKey(const Ref<Object>& effect, const Ref<FangxiangObj>& lock) {
    if (!effect || !lock) return;
    if (const Ref<Animator> hover = effect->get<Animator>()) hover->setEnabled(false);
    tween::moveTo(effect, Vec3(Vec2(lock->object().position()), effect->position().z), keyFlightSeconds,
                  {.ease = Ease::Linear});
    // The shrink is cut short: the effect is destroyed when its 0.2 second flight ends, with about
    // four fifths of its size left.
    tween::scaleTo(effect, Vec3(0), 1, {.ease = Ease::Linear});
}

}  // namespace

COMPONENT(FangxiangObj) {
    FIELD(Up);
    FIELD(Down);
    FIELD(Left);
    FIELD(Right);
    FIELD(Locked);
}

void FangxiangObj::CheckFangxiangLock(Ref<Object> effect) {
    destroy(effect, keyHoverSeconds + keyFlightSeconds);
    // A list of its own, so that the filter takes no key off the board's list, which Click looks
    // itself up in.
    List<Ref<FangxiangObj>> locks = liveBoard().FangxiangList;
    locks.removeIf([](const Ref<FangxiangObj>& key) { return !key || !key->Is_lock || key->isselect; });
    if (locks.empty()) return;

    const Ref<FangxiangObj> lock = BoardQueries::takeAny(locks);
    // Reserved at once, so that a second key sent during the flight picks another lock.
    lock->isselect = true;
    TimeMgr::Wait(keyHoverSeconds, [effect, lock] { flyKey(effect, lock); });
    TimeMgr::Wait(keyHoverSeconds + keyFlightSeconds, [lock] {
        // Not the key's own routine, which would stop if the player left its board meanwhile.
        if (lock) controller().start(lock->Unlock());
    });
}

void FangxiangObj::setState(int state) {
    constexpr int directions = 4;
    // A code out of range leaves the key as it was. Code 2 is direction 2 locked, and code 6 is
    // direction 6 - 4 = 2 open.
    if (state < 1 || state > 2 * directions) return;
    Is_lock = state <= directions;
    Type = static_cast<Direction>(Is_lock ? state : state - directions);
    showState();
}

void FangxiangObj::Click() {
    GameController& game = controller();
    if (Is_lock || game.MapMove || game.GameState != PlayState::PLAYING || game.PopBoom) return;
    // The board must not be exchanged under a move that is still resolving.
    if (game.Is_stop || game.isMove || game.isHeld() || game.isPlacingBooster() ||
        !liveBoard().FangxiangList.contains(this))
        return;
    const bool isGuided = PlayGuideCtrl::_guide && PlayGuideCtrl::_guide->is_start;
    // While a guide runs, a tap counts only in the lesson that asks for it.
    if (!isGuided || isDirectionLesson()) game.jigsaw().StartMapMove(Type);
}

void FangxiangObj::onUpdate() {
    if (Is_lock || !arrow()) return;
    flashTime_ += frame::deltaTime();
    if (flashTime_ < 0) return;

    // The light runs from segment 3 to 1: at 0.1 seconds segment 3 is lit, at 0.2 segment 2, at
    // 0.35 segment 1. From 0.45 on the result is 0, which turns all three off and starts the
    // pause.
    const int lit = segments - static_cast<int>(flashTime_ / ShanguangTime);
    for (int segment = 1; segment <= segments; ++segment)
        arrow()->at(toText(segment) + "/L")->setActive(segment == lit);
    if (lit < 1) flashTime_ = -JiangeTime;
}

Ref<Object> FangxiangObj::arrow() const {
    // Indexed by the direction's code, so the order must follow the enum. None gives an empty
    // reference, which onUpdate checks for.
    const Ref<Object> arrows[] = {{}, Up, Down, Left, Right};
    return arrows[codeOf(Type)];
}

void FangxiangObj::showState() {
    Locked->setActive(Is_lock);
    arrow()->setActive(!Is_lock);
}

Routine FangxiangObj::Unlock() {
    const Ref<Object> key = Locked->at("Back/Locked/Hole/Key");
    key->setActive(true);
    EffectSpawner::effect->spawn("SG_01", Vec3(0), 3, object());
    co_await waitSeconds(0.3f);
    tween::rotateTo(key, Vec3(0, 0, 90), 0.5f);
    // The key turns for 0.5 of these 0.7 seconds and then rests. The lock counts as closed until
    // they are over.
    co_await waitSeconds(0.7f);
    Is_lock = false;
    showState();
}
