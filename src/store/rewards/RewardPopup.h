#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "store/rewards/Rewards.h"

class Text;

/// Where a reward came from, which picks the pop-up's title.
enum class RewardSource {
    /// Adverts use it too.
    Questionnaire = 1,
    Bar,
    Bubbles,
    RedeemCode,
    /// Mail for a reward string, an achievement for a row.
    MailOrAchievement,
    TourDog,
    Friends,
    Store,
    Gourmet,
    MonthCard,
    ThemeRoom,
    Update,
    SignIn,
    Lottery,
    Invitation,
    Museum,
    // These title the goods of claims that come late, from a kept answer, which their own answers fly in untitled.
    DailyTask,
    /// The cumulative and the fourteen-day sign-ins.
    Signs,
    Comeback,
    Harvest,
    MonthCardCoins,
    WelcomeGift,
};

/// Shows what the player has received, in either scene: `home().rewards()`, `Timer::timer->rewards()`.
/// It grants and saves as it opens; closing grants nothing. While `heldRewards::Holding`, it grants and saves and holds
/// the showing for later.
class RewardPopup : public Component {
public:
    Ref<Object> getProp;
    Ref<Text> title;
    /// Jiangli: rewards. At home there are two pages of cells, in a level one.
    List<Ref<Object>> pages;
    /// The templates of a cell, and of a gift card's.
    Ref<Object> PropPre, GiftCardPre;

    /// That of the scene; absent in a scene without one.
    static Ref<RewardPopup> current();
    /// Which scenes show a reply's goods; in the others they are only granted and saved.
    enum class Shown { InEitherScene, AtHomeOnly };
    /// For replies, which may find the player anywhere: grants and saves, and shows the pop-up if the scene has one.
    static void give(const std::string& Data, RewardSource wardtype, Shown shown = Shown::InEitherScene);
    static void give(const RewardConfig& reward, RewardSource type, bool is_ADShow = false);

    /// An empty string does nothing. Without `isGetProp` it is shown and not granted.
    void GetPropShow(const std::string& Data, RewardSource wardtype, bool isGetProp = true);
    /// `is_ADShow` asks for a native advert under the panel.
    void GetPropShow(const RewardConfig& reward, RewardSource type, bool is_ADShow = false);
    /// Shows every good of a row that was granted and saved already, without granting it again.
    void showGranted(const RewardConfig& reward, RewardSource type);
    /// The same for the goods of a row, as a reward string.
    void showGrantedGoods(const std::string& goods, RewardSource type);
    /// The confirm button at home: turns to the second page, or closes.
    void ISNextPropPage();
    void CloseGetProp();

private:
    void show(List<RewardItem> goods, std::string_view heading);
    void addCell(RewardItem item, const Ref<Object>& page);
    void flyCellsToCounters();

    /// The cells that fly to the counters; a gift card does not.
    List<Ref<Object>> Proplist;
    int coinsShown_ = 0;
    int needclicknum = 1;
};
