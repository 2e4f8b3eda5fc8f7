#include "social/friends/MessageBox.h"

#include "core/DataLoader.h"
#include "core/buttons/Rebind.h"
#include "core/timers/TimeMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "home/hud/HomeNotices.h"
#include "net/protocal/Friends.h"
#include "net/protocal/Protocal.h"
#include "social/friends/Avatars.h"
#include "social/friends/SocialPanel.h"
#include "store/rewards/RewardPictures.h"

namespace {

constexpr float detailDelaySeconds = 0.2f;
constexpr float rowHeight = 155, listPadding = 20;
/// The detail's strip of goods has room for this many.
constexpr int giftCells = 4;

using Protocal::MessageAnswer;

enum MessageType { FriendRequest = 1, EnergyGift = 2, EnergyRequest = 3 };

std::string shownName(const Json& entry) {
    return entry.has("addresseename") ? Protocal::GetString("addresseename", entry)
                                      : Protocal::GetString("sender", entry);
}

/// The ids of a message, or none when either is not a number.
std::optional<std::pair<std::int64_t, std::int64_t>> idsOf(const Json& entry) {
    const auto id = tryParseLong(Protocal::GetString("id", entry));
    const auto sender = tryParseLong(Protocal::GetString("sender", entry));
    if (!id || !sender) {
        logs::warn("getmessage: a message without a numeric \"id\" and \"sender\" cannot be answered");
        return std::nullopt;
    }
    return std::pair(*id, *sender);
}

void answer(const Json& entry, MessageAnswer type, const std::string& gift = "") {
    if (const auto ids = idsOf(entry)) Protocal::ReadMessages(type, ids->first, ids->second, gift);
}

}  // namespace

std::string MessageBox::senderText(const std::string& name, const char* rest) {
    // The name goes inside colour tags, so that any angle bracket of its own must not read as one.
    const std::string plain = replace(replace(name, "<", "＜"), ">", "＞");
    return "玩家<color=#0263FFFF>" + plain + "</color>" + rest;
}

Ref<Object> MessageBox::content() const {
    return panel_.FriendMessageContent->at("List/Viewport/Content");
}

