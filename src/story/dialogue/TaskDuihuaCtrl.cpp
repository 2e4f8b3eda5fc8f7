/*
 * Plays the loaded script line by line. `begin` resets the state and waits for the entrances;
 * after that `onUpdate` either prepares the line at `index` or waits for the tap that moves on to
 * the next. Preparing goes in steps: one that takes time disables the component through
 * `pauseFor`, and the same line is looked at again afterwards. Entrances and offsets are taken out
 * of the script as they are used, which is how a later pass knows that they are done. `DuihuaEnd`
 * stops all waits and returns control to `StoryRunner`.
 */
#include "story/dialogue/TaskDuihuaCtrl.h"

#include "engine/render/TextLayout.h"

#include "core/sound/SoundController.h"
#include "core/timers/Func.h"
#include "engine/anim/Tween.h"
#include "engine/base/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "home/figures/HouseFigure.h"
#include "story/GestureScrollRect.h"
#include "story/StoryRows.h"
#include "story/dialogue/HouseCast.h"
#include "story/dialogue/NpcTalkingCtrl.h"
#include "story/dialogue/StoryRunner.h"

COMPONENT(TaskDuihuaCtrl) {
    FIELD(Talking);
    FIELD(NewMission);
    HANDLER(DuihuaEnd);
}

namespace {

constexpr float tapGuardSeconds = 0.2f, roomChangeSeconds = 0.4f;
constexpr float peopleEnterSeconds = 1.8f, JumpTime = 2;
constexpr float personPortraitScale = 120, petPortraitScale = 80;

DialogueConfig& script() {
    return DataLoader::Data->TaskDuibai;
}

HouseFigure& figureOf(const Ref<Object>& character) {
    return *character->require<HouseFigure>();
}

bool isPet(const Ref<Object>& character) {
    return figureOf(character).Name == HouseCast::petCode;
}

/// Figures are drawn facing left.
void face(const Ref<Object>& character, bool left) {
    character->setLocalRotation({0, left ? 0 : 180, 0});
}

void showShadow(const Ref<Object>& character, bool shown) {
    character->child(1)->setActive(shown);
}

void standIdle(const Ref<Object>& character) {
    showShadow(character, true);
    figureOf(character).SetNpcState(HouseFigure::huxi);
}

void popUp(const Ref<Object>& portrait) {
    const float scale = isPet(portrait) ? petPortraitScale : personPortraitScale;
    // Starts squashed and springs to full size: a person's portrait goes from 108 by 90 to 120 by
    // 120.
    portrait->setLocalScale({scale * 0.9f, scale * 0.75f, 1});
    tween::scaleTo(portrait, {scale, scale, 1}, 0.25f, {.ease = Ease::OutBack});
}

void hideBubbles() {
    for (const Ref<Object>& character : home().cast().NpcAct) character->child(0)->setActive(false);
}

List<Ref<Object>> onStage() {
    List<Ref<Object>> characters = home().cast().NpcTra->children();
    // Without the second test `figureOf` could meet a child that has no figure.
    characters.removeIf([](const Ref<Object>& one) { return !one->active() || !one->get<HouseFigure>(); });
    return characters;
}

}  // namespace

std::string TaskDuihuaCtrl::SplitDuibaiAsChar(std::string_view text, int count) {
    return breakIntoLines(text, count);
}

void TaskDuihuaCtrl::onCreate() {
    task = this;
    setEnabled(false);
}

void TaskDuihuaCtrl::begin(int taskId, int room) {
    TaskId = taskId;
    RoomID = room;
    index = 0;
    voicedLine_ = -1;
    is_next = true;
    // Stays 0 when only pets are on stage. `pauseFor` is started even then, as it is what enables
    // the component.
    float entrances = 0;
    for (const Ref<Object>& character : onStage()) {
        start(settle(character));
        if (!isPet(character)) entrances = peopleEnterSeconds;
    }
    start(pauseFor(entrances));
    start(offerSkip());
}

Routine TaskDuihuaCtrl::pauseFor(float seconds) {
    // While disabled the component gets no `onUpdate`, so neither the next step nor a tap is
    // handled until the wait is over.
    setEnabled(false);
    co_await waitSeconds(seconds);
    setEnabled(true);
}

Routine TaskDuihuaCtrl::settle(Ref<Object> character) {
    const float entering = figureOf(character).GetAnimationTime(HouseFigure::enter);
    co_await waitSeconds(entering);
    standIdle(character);
}

Routine TaskDuihuaCtrl::offerSkip() {
    // `DuihuaEnd` stops this wait, so a talk that is over within two seconds does not bring the
    // button up afterwards.
    co_await waitSeconds(JumpTime);
    Talking->at("Jump")->setActive(true);
}

