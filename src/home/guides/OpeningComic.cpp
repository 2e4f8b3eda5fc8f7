/*
 * Plays the opening comic, one caption a tap, and then hands over to the first talk. `step` runs
 * each frame while the comic is due: it opens the comic once, and passes a tap to `advance` when
 * neither `WaitTime` nor `is_CouldClick` holds it back. `advance` shows the next caption on the
 * same panel, turns the page or closes the comic. The end and a skip both go through
 * `StartFirstTalk`, which destroys the comic.
 */
#include "home/guides/OpeningComic.h"

#include "core/DataLoader.h"
#include "core/sound/SoundController.h"
#include "core/timers/Ulti.h"
#include "engine/anim/Animator.h"
#include "engine/base/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Frame.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "home/guides/MapGuideCtrl.h"
#include "net/profile/ProfileChoice.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "story/dialogue/StoryRunner.h"
#include "story/dialogue/TaskDuihuaCtrl.h"

COMPONENT(ManhuaCtrl) {
    FIELD(skeletonAnimation);
    OPTIONAL_FIELD(sequel);
}

COMPONENT(OpeningComic) {
    FIELD(ManhuaObj);
    FIELD(TalkingUI);
    HANDLER(SkipManhua);
    HANDLER(SetDuibai_two);
}

namespace {

struct PanelState {
    const char* name;
    /// The comic goes on this long before the clip's end.
    float early;
};
// Indexed by `StateList`, so the rows must keep the order of that enum.
constexpr PanelState panelStates[] = {{"idle0", 0.4f}, {"idle1", 0}, {"idle2", 0.2f}};

struct Caption {
    int panel;
    const char* text;
};
// Captions of one panel stand together, and panel numbers rise by one, since `turnPage` goes from
// a panel to the next number. A new caption needs no other change than its row.
constexpr Caption captions[] = {
    {1, "20XX年的一天，相恋多年的一对恋人阿川和小满，终于要结婚啦！"},
    {1, "正当阿川为了婚房愁得睡不着觉的时候，他收到了一封奶奶寄来的信。"},
    {2, "从未见过面的奶奶，留给孙子一栋洋房，还有一只名叫Dovvik的小狗。"},
    {3, "众人得知此事后大吃一惊"},
    {4, "看着信里的照片，正愁场地的阿川决定：婚礼就办在洋房的屋顶露台上！"},
    {4, "小两口一拍即合，照着奶奶留下的地址，赶在大家前头出发了。"},
    {5, "然而，美好的事情往往伴随着一些“惊喜”和“意外”"},
};
constexpr int captionCount = std::size(captions);

constexpr const char* secondCaptions[] = {
    "当外观气派的豪宅终于出现在众人的视野中",
    "阿川已经开始想象屋里豪华的陈设，这时",
    "突然发现自己只带了车库的钥匙",
    "幸运的是，在车库里留有一份大门的备用钥匙",
    "然而事情远没有想象的那么简单",
    "走过了长长的楼梯，终于来到地下车库时",
    "阿川发现了一个奇怪的透明圆球",
    "阿川按捺不住好奇，伸手碰了碰它",
    "结果透明圆球像肥皂泡一样“啵”的爆开了",
    "紧接着，整个房间开始晃动",
    "众人撒腿就跑，飞奔似的逃离了地下室",
    "伴随着一阵地动山摇",
    "豪宅发生了翻天覆地的变化",
    "阿川激动的心情，一下子跌到了谷底",
};

constexpr float slideSeconds = 0.5f;
constexpr Vec2 outOfView{0, -1024};
constexpr int skippedIndex = 99;
constexpr const char* endReport = "插画结束";

bool isPanelState(int state) {
    return state >= ManhuaCtrl::idle0 && state <= ManhuaCtrl::idle2;
}

/// The first talk shows the house as it is, without the rooms' padlocks.
void hidePadlocks() {
    for (const Ref<Object>& room : home().Scrollview->at("MainIcon/OldFurniture")->children())
        room->at("biack")->setActive(false);
}

}  // namespace

float ManhuaCtrl::GetTime(int type) const {
    if (!isPanelState(type)) return 0;
    return skeletonAnimation->lengthOf(panelStates[type].name) - panelStates[type].early;
}

// For `idle2` the early part is added back, so the clip is not restarted before it ends. With a
// clip of 1 second this returns 1, while `GetTime`, by which the comic waits, gives 0.8.
float ManhuaCtrl::GetActionTime(int type) {
    if (!isPanelState(type)) return 0;
    skeletonAnimation->play(panelStates[type].name);
    return GetTime(type) + (type == idle2 ? panelStates[type].early : 0);
}

void ManhuaCtrl::SetNpcState(int type) {
    // Asking for the state that already runs changes nothing, so its clip does not start over.
    if (std::exchange(state, type) != type) time = GetActionTime(type) - frame::deltaTime();
}

void ManhuaCtrl::onStart() {
    time = GetActionTime(idle0);
}

void ManhuaCtrl::onUpdate() {
    if (time > 0) {
        time -= frame::deltaTime();
        return;
    }
    // -1 means that no state was set while the opening clip played. From here on the current state
    // repeats each time its clip runs out.
    if (state == -1) state = idle1;
    time = GetActionTime(state);
}

bool OpeningComic::isDue() {
    return DataLoader::player.Unlocklevel == 1 && prefs::getInt(SaveKeys::numbered(SaveKeys::SCENEGUIDE_DATA, 1)) == 0;
}

