/*
 * Shows the messages from other players and sends the player's answers to them. `open` clears the
 * rows and requests the messages; `OnGetMessages` rebuilds `shown_` from the reply, and `bindRow`
 * draws from it. A gift is collected straight from its row, while friend requests and asks for
 * energy open a detail whose buttons answer them. These answers go through `answer`, which needs
 * numeric ids.
 */
#include "social/friends/MessageBox.h"

#include "core/DataLoader.h"
#include "core/buttons/Rebind.h"
#include "core/screen/PanelMotion.h"
#include "core/timers/TimeMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "home/HomePopUps.h"
#include "home/hud/HomeNotices.h"
#include "net/protocal/Friends.h"
#include "net/protocal/Protocal.h"
#include "social/friends/Avatars.h"
#include "social/friends/PlayerNames.h"
#include "social/friends/SocialPanel.h"
#include "store/rewards/RewardPictures.h"

namespace {

// Seconds between the tap on a row's button and the opening of its detail.
constexpr float detailDelaySeconds = 0.2f;
constexpr float rowHeight = 155, listPadding = 20;
/// The detail's strip of goods has room for this many.
constexpr int giftCells = 4;
constexpr const char* messageRow = "social/FriendMessage";

using Protocal::MessageAnswer;

/// The ids of a message, or none when either is not a number.
std::optional<std::pair<std::int64_t, std::int64_t>> idsOf(const std::string& id, const std::string& sender) {
    const auto message = tryParseLong(id);
    const auto from = tryParseLong(sender);
    if (!message || !from) {
        logs::warn("getmessage: a message without a numeric \"id\" and \"sender\" cannot be answered");
        return std::nullopt;
    }
    return std::pair(*message, *from);
}

// An answer goes out with two numeric ids or not at all; in the second case the log line is the
// only sign, and the caller is not told.
void answer(const std::string& id, const std::string& sender, MessageAnswer type, const std::string& gift = "") {
    if (const auto ids = idsOf(id, sender)) Protocal::ReadMessages(type, ids->first, ids->second, gift);
}

}  // namespace

// One template serves the three message types; `bindRow` tells them apart by text and buttons.
// `rows_` reads `shown_` by index, so it must not be given a count beyond that list's size.
MessageBox::MessageBox(SocialPanel& panel)
    : panel_(panel),
      rows_(
          rowHeight, listPadding / 2, [](int) { return messageRow; },
          [this](const Ref<Object>& row, int index) { bindRow(row, index); }) {}

std::string MessageBox::senderText(const std::string& name, const char* rest) {
    return "玩家<color=#0263FFFF>" + name + "</color>" + rest;
}

Ref<Object> MessageBox::content() const {
    return panel_.FriendMessageContent->at("List/Viewport/Content");
}

void MessageBox::open() {
    // The rows go until the reply replaces them; the messages stay for the one-key collect meanwhile.
    rows_.show(content(), 0);
    panel_.FirendNum->object().setActive(false);
    panel_.FirendMessageHongDian->setLocalPosition(SocialPanel::dotRaised);
    panel_.SystemMessageHongDian->setLocalPosition(SocialPanel::dotLowered);
    // Set before `GetMessages`, since `OnGetMessages` builds entries only at 1. Nothing in this
    // class lowers it, so later replies build them too.
    FirendMessageType = 1;
    panel_.greenback->setActive(true);
    panel_.Akeytoagree->setActive(true);
    rebind(panel_.Akeytoagree, [this] { oneKeyAgree(); });
    panel_.Akeytoget->setActive(true);
    rebind(panel_.Akeytoget, [this] { oneKeyCollect(); });
    for (const Ref<Object>& part :
         {panel_.FriendListContent, panel_.WantHeart, panel_.AddFriendContent, panel_.SystemMailContent})
        part->setActive(false);
    panel_.FriendMessageContent->setActive(true);
    panel_.ChangeFriendBtnState(SocialPanel::Messages);
    Protocal::GetMessages();
}

