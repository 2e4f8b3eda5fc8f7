#pragma once

#include <string>

#include "engine/base/List.h"
#include "engine/http/Json.h"
#include "engine/scene/Object.h"

class SocialPanel;

/// Tab 2 of the social panel: the messages that other players sent (friend requests, gifts and asks of energy), each
/// with its detail, and the one-key accept and collect.
class MessageBox {
public:
    /// The one-key accept is waiting for its reply.
    static inline bool ClickAkeytoagree = false;

    explicit MessageBox(SocialPanel& panel) : panel_(panel) {}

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

    /// "玩家" and the sender's name in blue; tags in the name are shown as they are.
    static std::string senderText(const std::string& name, const char* rest);

private:
    void openDetail(const Json& entry);
    void collect(const Json& entry);
    void fillGift(const Ref<Object>& cells, const std::string& propData);

    SocialPanel& panel_;
    /// The message of each row, in the rows' order.
    List<Json> shown_;
};
