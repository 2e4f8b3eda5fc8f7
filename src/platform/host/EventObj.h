#pragma once

#include <string>
#include <variant>

#include "core/tables/RewardTables.h"
#include "engine/scene/Component.h"
#include "store/StoreCoinCbj.h"

/// Takes the host's answers, and sees a purchase through from the payment to its goods. One lives for the whole run:
/// reach it with `eventObj()`. WeChat's answers go to `WeiXinSession`.
class EventObj : public Component {
public:
    enum class PurchaseState { None, Wait, Failed, Cancel, Success };
    /// A reward string or a row of the reward table.
    using Goods = std::variant<std::string, RewardConfig>;

    static inline Ref<EventObj> eventobj;
    /// A purchase in the phone's own store is under way.
    static inline bool is_Buying = false;
    /// The purchase begun last.
    static inline PayInfo payinfo;
    /// A scene that acts on the back key sets this in its update; any other press asks the host to quit.
    static inline bool isBackKeyUsed = false;

    /// The waiting overlay "请稍候", which takes all input, over whatever scene there is.
    Ref<Object> loading;
    /// A payment is being started.
    bool is_onPurchase = false;
    PurchaseState _purchaseState = PurchaseState::None;
    /// The game server is being asked, every ten seconds, for the paid order.
    bool Is_GetAward = false;

    void onCreate() override;
    void onUpdate() override;
    void onLateUpdate() override;

    /// Puts the waiting overlay up or takes it down. The panel owner holds it for this object, which outlives the
    /// scenes, so that it counts as open in every scene: the day's pop-ups and the back key wait for it.
    void showWait(bool shown);
    bool waits() const;

    // Purchases.

    /// Sets `is_onPurchase` for two seconds, whatever becomes of the scene.
    void beginPurchase();
    /// Paid; the game server has the order.
    void onPurchaseSuccess();
    /// Paid; the offer of that product id is granted without the server.
    void PurchaseSuccess(const std::string& GoodSortName);
    void PurchaseWaiting();
    void PurchaseFailed();
    void PurchaseCancel();
    /// Ends the wait for the server: it has confirmed the order, or has been asked often enough.
    void stopPolling();
    /// Grants and saves paid goods once the player is loaded, closes the store and shows them. In a scene without the
    /// reward pop-up (the launch, the loading screen) they are shown in the next home or level scene.
    void GetPayReward(Goods reward);

    // Adverts.

    static void OnInitAd(const std::string& meg);
    static void OnWatchAdFinish(const std::string& meg);
    static void OnAdsFinish();
    /// The answer of the channels that `MiliSdkUtil` serves.
    static void OnOVAdsFinish(bool result);

    // The rest.

    /// `ShareSuccess` and `ShareFailed` alike.
    void showShareResult(const std::string& meg);
    static void toastText(const std::string& str);
    /// Tuisong: the daily reminder.
    static void OpenTuiSong();
    static void CloseTuiSong();
    static void VelloqAccountRecord();

private:
    void endPurchase(PurchaseState outcome);
    void countDownStartGuard();
    void pollForOrder();
    void grantHeldGoods();
    Routine showOverlayBriefly();

    /// Seconds until the next poll may go, and the polls of this wait.
    float time_ = 8;
    int calltimes_ = 0;
    float startGuard_ = 0;
    /// Paid for before the player was loaded.
    List<Goods> held_;
    /// Granted, as reward strings, in a scene that could not show them.
    List<std::string> unshown_;
};

/// It is made on first use if the launch scene has not brought it.
EventObj& eventObj();
