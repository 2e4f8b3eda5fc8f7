/*
 * Plays the goal banner on a fixed timetable and reuses the same object for the win. All steps are
 * scheduled at once from the start of `play`, so their order rests on the constants alone. The
 * goal pictures leave the banner for the panel's slots, and on landing the panel's own icons take
 * their place.
 */
#include "play/phases/LevelIntro.h"

#include "boosters/BoosterBar.h"
#include "core/timers/AnimationCurveTutor.h"
#include "core/timers/Func.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "match/Supporter.h"
#include "play/GameController.h"
#include "play/PlayCharacters.h"
#include "play/TargetObj.h"

COMPONENT(LevelIntro) {
    FIELD(MissionTips);
    FIELD(heading);
    FIELD(winWords);
}

namespace {

constexpr float firstHintAfter = 3;
constexpr float characterEntersAt = 0.1f, bannerLeavesAt = 1.1f, iconsFlyAt = 1.3f, bannerGoneAt = 1.8f;
// Must stay later than `iconsFlyAt`, since the flight's scaling lasts for the difference, 2.3 -
// 1.3 = 1 s.
constexpr float iconsLandAt = 2.3f;
constexpr float iconSwing = 2000;

const char* headingOf(GameMode mode) {
    if (mode == GameMode::AllClear) return "清空整个棋盘";
    return mode == GameMode::Map ? "拼出目标图案" : "收集目标";
}

void enterCharacter() {
    controller().NPC->setActive(true);
    PlayRuleCtrl::character().SetLurraState(PlayRuleCtrl::StateList::enter);
}

}  // namespace

void LevelIntro::show(const char* state) {
    // The banner is switched off 1.8 s into the intro, so it has to be woken before a later clip
    // can play.
    object().setActive(true);
    Func::PlayAnim(object(), state);
}

void LevelIntro::play() {
    heading->text = headingOf(controller().GameType);
    // Without goals there is nothing to leave room for, and the heading moves to its parent's
    // origin.
    if (TargetObj::target->slotCount() == 0) heading->object().setLocalPosition(Vec2(0, 0));
    show("Show");
    Supporter::sp->RefreshTime(firstHintAfter);

    TimeMgr::Wait(characterEntersAt, enterCharacter);
    Func::CallAnim(bannerLeavesAt, object(), "Disappear");
    TimeMgr::Wait(iconsFlyAt, [this] { flyIconsToPanel(); });
    Func::DelayedSetable(bannerGoneAt, object(), false);
    TimeMgr::Wait(iconsLandAt, [this] { landIcons(); });
}

void LevelIntro::flyIconsToPanel() {
    TargetObj& panel = *TargetObj::target;
    panel.back->setActive(true);
    controller().boosterBar().PropUseAnim();

    for (int i = 0; i < panel.slotCount(); ++i) {
        const Ref<Object> icon = MissionTips[i]->child(0);
        // Moving the picture into the slot first puts start and target in the same local space. It
        // also lets the picture fly on after the banner is hidden at 1.8 s.
        icon->setParent(panel.slot(i));
        const Ref<AnimationCurveTutor> flight = icon->add<AnimationCurveTutor>();
        flight->num = iconSwing;
        // `landIcons` destroys the pictures itself, at the moment it shows the icons beneath them.
        flight->Is_destroy = false;
        flight->SetPos(icon->localPosition(), panel.icon(i)->localPosition());
        flight->ChangeObjScale(Vec3(1), iconsLandAt - iconsFlyAt);
        flying_.add(icon);
    }
}

void LevelIntro::landIcons() {
    for (int i = 0; i < flying_.size(); ++i) {
        destroy(flying_[i]);
        // Pictures were added in slot order, so index `i` means the same goal in both lists.
        TargetObj::target->icon(i)->setActive(true);
        TargetObj::target->bounce(i);
    }
}

void LevelIntro::announceWin() {
    heading->object().setActive(false);
    for (const Ref<Object>& tip : MissionTips) tip->setActive(false);
    winWords->setActive(true);
    show("Win");
}
