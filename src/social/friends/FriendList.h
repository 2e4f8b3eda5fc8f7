#pragma once

#include <cstdint>
#include <string>

#include "engine/base/List.h"
#include "engine/http/Json.h"
#include "engine/scene/Object.h"
#include "engine/time/DateTime.h"
#include "social/friends/RecycledRows.h"

class SocialPanel;

/// Tab 1 of the social panel: a row for each friend, with the day's gift and ask marks and the last login, and a row
/// for each suggestion; and the action bar `WantHeart` of one-key add, ask and give. The list keeps its entries itself
/// and makes rows only for those in view, so the one-key actions go by the entries, in the rows' order.
class FriendList {
public:
    /// The friend row keeps whether it was given or asked today in the names of these children.
    static constexpr int giftFlagChild = 5, askFlagChild = 6;
    static constexpr float rowHeight = 155, listPadding = 20;

    /// The one-key add is waiting for its reply.
    static inline bool ClickAkeytoadd = false;

    explicit FriendList(SocialPanel& panel);

    /// The friend list's "Time": a gift or ask at or after it was today's.
    DateTime dt;

    void open();
    void OnGetFriends(DateTime time, const List<Json>& suggestions);
    void OneFriendListOpen(const Json& entry);
    void OneSystemFriendListOpen(const Json& entry);
    void CheckZengsongBtn();

    void oneKeyAdd();
    void oneKeyAsk();
    void oneKeyGive();
    /// The server has taken a gift to, or an ask of, the friend of that row.
    void markGift(const std::string& id);
    void markAsk(const std::string& id);

    Ref<Object> content() const;

    /// The last-login line for a login `days` whole days ago.
    static std::string lastLoginText(int days);

private:
    /// What a row shows, and the day marks that its flag children carry.
    struct Entry {
        bool suggestion = false;
        /// The row's name: the player's id.
        std::string id;
        std::string name;
        int avatar = 0;
        std::string lastLogin;
        bool gifted = false, asked = false;
        /// The row shows its delete button.
        bool deleting = false;
    };

    void bindRow(const Ref<Object>& row, int index);
    void toggleRow(int index);
    void clearRows();
    void showRows();
    /// The first friend of that id.
    Entry* friendNamed(const std::string& id);
    bool isSuggestion(const Entry& entry) const;

    SocialPanel& panel_;
    List<Entry> entries_;
    RecycledRows rows_;
};
