/*
 * Gives the house's residents their life between and during story tasks. Each frame `OnUpdate`
 * calls `act`, which counts `time` down; when it runs out, a story repeats the present state, and
 * otherwise `RuleAI` draws the next one. A walk also has a timer of its own, and `is_walk` keeps
 * `act` from choosing until that is over. Cast members may show a speech bubble at the same time,
 * on a separate clock.
 */
#include "home/figures/Residents.h"

#include "core/DataLoader.h"
#include "core/timers/TimeMgr.h"
#include "core/timers/Ulti.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Figure.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "story/dialogue/HouseCast.h"
#include "story/dialogue/NpcTalkingCtrl.h"
#include "story/dialogue/TaskDuihuaCtrl.h"

COMPONENT(RuleCtrl) {
    BASE(HouseFigure);
}

COMPONENT(PetCtrl) {
    BASE(HouseFigure);
    HANDLER(ApperaRoom);
}

namespace {

constexpr int shortestStep = 200, longestStep = 299, stepDraws = 20;
constexpr float tapCooldown = 3, bubbleSeconds = 3;
constexpr Vec2 bubblePadding{84, 60};
/// How far a bubble may reach past the ends of the line that its speaker walks on.
constexpr float bubbleOverhang = 110;
/// This entry of the cast, like the first, never keeps a room-mate from talking.
constexpr int unheardEntry = 7;

rng::Stream& chance() {
    return rng::cosmetic();
}

}  // namespace

bool Resident::isStoryPlaying() {
    return home().Is_Task || DataLoader::Data->IsInTask;
}

float Resident::drawWhim() {
    // Folds the draw into the range: 73 becomes 3.
    return std::fmod(chance().range(0.f, 100.f), 5.f);
}

int Resident::room() const {
    return object().require<NpcTalkingCtrl>()->roomId;
}

bool Resident::IsVisible() const {
    return Camera::mainView().overlaps(object().require<Collider>()->bounds());
}

float Resident::GetActionTime(int type) {
    if (isState(type)) skeletonAnimation->play(skeletonAnimation->animationName(type), true);
    return GetAnimationTime(type);
}

void Resident::TurnEulerAngles(int type) {
    object().setLocalRotation({0, type == right ? 180 : 0, 0});
}

void Resident::MoveToPos(Vec2 pos) {
    // Speed is constant, so the time follows from the distance: 300 units take 2 seconds. Only the
    // horizontal distance counts.
    const float way = pos.x - object().localPosition().x, seconds = std::abs(way) / walkSpeed;
    TurnEulerAngles(way < 0 ? left : right);
    Ulti::MoveTo(object(), pos, seconds);
    state = walk;
    GetActionTime(walk);
    time = seconds;
    is_walk = true;
    TimeMgr::Wait(seconds, [this, thisWalk = ++walksBegun_] {
        // The number ties the timer to its own walk. If a newer walk has begun, or a tap has
        // cleared `is_walk`, the old timer must not switch the figure to idle.
        if (alive() && thisWalk == walksBegun_ && std::exchange(is_walk, false)) SetNpcState(huxi);
    });
}

void Resident::stroll() {
    // Rooms are numbered from 1 and the lists from 0. The vector holds the left and right ends of
    // the walking line, not a width and height.
    const Vec2 ends = home().cast().RoomSize[room() - 1];
    for (int draw = 0; draw < stepDraws; ++draw) {
        const int step = chance().range(shortestStep, longestStep + 1);
        const float x = object().localPosition().x + (chance().range(0, 2) == 1 ? -step : step);
        // Between -300 and 300, a figure at 200 that draws 250 can't go right to 450 but can go
        // left to -50. If no draw fits, it stays where it is.
        if (x >= ends.x && x <= ends.y) return MoveToPos({x, home().cast().RoomMidPos[room() - 1].y});
    }
}

void Resident::act() {
    // A figure whose animation is switched off keeps its remaining time until it is switched on
    // again.
    if (!skeletonAnimation->enabled()) return;
    if (time > 0) {
        time -= frame::deltaTime();
        return;
    }
    // `time` and the walk's timer need not end in the same frame. Waiting for the timer keeps a
    // new state from starting in the middle of the glide.
    if (is_walk) return;
    if (isStoryPlaying()) {
        // Coming and going must not be repeated, so they turn into idling. Other states play again
        // until the story sets a new one.
        if (state == enter || state == exit || state == noState) state = huxi;
        time = GetActionTime(state);
    } else {
        // Clearing the state lets `RuleCtrl::SetNpcState` accept the same state twice in a row. If
        // `RuleAI` then picks nothing, the time stays used up and the next frame draws again.
        state = noState;
        RuleAI();
    }
}

void RuleCtrl::onStart() {
    if (state == noState) time = GetActionTime(huxi);
}

void RuleCtrl::OnUpdate() {
    // During a story the figure animates even outside the view, so its states keep running down.
    skeletonAnimation->setEnabled(isStoryPlaying() || IsVisible());
    if (touchtime > 0) touchtime -= frame::deltaTime();
    considerTalking();
    act();
    if (is_talking) placeBubble();
}

void RuleCtrl::SetNpcState(int type) {
    if (type == state || state == enter || state == exit) return;
    state = type;
    time = GetActionTime(type) - frame::deltaTime();
}

