/*
 * Opens, lays out and closes the bar panel. Opening places the bartender by the cleared level and
 * then fills the glasses, where pressing the next one brings up its reward. If
 * DataBaseLoad::IntoLevel names the glass just cleared, timers also play a drink and a walk to the
 * next stand point. The Jiuba reference doubles as the open state: it blocks a second opening and
 * lets delayed steps notice that the panel has gone. It is emptied only after the closing
 * animation, when the map can scroll again.
 */
#include "events/bar/JiubaCtrl.h"

#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "core/tables/GameTables.h"
#include "core/timers/TimeMgr.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "events/bar/BarFigures.h"
#include "events/bar/BarLevels.h"
#include "events/bar/JiubaMapObj.h"
#include "events/records/ActivityRecords.h"
#include "home/CameraMovement.h"
#include "home/DailyQueue.h"
#include "home/HomePopUps.h"
#include "platform/DataBaseLoad.h"
#include "story/GestureScrollRect.h"

COMPONENT(JiubaCtrl) {
    FIELD(canvasmark);
    HANDLER(CloseButton);
}

namespace {

// walkSeconds is both the length of the move and the wait before the idle pose, so the two end
// together.
constexpr float celebrationDelay = 0.2f, walkSeconds = 1, closeLockSeconds = 0.6f;

void setMapMoving(bool moving) {
    if (const Ref<GestureScrollRect> view = home()._gestureScrollRect) view->setEnabled(moving);
}

}  // namespace

// Stand points and glasses differ in case: "jiu3sp" is where he stands for the glass "Jiu3". The
// number counts from 1.
Ref<Object> JiubaCtrl::standPoint(int glass) const {
    return Jiuba->at("jiu" + toText(glass) + "sp");
}

void JiubaCtrl::ShowActivityBar() {
    if (Jiuba || !CameraMovement::mcamera) return;
    CameraMovement& scene = home();
    sounds().Click();
    Jiuba = CameraMovement::LoadPrefabFromResource("Jiuba", canvasmark);
    Jiuba->setLocalScale(1);
    Jiuba->setLocalPosition(Vec3(0));
    Jiuba->at<Animator>("Button")->play("CloseAppear");
    Jiuba->at<Image>("Image")->sprite = Sprite::load("UI1/w1");
    JiubeiList.clear();
    for (int n = 1; n <= glassCount; ++n) JiubeiList.add(Jiuba->at("Jiu" + toText(n)));
    Jiubadawanle = Jiuba->at("dawanle");
    jiubaprop = Jiuba->at("Prop");
    jiubapauseui = Jiuba->at("pause_uijiuba");
    scene.TanChuKuangOpenAnim(Jiuba, {.covers = {homeDimmer()}});
    prefs::setInt(SaveKeys::JIUBATANCHU, 2);
    prefs::setString(DataBaseLoad::JIUBAHONGDIANTIME, wallclock::now().date().toText());

    // With 2 glasses cleared the target is glass 3; with 5 cleared it stays 5, as there is no
    // sixth stand point to look up.
    const int cleared = std::clamp(DataBaseLoad::_barinfo.Level, 0, glassCount);
    const int target = std::min(cleared + 1, glassCount);
    const Ref<Object> character = Jiuba->at("QCI");
    character->setLocalPosition(standPoint(target)->localPosition());
    const int into = DataBaseLoad::IntoLevel;
    // With IntoLevel 2 and 2 cleared he starts at glass 2 and walks to 3. With IntoLevel 3 and 2
    // cleared nothing is celebrated and JiubaToMap keeps its value.
    if (into != -1 && into == cleared && into >= 1) {
        JiubaMapObj::JiubaToMap = true;
        character->setLocalPosition(standPoint(into)->localPosition());
        const Ref<JiubaCtrl> self = this;
        TimeMgr::Wait(celebrationDelay, [self, into, target] {
            if (self) self->celebrate(into, target);
        });
    } else if (into == -1) {
        JiubaMapObj::JiubaToMap = true;
    }
    Jiubadawanle->setActive(cleared > glassCount - 1);
    setMapMoving(false);
    // Comes after jiubaprop and JiubeiList are set: it presses the next glass, and that press
    // shows no reward without the tooltip.
    layOut(cleared);
}

