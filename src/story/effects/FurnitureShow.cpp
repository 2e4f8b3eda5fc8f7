/*
 * Presents a piece of furniture, earned by a task or bought: a copy on a captioned panel, a tap, a
 * white flash, and then the piece itself in its place. `MapJiesuo` and `JiajuGoumaiJiesuo` start
 * the two ways, which share `GetJiajuEffect` for the panel and `awaitTap` for the tap. `panelUp_`
 * and `Fuzhijiaju` keep track of what is showing in between. `endShow` then clears whatever the
 * unveiling left up.
 */
#include "story/effects/FurnitureShow.h"

#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "core/timers/Func.h"
#include "engine/anim/Tween.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "story/GestureScrollRect.h"
#include "story/StoryRows.h"
#include "story/dialogue/HouseCast.h"
#include "story/effects/TaskEffects.h"
#include "story/effects/WhiteFlash.h"
#include "story/house/FurnitureCtrl.h"
#include "story/house/HouseFurniture.h"
#include "story/tasks/TaskFlow.h"
#include "story/tasks/TaskPanel.h"

COMPONENT(FurnitureShow) {
    FIELD(JiajuGetEffect);
    FIELD(halo);
    FIELD(JiajuGetText);
}

namespace {

constexpr float standHeight = -198;
/// How long the flash lasts after the tap.
constexpr float flashSeconds = 1;
/// How long the piece stands in its place before anyone speaks.
constexpr float admireSeconds = 0.4f;

WhiteFlash& flash() {
    return *home().taskEffects().SceneWhile;
}

void sparkleOn(const Ref<Object>& piece) {
    const Vec2 middle = Vec2(piece->localPosition()) + HouseFurniture::boundsOf(piece).center();
    destroy(story::spawn("EffectPref/Scene/CollectionGet_Shanguang2", home().Scrollview, middle, 188), 2);
    sounds().Play_FurnitureSelect();
}

}  // namespace

void FurnitureShow::MapJiesuo(int level) {
    home().Top->setActive(false);
    start(presentTaskFurniture(level));
}

Routine FurnitureShow::presentTaskFurniture(int level) {
    // Held by value, as it is read again after the waits.
    const TaskAnalysis task = story::task(level);
    HouseFurniture& house = home().furniture();
    co_await home().taskEffects().RenwuChangeRoomSkin(task.RoomId);

    if (const Ref<Object> piece = house.piece(task.FurnitureId)) {
        co_await unveilTaskPiece(piece, task.TaskName, task.RoomId).endsWith(piece);
        endShow();
        house.grant(task.FurnitureId);
        co_await waitSeconds(admireSeconds);
    } else {
        logs::error("the house has no furniture {} for task {}", task.FurnitureId, level);
    }
    // Set on both branches, so that a missing piece does not hold up what waits for the show.
    home().tasks().JiesuoJiajuEnd = true;
}

// Piece and caption come by value because the routine goes on after the call that created it, when
// a reference could have lost its object.
Routine FurnitureShow::unveilTaskPiece(Ref<Object> piece, std::string caption, int room) {
    GetJiajuEffect(piece, std::move(caption));
    co_await awaitTap();
    co_await waitSeconds(flashSeconds);
    flash().hide();
    const float zoomSeconds = home()._gestureScrollRect->showRoom(room);
    // Wallpaper has no flight to its place, so it does not wait for the view.
    if (HouseFurniture::isWallpaper(piece->name)) {
        home().furniture().celebrate();
    } else {
        co_await waitSeconds(zoomSeconds);
        co_await JiajuAni(piece);
    }
}

Routine FurnitureShow::JiajuGoumaiJiesuo(int ID) {
    const Ref<Object> piece = home().furniture().piece(ID);
    home().Top->setActive(false);
    flash().show();
    co_await unveilBoughtPiece(piece).endsWith(piece);
    endShow();
    home().cast().ShowNpc();
    home().taskPanel().TopGameobjectSetTrue();
    home()._gestureScrollRect->setEnabled(true);
    co_await waitSeconds(0.5f);
}