// A reply that comes before the tab was first opened leaves `shown_` empty, so no rows are made,
// and `AllAgreeFriendsID` keeps its earlier value.
void MessageBox::OnGetMessages(const List<Json>& messages) {
    shown_.clear();
    if (FirendMessageType == 1) {
        Protocal::AllAgreeFriendsID.clear();
        for (const Json& entry : messages) OneFriendMessgaeOpen(entry);
        // Senders are added with a comma behind each, so 17 and 42 make "17,42," and the last
        // comma is dropped here. The check matters because `pop_back` on an empty string is
        // undefined.
        if (!Protocal::AllAgreeFriendsID.empty()) Protocal::AllAgreeFriendsID.pop_back();
    }
    rows_.show(content(), shown_.size());
    panel_.FriendMessageContent->at("nullMessage")->setActive(messages.empty());
}

void MessageBox::OneFriendMessgaeOpen(const Json& entry) {
    const std::string type = Protocal::GetString("type", entry);
    // A type that is not a number becomes 0, which is none of the three kinds, and is dropped like
    // an unknown number. The cast to `Type` below relies on this check.
    const int kind = tryParseInt(type).value_or(0);
    if (kind != FriendRequest && kind != EnergyGift && kind != EnergyRequest)
        return logs::warn("getmessage: a message of unknown \"type\" {} is left out", type);
    const std::string sender = Protocal::GetString("sender", entry);
    if (kind == FriendRequest) Protocal::AllAgreeFriendsID += sender + ",";
    shown_.add({
        .type = static_cast<Type>(kind),
        .id = Protocal::GetString("id", entry),
        .sender = sender,
        .name =
            shownPlayerName(entry.has("addresseename") ? Protocal::GetString("addresseename", entry) : sender, sender),
        .gift = Protocal::GetString("prop_data", entry),
        .avatar = Avatars::indexOf(Protocal::GetString("addresseeicon", entry)),
    });
}

void MessageBox::bindRow(const Ref<Object>& row, int index) {
    const Message& message = shown_[index];
    // Indexed by `Type`, which starts at 1, so the first text is a filler: type 2 picks "赠送了您体力".
    static constexpr const char* rests[] = {"", "的好友申请", "赠送了您体力", "的请求邮件"};
    row->at<Text>("FirendName")->text = senderText(message.name, rests[message.type]);
    const bool gift = message.type == EnergyGift;
    row->at("Button/Button02")->setActive(!gift);
    row->at("Button/Button03")->setActive(gift);
    // The handler keeps its own copy of the message, as a new reply may clear `shown_` before the
    // tap. For the other types an empty function replaces what a reused row had bound.
    rebind(row->at("Button/Button03"),
           gift ? std::function<void()>([this, message] { collect(message); }) : std::function<void()>());
    row->at<Image>("FirendHead")->sprite = Avatars::FriendHead(message.avatar);
    rebind(row->at("Button/Button02"), [this, message] {
        home().ClickSound();
        // The panel may be gone when the wait ends, so the timer holds a `Ref` to it, tests that,
        // and reaches this box through the panel instead of through `this`.
        TimeMgr::Wait(detailDelaySeconds, [self = Ref(&panel_), message] {
            if (self) self->messages().openDetail(message);
        });
    });
}

// At or above the limit only the notice appears: no answer is sent, so the gift stays in the list.
void MessageBox::collect(const Message& message) {
    const Player& player = DataLoader::player;
    if (player.energy >= player.energy_limit) return home().notices().HeartLimit([] {});
    answer(message.id, message.sender, MessageAnswer::Collect, message.gift);
}

bool MessageBox::detailOpen() const {
    return panels::isOpen(panel_.MessagContent);
}

void MessageBox::closeDetail() {
    // An answer may come after the detail, or the whole panel, has been shut: it brings neither back.
    if (!detailOpen()) return;
    panels::showAgain(Ref(&panel_.object()));
    panels::hide(panel_.MessagContent);
}

