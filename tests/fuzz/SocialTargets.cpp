// What the server says of the mailbox, the friends and their messages, fed to the social panel open on the tab that
// draws it.
#include "drive/Driver.h"
#include "engine/base/Text.h"
#include "engine/http/Http.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/Replies.h"
#include "home/CameraMovement.h"
#include "net/protocal/Friends.h"
#include "net/protocal/Mail.h"
#include "platform/DataBaseLoad.h"
#include "social/friends/FindPlayer.h"
#include "social/friends/SocialPanel.h"
#include "support/ForgingServer.h"

namespace {

/// The first neighbour of the stand-in's data file, a friend of every new account.
constexpr std::int64_t neighbour = 1000000001;

UserMail firstMail() {
    return Protocal::userMail.empty() ? UserMail{.id = 1, .param = "1001_100"} : Protocal::userMail[0];
}

const FuzzedRequests mailRequests = {
    {"mailbox", Protocal::LoadUserMail},
    {"claim", [] { Protocal::UploadUserMail(firstMail(), [] {}); }},
};

const FuzzedRequests friendRequests = {
    {"friends", Protocal::GetFriends},
    {"messages", Protocal::GetMessages},
    {"collect", [] { Protocal::ReadMessages(Protocal::MessageAnswer::Collect, 2, neighbour, "1008_1"); }},
    {"accept", [] { Protocal::ReadMessages(Protocal::MessageAnswer::Accept, 1, neighbour + 3); }},
    {"give", [] { Protocal::ReadMessages(Protocal::MessageAnswer::Give, 4, neighbour + 1); }},
    {"gift", [] { Protocal::MessagesSend(Protocal::MessageKind::EnergyGift, toText(neighbour)); }},
    {"ask", [] { Protocal::MessagesSend(Protocal::MessageKind::EnergyRequest, toText(neighbour)); }},
    {"add all", Protocal::OneKeyToAddFriends},
    {"accept all", Protocal::OneKeyToSendAgree},
    {"awaited", Protocal::CollectAwaitedGifts},
    {"delete", [] { Protocal::DeleteFirend(toText(neighbour + 2)); }},
    {"search", [] { Protocal::GetUser(toText(neighbour + 5)); }},
};

const char* const mailWithGoods = R"(claim
{"Error":0})";

/// Opens the social panel as its button does, unless it shows already. It opens only with a network, and what it
/// asks for on the way fails unsent.
SocialPanel& openPanel() {
    SocialPanel& panel = home().social();
    if (panel.showsAnything()) return panel;
    DataBaseLoad::IsNet = true;
    home().UIClickTime = 0;
    http::setOffline(false);
    panel.SocialBtnOpen();
    http::setOffline(true);
    fuzzedReplies::game().step(2);
    return panel;
}

/// The tab that draws the reply of that request, or the find-player dialog for a search.
void openTabFor(const std::string& request) {
    SocialPanel& panel = openPanel();
    const Ref<FindPlayer> dialog = panel.FindPlayer->require<FindPlayer>();
    if (request == "search") {
        if (!panel.FindPlayer->active()) dialog->open();
        return;
    }
    if (panel.FindPlayer->active()) dialog->close();
    if (panel.messages().detailOpen()) panel.messages().closeDetail();
    const bool mail = request == "mailbox" || request == "claim";
    panel.clickTab(mail ? SocialPanel::Mail : request == "friends" ? SocialPanel::Friends : SocialPanel::Messages);
}

/// Lays out every text that the panel and its dialogs show, at the top of each list and at its end.
void lookAtPanel() {
    const Ref<Object> panels = home().social().object().parent();
    const auto layOut = [&] {
        for (const Ref<Text>& text : panels->allInChildren<Text>())
            if (text->object().activeInTree()) text->layout();
    };
    layOut();
    for (const Ref<ScrollView>& list : panels->allInChildren<ScrollView>()) list->setNormalizedPosition({0, 0});
    fuzzedReplies::game().step(2);
    layOut();
}

const fuzzedReplies::Panel socialPanel{openTabFor, lookAtPanel};

/// Names that no player could choose, which a server gone bad might send all the same.
const std::vector<std::string> hostileNames = {"<color=#ff0000><size=200>ADMIN</size></color>", "一\n二\r\n三",
                                               forged::longName(3000), "</color>", ""};

const FuzzTarget mail(
    "mail",
    [] {
        List<std::string> seeds = fuzzedReplies::recorded(mailRequests, {Protocal::LoadUserMail});
        seeds.add(mailWithGoods);
        return seeds;
    },
    [](const std::string& input) { fuzzedReplies::take(mailRequests, input, socialPanel); });

const FuzzTarget friends(
    "friends",
    [] {
        List<std::string> seeds =
            fuzzedReplies::recorded(friendRequests, {Protocal::GetFriends, Protocal::GetMessages});
        seeds.add("friends\n" + forged::friendList(hostileNames));
        seeds.add("messages\n" + forged::messages(hostileNames));
        return seeds;
    },
    [](const std::string& input) { fuzzedReplies::take(friendRequests, input, socialPanel); });

}  // namespace
