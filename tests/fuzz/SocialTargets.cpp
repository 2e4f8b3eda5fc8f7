// What the server says of the mailbox, the friends and their messages.
#include "engine/base/Text.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/Replies.h"
#include "net/protocal/Friends.h"
#include "net/protocal/Mail.h"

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

const FuzzTarget mail(
    "mail",
    [] {
        List<std::string> seeds = fuzzedReplies::recorded(mailRequests, {Protocal::LoadUserMail});
        seeds.add(mailWithGoods);
        return seeds;
    },
    [](const std::string& input) { fuzzedReplies::take(mailRequests, input); });

const FuzzTarget friends(
    "friends", [] { return fuzzedReplies::recorded(friendRequests, {Protocal::GetFriends, Protocal::GetMessages}); },
    [](const std::string& input) { fuzzedReplies::take(friendRequests, input); });

}  // namespace