void JiubaCtrl::layOut(int cleared) {
    for (int i = 0; i < glassCount; ++i) {
        const Ref<Object>& glass = JiubeiList[i];
        // The index counts from 0: with 2 cleared, indexes 0 and 1 are full and index 2, glass 3,
        // is current. With 5 cleared none is current, so none is pressed.
        const bool done = i < cleared, current = i == cleared;
        glass->at("Full")->setActive(done);
        glass->at("Empty")->setActive(!done);
        glass->at("Count/F")->setActive(done);
        glass->at("Count/L")->setActive(i > cleared);
        glass->at("Count/D")->setActive(current);
        glass->at("Tips")->setActive(current);
        if (!current) continue;
        const Ref<JiubaMapObj> node = glass->at<JiubaMapObj>("Empty");
        node->map = BarLevels::drawGlass(i + 1);
        node->day = i + 1;
        node->press();
    }
}

void JiubaCtrl::celebrate(int glass, int target) {
    if (!Jiuba) return;
    const Ref<Object> character = Jiuba->at("QCI");
    const Ref<JiebaQCICtrl> bartender = character->require<JiebaQCICtrl>();
    Jiuba->at("Jiu" + toText(glass))->setActive(false);
    bartender->SetNpcState(JiebaQCICtrl::drink, 0);
    const Ref<Object> drinking = standPoint(glass);
    drinking->setActive(true);
    drinking->require<JiubeiCtrl>()->SetNpcState(glass - 1);
    const float drinkSeconds = bartender->GetTime(JiebaQCICtrl::drink);
    const Ref<JiubaCtrl> self = this;
    TimeMgr::Wait(drinkSeconds, [self, glass, target] {
        if (!self || !self->Jiuba) return;
        const Ref<Object> walker = self->Jiuba->at("QCI");
        walker->require<JiebaQCICtrl>()->SetNpcState(JiebaQCICtrl::walk, walkSeconds);
        tween::moveTo(walker, self->standPoint(target)->localPosition(), walkSeconds,
                      {.ease = Ease::Linear, .local = true});
        self->standPoint(glass)->setActive(false);
        self->Jiuba->at("Jiu" + toText(glass))->setActive(true);
        // Cleared as the walk starts, so the next opening does not celebrate this glass again.
        DataBaseLoad::IntoLevel = -1;
    });
    TimeMgr::Wait(drinkSeconds + walkSeconds, [self] {
        if (self && self->Jiuba) self->Jiuba->at("QCI")->require<JiebaQCICtrl>()->SetNpcState(JiebaQCICtrl::idle1, 0);
    });
}

void JiubaCtrl::CloseButton() {
    // Lowered only for the close button. JiubaMapObj::OpenMap calls CloseActivityBar directly,
    // which keeps the way back to the bar.
    JiubaMapObj::JiubaToMap = false;
    CloseActivityBar();
}

void JiubaCtrl::CloseActivityBar() {
    if (!Jiuba || !CameraMovement::mcamera) return;
    CameraMovement& scene = home();
    if (scene.isClickLocked()) return;
    sounds().Click();
    scene.UIClickTime = closeLockSeconds;
    scene.dailyQueue().tanchujiuba = false;
    // DataLoader::SendJiubaReward opens the panel while this is set, so closing has to clear it.
    CameraMovement::Is_bar = false;
    const Ref<Object> panel = Jiuba;
    scene.TanChuKuangCloseAnim(panel, true, {.afterClose = [this, panel] {
                                   destroy(panel);
                                   if (Jiuba == panel) Jiuba = {};
                                   setMapMoving(true);
                               }});
}