void TaskDuihuaCtrl::onUpdate() {
    if (!DataLoader::Data->IsInTask) return;
    time -= frame::deltaTime();
    // Checked ahead of everything that reads the script at `index`, which the last tap leaves one
    // past the end.
    if (index >= script().DuiBai.size()) return DuihuaEnd();
    if (is_next)
        setUpLine();
    else if (time < 0 && input::pointerReleased())
        acceptTap();
}

/// Does the next thing that the line needs; all but showing it take time.
void TaskDuihuaCtrl::setUpLine() {
    DialogueConfig& lines = script();
    // `setUpLine` runs several times for a line with steps to take; the exchange lets only the
    // first run play the voice.
    if (std::exchange(voicedLine_, index) != index && lines.AudioName[index] != DialogueConfig::noAudio)
        sounds().PlayMissionAudio(lines.AudioName[index]);

    const Ref<Object> speaker = home().cast().characterNamed(lines.NPC[index]);
    // One step for each pass, in this order because entrances and walks are placed by `RoomID`. A
    // line with a new room, an entrance and an offset takes four passes: the view moves, the
    // character enters, the speaker walks, and the text appears.
    if (lines.Room[index] != RoomID) {
        start(changeRoom(lines.Room[index]));
    } else if (!lines.Appear[index].empty()) {
        letEnter(std::exchange(lines.Appear[index], {}));
    } else if (speaker && lines.PosOffset[index] != DialogueConfig::stayPut) {
        // Taken out of the script, or the walk would start again on the next pass.
        const float offset = std::exchange(lines.PosOffset[index], DialogueConfig::stayPut);
        start(walk(speaker, story::room(RoomID).middle_x + offset));
    } else {
        is_next = false;
        showLine(speaker);
    }
}

Routine TaskDuihuaCtrl::changeRoom(int room) {
    // Set at once, so that the next pass finds the line in its room.
    RoomID = room;
    home()._gestureScrollRect->showRoom(room);
    co_await pauseFor(roomChangeSeconds);
}

void TaskDuihuaCtrl::letEnter(const List<DialogueEntrance>& entrances) {
    float longest = 0;
    for (const DialogueEntrance& entrance : entrances) {
        const Ref<Object> character = bringOn(entrance);
        if (!character) continue;
        character->require<NpcTalkingCtrl>()->standAt(entrance.offset, RoomID);
        // All enter together, so the wait is the longest entrance: 1.2 and 0.8 seconds make 1.2.
        longest = std::max(longest, figureOf(character).GetAnimationTime(HouseFigure::enter));
        start(settle(character));
    }
    start(pauseFor(longest));
}

Ref<Object> TaskDuihuaCtrl::bringOn(const DialogueEntrance& entrance) {
    // Done before the lookup, so that someone with a code but no figure in the house still gets a
    // portrait.
    CreateTalkingNpc(entrance.name);
    const Ref<Object> character = home().cast().characterNamed(entrance.name);
    if (!character) return {};
    const float scale = isPet(character) ? HouseCast::petScale : HouseCast::personScale;
    // Brings back whoever was hidden by scale, as at the end of an exit.
    character->setLocalScale({scale, scale, 1});
    character->setActive(true);
    character->at("Back")->setActive(false);
    // `settle` shows it once the entrance has played.
    showShadow(character, false);
    face(character, entrance.facing == DialogueConfig::facingLeft);
    figureOf(character).SetNpcState(HouseFigure::enter);
    return character;
}

Routine TaskDuihuaCtrl::walk(Ref<Object> speaker, float x) {
    const Vec3 from = speaker->localPosition();
    Talking->setActive(false);
    figureOf(speaker).MoveToPos({x, from.y});
    // Lasts as long as the way takes: 240 units at a speed of 120 would be 2 seconds.
    co_await pauseFor(std::abs(from.x - x) / HouseFigure::walkSpeed);
}

void TaskDuihuaCtrl::showLine(const Ref<Object>& speaker) {
    for (const Ref<Object>& character : onStage())
        if (!isPet(character)) figureOf(character).SetNpcState(HouseFigure::huxi);
    Talking->setActive(true);
    Talking->at("Kuang")->setActive(true);
    if (speaker) return showSpeaker(speaker);
    if (script().NPC[index] != DialogueConfig::narrator) return;

    for (const Ref<Object>& portrait : RuleList) portrait->setActive(false);
    Talking->at("Name")->setActive(false);
    showText(true);
}

