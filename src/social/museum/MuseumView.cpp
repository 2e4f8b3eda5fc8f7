/*
 * Shows the museum hall in the home scene and answers taps on its characters. `OpenMuseum` hides
 * the home's buttons and people, opens the hall and has `MuseumLurraCreate` draw it from
 * `DataLoader::MyLurraData`; `BackToStory` reverses this, using what was remembered on the way in.
 * A tap runs `MuseumMissions::claim` first and passes the result to `showSpeech`, which picks its
 * words by it. Records and scene objects are two parallel lists, so character k is at k - 1 in
 * both.
 */
#include "social/museum/MuseumView.h"

#include <array>

#include "core/DataLoader.h"
#include "core/screen/PanelMotion.h"
#include "core/timers/Func.h"
#include "daily/achievements/AchievementsPanel.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Figure.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/PlainText.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "net/protocal/MuseumMissions.h"
#include "social/museum/EasterEgg.h"
#include "social/museum/LurraInfo.h"
#include "social/museum/MissionCtrl.h"
#include "social/museum/MuseumMissions.h"
#include "story/GestureScrollRect.h"
#include "story/dialogue/HouseCast.h"

COMPONENT(MuseumView) {
    FIELD(view);
    FIELD(BackButton);
    FIELD(SetUp);
    FIELD(LurraUnlock);
    FIELD(Gife);
    FIELD(BackUI);
    HANDLER(OpenMuseum);
    HANDLER(BackToStory);
    HANDLER(TapCharacter);
}

namespace {

constexpr const char* loginDateKey = "LoginDate";
constexpr const char* noMission = "null";
/// How a locked character shows: its outline only.
constexpr Color silhouette = Color::bytes(58, 42, 74);

// Set by `onCreate`; until then `live` gives null, which its callers must expect.
Ref<MuseumView> current;

List<Ref<Object>>& characterObjects() {
    return LurraListCtrl::lurra->LurraList;
}

}  // namespace

void MuseumView::onCreate() {
    current = this;
}

MuseumView* MuseumView::live() {
    return current ? &*current : nullptr;
}

// The caller keeps k between 1 and the size of the list, as `TapCharacter` does with its own check
// before it calls.
LurraInfo& MuseumView::character(int k) {
    return *DataLoader::MyLurraData[k - 1];
}

void MuseumView::saveCharacters() {
    LurraInfoUtils().LurraSave(DataLoader::MyLurraData);
}

// A missing preference is read as today and unreadable text fails to parse, so both give false.
// Times of day are cut off: a last login yesterday gives true from midnight on, while a clock set
// back gives false.
bool MuseumView::isLaterDay() {
    const DateTime today = wallclock::now().date();
    const auto last = DateTime::tryParse(prefs::getString(loginDateKey, today.toDateText()));
    return last && last->date() < today;
}

void MuseumView::startOfDay(bool laterDay) {
    if (laterDay) saveCharacters();
    // A draw that failed to arrive is asked for again at the next start.
    if (laterDay || !MissionCtrl::drewToday()) Protocal::GetDailyTask();
}

bool MuseumView::isOpen() const {
    return panels::isOpen(view);
}

void MuseumView::OpenMuseum() {
    if (home().isClickLocked()) return;
    // The same button leads back out.
    if (isOpen()) return BackToStory();
    CameraMovement& scene = home();
    scene.ClickSound();
    for (const Ref<Object>& hidden : {scene.MapBtn, scene.Missionbtn, SetUp, scene.HuoDongIcon, scene.LibaoIcon})
        hidden->setActive(false);
    // The rest of the home's buttons would stand on the hall's floor; those shown come back with the house.
    for (const Ref<Object>& button : {scene.bottomIcon, scene.achievements().chengJiuBtn})
        if (button && button->active()) {
            // Only a button that was showing is hidden and listed, so one that was already hidden
            // stays hidden on the way out.
            button->setActive(false);
            hiddenInHall_.add(button);
        }
    for (const Ref<Object>& npc : scene.NpcList)
        if (npc) npc->setActive(false);
    BackButton->setActive(true);
    // The hall takes the story's place, over no cover, but stands over the house as a panel does.
    panels::open(view, {.plays = false});
    // Read before the gestures are turned off, because `BackToStory` puts back this value and not
    // simply true.
    houseTookGestures_ = scene._gestureScrollRect->enabled();
    scene._gestureScrollRect->setEnabled(false);
    MuseumLurraCreate();
    // Enabled only while the twelfth character is still locked; `BackToStory` disables it again in
    // either case.
    if (CaiDanCtrl::caidan && character(hiddenCharacter).Locked) CaiDanCtrl::caidan->setEnabled(true);
}

