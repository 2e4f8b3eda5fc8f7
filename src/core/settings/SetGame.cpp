/*
 * Opens, fills and closes the settings panel, leaving the timing of the animation, the backdrop
 * and any following dialog to `panels`. OpenAnim refreshes the player's card on every call, but
 * opens the panel only if it is hidden and clicks are not locked. The three ways to close meet in
 * close(), and differ in when the backdrop is released and in what comes next.
 */
#include "core/settings/SetGame.h"

#include "core/DataLoader.h"
#include "core/screen/PanelMotion.h"
#include "core/settings/Heads.h"
#include "core/sound/SoundController.h"
#include "core/sound/SoundMusicButtonControll.h"
#include "core/timers/Func.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "net/update/ContentUpdate.h"
#include "platform/DataBaseLoad.h"
#include "platform/adverts/MiliSdkUtil.h"
#include "social/friends/PlayerNames.h"

namespace {

/// Long enough for either of the panel's animations.
constexpr float animationSeconds = 0.5f;
/// The backdrop answers taps once the panel's buttons are in, and goes early in the close.
constexpr float backdropDeafSeconds = 0.35f, backdropCloseSeconds = 0.2f;

/// A button to which the scene has bound nothing stays hidden.
void offer(Button& button, int channelSwitch) {
    // The channel's switch alone is not enough, so a button that would do nothing when tapped is
    // not shown.
    button.object().setActive(channelSwitch != 0 && button.onClick.hasBoundCalls());
}

}  // namespace

void SetGame::OpenAnim() {
    MiliSdkUtil::CreateAd("shezhi");
    // The camera is checked first, so home() is not asked in a scene without one; the panel then
    // counts as unlocked.
    const bool locked = CameraMovement::mcamera && home().isClickLocked();
    if (!locked && !object().active()) open();
    // Outside the condition on purpose of order: it runs after open(), and also when the panel was
    // already up, so the card shows the present id, name and picture.
    fillCard();
}

void SetGame::open() {
    object().setLocalScale(0);
    showChannelButtons();
    if (SoundMusicButtonControll::SoundMusic) SoundMusicButtonControll::SoundMusic->showVolumes();
    sounds().Click();
    bottomIcon->at<Animator>("Set_up")->play("Button5-11");
    for (const Ref<Object>& part : {back(), back()->at("Close")}) part->setActive(true);
    anim->setEnabled(true);
    panels::open(Ref(&object()), {.covers = {{Pause_UI, {.takesTaps = false}, backdropDeafSeconds}},
                                  .ready = [this] { get<Animator>()->setEnabled(false); },
                                  .readyAfter = animationSeconds});
    Func::PlayAnim(back()->at("Close"), "CloseAppear");
}

void SetGame::showChannelButtons() const {
    const ChannelBanInfo& channel = DataBaseLoad::_baninfo;
    at("Service")->setActive(channel.is_kefuinfo != 0);
    offer(*at<Button>("Buttons/Button (3)"), channel.is_cdkey);
    offer(*at<Button>("Buttons/Button (1)"), channel.is_kefuonline);
}

void SetGame::fillCard() const {
    const std::string& id = DataBaseLoad::iClientId;
    // A loaded WXimage decides for the whole card, so the name and the picture come from the same
    // account.
    const bool weChat = static_cast<bool>(DataBaseLoad::WXimage);
    // An empty id shows a prompt to connect to the network in place of the number.
    playerid->text = id.empty() ? "请连接网络生成角色ID" : "ID:    " + id;
    at<Text>("player/playername/playername")->text =
        shownPlayerName(weChat ? DataBaseLoad::WeiXinName : DataLoader::player.PlayerName, id);
    at<Image>("player/Image (1)/Image")->sprite =
        weChat ? DataBaseLoad::PPTouXiang : headPicture(DataLoader::player.Head);
    if (weChat) at("Buttons/Button (6)")->setActive(false);
    at<Text>("Version")->text = "Ver:" + ContentUpdate::VersionString;
}

void SetGame::CloseAnim() {
    close(backdropCloseSeconds);
    MiliSdkUtil::CreateAd("guanbi1");
}

void SetGame::Closetcdk() {
    // No release time means that close() neither frees the backdrop early nor deafens it, so the
    // next dialog can take it over.
    close(std::nullopt);
}

void SetGame::closeTowards(std::function<void()> next, float nextAfter) {
    close(std::nullopt, std::move(next), nextAfter);
}

void SetGame::close(std::optional<float> releaseAfter, std::function<void()> next, float nextAfter) {
    sounds().Click();
    anim->setEnabled(false);
    // Worked out before `next` is moved from below, since a moved-from function can no longer be
    // tested reliably. Without a `next` there is no time to pass on either.
    const std::optional<float> nextAt = next ? std::optional(nextAfter) : std::nullopt;
    // "Back" stands beside the panel, so hiding the panel does not hide it. It goes only after the
    // close, which leaves its button on screen for the "CloseDisAppear" animation.
    panels::close(Ref(&object()), {.seconds = animationSeconds,
                                   .releaseAfter = releaseAfter,
                                   .deafens = releaseAfter.has_value(),
                                   .afterClose = [this] { back()->setActive(false); },
                                   .then = std::move(next),
                                   .thenAfter = nextAt});
    Func::PlayAnim(back()->at("Close"), "CloseDisAppear");
    if (CameraMovement::mcamera) home().UIClickTime = 0.6f;
}

COMPONENT(SetGame) {
    FIELD(anim);
    FIELD(playerid);
    FIELD(Pause_UI);
    FIELD(bottomIcon);
    HANDLER(OpenAnim);
    HANDLER(CloseAnim);
    HANDLER(Closetcdk);
}
