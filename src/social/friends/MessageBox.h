#pragma once

#include <string>

#include "engine/base/List.h"
#include "engine/http/Json.h"
#include "engine/scene/Object.h"
#include "social/friends/RecycledRows.h"

class SocialPanel;

/// Tab 2 of the social panel: the messages that other players sent (friend requests, gifts and asks of energy), each
/// with its detail, and the one-key accept and collect. It keeps the messages itself and makes rows only for those in
/// view, so the one-key collect goes by the messages, in the rows' order.
class MessageBox {
public:
    /// The one-key accept is waiting for its reply.
    static inline bool ClickAkeytoagree = false;

    explicit MessageBox(SocialPanel& panel);

    /// 1 once the tab has been opened in this home scene: only then do replies build rows.
    int FirendMessageType = 0;

    void open();
    /// The box's messages; empty for none.
    void OnGetMessages(const List<Json>& messages);
    void OneFriendMessgaeOpen(const Json& entry);
    void closeDetail();
    bool detailOpen() const;

    void oneKeyAgree();
    void oneKeyCollect();

    Ref<Object> content() const;

    /// "玩家" and the sender's name in blue; the name is one that `shownPlayerName` gave, whose tags show as letters.
    static std::string senderText(const std::string& name, const char* rest);

private:
    enum Type { FriendRequest = 1, EnergyGift = 2, EnergyRequest = 3 };

    /// What a row and its detail need of a message.
    struct Message {
        Type type;
        std::string id, sender, name, gift;
        int avatar = 0;
    };

    void bindRow(const Ref<Object>& row, int index);
    void openDetail(const Message& message);
    void collect(const Message& message);
    void fillGift(const Ref<Object>& cells, const std::string& propData);

    SocialPanel& panel_;
    /// In the rows' order.
    List<Message> shown_;
    RecycledRows rows_;
};
