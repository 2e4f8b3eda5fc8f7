#include "net/SaveNotices.h"

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/storage/Prefs.h"
#include "home/CameraMovement.h"
#include "home/hud/HomeNotices.h"

namespace saveNotices {
namespace {

bool refusalTold = false;
const statics::Reset forgetRefusal(statics::Order::Features, statics::restore(refusalTold));

}  // namespace

bool remindDiskFull() {
    if (!prefs::isBehind()) return false;
    prefs::addNotice(prefs::fullDiskNotice);
    return true;
}

void noAnswer() {
    if (!remindDiskFull() && CameraMovement::mcamera) home().notices().Nolianwang();
}

void refusedByServer(Refused what) {
    if (std::exchange(refusalTold, true)) return;
    logs::warn("the server refused {}", what == Refused::Login ? "the login" : "the player's record");
    prefs::addNotice(what == Refused::Login ? "服务器拒绝了登录，暂时只能离线游戏。\n游戏进度会保存在本机。"
                                            : "服务器拒绝保存游戏进度。\n游戏进度仍保存在本机。");
}

}  // namespace saveNotices
