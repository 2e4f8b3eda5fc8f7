/*
 * Drives the loading screen from the first frame to the login or the system notice. onStart
 * prepares the saved data and the channel and starts the check for new content; onUpdate then
 * moves the bar and calls finishLoading once it is full. That step loads the launch tables, falls
 * back to the packaged content if need be, and starts the ads. Much of the state is static and is
 * read through the class name, so it outlives the screen and has its own reset at the end.
 */
#include "platform/DataBaseLoad.h"

#include <map>

#include "core/player/DataController.h"
#include "core/player/PlayerUtils.h"
#include "core/timers/TimeMgr.h"
#include "engine/assets/Content.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/http/Http.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/protocal/Protocal.h"
#include "net/update/ContentUpdate.h"
#include "platform/Device.h"
#include "platform/analytics/Reports.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "platform/host/VelloqSDkCtrl.h"
#include "platform/launch/FirstRun.h"
#include "platform/launch/LoginChoice.h"
#include "platform/launch/SystemNotice.h"

COMPONENT(DataBaseLoad) {
    FIELD(Filedsp);
}

namespace {

/// Where the bar waits for the content, and its end.
constexpr int waitingPercent = 70, fullPercent = 100;

/// None, with a warning, if it is missing or damaged.
Bundle openPackaged(std::string_view path) {
    // A bundle that does not open must not stop the launch, so the failure becomes an empty
    // bundle, which textIn turns into no text.
    try {
        return Bundle::open(content::packagedDir() / path);
    } catch (const Error& failure) {
        logs::warn("{}", failure.what());
        return nullptr;
    }
}

std::optional<std::string> textIn(const Bundle& bundle, std::string_view name) {
    return bundle ? bundle.findText(name) : std::nullopt;
}

void startServices() {
    reports::write("attribution", {"start", Protocal::ChannelType});
    reports::write("analytics", {"start", Protocal::ChannelType});
    // The two reports above are written on each call, but the start below happens once until the
    // statics are reset.
    if (DataBaseLoad::Is_AnalyticsStart) return;
    // The account contains the channel, so ChannelType has to be set before this.
    DataBaseLoad::ShebeiId = DataBaseLoad::deviceAccount();
    VelloqSDkCtrl::CPSHelperStart(prefs::getString("Version", "1.0.0"));
    VelloqSDkCtrl::CPSHelperSerUsername(DataBaseLoad::ShebeiId, DataBaseLoad::ShebeiId, "1");
    DataBaseLoad::Is_AnalyticsStart = true;
}

/// Without its bundle the channel keeps its default, and no service starts.
void SetChannelType() {
    DataBaseLoad::channellAB = openPackaged("ChannelType/channel");
    const std::optional<std::string> channel = textIn(DataBaseLoad::channellAB, "ChannelType");
    // An empty bundle and a bundle without this text both end here.
    if (!channel) return;
    Protocal::ChannelType = *channel;
    logs::info("渠道号：{}", *channel);
    startServices();
}

void reportLaunch() {
    VelloqSDkCtrl::GetImeiId();
    Protocal::UploadVelloqData("00211", DataBaseLoad::iClientId + "/-1/-1/-1/Android");
}

}  // namespace

LoginChoice& DataBaseLoad::login() const {
    return *object().require<LoginChoice>();
}

SystemNotice& DataBaseLoad::notice() const {
    return *object().require<SystemNotice>();
}

void DataBaseLoad::onCreate() {
    Data = this;
    // These are static, so without this a screen that is created again would begin with the values
    // of the last one.
    _baninfo = {};
    IsNet = false;
    jiubamapAB = mapAB = configurationAB = pintumapAB = nullptr;
    update_ = object().require<ContentUpdate>();
    if (const std::string version = prefs::getString("Version"); !version.empty())
        update_->VersionText->text = "当前版本：" + version;
}