// The check of `Manhua` keeps a second enabling of the tutorial from creating the comic twice.
void OpeningComic::prepare() {
    if (!isDue() || MapGuideCtrl::_guide->is_start || Manhua) return;
    Manhua = instantiate(loadTemplate("EffectPref/Map/Skel/Main"), ManhuaObj);
    ManhuaObj->setActive(true);
}

ManhuaCtrl& OpeningComic::panel(int number) const {
    return *Manhua->at<ManhuaCtrl>(toText(number));
}

void OpeningComic::step() {
    if (!Manhua || ProfileChoice::isOpen()) return;
    ManhuaObj->setActive(true);
    if (WaitTime > 0) WaitTime -= frame::deltaTime();
    // `open` sets `is_start`, so it runs once. It comes before the tap is looked at, so that the
    // wait it sets for the first panel already counts in this frame.
    if (!MapGuideCtrl::_guide->is_start) open();

    const bool takesTaps = WaitTime <= 0 && is_CouldClick;
    TalkingUI->at("tips")->setActive(takesTaps);
    if (takesTaps && input::pointerPressed()) advance();
}

void OpeningComic::open() {
    CameraMovement& controller = home();
    MapGuideCtrl::_guide->is_start = controller.Is_Task = true;
    controller.setEnabled(false);
    controller.Top->setActive(false);
    controller.RoomBtn->setActive(false);
    for (const Ref<Object>& character : controller.NpcList) character->setActive(false);
    StartManhua(1);
    SetDuibai(index);
}

// Moving from caption 0 to 1 stays on panel 1 and brings out its second picture; from 1 to 2 the
// panel changes, so the page turns. After the last caption `index` equals `captionCount`, which
// must be tested before `captions[index]` is read.
void OpeningComic::advance() {
    const int shown = captions[index++].panel;
    sounds().Duihuakuang();
    if (index == captionCount) {
        start(close());
    } else if (captions[index].panel != shown) {
        start(turnPage(shown));
    } else {
        if (const Ref<Object> sequel = panel(shown).sequel) sequel->setActive(true);
        SetDuibai(index);
    }
}

// Taps are refused during the slide, or a second one would move `index` on and start another turn.
// Afterwards they still wait for the new panel's opening clip, through `WaitTime`.
Routine OpeningComic::turnPage(int from) {
    is_CouldClick = false;
    EndManhua(from);
    co_await waitSeconds(slideSeconds);
    panel(from).object().setActive(false);
    StartManhua(from + 1);
    SetDuibai(index);
    is_CouldClick = true;
}

Routine OpeningComic::close() {
    is_CouldClick = false;
    TalkingUI->at("Jump")->setActive(false);
    ManhuaCtrl& last = panel(captions[captionCount - 1].panel);
    last.SetNpcState(ManhuaCtrl::idle2);
    // Disabled, the panel no longer counts down, so the closing clip is not played again while the
    // comic waits for it.
    last.setEnabled(false);
    co_await waitSeconds(last.GetTime(ManhuaCtrl::idle2));
    TaikingDataCtrl::GuideInfo(endReport);
    // Must stay last: it stops all routines, this one included.
    StartFirstTalk();
}

void OpeningComic::StartManhua(int type) {
    if (!Manhua) return;
    panel(type).object().setActive(true);
    // A tap counts only once the opening clip is nearly over: with a clip of 3 seconds, after 2.6.
    WaitTime = panel(type).GetTime(ManhuaCtrl::idle0);
}

void OpeningComic::EndManhua(int type) {
    if (Manhua) Ulti::MoveTo(panel(type).object(), outOfView, slideSeconds);
}

void OpeningComic::SetDuibai(int caption) {
    if (!Manhua) return;
    TalkingUI->setActive(true);
    if (caption < 0 || caption >= captionCount) return;
    // A closing quote stays on the line of its word.
    TalkingUI->at<Text>("Text")->text =
        replace(GuideTips::SplitDuibaiAs14Char(captions[caption].text), "\r\n”", "”\r\n");
    TalkingUI->at<Animator>("Text")->play("FadeIn");
}

// The name is hidden at caption 0 and not shown again by later ones. A number outside the set
// still opens the box, but leaves its text as it was.
void OpeningComic::SetDuibai_two(int caption) {
    const Ref<Object> box = TaskDuihuaCtrl::task->Talking;
    box->setActive(true);
    if (caption == 0) box->at("Name")->setActive(false);
    if (caption >= 0 && caption < std::ssize(secondCaptions))
        box->at<Text>("Text")->text = GuideTips::SplitDuibaiAs14Char(secondCaptions[caption]);
}

void OpeningComic::SkipManhua() {
    TaikingDataCtrl::GuideInfo(endReport);
    index = skippedIndex;
    StartFirstTalk();
}

void OpeningComic::StartFirstTalk() {
    // A skip can come in the middle of `turnPage`, which would go on to use panels of the comic
    // destroyed below.
    stopAllRoutines();
    is_CouldClick = false;
    ManhuaObj->setActive(false);
    TalkingUI->setActive(false);
    // Clearing `Manhua` also makes `step` return at once from now on.
    destroy(std::exchange(Manhua, {}));
    home().story().GointoTask(DataLoader::MyTaskData.first(), true);
    home().Is_TaskIn = true;
    hidePadlocks();
}
