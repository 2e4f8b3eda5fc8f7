/*
 * Lets the player look up another player by id and send a friend request. Opening hides the social
 * panel and closing brings it back. A search goes to the server, its reply fills the player card,
 * and the card's button sends the request, whose result is shown briefly in a box of its own.
 * Messages that stay for a moment are hidden by timers, which must cope with the panel or box
 * being gone by then.
 */
#include "social/friends/FindPlayer.h"

#include "core/buttons/Rebind.h"
#include "core/screen/PanelMotion.h"
#include "core/timers/TimeMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "home/HomePopUps.h"
#include "net/protocal/Friends.h"
#include "platform/DataBaseLoad.h"
#include "social/friends/Avatars.h"
#include "social/friends/PlayerNames.h"
#include "social/friends/SocialPanel.h"

COMPONENT(FindPlayer) {}

namespace {

constexpr int friendLimit = 50;
constexpr float bubbleSeconds = 1.2f, sentSeconds = 0.5f;

/// The search stands in the social panel's place, which comes back as it stood when the search goes.
void showPanel(bool shown) {
    if (!SocialPanel::live) return;
    const Ref<Object> panel(&SocialPanel::live->object());
    if (shown)
        panels::showAgain(panel);
    else
        panels::hide(panel);
}

}  // namespace

void FindPlayer::onCreate() {
    live = this;
}

void FindPlayer::onDestroy() {
    if (live == this) live = {};
}

InputField& FindPlayer::input() const {
    return *at<InputField>("BackGround/input/input");
}

void FindPlayer::open() {
    panels::open(object(), {.covers = {homeDimmer()}, .plays = false});
    showPanel(false);
    // Asked for at each opening, since adding a player checks the friend count and the friend
    // list.
    Protocal::GetFriends();
    home().ClickSound();
    at("BackGround/NoFind")->setActive(false);
    at<Text>("BackGround/Text")->text = "ID：  " + DataBaseLoad::iClientId;
    if (SocialPanel::live) SocialPanel::live->QiQiu->setActive(false);
    rebind(at("BackGround/add"), [this] { search(); });
    rebind(at("Back/Close"), [this] { close(); });
}

void FindPlayer::close() {
    home().ClickSound();
    if (SocialPanel::live) SocialPanel::live->QiQiu->setActive(true);
    input().text.clear();
    showPanel(true);
    panels::hide(object());
}

// An empty text or the player's own id ends here, without a request to the server.
void FindPlayer::search() {
    at("BackGround/NoFind")->setActive(false);
    home().ClickSound();
    const std::string text = input().text;
    if (text.empty()) return logs::info("the search for a player has no id");
    if (text == DataBaseLoad::iClientId) return bubble("查找自己不如结交新朋友");
    Protocal::GetUser(text);
}

void FindPlayer::bubble(const std::string& text) {
    const Ref<Object> box = at("BackGround/donghua");
    box->at<Text>("donghua/Text")->text = text;
    box->setActive(true);
    // Numbers this showing. If a second bubble comes 1 second after the first, the first timer
    // fires at 1.2 seconds, finds a newer number and leaves the box; the second hides it at 2.2.
    const int show = ++bubbleShows_;
    TimeMgr::Wait(bubbleSeconds, [self = Ref(this), box, show] {
        if (self && box && self->bubbleShows_ == show) box->setActive(false);
    });
}

// A reply that succeeds but holds no player object counts as not found, just like a failed one.
void FindPlayer::OnGetUser(const Json& kv, const std::string& searched) {
    const Json& found = kv["Data"][0];
    if (!Protocal::succeeded(kv) || !found.isObject()) {
        // The card of an earlier search stays, and still adds the player it shows.
        at("BackGround/NoFind")->setActive(true);
        return logs::info("no player has the id \"{}\"", searched);
    }
    at("BackGround/NoFind")->setActive(false);
    const Ref<Object> card = at("BackGround/Player");
    card->setActive(true);
    const std::string id = Protocal::GetString("clientid", found);
    Protocal::playerid = id;
    const std::string name = Protocal::GetString("playername", found);
    card->at<Text>("name")->text = shownPlayerName(name, id);
    card->at<Image>("Head")->sprite = Avatars::FriendHead(Avatars::clamp(Protocal::GetInt("playericon", found)));
    // The button keeps the id of the player shown, so editing the input field afterwards does not
    // change who is added. Rebinding replaces the target of the previous search.
    rebind(card->at("add"), [this, id] { add(id); });
}

// The limit is tested before the list, so at 50 friends even an existing friend gets the "full"
// bubble. A player already in the list is reported in the input field, and no request goes out.
void FindPlayer::add(const std::string& id) {
    if (Protocal::friendnum >= friendLimit) return bubble("好友已满");
    for (const Json& entry : Protocal::friendslist)
        if (Protocal::GetString("name_b", entry) == id) {
            input().text = "已经是你好友";
            return;
        }
    input().text.clear();
    at("BackGround/Player")->setActive(false);
    at("Send")->setActive(true);
    // The box opens without text and is filled when the result of the request arrives.
    at<Text>("Send/Image/Text")->text = "";
    Protocal::MessagesSend(Protocal::MessageKind::FriendRequest, id);
}

void FindPlayer::sent(eErrorCode code) {
    const Ref<Object> box = at("Send");
    const char* text = code == eErrorCode::eSuccess            ? "发送成功"
                       : code == eErrorCode::eUserAlreadyExist ? "已经发送过请求"
                       : code == eErrorCode::eNotEnoughChance  ? "对方好友已达上线"
                                                               : "发送失败，请稍后再试";
    box->at<Text>("Image/Text")->text = text;
    // The timer holds only the box, not the component, and checks that it still exists before
    // hiding it.
    TimeMgr::Wait(sentSeconds, [box] {
        if (box) box->setActive(false);
    });
}

bool FindPlayer::isOpen() const {
    return panels::isOpen(Ref(&object()));
}