void DataBaseLoad::onStart() {
    VelloqSDkCtrl::Init();
    // Sent half a second later, so the start does not wait for it.
    TimeMgr::Wait(0.5f, reportLaunch);
    frame::setTimeScale(1);
    DataController::IGetData(1);
    prepareSavedValues();
    player = PlayerUtils::Load();
    // One comma-separated text; the trim keeps a line break at its end out of the last entry.
    Illegalcharacters = split(trim(content::loadText("Illegalcharacters")), ',');

    TujiAB = openPackaged("Tuji/tujipres");
    // Has to come before finishLoading, which chooses the ads by the channel.
    SetChannelType();
    update_->ResourceVersionCompareToBD();
}

void DataBaseLoad::onUpdate() {
    const bool FinshLoad = update_->Done == ContentUpdate::bundleCount;
    // The bar stays at 0 until jindu leaves 0, then fills up to 70. It goes on to 100 only when
    // all bundles are done and jindu is at least 70; with jindu at 40 it waits at 70 even if the
    // bundles are done.
    const int target = jindu == 0 ? 0 : FinshLoad && jindu >= waitingPercent ? fullPercent : waitingPercent;
    // One percent a frame and never back, so even a load that is done at once takes 100 frames to
    // fill the bar.
    if (SliderValue < target) ++SliderValue;
    // The cast keeps this from being an integer division, which would give 0 for every value below
    // 100.
    Filedsp->fillAmount = static_cast<float>(SliderValue) / fullPercent;
    if (SliderValue == fullPercent && !IsLoaded) finishLoading();
}

void DataBaseLoad::finishLoading() {
    // Set before anything can fail, because onUpdate tests it each frame and would otherwise run
    // this again. LoadingDone is the one that tells of success.
    IsLoaded = true;
    TaikingDataCtrl::GuideInfo("游戏启动");
    if (!loadTablesOrFallBack()) {
        // The launch ends here: the bar stays on screen, and neither ads nor login are started.
        update_->LoadText->text = "游戏资源已损坏，请重新安装";
        return;
    }
    LoadingDone = true;

    if (isPayChannel())
        VelloqSDkCtrl::InitCSJAd();
    else
        VelloqSDkCtrl::InitAd();
    // Without a network there is no notice to ask for, so the login is offered directly.
    if (http::isReachable())
        Protocal::GetSystemNotice();
    else
        login().offer();
    Filedsp->object().parent()->setActive(false);
}

// Tries the tables at most twice: first with the content in use, then, if that throws and there is
// packaged content to go back to, with the packaged content. False means that neither way worked.
bool DataBaseLoad::loadTablesOrFallBack() {
    try {
        loadLaunchTables();
        return true;
    } catch (const std::exception& failure) {
        // An installed release that does not load would end every later launch here.
        if (!update_->fallBackToPackaged()) {
            logs::error("the launch's tables: {}", failure.what());
            return false;
        }
        logs::warn("the installed content does not load ({}), so the packaged content is played", failure.what());
    }
    // Reached only after the fallback. This second try is outside the try block above, so it needs
    // a guard of its own.
    return logs::guarded("the launch's tables", loadLaunchTables);
}

bool DataBaseLoad::isPayChannel() {
    return MyVelloqPayChannelInfo.Channel.contains(Protocal::ChannelType);
}

std::string DataBaseLoad::deviceAccount() {
    // The same device gets a different account under each channel: channel "a" and id "12" give
    // "a12".
    return Protocal::ChannelType + device::uniqueId();
}

std::string DataBaseLoad::GetStr(std::string_view str) {
    // Built on the first call and kept. The keys are views of string literals, which last as long
    // as the program; a key from a temporary string would dangle.
    static const std::map<std::string_view, std::string> texts = {
        {"name", "七日\n奖励"},
        {"content", "注:即日起登陆游戏，可领取7天礼包哟 !  !"},
        {"jihuoma", "激活码兑换:"},
        {"noserver", "正在离线进入游戏:"},
        {"sended", "已经发送过请求"},
        {"sending", "发送成功"},
        {"hy", "好友已满"},
        {"youcihaoyou", "已经是你好友"},
        {"limit", "对方好友已达上线"},
        {"hg", "回归"},
        {"yljl", "已经领取过奖励"},
        {"jrgq", "进入关卡"},
        {"cdk1", "该礼包码无效"},
        {"cdk2", "该礼包已领取"},
        {"cdk3", "该礼包码已被使用"},
    };
    // An unknown key gives an empty text, not an error.
    return texts.contains(str) ? texts.at(str) : "";
}

