#pragma once

#include <string>

#include "engine/scene/Component.h"

/// The invitation window "laxin": the friends the player has brought in through WeChat, each with a reward, the
/// chests for so many of them, the help, and the two ways to share an invitation. Its record is
/// `Protocal::_laXinActivity`.
class InvitationPanel : public Component {
public:
    /// Friend slots stand this far apart, three in view.
    static constexpr float slotWidth = 230;
    static constexpr int slotsInView = 3;

    static inline Ref<InvitationPanel> live;

    Ref<Object> laXinPanel, peopleContent, touXiangPre;
    /// The chests' preview bubbles, in the chests' order and named alike.
    List<Ref<Object>> LXjiangliList;
    Ref<Object> huodonghelp;
    /// A claimed reward is on show in the reward pop-up.
    bool isGetLaXinJiangLi = false;

    void onCreate() override;
    void onDestroy() override;

    bool isOpen() const;
    /// `time` 0 opens at once; any other value waits out the click lock.
    void OpenLaXinPanel(float time);
    void CloseLaXinPanel();
    void GetLaXinJiangLiSolo(const std::string& id);
    void GetLaXinJiangLiLevel(int type);
    void LaXinHaoYou();
    void LaXinPengYouQuan();
    void LaXinHelpOpen(const std::string& str);
    void LaXinHelpClose();
    /// The reward of chest `i`, for a moment.
    void SeeLaXinJiangLiImage(int i);

    /// The server has granted a claim of that kind; the window's blocker stays up while its reward shows.
    void claimed(int kind, const std::string& friendId, bool rewarded);
    /// The reward pop-up has closed.
    void rewardClosed();
    /// The back key: the help first, then the window.
    void closeTopmost();

private:
    Object& window() const { return *object().parent(); }
    /// The shared help pop-up shows this window's help, in its stead.
    bool helpShown_ = false;
    void buildSlots();
    void layOutChests();
    void share(int flag, const char* logLine);
};
