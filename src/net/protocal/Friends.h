#pragma once

#include <cstdint>
#include <string>

#include "engine/base/List.h"
#include "engine/http/Json.h"

// Friends and their messages. The replies keep the friend state here and hand the rows to the social panel, if the
// home scene has one by then; what a reply grants it grants and saves wherever it lands.
namespace Protocal {

/// What "messageadd" sends.
enum class MessageKind { FriendRequest = 1, EnergyGift = 2, EnergyRequest = 3 };
/// What "readmessage" answers.
enum class MessageAnswer { Accept = 1, Refuse = 2, Collect = 3, Give = 4, Decline = 5 };

/// The "Data" of the last friend list, and its count.
inline List<Json> friendslist;
inline int friendnum = 0;
/// Systemfirends: the suggestions ("Push") of the last friend list.
inline int systemfirends = 0;
/// The suggestions shown now, and the same joined by "," for the one-key add.
inline List<std::int64_t> SystemFirendsListLong;
inline std::string AllSystemFriendsID;
/// The senders of the listed friend requests, joined by ",", for the one-key accept.
inline std::string AllAgreeFriendsID;
/// Hongdian: red dots. 01 counts the friend messages, 02 the unread mails.
inline int hongdiannum01 = 0, hongdiannum02 = 0;
/// Everyone sent a friend request in this run.
inline List<std::int64_t> SendedFirendWant;
/// Gifts and requests of energy sent and not yet answered. Every outcome counts one down.
inline int sendnum = 0, wantnum = 0;
/// The player found by the last search.
inline std::string playerid;

void GetFriends();
void GetMessages();
/// `gift` is the reward that collecting this message brings; "" for none. It is kept until its answer comes, and
/// granted once.
void ReadMessages(MessageAnswer type, std::int64_t messageid, std::int64_t senderid, std::string gift = "");
/// Asks again for the gifts whose answers never came, as after a kill or an outage.
void CollectAwaitedGifts();
void MessagesSend(MessageKind type, const std::string& senderid);
/// Sends a friend request to every suggestion shown.
void OneKeyToAddFriends();
/// Accepts every friend request listed.
void OneKeyToSendAgree();
void DeleteFirend(const std::string& senderid);
void GetUser(const std::string& info);

}  // namespace Protocal