// Reads milliseconds since the start of 1970: "1000" is one second after it. Text that is no
// number, a negative value or one past the start of the year 9999 gives no time.
std::optional<DateTime> DataBaseLoad::getTime(std::string_view _time) {
    const auto milliseconds = tryParseLong(_time);
    // The range is checked before the conversion, so that no value outside the calendar gets to
    // it.
    if (!milliseconds || *milliseconds < 0 || *milliseconds > DateTime(9999, 1, 1).unixMilliseconds())
        return std::nullopt;
    return DateTime::fromUnixMilliseconds(*milliseconds);
}

void DataBaseLoad::GotoSetCSJAd() {
    // The bundle is a temporary and the text is a string of its own, so the code stays valid after
    // the bundle is gone. If nothing is found, CSJ_Ad keeps its value.
    if (const auto code = textIn(openPackaged("CSJAd/csjadcode"), "CSJAdCode"))
        CSJ_Ad = *code;
    else
        logs::warn("获取不到广告位");
}

namespace {

// A static member that is added to the class and should start afresh has to be added to this list
// too, or it keeps its value through a reset.
const statics::Reset resetDataBaseLoad(
    statics::Order::Features,
    statics::restore(DataBaseLoad::Illegalcharacters, DataBaseLoad::TujiAB, DataBaseLoad::channellAB,
                     DataBaseLoad::is_CheckQiangGeng, DataBaseLoad::androidcheckorderlost, DataBaseLoad::IntoLevel,
                     DataBaseLoad::ReadMail, DataBaseLoad::ScreenCanvasSize, DataBaseLoad::is_startGame,
                     DataBaseLoad::ShebeiId, DataBaseLoad::Is_AnalyticsStart, DataBaseLoad::IsNet,
                     DataBaseLoad::Islogin, DataBaseLoad::iClientId, DataBaseLoad::UserPhone, DataBaseLoad::WeiXinCode,
                     DataBaseLoad::WeiXinName, DataBaseLoad::WeiXinTouxiang, DataBaseLoad::WXimage,
                     DataBaseLoad::PPTouXiang, DataBaseLoad::player, DataBaseLoad::dataFG, DataBaseLoad::is_dataCaver,
                     DataBaseLoad::MySceneDataonline, DataBaseLoad::_baninfo, DataBaseLoad::_xianJinaActivity,
                     DataBaseLoad::highestversion, DataBaseLoad::onlineversion, DataBaseLoad::apkpath,
                     DataBaseLoad::heatrenewalpath, DataBaseLoad::is_version, DataBaseLoad::is_Map,
                     DataBaseLoad::is_Configuration, DataBaseLoad::is_JiubaMaps, DataBaseLoad::is_PintuMaps,
                     DataBaseLoad::is_Apk, DataBaseLoad::Filename, DataBaseLoad::jindu, DataBaseLoad::num,
                     DataBaseLoad::ADInitSuccess, DataBaseLoad::IsGuanggaoA, DataBaseLoad::IsGuanggaoB,
                     DataBaseLoad::IsGuanggaoC, DataBaseLoad::IsGuanggaoD, DataBaseLoad::IsGuanggaojiuba,
                     DataBaseLoad::IsGuanggaoF, DataBaseLoad::IsGGdaoju, DataBaseLoad::IsGGshuangbei,
                     DataBaseLoad::IsGGtili, DataBaseLoad::IsGGreplay, DataBaseLoad::IsGGchengjiudouble,
                     DataBaseLoad::IsGGchengjiuliji, DataBaseLoad::IsGGzhuanpan, DataBaseLoad::IsGuanggaopintu,
                     DataBaseLoad::CSJ_Ad));

}  // namespace
