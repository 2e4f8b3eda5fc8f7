/*
 * Picks the notice for a save or request that failed and holds back repeated refusals. Disk
 * trouble is looked up in `prefs` at each call, so it can be told again, while refusals are
 * remembered in two flags that a statics reset restores.
 */
#include "net/SaveNotices.h"

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/storage/Prefs.h"
#include "home/CameraMovement.h"
#include "home/hud/HomeNotices.h"

namespace saveNotices {
namespace {

bool refusalTold = false, claimRefusalTold = false;
const statics::Reset forgetRefusal(statics::Order::Features, statics::restore(refusalTold));
const statics::Reset forgetClaimRefusal(statics::Order::Features, statics::restore(claimRefusalTold));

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
    // `std::exchange` sets the flag and yields its old value, so only the first call goes on.
    // Login and Record share a flag: after a Login, a Record is neither logged nor shown, but a
    // first Claim is.
    if (std::exchange(what == Refused::Claim ? claimRefusalTold : refusalTold, true)) return;
    switch (what) {
    case Refused::Login:
        logs::warn("the server refused the login");
        return prefs::addNotice("服务器拒绝了登录，暂时只能离线游戏。\n游戏进度会保存在本机。");
    case Refused::Record:
        logs::warn("the server refused the player's record");
        return prefs::addNotice("服务器拒绝保存游戏进度。\n游戏进度仍保存在本机。");
    case Refused::Claim:
        logs::warn("the server refused a claim: it has no room left for this player");
        return prefs::addNotice("服务器存储空间已满，拒绝了这次领取。\n奖励没有发放。");
    }
}

}  // namespace saveNotices