Routine FurnitureShow::unveilBoughtPiece(Ref<Object> piece) {
    co_await waitSeconds(1.3f);
    // Happens behind the flash, which stays up for 2 seconds in all, 1.3 before the change and 0.7
    // after it. The piece itself stays at scale 0 until `popIn`.
    home().furniture().ChangeFurnitureZujianSkin(1, piece);
    piece->setLocalScale(0);
    GetJiajuEffect(piece, "新家具到啦");
    co_await waitSeconds(0.7f);
    flash().hide();

    co_await awaitTap();
    co_await waitSeconds(2.1f);
    HouseFurniture::popIn(piece);
    sparkleOn(piece);
}

void FurnitureShow::endShow() {
    // True only if the unveiling stopped before its tap; after a tap `takeDownPanel` has cleared
    // it.
    if (panelUp_) takeDownPanel();
    flash().hide();
}

void FurnitureShow::GetJiajuEffect(const Ref<Object>& piece, std::string caption) {
    Fuzhijiaju = home().furniture().displayCopy(piece, JiajuGetEffect->at("Stand"));
    halo->setLocalPosition(Vec2(0, HouseFurniture::fitIntoFrame(Fuzhijiaju, standHeight)));
    JiajuGetText->text = std::move(caption);
    panels::open(JiajuGetEffect, {.plays = false});
    Func::PlayAnim(JiajuGetEffect, "Present");
    panelUp_ = true;
    sounds().BuyProp02();
}

/// Ends with the panel going and the flash coming up.
Routine FurnitureShow::awaitTap() {
    is_JiajuGet = true;
    // Waits at least one frame, so a press in the current one is not taken for the tap.
    do co_await nextFrame();
    while (!input::pointerPressed());
    takeDownPanel();
}

void FurnitureShow::takeDownPanel() {
    constexpr float fadeSeconds = 0.4f;
    is_JiajuGet = panelUp_ = false;
    home().cast().hideEveryone();
    flash().show();
    Func::PlayAnim(JiajuGetEffect, "Leave");
    // The copy is destroyed after the same 0.4 seconds, so that it stays on the panel until that
    // has faded.
    panels::close(JiajuGetEffect, {.seconds = fadeSeconds, .plays = false});
    destroy(Fuzhijiaju, fadeSeconds);
}

/// A copy hovers in the middle of the screen, and then flies to the piece's place.
Routine FurnitureShow::JiajuAni(Ref<Object> piece) {
    constexpr float hoverSeconds = 0.5f, flightSeconds = 0.7f, hoverScale = 1.35f;
    const Ref<Object> copy = home().furniture().displayCopy(piece, piece->parent());
    const Vec2 middle = HouseFurniture::boundsOf(piece).center();
    copy->setLocalScale(0);
    // The copy grows about its own origin, so its middle moves out by the same factor: a middle of
    // 40 ends up at 54, which is taken off to centre the copy on the world's origin.
    copy->setLocalPosition(Vec2(piece->parent()->toLocal(Vec3(0))) - middle * hoverScale);
    story::spawn("EffectPref/Furniture/Aura", copy, middle, 1)->setSiblingIndex(0);
    tween::scaleTo(copy, Vec3(hoverScale), 0.3f, {.ease = Ease::OutBack});
    // Shrinking and flight share delay and length, so the copy arrives at scale 1 after 1.2
    // seconds, just as it is destroyed and leaves the piece in its place.
    tween::scaleTo(copy, Vec3(1), flightSeconds, {.delay = hoverSeconds});
    tween::moveTo(copy, piece->localPosition(), flightSeconds, {.local = true, .delay = hoverSeconds});
    co_await waitSeconds(hoverSeconds + flightSeconds);
    destroy(copy);
    sparkleOn(piece);
    piece->require<FurnitureCtrl>()->fScaleChange();
}