void RuleCtrl::RuleAI() {
    const float whim = drawWhim();
    // Half of the draws idle, a fifth laugh and a tenth stroll. The remaining fifth do nothing,
    // which means another draw in the next frame.
    if (whim <= 2.5f)
        SetNpcState(huxi);
    else if (whim <= 3.5f)
        SetNpcState(teshu2);
    else if (whim <= 4)
        stroll();
}

void RuleCtrl::onPress() {
    if (touchtime > 0 || isStoryPlaying()) return;
    // Stops the glide where it is, so the gesture plays on the spot. Clearing `is_walk` next
    // silences the walk's timer, which would otherwise cut the gesture short.
    object().require<ClipPlayer>()->setEnabled(false);
    is_walk = false;
    touchtime = tapCooldown;
    time = GetActionTime(chance().range(0, 99) % 2 == 1 ? teshu2 : teshu1);
}

void RuleCtrl::considerTalking() {
    if (talktime > 0) {
        talktime -= frame::deltaTime();
        return;
    }
    talktime = chance().range(5.f, 7.f);
    // The draw runs from 0 to 99 and 17 of those numbers divide by 6, so about one chance in six
    // passes before the other conditions count.
    if (chance().range(0, 100) % 6 == 0 && !isStoryPlaying() && !CheckRoomSomeoneTalk()) TalkLines();
}

bool RuleCtrl::CheckRoomSomeoneTalk() const {
    const List<Ref<Object>>& cast = home().NpcList;
    for (int i = 1; i < cast.size(); ++i) {
        if (i == unheardEntry || !cast[i]->active()) continue;
        // Only `RuleCtrl` figures are asked, so the dog never silences anyone.
        const Ref<RuleCtrl> other = cast[i]->get<RuleCtrl>();
        if (other && other->is_talking && other->room() == room()) return true;
    }
    return false;
}

void RuleCtrl::TalkLines() {
    List<std::string> lines;
    for (const Classicallines& row : DataLoader::MyClassicallinesData)
        if (row.Name == Name) lines.add(row.Info);
    if (lines.empty()) return;

    is_talking = true;
    at("Back")->setActive(true);
    const Ref<Text> label = at<Text>("Back/Bubble/Text");
    label->text = TaskDuihuaCtrl::SplitDuibaiAsChar(lines[chance().range(0, lines.size())], bubbleLineLength);
    // The label's preferred size depends on its text, and `placeBubble` needs the bubble's size,
    // so text, size and place must follow in this order.
    at("Back/Bubble")->setSize(Vec2(label->preferredWidth(), label->preferredHeight()) + bubblePadding);
    placeBubble();
    // The next chance to talk is at least 5 seconds off, so this timer is done before
    // `considerTalking` can open another bubble.
    TimeMgr::Wait(bubbleSeconds, [this] {
        is_talking = false;
        if (alive()) at("Back")->setActive(false);
    });
}

/// Keeps the words readable whichever way the speaker faces, and inside the room.
void RuleCtrl::placeBubble() {
    const Ref<Object> bubble = at("Back/Bubble");
    const Vec3 facing = object().localRotation();
    const Vec2 ends = home().cast().RoomSize[room() - 1];
    const float x = object().localPosition().x, reach = bubble->size().x / 2 - bubbleOverhang;
    // In a room from -500 to 500, a bubble 420 wide has a reach of 100. A speaker at 450 would put
    // it 50 too far right, so the shift is -50.
    const float shift = std::max(ends.x + reach - x, 0.f) + std::min(ends.y - reach - x, 0.f);
    // Giving the bubble the speaker's own rotation cancels a half turn, so the words aren't
    // mirrored. The shift changes its sign below for the same reason: a turned speaker's local x
    // axis points the other way.
    bubble->setLocalRotation(facing);
    bubble->setLocalPosition(Vec2(facing.y > 90 ? -shift : shift, bubble->localPosition().y));
}

void PetCtrl::onStart() {
    if (!isStoryPlaying() && !home().Is_HasFinishTalk) time = GetActionTime(huxi);
}

void PetCtrl::OnUpdate() {
    skeletonAnimation->setEnabled(IsVisible());
    act();
}

void PetCtrl::SetNpcState(int type) {
    // Unlike the cast, the dog takes any new state at once, even the present one or while it is
    // entering.
    state = type;
    time = GetActionTime(type);
}

void PetCtrl::RuleAI() {
    if (drawWhim() <= 4) stroll();
}

void PetCtrl::onPress() {
    // The dog answers taps only during a story, the cast only outside one. `state` is left alone,
    // so `act` goes back to the story's state afterwards.
    if (isStoryPlaying()) time = GetActionTime(chance().range(0, 99) > 49 ? teshu2 : teshu1);
}

void PetCtrl::ApperaRoom() {
    constexpr int rooms = 3, places = 2;
    int next = room();
    while (next == room()) next = chance().range(1, rooms + 1);
    // The room number has to change with the position, because `stroll` takes its limits and its
    // line from it.
    object().require<NpcTalkingCtrl>()->roomId = next;
    // Ends a glide that is still running, which would pull the dog back towards its old room.
    object().require<ClipPlayer>()->setEnabled(false);
    object().setLocalPosition(
        home().cast().RoomPos->child(next - 1)->child(chance().range(0, places))->localPosition());
}