void MuseumView::BackToStory() {
    CameraMovement& scene = home();
    scene.MapBtn->setActive(true);
    scene.Missionbtn->setActive(true);
    scene.HuoDongIcon->setActive(true);
    scene.LibaoIcon->setActive(true);
    // `OpenMuseum` keeps no list of the people it hid, so bringing them back is left to the cast.
    scene.cast().ShowNpc();
    for (const Ref<Object>& character : characterObjects())
        if (character)
            if (const Ref<AnimationCtrl> speech = character->child(2)->get<AnimationCtrl>()) speech->reset();
    panels::hide(scene.store_plane);
    for (const Ref<Object>& button : hiddenInHall_)
        if (button) button->setActive(true);
    // Emptied so that the next visit starts its own list. Kept entries would show a button again
    // that had been hidden for another reason by then.
    hiddenInHall_.clear();
    BackButton->setActive(false);
    SetUp->setActive(true);
    panels::hide(view);
    // Gives the scroll view the state it had before the hall opened, so gestures that were off
    // stay off.
    scene._gestureScrollRect->setEnabled(houseTookGestures_);
    if (CaiDanCtrl::caidan) CaiDanCtrl::caidan->setEnabled(false);
}

// A holder's children are found by position: 0 is the gift, 1 the figure and 2 the speech.
// Reordering them in the scene breaks this method, `TapCharacter`, `showSpeech` and `BackToStory`.
void MuseumView::MuseumLurraCreate() {
    // Draws nothing unless the record list has exactly its full size, since the loop reads both
    // lists by index.
    if (!LurraListCtrl::lurra || DataLoader::MyLurraData.size() != LurraInfoUtils::characterCount) return;
    for (int k = 1; k <= LurraInfoUtils::characterCount; ++k) {
        const Ref<Object> holder = characterObjects()[k - 1];
        const LurraInfo& record = character(k);
        const Ref<Object> figure = holder->child(1);
        // The hidden character has no silhouette. Its figure is either there or not, and its gift
        // follows `is_Gift` instead of a finished mission.
        if (k == hiddenCharacter) {
            figure->setActive(!record.Locked);
            holder->child(0)->setActive(record.is_Gift);
        } else {
            // The plain colour is written for unlocked characters too, so that a redraw after an
            // unlock removes the earlier silhouette.
            figure->require<Figure>()->color = record.Locked ? silhouette : Color{};
            holder->child(0)->setActive(MuseumMissions::isFinished(record));
        }
        if (const Ref<Object> lock = holder->parent()->find("Lock"))
            lock->setActive(record.Locked && k != hiddenCharacter);
    }
}

void MuseumView::TapCharacter(int k) {
    // A tap counts only if k has both a place in the hall and a loaded record.
    if (k < 1 || k > LurraInfoUtils::characterCount || DataLoader::MyLurraData.size() < k) return;
    const LurraInfo& record = character(k);
    const Ref<Object> holder = characterObjects()[k - 1];
    // The twelfth character returns here in either state, so it reaches neither the locked tip nor
    // the mission code below.
    if (k == hiddenCharacter) {
        if (!record.Locked) holder->child(1)->require<ShadowCtrl>()->Tap();
        return;
    }
    if (record.Locked) return showLockedTip();
    // A finished mission's gift is collected by the same tap that tells it.
    const bool collects = MuseumMissions::claim(character(k));
    // Hidden after any such tap: a collected gift is gone, and an unfinished mission had none
    // showing.
    holder->child(0)->setActive(false);
    showSpeech(k, collects);
}

void MuseumView::showLockedTip() {
    constexpr float tipSeconds = 1.5f;
    const Ref<Object> tip = view->at("LockTip");
    tip->setActive(true);
    Func::DelayedSetable(tipSeconds, tip, false);
}

void MuseumView::showSpeech(int k, bool collected) {
    const LurraInfo& record = character(k);
    const Ref<Object> speech = characterObjects()[k - 1]->child(2);
    // Repeated taps leave an open speech to play out. A collection must still get through, because
    // its thanks replace the mission text already on show.
    if (speech->active() && !collected) return;
    // A record without a mission holds either the text "null" or nothing. Both give the fixed line
    // and hide the count and the props.
    const bool none = record.Mission_info == noMission || record.Mission_info.empty();
    speech->at<Text>("Mission")->text = none        ? "今天的任务还在路上，明天再来看看吧"
                                        : collected ? "任务完成啦，谢谢你！礼物收好哦"
                                                    : outsideText(record.Mission_info);
    speech->at("Count")->setActive(!none);
    speech->at<Text>("Count")->text = fmt::format("{}/{}", record.Mission_count, record.Mission_max);
    const std::array props = {record.Prop1, record.Prop2, record.Prop3};
    for (int i = 0; i < std::ssize(props); ++i) {
        const Ref<Object> icon = speech->at(fmt::format("Props/{}", i + 1));
        // Props count from 1 and their pictures from 0, so prop 3 loads `Museum/prop2`. A prop of
        // 0 or above 10 hides its icon, and so does a missing mission.
        icon->setActive(!none && props[i] > 0 && props[i] <= 10);
        if (icon->active()) icon->require<Image>()->sprite = Sprite::load(fmt::format("Museum/prop{}", props[i] - 1));
    }
    speech->setActive(true);
    speech->require<Animator>()->play("Speak");
}

namespace {

const statics::Reset resetMuseumView(statics::Order::Features, statics::restore(MuseumView::is_CaiDan));

}  // namespace

namespace {

// Puts the pointer back to its starting value, so that `live` does not hand out a museum from
// before the reset.
const statics::Reset resetMuseumViewState(statics::Order::Features, statics::restore(current));

}  // namespace