void MessageBox::open() {
    for (const Ref<Object>& row : content()->children()) row->setActive(false);
    panel_.FirendNum->object().setActive(false);
    panel_.FirendMessageHongDian->setLocalPosition(SocialPanel::dotRaised);
    panel_.SystemMessageHongDian->setLocalPosition(SocialPanel::dotLowered);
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

void MessageBox::OnGetMessages(const List<Json>& messages) {
    for (const Ref<Object>& row : List<Ref<Object>>(content()->children())) destroyNow(row);
    shown_.clear();
    if (FirendMessageType == 1) {
        Protocal::AllAgreeFriendsID.clear();
        for (const Json& entry : messages) OneFriendMessgaeOpen(entry);
        const Ref<Object> rows = content();
        rows->setSize({rows->size().x, static_cast<float>(rows->childCount()) * rowHeight + listPadding});
        if (!Protocal::AllAgreeFriendsID.empty()) Protocal::AllAgreeFriendsID.pop_back();
    }
    panel_.FriendMessageContent->at("nullMessage")->setActive(messages.empty());
}

void MessageBox::OneFriendMessgaeOpen(const Json& entry) {
    const Ref<Object> row = instantiate(loadTemplate("social/FriendMessage"), content());
    shown_.add(entry);
    const std::string name = shownName(entry);
    Text& label = *row->at<Text>("FirendName");
    switch (tryParseInt(Protocal::GetString("type", entry)).value_or(0)) {
    case FriendRequest:
        label.text = senderText(name, "的好友申请");
        Protocal::AllAgreeFriendsID += Protocal::GetString("sender", entry) + ",";
        break;
    case EnergyGift:
        label.text = senderText(name, "赠送了您体力");
        row->at("Button/Button02")->setActive(false);
        row->at("Button/Button03")->setActive(true);
        rebind(row->at("Button/Button03"), [this, entry] { collect(entry); });
        break;
    case EnergyRequest:
        label.text = senderText(name, "的请求邮件");
        break;
    default:
        logs::warn("getmessage: a message of unknown \"type\" {} is left out", Protocal::GetString("type", entry));
        destroyNow(row);
        shown_.removeAt(shown_.size() - 1);
        return;
    }
    row->at<Image>("FirendHead")->sprite =
        Avatars::FriendHead(Avatars::indexOf(Protocal::GetString("addresseeicon", entry)));
    rebind(row->at("Button/Button02"), [this, entry] {
        home().ClickSound();
        TimeMgr::Wait(detailDelaySeconds, [self = Ref(&panel_), entry] {
            if (self) self->messages().openDetail(entry);
        });
    });
}

void MessageBox::collect(const Json& entry) {
    const Player& player = DataLoader::player;
    if (player.energy >= player.energy_limit) return home().notices().HeartLimit([] {});
    answer(entry, MessageAnswer::Collect, Protocal::GetString("prop_data", entry));
}

bool MessageBox::detailOpen() const {
    return panel_.MessagContent->active();
}

void MessageBox::closeDetail() {
    panel_.MessagContent->setActive(false);
    panel_.object().setActive(true);
    panel_.friendBack->setActive(true);
}

void MessageBox::openDetail(const Json& entry) {
    panel_.object().setActive(false);
    panel_.friendBack->setActive(false);
    const Ref<Object> back = panel_.MessagContent->at("MassageBack");
    for (const char* button : {"btngroup02/Agree", "btngroup02/DisAgree", "btngroup/Get"}) rebind(back->at(button), {});
    const Ref<Object> cells = back->at("propgroup");
    for (const Ref<Object>& cell : List<Ref<Object>>(cells->children())) destroyNow(cell);
    panel_.MessagContent->setActive(true);
    const std::string name = replace(replace(shownName(entry), "<", "＜"), ">", "＞");
    Text& text = *back->at<Text>("content");
    const auto showButtons = [&](bool agreeOrNot) {
        back->at("btngroup")->setActive(!agreeOrNot);
        back->at("btngroup02")->setActive(agreeOrNot);
    };
    switch (tryParseInt(Protocal::GetString("type", entry)).value_or(0)) {
    case FriendRequest:
        text.text = "玩家" + name + "申请成为你的好友，是否同意";
        showButtons(true);
        rebind(back->at("btngroup02/Agree"), [entry] {
            Protocal::GetFriends();
            answer(entry, MessageAnswer::Accept);
        });
        rebind(back->at("btngroup02/DisAgree"), [entry] { answer(entry, MessageAnswer::Refuse); });
        break;
    case EnergyGift:
        text.text = "玩家" + name + "赠送了您体力";
        showButtons(false);
        rebind(back->at("btngroup/Get"),
               [entry] { answer(entry, MessageAnswer::Collect, Protocal::GetString("prop_data", entry)); });
        rebind(back->at("btngroup/Quit"), [this] { closeDetail(); });
        fillGift(cells, Protocal::GetString("prop_data", entry));
        break;
    case EnergyRequest:
        text.text = "玩家" + name + "需要你的帮助，是否赠送对方体力";
        fillGift(cells, "1008_1");
        showButtons(true);
        rebind(back->at("btngroup02/Agree"), [entry] { answer(entry, MessageAnswer::Give); });
        rebind(back->at("btngroup02/DisAgree"), [entry] { answer(entry, MessageAnswer::Decline); });
        break;
    default:
        break;
    }
}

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

void MessageBox::oneKeyAgree() {
    if (ClickAkeytoagree) return;
    ClickAkeytoagree = true;
    Protocal::OneKeyToSendAgree();
}

void MessageBox::oneKeyCollect() {
    const Player& player = DataLoader::player;
    int room = player.energy_limit - player.energy;
    const List<Ref<Object>> rows = content()->children();
    for (int k = 0; k < rows.size() && k < shown_.size(); ++k) {
        if (!rows[k]->at("Button/Button03")->active()) continue;
        if (room < 1) {
            home().notices().HeartLimit([] {});
            continue;
        }
        collect(shown_[k]);
        --room;
    }
}