void TaskDuihuaCtrl::showSpeaker(const Ref<Object>& speaker) {
    const DialogueConfig& lines = script();
    sounds().Duihuakuang();
    face(speaker, lines.Direction[index] == DialogueConfig::facingLeft);
    for (const Ref<Object>& portrait : RuleList) {
        const bool speaks = figureOf(portrait).Name == figureOf(speaker).Name;
        // Must be asked before `setActive` below: a portrait pops up only when it was not showing,
        // so two lines in a row by one speaker pop once.
        if (speaks && !portrait->active()) popUp(portrait);
        portrait->setActive(speaks);
        if (!speaks) continue;
        figureOf(portrait).SetNpcState(lines.Animation[index]);
        // The frame turns opposite to the portrait: 0 for the portrait gives 180 for the frame,
        // and 180 gives 0.
        Talking->at("Kuang")->setLocalRotation({0, 180 - portrait->localRotation().y, 0});
        const Ref<Object> plate = Talking->at("Name");
        plate->setActive(true);
        plate->setLocalPosition(Vec2(portrait->localPosition().x, plate->localPosition().y));
        plate->at<Text>("Text")->text = lines.NPC[index] + ":";
        showText(false);
    }
}

void TaskDuihuaCtrl::showText(bool isNarration) {
    const Ref<Text> label = Talking->at<Text>("Text");
    label->text = SplitDuibaiAsChar(script().DuiBai[index], isNarration ? narrationWidth : speechWidth);
    label->align = isNarration ? Align::Center : Align::Left;
    Func::PlayAnim(label->object(), "Line");
}

void TaskDuihuaCtrl::acceptTap() {
    hideBubbles();
    // Everything down to the notice belongs to the line just read, so `index` moves on last.
    if (!script().Disappear[index].empty()) NpcDisappear(script().Disappear[index]);
    if (script().GetNewMission[index] == 1) {
        NewMission->setActive(true);
        Func::PlayAnim(NewMission, "Show");
        Func::CallAnim(1, NewMission, "Disappear");
        Func::DelayedSetable(2, NewMission, false);
    }
    is_next = true;
    time = tapGuardSeconds;
    ++index;
}

void TaskDuihuaCtrl::NpcDisappear(const List<std::string>& names) {
    Talking->setActive(false);
    for (const std::string& name : names) {
        const Ref<Object> character = home().cast().characterNamed(name);
        // Pets keep both portrait and place. A name without a figure in the house still loses its
        // portrait.
        if (character && isPet(character)) continue;
        TalkingNpcLeave(name);
        if (character) start(Disappearani(character));
    }
}

Routine TaskDuihuaCtrl::Disappearani(Ref<Object> character) {
    HouseFigure& figure = figureOf(character);
    character->setActive(true);
    showShadow(character, false);
    figure.SetNpcState(HouseFigure::exit);
    co_await pauseFor(figure.GetAnimationTime(HouseFigure::exit));
    // Back to the idle pose while still active, and then shrunk to nothing, so the figure is ready
    // for `bringOn`.
    standIdle(character);
    character->setLocalScale(0);
}

void TaskDuihuaCtrl::CreateTalkingNpc(std::string_view displayName) {
    const std::string code = HouseCast::codeOf(displayName);
    if (code.empty()) return;
    const Ref<Object> portrait = instantiate(loadTemplate("EffectPref/Map/NPC/Talk/" + code), Talking);
    portrait->setActive(false);
    portrait->setSiblingIndex(0);
    RuleList.add(portrait);
    placePortrait(portrait, RuleList.size() % 2 == 1);
}

void TaskDuihuaCtrl::TalkingNpcLeave(std::string_view displayName) {
    const std::string code = HouseCast::codeOf(displayName);
    const int leaver = RuleList.indexIf([&](const Ref<Object>& portrait) { return figureOf(portrait).Name == code; });
    if (leaver >= 0) {
        destroy(RuleList[leaver]);
        RuleList.removeAt(leaver);
    }
    for (int i = 0; i < RuleList.size(); ++i) placePortrait(RuleList[i], i % 2 == 1);
}

void TaskDuihuaCtrl::placePortrait(const Ref<Object>& portrait, bool onRight) {
    face(portrait, onRight);
    portrait->setLocalPosition(Talking->at(onRight ? "pos2" : "pos1")->localPosition());
}

void TaskDuihuaCtrl::DuihuaEnd() {
    // A second call, such as from another press of the button, ends here, because `duihuaend`
    // clears `IsInTask`.
    if (!DataLoader::Data->IsInTask) return;
    // Comes first, as a `pauseFor` still waiting would enable the component again.
    stopAllRoutines();
    setEnabled(false);
    hideBubbles();
    // A skip can cut an entrance short.
    for (const Ref<Object>& character : onStage()) standIdle(character);
    for (const Ref<Object>& portrait : std::exchange(RuleList, {})) destroy(portrait);
    Talking->at("Jump")->setActive(false);
    Talking->setActive(false);
    home().story().duihuaend(TaskId);
}