void MessageBox::openDetail(const Message& message) {
    // The detail stands in the panel's place, over the same dimmer, and gives the panel back as it stood.
    panels::open(panel_.MessagContent, {.covers = {homeDimmer()}, .plays = false});
    panels::hide(Ref(&panel_.object()));
    const Ref<Object> back = panel_.MessagContent->at("MassageBack");
    // The same detail object serves one message after another. Without this, a button that the new
    // message does not bind would still answer the previous one.
    for (const char* button : {"btngroup02/Agree", "btngroup02/DisAgree", "btngroup/Get"}) rebind(back->at(button), {});
    const Ref<Object> cells = back->at("propgroup");
    // Walks a copy, because destroying a cell changes the list of children. The old cells have to
    // go first, as `fillGift` only adds.
    for (const Ref<Object>& cell : List<Ref<Object>>(cells->children())) destroyNow(cell);
    const std::string& name = message.name;
    // Copied for the button handlers, which run after this call has returned, when `message` may
    // no longer exist.
    const std::string id = message.id, sender = message.sender;
    Text& text = *back->at<Text>("content");
    const auto showButtons = [&](bool agreeOrNot) {
        back->at("btngroup")->setActive(!agreeOrNot);
        back->at("btngroup02")->setActive(agreeOrNot);
    };
    switch (message.type) {
    case FriendRequest:
        text.text = "玩家" + name + "申请成为你的好友，是否同意";
        showButtons(true);
        rebind(back->at("btngroup02/Agree"), [id, sender] {
            Protocal::GetFriends();
            answer(id, sender, MessageAnswer::Accept);
        });
        rebind(back->at("btngroup02/DisAgree"), [id, sender] { answer(id, sender, MessageAnswer::Refuse); });
        break;
    case EnergyGift:
        text.text = "玩家" + name + "赠送了您体力";
        showButtons(false);
        rebind(back->at("btngroup/Get"),
               [id, sender, gift = message.gift] { answer(id, sender, MessageAnswer::Collect, gift); });
        rebind(back->at("btngroup/Quit"), [this] { closeDetail(); });
        fillGift(cells, message.gift);
        break;
    case EnergyRequest:
        text.text = "玩家" + name + "需要你的帮助，是否赠送对方体力";
        // An ask shows a fixed item, written in the same form as a message's `prop_data`, and not
        // the message's own `gift`.
        fillGift(cells, "1008_1");
        showButtons(true);
        rebind(back->at("btngroup02/Agree"), [id, sender] { answer(id, sender, MessageAnswer::Give); });
        rebind(back->at("btngroup02/DisAgree"), [id, sender] { answer(id, sender, MessageAnswer::Decline); });
        break;
    }
}

// Of six goods the first four get a cell; the fifth turn logs the warning once and ends the loop.
// Only the display is cut, as the answer sends the whole gift string.
void MessageBox::fillGift(const Ref<Object>& cells, const std::string& propData) {
    const List<RewardItem> items = Rewards::items(propData);
    for (int k = 0; k < items.size(); ++k) {
        if (k == giftCells) {
            logs::warn("a friend's gift \"{}\" holds more goods than the {} cells of its detail", propData, giftCells);
            break;
        }
        const Ref<Object> cell = instantiate(loadTemplate("social/mailprop"), cells);
        cell->require<Image>()->sprite = RewardPictures::of(items[k].id);
        cell->at<Text>("num")->text = toText(items[k].count);
    }
}

// The flag goes up before the request, so repeated taps do not send it again while it is raised.
void MessageBox::oneKeyAgree() {
    if (ClickAkeytoagree) return;
    ClickAkeytoagree = true;
    Protocal::OneKeyToSendAgree();
}

void MessageBox::oneKeyCollect() {
    const Player& player = DataLoader::player;
    // Counted down here because `collect` only sends a request, so the player's energy need not
    // have changed by the next turn. At 28 of 30 with three gifts, room goes 2, 1, 0: two are
    // collected and the third brings the notice.
    int room = player.energy_limit - player.energy;
    // Goes over a copy, so that rebuilding `shown_` during the loop cannot upset it.
    for (const Message& message : List<Message>(shown_)) {
        if (message.type != EnergyGift) continue;
        if (room < 1) {
            home().notices().HeartLimit([] {});
            continue;
        }
        collect(message);
        --room;
    }
}

namespace {

// A flag left raised across a reset would make `oneKeyAgree` return at once.
const statics::Reset resetMessageBox(statics::Order::Features, statics::restore(MessageBox::ClickAkeytoagree));

}  // namespace
