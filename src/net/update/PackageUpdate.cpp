/*
 * Drives the panel that offers a full package, from the question through the download to the
 * installer. The buttons lead to `GoGengXin` and `CloseGengXin`, while `onUpdate` polls the flag
 * that a finished download raises and moves the bar. `launch_` tells the two uses apart: it is set
 * only through `offerAtLaunch`, and with it declining either quits the game or hands control back
 * to the launch.
 */
#include "net/update/PackageUpdate.h"

#include <utility>

#include "core/screen/PanelMotion.h"
#include "engine/base/Statics.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/Settings.h"
#include "net/update/ContentUpdate.h"
#include "net/update/HttpDownLoad.h"
#include "net/update/InstalledContent.h"
#include "platform/DataBaseLoad.h"
#include "platform/host/OpenUrl.h"
#include "platform/host/VelloqSDkCtrl.h"

COMPONENT(PackageUpdate) {
    FIELD(gengXin);
    FIELD(Go);
    FIELD(No);
    FIELD(Lianwangtishi);
    FIELD(zhengbaoload);
    FIELD(zhengbaoloadslider);
    FIELD(percent);
    FIELD(Zhengbaotishi);
    HANDLER(ShowGengXinPanel);
    HANDLER(GoGengXin);
    HANDLER(CloseGengXin);
}

namespace {

constexpr std::int64_t megabyte = 1 << 20;
/// Values of `ChannelBanInfo::updateType`.
constexpr int byDownload = 1, byWebPage = 2;

bool isMandatory() {
    return DataBaseLoad::_baninfo.is_NeedToUpdate == 1;
}

std::filesystem::path packageFolder() {
    if (Settings::packageFolder.empty()) return installedContent::downloadFolder();
    return Settings::packageFolder;
}

}  // namespace

void PackageUpdate::offerAtLaunch(ContentUpdate& launch) {
    // Set before the panel is shown, because the label of the decline button depends on it.
    launch_ = launch;
    ShowGengXinPanel();
}

void PackageUpdate::ShowGengXinPanel() {
    No->at<Text>("Text")->text = launch_ && isMandatory() ? "退出游戏" : "暂不更新";
    panels::open(gengXin, {.plays = false});
    // Shows the text without a size until the server answers.
    showSize(0);
    // The reply may come after the panel is gone, so the reference is tested first.
    HttpDownLoad::GetLength(DataBaseLoad::apkpath, [self = Ref(this)](std::int64_t bytes) {
        if (self) self->showSize(bytes);
    });
}

void PackageUpdate::showSize(std::int64_t bytes) {
    // Anything under 1 MiB counts as unknown, which also covers the 0 of a failed request and the
    // -1 of a server that names no length.
    const bool known = bytes >= megabyte;
    Lianwangtishi->at<Text>("Text")->text =
        known ? "检测到最新版本，点击更新进行下载\r\n文件较大建议在wifi环境下更新\r\n文件大小："
              : "检测到最新版本，点击更新进行下载\r\n\r\n文件较大建议在wifi环境下更新";
    Lianwangtishi->at("num")->setActive(known);
    // Whole megabytes, rounded down: 157286400 bytes give 150M, and 2000000 give 1M.
    Lianwangtishi->at<Text>("num")->text = fmt::format("{}M", bytes / megabyte);
}

void PackageUpdate::onUpdate() {
    // Taking the flag and clearing it in one step starts the installer once for each finished
    // download.
    if (std::exchange(DataBaseLoad::is_Apk, false)) {
        Zhengbaotishi->text = "下载完成";
        VelloqSDkCtrl::InstallApk(DataBaseLoad::Filename);
        Zhengbaotishi->text = "提示安装";
        // The player may turn the installer down, and must not be left without a way on.
        showButtons(true);
    }
    if (!zhengbaoload->active()) return;
    zhengbaoloadslider->fillAmount = HttpDownLoad::progress() / 100;
    percent->text = fmt::format("{}%", static_cast<int>(HttpDownLoad::progress()));
}

void PackageUpdate::GoGengXin() {
    // Any other `updateType` makes the button do nothing.
    if (DataBaseLoad::_baninfo.updateType == byDownload) download();
    if (DataBaseLoad::_baninfo.updateType == byWebPage) OpenUrl::OpenUpdateweb(DataBaseLoad::apkpath);
}

void PackageUpdate::download() {
    showButtons(false);
    Lianwangtishi->setActive(false);
    zhengbaoload->setActive(true);
    if (launch_) launch_->LoadText->text = "整包更新ing";
    Zhengbaotishi->text = "稍等片刻";
    // Passing false keeps a partial file, so pressing the button again after a failure goes on
    // from it. The buttons hidden above come back only on failure here, or in `onUpdate` once the
    // package is complete.
    HttpDownLoad::Download(DataBaseLoad::apkpath, packageFolder(), false, [self = Ref(this)] {
        if (!self) return;
        self->Zhengbaotishi->text = "下载失败，请重试";
        self->showButtons(true);
    });
}

void PackageUpdate::showButtons(bool shown) {
    Go->setActive(shown);
    No->setActive(shown);
}

void PackageUpdate::CloseGengXin() {
    if (launch_ && isMandatory()) return frame::requestQuit();
    panels::hide(gengXin);
    // Outside the launch nothing waits for an answer, so hiding the panel is enough.
    if (!launch_) return;
    Is_HaveUpdate = true;
    launch_->keepContent(ServerType::Production);
}

void PackageUpdate::GoIOSZhengbao() {
    OpenUrl::OpenUpdateweb(Settings::appStoreUrl);
}

namespace {

const statics::Reset resetPackageUpdate(statics::Order::Features, statics::restore(PackageUpdate::Is_HaveUpdate));

}  // namespace
