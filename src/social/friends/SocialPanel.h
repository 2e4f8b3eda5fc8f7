#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"
#include "social/friends/FriendList.h"
#include "social/friends/MessageBox.h"

class Button;
class Text;

/// The social panel of the home scene, `Friend`: four tabs (add friends, the friend list, friend messages, mail), the
/// red dots of the messages and mail, and the panel's passing tip. Replies reach it through `live`.
class SocialPanel : public Component {
public:
    enum Tab { AddFriends = 0, Friends = 1, Messages = 2, Mail = 3 };
    /// The red dot of the selected tab stands a little higher.
    static constexpr Vec2 dotRaised{92, 50}, dotLowered{90, 38};

    /// The panel of the running home scene; tests false elsewhere.
    static inline Ref<SocialPanel> live;

    /// Beside the panel, with its "Close".
    Ref<Object> friendBack;
    /// The tab buttons, unselected (blue) and selected (yellow).
    List<Ref<Object>> FriBlueBtn, FriYellowBtn;
    Ref<Object> FindPlayer, MessagContent;
    Ref<Text> FirendNum;
    Ref<Object> FirendMessageHongDian, SystemMessageHongDian;

    /// The parts found by name when the panel opens. `SystemMailContent` is tab 3's page, which the mailbox fills: its
    /// list goes under it, and `showTab(Mail)` is where the mailbox is asked to show (`ShowYoujian`).
    Ref<Object> AddFriendContent, FriendListContent, FriendMessageContent, SystemMailContent, WantHeart, QiQiu,
        greenback, Akeytoget, Akeytoagree;
    Ref<Button> friendlist, friendmessage;

    /// Set by the returning player's task: the panel opens on the friend list.
    bool isGoToReturnRenWu = false;

    void onCreate() override;
    void onDestroy() override;

    FriendList& list() { return list_; }
    MessageBox& messages() { return messages_; }

    bool isOpen() const;
    /// The panel, or a dialog that stands in for it (the search, a message, the mail reader), is showing. Each of
    /// them holds the home's dimmer for itself, and the panel comes back as it stood when the dialog goes.
    bool showsAnything() const;
    void SocialBtnOpen();
    /// From the daily queue's end; the reward of a daily task takes precedence.
    void LateSocialBtnOpen();
    /// From the level pop-up's energy: closes it and opens the friend list.
    void WantEneryFromFirends();
    /// From the daily task of giving energy.
    void DailySendFirendsEnery();
    void SocialBtnClose();
    /// The back key: the topmost of the find-player dialog, a message's detail, and the panel.
    void closeTopmost();

    void ChangeFriendBtnState(int n);
    void AddFriendClose();
    void showTab(int n);
    /// Runs the tab as a tap on its button would.
    void clickTab(int n);

    /// Haoyouyiman: the panel's passing notice, for 1.2 s.
    void showTip(const std::string& text);
    /// The counts of the message and mail tabs, and the social button's.
    void CheckFirendAndSystemMessageHongDian();
    static void showHudDot();

    void ShareWebPage();
    void ShareWebPageFirend();
    /// A fixed text to the moments page, and the game's icon to a chat.
    void ShareText();
    void ShareImage();
    /// The player's id to the clipboard.
    void CopyUserId();

private:
    void findParts();
    void showAddFriends();
    void openFindPlayer();

    FriendList list_{*this};
    MessageBox messages_{*this};
    int tipShows_ = 0;
};
