/*
 * Leads from the launch buttons to the map, whichever login the channel uses. offer moves stage_
 * from Loading to Offered and begins the channel's login. Login answers, the start button and the
 * resume timeout can each reach SetLoadNexeScene, which moves on to Leaving and schedules the
 * trip. The shared flags isChangeWX and is_startGame keep late answers and timers from starting
 * the game against the player's choice.
 */
#include "platform/launch/LoginChoice.h"

#include "core/sound/MusicController.h"
#include "core/sound/SoundController.h"
#include "core/timers/TimeMgr.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "platform/analytics/Reports.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "platform/host/VelloqSDkCtrl.h"
#include "platform/host/WeiXinSession.h"
#include "platform/launch/Home.h"
#include "platform/loading/Load_MtoP.h"

COMPONENT(LoginChoice) {
    FIELD(StartButton);
    FIELD(Play);
    FIELD(denglu);
    FIELD(WXdenglu);
    FIELD(wxMask);
    FIELD(useragree);
    FIELD(connecting);
    HANDLER(SetLoadNexeScene);
    HANDLER(SetLoadNexeSceneByWeixin);
    HANDLER(ChangeWeiXinID);
}

namespace {

constexpr std::string_view appStoreChannel = "a1407";
constexpr float resumeDelay = 1, resumePatience = 6, driveOffSeconds = 0.6f;

bool logsInWithWeiXin() {
    // These match anywhere in the channel's name, whereas appStoreChannel must equal the whole of
    // it.
    return DataBaseLoad::isPayChannel() || contains(Protocal::ChannelType, "a1489") ||
           contains(Protocal::ChannelType, "a1521");
}

void logInWithAppStore() {
    logs::info("应用宝登录~~！");
    // User data that the host already holds is passed on as if it had just been answered, so the
    // same checks and the same ending apply.
    if (const std::string user = VelloqSDkCtrl::GetYsdkWeixinUserInfo(); user.empty())
        VelloqSDkCtrl::YsdkLogin();
    else
        WeiXinSession::json_UserInfo(user);
}

void leaveForMap() {
    Home::_home->Qiche->object().setActive(false);
    music().MusicState = MusicController::homeMusic;
    TaikingDataCtrl::GuideInfo("点击进入游戏按钮");
    Load_MtoP::travel(Load_MtoP::toMap);
}

}  // namespace

void LoginChoice::offer() {
    if (stage_ != Stage::Loading) return;
    // Must precede the logins below: json_UserInfo can call SetLoadNexeScene before offer returns,
    // and that call is ignored in any other stage.
    stage_ = Stage::Offered;
    StartButton->setActive(true);
    if (logsInWithWeiXin())
        Play->setActive(true);
    else
        StartButton->setLocalPosition(WXdenglu->localPosition());

    // The exact match goes first; a channel that also passed logsInWithWeiXin would otherwise try
    // a saved session instead of asking the host.
    if (Protocal::ChannelType == appStoreChannel)
        logInWithAppStore();
    else if (logsInWithWeiXin())
        ShowWeixINIdMask();
    else
        VelloqSDkCtrl::SdkLogin();
}

void LoginChoice::ShowWeixINIdMask() {
    // Without a session to resume, the buttons stay up and wait for the player.
    if (!WeiXinSession::canResume()) return;
    showMask(true);
    TimeMgr::Wait(resumeDelay, [this] { resumeSession(); });
}

void LoginChoice::resumeSession() {
    // The player may have pressed the switch button during the delay. A visible WXdenglu means
    // that the mask has already given way to the buttons.
    if (WeiXinSession::isChangeWX || WXdenglu->active()) return;
    WeiXinSession::resume();
    // With the mask shown at second 0, the session resumes at 1 and is given up at 7. Setting
    // isChangeWX before starting keeps a late answer from starting the game as well.
    TimeMgr::Wait(resumePatience, [this] {
        const bool switchingAccounts = !wxMask->active();
        if (DataBaseLoad::is_startGame || switchingAccounts) return;
        WeiXinSession::isChangeWX = true;
        SetLoadNexeScene();
    });
}

void LoginChoice::showMask(bool shown) {
    denglu->setActive(!shown);
    WXdenglu->setActive(!shown);
    wxMask->setActive(shown);
}

void LoginChoice::SetLoadNexeScene() {
    if (stage_ != Stage::Offered) return;
    // Set even when the agreement is still open, so the resume timeout does not try again behind
    // the buttons.
    DataBaseLoad::is_startGame = true;
    // A resumed session gives way to the buttons, so that the player can agree and then start.
    if (!useragree->isOn) return showMask(false);

    // From here a second press or a late login answer is turned away by the stage check, so the
    // trip is scheduled once.
    stage_ = Stage::Leaving;
    sounds().Click();
    sounds().CarOutPlay();
    for (const Ref<Object>& control : {StartButton, Play, wxMask}) control->setActive(false);
    Home::_home->Qiche->SetLurraState(LoginAniCtrl::idle2);
    // Gives the van time to play idle2; leaveForMap then hides it and loads.
    TimeMgr::Wait(driveOffSeconds, leaveForMap);
    VelloqSDkCtrl::AdTrackingLogin(DataBaseLoad::deviceAccount());
    reports::write("attribution", {"login"});
}

void LoginChoice::SetLoadNexeSceneByWeixin() {
    VelloqSDkCtrl::WeiXinLogin();
}

void LoginChoice::ChangeWeiXinID() {
    // An answer still under way may store its identity, but it starts nothing until GetWeixinCode
    // clears this flag.
    WeiXinSession::isChangeWX = true;
    showMask(false);
}

void LoginChoice::connectTishiOpen(const std::string& str) {
    connecting->setActive(true);
    connecting->at<Text>("Image/Text")->text = str;
    TimeMgr::Wait(0.5f, [this] { connectTishiClose(); });
}

void LoginChoice::connectTishiClose() {
    connecting->setActive(false);
}
